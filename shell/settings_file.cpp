// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings_file.h"

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr size_t kMaxSettingsBytes = 4096;

// A line of the file: a setting of the game, always written, or a choice of
// the editor, written only when it is not the first (so that the file of a
// player who never changed it stays as it was). Each is a number up to
// `largest`.
struct TField {
  const char* name;
  uint8_t TSettings::*game;
  uint8_t TEditorSettings::*editor;
  uint8_t largest;

  uint8_t& In(TSettings& settings, TEditorSettings& choices) const {
    return game ? settings.*game : choices.*editor;
  }
  uint8_t Of(const TSettings& settings, const TEditorSettings& choices) const {
    return game ? settings.*game : choices.*editor;
  }
};

// The ranges are those the options screen can reach: four presets, lives
// wrapping at 255, respawn counting 0..4, and the switches. The editor's
// choices come after the game's.
constexpr TField kFields[] = {
    {"difficulty", &TSettings::difficulty, nullptr, 3},
    {"startLives", &TSettings::startLives, nullptr, 255},
    {"respawnPerKill", &TSettings::respawnPerKill, nullptr, 4},
    {"corkAllowed", &TSettings::corkAllowed, nullptr, 1},
    {"randomRooms", &TSettings::randomRooms, nullptr, 1},
    {"musicOn", &TSettings::musicOn, nullptr, 1},
    {"showBackground", &TSettings::showBackground, nullptr, 1},
    {"editorGrid", nullptr, &TEditorSettings::grid, 1},
};

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

const TField* FieldNamed(std::string_view name) {
  for (const TField& f : kFields)
    if (name == f.name) return &f;
  return nullptr;
}

// A language code is letters, '_', '-', '.' and '@'; anything else is none.
std::string LanguageCode(std::string_view code) {
  bool good = !code.empty();
  for (char c : code)
    good = good && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.' || c == '@');
  return good ? std::string(code) : "";
}

// Everything a settings text holds, read in one pass over its lines.
struct TSettingsRead {
  TSettings settings;
  TEditorSettings editor;
  std::string problem;   // the first line that makes the settings broken, said
  std::string language;  // the last "language=" line's code
  TKeyLines keys;        // read whether the settings are broken or not
};

// One line, trimmed, the `number`th: a key line, the language, a setting, or
// a line passed over. A setting's fault is kept only when it is the first.
void ReadLine(std::string_view line, int32_t number, TSettingsRead& read) {
  ReadKeyLine(line, number, read.keys);
  if (line.empty() || line.front() == '#') return;
  const size_t equals = line.find('=');
  const auto fault = [&](const std::string& what) {
    if (read.problem.empty()) read.problem = Fill(Tr("{1} eilutė"), {std::to_string(number)}) + what;
  };
  if (equals == std::string_view::npos) return fault(Tr(" nėra vardas=reikšmė"));
  const std::string_view name = Trimmed(line.substr(0, equals));
  const std::string_view text = Trimmed(line.substr(equals + 1));
  if (name == "language") {
    read.language = LanguageCode(text);
    return;
  }
  const TField* field = FieldNamed(name);
  if (!field) return;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > field->largest)
    return fault(Fill(Tr(": {1} turi būti skaičius nuo 0 iki {2}"), {name, std::to_string(field->largest)}));
  field->In(read.settings, read.editor) = uint8_t(value);
}

// The text read over `settings` and `editor`.
TSettingsRead ReadSettingsText(std::string_view text, const TSettings& settings, const TEditorSettings& editor) {
  TSettingsRead read;
  read.settings = settings;
  read.editor = editor;
  for (int32_t number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    ReadLine(Trimmed(text.substr(0, end)), number, read);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return read;
}

}  // namespace

std::string SettingsText(const TSettings& settings, const TEditorSettings& editor, std::string_view keyLines) {
  std::string text = "# Pelnorat's settings, written by its options screen.\n";
  constexpr TEditorSettings kFirst;
  for (const TField& f : kFields)
    if (f.game || f.Of(settings, editor) != f.Of(settings, kFirst))
      text += std::string(f.name) + "=" + std::to_string(f.Of(settings, editor)) + "\n";
  text += keyLines;
  return text;
}

std::string SettingsLanguage(const std::string& text) { return ReadSettingsText(text, kStartSettings, {}).language; }

std::string ParseSettings(const std::string& text, TSettings& settings, TEditorSettings* editor) {
  const TSettingsRead read = ReadSettingsText(text, settings, editor ? *editor : TEditorSettings{});
  if (!read.problem.empty()) return read.problem;
  settings = read.settings;
  if (editor) *editor = read.editor;
  return "";
}

TSettingsLoad LoadSettings(const std::string& path) {
  TSettingsLoad load;
  std::error_code ec;
  std::string bytes, problem;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return load;
  // A link that leads to no file is neither read as no settings nor written
  // over: it stays, and the settings of this run are not kept.
  if (const TLinkTarget target = LinkTargetOf(path); !target.problem.empty()) {
    load.source = TSettingsSource::Broken;
    load.problem = Fill(Tr("Nustatymų failo perskaityti nepavyko: {1}. Žaidimas pradedamas su įprastais nustatymais; "
                           "kol nuoroda neves į failą, pakeisti nustatymai nebus išsaugoti."),
                        {target.problem});
    return load;
  }
  if (ReadSmallFile(path, kMaxSettingsBytes, bytes, problem)) {
    TSettingsRead read = ReadSettingsText(bytes, load.settings, load.editor);
    problem = std::move(read.problem);
    load.settings = read.settings;
    load.editor = read.editor;
    load.language = std::move(read.language);
    load.keys = std::move(read.keys);
  }
  if (!load.keys.problems.empty()) {
    std::string lines;
    for (const std::string& p : load.keys.problems) lines += (lines.empty() ? "" : "; ") + p;
    load.keyProblem = Fill(Tr("Nustatymų faile „{1}“ praleistos klavišų eilutės ({2}): tie veiksmai lieka savo klavišuose."),
                           {path, lines});
  }
  if (problem.empty()) {
    load.source = TSettingsSource::Loaded;
  } else {
    load.source = TSettingsSource::Broken;
    load.settings = kStartSettings;
    load.editor = {};
    load.problem = Fill(Tr("Nustatymų failas „{1}“ sugadintas ({2}): žaidimas pradedamas su įprastais nustatymais, o "
                           "failas bus įrašytas iš naujo, kai kuris nors nustatymas pasikeis."),
                        {path, problem});
  }
  return load;
}

void SaveSettings(const std::string& path, const TSettings& settings, const TEditorSettings& editor,
                  std::string_view keyLines, const std::string& language) {
  WriteFileDurably(path, SettingsText(settings, editor, keyLines) + (language.empty() ? "" : "language=" + language + "\n"));
}

void RemoveLeftSettingsWrites(const std::string& path) {
  namespace fs = std::filesystem;
  const auto sweep = [](const std::string& file) {
    const fs::path p(file);
    const std::string name = p.filename().string();
    RemoveLeftTemporaries(p.parent_path().string(), [&](const std::string& base) { return base == name; });
  };
  sweep(path);
  // A write through a link is made beside the file the link leads to.
  if (const TLinkTarget target = LinkTargetOf(path); target.link && target.problem.empty()) sweep(target.path);
}

TSettingsLoad TSettingsKeeper::Load() {
  if (!path_.empty()) RemoveLeftSettingsWrites(path_);
  TSettingsLoad load = path_.empty() ? TSettingsLoad{} : LoadSettings(path_);
  held_ = load.settings;
  heldEditor_ = load.editor;
  keyLines_ = load.keys.text;
  language_ = load.language;
  return load;
}

std::string TSettingsKeeper::Keep(const TSettings& settings, const TEditorSettings& editor) {
  if (path_.empty() || (settings == held_ && editor == heldEditor_)) return "";
  try {
    SaveSettings(path_, settings, editor, keyLines_, language_);
    held_ = settings;
    heldEditor_ = editor;
    return "";
  } catch (const EInOutError& error) {
    if (reported_) return "";
    reported_ = true;
    return Fill(Tr("{1}. Šį kartą nustatymai nebus išsaugoti."), {error.what()});
  }
}

TSettingsKeeper& SettingsKeeper() {
  static TSettingsKeeper keeper;
  return keeper;
}
