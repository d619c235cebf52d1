#pragma once
// Key codes the way the game's key handlers know them (Windows virtual key
// codes), worked out from what a keyboard reports: which key was pressed, by
// its place on the keyboard (the USB HID keyboard usage number, the same on
// every layout), and the character that key types without modifiers on the
// layout in use (0 when it types none).
#include <cstdint>
#include <string>

// The virtual key code of a key, or 0 for a key the game has no code for.
//  - Keys that type no character (Esc, Enter, arrows, F-keys, the keypad,
//    Shift, Ctrl, Alt...) are known by their place.
//  - The number row gives the digits whatever the layout puts on it, so a
//    Lithuanian keyboard's "ą" key is still 1.
//  - Other keys follow the layout: a letter gives its upper-case letter
//    whatever the shift state, so an AZERTY keyboard's A key is A; the
//    punctuation keys give the codes of the punctuation they type.
//  - A key typing a character no code stands for (a national letter) gives
//    the code of the key at its place on a US keyboard.
uint16_t VirtualKeyOf(uint32_t usage, char32_t character);

// The USB HID keyboard usage number of a key named by its place the way a
// browser's KeyboardEvent.code names it ("KeyA", "Digit1", "ArrowLeft",
// "Numpad7"...), or 0 for a name with no place here.
uint32_t UsageOfKeyName(const std::string& name);
