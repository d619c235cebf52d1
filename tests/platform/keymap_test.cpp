// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keymap.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/codepage.h"
#include "platform/platform.h"

namespace {

struct TKeyCase {
  const char* what;
  uint32_t usage;
  char32_t character;
  uint16_t expected;
};

const TKeyCase kKeyCases[] = {
    // The keys the game's commands and input states listen to.
    {"Esc", 0x29, 27, vk::Escape},
    {"Enter", 0x28, U'\r', vk::Return},
    {"keypad Enter", 0x58, U'\r', vk::Return},
    {"Tab", 0x2B, U'\t', vk::Tab},
    {"Backspace", 0x2A, 8, vk::Back},
    {"Space", 0x2C, U' ', vk::Space},
    {"Left", 0x50, 0, vk::Left},
    {"Up", 0x52, 0, vk::Up},
    {"Right", 0x4F, 0, vk::Right},
    {"Down", 0x51, 0, vk::Down},
    {"Home", 0x4A, 0, vk::Home},
    {"End", 0x4D, 0, vk::End},
    {"Delete", 0x4C, 127, vk::Delete},
    {"backquote", 0x35, U'`', vk::Backquote},
    {"M", 0x10, U'm', vk::Letter('M')},
    {"P", 0x13, U'p', vk::Letter('P')},
    {"F", 0x09, U'f', vk::Letter('F')},
    {"Z", 0x1D, U'z', vk::Letter('Z')},
    {"A", 0x04, U'a', vk::Letter('A')},
    // Letters are upper-case whatever the shift state.
    {"shifted letter", 0x10, U'M', vk::Letter('M')},
    // Letters are known by their place: AZERTY types a on the US Q key, and it is Q.
    {"AZERTY key typing a", 0x14, U'a', vk::Letter('Q')},
    {"AZERTY key typing q", 0x04, U'q', vk::Letter('A')},
    // The number row gives digits whatever the layout types there.
    {"1", 0x1E, U'1', '1'},
    {"9", 0x26, U'9', '9'},
    {"0", 0x27, U'0', '0'},
    {"Lithuanian 1 key", 0x1E, U'ą', '1'},
    {"Lithuanian 0 key", 0x27, U'“', '0'},
    {"AZERTY 6 key types -", 0x23, U'-', '6'},
    // A national letter on a letter key gives the US key at that place.
    {"Lithuanian letter on the [ key", 0x2F, U'į', 219},
    {"German letter on the ; key", 0x33, U'ö', 186},
    // Punctuation follows what the key types.
    {"minus", 0x2D, U'-', 189},
    {"slash", 0x38, U'/', 191},
    {"German minus on the / key", 0x38, U'-', 189},
    // Function keys, keypad and modifiers.
    {"F1", 0x3A, 0, 112},
    {"F12", 0x45, 0, 123},
    {"F13", 0x68, 0, 124},
    {"keypad 0", 0x62, 0, 96},
    {"keypad 1", 0x59, 0, 97},
    {"keypad 9", 0x61, 0, 105},
    {"left Shift", 0xE1, 0, 16},
    {"right Ctrl", 0xE4, 0, 17},
    {"left Alt", 0xE2, 0, 18},
    {"right Alt", 0xE6, 0, 18},
    // Keys without a code.
    {"unknown key, no character", 0x00, 0, 0},
    {"unknown key, national letter", 0x00, U'ž', 0},
};

void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.what; }

class KeymapTest : public testing::TestWithParam<TKeyCase> {};

TEST_P(KeymapTest, GivesTheGamesKeyCode) {
  const TKeyCase& c = GetParam();
  EXPECT_EQ(VirtualKeyOf(c.usage, c.character), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeymapTest, testing::ValuesIn(kKeyCases));

// Every letter place of a US keyboard gives its letter, whether the layout
// reports the letter or a character that has no code.
TEST(Keymap, EveryLetterKeyByPlaceAndByCharacter) {
  for (uint32_t i = 0; i < 26; ++i) {
    const uint32_t usage = 0x04 + i;
    const uint16_t letter = uint16_t('A' + i);
    EXPECT_EQ(VirtualKeyOf(usage, char32_t(U'a' + i)), letter) << char(letter);
    EXPECT_EQ(VirtualKeyOf(usage, U'ė'), letter) << char(letter);
  }
}

// The keys of the game's commands sit where they are on a US keyboard
// whatever the layout: each row is a key of another layout, by its place and
// the character it types there.
struct TLayoutCase {
  const char* layout;
  uint32_t usage;
  char32_t typed;
  uint16_t expected;
};
const TLayoutCase kLayoutCases[] = {
    // AZERTY: Z's place types w, W's types z, A's q, Q's a, and M is on the US ; key.
    {"AZERTY", 0x1D, U'w', vk::Letter('Z')},
    {"AZERTY", 0x1A, U'z', vk::Letter('W')},
    {"AZERTY", 0x04, U'q', vk::Letter('A')},
    {"AZERTY", 0x14, U'a', vk::Letter('Q')},
    {"AZERTY", 0x33, U'm', 186},
    {"AZERTY", 0x10, U',', vk::Letter('M')},
    {"AZERTY", 0x13, U'p', vk::Letter('P')},
    {"AZERTY", 0x09, U'f', vk::Letter('F')},
    {"AZERTY", 0x1B, U'x', vk::Letter('X')},
    {"AZERTY", 0x1E, U'&', '1'},
    // QWERTZ: Y and Z change places; the US - key types ß.
    {"QWERTZ", 0x1D, U'y', vk::Letter('Z')},
    {"QWERTZ", 0x1C, U'z', vk::Letter('Y')},
    {"QWERTZ", 0x10, U'm', vk::Letter('M')},
    {"QWERTZ", 0x2D, U'ß', 189},
    {"QWERTZ", 0x33, U'ö', 186},
    // Dvorak: letters all over the keyboard, and punctuation on the US Q key.
    {"Dvorak", 0x1D, U';', vk::Letter('Z')},
    {"Dvorak", 0x14, U'\'', vk::Letter('Q')},
    {"Dvorak", 0x13, U'l', vk::Letter('P')},
    {"Dvorak", 0x38, U'z', 191},
    {"Dvorak", 0x33, U's', 186},
    // Lithuanian: letters on the number row, still the digits.
    {"Lithuanian", 0x1E, U'ą', '1'},
    {"Lithuanian", 0x1D, U'z', vk::Letter('Z')},
};

TEST(Keymap, CommandKeysSitAtTheirUsPlaceOnEveryLayout) {
  for (const TLayoutCase& c : kLayoutCases)
    EXPECT_EQ(VirtualKeyOf(c.usage, c.typed), c.expected)
        << c.layout << " key 0x" << std::hex << c.usage << " typing U+" << uint32_t(c.typed);
}

// A player names a key of their own as SDL names its place.
TEST(Keymap, ScancodeNamesLeadToTheKeysPlace) {
  struct TCase {
    const char* name;
    uint16_t expected;
  };
  const TCase cases[] = {
      {"Z", vk::Letter('Z')}, {"z", vk::Letter('Z')}, {"Q", vk::Letter('Q')}, {"Space", vk::Space},
      {"space", vk::Space}, {"Return", vk::Return}, {"Left", vk::Left}, {"Up", vk::Up},
      {"Backspace", vk::Back}, {"`", vk::Backquote}, {"Left Ctrl", 17}, {"right shift", 16},
      {"Keypad 5", 101}, {"Keypad 0", 96}, {"F13", 124}, {"1", '1'}, {"0", '0'}, {"Tab", vk::Tab},
      {"=", 187}, {"\\", 220},
      {"", 0}, {"Enter", 0}, {"ZZ", 0}, {"Keypad", 0}, {"F25", 0}, {"Ctrl", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(UsVirtualKey(UsageOfScancodeName(c.name)), c.expected) << c.name;
  for (uint32_t usage = 1; usage <= 0xE7; ++usage) {
    const std::string name = ScancodeNameOf(usage);
    if (!name.empty()) EXPECT_EQ(UsageOfScancodeName(name), usage) << name;
  }
}

}  // namespace

namespace {

// A browser names keys by their place; the name leads to the same key codes
// as the place SDL reports, with the character the key types.
struct TNamedCase {
  const char* name;
  const char* typed;  // KeyboardEvent.key: the character, or a key's name
  uint16_t expected;
};
const TNamedCase kNamedCases[] = {
    {"Escape", "Escape", vk::Escape},      {"Enter", "Enter", vk::Return},
    {"NumpadEnter", "Enter", vk::Return},  {"ArrowLeft", "ArrowLeft", vk::Left},
    {"ArrowUp", "ArrowUp", vk::Up},        {"ArrowRight", "ArrowRight", vk::Right},
    {"ArrowDown", "ArrowDown", vk::Down},  {"Backspace", "Backspace", vk::Back},
    {"Tab", "Tab", vk::Tab},               {"Space", " ", vk::Space},
    {"Backquote", "`", vk::Backquote},     {"KeyM", "m", vk::Letter('M')},
    {"KeyP", "P", vk::Letter('P')},        {"KeyZ", "z", vk::Letter('Z')},
    {"KeyA", "a", vk::Letter('A')},        {"Delete", "Delete", vk::Delete},
    {"Home", "Home", vk::Home},            {"End", "End", vk::End},
    // A Lithuanian layout's number row types letters but gives digits.
    {"Digit1", "ą", uint16_t('1')},        {"Digit0", "0", uint16_t('0')},
    // A national letter on a letter key gives the US key at its place.
    {"KeyQ", "ą", vk::Letter('Q')},
    // An AZERTY layout's key at Q types a: it is Q, by its place.
    {"KeyQ", "a", vk::Letter('Q')},
    {"KeyZ", "w", vk::Letter('Z')},
    {"Semicolon", "m", 186},
    {"F1", "F1", 112},                     {"F12", "F12", 123},
    {"F13", "F13", 124},                   {"Numpad7", "7", 103},
    {"Numpad0", "0", 96},                  {"ShiftLeft", "Shift", 16},
    {"AltRight", "AltGraph", 18},          {"Minus", "-", 189},
};

char32_t FirstCharacter(const std::string& key) {
  const std::u32string c = DecodeUtf8(key);
  return c.size() == 1 ? c[0] : 0;
}

TEST(KeyNameTest, BrowserKeyNamesGiveTheSameCodesAsTheirPlaces) {
  for (const TNamedCase& c : kNamedCases) {
    const uint32_t usage = UsageOfKeyName(c.name);
    EXPECT_NE(usage, 0u) << c.name;
    EXPECT_EQ(VirtualKeyOf(usage, FirstCharacter(c.typed)), c.expected) << c.name << " typing " << c.typed;
  }
}

TEST(KeyNameTest, UnknownNamesHaveNoPlace) {
  for (const char* name : {"", "Key", "KeyAA", "Keya", "Digit", "Digit10", "Numpad", "F0", "F25", "Fn", "Unidentified",
                           "Numpad1x"})
    EXPECT_EQ(UsageOfKeyName(name), 0u) << name;
}

}  // namespace
