// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best games and the best room times, kept between runs in one small
// text file of the player's folder ("scores.txt"), UTF-8, fields parted by
// tabs (a name may hold spaces, never a tab or a line end):
//
//   Pelnorat scores 1
//   name	Dromas
//   list	Pirmi žingsniai.MG
//   game	2460	3	17	4	5120	1	4	1	20261216-081500	best-20261216-081500-00.rec	Dromas
//   best	812	Pirmi žingsniai.MG
//
// The "name" line keeps the name given last, to be offered again. A "list" line starts the part of one room list (known by the file name of
// its first room); its "game" lines are its ten best games, best first:
// score, rooms finished, mugs taken, creatures killed, ticks played, the
// rooms it started and ended in, the difficulty preset, when it ended (UTC),
// its kept recording ("-" for none) and the player's name. Its "best" lines
// give the fewest ticks a try took to finish a room, and the room.
//
// Nothing here draws or asks: the table is read, changed and written by
// plain functions, and the file is written whole or not at all, under a lock,
// after reading it again, so that two copies of the game that finish games
// at the same time both keep theirs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr size_t kTableGames = 10;

struct TScoreGame {
  int64_t score = 0;
  int32_t rooms = 0, mugs = 0, kills = 0;
  int64_t ticks = 0;
  int32_t firstRoom = 0, lastRoom = 0;
  int32_t difficulty = 0;
  std::string ended;      // "YYYYMMDD-HHMMSS", UTC
  std::string recording;  // file name in the recordings folder, empty for none
  std::string name;
  bool operator==(const TScoreGame&) const = default;
};

struct TListScores {
  std::vector<TScoreGame> games;            // best first, at most kTableGames
  std::map<std::string, int64_t> bestTicks;  // room file name -> fewest ticks to finish it
  bool operator==(const TListScores&) const = default;
};

struct TScoreTable {
  std::string lastName;                      // the name given last, offered next
  std::map<std::string, TListScores> lists;  // by the list's key
  bool operator==(const TScoreTable&) const = default;
};

// Which of two games ranks higher: the higher score, then the fewer ticks,
// then the earlier end.
bool RanksAbove(const TScoreGame& a, const TScoreGame& b);

// The place (0-based) `game` would take in `list`, or -1 when it does not
// make the ten.
int32_t PlaceInTable(const TListScores& list, const TScoreGame& game);

// Puts `game` in its place; a game pushed below the tenth falls out and is
// returned in `dropped`. Returns its place, or -1 when it did not make it.
int32_t AddGame(TListScores& list, const TScoreGame& game, std::vector<TScoreGame>* dropped = nullptr);

// Keeps the fewer ticks of each room. Returns the rooms whose best time this
// set.
std::vector<std::string> AddBestTimes(TListScores& list, const std::map<std::string, int64_t>& ticks);

std::string ScoreTableText(const TScoreTable& table);
// Reads `text`; the empty string, or what is wrong with it (then `table` is
// left empty).
std::string ParseScoreTable(const std::string& text, TScoreTable& table);

// ---- the file ----------------------------------------------------------------------

struct TScoreLoad {
  TScoreTable table;
  bool broken = false;
  std::string problem;  // for the player, when broken
};

// A missing file is an empty table; a broken one is reported in `problem`
// and read as an empty table.
TScoreLoad LoadScoreTable(const std::string& path);

// What a finished game brings to the table.
struct TScoreUpdate {
  std::string listKey;
  TScoreGame game;                          // with game.name set, kept as the last name too
  std::map<std::string, int64_t> bestTicks;  // finished rooms and their ticks
  bool enterGame = true;                    // false: only the rooms' times count
};

struct TScoreSave {
  int32_t place = -1;                     // where the game went, -1 not in the ten
  std::vector<std::string> droppedRecordings;  // recordings of games that fell out
  std::string problem;                    // why the file could not be written
  bool wasBroken = false;                 // the file on disk was broken and started anew
};

// Under the lock of the file's folder: reads the file again, adds the game
// and the times, writes it whole (the same durable write as the rooms).
TScoreSave SaveToScoreTable(const std::string& path, const TScoreUpdate& update);

// The points of a game: mugs, creatures, rooms finished and the time bonus
// of each finished room (2 points a second under 3 minutes).
int64_t GameScore(int32_t mugs, int32_t kills, const std::vector<int64_t>& finishedRoomTicks);

// Ticks (40 ms) as minutes and seconds with tenths: "1:07.3".
std::string TicksAsTime(int64_t ticks);
