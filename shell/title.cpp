#include "shell/title.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/draw.h"
#include "platform/first_frame.h"
#include "shell/form_parts.h"
#include "shell/kept_settings.h"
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

void TTitleScreen::Show(TTitleShows::Kind kind) {
  shows = kind;
  if (kind == TTitleShows::GameOver) animCounter = 0;
}

void TTitleScreen::Enter() { ShowTitlePictures(parts_, shows); }

void TTitleScreen::Leave() { LeaveTitlePictures(parts_); }

void TTitleScreen::Tick() {
  TFormParts& m = parts_;
  ++animCounter;
  m.LoopMusic();
  // A choice of another screen lets the pictures go even when that screen
  // never starts (the editor's room size is not a number): the title left
  // running reads them again.
  ShowTitlePictures(m, shows);
  const bool menu = shows == TTitleShows::Menu;
  if (menu && hoverItem != 0) MakeItemGlow(m, hoverItem);
  TSurface& screen = m.DXDraw.Surface;
  std::vector<TRect> parts;
  if (menu) parts = MenuParts(m.Pradziai);
  const bool kept = menu && lastMenu.kept && lastMenu.flips == m.DXDraw.Flips() &&
                    lastMenu.deskChanges == m.desk.Changes() && lastMenu.pictureChanges == m.Pradziai.Changes();
  std::vector<bool> redraw(parts.size(), true);
  std::vector<TRect> drawn;  // where a kept frame changed
  if (kept) {
    redraw = PartsToRedraw(parts, hoverItem, lastMenu.hover);
    for (size_t i = 0; i < parts.size(); ++i)
      if (redraw[i]) {
        DrawPictureIn(screen, m.desk, shows, 0, 0, parts[i]);
        drawn.push_back(parts[i]);
      }
  } else {
    DrawPicture(screen, m.desk, shows, 0, 0);
  }
  // The game-over picture shows alone for 4 s before its overlay joins it.
  if (shows == TTitleShows::GameOver && animCounter >= 100) DrawPicture(screen, m.desk, Desk::PressAKey, 0, 0);
  if (menu) {
    // The glows follow the system clock, so they jump to their new phase
    // when the program becomes active again.
    const int32_t now = int32_t(Platform->Milliseconds());
    DrawRotatedAlpha(screen, m.Pradziai, Pradziai::Emblem, kEmblemX, kEmblemY, kEmblemW, kEmblemH, 0.5, 0.5,
                     animCounter, Opacity(animCounter));
    const int32_t wave = int32_t(uint32_t(animCounter) * 5u);
    DrawWavy(screen, m.Pradziai, 7 + GlowStep(now / 25), kLogoX, kLogoY, m.Pradziai.Width(Pradziai::Logo),
             m.Pradziai.Height(Pradziai::Logo), kLogoSwing, 73, wave);
    for (int32_t item = 1; item <= kItems; ++item) {
      if (!redraw[kFirstItemPart + size_t(item - 1)]) continue;
      if (item != hoverItem)
        DrawPicture(screen, m.Pradziai, item, kMenuLeft, ItemTop(item));
      else
        DrawPicture(screen, m.Pradziai, 7 + 10 * item + GlowStep(now / 10),
                    kMenuLeft + kHighlightShift, ItemTop(item));
    }
  }
  // A kept frame was drawn only within its parts: nothing else needs to be
  // compared or sent.
  if (kept)
    m.DXDraw.FlipChanged(drawn);
  else
    m.DXDraw.Flip();
  MarkFirstFrame();
  lastMenu = {menu, m.DXDraw.Flips(), m.desk.Changes(), m.Pradziai.Changes(), hoverItem};
}

bool TTitleScreen::Key(uint16_t key) {
  // The game-over and all-rooms-done pictures give way to the menu at any key.
  if (shows != TTitleShows::Menu) {
    shows = TTitleShows::Menu;
    return true;
  }
  if (key == vk::Escape) parts_.Close();
  return false;
}

void TTitleScreen::MouseMove(int32_t x, int32_t y) {
  const int32_t previous = hoverItem;
  hoverItem = 0;
  // Leaving the menu's column sideways drops the highlight without a sound.
  if (shows != TTitleShows::Menu || x < kMenuLeft || x > kMenuRight) return;
  hoverItem = ItemAt(y);
  if (hoverItem != previous) parts_.DXSound1.Play(Sound::Blip);
}

void TTitleScreen::MouseDown(int32_t x, int32_t y) {
  (void)x, (void)y;
  TFormParts& m = parts_;
  World& world = m.world;
  if (shows != TTitleShows::Menu) {
    // Any click leaves the game-over or all-done picture for the menu.
    shows = TTitleShows::Menu;
    return;
  }
  m.DXSound1.Play(Sound::SmallBlast);
  // The click acts on the item the last pointer movement highlighted.
  switch (hoverItem) {
    case 1:
      if (world.roomCount == 0 && world.settings.randomRooms == 0) {
        // Nothing to play: the menu stays, with its pointer, and says how to
        // get a room.
        ErrorBox(kNoRooms);
        break;
      }
      moves_.Choose(TScreen::Play);
      FreshWorld(world);
      world.lives = world.settings.startLives;
      moves_.StartNextRoom();
      break;
    case 2:
      try {
        moves_.OpenEditor();
      } catch (...) {
        // A size that is not a number keeps the title menu, which the mouse
        // works: its pointer comes back.
        m.SetPointer(TPointer::Hand);
        throw;
      }
      break;
    case 3:
      moves_.Switch(TScreen::Options);
      // The settings file is brought up to date as the options open.
      KeepSettings(m);
      break;
    case 4:
      moves_.Switch(TScreen::Info);
      break;
    case 5:
      m.Close();
      break;
    default:
      break;
  }
}
