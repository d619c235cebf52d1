// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device side of the sound list: kept apart from the list's file
// format so that the asset compiler, which writes sound lists, needs no device.
#include "platform/sound_list.h"

void TSoundDevice::Initialize() { initialized_ = Platform && Platform->OpenSound(); }
void TSoundDevice::Load(const TSoundList& list) {
  count_ = list.Count();
  if (initialized_) Platform->LoadSounds(list.Waves());
}
void TSoundDevice::Play(int32_t index) const {
  if (initialized_ && index >= 0 && index < count_) Platform->PlaySound(index);
}
