// The info screen: six pages of help (credits, keys, characters, weapons,
// blocks, collectibles), one shown at a time. The animated pages share the
// title's tick counter, so an animation goes on where it stopped when its
// page shows again.
#include <cstdint>
#include <initializer_list>

#include "asset_names.h"
#include "platform/draw.h"
#include "shell/main_form.h"

namespace {

// Multiples of the tick counter wrap as 32-bit values do; only their place
// in a turn or a wave (a multiple of 256 apart) matters.
int32_t Times(int32_t t, int32_t k) { return int32_t(uint32_t(t) * uint32_t(k)); }

// Opacity that swings between 1 and 253.
int32_t Swing(int32_t phase) { return int32_t(126 * turnCos(phase) + 127); }

struct TLine {
  int32_t x, y;
  const char* text;
};

void WriteLines(TDXDraw& draw, std::initializer_list<TLine> lines) {
  for (const TLine& line : lines) draw.TextOut(line.x, line.y, line.text);
}

void Credits(TDXDraw& draw) {
  draw.FontSize = 20;
  draw.FontColor = colours::Lime;
  // The game is the work of its team, named as a team: what it programmed
  // and what it drew, each with the work below it.
  WriteLines(draw, {{283, 240, "Programavo: Pelnorat komanda"},
                    {290, 270, "taisyklės, ekranai, redaktorius"},
                    {304, 340, "Piešė: Pelnorat komanda"},
                    {260, 370, "paveikslėliai, fonai ir kambariai"}});
}

void Keys(TDXDraw& draw) {
  draw.FontSize = 20;
  draw.FontColor = colours::Green;
  draw.TextOut(100, 70, "Mygtukai:");
  draw.FontSize = 15;
  draw.FontColor = colours::Grey;
  WriteLines(draw, {{100, 160, "Valdymo mygtukai - kairėn, dešinėn, aukštyn, žemyn"},
                    {100, 220, " <`> arba <Enter>  - keisti ginklus"},
                    {100, 280, " <Space>(tarpas)  - numesti pasirinktą ginklą"},
                    {100, 340, " <M>   arba   <m>  - map`as (kitaip sakant žemėlapis)"},
                    {100, 400, "  <P>   arba   <p>   - pauzė"},
                    {100, 460, "  <F>   arba    <f>   - fonas"}});
}

}  // namespace

void TMain::info_clockTimer() {
  LoopMusic();
  DXDraw.Fill(colours::Black);
  DXDraw.FontSize = 15;
  TSurface& screen = DXDraw.Surface;
  const int32_t t = animCounter;

  switch (infoPage) {
    case 0:
      Credits(DXDraw);
      break;
    case 1:
      Keys(DXDraw);
      break;
    case 2:
      DXDraw.FontColor = colours::Yellow;
      DrawRotatedAlpha(screen, Zmogai, Zmogai::HeroDown1 + (t / 4) % 3, 60, 90, 60, 60, 0.5, 0.5, Times(t, 2),
                       Swing(Times(t, 3)));
      DXDraw.TextOut(100, 80, "DROMAS, t.y. Jūs.");
      DrawRotatedAlpha(screen, Zmogai, Zmogai::CakeRight1 + (t / 2) % 2, 60, 210, 60, 60, 0.5, 0.5, Times(t, -1),
                       Swing(t / 2));
      DXDraw.TextOut(100, 200, "Tortas. Blogietis. Kvailas kaip batų aulas...");
      DrawRotatedAlpha(screen, Zmogai, Zmogai::FakeHeroRight1 + (t / 4) % 2, 60, 330, 60, 60, 0.5, 0.5, Times(t, -2),
                       Swing(t));
      DXDraw.TextOut(100, 320, "DROMAS apsimetelis, t.y. NE Jūs.");
      DrawRotatedAlpha(screen, Zmogai, Zmogai::CupLeft1 + (t / 4) % 4, 60, 450, 60, 60, 0.5, 0.5, t,
                       Swing(Times(t, 3) / 2));
      DXDraw.TextOut(100, 440, "Puodukas. Ne visiškas idiotas, bet ir ne proto bokštas.");
      break;
    case 3:
      DXDraw.FontColor = colours::Olive;
      DrawWavy(screen, Ginklai, Ginklai::Bomb1 + t % 2, 30, 40, 60, 60, 20, 100, t);
      DXDraw.TextOut(100, 60, "Bomba. Sprogimo galia - maža.");
      DrawWavyAdd(screen, Ginklai, Ginklai::Dynamite1 + t % 2, 30, 140, 60, 60, 20, 50, Times(t, -1),
                  Swing(Times(t, 2)));
      DXDraw.TextOut(100, 160, "Dinamitas. Sprogimo galia - didelė.");
      DrawWavyAlpha(screen, Ginklai, Ginklai::Super, 30, 240, 60, 60, 20, 75, Times(t, 2), Swing(t / 2));
      DXDraw.TextOut(100, 260, "Super ginklas. Šauna į abi puses lazerį.");
      // The cork is small: squeezed to 15 x 10.
      DrawWavyAdd(screen, Ginklai, Ginklai::Cork, 47, 365, 15, 10, 20, 25, Times(t, -3),
                  Swing(Times(t, 2) / 3));
      DXDraw.TextOut(100, 360, "Korka. Naudojama vietoj kulkos.");
      DrawWavy(screen, Ginklai, Ginklai::Net + (t / 50) % 2, 30, 440, 60, 60, 20, 60, Times(t, -2));
      DXDraw.TextOut(100, 460, "Tinklas. Sugauna ir laiko priešą.");
      break;
    case 4:
      DXDraw.FontColor = colours::Silver;
      DrawWavyAlpha(screen, Siena, Siena::GreenMetal, 30, 60, 60, 60, 20, 50, t, Swing(t));
      DXDraw.TextOut(100, 80, "Siena. Iš žalio metalo (arba tik žaliai nudažyta).");
      DrawRotated(screen, Siena, Siena::Ice, 60, 210, 60, 60, 0.5, 0.5, t);
      DXDraw.TextOut(100, 200, "Siena. Su varvekliais. Nukarusiais.");
      DrawWavy(screen, Siena, Siena::Bricks, 30, 300, 60, 60, 20, 73, t);
      DXDraw.TextOut(100, 320, "Siena. Iš plytų. Rudų.");
      DrawPicture(screen, Siena, Siena::Ladder, 30, 420);
      DXDraw.TextOut(100, 440, "Kopėčios. Skirtos lipimui.");
      break;
    case 5:
      DXDraw.FontColor = colours::White;
      // The beer mug swings about a point two thirds down its picture.
      DrawRotatedAlpha(screen, Rinkimui, Rinkimui::Mug, 60, 270, 60, 60, 0.5, 2.0 / 3.0, Times(t, 5),
                       Swing(Times(t, 5)));
      DXDraw.TextOut(100, 260, "Bokalas. Alaus bokalas.");
      break;
    default:
      break;
  }
  // The animated pages move their pictures on by one tick.
  if (infoPage >= 2 && infoPage <= 5) animCounter = int32_t(uint32_t(animCounter) + 1u);

  DXDraw.FontColor = colours::Red;
  DXDraw.TextOut(175, 540, "Spausk <`> arba <Enter> tęsti; <ESC> išeiti");
  DXDraw.Flip();
}
