#include "weapons/charges.h"

void TChargeList::Place(int32_t, int32_t) {}
void TChargeList::Update() {}
void TChargeList::Step(uint8_t) {}
uint16_t TChargeList::ExpiryAge() const { return 70; }
bool CanFall(int32_t, int32_t) { return false; }
bool InBombBlast(int32_t, int32_t, int32_t, int32_t) { return false; }
bool InDynamiteBlast(int32_t, int32_t, int32_t, int32_t) { return false; }
bool InLaserRow(int32_t, int32_t, int32_t, int32_t) { return false; }
