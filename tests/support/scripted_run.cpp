// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_run.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "creatures/creature_list.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/key_bindings.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/moments.h"
#include "shell/start_room.h"
#include "support/test_support.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace fs = std::filesystem;

namespace {

// One scripted command: its verb, the words after it, and the script line it came from, kept so a
// later error can name that line.
struct TCommand {
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

// The parsed script. atTick maps a tick number to the commands run, in script order, before that
// tick is played; last is how many ticks the run plays; clock is where the headless clock starts.
struct TScript {
  uint32_t clock = 1000;
  std::vector<std::string> roomFolders;  // relative to the source folder
  bool fromMenu = true;
  std::string startRoom;  // "start room NAME": the game starts there
  std::string language;   // "lang CODE": the language the game speaks
  std::vector<std::pair<std::string, int32_t>> settings;
  std::string keyLines;  // the player's keys, as lines of the settings file
  std::map<int, std::vector<TCommand>> atTick;
  int last = 0;
};

// Every script error becomes a runtime_error that starts with the script line, so a failing run
// points at the line to mend.
[[noreturn]] void Bad(int line, const std::string& what) {
  throw std::runtime_error("script line " + std::to_string(line) + ": " + what);
}

// The whole word must be a number: stoi reads only a leading number, so for "12x" used is 2, not
// 3, and the word is refused. stoi's own throw on a word like "x" or an out-of-range value is
// turned into the same message.
int32_t Number(const std::string& text, int line) {
  size_t used = 0;
  int32_t value = 0;
  try {
    value = std::stoi(text, &used);
  } catch (const std::exception&) {
    Bad(line, "'" + text + "' is not a number");
  }
  if (used != text.size()) Bad(line, "'" + text + "' is not a number");
  return value;
}

// Named keys are looked up first, so "fire" means the letter Z. A single lowercase letter maps to
// its uppercase letter key, so "q" gives vk::Letter('Q'). Any other word must be a number and is
// taken as the key code itself.
uint16_t KeyCode(const std::string& name, int line) {
  static const std::map<std::string, uint16_t> names = {
      {"left", vk::Left},     {"right", vk::Right},   {"up", vk::Up},         {"down", vk::Down},
      {"fire", vk::Letter('Z')}, {"space", vk::Space}, {"enter", vk::Return},  {"esc", vk::Escape},
      {"backquote", vk::Backquote}, {"tab", vk::Tab}, {"backspace", vk::Back}, {"f1", vk::F1},
      {"shift", vk::Shift}, {"home", vk::Home}, {"end", vk::End}};
  if (auto it = names.find(name); it != names.end()) return it->second;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return vk::Letter(char(name[0] - 'a' + 'A'));
  return uint16_t(Number(name, line));
}

// "T" or "T..U".
std::pair<int, int> TickRange(const std::string& text, int line) {
  // "5" gives {5, 5} and "5..8" gives {5, 8}; each side must pass Number, so "5.." is refused.
  const size_t dots = text.find("..");
  if (dots == std::string::npos) {
    const int t = Number(text, line);
    return {t, t};
  }
  return {Number(text.substr(0, dots), line), Number(text.substr(dots + 2), line)};
}

// Reads the script line by line. Header lines (clock, set, lang, key, rooms, start) fill the run's
// setup, a line whose first word begins with a digit schedules a command, blank lines are skipped,
// and any other line throws.
TScript Parse(const std::string& text) {
  static const std::set<std::string> verbs = {"hold", "release", "press", "move", "click", "answer", "show", "end"};
  TScript script;
  std::istringstream lines(text);
  std::string raw;
  int line = 0;
  int lastNamed = 0, endTick = 0;
  while (std::getline(lines, raw)) {
    ++line;
    // Everything from '#' on is a comment, so a key line cannot hold a '#'.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    if (w[0] == "clock" && w.size() == 2) {
      script.clock = uint32_t(Number(w[1], line));
    } else if (w[0] == "set" && w.size() == 3) {
      script.settings.emplace_back(w[1], Number(w[2], line));
    } else if (w[0] == "lang" && w.size() == 2) {
      script.language = w[1];
    } else if (w[0] == "key") {
      // The key line is checked here so a bad binding is reported with its script line; it is kept
      // as written for the start-up to read.
      const TKeyLines keys = ReadKeyLines(raw);
      if (!keys.problems.empty()) Bad(line, keys.problems.front());
      script.keyLines += raw + "\n";
    } else if (w[0] == "rooms" && w.size() == 2) {
      script.roomFolders.push_back(w[1]);
    } else if (w[0] == "start" && w.size() == 2 && w[1] == "title") {
      script.fromMenu = false;
    } else if (w[0] == "start" && w.size() >= 3 && w[1] == "room") {
      script.fromMenu = false;
      // The room name's words are joined again with single spaces, so "start room Big   Hall"
      // names "Big Hall".
      for (size_t i = 2; i < w.size(); ++i) script.startRoom += (i > 2 ? " " : "") + w[i];
    } else if (std::isdigit(static_cast<unsigned char>(w[0][0])) && w.size() >= 2) {
      const auto [from, to] = TickRange(w[0], line);
      // "0" and "5..3" are both refused.
      if (from < 1 || to < from) Bad(line, "ticks count from 1");
      if (!verbs.count(w[1])) Bad(line, "unknown command '" + w[1] + "'");
      const TCommand command{w[1], std::vector<std::string>(w.begin() + 2, w.end()), line};
      // A range puts a copy of the command in each of its ticks: "3..5 hold left" holds left again
      // at ticks 3, 4 and 5.
      for (int t = from; t <= to; ++t) script.atTick[t].push_back(command);
      // The end line parsed last sets the end, even if an earlier end line names a later tick.
      if (command.verb == "end") endTick = to;
      lastNamed = std::max(lastNamed, to);
    } else {
      Bad(line, "cannot read '" + raw + "'");
    }
  }
  // With an end command the run stops at its tick, and commands named for later ticks never run;
  // without one the run plays up to the latest tick any command names.
  script.last = endTick != 0 ? endTick : lastNamed;
  if (script.last == 0) Bad(line, "the script runs no tick");
  return script;
}

// Writes a named setting into the world before play. Names in the table are single bytes, so the
// value keeps only its low byte.
void ApplySetting(const std::string& name, int32_t value) {
  static const std::map<std::string, uint8_t*> bytes = {
      {"startLives", &Main.world.settings.startLives},         {"respawnPerKill", &Main.world.settings.respawnPerKill},
      {"corkAllowed", &Main.world.settings.corkAllowed},       {"randomRooms", &Main.world.settings.randomRooms},
      {"showBackground", &Main.world.settings.showBackground}, {"musicOn", &Main.world.settings.musicOn},
      {"lives", &Main.world.lives},              {"mapScale", &Main.world.mapScale}};
  if (name == "moments") {
    Moments().enabled = value != 0;
    return;
  }
  // One number sets the weapon, the editor's tool and the info page together.
  if (name == "selection") {
    Main.world.weapon = Main.world.tool = Main.info.page = value;
    return;
  }
  const auto it = bytes.find(name);
  // Settings keep no script line, so this error cannot name one.
  if (it == bytes.end()) throw std::runtime_error("unknown setting '" + name + "'");
  *it->second = uint8_t(value);
}

// The first word picks the button and the rest become the answer's text: "answer ok My Room" gives
// Ok with "My Room".
TDialogAnswer Answer(const TCommand& c) {
  static const std::map<std::string, TDialogAnswer::Button> buttons = {
      {"yes", TDialogAnswer::Yes}, {"no", TDialogAnswer::No},
      {"cancel", TDialogAnswer::Cancel}, {"ok", TDialogAnswer::Ok}};
  if (c.args.empty() || !buttons.count(c.args[0])) Bad(c.line, "answer yes, no, cancel or ok");
  TDialogAnswer answer;
  answer.button = buttons.at(c.args[0]);
  for (size_t i = 1; i < c.args.size(); ++i) answer.text += (i > 1 ? " " : "") + c.args[i];
  return answer;
}

// The events of a tick reach the form the way the message loop hands them
// over: each one guarded, so an error it raises goes to the error box.
void Perform(const TCommand& c) {
  THeadlessPlatform& h = Headless();
  // A right click is recognised only by a third word "right"; xy then asks for three words for it
  // and two for every other move or click, so "click 10 20 left" is refused.
  const bool right = c.verb == "click" && c.args.size() == 3 && c.args[2] == "right";
  auto xy = [&](int32_t& x, int32_t& y) {
    if (c.args.size() != (right ? 3u : 2u)) Bad(c.line, c.verb + " needs X and Y (click: [right])");
    x = Number(c.args[0], c.line);
    y = Number(c.args[1], c.line);
  };
  if (c.verb == "hold") {
    for (const std::string& k : c.args) h.held.insert(KeyCode(k, c.line));
  } else if (c.verb == "release") {
    for (const std::string& k : c.args) {
      if (k == "all") h.held.clear();
      else h.held.erase(KeyCode(k, c.line));
    }
  } else if (c.verb == "press") {
    if (c.args.empty() || c.args.size() > 2 || (c.args.size() == 2 && c.args[1] != "alt"))
      Bad(c.line, "press KEY [alt]");
    const uint16_t key = KeyCode(c.args[0], c.line);
    const bool alt = c.args.size() == 2;
    // KeyPressed is called outside the guard and only KeyDown inside it; alt is set only by a
    // second word "alt".
    Main.KeyPressed(key);
    Application.Guard([&] { Main.KeyDown(key, alt); });
  } else if (c.verb == "move" || c.verb == "click") {
    int32_t x, y;
    xy(x, y);
    // The pointer is moved to the point before the button goes down, so the form sees the press
    // where the move left it.
    Application.Guard([&] { Main.MouseMove(x, y); });
    if (c.verb == "click" && right) Application.Guard([&] { Main.MouseRightDown(x, y); });
    else if (c.verb == "click") Application.Guard([&] { Main.MouseDown(x, y); });
  } else if (c.verb == "answer") {
    // The answer is only queued; the next dialog the form asks takes it.
    h.answers.push_back(Answer(c));
  }
}

// The weapon, the editor's tool and the info page: a summary shows, as
// "selection", the one of the screen of them that ran last (the game once
// kept the three in one field, and the runs' summaries were written so).
enum class TSelectionOwner { Weapon, Tool, InfoPage };
// Shared by the helpers below; RunScript sets it back to Weapon at the start of every run.
TSelectionOwner selectionOwner = TSelectionOwner::Weapon;

// Checks the play, editor and info timers in that order; when none of them runs, the owner noted
// before is kept.
void NoteSelectionOwner() {
  if (Main.playTimer.Enabled()) selectionOwner = TSelectionOwner::Weapon;
  else if (Main.editorTimer.Enabled()) selectionOwner = TSelectionOwner::Tool;
  else if (Main.infoTimer.Enabled()) selectionOwner = TSelectionOwner::InfoPage;
}

int32_t Selection() {
  switch (selectionOwner) {
    case TSelectionOwner::Tool: return Main.world.tool;
    case TSelectionOwner::InfoPage: return Main.info.page;
    default: return Main.world.weapon;
  }
}

// The first running timer in this fixed order names the screen; "none" when no timer runs.
std::string ScreenName() {
  if (Main.titleTimer.Enabled()) return "title";
  if (Main.playTimer.Enabled()) return "play";
  if (Main.editorTimer.Enabled()) return "editor";
  if (Main.optionsTimer.Enabled()) return "options";
  if (Main.infoTimer.Enabled()) return "info";
  if (Main.scoresTimer.Enabled()) return "scores";
  return "none";
}

// Turns room pixels into 1-based cells: x from 0 to kBlock - 1 is column 1. Division rounds toward
// zero, so x = -1 also gives column 1.
std::string Cell(int32_t x, int32_t y) {
  return std::to_string(x / kBlock + 1) + "," + std::to_string(y / kBlock + 1);
}

// One line per kind: the count, then slots 1 to count with pixel position and cell, each followed
// by " net" when netted and separated by " | ".
void Creatures(std::ostringstream& out, const char* name, const TCreatureList& list) {
  out << "  " << name << " " << int(list.count);
  for (int32_t i = 1; i <= list.count; ++i) {
    const TCreature& c = list.slots[i];
    out << (i == 1 ? ": " : " | ") << c.x << "," << c.y << " cell " << Cell(c.x, c.y);
    if (c.netted) out << " net";
  }
  out << "\n";
}

const char* DialogKind(TDialogRequest::Kind kind) {
  switch (kind) {
    case TDialogRequest::Question: return "Question";
    case TDialogRequest::Warning: return "Warning";
    case TDialogRequest::Message: return "Message";
    case TDialogRequest::Input: return "Input";
    case TDialogRequest::Error: return "Error";
  }
  return "?";
}

// Each place the program folder appears becomes "<game>/", so expected output does not depend on
// where the game folder was made. An empty folder skips the loop, because searching for an empty
// string would always succeed.
std::string WithoutGameFolder(std::string text) {
  const std::string folder = ProgramFolder();
  for (size_t at; !folder.empty() && (at = text.find(folder)) != std::string::npos;)
    text.replace(at, folder.size(), "<game>/");
  return text;
}

// What happened during the tick: the sounds and the dialogs.
std::string TickRecord() {
  const THeadlessPlatform& h = Headless();
  std::ostringstream out;
  out << "  sounds";
  // "-" marks a tick that played no sound.
  if (h.soundsPlayed.empty()) out << " -";
  for (int32_t s : h.soundsPlayed) out << " " << s;
  out << "\n";
  for (const TDialogRequest& d : h.dialogsAsked)
    out << "  dialog " << DialogKind(d.kind) << " \"" << WithoutGameFolder(d.text) << "\"\n";
  return out.str();
}

void CopyRooms(const fs::path& from) {
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    // The folder's own script and expected files are not rooms and stay behind; every other
    // regular file lands in Kambariai, replacing a file of the same name.
    if (!entry.is_regular_file() || name == "script" || name == "expected") continue;
    fs::copy_file(entry.path(), fs::path(GamePath("Kambariai/" + name)), fs::copy_options::overwrite_existing);
  }
}

}  // namespace

std::string WorldSummary(int tick) {
  const World& w = Main.world;
  std::ostringstream out;
  out << "tick " << tick << " " << ScreenName() << " room " << w.roomNumber << " lives " << int(w.lives)
      << " kills " << w.kills <<  " selection " << Selection() << " paused " << int(w.paused)
      << " map " << int(w.mapScale) << " titleScreen " << int(Main.title.shows) << "\n";
  out << "  hero " << w.hero.x << "," << w.hero.y << " cell " << Cell(w.hero.x, w.hero.y) << " step " << int(w.hero.step)
      << " direction " << int(w.hero.direction) << " falling " << int(w.hero.falling) << " frame "
      << int(w.hero.frame) << "\n";
  int left = 0;
  // An item counts as left while its taken field is zero.
  for (int32_t i = 1; i <= w.itemCount; ++i) left += w.items[i].taken == 0 ? 1 : 0;
  out << "  items " << left << " of " << int(w.itemCount) << " left\n";
  Creatures(out, "tortai", w.Creatures(TCreatureKind::Cake));
  Creatures(out, "kazkas", w.Creatures(TCreatureKind::FakeHero));
  Creatures(out, "puodukai", w.Creatures(TCreatureKind::Cup));
  out << "  bombs " << int(w.bombs.count) << " dynamites " << int(w.dynamites.count) << " superweapons "
      << int(w.superWeapons.count) << " cork ";
  if (w.cork.active) out << w.cork.x << "," << w.cork.y << " dir " << w.cork.direction;
  else out << "-";
  out << " nets " << int(w.nets.count) << " of " << int(w.netsEarned) << "\n";
  return out.str();
}

// The editor beside the world: its cursor and view, what it shows, and the
// room's blocks row by row ('.' an empty cell, '0'..'3' a block's tile).
std::string EditorSummary() {
  const World& w = Main.world;
  const TEditSession& e = Main.edit;
  std::ostringstream out;
  out << "  editor cursor " << w.cursorX << "," << w.cursorY << " view " << w.cameraX << "," << w.cameraY
      << " grid " << int(e.grid) << " status " << (e.statusHidden ? "hidden" : "shown") << " list ";
  // While the room list is open, the chosen index and that entry's room file are shown.
  if (e.choosing) out << e.chosen << " " << w.roomFiles[uint32_t(e.chosen)];
  else out << "-";
  out << " file " << (e.fileName.empty() ? "-" : e.fileName) << " unsaved " << int(UnsavedChanges(e, w)) << "\n";
  for (int32_t r = 1; r <= w.roomHeight; ++r) {
    out << "  | ";
    for (int32_t c = 1; c <= w.roomWidth; ++c)
      out << (w.cells[c][r].solid ? char('0' + w.cells[c][r].tile) : '.');
    out << "\n";
  }
  return out.str();
}

// Parses the script, builds a fresh game folder with its rooms, starts the game, applies the
// settings and keys, optionally leaves the menu or jumps to a room, then plays the ticks and
// returns the summaries of the ticks marked show.
std::string RunScript(const std::string& scriptText, const std::string& roomFolder, const TAfterTick& afterTick) {
  const TScript script = Parse(scriptText);
  THeadlessPlatform& h = Headless();
  ResetWorld();
  const std::string folder = MakeGameFolder();
  // The script's room folders are copied first and the run's own folder last, so the run's files
  // win on a clash of names.
  for (const std::string& from : script.roomFolders) CopyRooms(fs::path(PELNORAT_SOURCE_DIR) / from);
  CopyRooms(roomFolder);
  h.now = script.clock;
  // The run speaks its language from start-up on, as the game does, and the
  // next run the game's own.
  struct TSpoken {
    // Its destructor drops the catalogue, so the next run speaks the game's own language even when
    // this run throws.
    ~TSpoken() { UseNoCatalogue(); }
  } spoken;
  if (!script.language.empty() && SpeakLanguage({script.language}, std::string(PELNORAT_GAME_DIR) + "/").empty())
    throw std::runtime_error("no catalogue of the language " + script.language);
  StartGame();
  // Settings go in after StartGame, so they replace what the start-up set.
  for (const auto& [name, value] : script.settings) ApplySetting(name, value);
  // The player's keys, as the start-up takes them from the settings file.
  Main.keys = ReadKeyLines(script.keyLines).bindings;
  BindHeldKeys(Main.inputDevice, Main.keys);
  // Unless the script starts at the title or a room, the run begins with a click at 400,195.
  if (script.fromMenu) {
    Application.Guard([] { Main.MouseMove(400, 195); });
    Application.Guard([] { Main.MouseDown(400, 195); });
  }
  if (!script.startRoom.empty()) {
    // A room number of 0 means no room has that name.
    const uint16_t number = RoomNumberNamed(Main.world, script.startRoom);
    if (number == 0) throw std::runtime_error(NoSuchRoomMessage(Main.world, script.startRoom));
    Application.Guard([&] { StartGameAtRoom(Main, number); });
  }

  std::ostringstream out;
  selectionOwner = TSelectionOwner::Weapon;
  for (int tick = 1; tick <= script.last; ++tick) {
    h.ClearRecord();
    bool show = false, showEditor = false;
    NoteSelectionOwner();
    if (auto it = script.atTick.find(tick); it != script.atTick.end())
      for (const TCommand& c : it->second) {
        // show takes no word or exactly "editor"; anything more is refused.
        if (c.verb == "show" && c.args.size() > (c.args.empty() || c.args[0] != "editor" ? 0u : 1u))
          Bad(c.line, "show [editor]");
        if (c.verb == "show") show = true, showEditor = showEditor || !c.args.empty();
        else Perform(c);
        NoteSelectionOwner();
      }
    // The commands run before the tick, so a key held or clicked at tick N already acts in tick N.
    Ticks(1);
    NoteSelectionOwner();
    // The summary is taken after the tick, so it shows that tick's result and the sounds and
    // dialogs it recorded.
    if (show) out << WorldSummary(tick) << (showEditor ? EditorSummary() : "") << TickRecord();
    if (afterTick) afterTick(tick);
  }
  std::error_code ignored;
  // Errors while removing the folder are ignored; a run that threw earlier never reaches this
  // line.
  fs::remove_all(folder, ignored);
  return out.str();
}

std::string RunFolder(const std::string& folder, const TAfterTick& afterTick) {
  // The script is read in binary, so its bytes reach Parse as stored, and the folder is passed on
  // so its room files are copied.
  std::ifstream in(fs::path(folder) / "script", std::ios::binary);
  if (!in) throw std::runtime_error("no script in " + folder);
  std::stringstream text;
  text << in.rdbuf();
  return RunScript(text.str(), folder, afterTick);
}
