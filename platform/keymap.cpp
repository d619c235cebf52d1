// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keymap.h"

namespace {

// USB HID keyboard usages of the keys that matter here.
constexpr uint32_t kUsageA = 0x04, kUsageZ = 0x1D;
constexpr uint32_t kUsage1 = 0x1E, kUsage0 = 0x27;
constexpr uint32_t kUsageMinus = 0x2D, kUsageSlash = 0x38;
constexpr uint32_t kUsageF1 = 0x3A, kUsageF12 = 0x45;
constexpr uint32_t kUsageKeypad1 = 0x59, kUsageKeypad9 = 0x61;
constexpr uint32_t kUsageF13 = 0x68, kUsageF24 = 0x73;

// Keys known by their place alone.
struct TPlacedKey {
  uint32_t usage;
  uint16_t code;
};
constexpr TPlacedKey kPlacedKeys[] = {
    {0x28, 13}, {0x29, 27}, {0x2A, 8}, {0x2B, 9}, {0x2C, 32},  // Enter Esc Backspace Tab Space
    {0x39, 20}, {0x46, 44}, {0x47, 145}, {0x48, 19},  // Caps Lock, Print Screen, Scroll Lock, Pause
    {0x49, 45}, {0x4A, 36}, {0x4B, 33},               // Insert Home Page Up
    {0x4C, 46}, {0x4D, 35}, {0x4E, 34},               // Delete End Page Down
    {0x4F, 39}, {0x50, 37}, {0x51, 40}, {0x52, 38},   // Right Left Down Up
    {0x53, 144}, {0x54, 111}, {0x55, 106}, {0x56, 109}, {0x57, 107},  // Num Lock, keypad / * - +
    {0x58, 13}, {0x62, 96}, {0x63, 110},              // keypad Enter, 0 and .
    {0x64, 226}, {0x65, 93},                          // the key beside left Shift, Menu
    {0xE0, 17}, {0xE1, 16}, {0xE2, 18}, {0xE3, 91},   // left Ctrl Shift Alt Windows
    {0xE4, 17}, {0xE5, 16}, {0xE6, 18}, {0xE7, 92},   // right Ctrl Shift Alt Windows
};

// The punctuation keys of a US keyboard: the character each types without
// Shift, its place, and its code.
struct TPunctuationKey {
  char32_t character;
  uint32_t usage;
  uint16_t code;
};
constexpr TPunctuationKey kPunctuationKeys[] = {
    {U'-', 0x2D, 189}, {U'=', 0x2E, 187}, {U'[', 0x2F, 219}, {U']', 0x30, 221},
    {U'\\', 0x31, 220}, {U'#', 0x32, 220}, {U';', 0x33, 186}, {U'\'', 0x34, 222},
    {U'`', 0x35, 192}, {U',', 0x36, 188}, {U'.', 0x37, 190}, {U'/', 0x38, 191},
};

uint16_t PlacedKey(uint32_t usage) {
  for (const TPlacedKey& key : kPlacedKeys)
    if (key.usage == usage) return key.code;
  if (usage >= kUsageF1 && usage <= kUsageF12) return uint16_t(112 + (usage - kUsageF1));
  if (usage >= kUsageF13 && usage <= kUsageF24) return uint16_t(124 + (usage - kUsageF13));
  if (usage >= kUsageKeypad1 && usage <= kUsageKeypad9)
    return uint16_t(97 + (usage - kUsageKeypad1));
  return 0;
}

uint16_t CharacterKey(char32_t c) {
  if (c >= U'a' && c <= U'z') return uint16_t(c - U'a' + 'A');
  if (c >= U'A' && c <= U'Z') return uint16_t(c);
  if (c >= U'0' && c <= U'9') return uint16_t(c);
  for (const TPunctuationKey& key : kPunctuationKeys)
    if (key.character == c) return key.code;
  return 0;
}

// The code of the key at this place on a US keyboard.
uint16_t UsKey(uint32_t usage) {
  if (usage >= kUsageA && usage <= kUsageZ) return uint16_t('A' + (usage - kUsageA));
  if (usage >= kUsageMinus && usage <= kUsageSlash)
    for (const TPunctuationKey& key : kPunctuationKeys)
      if (key.usage == usage) return key.code;
  return 0;
}

}  // namespace

uint16_t VirtualKeyOf(uint32_t usage, char32_t character) {
  if (const uint16_t placed = PlacedKey(usage)) return placed;
  if (usage >= kUsage1 && usage <= kUsage0)
    return usage == kUsage0 ? uint16_t('0') : uint16_t('1' + (usage - kUsage1));
  if (usage >= kUsageA && usage <= kUsageZ) return uint16_t('A' + (usage - kUsageA));
  // A letter on a punctuation key (an AZERTY keyboard's M on the US ; key)
  // is that key, so that no letter has two keys.
  const bool letter = (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
  if (letter && UsKey(usage) != 0) return UsKey(usage);
  if (const uint16_t typed = CharacterKey(character)) return typed;
  return UsKey(usage);
}


namespace {
struct TNamedKey {
  const char* name;
  uint32_t usage;
};
// Names of keys outside the runs of letters, digits, F-keys and the keypad's digits.
constexpr TNamedKey kNamedKeys[] = {
    {"Enter", 0x28}, {"Escape", 0x29}, {"Backspace", 0x2A}, {"Tab", 0x2B}, {"Space", 0x2C},
    {"Minus", 0x2D}, {"Equal", 0x2E}, {"BracketLeft", 0x2F}, {"BracketRight", 0x30},
    {"Backslash", 0x31}, {"IntlHash", 0x32}, {"Semicolon", 0x33}, {"Quote", 0x34},
    {"Backquote", 0x35}, {"Comma", 0x36}, {"Period", 0x37}, {"Slash", 0x38}, {"CapsLock", 0x39},
    {"PrintScreen", 0x46}, {"ScrollLock", 0x47}, {"Pause", 0x48}, {"Insert", 0x49},
    {"Home", 0x4A}, {"PageUp", 0x4B}, {"Delete", 0x4C}, {"End", 0x4D}, {"PageDown", 0x4E},
    {"ArrowRight", 0x4F}, {"ArrowLeft", 0x50}, {"ArrowDown", 0x51}, {"ArrowUp", 0x52},
    {"NumLock", 0x53}, {"NumpadDivide", 0x54}, {"NumpadMultiply", 0x55},
    {"NumpadSubtract", 0x56}, {"NumpadAdd", 0x57}, {"NumpadEnter", 0x58}, {"Numpad0", 0x62},
    {"NumpadDecimal", 0x63}, {"IntlBackslash", 0x64}, {"ContextMenu", 0x65},
    {"ControlLeft", 0xE0}, {"ShiftLeft", 0xE1}, {"AltLeft", 0xE2}, {"MetaLeft", 0xE3},
    {"ControlRight", 0xE4}, {"ShiftRight", 0xE5}, {"AltRight", 0xE6}, {"MetaRight", 0xE7},
};

// The number after `prefix` in `name`, or -1.
int NumberAfter(const std::string& name, const char* prefix) {
  const std::string p = prefix;
  if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return -1;
  int n = 0;
  for (size_t i = p.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || n > 100) return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}
}  // namespace

uint32_t UsageOfKeyName(const std::string& name) {
  for (const TNamedKey& key : kNamedKeys)
    if (name == key.name) return key.usage;
  if (name.size() == 4 && name.compare(0, 3, "Key") == 0 && name[3] >= 'A' && name[3] <= 'Z')
    return kUsageA + uint32_t(name[3] - 'A');
  if (const int digit = NumberAfter(name, "Digit"); digit >= 0 && digit <= 9)
    return digit == 0 ? kUsage0 : kUsage1 + uint32_t(digit - 1);
  if (const int pad = NumberAfter(name, "Numpad"); pad >= 1 && pad <= 9)
    return kUsageKeypad1 + uint32_t(pad - 1);
  if (const int f = NumberAfter(name, "F"); f >= 1 && f <= 24)
    return f <= 12 ? kUsageF1 + uint32_t(f - 1) : kUsageF13 + uint32_t(f - 13);
  return 0;
}

uint16_t UsVirtualKey(uint32_t usage) { return VirtualKeyOf(usage, 0); }

namespace {
// SDL's names of the keys outside the runs of letters, digits, F-keys and the
// keypad's digits.
constexpr TNamedKey kScancodeNames[] = {
    {"Return", 0x28}, {"Escape", 0x29}, {"Backspace", 0x2A}, {"Tab", 0x2B}, {"Space", 0x2C},
    {"-", 0x2D}, {"=", 0x2E}, {"[", 0x2F}, {"]", 0x30}, {"\\", 0x31}, {"#", 0x32}, {";", 0x33},
    {"'", 0x34}, {"`", 0x35}, {",", 0x36}, {".", 0x37}, {"/", 0x38}, {"CapsLock", 0x39},
    {"PrintScreen", 0x46}, {"ScrollLock", 0x47}, {"Pause", 0x48}, {"Insert", 0x49},
    {"Home", 0x4A}, {"PageUp", 0x4B}, {"Delete", 0x4C}, {"End", 0x4D}, {"PageDown", 0x4E},
    {"Right", 0x4F}, {"Left", 0x50}, {"Down", 0x51}, {"Up", 0x52}, {"Numlock", 0x53},
    {"Keypad /", 0x54}, {"Keypad *", 0x55}, {"Keypad -", 0x56}, {"Keypad +", 0x57},
    {"Keypad Enter", 0x58}, {"Keypad 0", 0x62}, {"Keypad .", 0x63}, {"Application", 0x65},
    {"Left Ctrl", 0xE0}, {"Left Shift", 0xE1}, {"Left Alt", 0xE2}, {"Left GUI", 0xE3},
    {"Right Ctrl", 0xE4}, {"Right Shift", 0xE5}, {"Right Alt", 0xE6}, {"Right GUI", 0xE7},
};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}
}  // namespace

std::string ScancodeNameOf(uint32_t usage) {
  for (const TNamedKey& key : kScancodeNames)
    if (key.usage == usage) return key.name;
  if (usage >= kUsageA && usage <= kUsageZ) return std::string(1, char('A' + (usage - kUsageA)));
  if (usage >= kUsage1 && usage <= kUsage0) return std::string(1, usage == kUsage0 ? '0' : char('1' + (usage - kUsage1)));
  if (usage >= kUsageKeypad1 && usage <= kUsageKeypad9) return "Keypad " + std::to_string(1 + (usage - kUsageKeypad1));
  if (usage >= kUsageF1 && usage <= kUsageF12) return "F" + std::to_string(1 + (usage - kUsageF1));
  if (usage >= kUsageF13 && usage <= kUsageF24) return "F" + std::to_string(13 + (usage - kUsageF13));
  return "";
}

uint32_t UsageOfScancodeName(std::string_view name) {
  if (name.empty()) return 0;
  // Every name is one of those ScancodeNameOf gives.
  for (uint32_t usage = kUsageA; usage <= 0xE7; ++usage)
    if (SameName(name, ScancodeNameOf(usage))) return usage;
  return 0;
}
