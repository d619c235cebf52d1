// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game tape: every game is recorded as it is played, into the player's
// recordings folder (the last ten kept), and a recording is played back tick
// for tick to the same end. It hangs on a few points of the play screen:
//
//   RoomStarts  every room start, before its seed: a new game begins a recording
//   Seed        every seed Randomize draws (through the seed hook)
//   ReadInput   the play tick's input states, in place of a bare Update
//   KeyInPlay   every key the play screen handles; QuitAnswer the quit question
//   GameEnds    the way back to the title: the end state is kept, the file written
//   BeforeTick  a replay hands over the keys recorded before the next tick
//
// A replay that reaches its end while the game plays holds its last frame,
// with a line saying so, until a key is pressed.
//
// A replay drives the real play screen through its deck (TTapeDeck, which the
// play screen is): the keys go to the play screen's key handler, the seeds and
// the input states come from the recording, and everything else is the
// game's own. A key the player presses stops it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "shell/recording.h"
#include "world/tick_input.h"

class TDisplay;

// What the tape needs of the play screen, and nothing else of the program.
class TTapeDeck {
 public:
  virtual ~TTapeDeck() = default;
  // The game being played, and the display its frames are on.
  virtual World& DeckWorld() = 0;
  virtual TDisplay& DeckDisplay() = 0;
  // Whether the play screen runs.
  virtual bool InPlay() const = 0;
  // A recorded key, taken as the play screen takes the player's key.
  virtual void PlayKey(uint16_t key) = 0;
  // A new game as the title menu starts one (the title back at its menu for
  // when it ends), with `lives` and the room after `roomNumber` first; the
  // world's settings and room list are the ones it is played with.
  virtual void StartGame(uint8_t lives, uint16_t roomNumber) = 0;
  // The game is left for the title, as Esc and a Yes leave it.
  virtual void LeaveGame() = 0;
  // The game ends before its next tick: the keys of play counted since the
  // last tick are taken by the rules now, as that tick would have taken them.
  virtual void TakeLastKeys() = 0;
};

constexpr size_t kRecordingsKept = 10;

struct TReplayOutcome {
  enum Kind : uint8_t {
    None,       // no replay has ended yet
    SameEnd,    // the replay ended in the state the recording ended in
    OtherEnd,   // it ended, in another state
    WentAstray, // the game asked for something other than the recording held next
    Stopped,    // the player pressed a key
  };
  Kind kind = None;
  std::string message;
  // The replay's last tick completed a room.
  bool roomCompleted = false;
};

class TGameTape {
 public:
  // Games are recorded into `folder` (ending in '/'); an empty folder records
  // nothing. `version` is the game's, written into every recording.
  void SetFolder(const std::string& folder, const std::string& version);
  const std::string& Version() const { return version_; }
  bool Recording() const { return recording_; }
  // The file the last recorded game was written to; empty before one was.
  const std::string& LastWritten() const { return lastWritten_; }
  bool Replaying() const { return replaying_; }
  // A replay plays, or holds the last frame of one that ended: a key stops it.
  bool OnScreen() const { return replaying_ || holding_; }

  // ---- the hooks ---------------------------------------------------------------
  void RoomStarts(const World& w);
  uint32_t Seed(uint32_t clockSeed);
  void ReadInput(TInputDevice& input);
  void KeyInPlay(uint16_t key);
  TDialogAnswer::Button QuitAnswer(const std::function<TDialogAnswer::Button()>& ask);
  void GameEnds(TTapeDeck& deck);
  // False when the replay ended there, or has ended and holds its last
  // frame: the tick does not run.
  bool BeforeTick(TTapeDeck& deck);
  // A tick of play completed its room.
  void RoomCompleted();
  // The program ends: a game still in play is kept as it stands, a replay
  // gives the player's settings and list back.
  void Finish(TTapeDeck& deck);

  // ---- replay ------------------------------------------------------------------
  // Starts the game of a checked recording as the title menu starts one; the
  // player's settings and room list come back when it ends. `name` names the
  // recording in the outcome's message. A recording loaded from a file is
  // read from it again record by record as the replay goes.
  void StartReplay(TTapeDeck& deck, const TRecording& recording, const std::string& name);
  // A key during a replay, or over its last frame: it stops, and the title
  // comes back.
  void StopReplay(TTapeDeck& deck);
  const TReplayOutcome& Outcome() const { return outcome_; }
  // Told how every replay ended.
  std::function<void(const TReplayOutcome&)> onReplayEnd;

 private:
  const TRecord* Ahead();
  std::optional<TRecord> NextRecord(TRecord::Kind kind);
  void Astray(const char* wanted);
  void Write();
  TReplayOutcome::Kind EndKind(const World& w) const;
  void EndReplay(TTapeDeck& deck, TReplayOutcome::Kind kind);

  std::string folder_, version_, lastWritten_;
  bool recording_ = false, replaying_ = false;
  // The replay ended in play: the frame it ended on shows until a key.
  bool holding_ = false;
  TSurface heldFrame_;
  TRecording tape_;
  // The replay's records as they are read, the one read and not yet played
  // (ahead_), how many were played before it, and the ticks of it played.
  std::unique_ptr<TRecordingReader> reader_;
  std::optional<TRecord> ahead_;
  uint64_t played_ = 0;
  uint32_t ticksPlayed_ = 0;
  // Ticks of the replay read so far, and the tick that last completed a room.
  uint64_t ticksRead_ = 0, completedAt_ = 0;
  std::string replayName_;
  TSettings playerSettings_;
  std::vector<std::string> playerRooms_;
  TReplayOutcome outcome_;
};

// The tick's input for the rules, from the input states as they stand (after
// ReadInput in play): the held directions and fire input. The play screen
// adds the weapon key presses it counted since the tick before.
TTickInput TickInputOf(const TInputDevice& input);

// The hash of a room file of the list as a recording keeps it.
std::string ListedRoomHash(const std::string& roomName);
