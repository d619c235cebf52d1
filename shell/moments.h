// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short moments that hold a game still, drawn over a frame of play kept for
// them: the number and name of a room entered (1.5 s), and a death (0.8 s:
// the frame of the death, the hero blinking where it died, and the lives
// number counting down). The rules never tick while a moment shows: the play
// screen asks first, and only a tick that no moment took runs the rules, so
// the rules' ticks follow one another exactly as without the moments. Any
// key ends a moment and does nothing else.
//
// Moments are off until the program turns them on: the tests of the rules and
// the scripted runs play without them unless they ask for them.
#include <cstdint>
#include <memory>

#include "platform/draw_list.h"
#include "shell/screen.h"
#include "world/world.h"

struct TFormParts;

class TMoments {
 public:
  enum Kind : uint8_t { None, RoomBanner, Death };
  static constexpr int32_t kBannerTicks = 38;  // 1.5 s
  static constexpr int32_t kDeathTicks = 20;   // 0.8 s

  bool enabled = false;

  Kind Showing() const { return kind_; }
  // Ticks a moment has taken, in all: none of them ran the rules.
  uint64_t TicksTaken() const { return ticksTaken_; }

  // A room of a game starts (not again after a death): its banner shows from
  // the next tick, once the room is read.
  void RoomEntered();
  // The hero died: the world as the death left it is kept for the moment.
  void HeroDied(World& w, bool gameOver);
  // The tick of the play or title screen (`running`): true when a moment
  // took it (drew its frame and counted down).
  bool Tick(TFormParts& m, TScreen running);
  // The end of a play tick in which the hero died: the tick's frame shows
  // the death instead of the room read again.
  void EndOfPlayTick(TFormParts& m);
  // A key of the player: the moment ends. True when one showed.
  bool Skip();
  void Reset();

  // The frames, from a kept world: a room's banner, and the death's frame
  // `tick` (0..kDeathTicks - 1).
  static void DrawBanner(TDrawList& d, const TFormParts& m, const World& w);
  static void DrawDeath(TDrawList& d, const TFormParts& m, World& w, int32_t tick, uint8_t livesBefore);

 private:
  void Keep(World& w);

  Kind kind_ = None;
  int32_t tick_ = 0;
  bool gameOver_ = false;
  uint8_t livesBefore_ = 0;
  uint64_t ticksTaken_ = 0;
  std::unique_ptr<World> kept_;
};

TMoments& Moments();
