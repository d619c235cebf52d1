// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key codes the way the game's key handlers know them (Windows virtual key
// codes), worked out from what a keyboard reports: which key was pressed, by
// its place on the keyboard (the USB HID keyboard usage number, the same on
// every layout), and the character that key types without modifiers on the
// layout in use (0 when it types none).
#include <cstdint>
#include <string>
#include <string_view>

// The virtual key code of a key, or 0 for a key the game has no code for.
//  - Keys that type no character (Esc, Enter, arrows, F-keys, the keypad,
//    Shift, Ctrl, Alt...) are known by their place.
//  - The number row gives the digits whatever the layout puts on it, so a
//    Lithuanian keyboard's "ą" key is still 1.
//  - The letter keys are known by their place too: the key a US keyboard
//    has Z on is Z on every layout, so the game's letter commands sit where
//    they are on a US keyboard (an AZERTY keyboard's key typing w fires).
//    What a box types still follows the layout: it takes the typed text.
//  - The punctuation keys give the codes of the punctuation they type; one
//    typing a letter is the US key at its place.
//  - A key typing a character no code stands for (a national letter) gives
//    the code of the key at its place on a US keyboard.
uint16_t VirtualKeyOf(uint32_t usage, char32_t character);

// The code the key at a place gives on a US keyboard, or 0.
uint16_t UsVirtualKey(uint32_t usage);

// The place of a key named the way SDL names scancodes ("Z", "Space", "Return",
// "Left", "Keypad 1", "Left Ctrl", "`"...), in any case, or 0 for a name no
// key has.
uint32_t UsageOfScancodeName(std::string_view name);
// SDL's scancode name of the key at a place, or "" for a place without one.
std::string ScancodeNameOf(uint32_t usage);

// The USB HID keyboard usage number of a key named by its place the way a
// browser's KeyboardEvent.code names it ("KeyA", "Digit1", "ArrowLeft",
// "Numpad7"...), or 0 for a name with no place here.
uint32_t UsageOfKeyName(const std::string& name);
