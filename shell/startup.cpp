// The program's start: the components, the resources (the title's own held
// until the title is left), the settings' start values, the room list read
// at every activation, and the music every screen plays.
#include <array>
#include <cmath>
#include <numbers>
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
#include "shell/screens.h"
#include "shell/scores_screen.h"
#include "shell/title_pictures.h"

namespace {

const char* const kRoomListFile = "Kambariai\\info.MG";

// Loads one list the screens cannot work without. A file that is missing or
// broken is reported once, naming it, and the program ends: every screen
// draws from these lists.
template <typename List>
bool LoadRequired(List& list, const char* relative, const auto&... keep) {
  try {
    list.LoadFromFile(GamePath(relative), keep...);
    return true;
  } catch (const EGameError& error) {
    ErrorBox(error.what());
    Application.Terminate();
    return false;
  }
}

std::array<double, 256> MakeTurnTable() {
  std::array<double, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = std::cos(2 * std::numbers::pi * double(i) / 256.0);
  return table;
}

// Filled once when the program starts; every screen's swinging and pulsing
// reads it.
const std::array<double, 256> turnTable = MakeTurnTable();

}  // namespace

double turnCos(int32_t i) { return turnTable[size_t(i & 255)]; }

void TMain::CreateComponents() {
  Walpaper.OnTimer = [this] { WalpaperTimer(); };
  DXTimer.OnTimer = [this] { DXTimerTimer(); };
  DXTimer1.OnTimer = [this] { DXTimer1Timer(); };
  OPTIONS.OnTimer = [this] { OPTIONSTimer(); };
  info_clock.OnTimer = [this] { info_clockTimer(); };
  scores_clock.OnTimer = [this] { ScoresScreenTick(*this); };
  DXSound1.Initialize();
}

void TMain::FormCreate() {
  titleScreen = 0;
  // The window is 800 x 600 from the platform's side; nothing to size here.

  if (!LoadRequired(DXWaveList1, "Music\\garsas.dxw")) return;
  DXSound1.Load(DXWaveList1);
  if (!LoadRequired(desk, "Image\\desk.dxg", TitleDeskPictures(*this))) return;
  if (!LoadRequired(Zmogai, "Image\\zmogai.dxg")) return;
  if (!LoadRequired(Siena, "Image\\siena.dxg")) return;
  if (!LoadRequired(Ginklai, "Image\\ginklai.dxg")) return;
  if (!LoadRequired(Rinkimui, "Image\\rinkimui.dxg")) return;
  if (!LoadRequired(Pradziai, "Image\\pradziai.dxg")) return;

  // Backgrounds are a nicety: without them (or with a broken file, which is
  // reported) the game plays on a black field.
  fonai.Clear();
  const std::string backgrounds = GamePath("Image\\fonai.dxg");
  if (FileExists(backgrounds)) {
    try {
      fonai.LoadFromFile(backgrounds);
    } catch (const EGameError& error) {
      fonai.Clear();
      ErrorBox(error.what());
    }
  }

  DXSound1.Play(Sound::Jingle);

  world.roomNumber = 0;
  world.netsEarned = 0;
  RestoreSettings(*this);

  LayGlowFrames(Pradziai);
  HoldTitlePictures(*this);
  // A save cut off in an earlier run is finished or forgotten before the
  // list is read.
  RecoverRoomStore();

  SwitchScreen(TScreen::Title);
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

void TMain::Close() { Application.Terminate(); }

void TMain::SetPointer(TPointer pointer) { Platform->SetPointer(pointer); }

void TMain::PlayMusic(const std::string& name) {
  const std::string path = GamePath(name);
  if (!FileExists(path) || world.settings.musicOn != 1) {
    // A track already playing plays on to its end and is not repeated.
    MediaPlayer.FileName.clear();
    return;
  }
  MediaPlayer.FileName = path;
  try {
    MediaPlayer.Open();
    MediaPlayer.Play();
  } catch (const EGameError& error) {
    // The screen goes on in silence; with no file name LoopMusic leaves the
    // player alone until the next screen asks for its music.
    MediaPlayer.FileName.clear();
    ErrorBox(error.what());
  }
}

void TMain::LoopMusic() {
  if (MediaPlayer.FileName.empty() || !MediaPlayer.IsOpen() || world.settings.musicOn != 1) return;
  if (MediaPlayer.Position() < MediaPlayer.Length()) return;
  try {
    MediaPlayer.Rewind();
    MediaPlayer.Play();
  } catch (const EGameError& error) {
    MediaPlayer.FileName.clear();
    ErrorBox(error.what());
  }
}
