#include "world/grid_move.h"

void TryLeft(int32_t&, int32_t, uint8_t&, uint8_t&) {}
void TryRight(int32_t&, int32_t, uint8_t&, uint8_t&) {}
void TryUp(int32_t, int32_t&, uint8_t&, uint8_t&) {}
void TryDown(int32_t, int32_t&, uint8_t&, uint8_t&) {}
bool ShouldFall(int32_t, int32_t) { return false; }
