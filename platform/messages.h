#pragma once
// The game's texts in the player's language. Every text a player reads is
// written in the code in Lithuanian, the game's own language, and looked up
// by those words: a catalogue for the chosen language gives its translation,
// and with no catalogue (or a word it lacks) the Lithuanian text stands.
#include <initializer_list>
#include <string>
#include <string_view>

// The text in the player's language.
std::string Tr(std::string_view lithuanian);

// The pattern with "{1}", "{2}", ... replaced by the values in order; a
// translation may put them in another order. "{{" stands for "{".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
