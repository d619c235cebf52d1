/*
 * Runs the game's rules on Main.world for the tests: each wrapper calls the rule with Main.world
 * and then Settle, which plays the sounds the rule reported, acts on a death and clears the
 * events. Weapon updates draw their list on the back surface between the rule and Settle. Creature
 * and charge updates run a pass in parts: the rule returns the slot where it stopped, Settle takes
 * that part's events, and the pass resumes at the next slot until the rule returns 0. The room and
 * movement wrappers at the end pass straight through, with no Settle.
 */
#include "support/world_refs.h"

#include "creatures/creature_list.h"
#include "play/game_step.h"
#include "rooms/room_file.h"
#include "view/play_frame.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/grid_move.h"
#include "world/hero.h"
#include "world/room_generator.h"

namespace {

// A weapon list drawn on the back surface, as the play frame draws it.
template <typename Draw>
void DrawOnBackSurface(Draw draw) {
  // A new list for each call, so nothing drawn by an earlier call is drawn again.
  TDrawList list;
  draw(list);
  list.Draw(Main.DXDraw.Surface);
}

}  // namespace

// Events are cleared only after both steps have read them, so the next rule call starts with none
// left over from this one.
void Settle() {
  Main.play.PlayEventSounds();
  Main.play.ActOnDeath();
  Main.world.events.Clear();
}

// A pass that a death stopped goes on from the next slot once the death has
// been acted on, as the play tick has it.
void UpdateAll(TCreatureList& list) {
  // One restarts count is handed to every call of the same pass rather than a fresh one per part.
  int32_t restarts = 0;
  for (int32_t at = UpdateFrom(Main.world, list, 1, restarts);; at = UpdateFrom(Main.world, list, at + 1, restarts)) {
    Settle();
    // The check comes after Settle so the events of the last part are taken too; a pass stopped at
    // slot 3 resumes at slot 4.
    if (at == 0) return;
  }
}

void Kill(TCreatureList& list, uint8_t i) {
  Kill(Main.world, list, i);
  Settle();
}

void Remove(TCreatureList& list, uint8_t i) {
  Remove(Main.world, list, i);
  Settle();
}

bool Decide(TCreatureList& list, uint8_t i) {
  // The result is kept before Settle so the caller still learns whether the creature ate.
  const bool ate = Decide(Main.world, list, i);
  Settle();
  return ate;
}

void Place(TChargeList& list, int32_t x, int32_t y) {
  Place(Main.world, list, x, y);
  Settle();
}

void Place(TNetList& nets, int32_t x, int32_t y) {
  Place(Main.world, nets, x, y);
  Settle();
}

void Fire(TCork& cork, int32_t x, int32_t y, uint8_t direction) {
  Fire(Main.world, cork, x, y, direction);
  Settle();
}

void Update(TChargeList& list) {
  // Same parts as UpdateAll, but each part is drawn before its events are settled.
  for (int32_t at = Update(Main.world, list);; at = StepFrom(Main.world, list, at + 1)) {
    DrawOnBackSurface([&](TDrawList& d) { DrawCharges(d, Main.Pictures(), Main.world, list); });
    Settle();
    if (at == 0) return;
  }
}

void Update(TNetList& nets) {
  Update(Main.world, nets);
  DrawOnBackSurface([&](TDrawList& d) { DrawNets(d, Main.Pictures(), Main.world, nets); });
  Settle();
}

void Update(TCork& cork) {
  Update(Main.world, cork);
  DrawOnBackSurface([&](TDrawList& d) { DrawCork(d, Main.Pictures(), Main.world, cork); });
  Settle();
}

void HitCreatures(TCork& cork) {
  HitCreatures(Main.world, cork);
  Settle();
}

void UpdateHero() {
  // The device is updated first so TickInputOf reads this tick's held keys.
  Main.DXInput.Update();
  HeroStep(Main.world, TickInputOf(Main.DXInput));
  Settle();
}

// These wrappers do not call Settle.
void LayOutRandomRoom(int32_t width, int32_t height) { LayOutRandomRoom(Main.world, width, height); }
std::string RoomFileText() { return RoomFileText(Main.world); }
void ApplyRoom(const TRoom& room) { ApplyRoom(Main.world, room); }
void TryLeft(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) { TryLeft(Main.world, x, y, step, direction); }
void TryRight(int32_t& x, int32_t y, uint8_t& step, uint8_t& direction) { TryRight(Main.world, x, y, step, direction); }
void TryUp(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) { TryUp(Main.world, x, y, step, direction); }
void TryDown(int32_t x, int32_t& y, uint8_t& step, uint8_t& direction) { TryDown(Main.world, x, y, step, direction); }
bool ShouldFall(int32_t x, int32_t y) { return ShouldFall(Main.world, x, y); }
bool CanFall(int32_t x, int32_t y) { return CanFall(Main.world, x, y); }
