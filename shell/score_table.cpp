// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/score_table.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "shell/folder_lock.h"

namespace {

// The first line of every table: ScoreTableText writes it first, and ParseScoreTable refuses any
// text whose first line is not exactly this.
const char* const kMagic = "Pelnorat scores 1";
// Ten games and the best times of a few hundred rooms per list fit well
// under this; anything larger is not the game's table.
constexpr size_t kMaxScoreBytes = 4 << 20;
// 3 minutes × 60 seconds × 25 ticks a second (a tick is 40 ms) = 4500 ticks.
constexpr int64_t kBonusTicks = 3 * 60 * 25;  // 3 minutes

// Splits at every tab and keeps empty fields, so the result always has at least one field:
// "a\t\tb" gives three fields with an empty middle one, and a trailing tab gives an empty last
// field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The whole text must be the number, with no sign other than from_chars accepts, no spaces and
// nothing after it ("12x" stops at the x and fails), and it must lie within the inclusive bounds.
template <typename T>
bool Number(const std::string& text, T& value, T lowest, T highest) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end && value >= lowest && value <= highest;
}

// Empty counts as good here, so callers that need a non-empty name test that themselves.
bool GoodName(const std::string& name) {
  return name.find_first_of("\t\r\n") == std::string::npos;
}

// {"best", "812", "Room"} becomes "best\t812\tRoom\n".
std::string Joined(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
  return line + "\n";
}

// The fields are read in the order ScoreTableText writes them, with f[0] the "game" tag. An empty
// result means success. On failure `g` may be partly filled, and ParseScoreTable drops the whole
// table anyway. The end time and the name are taken as they stand.
std::string ReadGame(const std::vector<std::string>& f, TScoreGame& g) {
  if (f.size() != 12) return Tr("žaidimo eilutėje ne 12 laukų");
  constexpr int32_t kMaxRooms = 65535;
  if (!Number<int64_t>(f[1], g.score, 0, INT64_MAX / 2) || !Number<int32_t>(f[2], g.rooms, 0, kMaxRooms) ||
      !Number<int32_t>(f[3], g.mugs, 0, INT32_MAX) || !Number<int32_t>(f[4], g.kills, 0, INT32_MAX) ||
      !Number<int64_t>(f[5], g.ticks, 0, INT64_MAX / 2) || !Number<int32_t>(f[6], g.firstRoom, 0, kMaxRooms) ||
      !Number<int32_t>(f[7], g.lastRoom, 0, kMaxRooms) || !Number<int32_t>(f[8], g.difficulty, 0, 3))
    return Tr("žaidimo eilutės skaičiai neperskaitomi");
  g.ended = f[9];
  // "-" is how an empty recording is written, so it reads back as none.
  g.recording = f[10] == "-" ? "" : f[10];
  // A recording is a file of the recordings folder, never a path elsewhere.
  if (g.recording.find_first_of("/\\") != std::string::npos || g.recording == "." || g.recording == "..")
    return Tr("žaidimo įrašo vardas netinka");
  g.name = f[11];
  return "";
}

}  // namespace

// A strict order: two games with equal score, ticks and end rank above neither way. A stable sort
// therefore keeps their file order, and PlaceInTable puts a newcomer below its equals.
bool RanksAbove(const TScoreGame& a, const TScoreGame& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.ticks != b.ticks) return a.ticks < b.ticks;
  return a.ended < b.ended;
}

// Walks past every game the newcomer does not rank above. With ten games that all stay above, the
// place is 10 and the result is -1.
int32_t PlaceInTable(const TListScores& list, const TScoreGame& game) {
  size_t place = 0;
  while (place < list.games.size() && !RanksAbove(game, list.games[place])) ++place;
  return place < kTableGames ? int32_t(place) : -1;
}

// The game is inserted first and the list then trimmed from the end, so whatever falls out is the
// lowest-ranked.
int32_t AddGame(TListScores& list, const TScoreGame& game, std::vector<TScoreGame>* dropped) {
  const int32_t place = PlaceInTable(list, game);
  if (place < 0) return -1;
  list.games.insert(list.games.begin() + place, game);
  while (list.games.size() > kTableGames) {
    if (dropped) dropped->push_back(list.games.back());
    list.games.pop_back();
  }
  return place;
}

// Only a strictly smaller time replaces a stored one: an equal time neither changes the table nor
// counts as set. Rooms whose names cannot be written are skipped. The rooms come back in the map's
// key order.
std::vector<std::string> AddBestTimes(TListScores& list, const std::map<std::string, int64_t>& ticks) {
  std::vector<std::string> set;
  for (const auto& [room, t] : ticks) {
    if (!GoodName(room) || room.empty()) continue;
    auto found = list.bestTicks.find(room);
    if (found != list.bestTicks.end() && found->second <= t) continue;
    list.bestTicks[room] = t;
    set.push_back(room);
  }
  return set;
}

// A list whose key holds a tab or line end is left out whole. A game's unwritable name becomes
// "?", and an empty end time or recording becomes "-", so every game line keeps its 12 fields.
std::string ScoreTableText(const TScoreTable& table) {
  std::string text = std::string(kMagic) + "\n";
  if (!table.lastName.empty() && GoodName(table.lastName)) text += Joined({"name", table.lastName});
  for (const auto& [key, list] : table.lists) {
    if (!GoodName(key)) continue;
    text += Joined({"list", key});
    for (const TScoreGame& g : list.games) {
      const std::string name = GoodName(g.name) ? g.name : "?";
      text += Joined({"game", std::to_string(g.score), std::to_string(g.rooms), std::to_string(g.mugs),
                      std::to_string(g.kills), std::to_string(g.ticks), std::to_string(g.firstRoom),
                      std::to_string(g.lastRoom), std::to_string(g.difficulty), g.ended.empty() ? "-" : g.ended,
                      g.recording.empty() ? "-" : g.recording, name});
    }
    // The best lines follow the games of their list; the parser ties them to the last list line
    // read.
    for (const auto& [room, ticks] : list.bestTicks)
      if (GoodName(room)) text += Joined({"best", std::to_string(ticks), room});
  }
  // Stored in the code page of the game's other files; names whose letters
  // it cannot hold keep a '?' in their place.
  return Utf8ToCp1257(text);
}

// Lines go into `read`, which is moved into `table` only at the end, so any early return leaves
// `table` empty from the reset above.
std::string ParseScoreTable(const std::string& bytes, TScoreTable& table) {
  table = {};
  const std::string text = Cp1257ToUtf8(bytes);
  TScoreTable read;
  TListScores* list = nullptr;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t number = i + 1;
    const std::string where = Fill(Tr("{1} eilutė: "), {std::to_string(number)});
    if (number == 1) {
      if (line != kMagic) return Tr("tai ne Pelnorat rezultatų lentelė");
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string> f = Fields(line);
    // A second list line with the same key returns to the same entry, so its games join the ones
    // read before it, still capped at ten.
    if (f[0] == "name" && f.size() == 2) {
      read.lastName = f[1];
    } else if (f[0] == "list" && f.size() == 2 && !f[1].empty()) {
      list = &read.lists[f[1]];
    } else if (f[0] == "game" && list) {
      TScoreGame game;
      if (std::string problem = ReadGame(f, game); !problem.empty()) return where + problem;
      // An eleventh game is an error, not a game dropped.
      if (list->games.size() >= kTableGames) return where + Tr("daugiau nei dešimt žaidimų");
      list->games.push_back(game);
    } else if (f[0] == "best" && list && f.size() == 3 && !f[2].empty()) {
      int64_t ticks = 0;
      if (!Number<int64_t>(f[1], ticks, 0, INT64_MAX / 2)) return where + Tr("geriausias laikas neperskaitomas");
      // When a room has two best lines, the later one wins.
      list->bestTicks[f[2]] = ticks;
    } else {
      return where + Tr("neperskaitoma eilutė");
    }
  }
  // This message is reached only when the loop saw no lines at all: a first line that is not the
  // magic line has already returned.
  if (text.empty()) return Tr("failas tuščias");
  // Games out of their order are put back in it, as the table keeps them.
  for (auto& [key, l] : read.lists)
    std::stable_sort(l.games.begin(), l.games.end(), RanksAbove);
  table = std::move(read);
  return "";
}

TScoreLoad LoadScoreTable(const std::string& path) {
  TScoreLoad load;
  std::error_code ec;
  // When the status cannot be had, the file counts as missing too: an empty table that is not
  // marked broken.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return load;
  std::string bytes, problem;
  // The text is parsed only when the read returns true, and the parse's message then replaces
  // `problem`.
  if (ReadSmallFile(path, kMaxScoreBytes, bytes, problem)) problem = ParseScoreTable(bytes, load.table);
  if (!problem.empty()) {
    load.broken = true;
    // The table is cleared on either failure, so a half-read table never reaches the caller.
    load.table = {};
    load.problem = Fill(Tr("Rezultatų lentelė „{1}“ sugadinta ({2}): pradedama nauja lentelė, kuri bus įrašyta po kito "
                           "žaidimo, patekusio į ją."),
                        {path, problem});
  }
  return load;
}

// The steps run in this order: refuse a bad key, lock, read the file again, change the table,
// write it, and only then report the recordings that fell out.
TScoreSave SaveToScoreTable(const std::string& path, const TScoreUpdate& update) {
  TScoreSave save;
  // A key like this would be written as no list at all, so the update is refused before anything
  // is touched.
  if (!GoodName(update.listKey) || update.listKey.empty()) {
    save.problem = Tr("kambarių sąrašo vardas netinka");
    return save;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // The lock lasts until return, covering the read and the write, so games another copy saved
  // meanwhile are read in and kept.
  const TFolderLock lock(folder);
  if (!lock.Locked()) {
    save.problem = Fill(Tr("nepavyko užrakinti aplanko „{1}“"), {folder});
    return save;
  }
  TScoreLoad load = LoadScoreTable(path);
  save.wasBroken = load.broken;
  // The list's part of the table is created when the list is new.
  TListScores& list = load.table.lists[update.listKey];
  std::vector<TScoreGame> dropped;
  if (update.enterGame) {
    save.place = AddGame(list, update.game, &dropped);
    if (GoodName(update.game.name) && !update.game.name.empty()) load.table.lastName = update.game.name;
  }
  // Room times count even when the game is not entered or does not make the ten.
  AddBestTimes(list, update.bestTicks);
  try {
    WriteFileDurably(path, ScoreTableText(load.table));
  } catch (const EInOutError& error) {
    save.problem = error.what();
    // The file on disk is unchanged, so no place is reported and no recording is given up.
    save.place = -1;
    return save;
  }
  // A recording goes with its game only when no game of the table still
  // names it.
  for (const TScoreGame& g : dropped) {
    if (g.recording.empty()) continue;
    bool named = false;
    for (const auto& [key, l] : load.table.lists)
      for (const TScoreGame& kept : l.games) named = named || kept.recording == g.recording;
    if (!named) save.droppedRecordings.push_back(g.recording);
  }
  return save;
}

// For 5 mugs, 2 kills and one room finished in 2000 ticks: 50 + 40 + 100 + 2 × ((4500 − 2000) /
// 25) = 390. The integer division drops part seconds, so 4499 ticks earn no bonus.
int64_t GameScore(int32_t mugs, int32_t kills, const std::vector<int64_t>& finishedRoomTicks) {
  int64_t score = int64_t(mugs) * 10 + int64_t(kills) * 20;
  for (int64_t ticks : finishedRoomTicks) {
    score += 100;
    if (ticks < kBonusTicks) score += 2 * ((kBonusTicks - ticks) / 25);
  }
  return score;
}

std::string TicksAsTime(int64_t ticks) {
  // For 1683 ticks: 6732 / 10 = 673 tenths, 67 seconds, shown as "1:07.3". Both divisions cut
  // rather than round.
  const int64_t tenths = ticks * 4 / 10;  // a tick is 40 ms
  const int64_t seconds = tenths / 10;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60), static_cast<long long>(tenths % 10));
  return text;
}
