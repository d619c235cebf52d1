// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sense of progress around the game's rules: the moments of a room entered
// and of a death (shell/moments.h), the score of the game being played, how
// far the player got in the room list (continue), and the table of the best
// games with the best time of each room (shell/score_table.h). The screens
// call it at a few points; none of it changes the World, so a game plays,
// records and replays tick for tick as without it.
//
//   ProgressTick         first in the play and title screens' ticks: a moment took the tick
//   ProgressRoomStarts   first in TPlayScreen::StartNextRoom
//   ProgressRulesDone    in the play tick, after the rules and the deaths, before the next room starts
//   ProgressEndOfTick    in the play tick, before its frame is flipped
//   ProgressLeaving      first in TPlayScreen::EndGame: a death, or the game leaving for the title
//   MomentKey            first among the play and title screens' keys: a moment ended by it
//   ChooseStartRoom      the title menu's "Žaisti": where the game starts
//   DrawGameEnd          the title's frame over the game-over and all-rooms-done pictures
//
// Replays and tries from the editor show the moments (replays) or nothing
// (tries), and never count for the table or the furthest room.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "shell/score_table.h"
#include "shell/screen.h"

class TDrawList;
struct TFormParts;

// The moments on, and the player's files kept in `folder` (ending in '/'):
// "progress.txt", "scores.txt", and the recordings of the table's games in
// `recordings` (the game's recordings folder). An empty folder keeps nothing.
void EnableProgress(const std::string& folder, const std::string& recordings);
// Everything back to off and empty (tests).
void ResetProgress();

// The tick of the screen `running` (the play or the title screen).
bool ProgressTick(TFormParts& m, TScreen running);
void ProgressRoomStarts(TFormParts& m);
// `inPlay`: the play screen still runs after the tick's rules (a game lost
// in the tick has left for the title).
void ProgressRulesDone(TFormParts& m, bool inPlay);
void ProgressEndOfTick(TFormParts& m);
// A death (toTitle false), or the game leaving for the title: quit, or every
// room of the list done (allRoomsDone).
void ProgressLeaving(TFormParts& m, bool toTitle, bool allRoomsDone);
// A key of the player while a moment shows ends it and does nothing else:
// true then. Keys a replay hands over never do.
bool MomentKey(TFormParts& m, uint16_t key);
// The room a new game starts at: 1, or the furthest room kept when the player
// chooses "Tęsti" in the box asked when it lies beyond the first; 0 when the
// player cancels.
uint16_t ChooseStartRoom(TFormParts& m);
// The score of the game that ended, over the title's end picture `shows`.
void DrawGameEnd(TDrawList& d, const TFormParts& m, TTitleShows::Kind shows);

// The score of the game being played, or of the game that ended last.
struct TGameScoreView {
  bool playing = false;
  int64_t score = 0;
  int32_t rooms = 0, mugs = 0, kills = 0;
  int64_t ticks = 0;
  int32_t firstRoom = 0, lastRoom = 0;
  std::map<std::string, int64_t> bestTicks;  // the rooms this game finished, its fastest try of each
};
TGameScoreView GameScoreView();

// The files in use, empty when none is kept.
std::string ScoresFile();
std::string ProgressFile();
std::string KeptRecordingsFolder();
// A broken scores file is told once a run: the message, or empty.
std::string TakeScoresProblem(const std::string& problem);
