#include "creatures/creature_list.h"

void TCreatureList::Add(int32_t, int32_t, uint8_t) {}
void TCreatureList::Remove(uint8_t) {}
void TCreatureList::Kill(uint8_t) {}
void TCreatureList::UpdateAll() {}
bool TCreatureList::Advance(uint8_t) { return false; }
bool TCreatureList::Decide(uint8_t) { return false; }
int32_t TCreatureList::PictureOffset() const { return 12; }
bool Touches(int32_t, int32_t, int32_t, int32_t) { return false; }
