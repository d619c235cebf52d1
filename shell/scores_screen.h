// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scores screen, reached from the title with R (a gamepad's right stick
// pressed): the ten best games of the room list and the best
// time of each of its rooms. Up and Down choose a game, Enter (or Space)
// plays its kept recording, Esc goes back to the title.
#include <cstdint>
#include <string>

#include "shell/score_table.h"
#include "shell/screen.h"

struct TFormParts;
class TTapeDeck;

class TScoresScreen : public TScreenUnit {
 public:
  TScoresScreen(TFormParts& parts, TScreenMoves& moves, TTapeDeck& deck)
      : parts_(parts), moves_(moves), deck_(deck) {}

  // Reads the table again; a broken file is told once.
  void Enter() override;
  void Tick() override;
  // Every key is the screen's own.
  bool Key(uint16_t key) override;

 private:
  // The chosen game's kept recording, played by the play screen's deck.
  void Watch();

  TFormParts& parts_;
  TScreenMoves& moves_;
  TTapeDeck& deck_;
  TListScores list_;
  std::string listKey_;
  int32_t chosen_ = 0;
};
