// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_list.h"

#include <algorithm>
#include <atomic>

#include "platform/byte_stream.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_file.h"

namespace {
constexpr uint32_t kMaxPictures = 4096;
constexpr uint32_t kMaxSide = 4096;

// Where the bytes of a list come from: memory, or a file read piece by
// piece, so that a large list never sits in memory twice.
class TSource {
 public:
  virtual ~TSource() = default;
  virtual size_t Left() const = 0;
  virtual void Read(uint8_t* to, size_t n) = 0;  // n <= Left()
  virtual void Skip(size_t n) = 0;               // n <= Left()
};

class TMemorySource : public TSource {
 public:
  explicit TMemorySource(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  size_t Left() const override { return bytes_.size() - read_; }
  void Read(uint8_t* to, size_t n) override {
    std::copy_n(bytes_.data() + read_, n, to);
    read_ += n;
  }
  void Skip(size_t n) override { read_ += n; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t read_ = 0;
};

class TFileSource : public TSource {
 public:
  explicit TFileSource(const std::string& path) : file_(path) {}
  size_t Left() const override { return file_.Left(); }
  void Read(uint8_t* to, size_t n) override { file_.Read(to, n); }
  void Skip(size_t n) override { file_.Skip(n); }

 private:
  TFilePieces file_;
};

// The next n bytes (n at most 8), or what is left when fewer: the reader
// over them refuses a field cut short as it would over the whole file.
TByteReader Piece(TSource& source, size_t n, uint8_t (&buffer)[8], const std::string& name) {
  n = std::min(n, source.Left());
  source.Read(buffer, n);
  return TByteReader(buffer, n, name);
}

// The list is replaced only when the whole file is good, so a bad file never
// leaves half a list behind.
std::vector<TPicture> ReadPictures(TSource& source, const std::string& name,
                                   const std::function<bool(int32_t)>& keep = nullptr) {
  uint8_t buffer[8];
  TByteReader in = Piece(source, 8, buffer, name);
  if (!in.Tag("DXG1", 4)) in.Fail("nėra paveikslėlių sąrašo žymės");
  const uint32_t count = in.U32Le("paveikslėlių skaičiaus");
  if (count > kMaxPictures) in.Fail("per daug paveikslėlių (" + std::to_string(count) + ")");
  std::vector<TPicture> pictures;
  pictures.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    TByteReader head = Piece(source, 6, buffer, name);
    const uint32_t width = head.U16Le("paveikslėlio dydžio");
    const uint32_t height = head.U16Le("paveikslėlio dydžio");
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide)
      head.Fail("paveikslėlio Nr. " + std::to_string(i) + " dydis " + std::to_string(width) + "x" +
                std::to_string(height) + " netinka");
    TPicture picture;
    picture.transparent = head.U16Le("permatomos spalvos");
    const size_t n = size_t(width) * height;
    if (source.Left() < 2 * n) TByteReader(buffer, 0, name).Need(2 * n, "paveikslėlio taškų");
    if (keep && !keep(int32_t(i))) {
      // A picture not held is gone past unread: its size was checked against
      // what the file has left.
      source.Skip(2 * n);
      pictures.push_back(TPicture{});
      continue;
    }
    picture.image = TSurface(int32_t(width), int32_t(height));
    // The stored little-endian pixels are read into the picture and turned
    // into colours where they lie.
    TColor16* out = picture.image.Pixels();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(out);
    source.Read(reinterpret_cast<uint8_t*>(out), 2 * n);
    for (size_t k = 0; k < n; ++k) out[k] = TColor16(p[2 * k] | (p[2 * k + 1] << 8));
    pictures.push_back(std::move(picture));
  }
  if (source.Left() != 0) in.Fail("po paskutinio paveikslėlio lieka perteklinių baitų: " + std::to_string(source.Left()));
  return pictures;
}
}  // namespace

void TPictureList::Changed() {
  static std::atomic<uint32_t> lastMark{0};
  changes_ = ++lastMark;
}

void TPictureList::LoadFromFile(const std::string& path) {
  TFileSource source(path);
  items_ = ReadPictures(source, path);
  waiting_.clear();
  Changed();
}

void TPictureList::LoadFromFile(const std::string& path, const std::function<bool(int32_t)>& keep) {
  TFileSource source(path);
  items_ = ReadPictures(source, path, keep);
  waiting_.clear();
  Changed();
}

void TPictureList::LoadWhenDrawn(const std::string& path) {
  LoadFromFile(path, [](int32_t) { return false; });
  waiting_ = path;
}

void TPictureList::ReadWaiting() const {
  const std::string path = std::move(waiting_);
  waiting_.clear();
  TFileSource source(path);
  std::vector<TPicture> pictures = ReadPictures(source, path);
  if (pictures.size() != items_.size())
    TByteReader(nullptr, 0, path).Fail(Fill(Tr("paveikslėlių jame nebe {1}, o {2}"),
                                            {std::to_string(items_.size()), std::to_string(pictures.size())}));
  items_ = std::move(pictures);
}

void TPictureList::LoadFromBytes(const std::vector<uint8_t>& bytes, const std::string& name) {
  TMemorySource source(bytes);
  items_ = ReadPictures(source, name);
  waiting_.clear();
  Changed();
}

std::vector<uint8_t> TPictureList::SaveToBytes() const {
  std::vector<uint8_t> out;
  PutTag(out, "DXG1", 4);
  PutU32Le(out, uint32_t(items_.size()));
  for (const TPicture& picture : Held()) {
    PutU16Le(out, uint16_t(picture.image.Width()));
    PutU16Le(out, uint16_t(picture.image.Height()));
    PutU16Le(out, picture.transparent);
    const TColor16* p = picture.image.Pixels();
    for (size_t k = 0, n = size_t(picture.image.Width()) * size_t(picture.image.Height()); k < n; ++k)
      PutU16Le(out, p[k]);
  }
  return out;
}

TBitmap24 TPictureList::Bitmap24(int32_t i) const {
  const TSurface& image = Held()[size_t(i)].image;
  TBitmap24 bitmap;
  bitmap.width = image.Width();
  bitmap.height = image.Height();
  bitmap.rgb.resize(size_t(bitmap.width) * size_t(bitmap.height) * 3);
  // The see-through pixels become black, the colour that a glow frame made
  // from the copy leaves out, so a picture keyed with another colour does not
  // glow in it.
  const TColor16 key = items_[size_t(i)].transparent;
  const TColor16* p = image.Pixels();
  for (size_t k = 0, n = size_t(bitmap.width) * size_t(bitmap.height); k < n; ++k) {
    const TColor16 c = p[k] == key ? colours::Black : p[k];
    bitmap.rgb[3 * k] = RedOf(c);
    bitmap.rgb[3 * k + 1] = GreenOf(c);
    bitmap.rgb[3 * k + 2] = BlueOf(c);
  }
  return bitmap;
}

TPicture PictureOf(const TBitmap24& bitmap) {
  TPicture picture;
  picture.transparent = colours::Black;
  picture.image = TSurface(bitmap.width, bitmap.height);
  TColor16* p = picture.image.Pixels();
  for (size_t k = 0, n = size_t(bitmap.width) * size_t(bitmap.height); k < n; ++k)
    p[k] = Rgb(bitmap.rgb[3 * k], bitmap.rgb[3 * k + 1], bitmap.rgb[3 * k + 2]);
  return picture;
}

namespace {
// The box blur's passes: each pixel becomes the rounded mean of the
// 2*radius+1 pixels around it along a row, then along a column, the edge
// pixels standing in for the pixels beyond the edge.

// Division of a window's sum by its width, done as a multiplication and a
// shift (a division in the inner loops costs most of the blur). The result
// is the quotient exactly: with m = floor(2^32 / w) + 1 the error of
// x * m / 2^32 stays below 1 / w for every x below 2^32 / w, which a rounded
// sum of bytes (at most 255.5 w) is for every window narrower than 4096.
struct TDivide {
  explicit TDivide(int32_t divisor) : multiplier((uint64_t(1) << 32) / uint64_t(divisor) + 1) {}
  uint32_t operator()(uint32_t x) const { return uint32_t((uint64_t(x) * multiplier) >> 32); }
  uint64_t multiplier;
};

// Along the rows: each row is first copied with its edge pixels repeated
// beyond both ends (and one more past the end, where the running sums step
// once), so the sums need no bounds.
void BlurRows(TBitmap24& bitmap, int32_t radius) {
  const int32_t window = 2 * radius + 1, length = bitmap.width;
  const int32_t padded = length + window;
  std::vector<uint8_t> line(size_t(padded) * 3);
  const TDivide divide(window);
  for (int32_t y = 0; y < bitmap.height; ++y) {
    uint8_t* row = bitmap.rgb.data() + size_t(y) * size_t(length) * 3;
    for (int32_t k = 0; k < padded; ++k) {
      const uint8_t* from = row + size_t(std::clamp(k - radius, 0, length - 1)) * 3;
      uint8_t* to = &line[size_t(k) * 3];
      to[0] = from[0], to[1] = from[1], to[2] = from[2];
    }
    int32_t sum[3] = {0, 0, 0};
    for (int32_t k = 0; k < window; ++k)
      for (int c = 0; c < 3; ++c) sum[c] += line[size_t(k) * 3 + size_t(c)];
    const uint8_t* leaving = line.data();
    const uint8_t* entering = line.data() + size_t(window) * 3;
    for (int32_t k = 0; k < length; ++k, leaving += 3, entering += 3)
      for (int c = 0; c < 3; ++c) {
        row[size_t(k) * 3 + size_t(c)] = uint8_t(divide(uint32_t(sum[c] + window / 2)));
        sum[c] += entering[c] - leaving[c];
      }
  }
}

// Along the columns, a whole row at a time: a sum for every byte of a row,
// read from a copy of the rows as they were before this pass.
void BlurColumns(TBitmap24& bitmap, int32_t radius) {
  const int32_t window = 2 * radius + 1, height = bitmap.height;
  const size_t rowBytes = size_t(bitmap.width) * 3;
  const std::vector<uint8_t> before = bitmap.rgb;
  auto row = [&](int32_t y) { return before.data() + size_t(std::clamp(y, 0, height - 1)) * rowBytes; };
  std::vector<int32_t> sum(rowBytes, 0);
  const TDivide divide(window);
  for (int32_t y = -radius; y <= radius; ++y) {
    const uint8_t* in = row(y);
    for (size_t i = 0; i < rowBytes; ++i) sum[i] += in[i];
  }
  for (int32_t y = 0; y < height; ++y) {
    uint8_t* out = bitmap.rgb.data() + size_t(y) * rowBytes;
    const uint8_t* entering = row(y + radius + 1);
    const uint8_t* leaving = row(y - radius);
    for (size_t i = 0; i < rowBytes; ++i) {
      out[i] = uint8_t(divide(uint32_t(sum[i] + window / 2)));
      sum[i] += entering[i] - leaving[i];
    }
  }
}
}  // namespace

void TBitmap24::Blur(int32_t radius) {
  if (radius <= 0 || width <= 0 || height <= 0) return;
  BlurRows(*this, radius);
  BlurColumns(*this, radius);
}

void TBitmap24::Glow(int32_t radius) {
  const std::vector<uint8_t> before = rgb;
  Blur(radius);
  for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = std::max(rgb[k], before[k]);
}
