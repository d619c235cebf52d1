// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play screen: its tick (the rule step, its events, the frame), its keys,
// the way every room starts (StartNextRoom), the way out of a game (EndGame),
// and the deck the game tape records and replays through.
#include <cstdint>

#include "shell/game_tape.h"
#include "shell/screen.h"
#include "world/world.h"

struct TFormParts;

class TPlayScreen : public TScreenUnit, public TTapeDeck {
 public:
  TPlayScreen(TFormParts& parts, TScreenMoves& moves) : parts_(parts), moves_(moves) {}

  void Tick() override;
  bool Key(uint16_t key) override;
  bool CloseQuery() override;

  // Starts the next room of the list: from the title menu, after a completed
  // room, or again after a death (the death stepped roomNumber back first).
  void StartNextRoom();
  // A life lost (toTitle false): the same room again, or game over. Or the
  // game left for the title (toTitle true). A try of the editor's room ends
  // in the editor instead.
  void EndGame(bool toTitle);
  // A room made at random in place of the list's, played at once or edited.
  void MakeRandomRoom(bool toGame);
  // The editor's room played as the only room of a list, its start again
  // after a death.
  void NextTry();
  // The sounds the rules reported, played in their order and taken off the list.
  void PlayEventSounds();
  // A death the rules recorded, acted on once: EndGame(false). False when
  // there was none.
  bool ActOnDeath();
  void DrawMapNow(bool showHero);
  void MapDotNow(int32_t x, int32_t y, TColor16 colour);

  // ---- the deck of the game tape ------------------------------------------
  World& DeckWorld() override;
  TDisplay& DeckDisplay() override;
  bool InPlay() const override;
  void PlayKey(uint16_t key) override;
  void StartGame(uint8_t lives, uint16_t roomNumber) override;
  void LeaveGame() override { EndGame(true); }
  void TakeLastKeys() override;

 private:
  // EndGame, told whether the game leaves because every room of the list is done.
  void EndGame(bool toTitle, bool allRoomsDone);
  // A key of play as the game knows it (the player's own key already turned
  // into its command's usual key): recorded, then acted on. False when the
  // keys of every screen are still to see it.
  bool KeyOfPlay(uint16_t key);

  // The next-weapon key presses since the last tick, for the tick's input
  // (counted round the weapons, which is the same as every press).
  uint8_t TakeWeaponSteps();
  // Only those presses, taken by the rules: in a paused tick, or at the end.
  void StepWeaponForKeys();

  TFormParts& parts_;
  TScreenMoves& moves_;
  uint8_t weaponSteps_ = 0;
};
