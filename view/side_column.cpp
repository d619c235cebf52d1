#include "view/side_column.h"

#include "asset_names.h"
#include "platform/draw.h"
#include "platform/text_file.h"

void DrawSideColumn(TSurface& s, const TPictures& p, const World& w) {
  DrawPicture(s, p.Siena, Siena::SideColumn, 780, 0);
  DrawPicture(s, p.Siena, Siena::IconBomb, 782, 560);
  DrawPicture(s, p.Siena, Siena::IconDynamite, 782, 520);
  DrawPicture(s, p.Siena, Siena::IconSuper, 782, 480);
  DrawPicture(s, p.Ginklai, Ginklai::Cork, 782, 440);
  DrawPicture(s, p.Siena, Siena::IconNet, 782, 400);
  DrawPicture(s, p.Siena, Siena::WeaponFrame, 780, 558 - 40 * (w.selection % 5));
}

// Each later pile lies 3 pixels lower over the first, and shows the kind of
// its own last item.
void DrawItemPile(TSurface& s, const TPictures& p, const World& w) {
  const int32_t left = w.itemCount - w.collected;
  for (int32_t g = 0; 15 * g < left; ++g) {
    const int32_t n = left >= 15 * (g + 1) ? 15 : left - 15 * g;
    const int32_t picture = w.items[15 * g + n].kind + 1;
    for (int32_t k = 0; k < n; ++k) DrawPicture(s, p.Rinkimui, picture, 780, 20 * k + 3 * g);
  }
}

void DrawNumbers(TDXDraw& d, const World& w) {
  d.FontColor = Rgb(255, 255, 0);
  d.FontSize = 20;
  d.TextOut(720, 560, IntToStr(w.lives));
  d.FontColor = Rgb(255, 0, 0);
  d.TextOut(720, 40, IntToStr(w.kills));
  d.FontSize = 10;
  d.TextOut(785, 417, IntToStr(int32_t(w.netsEarned) - int32_t(w.Nets.count)));
}
