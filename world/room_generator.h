#pragma once
// The random room generator's layout. random_ka seeds the generator, draws
// the room's size and switches to the game or the editor; the layout itself
// is here so that it can also be laid out at a size chosen by the caller.
#include <cstdint>

// Lays out a room of width x height blocks (13..99 x 10..99) in the world
// model from Random() draws, in this order: the lists emptied, the top and
// bottom border, the side borders, the platforms from the bottom up with
// their items and ladders, the creatures, the hero. auxX and auxY end
// holding the hero's start. The caller seeds the random numbers.
void LayOutRandomRoom(int32_t width, int32_t height);
