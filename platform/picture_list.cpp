#include "platform/picture_list.h"

#include "platform/errors.h"

void TBitmap24::Blur(int32_t) {}
void TPictureList::LoadFromFile(const std::string& path) { throw EInOutError("Cannot read " + path); }
void TPictureList::LoadFromBytes(const std::vector<uint8_t>&, const std::string& name) { throw EInOutError("Cannot read " + name); }
TBitmap24 TPictureList::Bitmap24(int32_t) const { return {}; }
void TPictureList::AddBitmap24(const TBitmap24&) {}
std::vector<uint8_t> TPictureList::SaveToBytes() const { return {}; }
