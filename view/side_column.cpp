#include "view/side_column.h"

#include "asset_names.h"
#include "platform/draw_list.h"
#include "platform/text_file.h"

void DrawSideColumn(TDrawList& d, const TPictures& p, const World& w) {
  d.Picture(p.Siena, Siena::SideColumn, 780, 0);
  d.Picture(p.Siena, Siena::IconBomb, 782, 560);
  d.Picture(p.Siena, Siena::IconDynamite, 782, 520);
  d.Picture(p.Siena, Siena::IconSuper, 782, 480);
  d.Picture(p.Ginklai, Ginklai::Cork, 782, 440);
  d.Picture(p.Siena, Siena::IconNet, 782, 400);
  d.Picture(p.Siena, Siena::WeaponFrame, 780, 558 - 40 * (w.weapon % 5));
}

// Each later pile lies 3 pixels lower over the first, and shows the kind of
// its own last item.
void DrawItemPile(TDrawList& d, const TPictures& p, const World& w) {
  const int32_t left = w.itemCount - w.collected;
  for (int32_t g = 0; 15 * g < left; ++g) {
    const int32_t n = left >= 15 * (g + 1) ? 15 : left - 15 * g;
    const int32_t picture = w.items[15 * g + n].kind + 1;
    for (int32_t k = 0; k < n; ++k) d.Picture(p.Rinkimui, picture, 780, 20 * k + 3 * g);
  }
}

void DrawNumbers(TDrawList& d, const World& w) {
  d.Text(720, 560, IntToStr(w.lives), 20, Rgb(255, 255, 0));
  d.Text(720, 40, IntToStr(w.kills), 20, Rgb(255, 0, 0));
  d.Text(785, 417, IntToStr(int32_t(w.netsEarned) - int32_t(w.Nets.count)), 10, Rgb(255, 0, 0));
}
