#include "creatures/creature_list.h"
#include "platform/draw.h"
#include "platform/text_file.h"
#include "shell/main_form.h"
#include "weapons/charges.h"
#include "weapons/cork.h"
#include "weapons/nets.h"
#include "world/hero.h"

namespace {

constexpr int32_t kViewWidth = kViewColumns * kBlock;  // 780: the side column starts here
constexpr int32_t kViewHeight = kViewRows * kBlock;    // 600

// The camera keeps the hero 6 blocks from the view's left edge and 4 from its
// top, and never shows anything outside the room.
void PlaceCamera(TMain& m) {
  int32_t x = hero.x - 360;
  if (hero.x <= 360) x = 0;
  if (hero.x >= (roomWidth - 7) * kBlock) x = (roomWidth - 13) * kBlock;
  int32_t y = hero.y - 240;
  if (hero.y <= 240) y = 0;
  if (hero.y >= (roomHeight - 6) * kBlock) y = (roomHeight - 10) * kBlock;
  m.cameraX = uint16_t(x);
  m.cameraY = uint16_t(y);
}

void DrawBackground(TMain& m) {
  if (backgroundIndex == -1 || showBackground != 1) return;
  const int32_t w = m.fonai.Width(backgroundIndex), h = m.fonai.Height(backgroundIndex);
  for (int32_t i = 0; i <= m.auxX + 1; ++i)
    for (int32_t j = 0; j <= m.auxY + 1; ++j)
      DrawPicture(m.DXDraw.Surface, m.fonai, backgroundIndex, i * w - m.cameraX % w, j * h - m.cameraY % h);
}

void DrawCell(TMain& m, int32_t c, int32_t r, int32_t x, int32_t y) {
  const TCell& cell = m.cells[c][r];
  if (cell.solid == 1) DrawPicture(m.DXDraw.Surface, m.Siena, cell.tile, x, y);
}

// The view's 13 x 10 blocks, and the column and row that show partly while
// the camera is between blocks. The corner cell of both is left out.
void DrawBlocks(TMain& m) {
  const int32_t cx = m.cameraX / kBlock, ox = m.cameraX % kBlock;
  const int32_t cy = m.cameraY / kBlock, oy = m.cameraY % kBlock;
  if (hero.x < (roomWidth - 7) * kBlock)
    for (int32_t r = 0; r <= 9; ++r) DrawCell(m, cx + 14, cy + r + 1, kViewWidth - ox, r * kBlock - oy);
  if (hero.y < (roomHeight - 6) * kBlock)
    for (int32_t c = 0; c <= 12; ++c) DrawCell(m, cx + c + 1, cy + 11, c * kBlock - ox, kViewHeight - oy);
  for (int32_t c = 1; c <= kViewColumns; ++c)
    for (int32_t r = 1; r <= kViewRows; ++r)
      DrawCell(m, cx + c, cy + r, (c - 1) * kBlock - ox, (r - 1) * kBlock - oy);
}

void DrawItems(TMain& m) {
  for (int32_t i = 1; i <= m.itemCount; ++i) {
    const TItem& item = m.items[i];
    const int32_t x = item.x - m.cameraX, y = item.y - m.cameraY;
    if (item.taken == 0 && y > -kBlock && y < kViewHeight && x > -kBlock && x < kViewWidth)
      DrawPicture(m.DXDraw.Surface, m.Rinkimui, item.kind, x, y);
  }
}

void DrawCreatures(TMain& m) {
  for (const TCreatureList* list : {&tortai, &kazkas, &puodukai})
    for (int32_t i = 1; i <= list->count; ++i) {
      const TCreature& c = list->slots[i];
      const int32_t x = c.x - m.cameraX, y = c.y - m.cameraY;
      DrawPicture(m.DXDraw.Surface, m.Zmogai, c.frame + list->PictureOffset(), x, y);
      if (c.netted == 1) DrawPicture(m.DXDraw.Surface, m.Ginklai, 11, x, y);
    }
}

void DrawSideColumn(TMain& m) {
  TSurface& s = m.DXDraw.Surface;
  DrawPicture(s, m.Siena, 5, 780, 0);
  DrawPicture(s, m.Siena, 7, 782, 560);    // bomb
  DrawPicture(s, m.Siena, 9, 782, 520);    // dynamite
  DrawPicture(s, m.Siena, 8, 782, 480);    // super weapon
  DrawPicture(s, m.Ginklai, 7, 782, 440);  // cork
  DrawPicture(s, m.Siena, 10, 782, 400);   // net
  DrawPicture(s, m.Siena, 6, 780, 558 - 40 * (m.selection % 5));
}

// The items still to take, in piles of 15 small pictures; each later pile lies
// 3 pixels lower over the first, and shows the kind of its own last item.
void DrawItemPile(TMain& m) {
  const int32_t left = m.itemCount - m.collected;
  for (int32_t g = 0; 15 * g < left; ++g) {
    const int32_t n = left >= 15 * (g + 1) ? 15 : left - 15 * g;
    const int32_t picture = m.items[15 * g + n].kind + 1;
    for (int32_t k = 0; k < n; ++k) DrawPicture(m.DXDraw.Surface, m.Rinkimui, picture, 780, 20 * k + 3 * g);
  }
}

void DrawNumbers(TMain& m) {
  TDXDraw& d = m.DXDraw;
  d.FontColor = Rgb(255, 255, 0);
  d.FontSize = 20;
  d.TextOut(720, 560, IntToStr(m.lives));
  d.FontColor = Rgb(255, 0, 0);
  d.TextOut(720, 40, IntToStr(m.kills));
  d.FontSize = 10;
  d.TextOut(785, 417, IntToStr(int32_t(netsEarned) - int32_t(Nets.count)));
}

void DrawPause(TMain& m) {
  m.DXDraw.FontColor = Rgb(255, 0, 0);
  m.DXDraw.FontSize = 60;
  m.DXDraw.TextOut(285, 270, "Pauzė");
}

}  // namespace

void TMain::DXTimerTimer() {
  LoopMusic();
  DXDraw.Fill(colours::Black);
  if (paused == 1) {
    DrawPause(*this);
    DXDraw.Flip();
    return;
  }
  UpdateHero();
  PlaceCamera(*this);
  DrawBackground(*this);
  DrawBlocks(*this);
  DrawItems(*this);

  // A blast, a laser or a creature that reaches the hero ends its life from
  // inside these calls; the rest of the tick then works on the state the
  // death left: the same room read anew, or the title after the last life.
  Nets.Update();
  Bombs.Update();
  Dynamites.Update();
  SuperWeapons.Update();
  Cork.Update();
  tortai.UpdateAll();
  kazkas.UpdateAll();
  puodukai.UpdateAll();

  DrawCreatures(*this);
  DrawPicture(DXDraw.Surface, Zmogai, hero.frame, hero.x - cameraX, hero.y - cameraY);
  DrawSideColumn(*this);
  DrawItemPile(*this);

  // The next room starts only while the play screen still runs: a game lost
  // in this same tick has left for the title, and its last item taken must
  // not start the game again from the first room.
  if (DXTimer.Enabled() && collected == itemCount) {
    DXTimer.SetEnabled(false);
    i_zaidima();
  }
  if (kills >= 3) {
    ++netsEarned;
    kills = 0;  // kills beyond the third in one tick earn nothing
  }
  MAPAS(true);
  DrawNumbers(*this);
  DXDraw.Flip();
}
