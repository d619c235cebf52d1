// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title_pictures.h"

#include <algorithm>

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/free_memory.h"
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

}  // namespace

// Each glow works on the result of the one before; the radii grow 2, 2, 2, 2,
// 3, 3, 3, 3, 3, 4.
void MakeGlowFrames(TPictureList& pictures, int32_t source) {
  if (!pictures.Has(GlowFrame(source, kGlowFramesEach - 1)) || pictures.Width(GlowFrame(source, 0)) != 0) return;
  TBitmap24 copy = pictures.Bitmap24(source);
  for (int32_t j = 1; j <= kGlowFramesEach; ++j) {
    copy.Glow(j / 5 + 2);
    pictures.Set(GlowFrame(source, j - 1), PictureOf(copy));
  }
}

void LayGlowFrames(TPictureList& pictures) {
  for (int32_t i = 0; i < kGlowSources * kGlowFramesEach; ++i) pictures.Add(TPicture{});
  MakeGlowFrames(pictures, MenuPictures::Logo);
}

TTitleLists::TTitleLists()
    : kept_{{{&TFormParts::Backdrops, "Image\\desk.dxg", nullptr, DeskWanted},
             {&TFormParts::MenuPictures, "Image\\pradziai.dxg", LayGlowFrames, nullptr}}} {}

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
