// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/play_screen.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/random.h"
#include "play/game_step.h"
#include "rooms/room_file.h"
#include "rooms/room_store.h"
#include "shell/editor_tools.h"
#include "shell/form_parts.h"
#include "shell/keyboard.h"
#include "shell/progress.h"
#include "view/map_view.h"
#include "view/play_frame.h"
#include "view/side_column.h"
#include "world/room_generator.h"
#include "weapons/weapon_table.h"
#include "world/room_start.h"

namespace {

constexpr int32_t kSoundSelect = Sound::Blip;

// The background is drawn at random from Backgrounds, and the view is covered by
// its tiles: backgroundTilesX across and backgroundTilesY down, one more each
// way for the scroll.
void ChooseBackground(TFormParts& m) {
  World& w = m.world;
  if (m.Backgrounds.Count() < 1) {
    w.backgroundIndex = -1;
    return;
  }
  w.backgroundIndex = w.random.Below(m.Backgrounds.Count());
  w.backgroundTilesX = 780 / m.Backgrounds.Width(w.backgroundIndex);
  w.backgroundTilesY = 600 / m.Backgrounds.Height(w.backgroundIndex);
}

}  // namespace

void TPlayScreen::Tick() {
  TFormParts& m = parts_;
  World& world = m.world;
  if (ProgressTick(m, TScreen::Play)) return;  // a moment holds the game still
  if (!m.tape.BeforeTick(*this)) return;  // a replay ended there and left for the title
  m.LoopMusic();
  if (world.paused == 1) {
    // The weapon keys of a paused game still step the weapon on.
    StepWeaponForKeys();
    m.display.Fill(colours::Black);
    DrawPause(m.display);
    m.display.Flip();
    return;
  }
  const TPictures pictures = m.Pictures();
  TDrawList& frame = m.display.StartFrame();
  frame.Fill(colours::Black);
  world.events.Clear();
  // A found run shown over the editor's room plays its own input.
  uint8_t shownSteps = 0;
  if (!FeedShownRun(m, shownSteps)) m.tape.ReadInput(m.inputDevice);
  TTickInput input = TickInputOf(m.inputDevice);
  input.weaponSteps = uint8_t((TakeWeaponSteps() + shownSteps) % kWeaponCount);
  PlayStep(world, input);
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
  // not start the game again from the first room. No screen runs while the
  // next room is read.
  EndPlayStep(world);
  ProgressRulesDone(m, InPlay());
  if (InPlay() && world.events.Has(TEventKind::RoomCompleted)) {
    m.tape.RoomCompleted();
    moves_.Start(TScreen::None);
    StartNextRoom();
  }
  EarnNets(world);
  DrawMap(frame, world, true);
  DrawNumbers(frame, world);
  world.events.Clear();
  ProgressEndOfTick(m);
  m.display.FlipFrame();
}

bool TPlayScreen::Key(uint16_t key) {
  TFormParts& m = parts_;
  // A key ends a moment and does nothing else.
  if (MomentKey(m, key)) return true;
  // Esc in a try goes straight back to the editor: nothing of the try is
  // kept. The editor does not take the same Esc as its own, which would ask
  // whether to leave.
  if (m.edit.beforeTry && key == vk::Escape) {
    m.inputDevice.TakePress(vk::Escape);
    moves_.Switch(TScreen::Editor);
    return true;
  }
  // The player's own keys reach play as the usual keys of their commands.
  const uint16_t played = PlayedKey(m.keys, key);
  if (played == key) return KeyOfPlay(key);
  if (played != 0) PlayKey(played);
  return true;
}

bool TPlayScreen::KeyOfPlay(uint16_t key) {
  TFormParts& m = parts_;
  World& world = m.world;
  m.tape.KeyInPlay(key);
  if (key == vk::Escape) {
    // The game stands still behind the question, and goes on unpaused after a
    // No even when P had paused it before. "Ne" is focused, so that Esc and
    // then Enter, the next-weapon key, out of habit keeps the game.
    world.paused = 1;
    if (m.tape.QuitAnswer([] { return WarningBox(Tr("Ar tikrai išeinate?"), TDialogAnswer::No); }) == TDialogAnswer::Yes)
      EndGame(true);
    world.paused = 0;
  }
  // Enter or the backquote key steps to the next weapon, in the next tick.
  if (key == vk::Return || key == vk::Backquote) {
    m.soundOut.Play(kSoundSelect);
    weaponSteps_ = uint8_t((weaponSteps_ + 1) % kWeaponCount);
  }
  // Backspace: a player stuck in a room gives up this life. It goes exactly
  // as a death: the room starts again with one life less, or, with no life
  // left, the game is over.
  if (key == vk::Back) EndGame(false);
  return false;
}

bool TPlayScreen::CloseQuery() {
  // A try with changes to the editor's room not saved: the try ends first,
  // so that Atšaukti leaves the player in the editor with the room as it was,
  // and the editor asks.
  const TEditSession& edit = parts_.edit;
  if (!edit.beforeTry || !UnsavedChanges(edit, *edit.beforeTry)) return true;
  moves_.Switch(TScreen::Editor);
  return moves_.MayClose();
}

void TPlayScreen::PlayEventSounds() {
  std::vector<TGameEvent>& list = parts_.world.events.list;
  size_t kept = 0;
  for (const TGameEvent& e : list) {
    if (e.kind == TEventKind::Sound)
      parts_.soundOut.Play(e.sound);
    else
      list[kept++] = e;
  }
  list.resize(kept);
}

bool TPlayScreen::ActOnDeath() {
  World& world = parts_.world;
  if (!world.events.Has(TEventKind::HeroDied)) return false;
  std::erase_if(world.events.list, [](const TGameEvent& e) { return e.kind == TEventKind::HeroDied; });
  EndGame(false);
  return true;
}

uint8_t TPlayScreen::TakeWeaponSteps() {
  const uint8_t steps = weaponSteps_;
  weaponSteps_ = 0;
  return steps;
}

void TPlayScreen::StepWeaponForKeys() {
  TTickInput keys;
  keys.weaponSteps = TakeWeaponSteps();
  StepWeapon(parts_.world, keys);
}

void TPlayScreen::TakeLastKeys() { StepWeaponForKeys(); }

void TPlayScreen::EndGame(bool toTitle) { EndGame(toTitle, false); }

void TPlayScreen::EndGame(bool toTitle, bool allRoomsDone) {
  TFormParts& m = parts_;
  ProgressLeaving(m, toTitle, allRoomsDone);
  if (!toTitle && LoseLife(m.world)) {
    // A life is lost and the same room starts again at once; the screen,
    // the music and the pointer stay as they are.
    StartNextRoom();
    return;
  }
  // A try of the editor's room ends in the editor, never on the title.
  if (m.edit.beforeTry) {
    moves_.Switch(TScreen::Editor);
    return;
  }
  m.tape.GameEnds(*this);
  if (!toTitle) moves_.ShowOnTitle(TTitleShows::GameOver);
  moves_.Switch(TScreen::Title);
  LeaveRoom(m.world);
}

void TPlayScreen::StartNextRoom() {
  TFormParts& m = parts_;
  ProgressRoomStarts(m);
  World& world = m.world;
  if (m.edit.beforeTry) {
    NextTry();
    return;
  }
  m.tape.RoomStarts(world);
  Randomize(world.random);
  StartRoom(world);
  weaponSteps_ = 0;  // a room starts with the bomb, whatever was pressed before
  if (world.settings.randomRooms == 1) MakeRandomRoom(true);
  ChooseBackground(m);
  if (world.roomCount == 0 || world.settings.randomRooms == 1) return;

  // The room after the last of the list is the end of it; counted before
  // the step, so that a list of 65535 rooms (the 16-bit count at its
  // highest) does not wrap round to room 0.
  if (world.roomNumber >= world.roomCount) {
    world.roomNumber = 0;
    moves_.ShowOnTitle(TTitleShows::AllRoomsDone);
    EndGame(true, true);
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
    EndGame(true);  // also puts roomNumber back to 0, so the next game starts at room 1
    throw;
  }
  ApplyRoom(world, room);
  moves_.Start(TScreen::Play);
}

// A try plays the editor's room as the only room of a list: a death with
// lives left has stepped roomNumber back to 0 and starts it again; after it
// is completed the try ends.
void TPlayScreen::NextTry() {
  TFormParts& m = parts_;
  World& world = m.world;
  if (world.roomNumber >= 1) {
    moves_.Switch(TScreen::Editor);
    return;
  }
  Randomize(world.random);
  StartRoom(world);
  weaponSteps_ = 0;  // a room starts with the bomb, whatever was pressed before
  ChooseBackground(m);
  const std::string text = RoomFileText(*m.edit.beforeTry);
  TRoom room;
  try {
    ReadRoomBytes(std::vector<uint8_t>(text.begin(), text.end()), m.edit.fileName, room);
  } catch (const EGameError&) {
    moves_.Switch(TScreen::Editor);
    throw;
  }
  ApplyRoom(world, room);
  world.roomNumber = 1;
  moves_.Start(TScreen::Play);
}

void TPlayScreen::MakeRandomRoom(bool toGame) {
  World& world = parts_.world;
  Randomize(world.random);
  RandomRoom(world);
  // The editor's cursor starts where the generator put the hero (in room
  // pixels, with the view at the room's corner): the view scrolls on to it.
  if (!toGame) {
    world.cursorX = world.hero.x;
    world.cursorY = world.hero.y;
  }
  moves_.Start(toGame ? TScreen::Play : TScreen::Editor);
}

void TPlayScreen::DrawMapNow(bool showHero) {
  TDrawList map;
  DrawMap(map, parts_.world, showHero);
  map.Draw(parts_.display.Surface);
}

void TPlayScreen::MapDotNow(int32_t x, int32_t y, TColor16 colour) {
  TDrawList dot;
  MapDot(dot, parts_.world, x, y, colour);
  dot.Draw(parts_.display.Surface);
}

World& TPlayScreen::DeckWorld() { return parts_.world; }

TDisplay& TPlayScreen::DeckDisplay() { return parts_.display; }

bool TPlayScreen::InPlay() const { return moves_.Runs(TScreen::Play); }

void TPlayScreen::PlayKey(uint16_t key) {
  if (!KeyOfPlay(key)) KeyOfEveryScreen(parts_, key);
}

void TPlayScreen::StartGame(uint8_t lives, uint16_t roomNumber) {
  World& w = parts_.world;
  moves_.ShowOnTitle(TTitleShows::Menu);
  moves_.Choose(TScreen::Play);
  FreshWorld(w);
  w.lives = lives;
  w.roomNumber = roomNumber;
  StartNextRoom();
}
