// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info_frame.h"

#include <initializer_list>
#include <string>

#include "asset_names.h"
#include "platform/draw_list.h"
#include "platform/messages.h"
#include "shell/form_parts.h"

namespace {

// Multiples of the tick counter wrap as 32-bit values do; only their place
// in a turn or a wave (a multiple of 256 apart) matters.
int32_t Times(int32_t t, int32_t k) { return int32_t(uint32_t(t) * uint32_t(k)); }

// Opacity that swings between 1 and 253.
int32_t Swing(int32_t phase) { return int32_t(126 * turnCos(phase) + 127); }

// The page's writing: the size and colour it writes in, kept from line to
// line until the page changes them. The footer keeps the size the page left.
struct TPen {
  // A reference to the frame's list, so every write goes to the list DrawInfoFrame was given.
  TDrawList& list;
  // Size 15 and black at the start of every frame, since DrawInfoFrame makes a new pen each time.
  int32_t size = 15;
  TColor16 colour = colours::Black;
  void Write(int32_t x, int32_t y, const std::string& text) const { list.Text(x, y, text, size, colour); }
};

struct TLine {
  int32_t x, y;
  std::string text;
};

// Every line is written in the pen's current size and colour. Lines that need another size must be
// written with pen.Write after changing it.
void WriteLines(const TPen& pen, std::initializer_list<TLine> lines) {
  for (const TLine& line : lines) pen.Write(line.x, line.y, line.text);
}

// Leaves the size at 20, so on this page alone the footer is written at size 20.
void CreditsPage(TPen& pen) {
  pen.size = 20;
  pen.colour = colours::Lime;
  // The game is the work of its team, named as a team: what it programmed
  // and what it drew, each with the work below it.
  WriteLines(pen, {{283, 240, Tr("Programavo: Pelnorat komanda")},
                   {290, 270, Tr("taisyklės, ekranai, redaktorius")},
                   {304, 340, Tr("Piešė: Pelnorat komanda")},
                   {260, 370, Tr("paveikslėliai, fonai ir kambariai")}});
}

// The heading is at 20, then the size goes back to 15. The footer therefore gets 15 here as on
// every page but credits.
void KeysPage(TPen& pen) {
  pen.size = 20;
  pen.colour = colours::Green;
  pen.Write(100, 70, Tr("Mygtukai:"));
  pen.size = 15;
  pen.colour = colours::Grey;
  WriteLines(pen, {{100, 160, Tr("Valdymo mygtukai - kairėn, dešinėn, aukštyn, žemyn")},
                   {100, 220, Tr(" <`> arba <Enter>  - keisti ginklus")},
                   {100, 280, Tr(" <Space>(tarpas)  - numesti pasirinktą ginklą")},
                   {100, 340, Tr(" <M>   arba   <m>  - map`as (kitaip sakant žemėlapis)")},
                   {100, 400, Tr("  <P>   arba   <p>   - pauzė")},
                   {100, 460, Tr("  <F>   arba    <f>   - fonas")}});
}

// This page never sets a size, so it writes at the pen's 15. The frame index cycles three
// pictures, four ticks each: t = 13 gives 13/4 = 3, 3 % 3 = 0, the first hero picture.
void CharactersPage(TPen& pen, const TPictureList& figures, int32_t t) {
  TDrawList& list = pen.list;
  pen.colour = colours::Yellow;
  // Turns about the picture's centre (0.5, 0.5) at twice the tick rate. The opacity follows Swing
  // at three times the tick rate.
  list.Rotated(figures, Figures::HeroDown1 + (t / 4) % 3, 60, 90, 60, 60, 0.5, 0.5, Times(t, 2), Swing(Times(t, 3)));
  pen.Write(100, 80, Tr("DROMAS, t.y. Jūs."));
  // The cake turns the opposite way at one step per tick and switches its two pictures every two
  // ticks.
  list.Rotated(figures, Figures::CakeRight1 + (t / 2) % 2, 60, 210, 60, 60, 0.5, 0.5, Times(t, -1), Swing(t / 2));
  pen.Write(100, 200, Tr("Tortas. Blogietis. Kvailas kaip batų aulas..."));
  list.Rotated(figures, Figures::FakeHeroRight1 + (t / 4) % 2, 60, 330, 60, 60, 0.5, 0.5, Times(t, -2), Swing(t));
  pen.Write(100, 320, Tr("DROMAS apsimetelis, t.y. NE Jūs."));
  list.Rotated(figures, Figures::CupLeft1 + (t / 4) % 4, 60, 450, 60, 60, 0.5, 0.5, t, Swing(Times(t, 3) / 2));
  pen.Write(100, 440, Tr("Puodukas. Ne visiškas idiotas, bet ir ne proto bokštas."));
}

// Olive text. The bomb and dynamite switch between their two pictures every tick (t % 2).
void WeaponsPage(TPen& pen, const TPictureList& weapons, int32_t t) {
  TDrawList& list = pen.list;
  pen.colour = colours::Olive;
  list.Wavy(weapons, WeaponPictures::Bomb1 + t % 2, 30, 40, 60, 60, 20, 100, t);
  pen.Write(100, 60, Tr("Bomba. Sprogimo galia - maža."));
  list.Wavy(weapons, WeaponPictures::Dynamite1 + t % 2, 30, 140, 60, 60, 20, 50, Times(t, -1), TWaveMix::Add,
            Swing(Times(t, 2)));
  pen.Write(100, 160, Tr("Dinamitas. Sprogimo galia - didelė."));
  list.Wavy(weapons, WeaponPictures::Super, 30, 240, 60, 60, 20, 75, Times(t, 2), TWaveMix::Blend, Swing(t / 2));
  pen.Write(100, 260, Tr("Super ginklas. Šauna į abi puses lazerį."));
  // The cork is small: squeezed to 15 x 10.
  list.Wavy(weapons, WeaponPictures::Cork, 47, 365, 15, 10, 20, 25, Times(t, -3), TWaveMix::Add, Swing(Times(t, 2) / 3));
  pen.Write(100, 360, Tr("Korka. Naudojama vietoj kulkos."));
  // The net changes picture only every 50 ticks: ticks 0 to 49 show the first, 50 to 99 the
  // second.
  list.Wavy(weapons, WeaponPictures::Net + (t / 50) % 2, 30, 440, 60, 60, 20, 60, Times(t, -2));
  pen.Write(100, 460, Tr("Tinklas. Sugauna ir laiko priešą."));
}

// Only the ladder uses Picture, so it alone stands still on this page.
void BlocksPage(TPen& pen, const TPictureList& blocks, int32_t t) {
  TDrawList& list = pen.list;
  pen.colour = colours::Silver;
  list.Wavy(blocks, Blocks::GreenMetal, 30, 60, 60, 60, 20, 50, t, TWaveMix::Blend, Swing(t));
  pen.Write(100, 80, Tr("Siena. Iš žalio metalo (arba tik žaliai nudažyta)."));
  list.Rotated(blocks, Blocks::Ice, 60, 210, 60, 60, 0.5, 0.5, t);
  pen.Write(100, 200, Tr("Siena. Su varvekliais. Nukarusiais."));
  list.Wavy(blocks, Blocks::Bricks, 30, 300, 60, 60, 20, 73, t);
  pen.Write(100, 320, Tr("Siena. Iš plytų. Rudų."));
  list.Picture(blocks, Blocks::Ladder, 30, 420);
  pen.Write(100, 440, Tr("Kopėčios. Skirtos lipimui."));
}

// One picture on this page, at five times the tick rate for both its turn and its swing.
void CollectiblesPage(TPen& pen, const TPictureList& items, int32_t t) {
  pen.colour = colours::White;
  // The beer mug swings about a point two thirds down its picture.
  pen.list.Rotated(items, ItemPictures::Mug, 60, 270, 60, 60, 0.5, 2.0 / 3.0, Times(t, 5), Swing(Times(t, 5)));
  pen.Write(100, 260, Tr("Bokalas. Alaus bokalas."));
}

}  // namespace

// Filling black first clears whatever the previous frame or page left in the list.
void DrawInfoFrame(TDrawList& list, const TInfoFrame& frame, const TInfoPictures& pictures) {
  list.Fill(colours::Black);
  TPen pen{list};
  const int32_t t = frame.ticks;
  // Pages 0 and 1 ignore t. Pages 2 to 5 are the animated ones that TInfoScreen::Tick advances
  // ticks for.
  switch (frame.page) {
    case 0:
      CreditsPage(pen);
      break;
    case 1:
      KeysPage(pen);
      break;
    case 2:
      CharactersPage(pen, pictures.characters, t);
      break;
    case 3:
      WeaponsPage(pen, pictures.weapons, t);
      break;
    case 4:
      BlocksPage(pen, pictures.blocks, t);
      break;
    case 5:
      CollectiblesPage(pen, pictures.collectibles, t);
      break;
    // An out-of-range page draws only the black fill and the footer.
    default:
      break;
  }
  // Only the colour is set here; the size is whatever the page left, 20 after credits and 15
  // otherwise.
  pen.colour = colours::Red;
  pen.Write(175, 540, Tr("Spausk <`> arba <Enter> tęsti; <ESC> išeiti"));
}
