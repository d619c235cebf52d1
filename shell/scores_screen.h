#pragma once
// The scores screen, reached from the title with R (a gamepad's right stick
// pressed): the ten best games of the room list and the best
// time of each of its rooms. Up and Down choose a game, Enter (or Space)
// plays its kept recording, Esc goes back to the title.
#include <cstdint>

class TMain;

// Reads the table again and shows the screen; a broken file is told once.
void OpenScoresScreen(TMain& m);
void ScoresScreenTick(TMain& m);
// A key while the scores screen runs: true when it was taken.
bool ScoresScreenKey(TMain& m, uint16_t key);
