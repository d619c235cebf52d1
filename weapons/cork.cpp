#include "weapons/cork.h"

void TCork::Fire(int32_t, int32_t, uint8_t) {}
void TCork::Update() {}
void TCork::Move() {}
void TCork::HitCreatures() {}
