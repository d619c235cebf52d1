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
#include <cstdint>
#include <string>

struct TStoredSettings {
  uint8_t difficulty = 1;
  uint8_t startLives = 10;
  uint8_t respawnPerKill = 1;
  uint8_t corkAllowed = 1;
  uint8_t randomRooms = 0;
  uint8_t musicOn = 1;
  uint8_t showBackground = 1;

  bool operator==(const TStoredSettings&) const = default;
};

std::string SettingsText(const TStoredSettings& settings);

// Reads `text` over `settings`. Returns the empty string, or what is wrong
// with the text (then `settings` is left as it was).
std::string ParseSettings(const std::string& text, TStoredSettings& settings);

enum class TSettingsSource : uint8_t { Missing, Loaded, Broken };

struct TSettingsLoad {
  TSettingsSource source = TSettingsSource::Missing;
  TStoredSettings settings;  // the defaults unless Loaded
  std::string problem;       // for the player, when Broken
};

TSettingsLoad LoadSettings(const std::string& path);

// Writes the file whole or not at all. Throws EInOutError naming the file.
void SaveSettings(const std::string& path, const TStoredSettings& settings);

// The running game's settings file, empty when settings are not kept (the
// tests, or no folder for them). Saving remembers what the file holds, so that
// a click that changes nothing writes nothing, and a write that fails is
// reported once a run.
class TSettingsKeeper {
 public:
  // A new file holds nothing yet and has had no failure told.
  void SetFile(const std::string& path) { *this = TSettingsKeeper(), path_ = path; }
  const std::string& File() const { return path_; }
  // Loads the file; what was read (or the defaults) counts as what it holds.
  TSettingsLoad Load();
  // Writes when `settings` differ from what the file holds. Returns the
  // message to show, empty when there is nothing to tell.
  std::string Keep(const TStoredSettings& settings);

 private:
  std::string path_;
  TStoredSettings held_;
  bool reported_ = false;
};

TSettingsKeeper& SettingsKeeper();
