// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the components, the resources (the title's own held
// until the title is left), the settings' start values, and the room list
// read at every activation.
#include <vector>

#include "asset_names.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/kept_settings.h"
#include "shell/main_form.h"
#include "shell/title_pictures.h"

namespace {

const char* const kRoomListFile = "Kambariai\\info.MG";

// Loads one list the screens cannot work without. A file that is missing or
// broken is reported once, naming it, and the program ends: every screen
// draws from these lists.
template <typename Load>
bool Required(const Load& load) {
  try {
    load();
    return true;
  } catch (const EGameError& error) {
    ErrorBox(error.what());
    Application.Terminate();
    return false;
  }
}

template <typename List>
bool LoadRequired(List& list, const char* relative, const auto&... keep) {
  return Required([&] { list.LoadFromFile(GamePath(relative), keep...); });
}

// The same for a list checked now and read when a screen first draws it.
bool CheckRequired(TPictureList& list, const char* relative) {
  return Required([&] { list.LoadWhenDrawn(GamePath(relative)); });
}

}  // namespace

void TMain::CreateComponents() {
  ConnectClocks();
  soundOut.Initialize();
}

void TMain::FormCreate() {
  title.shows = TTitleShows::Menu;
  // The window is 800 x 600 from the platform's side; nothing to size here.

  if (!LoadRequired(soundEffects, "Music\\garsas.dxw")) return;
  soundOut.Load(soundEffects);
  // The logo's glow frames are made first, while little else is held: the
  // copies they are made in are let go before the other lists take memory.
  if (!LoadRequired(MenuPictures, "Image\\pradziai.dxg")) return;
  LayGlowFrames(MenuPictures);
  if (!LoadRequired(Backdrops, "Image\\desk.dxg", TitleDeskPictures(title.shows))) return;
  // The pictures of play, the editor, the options and the info pages are
  // checked now and read when one of those screens first draws them: the
  // title, the first screen, draws none of them.
  if (!CheckRequired(Figures, "Image\\zmogai.dxg")) return;
  if (!CheckRequired(Blocks, "Image\\siena.dxg")) return;
  if (!CheckRequired(WeaponPictures, "Image\\ginklai.dxg")) return;
  if (!CheckRequired(ItemPictures, "Image\\rinkimui.dxg")) return;

  // Backgrounds are a nicety: without them (or with a broken file, which is
  // reported) the game plays on a black field.
  Backgrounds.Clear();
  const std::string backgrounds = GamePath("Image\\fonai.dxg");
  if (FileExists(backgrounds)) {
    try {
      Backgrounds.LoadWhenDrawn(backgrounds);
    } catch (const EGameError& error) {
      Backgrounds.Clear();
      ErrorBox(error.what());
    }
  }

  soundOut.Play(Sound::Jingle);

  world.roomNumber = 0;
  world.netsEarned = 0;
  RestoreSettings(*this);

  title.lists.Hold(*this);
  // A save cut off in an earlier run is finished or forgotten before the
  // list is read.
  RecoverRoomStore();

  Switch(TScreen::Title);
}

void TMain::FormActivate() {
  uint16_t& roomCount = world.roomCount;
  roomCount = 0;
  const std::string list = GamePath(kRoomListFile);
  if (!PathTaken(list)) {
    // A missing list is made empty, and so is a missing rooms folder, so that
    // the editor has a list to add its rooms to. If even that fails the list
    // simply stays empty.
    MakeFolder(GamePath("Kambariai"));
    CreateEmptyFile(list);
    return;
  }
  try {
    KeepRoomList(world, ReadRoomList(ReadRoomStoreFile("info.MG", kMaxRoomListBytes)));
  } catch (const EGameError& error) {
    ErrorBox(error.what());
  }
}
