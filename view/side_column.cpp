// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/side_column.h"

#include "asset_names.h"
#include "platform/draw_list.h"
#include "platform/text_file.h"
#include "weapons/weapon_table.h"

// The weapons' icons from the bottom up, the first at y 560, each 40 pixels
// above the one before, and the frame around the selected one.
void DrawSideColumn(TDrawList& d, const TPictures& p, const World& w) {
  d.Picture(p.Blocks, Blocks::SideColumn, 780, 0);
  for (int32_t k = 0; k < kWeaponCount; ++k) {
    const TWeaponRow& row = kWeaponTable[k];
    d.Picture(row.iconList == TIconList::Blocks ? p.Blocks : p.WeaponPictures, row.icon, 782, 560 - 40 * k);
  }
  d.Picture(p.Blocks, Blocks::WeaponFrame, 780, 558 - 40 * WeaponIndex(w.weapon));
}

// Each later pile lies 3 pixels lower over the first, and shows the kind of
// its own last item.
void DrawItemPile(TDrawList& d, const TPictures& p, const World& w) {
  const int32_t left = w.itemCount - w.collected;
  for (int32_t g = 0; 15 * g < left; ++g) {
    const int32_t n = left >= 15 * (g + 1) ? 15 : left - 15 * g;
    const int32_t picture = w.items[15 * g + n].kind + 1;
    for (int32_t k = 0; k < n; ++k) d.Picture(p.ItemPictures, picture, 780, 20 * k + 3 * g);
  }
}

void DrawNumbers(TDrawList& d, const World& w) {
  d.Text(720, 560, IntToStr(w.lives), 20, Rgb(255, 255, 0));
  d.Text(720, 40, IntToStr(w.kills), 20, Rgb(255, 0, 0));
  d.Text(785, 417, IntToStr(int32_t(w.netsEarned) - int32_t(w.nets.count)), 10, Rgb(255, 0, 0));
}
