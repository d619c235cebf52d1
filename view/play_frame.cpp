// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/play_frame.h"

#include "asset_names.h"
#include "platform/draw_list.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/hit_frame.h"
#include "weapons/nets.h"

namespace {

// Items are drawn only while their picture starts left of this x, so nothing is put down over the
// side column.
constexpr int32_t kViewWidth = kViewColumns * kBlock;  // 780: the side column starts here
constexpr int32_t kViewHeight = kViewRows * kBlock;    // 600

// Tiles the picture over the view, shifted by the camera's offset within one tile. For example,
// with cameraX 130 and a 100-pixel-wide picture, the first column of tiles starts at x -30. The
// inclusive loops with +1 cover the partial tiles at both edges.
void DrawBackground(TDrawList& d, const TPictures& p, const World& w) {
  const int32_t index = w.backgroundIndex;
  // -1 means the room has no background; the setting can also switch it off.
  if (index == -1 || w.settings.showBackground != 1) return;
  const int32_t pw = p.Backgrounds.Width(index), ph = p.Backgrounds.Height(index);
  for (int32_t i = 0; i <= w.backgroundTilesX + 1; ++i)
    for (int32_t j = 0; j <= w.backgroundTilesY + 1; ++j)
      d.Picture(p.Backgrounds, index, i * pw - w.cameraX % pw, j * ph - w.cameraY % ph);
}

// Only solid cells put down a picture, so the background shows through open ones.
void DrawCell(TDrawList& d, const TPictures& p, const World& w, int32_t c, int32_t r, int32_t x, int32_t y) {
  const TCell& cell = w.cells[c][r];
  if (cell.solid == 1) d.Picture(p.Blocks, cell.tile, x, y);
}

// The view's 13 x 10 blocks, and the column and row that show partly while
// the camera is between blocks. The corner cell of both is left out.
void DrawBlocks(TDrawList& d, const TPictures& p, const World& w) {
  // cx is the block column the camera's left edge lies in, and ox is how far it has scrolled into
  // it. For example, cameraX 130 gives cx 2 and ox 10, so the view's first column (cell 3) is
  // drawn at x -10.
  const int32_t cx = w.cameraX / kBlock, ox = w.cameraX % kBlock;
  const int32_t cy = w.cameraY / kBlock, oy = w.cameraY % kBlock;
  // The partly shown column is cell cx + 14, just right of the 13 full columns. It is drawn only
  // while the hero's x is left of roomWidth - 7 blocks, and likewise the row below for the hero's
  // y.
  if (w.hero.x < (w.roomWidth - 7) * kBlock)
    for (int32_t r = 0; r <= 9; ++r) DrawCell(d, p, w, cx + 14, cy + r + 1, kViewWidth - ox, r * kBlock - oy);
  if (w.hero.y < (w.roomHeight - 6) * kBlock)
    for (int32_t c = 0; c <= 12; ++c) DrawCell(d, p, w, cx + c + 1, cy + 11, c * kBlock - ox, kViewHeight - oy);
  // View column c and row r map to cell (cx + c, cy + r), drawn at ((c - 1) * kBlock - ox, (r - 1)
  // * kBlock - oy).
  for (int32_t c = 1; c <= kViewColumns; ++c)
    for (int32_t r = 1; r <= kViewRows; ++r)
      DrawCell(d, p, w, cx + c, cy + r, (c - 1) * kBlock - ox, (r - 1) * kBlock - oy);
}

// Items are numbered 1..itemCount. An untaken item is drawn when at least one pixel of its
// block-sized picture lies within the view.
void DrawItems(TDrawList& d, const TPictures& p, const World& w) {
  for (int32_t i = 1; i <= w.itemCount; ++i) {
    const TItem& item = w.items[i];
    const int32_t x = item.x - w.cameraX, y = item.y - w.cameraY;
    if (item.taken == 0 && y > -kBlock && y < kViewHeight && x > -kBlock && x < kViewWidth)
      d.Picture(p.ItemPictures, item.kind, x, y);
  }
}

// Picture `index` of WeaponPictures at room position (x, y), seen through the camera.
void DrawWeapon(TDrawList& d, const TPictures& p, const World& w, int32_t index, int32_t x, int32_t y) {
  d.Picture(p.WeaponPictures, index, x - w.cameraX, y - w.cameraY);
}

// Flames show only where there is room for them: in open cells of the pattern.
void DrawBlast(TDrawList& d, const TPictures& p, const World& w, const TChargeShape& shape, const TCharge& charge) {
  // c and r are the charge's 1-based cell, taken from its top-left pixel. The picture alternates
  // between actPicture and the next one each tick.
  const int32_t c = charge.x / kBlock + 1, r = charge.y / kBlock + 1;
  const int32_t picture = shape.actPicture + charge.age % 2;
  for (int32_t k = 0; k < shape.patternSize; ++k) {
    const TCellOffset& at = shape.pattern[k];
    const TCell* cell = GridCell(w, c + at.dc, r + at.dr);
    if (cell != nullptr && IsOpenCell(*cell))
      DrawWeapon(d, p, w, picture, charge.x + at.dc * kBlock, charge.y + at.dr * kBlock);
  }
}

// The beam shows in the open cells of the row, and the device over it.
void DrawBeam(TDrawList& d, const TPictures& p, const World& w, const TChargeShape& shape, const TCharge& charge) {
  // The beam's pieces snap to each column's x but keep the charge's own pixel y.
  const int32_t r = charge.y / kBlock + 1;
  for (int32_t c = 1; c <= w.roomWidth; ++c) {
    const TCell* cell = GridCell(w, c, r);
    if (cell == nullptr || !IsOpenCell(*cell)) continue;
    DrawWeapon(d, p, w, shape.actPicture + charge.age % 2, (c - 1) * kBlock, charge.y);
  }
  // The device is drawn after the beam so it shows over it.
  DrawWeapon(d, p, w, shape.fusePicture, charge.x, charge.y);
}

}  // namespace

// Only empty nets are drawn here; a full one shows as the net drawn over its creature in
// DrawActors.
void DrawNets(TDrawList& d, const TPictures& p, const World& w, const TNetList& nets) {
  for (int32_t k = 1; k <= nets.count; ++k)
    if (nets.holding[k] == 0) DrawWeapon(d, p, w, kEmptyNetPicture, nets.x[k], nets.y[k]);
}

// For example, the bomb's shape (actAge 50, spentAge 70) shows its fuse for ages below 50 and its
// flames for ages 50..69. From age 70 on it shows nothing.
void DrawCharges(TDrawList& d, const TPictures& p, const World& w, const TChargeList& list) {
  const TChargeShape& shape = ShapeOf(list.kind);
  for (int32_t i = 1; i <= list.count; ++i) {
    const TCharge& charge = list.entries[i];
    if (charge.age < shape.actAge) {
      // Shapes whose fuse does not flicker always show fusePicture itself.
      const int32_t flicker = shape.fuseFlickers ? charge.age % 2 : 0;
      DrawWeapon(d, p, w, shape.fusePicture + flicker, charge.x, charge.y);
    } else if (charge.age < shape.spentAge) {
      if (shape.pattern != nullptr)
        DrawBlast(d, p, w, shape, charge);
      else
        DrawBeam(d, p, w, shape, charge);
    }
  }
}

void DrawCork(TDrawList& d, const TPictures& p, const World& w, const TCork& cork) {
  if (cork.active == 0 || w.settings.corkAllowed == 0) return;
  DrawWeapon(d, p, w, kCorkPicture, cork.x + kCorkPictureDx, cork.y + kCorkPictureDy);
}

void DrawPlayField(TDrawList& d, const TPictures& p, const World& w) {
  DrawBackground(d, p, w);
  DrawBlocks(d, p, w);
  DrawItems(d, p, w);
  DrawNets(d, p, w, w.nets);
  DrawCharges(d, p, w, w.bombs);
  DrawCharges(d, p, w, w.dynamites);
  DrawCharges(d, p, w, w.superWeapons);
  DrawCork(d, p, w, w.cork);
}

// A creature's picture is its frame shifted by its list's offset into Figures.
void DrawActors(TDrawList& d, const TPictures& p, const World& w) {
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      const int32_t x = c.x - w.cameraX, y = c.y - w.cameraY;
      d.Picture(p.Figures, c.frame + list.PictureOffset(), x, y);
      if (c.netted == 1) d.Picture(p.WeaponPictures, WeaponPictures::NetOverCreature, x, y);
    }
  // The hero is drawn last, over every creature.
  d.Picture(p.Figures, w.hero.frame, w.hero.x - w.cameraX, w.hero.y - w.cameraY);
}

void DrawPause(TDisplay& d) {
  d.FontColor = Rgb(255, 0, 0);
  d.FontSize = 60;
  d.TextOut(285, 270, Tr("Pauzė"));
}

void DrawReplayEnd(TDisplay& d) {
  const std::string kLine = Tr("Įrašas baigėsi. Spauskite bet kurį klavišą.");
  constexpr int32_t kSize = 30;
  d.FontColor = Rgb(255, 0, 0);
  d.FontSize = kSize;
  // The line is centred across the display using its measured width at this font size.
  d.TextOut((TDisplay::kWidth - Platform->TextWidth(kLine, kSize)) / 2, 270, kLine);
}
