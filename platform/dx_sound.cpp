// The sound device side of the sound list: kept apart from the list's file
// format so that the asset compiler, which writes sound lists, needs no device.
#include "platform/sound_list.h"

void TDXSound::Initialize() { initialized_ = Platform && Platform->OpenSound(); }
void TDXSound::Load(const TSoundList& list) {
  count_ = list.Count();
  if (initialized_) Platform->LoadSounds(list.Waves());
}
void TDXSound::Play(int32_t index) const {
  if (initialized_ && index >= 0 && index < count_) Platform->PlaySound(index);
}
