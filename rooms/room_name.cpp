// SPDX-License-Identifier: GPL-3.0-or-later
#include "rooms/room_name.h"

#include <cstdint>

#include "platform/codepage.h"
#include "platform/messages.h"

namespace {

// A refusal that names the name: the pattern with the name shown in it.
std::string Quoted(const std::string& pattern, const std::string& name) { return Fill(pattern, {ShownName(name)}); }

// The list's own name, in any case: a room file of that name would be written
// over the list (and on a system that ignores case, "INFO.MG" is the list).
bool NamesTheList(const std::string& name) {
  std::string lower = name;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return lower == "info" || lower == "info.mg";
}

// Walks the UTF-8 text one character at a time. False at the first byte
// sequence that is not a well-formed character (overlong forms, surrogates
// and code points past U+10FFFF included).
bool NextCodePoint(const std::string& text, size_t& pos, uint32_t& cp) {
  const auto byte = [&](size_t i) { return uint8_t(text[i]); };
  const uint8_t lead = byte(pos);
  size_t length = 0;
  uint32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    ++pos;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (pos + length > text.size()) return false;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(pos + i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  pos += length;
  return true;
}

bool IsControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

std::string RoomNameFault(const std::string& name) {
  if (name.empty()) return Tr("Netinkamas pavadinimas: pavadinimas tuščias.");
  if (name.find_first_not_of('.') == std::string::npos)
    return Quoted(Tr("Netinkamas pavadinimas „{1}“: failo negalima pavadinti vien taškais."), name);
  bool separator = false;
  for (size_t pos = 0; pos < name.size();) {
    uint32_t cp = 0;
    // Neither a broken text nor a control character is repeated in the
    // message: the box could not show them.
    if (!NextCodePoint(name, pos, cp))
      return Tr("Netinkamas pavadinimas: jame yra ženklų, kurių negalima išsaugoti.");
    if (IsControl(cp)) return Tr("Netinkamas pavadinimas: jame yra valdymo ženklų.");
    if (cp == '/' || cp == '\\') separator = true;
  }
  if (separator) return Quoted(Tr("Netinkamas pavadinimas „{1}“: jame negali būti ženklų / ir \\."), name);
  // A file whose name starts with a dot is hidden from the player's file lists.
  if (name.front() == '.')
    return Quoted(
        Tr("Netinkamas pavadinimas „{1}“: pavadinimas negali prasidėti tašku, nes toks failas būtų paslėptas."), name);
  if (NamesTheList(name))
    return Quoted(Tr("Netinkamas pavadinimas „{1}“: šiuo vardu saugomas kambarių sąrašas „info.MG“. Įveskite kitą "
                     "pavadinimą."),
                  name);
  if (!FitsCp1257(name))
    return Quoted(Tr("Netinkamas pavadinimas „{1}“: jame yra ženklų, kurių negalima išsaugoti."), name);
  return {};
}

std::string ShownName(const std::string& name) {
  size_t chars = 0, pos = 0;
  while (pos < name.size() && chars < kShownNameChars) {
    ++pos;
    while (pos < name.size() && (uint8_t(name[pos]) & 0xC0) == 0x80) ++pos;
    ++chars;
  }
  if (pos >= name.size()) return name;
  return name.substr(0, pos) + "...";
}
