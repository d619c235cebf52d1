#include "platform/sound_list.h"

#include "platform/errors.h"

void TSoundList::LoadFromFile(const std::string& path) { throw EInOutError("Cannot read " + path); }
void TSoundList::LoadFromBytes(const std::vector<uint8_t>&, const std::string& name) { throw EInOutError("Cannot read " + name); }
std::vector<uint8_t> TSoundList::SaveToBytes() const { return {}; }
void TDXSound::Initialize() { initialized_ = Platform && Platform->OpenSound(); }
void TDXSound::Load(const TSoundList& list) {
  count_ = list.Count();
  if (initialized_) Platform->LoadSounds(list.Waves());
}
void TDXSound::Play(int32_t index) const {
  if (initialized_ && index >= 0 && index < count_) Platform->PlaySound(index);
}
