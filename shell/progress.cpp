// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/draw_list.h"
#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "shell/form_parts.h"
#include "shell/moments.h"
#include "shell/progress_file.h"

namespace fs = std::filesystem;

namespace {

constexpr uint8_t kCustomDifficulty = 3;
const char* const kScoresName = "scores.txt";
const char* const kProgressName = "progress.txt";

// The game being played, counted from outside the rules: the mugs and
// creatures of each try, the rooms finished and the ticks each took.
struct TGameCount {
  bool active = false;
  int32_t mugs = 0, kills = 0, rooms = 0;
  int64_t ticks = 0, tryTicks = 0;
  // The kills counter of the rules, as last counted: it starts again at 0
  // with every room and after every third kill (a net earned).
  uint16_t seenKills = 0;
  bool netsDue = false;
  bool completed = false;  // the tick just played completed its room
  int32_t firstRoom = 0, lastRoom = 0;
  std::vector<int64_t> finishedTicks;
  std::map<std::string, int64_t> bestTicks;
  std::string listKey;
  uint8_t difficulty = 0;
  bool randomRooms = false;
};

enum class TGameEnd : uint8_t { Over, AllDone, Quit };

struct TState {
  std::string folder, recordings;
  TGameCount game;
  // The game that ended last, shown over the end pictures.
  bool endShown = false;
  TGameScoreView ended;
  uint8_t endDifficulty = 0;
  bool endRandom = false;
  std::string endListKey, endedAt;
  // The game made the table: its name is asked once the end picture shows.
  bool askName = false;
  int32_t endFrames = 0;
  // The last recording written before the game ended: the game's own is
  // the one written after it.
  std::string recordingBefore;
  bool scoresProblemTold = false, progressProblemTold = false;
};

TState& State() {
  static TState state;
  return state;
}

bool Counted(const TFormParts& m) { return !m.edit.beforeTry && !m.tape.Replaying(); }

void CountKills(TGameCount& g, uint16_t kills) {
  if (g.netsDue) g.seenKills = 0;
  g.netsDue = false;
  if (kills >= g.seenKills) g.kills += kills - g.seenKills;
  g.seenKills = kills;
}

std::string NowStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return stamp;
}

TGameScoreView ViewOf(const TGameCount& g) {
  TGameScoreView v;
  v.playing = g.active;
  v.rooms = g.rooms;
  v.mugs = g.mugs;
  v.kills = g.kills;
  v.ticks = g.ticks;
  v.firstRoom = g.firstRoom;
  v.lastRoom = g.lastRoom;
  v.bestTicks = g.bestTicks;
  v.score = GameScore(g.mugs, g.kills, g.finishedTicks);
  return v;
}

// A table game may be had for a room list played at one of the fixed
// presets: games with custom settings (255 lives are theirs to choose) and
// games of random rooms (every game plays other rooms) are kept out.
bool MayEnterTable(const TGameCount& g) {
  return !g.listKey.empty() && !g.randomRooms && g.difficulty != kCustomDifficulty;
}

// The recording of a table game, kept under a name of its own that the
// pruning of the last ten never takes: "best-<ended>-NN.rec".
std::string KeepRecording(const std::string& recording, const std::string& stamp) {
  TState& s = State();
  if (recording.empty() || s.recordings.empty()) return "";
  std::string bytes, problem;
  if (!ReadSmallFile(recording, size_t(64) << 20, bytes, problem)) return "";
  for (int n = 0; n < 100; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "best-%s-%02d.rec", stamp.c_str(), n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(s.recordings + name, ec))) continue;
    try {
      WriteFileDurably(s.recordings + name, bytes);
      return name;
    } catch (const EInOutError&) {
      return "";
    }
  }
  return "";
}

void AskNameAndSave(TFormParts& m) {
  TState& s = State();
  s.askName = false;
  const TScoreLoad load = LoadScoreTable(ScoresFile());
  if (load.broken) {
    const std::string told = TakeScoresProblem(load.problem);
    if (!told.empty()) ErrorBox(told);
  }
  TScoreGame game;
  game.score = s.ended.score;
  game.rooms = s.ended.rooms;
  game.mugs = s.ended.mugs;
  game.kills = s.ended.kills;
  game.ticks = s.ended.ticks;
  game.firstRoom = s.ended.firstRoom;
  game.lastRoom = s.ended.lastRoom;
  game.difficulty = s.endDifficulty;
  game.ended = s.endedAt;
  const auto list = load.table.lists.find(s.endListKey);
  const int32_t place = PlaceInTable(list == load.table.lists.end() ? TListScores{} : list->second, game);
  TScoreUpdate update{s.endListKey, game, s.ended.bestTicks};
  update.enterGame = false;
  if (place >= 0) {
    const std::string offered = load.table.lastName.empty() ? "DROMAS" : load.table.lastName;
    const TDialogAnswer answer = InputBoxAnswer(
        Tr("Geriausi žaidimai"),
        Fill(TrN("Jūsų žaidimas pateko į geriausių dešimtuką: {1} vieta, {2} taškų. Įrašykite savo vardą:",
                 "Jūsų žaidimas pateko į geriausių dešimtuką: {1} vieta, {2} taškų. Įrašykite savo vardą:", game.score),
             {std::to_string(place + 1), std::to_string(game.score)}),
        offered);
    // "Atšaukti" keeps the game out of the table; its rooms' times still count.
    if (answer.button == TDialogAnswer::Ok) {
      update.enterGame = true;
      update.game.name = answer.text.empty() ? offered : answer.text;
      const std::string& written = m.tape.LastWritten();
      update.game.recording = KeepRecording(written != s.recordingBefore ? written : "", s.endedAt);
    }
  }
  if (!update.enterGame && update.bestTicks.empty()) return;
  const TScoreSave save = SaveToScoreTable(ScoresFile(), update);
  if (!save.problem.empty()) {
    ErrorBox(Fill(Tr("Rezultatų lentelės įrašyti nepavyko: {1}"), {save.problem}));
    return;
  }
  for (const std::string& dropped : save.droppedRecordings) {
    std::error_code ec;
    fs::remove(State().recordings + dropped, ec);
  }
}

}  // namespace

void EnableProgress(const std::string& folder, const std::string& recordings) {
  Moments().enabled = true;
  State().folder = folder;
  State().recordings = folder.empty() ? "" : recordings;
}

void ResetProgress() {
  Moments() = TMoments{};
  State() = TState{};
}

std::string ScoresFile() { return State().folder.empty() ? "" : State().folder + kScoresName; }
std::string ProgressFile() { return State().folder.empty() ? "" : State().folder + kProgressName; }
std::string KeptRecordingsFolder() { return State().recordings; }

std::string TakeScoresProblem(const std::string& problem) {
  if (problem.empty() || State().scoresProblemTold) return "";
  State().scoresProblemTold = true;
  return problem;
}

TGameScoreView GameScoreView() { return State().game.active ? ViewOf(State().game) : State().ended; }

bool ProgressTick(TFormParts& m, TScreen running) {
  TState& s = State();
  if (Moments().Tick(m, running)) return true;
  // The name is asked once the end picture with the score has shown.
  if (s.askName && running == TScreen::Title && s.endFrames >= 1) AskNameAndSave(m);
  return false;
}

void ProgressRoomStarts(TFormParts& m) {
  if (m.edit.beforeTry) return;
  if (Counted(m)) {
    TGameCount& g = State().game;
    World& w = m.world;
    if (!g.active) {
      g = TGameCount{};
      g.active = true;
      g.firstRoom = w.roomNumber + 1;
      g.listKey = RoomListKey(w.roomFiles, w.roomCount);
      g.difficulty = w.settings.difficulty;
      g.randomRooms = w.settings.randomRooms == 1;
      State().endShown = false;
    } else {
      // The try before this start ends: its mugs and creatures count, and a
      // finished room its time.
      CountKills(g, w.kills);
      g.mugs += w.collected;
      if (g.completed) {
        ++g.rooms;
        g.finishedTicks.push_back(g.tryTicks);
        if (!g.randomRooms && w.roomNumber >= 1 && w.roomNumber <= w.roomCount) {
          const std::string& room = w.roomFiles[w.roomNumber];
          const auto best = g.bestTicks.find(room);
          if (best == g.bestTicks.end() || g.tryTicks < best->second) g.bestTicks[room] = g.tryTicks;
        }
      }
    }
    g.seenKills = 0;
    g.netsDue = false;
    g.tryTicks = 0;
    g.completed = false;
  }
  Moments().RoomEntered();
}

void ProgressRulesDone(TFormParts& m, bool inPlay) {
  TGameCount& g = State().game;
  if (!g.active || !Counted(m)) return;
  const World& w = m.world;
  ++g.ticks;
  ++g.tryTicks;
  CountKills(g, w.kills);
  // EarnNets, later in the tick, starts the counter again after three.
  g.netsDue = w.kills >= 3;
  if (!g.randomRooms) g.lastRoom = std::max<int32_t>(g.lastRoom, w.roomNumber);
  if (!inPlay || !w.events.Has(TEventKind::RoomCompleted)) return;
  g.completed = true;
  // The room after it is reached (the last room stays the furthest).
  if (g.randomRooms || ProgressFile().empty() || w.roomNumber < 1 || w.roomNumber > w.roomCount) return;
  const uint16_t next = w.roomNumber < w.roomCount ? uint16_t(w.roomNumber + 1) : w.roomNumber;
  const std::string problem = KeepFurthestRoom(ProgressFile(), g.listKey, {next, w.roomFiles[next]});
  if (!problem.empty() && !State().progressProblemTold) {
    State().progressProblemTold = true;
    std::fprintf(stderr, "pelnorat: the furthest room could not be kept: %s\n", problem.c_str());
  }
}

void ProgressEndOfTick(TFormParts& m) { Moments().EndOfPlayTick(m); }

void ProgressLeaving(TFormParts& m, bool toTitle, bool allRoomsDone) {
  if (m.edit.beforeTry) return;
  World& w = m.world;
  if (!toTitle) Moments().HeroDied(w, w.lives == 0);
  TState& s = State();
  TGameCount& g = s.game;
  if (!g.active || !Counted(m) || (!toTitle && w.lives > 0)) return;
  CountKills(g, w.kills);
  g.mugs += w.collected;
  g.active = false;
  const TGameEnd end = !toTitle ? TGameEnd::Over : allRoomsDone ? TGameEnd::AllDone : TGameEnd::Quit;
  s.ended = ViewOf(g);
  if (end == TGameEnd::AllDone && !g.randomRooms) s.ended.lastRoom = w.roomCount;
  s.endDifficulty = g.difficulty;
  s.endRandom = g.randomRooms;
  s.endListKey = g.listKey;
  s.endedAt = NowStamp();
  s.endShown = end != TGameEnd::Quit;
  s.endFrames = 0;
  s.recordingBefore = m.tape.LastWritten();
  // The recording of the game is written right after this, on the way to
  // the title.
  s.askName = end != TGameEnd::Quit && MayEnterTable(g) && !ScoresFile().empty();
}

bool MomentKey(TFormParts& m, uint16_t key) {
  // Keys a replay hands over are the recorded game's own, never a skip.
  if (m.tape.Replaying() || !Moments().Skip()) return false;
  // Nor does the key count as a tap for the rules' next tick.
  m.inputDevice.TakePress(key);
  return true;
}

uint16_t ChooseStartRoom(TFormParts& m) {
  const World& w = m.world;
  if (ProgressFile().empty() || w.settings.randomRooms == 1 || w.roomCount == 0) return 1;
  TState& s = State();
  const TProgressLoad load = LoadProgress(ProgressFile());
  if (!load.problem.empty() && !s.progressProblemTold) {
    s.progressProblemTold = true;
    ErrorBox(load.problem);
  }
  const uint16_t room = ContinueRoom(load.progress, w.roomFiles, w.roomCount);
  if (room <= 1) return 1;
  std::string name = w.roomFiles[room];
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".MG") == 0) name.resize(name.size() - 3);
  const TDialogAnswer::Button answer =
      ChoiceBox(Fill(Tr("Toliausiai pasiektas kambarys: {1} iš {2}, „{3}“. Tęsti nuo jo ar pradėti iš pradžių?"),
                     {std::to_string(room), std::to_string(w.roomCount), name}),
                Tr("Tęsti"), Tr("Iš pradžių"));
  if (answer == TDialogAnswer::Yes) return room;
  if (answer == TDialogAnswer::No) return 1;
  return 0;
}

void DrawGameEnd(TDrawList& d, const TFormParts& m, TTitleShows::Kind shows) {
  TState& s = State();
  if (shows == TTitleShows::Menu) {
    s.endShown = false;
    return;
  }
  if (!s.endShown) return;
  ++s.endFrames;
  const World& w = m.world;
  const TGameScoreView& v = s.ended;
  std::string room = s.endRandom ? Tr("Atsitiktiniai kambariai") : Fill(Tr("Kambarys {1}"), {std::to_string(v.lastRoom)});
  if (!s.endRandom && v.lastRoom >= 1 && v.lastRoom <= w.roomCount && s.endListKey == RoomListKey(w.roomFiles, w.roomCount)) {
    std::string name = w.roomFiles[size_t(v.lastRoom)];
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".MG") == 0) name.resize(name.size() - 3);
    room = Fill(Tr("{1}: „{2}“"), {room, name});
  }
  const TRect panel{150, 470, 650, 590};
  d.Rectangle(panel, Rgb(230, 200, 80), Rgb(16, 18, 32));
  auto centred = [&](int32_t y, const std::string& text, int32_t size, TColor16 colour) {
    d.Text((800 - Platform->TextWidth(text, size)) / 2, y, text, size, colour);
  };
  centred(480, Fill(Tr("Taškai: {1}"), {std::to_string(v.score)}), 20, Rgb(230, 200, 80));
  centred(515, room, 14, colours::White);
  centred(545,
          Fill(Tr("Įveikta kambarių: {1}, bokalų: {2}, priešų: {3}, laikas {4}"),
               {std::to_string(v.rooms), std::to_string(v.mugs), std::to_string(v.kills), TicksAsTime(v.ticks)}),
          12, colours::White);
}
