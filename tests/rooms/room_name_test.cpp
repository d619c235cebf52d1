// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "rooms/room_name.h"

namespace {

// One name and the exact text RoomNameFault must return for it.
struct TNameCase {
  std::string name;
  const char* message;  // empty: the name is accepted
};

class RoomName : public ::testing::TestWithParam<TNameCase> {};

TEST_P(RoomName, IsAcceptedOrRefusedWithItsReason) {
  const TNameCase& c = GetParam();
  // RoomNameFault reports through its return value instead of throwing, and EXPECT_EQ checks the
  // wording to the letter.
  EXPECT_EQ(RoomNameFault(c.name), c.message);
}

// Accepted: blanks anywhere, inner or trailing dots, a dot after a leading blank, and letters such
// as Ą, ž, Ä or ß. Where rules overlap the cases fix the order: control characters win over a
// slash ("a/\n"), a slash over a leading dot ("..\x"), and dots only over a leading dot. Messages
// for an empty name, for control characters and for byte sequences refused outright leave the name
// out; every other message quotes it in „…“.
INSTANTIATE_TEST_SUITE_P(
    Names, RoomName,
    ::testing::Values(
        TNameCase{"Wow", ""}, TNameCase{"Ąžuolų giraitė", ""}, TNameCase{"  tarpai  ", ""},
        TNameCase{"a.b", ""}, TNameCase{"a...", ""}, TNameCase{" .a", ""}, TNameCase{"Kambarys 2 (naujas)", ""},
        TNameCase{"Ä ö ü ß", ""},
        TNameCase{"", "Netinkamas pavadinimas: pavadinimas tuščias."},
        TNameCase{".", "Netinkamas pavadinimas „.“: failo negalima pavadinti vien taškais."},
        TNameCase{"..", "Netinkamas pavadinimas „..“: failo negalima pavadinti vien taškais."},
        TNameCase{"...", "Netinkamas pavadinimas „...“: failo negalima pavadinti vien taškais."},
        TNameCase{"......", "Netinkamas pavadinimas „......“: failo negalima pavadinti vien taškais."},
        TNameCase{".slaptas", "Netinkamas pavadinimas „.slaptas“: pavadinimas negali prasidėti tašku, nes toks "
                              "failas būtų paslėptas."},
        TNameCase{"..a", "Netinkamas pavadinimas „..a“: pavadinimas negali prasidėti tašku, nes toks failas "
                         "būtų paslėptas."},
        TNameCase{".info", "Netinkamas pavadinimas „.info“: pavadinimas negali prasidėti tašku, nes toks failas "
                           "būtų paslėptas."},
        TNameCase{"a/b", "Netinkamas pavadinimas „a/b“: jame negali būti ženklų / ir \\."},
        TNameCase{"..\\x", "Netinkamas pavadinimas „..\\x“: jame negali būti ženklų / ir \\."},
        TNameCase{"/", "Netinkamas pavadinimas „/“: jame negali būti ženklų / ir \\."},
        TNameCase{"a\rb", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"a\nb", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{std::string("a\0b", 3), "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"x\x1a", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"\x7f", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"\xC2\x85", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"a/\n", "Netinkamas pavadinimas: jame yra valdymo ženklų."},
        TNameCase{"\xC4", "Netinkamas pavadinimas: jame yra ženklų, kurių negalima išsaugoti."},
        TNameCase{"\xC0\xAF", "Netinkamas pavadinimas: jame yra ženklų, kurių negalima išsaugoti."},
        TNameCase{"\xED\xA0\x80", "Netinkamas pavadinimas: jame yra ženklų, kurių negalima išsaugoti."},
        TNameCase{"\xFF", "Netinkamas pavadinimas: jame yra ženklų, kurių negalima išsaugoti."},
        TNameCase{"日本", "Netinkamas pavadinimas „日本“: jame yra ženklų, kurių negalima išsaugoti."},
        TNameCase{"Ωmega", "Netinkamas pavadinimas „Ωmega“: jame yra ženklų, kurių negalima išsaugoti."}));

}  // namespace
