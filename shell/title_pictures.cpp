#include "shell/title_pictures.h"

#include <algorithm>
#include <iterator>

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/free_memory.h"
#include "shell/main_form.h"

namespace {

constexpr int32_t kFirstGlowFrame = Pradziai::kCount;
constexpr int32_t kGlowSources = 6;  // the logo and the five items
constexpr int32_t kGlowFramesEach = 10;

int32_t GlowFrame(int32_t source, int32_t step) { return kFirstGlowFrame + kGlowFramesEach * source + step; }

// One of the title's lists, where it is read from, what follows the reading,
// and what the title last did with it: `changes` is the list's count of
// changes then, so a list changed since by anything else is left alone.
struct TTitleList {
  TPictureList TMain::*list;
  const char* file;
  void (*afterReading)(TPictureList&);
  bool held = false, letGo = false;
  uint32_t changes = 0;
};

TTitleList titleLists[] = {
    {&TMain::desk, "Image\\desk.dxg", nullptr},
    {&TMain::Pradziai, "Image\\pradziai.dxg", LayGlowFrames},
};

bool Untouched(const TTitleList& kept, const TMain& main) {
  return kept.held && (main.*kept.list).Changes() == kept.changes;
}

TTitleList& TitleList(TPictureList TMain::*list) {
  return *std::find_if(std::begin(titleLists), std::end(titleLists),
                       [&](const TTitleList& kept) { return kept.list == list; });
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
  MakeGlowFrames(pictures, Pradziai::Logo);
}

void MakeItemGlow(TMain& main, int32_t item) {
  TTitleList& kept = TitleList(&TMain::Pradziai);
  const bool ours = Untouched(kept, main);
  MakeGlowFrames(main.Pradziai, item);
  if (ours) kept.changes = main.Pradziai.Changes();
}

void HoldTitlePictures(TMain& main) {
  for (TTitleList& kept : titleLists) {
    kept.held = true;
    kept.letGo = false;
    kept.changes = (main.*kept.list).Changes();
  }
}

void LeaveTitlePictures(TMain& main) {
  bool freed = false;
  for (TTitleList& kept : titleLists) {
    if (!Untouched(kept, main) || kept.letGo) continue;
    (main.*kept.list).Clear();
    kept.letGo = freed = true;
    kept.changes = (main.*kept.list).Changes();
  }
  if (freed) ReturnFreedMemory();
}

void ShowTitlePictures(TMain& main) {
  for (TTitleList& kept : titleLists) {
    if (!Untouched(kept, main) || !kept.letGo) continue;
    TPictureList& list = main.*kept.list;
    kept.letGo = false;
    try {
      list.LoadFromFile(GamePath(kept.file));
      if (kept.afterReading) kept.afterReading(list);
      kept.changes = list.Changes();
    } catch (const EGameError& error) {
      kept.held = false;
      ErrorBox(error.what());
    }
  }
}
