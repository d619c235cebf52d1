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

struct TField {
  const char* name;
  uint8_t TSettings::*value;
  uint8_t largest;
};

// The ranges are those the options screen can reach: four presets, lives
// wrapping at 255, respawn counting 0..4, and the switches.
constexpr TField kFields[] = {
    {"difficulty", &TSettings::difficulty, 3},
    {"startLives", &TSettings::startLives, 255},
    {"respawnPerKill", &TSettings::respawnPerKill, 4},
    {"corkAllowed", &TSettings::corkAllowed, 1},
    {"randomRooms", &TSettings::randomRooms, 1},
    {"musicOn", &TSettings::musicOn, 1},
    {"showBackground", &TSettings::showBackground, 1},
};

// The editor's choices: same kind of line, written only when not the first.
struct TEditorField {
  const char* name;
  uint8_t TEditorSettings::*value;
  uint8_t largest;
};
constexpr TEditorField kEditorFields[] = {
    {"editorGrid", &TEditorSettings::grid, 1},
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

const TEditorField* EditorFieldNamed(std::string_view name) {
  for (const TEditorField& f : kEditorFields)
    if (name == f.name) return &f;
  return nullptr;
}

// One line of the file into `read` and `editor`; the empty string or what is wrong.
std::string ParseLine(std::string_view line, int32_t number, TSettings& read, TEditorSettings& editor) {
  line = Trimmed(line);
  if (line.empty() || line.front() == '#') return "";
  const size_t equals = line.find('=');
  const std::string where = Fill(Tr("{1} eilutė"), {std::to_string(number)});
  if (equals == std::string_view::npos) return where + Tr(" nėra vardas=reikšmė");
  const std::string_view name = Trimmed(line.substr(0, equals));
  const TField* field = FieldNamed(name);
  const TEditorField* editorField = EditorFieldNamed(name);
  if (!field && !editorField) return "";
  const uint8_t largest = field ? field->largest : editorField->largest;
  const std::string_view text = Trimmed(line.substr(equals + 1));
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > largest)
    return where + Fill(Tr(": {1} turi būti skaičius nuo 0 iki {2}"), {name, std::to_string(largest)});
  if (field) read.*field->value = uint8_t(value);
  else editor.*editorField->value = uint8_t(value);
  return "";
}

}  // namespace

std::string SettingsText(const TSettings& settings, const TEditorSettings& editor, std::string_view keyLines) {
  std::string text = "# Pelnorat's settings, written by its options screen.\n";
  for (const TField& f : kFields) text += std::string(f.name) + "=" + std::to_string(settings.*f.value) + "\n";
  constexpr TEditorSettings kFirst;
  for (const TEditorField& f : kEditorFields)
    if (editor.*f.value != kFirst.*f.value) text += std::string(f.name) + "=" + std::to_string(editor.*f.value) + "\n";
  text += keyLines;
  return text;
}

std::string SettingsLanguage(const std::string& text) {
  std::string_view rest = text;
  std::string language;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    const std::string_view line = Trimmed(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const size_t equals = line.find('=');
    if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
    if (Trimmed(line.substr(0, equals)) != "language") continue;
    const std::string_view code = Trimmed(line.substr(equals + 1));
    bool good = !code.empty();
    for (char c : code)
      good = good && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.' || c == '@');
    language = good ? std::string(code) : "";
  }
  return language;
}

std::string ParseSettings(const std::string& text, TSettings& settings, TEditorSettings* editor) {
  TSettings read = settings;
  TEditorSettings readEditor = editor ? *editor : TEditorSettings{};
  std::string_view rest = text;
  for (int32_t number = 1; !rest.empty(); ++number) {
    const size_t end = rest.find('\n');
    const std::string problem = ParseLine(rest.substr(0, end), number, read, readEditor);
    if (!problem.empty()) return problem;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  settings = read;
  if (editor) *editor = readEditor;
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
    problem = ParseSettings(bytes, load.settings, &load.editor);
    load.language = SettingsLanguage(bytes);
    load.keys = ReadKeyLines(bytes);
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
