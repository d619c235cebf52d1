// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts in the player's language. Every text a player reads is
// written in the code in Lithuanian, the game's own language, and looked up
// by those words: a catalogue for the chosen language gives its translation,
// and with no catalogue (or a word it lacks) the Lithuanian text stands.
//
// A catalogue is a compiled gettext catalogue (a .mo file, made from po/ at
// build time). Its entries are keyed by the Lithuanian text; a text with
// plural forms is keyed by its first form and chooses its form by the
// catalogue's own Plural-Forms rule.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The text in the player's language.
std::string Tr(std::string_view lithuanian);

// The text for the count n in the player's language: with no catalogue (or
// none that has it) `one` when n is 1 and `many` otherwise, as written.
std::string TrN(std::string_view one, std::string_view many, int64_t n);

// The pattern with "{1}", "{2}", ... replaced by the values in order; a
// translation may put them in another order. "{{" stands for "{".
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Takes the catalogue in `mo` (the bytes of a .mo file) as the one Tr reads.
// Returns the empty string, or what is wrong with the bytes (then the
// catalogue in use stays).
std::string UseCatalogue(std::string_view mo);

// Reads the catalogue file at `path` and takes it; the empty string, or why
// it cannot be used (then the catalogue in use stays).
std::string LoadCatalogue(const std::string& path);

// Drops the catalogue: the Lithuanian texts stand again.
void UseNoCatalogue();

// Whether a catalogue is in use (the game does not speak its own words).
bool CatalogueInUse();

// The plural form a Plural-Forms rule ("nplurals=3; plural=(n%10==1 ? 0 : 1);")
// gives for n; -1 when the rule cannot be read.
int32_t PluralForm(std::string_view rule, int64_t n);

// Marks a text kept in a table, for the catalogue: it is the Lithuanian text
// itself, put through Tr where it is shown.
constexpr const char* TrLater(const char* lithuanian) { return lithuanian; }
