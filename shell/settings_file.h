// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options screen's settings, kept between runs in a small text file of
// "name=value" lines (blank lines and lines starting with '#' are skipped):
//
//   difficulty=1
//   startLives=10
//   ...
//
// A name the game does not know is passed over, so that a file written by a
// later version still loads; a known name with a value that is no number or
// out of its range makes the whole file broken, and the start-up values stand.
// The player's own keys are lines of the same file (shell/key_bindings.h): a
// bad one is passed over alone, and every key line is written back as it was.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/key_bindings.h"
#include "world/world.h"

// The editor's own choices, kept in the same file beside the game's settings
// but no part of a game: a recording or a try never carries them. A file
// without their lines means the editor as it first was (no grid).
struct TEditorSettings {
  uint8_t grid = 0;  // the lines between the blocks of the view
  bool operator==(const TEditorSettings&) const = default;
};

// The player's language, from a "language=CODE" line of the text ("" when it
// has none, or none of letters, '_', '-', '.' and '@'); the options screen
// never changes it, and a save keeps it.
std::string SettingsLanguage(const std::string& text);

// The editor's lines are written only when they differ from the first
// choices, so that the file of a player who never changed them stays as it was.
// The key lines follow, as they were read.
std::string SettingsText(const TSettings& settings, const TEditorSettings& editor = {}, std::string_view keyLines = {});

// Reads `text` over `settings` (and `editor`, when given). Returns the empty
// string, or what is wrong with the text (then both are left as they were).
std::string ParseSettings(const std::string& text, TSettings& settings, TEditorSettings* editor = nullptr);

enum class TSettingsSource : uint8_t { Missing, Loaded, Broken };

struct TSettingsLoad {
  TSettingsSource source = TSettingsSource::Missing;
  TSettings settings = kStartSettings;  // the start values unless Loaded
  TEditorSettings editor;               // the first choices unless Loaded
  std::string problem;                  // for the player, when Broken
  std::string language;                 // the "language=" line's, even when Broken
  TKeyLines keys;                       // the player's keys, read whether the rest is broken or not
  std::string keyProblem;               // for the player, when a key line is bad
};

TSettingsLoad LoadSettings(const std::string& path);

// Writes the file whole or not at all. Throws EInOutError naming the file.
void SaveSettings(const std::string& path, const TSettings& settings, const TEditorSettings& editor = {},
                  std::string_view keyLines = {}, const std::string& language = "");

// Removes what writes of the file cut off half-way left beside it (and beside
// the file it leads to, when it is a link): "settings.txt.<process>.tmp"
// untouched for a minute or more.
void RemoveLeftSettingsWrites(const std::string& path);

// The running game's settings file, empty when settings are not kept (the
// tests, or no folder for them). Saving remembers what the file holds, so that
// a click that changes nothing writes nothing, and a write that fails is
// reported once a run.
class TSettingsKeeper {
 public:
  // A new file holds nothing yet and has had no failure told.
  void SetFile(const std::string& path) { *this = TSettingsKeeper(), path_ = path; }
  const std::string& File() const { return path_; }
  // Loads the file, once what cut-off writes left beside it is removed; what
  // was read (or the start values) counts as what it holds.
  TSettingsLoad Load();
  // Writes when `settings` differ from what the file holds. Returns the
  // message to show, empty when there is nothing to tell.
  std::string Keep(const TSettings& settings) { return Keep(settings, heldEditor_); }
  // The same with the editor's choices.
  std::string Keep(const TSettings& settings, const TEditorSettings& editor);

 private:
  std::string path_;
  TSettings held_ = kStartSettings;
  TEditorSettings heldEditor_;
  std::string keyLines_;  // the file's key lines, kept through every write
  std::string language_;
  bool reported_ = false;
};

TSettingsKeeper& SettingsKeeper();
