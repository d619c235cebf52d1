#include "platform/media_player.h"

#include "platform/errors.h"

int32_t MidiLengthMs(const std::vector<uint8_t>&, const std::string& name) { throw EInOutError("Cannot play " + name); }
void TMediaPlayer::Open() {}
void TMediaPlayer::Play() {}
void TMediaPlayer::Stop() {}
void TMediaPlayer::Rewind() {}
void TMediaPlayer::Seek(int32_t) {}
int32_t TMediaPlayer::Position() const { return position_; }
