// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title_pictures.h"

#include <algorithm>

#include "asset_names.h"
#include "platform/byte_stream.h"
#include "platform/catalogue_language.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/free_memory.h"
#include "platform/messages.h"
#include "shell/form_parts.h"

namespace {

constexpr int32_t kFirstGlowFrame = MenuPictures::kCount;
constexpr int32_t kGlowSources = 6;  // the logo and the five items
constexpr int32_t kGlowFramesEach = 10;

int32_t GlowFrame(int32_t source, int32_t step) { return kFirstGlowFrame + kGlowFramesEach * source + step; }

constexpr uint32_t Bit(int32_t i) { return uint32_t(1) << i; }

// The backdrop of the title screen showing, and on the game-over screen the
// overlay that joins it.
uint32_t DeskWanted(TTitleShows::Kind shows) {
  const int32_t screen = std::clamp<int32_t>(shows, 0, Backdrops::kCount - 1);
  return Bit(screen) | (screen == Backdrops::GameOver ? Bit(Backdrops::PressAKey) : 0);
}

// Which pictures of the list are held: those with pixels.
uint32_t Holding(const TPictureList& list) {
  uint32_t holding = 0;
  for (int32_t i = 0; i < std::min<int32_t>(list.Count(), 32); ++i)
    if (list.Width(i) > 0) holding |= Bit(i);
  return holding;
}

// The picture cut down to the box of its pixels that are drawn (not its
// transparent colour), remembering where the box lay: drawn there, it shows
// every pixel the whole picture shows. One with none drawn keeps one pixel.
TPicture CutToDrawn(const TPicture& whole) {
  const TSurface& image = whole.image;
  int32_t left = image.Width(), right = 0, top = image.Height(), bottom = 0;
  for (int32_t y = 0; y < image.Height(); ++y) {
    const TColor16* row = image.Row(y);
    for (int32_t x = 0; x < image.Width(); ++x) {
      if (row[x] == whole.transparent) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = y + 1;
    }
  }
  if (left >= right) left = top = 0, right = bottom = std::min(1, std::min(image.Width(), image.Height()));
  TPicture cut{TSurface(right - left, bottom - top), whole.transparent, whole.left + left, whole.top + top};
  for (int32_t y = top; y < bottom; ++y) std::copy(image.Row(y) + left, image.Row(y) + right, cut.image.Row(y - top));
  return cut;
}

constexpr int32_t kItems = MenuPictures::Exit - MenuPictures::Play + 1;
static_assert(EnglishMenuItems::kCount == kItems && EnglishMenuItems::Play == 0 && EnglishMenuItems::Exit == kItems - 1,
              "the English lettering holds the five items in the menu's order");

// The lettering of the menu items in the language the game speaks, where it
// has its own: the file whose pictures 0-4 are drawn as items 1-5. The game's
// own Lithuanian items are those of the title's list itself.
const char* LanguageItemsFile() {
  const std::string language = CatalogueLanguage();
  if (language.substr(0, language.find_first_of("_-")) == "en") return "Image\\pradziai-en.dxg";
  return nullptr;
}

// The title's list just read, with the items of the language spoken in their
// places. A lettering file that cannot be used leaves the list empty and is
// reported as the title's own list would be.
void TakeLanguageItems(TPictureList& pictures) {
  const char* file = LanguageItemsFile();
  if (!file) return;
  try {
    const std::string path = GamePath(file);
    TPictureList items;
    items.LoadFromFile(path);
    if (items.Count() != kItems)
      TByteReader(nullptr, 0, path).Fail(Fill(Tr("paveikslėlių jame nebe {1}, o {2}"),
                                              {std::to_string(kItems), std::to_string(items.Count())}));
    for (int32_t i = 0; i < kItems; ++i) pictures.Set(MenuPictures::Play + i, items[i]);
  } catch (const EGameError&) {
    pictures.Clear();
    throw;
  }
}

void TakeItemsAndLayGlowFrames(TPictureList& pictures) {
  TakeLanguageItems(pictures);
  LayGlowFrames(pictures);
}

}  // namespace

void ReadTitlePictures(TPictureList& pictures, const std::string& path) {
  pictures.LoadFromFile(path);
  TakeItemsAndLayGlowFrames(pictures);
}

// Each glow works on the result of the one before; the radii grow 2, 2, 2, 2,
// 3, 3, 3, 3, 3, 4.
void MakeGlowFrames(TPictureList& pictures, int32_t source) {
  if (!pictures.Has(GlowFrame(source, kGlowFramesEach - 1)) || pictures.Width(GlowFrame(source, 0)) != 0) return;
  TBitmap24 copy = pictures.Bitmap24(source);
  for (int32_t j = 1; j <= kGlowFramesEach; ++j) {
    copy.Glow(j / 5 + 2);
    pictures.Set(GlowFrame(source, j - 1), CutToDrawn(PictureOf(copy)));
  }
}

void LayGlowFrames(TPictureList& pictures) {
  for (int32_t i = 0; i < kGlowSources * kGlowFramesEach; ++i) pictures.Add(TPicture{});
  MakeGlowFrames(pictures, MenuPictures::Logo);
}

TTitleLists::TTitleLists()
    : kept_{{{&TFormParts::Backdrops, "Image\\desk.dxg", nullptr, DeskWanted},
             {&TFormParts::MenuPictures, "Image\\pradziai.dxg", TakeItemsAndLayGlowFrames, nullptr}}} {}

bool TTitleLists::Untouched(const TKept& kept, const TFormParts& main) {
  return kept.held && (main.*kept.list).Changes() == kept.changes;
}

void TTitleLists::MakeItemGlow(TFormParts& main, int32_t item) {
  TKept& kept = *std::find_if(kept_.begin(), kept_.end(),
                              [](const TKept& k) { return k.list == &TFormParts::MenuPictures; });
  const bool ours = Untouched(kept, main);
  MakeGlowFrames(main.MenuPictures, item);
  if (ours) kept.changes = main.MenuPictures.Changes();
}

std::function<bool(int32_t)> TitleDeskPictures(TTitleShows::Kind shows) {
  const uint32_t wanted = DeskWanted(shows);
  return [wanted](int32_t i) { return i < 32 && (wanted & Bit(i)) != 0; };
}

void TTitleLists::Hold(TFormParts& main) {
  for (TKept& kept : kept_) {
    kept.held = true;
    kept.letGo = false;
    kept.changes = (main.*kept.list).Changes();
    kept.holding = Holding(main.*kept.list);
  }
}

void TTitleLists::Leave(TFormParts& main) {
  bool freed = false;
  for (TKept& kept : kept_) {
    if (!Untouched(kept, main) || kept.letGo) continue;
    (main.*kept.list).Clear();
    kept.letGo = freed = true;
    kept.changes = (main.*kept.list).Changes();
  }
  if (freed) ReturnFreedMemory();
}

void TTitleLists::Show(TFormParts& main, TTitleShows::Kind shows) {
  for (TKept& kept : kept_) {
    if (!Untouched(kept, main)) continue;
    const uint32_t wanted = kept.wanted ? kept.wanted(shows) : 0;
    // A list held whole is read again only after it was let go; one held in
    // part also when the title comes to draw other pictures of it.
    if (!kept.letGo && (!kept.wanted || kept.holding == wanted)) continue;
    TPictureList& list = main.*kept.list;
    const bool freeing = !kept.letGo;
    kept.letGo = false;
    try {
      if (kept.wanted)
        list.LoadFromFile(GamePath(kept.file), [wanted](int32_t i) { return i < 32 && (wanted & Bit(i)) != 0; });
      else
        list.LoadFromFile(GamePath(kept.file));
      if (kept.afterReading) kept.afterReading(list);
      kept.changes = list.Changes();
      kept.holding = Holding(list);
      if (freeing) ReturnFreedMemory();
    } catch (const EGameError& error) {
      kept.held = false;
      ErrorBox(error.what());
    }
  }
}
