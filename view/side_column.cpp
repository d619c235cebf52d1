#include "view/side_column.h"

#include "platform/draw.h"
#include "platform/text_file.h"

void DrawSideColumn(TSurface& s, const TPictures& p, const World& w) {
  DrawPicture(s, p.Siena, 5, 780, 0);
  DrawPicture(s, p.Siena, 7, 782, 560);    // bomb
  DrawPicture(s, p.Siena, 9, 782, 520);    // dynamite
  DrawPicture(s, p.Siena, 8, 782, 480);    // super weapon
  DrawPicture(s, p.Ginklai, 7, 782, 440);  // cork
  DrawPicture(s, p.Siena, 10, 782, 400);   // net
  DrawPicture(s, p.Siena, 6, 780, 558 - 40 * (w.selection % 5));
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
