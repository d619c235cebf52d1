// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule step of one play tick: the part of the tick that decides, apart
// from the drawing and the sounds. It takes the world and the tick's input,
// changes the world and reports in w.events what the player must hear or see
// happen; the play screen (shell/) acts on those after the step.
#include "world/tick_input.h"
#include "world/world.h"

// The weapon keys of the tick (each steps the selected weapon on), the
// selected weapon used while the fire input is held, the hero's tick, the
// camera, the weapons in the order Nets, Bombs, Dynamites, SuperWeapons,
// Cork, and the creature lists in the kinds' order. The hero's death is
// recorded where it happens (HeroDied) and stops the walk of the lists there,
// so that no list is ever rebuilt while it is walked: the shell acts on the
// death and then has the walk go on with ResumePlayStep, on the world the
// death left (the same room read anew, or none after the last life).
void PlayStep(World& w, const TTickInput& in);
// The rest of a walk that the hero's death stopped; nothing when none did.
void ResumePlayStep(World& w);
// The hero's part of the step: the weapon keys of the tick, the selected
// weapon used while the fire input is held, then the hero's own tick.
void HeroStep(World& w, const TTickInput& in);
// The weapon key presses of the tick: each steps the selected weapon on by one.
void StepWeapon(World& w, const TTickInput& in);
// The end of the tick, after a death has been acted on: RoomCompleted when
// every item is taken.
void EndPlayStep(World& w);
// After the next room has had its chance to start: a net earned (NetEarned)
// for 3 kills; kills beyond the third in one tick earn nothing.
void EarnNets(World& w);
// The camera keeps the hero 6 blocks from the view's left edge and 4 from its
// top, and never shows anything outside the room.
void PlaceCamera(World& w);
