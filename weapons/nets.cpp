#include "weapons/nets.h"

void TNetList::Place(int32_t, int32_t) {}
void TNetList::Update() {}
bool TNetList::InNetCell(int32_t, int32_t, int32_t) const { return false; }
void TNetList::RemoveAt(int32_t) {}
