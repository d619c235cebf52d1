// The play screen: its tick (the rule step, its events, the frame), the way
// every room starts (i_zaidima) and the generated room (random_ka).
#include "platform/errors.h"
#include "platform/random.h"
#include "play/game_step.h"
#include "rooms/room_file.h"
#include "shell/editor_tools.h"
#include "shell/main_form.h"
#include "shell/progress.h"
#include "shell/screens.h"
#include "view/map_view.h"
#include "view/play_frame.h"
#include "view/side_column.h"
#include "world/room_generator.h"
#include "world/room_start.h"

namespace {

// The background is drawn at random from fonai, and the view is covered by
// its tiles: auxX across and auxY down, one more each way for the scroll.
void ChooseBackground(TMain& m) {
  World& w = m.world;
  if (m.fonai.Count() < 1) {
    w.backgroundIndex = -1;
    return;
  }
  w.backgroundIndex = Random(m.fonai.Count());
  w.auxX = 780 / m.fonai.Width(w.backgroundIndex);
  w.auxY = 600 / m.fonai.Height(w.backgroundIndex);
}

}  // namespace

void TMain::DXTimerTimer() {
  if (ProgressTick(*this)) return;  // a moment holds the game still
  if (!tape.BeforeTick(*this)) return;  // a replay ended there and left for the title
  LoopMusic();
  if (world.paused == 1) {
    DXDraw.Fill(colours::Black);
    DrawPause(DXDraw);
    DXDraw.Flip();
    return;
  }
  const TPictures pictures = Pictures();
  TDrawList& frame = DXDraw.StartFrame();
  frame.Fill(colours::Black);
  world.events.Clear();
  // A found run shown over the editor's room plays its own input.
  if (!FeedShownRun(*this)) tape.ReadInput(DXInput);
  PlayStep(world, DXInput);
  DrawPlayField(frame, pictures, world);
  PlayEventSounds();
  // A blast, a laser or a creature that reached the hero has recorded the
  // death and stopped the walk of the lists there. The death is acted on at
  // this one point (the same room read anew, or the title after the last
  // life) and the walk goes on with the state the death left.
  while (ActOnDeath()) {
    ResumePlayStep(world);
    PlayEventSounds();
  }
  DrawActors(frame, pictures, world);
  DrawSideColumn(frame, pictures, world);
  DrawItemPile(frame, pictures, world);

  // The next room starts only while the play screen still runs: a game lost
  // in this same tick has left for the title, and its last item taken must
  // not start the game again from the first room.
  EndPlayStep(world);
  ProgressRulesDone(*this);
  if (DXTimer.Enabled() && world.events.Has(TEventKind::RoomCompleted)) {
    tape.RoomCompleted();
    DXTimer.SetEnabled(false);
    i_zaidima();
  }
  EarnNets(world);
  DrawMap(frame, world, true);
  DrawNumbers(frame, world);
  world.events.Clear();
  ProgressEndOfTick(*this);
  DXDraw.FlipFrame();
}

void TMain::PlayEventSounds() {
  std::vector<TGameEvent>& list = world.events.list;
  size_t kept = 0;
  for (const TGameEvent& e : list) {
    if (e.kind == TEventKind::Sound)
      DXSound1.Play(e.sound);
    else
      list[kept++] = e;
  }
  list.resize(kept);
}

bool TMain::ActOnDeath() {
  if (!world.events.Has(TEventKind::HeroDied)) return false;
  std::erase_if(world.events.list, [](const TGameEvent& e) { return e.kind == TEventKind::HeroDied; });
  WalpaperAct(false);
  return true;
}

// Starts the next room of the list: from the title menu, after a completed
// room, or again after a death (the death stepped roomNumber back first).
void TMain::i_zaidima() {
  ProgressRoomStarts(*this);
  if (edit.beforeTry) {
    NextTry();
    return;
  }
  tape.RoomStarts(world);
  Randomize();
  StartRoom(world);
  if (world.settings.randomRooms == 1) random_ka(true);
  ChooseBackground(*this);
  if (world.roomCount == 0 || world.settings.randomRooms == 1) return;

  // The room after the last of the list is the end of it; counted before
  // the step, so that a list of 65535 rooms (the 16-bit count at its
  // highest) does not wrap round to room 0.
  if (world.roomNumber >= world.roomCount) {
    world.roomNumber = 0;
    titleScreen = 2;  // every room of the list is done
    WalpaperAct(true);
    return;
  }
  ++world.roomNumber;

  // The room is read apart from the world and only a whole, sound room is put
  // into play. A broken one never starts: the player is back on the title menu
  // (with its pointer and music) and sees the error, and no game tick runs on
  // a half-read world.
  TRoom room;
  try {
    ReadListedRoom(world.roomFiles[world.roomNumber], room);
  } catch (const EGameError&) {
    WalpaperAct(true);  // also puts roomNumber back to 0, so the next game starts at room 1
    throw;
  }
  ApplyRoom(world, room);
  StartScreen(TScreen::Play);
}

// A try plays the editor's room as the only room of a list: a death with
// lives left has stepped roomNumber back to 0 and starts it again; after it
// is completed the try ends.
void TMain::NextTry() {
  if (world.roomNumber >= 1) {
    EndTry();
    return;
  }
  Randomize();
  StartRoom(world);
  ChooseBackground(*this);
  const std::string text = RoomFileText(*edit.beforeTry);
  TRoom room;
  try {
    ReadRoomBytes(std::vector<uint8_t>(text.begin(), text.end()), edit.fileName, room);
  } catch (const EGameError&) {
    EndTry();
    throw;
  }
  ApplyRoom(world, room);
  world.roomNumber = 1;
  StartScreen(TScreen::Play);
}

void TMain::random_ka(bool toGame) {
  RandomRoom(world);
  StartScreen(toGame ? TScreen::Play : TScreen::Editor);
}

void TMain::MAPAS(bool showHero) {
  TDrawList map;
  DrawMap(map, world, showHero);
  map.Draw(DXDraw.Surface);
}

void TMain::taskas(int32_t x, int32_t y, TColor16 colour) {
  TDrawList dot;
  MapDot(dot, world, x, y, colour);
  dot.Draw(DXDraw.Surface);
}
