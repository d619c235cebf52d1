// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/title.h"

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/first_frame.h"
#include "platform/messages.h"
#include "shell/form_parts.h"
#include "shell/kept_settings.h"
#include "shell/progress.h"
#include "shell/title_frame.h"
#include "shell/title_pictures.h"
#include "world/room_start.h"

namespace {

const char* const kNoRooms = TrLater(
    "Kambarių sąraše nėra nė vieno kambario. Kambarį sukurkite redaktoriumi (antrasis meniu punktas) "
    "ir jį įrašykite, arba nustatymuose įjunkite atsitiktinius kambarius.");

// The item whose band holds y (the picture's top and the next 70 rows), or 0
// in the gaps between them.
int32_t ItemAt(int32_t y) {
  for (int32_t item = 1; item <= kMenuItems; ++item)
    if (y >= MenuItemTop(item) && y <= MenuItemTop(item) + 70) return item;
  return 0;
}

// The item after (step 1) or before (step -1) `item`, round the menu; from
// none, the first.
int32_t SteppedItem(int32_t item, int32_t step) {
  if (item == 0) return 1;
  return (item - 1 + step + kMenuItems) % kMenuItems + 1;
}

}  // namespace

void TTitleScreen::Show(TTitleShows::Kind kind) {
  shows = kind;
  if (kind == TTitleShows::GameOver) animCounter = 0;
}

void TTitleScreen::Enter() { lists.Show(parts_, shows); }

void TTitleScreen::Leave() { lists.Leave(parts_); }

void TTitleScreen::Tick() {
  TFormParts& m = parts_;
  if (ProgressTick(m, TScreen::Title)) return;  // the death that ended the game, held
  ++animCounter;
  m.LoopMusic();
  // A choice of another screen lets the pictures go even when that screen
  // never starts (the editor's room size is not a number): the title left
  // running reads them again.
  lists.Show(m, shows);
  if (shows == TTitleShows::Menu && hoverItem != 0) lists.MakeItemGlow(m, hoverItem);
  TDrawList& frame = m.display.StartFrame();
  DrawTitleFrame(frame, {shows, animCounter, hoverItem, Platform->Milliseconds()}, {m.Backdrops, m.MenuPictures});
  DrawGameEnd(frame, m, shows);  // the score over the game-over and all-rooms-done pictures
  m.display.FlipFrame();
  MarkFirstFrame();
}

bool TTitleScreen::Key(uint16_t key) {
  // A key ends the moment of the death that ended the game, and nothing else.
  if (MomentKey(parts_, key)) return true;
  // The game-over and all-rooms-done pictures give way to the menu at any key.
  if (shows != TTitleShows::Menu) {
    shows = TTitleShows::Menu;
    return true;
  }
  if (key == vk::Escape) parts_.Close();
  // R: the best games and room times.
  if (key == vk::Letter('R')) {
    moves_.Switch(TScreen::Scores);
    return true;
  }
  // Down and Up step the highlight round the items, from none to the
  // first, with the sound of the pointer moving onto an item.
  if (key == vk::Down || key == vk::Up) {
    hoverItem = SteppedItem(hoverItem, key == vk::Down ? 1 : -1);
    parts_.soundOut.Play(Sound::Blip);
    return true;
  }
  // Enter or Space chooses the highlighted item as a click does; with none
  // highlighted they do nothing here, as before. The press is used up, so
  // that the game or the editor it opens does not take it as fire.
  if ((key == vk::Return || key == vk::Space) && hoverItem != 0) {
    parts_.inputDevice.TakePress(key);
    Choose();
    return true;
  }
  return false;
}

void TTitleScreen::MouseMove(int32_t x, int32_t y) {
  const int32_t previous = hoverItem;
  hoverItem = 0;
  // Leaving the menu's column sideways drops the highlight without a sound.
  if (shows != TTitleShows::Menu || x < kMenuLeft || x > kMenuRight) return;
  hoverItem = ItemAt(y);
  if (hoverItem != previous) parts_.soundOut.Play(Sound::Blip);
}

void TTitleScreen::MouseDown(int32_t x, int32_t y) {
  (void)x, (void)y;
  if (shows != TTitleShows::Menu) {
    // Any click leaves the game-over or all-done picture for the menu.
    shows = TTitleShows::Menu;
    return;
  }
  Choose();
}

void TTitleScreen::Choose() {
  TFormParts& m = parts_;
  World& world = m.world;
  m.soundOut.Play(Sound::SmallBlast);
  // The click acts on the item the last pointer movement highlighted.
  switch (hoverItem) {
    case 1:
      if (world.roomCount == 0 && world.settings.randomRooms == 0) {
        // Nothing to play: the menu stays, with its pointer, and says how to
        // get a room.
        ErrorBox(Tr(kNoRooms));
        break;
      }
      {
        const uint16_t from = ChooseStartRoom(m);  // the furthest room, when the player goes on there
        if (from == 0) break;
        moves_.Choose(TScreen::Play);
        FreshWorld(world);
        world.lives = world.settings.startLives;
        world.roomNumber = uint16_t(from - 1);
        moves_.StartNextRoom();
      }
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
