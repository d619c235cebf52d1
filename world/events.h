// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a rule step reports for the player to hear or see: the shell takes the
// events after the step, plays the sounds in the order they were reported and
// acts on the rest once.
#include <cstdint>
#include <vector>

enum class TEventKind : uint8_t {
  Sound,          // sound `sound` of the sound list
  HeroDied,       // a creature or a blast reached the hero
  GameOver,       // a death with no life left
  RoomCompleted,  // every item of the room is taken
  NetEarned,      // three kills earned a net
};

struct TGameEvent {
  TEventKind kind;
  int32_t sound;
  bool operator==(const TGameEvent&) const = default;
};

struct TGameEvents {
  std::vector<TGameEvent> list;

  void Sound(int32_t index) { list.push_back({TEventKind::Sound, index}); }
  void Add(TEventKind kind) { list.push_back({kind, 0}); }
  bool Has(TEventKind kind) const {
    for (const TGameEvent& e : list)
      if (e.kind == kind) return true;
    return false;
  }
  void Clear() { list.clear(); }
  bool operator==(const TGameEvents&) const = default;
};
