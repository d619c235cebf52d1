#pragma once
// The creature lists: slots 1..count of each kind, kept contiguous. The three
// kinds share the list operations and the shape of a creature's tick; they
// differ in their constants and in how they decide their next move.
#include <cstdint>

enum class TCreatureKind : uint8_t { Cake, FakeHero, Cup };

struct TCreature {
  int32_t x, y;
  uint8_t step;       // ticks into the current move
  uint8_t frame;      // picture of Zmogai before the kind's offset
  uint8_t direction;  // 0 none, 1 left, 2 right, 3 up, 4 down
  uint8_t falling;
  uint8_t netted;  // held by a net until it dies
};

struct TCreatureList {
  static constexpr int32_t kCapacity = 255;
  static constexpr int32_t kRespawnLimit = 250;  // no respawn into a list above this
  // Starts of a cup pass over in one tick. Each start gives every cup before
  // the eater another tick, and a standing cup decides again on it, so a
  // crowd of cups eating each other costs a whole pass per start: a few are
  // plenty for cups that meet now and then.
  static constexpr int32_t kMaxRestarts = 4;

  explicit TCreatureList(TCreatureKind k) : kind(k) {}

  TCreature slots[256]{};  // slot 0 is never used
  uint8_t count = 0;
  TCreatureKind kind;

  // Fills slot i with a new creature at (x, y) rounded down to the block grid;
  // the caller sets count.
  void Add(int32_t x, int32_t y, uint8_t i);
  // Takes creature i out, releasing its reserved cell and the net holding it.
  void Remove(uint8_t i);
  // Creature i dies: removed, and respawnPerKill new ones at free cells (as
  // many as the room has room for) while the list holds at most 250.
  void Kill(uint8_t i);
  // One tick of every creature of the list.
  void UpdateAll();
  // One creature's tick; returns true when a cup ate another cup (its pass restarts).
  bool Advance(uint8_t i);
  // The choice of the next move; returns true when a cup ate another cup.
  bool Decide(uint8_t i);

  // The picture of Zmogai drawn for a frame: frame + 12, + 27 or + 16.
  int32_t PictureOffset() const;
};

static_assert(sizeof(TCreatureList::slots) / sizeof(TCreature) == TCreatureList::kCapacity + 1);

inline TCreatureList tortai(TCreatureKind::Cake);
inline TCreatureList kazkas(TCreatureKind::FakeHero);
inline TCreatureList puodukai(TCreatureKind::Cup);

// Contact distance between two positions: |dx| + |dy| <= 70.
constexpr int32_t kContactDistance = 70;
inline bool Touches(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = int64_t(x1) - x2, dy = int64_t(y1) - y2;
  return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= kContactDistance;
}

// The pieces of a creature's tick that every kind shares (creature_list.cpp).
// At a decision tick: starts a fall when nothing carries the creature (the
// cell below is reserved, its own released) and returns true; otherwise
// clears `falling` and returns false, and the kind decides.
bool StartFallIfLoose(TCreature& c);
// A creature that is not falling catches a hero that is not falling within
// the contact distance: the hero dies. The lists may be reloaded or emptied
// by then, so nothing of the creature may be used after this call.
void CatchHero(const TCreature& c);

// Each kind's tick and decision (TCreatureList::Advance and Decide hand
// them on); the cup's return true when it ate another cup.
void CakeAdvance(TCreatureList& list, uint8_t i);      // cake.cpp
void CakeDecide(TCreatureList& list, uint8_t i);
void FakeHeroAdvance(TCreatureList& list, uint8_t i);  // fake_hero.cpp
void FakeHeroDecide(TCreatureList& list, uint8_t i);
bool CupAdvance(TCreatureList& list, uint8_t i);       // cup.cpp
bool CupDecide(TCreatureList& list, uint8_t i);
