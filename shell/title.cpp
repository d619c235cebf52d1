// The title screen: its tick, the menu under the pointer, the clicks that
// leave for the other screens, and WalpaperAct, the one way back to it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/draw.h"
#include "platform/first_frame.h"
#include "shell/main_form.h"
#include "shell/progress.h"
#include "shell/screens.h"
#include "shell/title_pictures.h"
#include "world/room_start.h"

namespace {

constexpr int32_t kMenuLeft = 290, kMenuRight = 510;
constexpr int32_t kItems = 5;
constexpr int32_t kHighlightShift = 20;  // the highlighted item steps right

const char* const kNoRooms =
    "Kambarių sąraše nėra nė vieno kambario. Kambarį sukurkite redaktoriumi (antrasis meniu punktas) "
    "ir jį įrašykite, arba nustatymuose įjunkite atsitiktinius kambarius.";

int32_t ItemTop(int32_t item) { return 80 * item + 80; }

// The item whose band holds y (the picture's top and the next 70 rows), or 0
// in the gaps between them.
int32_t ItemAt(int32_t y) {
  for (int32_t item = 1; item <= kItems; ++item)
    if (y >= ItemTop(item) && y <= ItemTop(item) + 70) return item;
  return 0;
}

// A glow frame of a title picture: 0..9 steps into its blurs, pulsing with
// the swing of turnCos.
int32_t GlowStep(int32_t phase) { return std::abs(int32_t(9 * turnCos(phase))); }

int32_t Opacity(int32_t phase) { return int32_t(126 * turnCos(phase) + 127); }

// The emblem turns about (145, 360) at 220 x 70; the logo waves 20 pixels
// either way at (151, 5).
constexpr int32_t kEmblemX = 145, kEmblemY = 360, kEmblemW = 220, kEmblemH = 70;
constexpr int32_t kLogoX = 151, kLogoY = 5, kLogoSwing = 20;

// What the last menu tick left on the back surface: the flip it ended with,
// the lists it drew from and the item it highlighted. While nothing else has
// drawn since, the next tick puts the backdrop back only under the parts
// that change (the same pictures lay out the same parts) and draws the same
// frame a whole redraw would.
struct TMenuFrame {
  bool kept = false;
  uint32_t flips = 0, deskChanges = 0, pictureChanges = 0;
  int32_t hover = 0;
};
TMenuFrame lastMenu;

TRect BoxOf(const TPictureList& list, int32_t index, int32_t x, int32_t y) {
  if (!list.Has(index)) return {x, y, x, y};
  return {x, y, x + list.Width(index), y + list.Height(index)};
}

// Everywhere the menu tick may draw over the backdrop: the turning emblem,
// the waving logo and each item in either of its looks.
std::vector<TRect> MenuParts(const TPictureList& pictures) {
  const int32_t reach = int32_t(std::ceil(std::hypot(kEmblemW / 2.0, kEmblemH / 2.0))) + 2;
  std::vector<TRect> parts{{kEmblemX - reach, kEmblemY - reach, kEmblemX + reach, kEmblemY + reach}};
  const TRect logo = BoxOf(pictures, Pradziai::Logo, kLogoX, kLogoY);
  parts.push_back({logo.left - kLogoSwing - 1, logo.top, logo.right + kLogoSwing + 1, logo.bottom});
  for (int32_t item = 1; item <= kItems; ++item) {
    TRect box = BoxOf(pictures, item, kMenuLeft, ItemTop(item));
    for (int32_t step = 0; step <= 9; ++step)
      box = Union(box, BoxOf(pictures, 7 + 10 * item + step, kMenuLeft + kHighlightShift, ItemTop(item)));
    parts.push_back(box);
  }
  return parts;
}
constexpr size_t kEmblemPart = 0, kLogoPart = 1, kFirstItemPart = 2;

// Which parts a tick that follows a kept menu frame draws anew: the emblem
// and the logo move every tick; an item shown plain in the last tick and
// again now stays as it is, unless it reaches under the emblem or the logo.
std::vector<bool> PartsToRedraw(const std::vector<TRect>& parts, int32_t hover, int32_t lastHover) {
  std::vector<bool> redraw(parts.size(), true);
  for (int32_t item = 1; item <= kItems; ++item) {
    const size_t part = kFirstItemPart + size_t(item - 1);
    redraw[part] = item == hover || item == lastHover || !IsEmpty(Intersection(parts[part], parts[kEmblemPart])) ||
                   !IsEmpty(Intersection(parts[part], parts[kLogoPart]));
  }
  return redraw;
}

}  // namespace

void TMain::WalpaperAct(bool toTitle) {
  ProgressLeaving(*this, toTitle);
  if (!toTitle && LoseLife(world)) {
    // A life is lost and the same room starts again at once; the screen,
    // the music and the pointer stay as they are.
    i_zaidima();
    return;
  }
  // A try of the editor's room ends in the editor, never on the title.
  if (edit.beforeTry) {
    EndTry();
    return;
  }
  tape.GameEnds(*this);
  if (!toTitle) {
    titleScreen = 1;
    animCounter = 0;
  }
  SwitchScreen(TScreen::Title);
  LeaveRoom(world);
}

void TMain::WalpaperTimer() {
  if (ProgressTick(*this)) return;  // the death that ended the game, held
  ++animCounter;
  LoopMusic();
  // A choice of another screen lets the pictures go even when that screen
  // never starts (the editor's room size is not a number): the title left
  // running reads them again.
  ShowTitlePictures(*this);
  if (titleScreen == 0 && hoverItem != 0) MakeItemGlow(*this, hoverItem);
  TSurface& screen = DXDraw.Surface;
  std::vector<TRect> parts;
  if (titleScreen == 0) parts = MenuParts(Pradziai);
  const bool kept = titleScreen == 0 && lastMenu.kept && lastMenu.flips == DXDraw.Flips() &&
                    lastMenu.deskChanges == desk.Changes() && lastMenu.pictureChanges == Pradziai.Changes();
  std::vector<bool> redraw(parts.size(), true);
  std::vector<TRect> drawn;  // where a kept frame changed
  if (kept) {
    redraw = PartsToRedraw(parts, hoverItem, lastMenu.hover);
    for (size_t i = 0; i < parts.size(); ++i)
      if (redraw[i]) {
        DrawPictureIn(screen, desk, titleScreen, 0, 0, parts[i]);
        drawn.push_back(parts[i]);
      }
  } else {
    DrawPicture(screen, desk, titleScreen, 0, 0);
  }
  // The game-over picture shows alone for 4 s before its overlay joins it.
  if (titleScreen == 1 && animCounter >= 100) DrawPicture(screen, desk, Desk::PressAKey, 0, 0);
  if (titleScreen == 0) {
    // The glows follow the system clock, so they jump to their new phase
    // when the program becomes active again.
    const int32_t now = int32_t(Platform->Milliseconds());
    DrawRotatedAlpha(screen, Pradziai, Pradziai::Emblem, kEmblemX, kEmblemY, kEmblemW, kEmblemH, 0.5, 0.5,
                     animCounter, Opacity(animCounter));
    const int32_t wave = int32_t(uint32_t(animCounter) * 5u);
    DrawWavy(screen, Pradziai, 7 + GlowStep(now / 25), kLogoX, kLogoY, Pradziai.Width(Pradziai::Logo),
             Pradziai.Height(Pradziai::Logo), kLogoSwing, 73, wave);
    for (int32_t item = 1; item <= kItems; ++item) {
      if (!redraw[kFirstItemPart + size_t(item - 1)]) continue;
      if (item != hoverItem)
        DrawPicture(screen, Pradziai, item, kMenuLeft, ItemTop(item));
      else
        DrawPicture(screen, Pradziai, 7 + 10 * item + GlowStep(now / 10),
                    kMenuLeft + kHighlightShift, ItemTop(item));
    }
  }
  DrawGameEnd(*this);  // the score over the game-over and all-rooms-done pictures
  // A kept frame was drawn only within its parts: nothing else needs to be
  // compared or sent.
  if (kept)
    DXDraw.FlipChanged(drawn);
  else
    DXDraw.Flip();
  MarkFirstFrame();
  lastMenu = {titleScreen == 0, DXDraw.Flips(), desk.Changes(), Pradziai.Changes(), hoverItem};
}

void TMain::DXDrawMouseMove(int32_t x, int32_t y) {
  const int32_t previous = hoverItem;
  hoverItem = 0;
  // Leaving the menu's column sideways drops the highlight without a sound.
  if (!Walpaper.Enabled() || titleScreen != 0 || x < kMenuLeft || x > kMenuRight) return;
  hoverItem = ItemAt(y);
  if (hoverItem != previous) DXSound1.Play(Sound::Blip);
}

void TMain::DXDrawMouseDown(int32_t x, int32_t y) {
  if (Walpaper.Enabled()) {
    if (titleScreen != 0) {
      // Any click leaves the game-over or all-done picture for the menu.
      titleScreen = 0;
      return;
    }
    DXSound1.Play(Sound::SmallBlast);
    // The click acts on the item the last pointer movement highlighted.
    switch (hoverItem) {
      case 1:
        if (world.roomCount == 0 && world.settings.randomRooms == 0) {
          // Nothing to play: the menu stays, with its pointer, and says how to
          // get a room.
          ErrorBox(kNoRooms);
          break;
        }
        {
          const uint16_t from = ChooseStartRoom(*this);  // the furthest room, when the player goes on there
          if (from == 0) break;
          ChooseScreen(TScreen::Play);
          FreshWorld(world);
          world.lives = world.settings.startLives;
          world.roomNumber = uint16_t(from - 1);
          i_zaidima();
        }
        break;
      case 2:
        ChooseScreen(TScreen::Editor);
        edit = {};
        world.mapScale = 0;
        world.selection = 0;
        if (QuestionBox("Ar kambarį daryti random?") == TDialogAnswer::Yes) {
          random_ka(false);
          return;
        }
        try {
          i_kurima();
        } catch (...) {
          // A size that is not a number keeps the title menu, which the mouse
          // works: its pointer comes back.
          SetPointer(TPointer::Hand);
          throw;
        }
        break;
      case 3:
        SwitchScreen(TScreen::Options);
        break;
      case 4:
        SwitchScreen(TScreen::Info);
        world.selection = 0;
        break;
      case 5:
        Close();
        break;
      default:
        break;
    }
  }
  OptionsMouseDown(x, y);
}
