// The title screen: its tick, the menu under the pointer, the clicks that
// leave for the other screens, and WalpaperAct, the one way back to it.
#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/first_frame.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "shell/title_frame.h"
#include "shell/title_pictures.h"
#include "world/room_start.h"

namespace {

const char* const kNoRooms =
    "Kambarių sąraše nėra nė vieno kambario. Kambarį sukurkite redaktoriumi (antrasis meniu punktas) "
    "ir jį įrašykite, arba nustatymuose įjunkite atsitiktinius kambarius.";

// The item whose band holds y (the picture's top and the next 70 rows), or 0
// in the gaps between them.
int32_t ItemAt(int32_t y) {
  for (int32_t item = 1; item <= kMenuItems; ++item)
    if (y >= MenuItemTop(item) && y <= MenuItemTop(item) + 70) return item;
  return 0;
}

}  // namespace

void TMain::WalpaperAct(bool toTitle) {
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
  ++animCounter;
  LoopMusic();
  // A choice of another screen lets the pictures go even when that screen
  // never starts (the editor's room size is not a number): the title left
  // running reads them again.
  ShowTitlePictures(*this);
  if (titleScreen == 0 && hoverItem != 0) MakeItemGlow(*this, hoverItem);
  DrawTitleFrame(DXDraw.StartFrame(), {titleScreen, animCounter, hoverItem, Platform->Milliseconds()},
                 {desk, Pradziai});
  DXDraw.FlipFrame();
  MarkFirstFrame();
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
        ChooseScreen(TScreen::Play);
        FreshWorld(world);
        world.lives = world.settings.startLives;
        i_zaidima();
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
