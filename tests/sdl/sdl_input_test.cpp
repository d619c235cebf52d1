// SPDX-License-Identifier: GPL-3.0-or-later
// Gamepads and joysticks through SDL, with SDL's virtual devices standing in
// for real ones: a gamepad's buttons and stick are the keys of the game's
// commands, gamepads come and go while the game runs, a joystick SDL does not
// know as a gamepad is read as before, and the player's own mapping is used.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/keymap.h"
#include "platform/dialogs.h"
#include "platform/sdl/sdl_platform.h"
#include "play/game_step.h"
#include "rooms/room_file.h"
#include "shell/game_tape.h"
#include "shell/main_form.h"
#include "shell/screens.h"
#include "support/test_support.h"
#include "world/world_fixture.h"

namespace {

// No window has the focus here: joystick events must still come through.
void QuietSdlEnvironment() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
}

// A virtual device: a gamepad with every button and axis, or a plain
// joystick with two axes and four buttons.
int Attach(bool gamepad) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  if (gamepad) {
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "Virtual gamepad";
  } else {
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = "Virtual stick";
  }
  return SDL_JoystickAttachVirtualEx(&desc);
}

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
    QuietSdlEnvironment();
    StartSdl();
  }
  void TearDown() override { StopSdl(); }

  void StartSdl() {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    input_ = std::make_unique<TSdlInput>();
    input_->Start();
  }
  void StopSdl() {
    for (SDL_Joystick* j : handles_) SDL_JoystickClose(j);
    handles_.clear();
    input_.reset();
    SDL_Quit();
  }

  // Plugs a device in; returns the handle through which the test moves it.
  SDL_Joystick* Plug(bool gamepad) {
    const int index = Attach(gamepad);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* j = SDL_JoystickOpen(index);
    EXPECT_NE(j, nullptr) << SDL_GetError();
    handles_.push_back(j);
    Pump();
    return j;
  }

  // The game's events for what happened since the last call.
  std::vector<TEvent> Pump() {
    std::vector<TEvent> events;
    SDL_Event sdl;
    TEvent event;
    while (SDL_PollEvent(&sdl))
      if (input_->Translate(sdl, event)) events.push_back(event);
    return events;
  }

  static std::vector<uint16_t> Keys(const std::vector<TEvent>& events) {
    std::vector<uint16_t> keys;
    for (const TEvent& e : events)
      if (e.kind == TEvent::KeyDown) keys.push_back(e.key);
    return keys;
  }

  std::unique_ptr<TSdlInput> input_;
  std::vector<SDL_Joystick*> handles_;
};

struct TButtonCase {
  SDL_GameControllerButton button;
  uint16_t key;
};

TEST_F(SdlInput, EachGamepadButtonIsTheKeyOfItsCommand) {
  SDL_Joystick* pad = Plug(true);
  ASSERT_TRUE(SDL_IsGameController(0)) << "the virtual gamepad has no mapping";
  const TButtonCase cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, vk::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vk::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vk::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vk::Right},
      {SDL_CONTROLLER_BUTTON_A, vk::Space},          {SDL_CONTROLLER_BUTTON_X, vk::Return},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, vk::Return}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, vk::Return},
      {SDL_CONTROLLER_BUTTON_Y, vk::Back},           {SDL_CONTROLLER_BUTTON_START, vk::Letter('P')},
      {SDL_CONTROLLER_BUTTON_BACK, vk::Escape},      {SDL_CONTROLLER_BUTTON_B, vk::Escape},
  };
  for (const TButtonCase& c : cases) {
    SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
    SDL_JoystickSetVirtualButton(pad, c.button, 1);
    EXPECT_EQ(Keys(Pump()), std::vector<uint16_t>{c.key});
    EXPECT_TRUE(input_->KeyHeld(c.key));
    SDL_JoystickSetVirtualButton(pad, c.button, 0);
    EXPECT_TRUE(Keys(Pump()).empty());
    EXPECT_FALSE(input_->KeyHeld(c.key));
  }
  // The guide button stands for nothing.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_GUIDE, 1);
  EXPECT_TRUE(Keys(Pump()).empty());
  // The left shoulder holds Shift while it is down (Shift+Enter); the right one does not.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
  Pump();
  EXPECT_TRUE(input_->KeyHeld(vk::Shift));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
  Pump();
  EXPECT_FALSE(input_->KeyHeld(vk::Shift));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0);
  Pump();
  // A known gamepad is not also read as the plain joystick.
  EXPECT_FALSE(input_->Joystick().present);
}

struct TStickCase {
  SDL_GameControllerAxis axis;
  Sint16 value;
  uint16_t key;  // 0: inside the dead zone
};

TEST_F(SdlInput, TheLeftStickIsADirectionKeyPastHalfItsRange) {
  SDL_Joystick* pad = Plug(true);
  const TStickCase cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, vk::Left}, {SDL_CONTROLLER_AXIS_LEFTX, 20000, vk::Right},
      {SDL_CONTROLLER_AXIS_LEFTY, -32768, vk::Up},   {SDL_CONTROLLER_AXIS_LEFTY, 32767, vk::Down},
      {SDL_CONTROLLER_AXIS_LEFTX, 15000, 0},         {SDL_CONTROLLER_AXIS_LEFTY, -15000, 0},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
  };
  for (const TStickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << SDL_GameControllerGetStringForAxis(c.axis) << " " << c.value);
    SDL_JoystickSetVirtualAxis(pad, c.axis, c.value);
    const std::vector<uint16_t> keys = Keys(Pump());
    if (c.key != 0) {
      EXPECT_EQ(keys, std::vector<uint16_t>{c.key});
      EXPECT_TRUE(input_->KeyHeld(c.key));
    } else {
      EXPECT_TRUE(keys.empty());
    }
    // Pushed further the same way: held still, but no second press.
    SDL_JoystickSetVirtualAxis(pad, c.axis, c.value < 0 ? -32768 : 32767);
    if (c.key != 0) {
      EXPECT_TRUE(Keys(Pump()).empty());
    }
    SDL_JoystickSetVirtualAxis(pad, c.axis, 0);
    Pump();
    for (uint16_t key : {vk::Left, vk::Right, vk::Up, vk::Down}) EXPECT_FALSE(input_->KeyHeld(key));
  }
}

TEST_F(SdlInput, GamepadsComeAndGoWhileTheGameRuns) {
  SDL_Joystick* first = Plug(true);
  SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
  Pump();
  EXPECT_TRUE(input_->KeyHeld(vk::Space));
  // A second gamepad steers as well.
  SDL_Joystick* second = Plug(true);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  EXPECT_EQ(Keys(Pump()), std::vector<uint16_t>{vk::Left});
  // Pulled out with its button down: nothing of it stays held.
  SDL_JoystickClose(first);
  handles_.erase(handles_.begin());
  ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
  Pump();
  EXPECT_FALSE(input_->KeyHeld(vk::Space));
  EXPECT_TRUE(input_->KeyHeld(vk::Left));
  // Plugged in again, it works again.
  SDL_Joystick* again = Plug(true);
  SDL_JoystickSetVirtualButton(again, SDL_CONTROLLER_BUTTON_START, 1);
  EXPECT_EQ(Keys(Pump()), std::vector<uint16_t>{vk::Letter('P')});
}

TEST_F(SdlInput, AJoystickThatIsNoKnownGamepadIsReadAsBefore) {
  SDL_Joystick* stick = Plug(false);
  ASSERT_FALSE(SDL_IsGameController(0));
  SDL_JoystickSetVirtualAxis(stick, 0, -32768);
  SDL_JoystickSetVirtualAxis(stick, 1, 16384);
  SDL_JoystickSetVirtualButton(stick, 2, 1);
  EXPECT_TRUE(Keys(Pump()).empty());  // its buttons are no keys
  const TJoystickState joy = input_->Joystick();
  EXPECT_TRUE(joy.present);
  EXPECT_EQ(joy.x, -1000);
  EXPECT_EQ(joy.y, 500);
  EXPECT_EQ(joy.buttons, 1u << 2);
  EXPECT_FALSE(input_->KeyHeld(vk::Left));
  // Pulled out: no joystick any more.
  SDL_JoystickClose(stick);
  handles_.clear();
  SDL_JoystickDetachVirtual(0);
  Pump();
  EXPECT_FALSE(input_->Joystick().present);
}

TEST_F(SdlInput, ThePlayersOwnMappingMakesAJoystickAGamepad) {
  // The plain joystick's identity, then SDL started again with a mapping for
  // it in the environment, as a player gives one.
  Plug(false);
  char guid[64];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(0), guid, sizeof guid);
  // Mappings name a device without the check sum of its name (the third and
  // fourth bytes), as the mapping tools write them.
  for (int i = 4; i < 8; ++i) guid[i] = '0';
  StopSdl();
  const std::string mapping = std::string(guid) + ",My own pad,a:b3,dpright:b0,start:b1,";
  setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
  StartSdl();
  unsetenv("SDL_GAMECONTROLLERCONFIG");
  SDL_Joystick* stick = Plug(false);
  ASSERT_TRUE(SDL_IsGameController(0));
  EXPECT_FALSE(input_->Joystick().present);
  SDL_JoystickSetVirtualButton(stick, 3, 1);
  EXPECT_EQ(Keys(Pump()), std::vector<uint16_t>{vk::Space});
  SDL_JoystickSetVirtualButton(stick, 0, 1);
  EXPECT_EQ(Keys(Pump()), std::vector<uint16_t>{vk::Right});
  EXPECT_TRUE(input_->KeyHeld(vk::Right));
}

// The real back end under the game: a gamepad's D-pad walks the hero, held
// or tapped between two ticks.
class GamepadInPlay : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    QuietSdlEnvironment();
    sdl_ = CreateSdlPlatform("Pelnorat");
    ASSERT_NE(sdl_, nullptr);
    Platform = sdl_.get();
    OpenRoom(13, 10);
    PutHero(2, 9);
    const int index = Attach(true);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    Pump();
  }
  void TearDown() override {
    if (pad_) SDL_JoystickClose(pad_);
    Headless();
    sdl_.reset();
  }

  // The hero's step of a play tick on what the device holds then.
  static void HeroTick() {
    Main.inputDevice.Update();
    HeroStep(Main.world, TickInputOf(Main.inputDevice));
    Main.world.events.Clear();
  }

  // What the message loop does with the back end's key events.
  void Pump() {
    for (TEvent e; Platform->PollEvent(e);)
      if (e.kind == TEvent::KeyDown && !e.repeat) Main.KeyPressed(e.key);
  }

  std::unique_ptr<TPlatform> sdl_;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(GamepadInPlay, TheDpadWalksTheHeroHeldOrTapped) {
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  Pump();
  for (int t = 0; t < 12; ++t) HeroTick();
  EXPECT_EQ(Main.world.hero.x, Px(3));
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
  Pump();
  HeroTick();
  EXPECT_EQ(Main.world.hero.direction, 0);
  // Down and up again before the next tick.
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  Pump();
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
  Pump();
  for (int t = 0; t < 12; ++t) HeroTick();
  EXPECT_EQ(Main.world.hero.x, Px(4));
  HeroTick();
  EXPECT_EQ(Main.world.hero.direction, 0);
}

// The real game on SDL's dummy drivers with a virtual gamepad plugged in: a
// fresh world and game folder; the test makes the SDL back end the platform
// and plugs the gamepad in where its start needs them.
class RealGameWithGamepad : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
  }
  void TearDown() override {
    if (pad_) SDL_JoystickClose(pad_);
    Headless();
    sdl_.reset();
  }

  // The SDL back end, with no window focused, made the platform.
  void UseSdl() {
    QuietSdlEnvironment();
    sdl_ = CreateSdlPlatform("Pelnorat");
    ASSERT_NE(sdl_, nullptr);
    Platform = sdl_.get();
  }
  void PlugInGamepad() {
    const int index = Attach(true);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
  }

  std::unique_ptr<TPlatform> sdl_;
  SDL_Joystick* pad_ = nullptr;
};

// The real back end under the editor: the D-pad moves the cursor, A places
// the tool, the shoulders step the tool on and back, and B is Esc: it leaves
// the room list, and elsewhere it is the editor's way out.
class GamepadInEditor : public RealGameWithGamepad {
 protected:
  void SetUp() override {
    RealGameWithGamepad::SetUp();
    WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\nAntras.MG\r\n");
    WriteGameFile("Kambariai/Pirmas.MG", antras_);
    WriteGameFile("Kambariai/Antras.MG", antras_);
    StartGame();
    THeadlessPlatform& h = Headless();
    h.answers = {TDialogAnswer{TDialogAnswer::No, ""}, TDialogAnswer{TDialogAnswer::Ok, "13"},
                 TDialogAnswer{TDialogAnswer::Ok, "10"}};
    Main.MouseMove(400, 270);  // menu item 2, the editor
    Main.MouseDown(400, 270);
    Ticks(1);
    ASSERT_TRUE(Main.editorTimer.Enabled());
    ASSERT_NO_FATAL_FAILURE(UseSdl());
    ASSERT_NO_FATAL_FAILURE(PlugInGamepad());
    Pump();
  }

  // What the message loop does with the back end's key events.
  void Pump() {
    for (TEvent e; Platform->PollEvent(e);)
      if (e.kind == TEvent::KeyDown) {
        if (!e.repeat) Main.KeyPressed(e.key);
        Application.Guard([&] { Main.KeyDown(e.key, e.alt); });
      }
  }
  // A button pressed and let go again, then one editor tick.
  void Tap(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, 1);
    Pump();
    SDL_JoystickSetVirtualButton(pad_, button, 0);
    Pump();
    Tick();
  }
  void Tick() { Main.editorTimer.OnTimer(); }

  const std::string antras_ = [] {
    std::ifstream in(std::string(PELNORAT_SOURCE_DIR) + "/tests/runs/editor_try_and_back/Tortas.MG", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
};

TEST_F(GamepadInEditor, TheDpadMovesAPlacesTheShouldersStepAndBIsEsc) {
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Tick();
  EXPECT_EQ(Main.world.cursorX, kBlock);
  EXPECT_EQ(Main.world.cursorY, kBlock);
  Tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);
  EXPECT_EQ(Main.world.hero.x, kBlock);
  EXPECT_EQ(Main.world.hero.y, kBlock);

  Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(Main.world.tool, 1);
  Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(Main.world.tool, 2);
  // The left shoulder is held while its press is handled.
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
  Pump();
  EXPECT_EQ(Main.world.tool, 1);
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0);
  Pump();
  Tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  Tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(Main.world.tool, 9);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  Tap(SDL_CONTROLLER_BUTTON_A);  // the eraser: nothing there, nothing changes
  EXPECT_EQ(Main.world.hero.heroPlaced, 1);

  // The room list (as O shows it): the D-pad chooses, B leaves it as it was.
  Main.edit.choosing = true;
  Main.edit.chosen = 1;
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Main.edit.chosen, 2);
  EXPECT_EQ(Main.world.cursorY, kBlock) << "the D-pad moved the cursor behind the list";
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_B, 1);
  Pump();
  EXPECT_FALSE(Main.edit.choosing);
  Tick();  // B still held: it was the list's, so no save question (no box)
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_B, 0);
  Pump();
  EXPECT_EQ(Main.world.hero.x, kBlock);
  // A opens the chosen room, and places nothing while it is held on.
  Main.edit.choosing = true;
  Main.edit.chosen = 2;
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_A, 1);
  Pump();
  Tick();
  Tick();
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_A, 0);
  Pump();
  EXPECT_EQ(Main.edit.fileName, "Antras.MG");
  EXPECT_EQ(RoomFileText(Main.world), antras_);

  // Elsewhere B held is the editor's way out, as Esc held is.
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_B, 1);
  Pump();
  Main.inputDevice.Update();
  EXPECT_TRUE(Main.inputDevice.Held(isButton32));
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_B, 0);
  Pump();
  Main.inputDevice.Update();
  EXPECT_FALSE(Main.inputDevice.Held(isButton32));
}

// ---- typed text --------------------------------------------------------------

SDL_Event SdlKey(SDL_Scancode scancode, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event SdlText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
  return e;
}

struct TTypedEvent {
  TEvent::Kind kind;
  uint16_t key;
  std::string text;
  bool repeat;
  bool operator==(const TTypedEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TTypedEvent& e) {
  return out << (e.kind == TEvent::KeyDown ? "key " : "text ") << e.key << " \"" << e.text << "\""
             << (e.repeat ? " repeat" : "");
}

// The text a key types comes with the key's own press, so that whoever the
// press goes to decides about its text too; text that follows no key of the
// game's comes alone.
TEST_F(SdlInput, TheTextAKeyTypesComesWithItsPress) {
  const struct {
    const char* what;
    std::vector<SDL_Event> sdl;
    std::vector<TTypedEvent> events;
  } cases[] = {
      {"a letter", {SdlKey(SDL_SCANCODE_S, SDLK_s), SdlText("s")}, {{TEvent::KeyDown, 'S', "s", false}}},
      {"its repeat", {SdlKey(SDL_SCANCODE_S, SDLK_s, true), SdlText("s")}, {{TEvent::KeyDown, 'S', "s", true}}},
      {"a Lithuanian letter of the number row", {SdlKey(SDL_SCANCODE_1, SDLK_1), SdlText("ą")},
       {{TEvent::KeyDown, '1', "ą", false}}},
      {"a key that types nothing, then a letter",
       {SdlKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), SdlKey(SDL_SCANCODE_A, SDLK_a), SdlText("a")},
       {{TEvent::KeyDown, vk::Escape, "", false}, {TEvent::KeyDown, 'A', "a", false}}},
      {"text alone", {SdlText("ž")}, {{TEvent::Text, 0, "ž", false}}},
      {"text after a key the game has no code for", {SdlKey(SDL_SCANCODE_UNKNOWN, 0), SdlText("ę")},
       {{TEvent::Text, 0, "ę", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (SDL_Event e : c.sdl) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    std::vector<TTypedEvent> events;
    for (const TEvent& e : Pump()) events.push_back({e.kind, e.key, e.text, e.repeat});
    EXPECT_EQ(events, c.events);
  }
}

// The real back end and the real boxes: the key that opens a text box is
// never typed into it, and the offered text stays selected as offered.
class KeyThatOpensABox : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    QuietSdlEnvironment();
    sdl_ = CreateSdlPlatform("Pelnorat");
    ASSERT_NE(sdl_, nullptr);
    Platform = sdl_.get();
    Application = TApplication{};
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    Application.SetForm(nullptr);
    Headless();
    sdl_.reset();
  }

  std::unique_ptr<TPlatform> sdl_;
};

// S asks a new name with "Wow" offered, O a room's name with "Tortas".
class TBoxForm : public TForm {
 public:
  std::vector<std::string> answers;
  void KeyDown(uint16_t key, bool) override {
    if (key == vk::Letter('S')) answers.push_back(InputBox("Naujas failas", "Naujas pavadinimas:", "Wow"));
    if (key == vk::Letter('O')) answers.push_back(InputBox("Atidaryti kambarį", "Kambario pavadinimas:", "Tortas"));
  }
};

TEST_F(KeyThatOpensABox, IsNotTypedIntoIt) {
  const struct {
    const char* what;
    std::vector<SDL_Event> sdl;  // then Enter
    std::string answer;
  } cases[] = {
      {"S", {SdlKey(SDL_SCANCODE_S, SDLK_s), SdlText("s")}, "Wow"},
      {"O", {SdlKey(SDL_SCANCODE_O, SDLK_o), SdlText("o")}, "Tortas"},
      {"S held", {SdlKey(SDL_SCANCODE_S, SDLK_s), SdlText("s"), SdlKey(SDL_SCANCODE_S, SDLK_s, true), SdlText("s")},
       "Wow"},
      {"S, then a letter replaces the offered name",
       {SdlKey(SDL_SCANCODE_S, SDLK_s), SdlText("s"), SdlKey(SDL_SCANCODE_A, SDLK_a), SdlText("a")}, "a"},
      {"O, then a letter typed without a key", {SdlKey(SDL_SCANCODE_O, SDLK_o), SdlText("o"), SdlText("ž")}, "ž"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TBoxForm form;
    Application.SetForm(&form);
    for (SDL_Event e : c.sdl) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event enter = SdlKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    ASSERT_EQ(SDL_PushEvent(&enter), 1);
    Application.ProcessMessages();
    EXPECT_EQ(form.answers, std::vector<std::string>{c.answer});
    EXPECT_FALSE(DialogOpen());
  }
}

// ---- every screen by a gamepad ---------------------------------------------------

// The game itself on the SDL back end, steered by a virtual gamepad's
// buttons alone: the D-pad steps the title's highlight, the options' rows and
// the info pages, A chooses, B goes back, the right stick shows the best games.
class GamepadOnEveryScreen : public RealGameWithGamepad {
 protected:
  void SetUp() override {
    RealGameWithGamepad::SetUp();
    ASSERT_NO_FATAL_FAILURE(UseSdl());
    Main.CreateComponents();
    Main.FormCreate();
    Main.FormActivate();
    Application.SetForm(&Main);
    ASSERT_NO_FATAL_FAILURE(PlugInGamepad());
    Application.ProcessMessages();
  }
  void TearDown() override {
    Application.SetForm(nullptr);
    RealGameWithGamepad::TearDown();
  }

  // A button pressed and let go, each handled as the message loop handles it.
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, 1);
    Application.ProcessMessages();
    SDL_JoystickSetVirtualButton(pad_, button, 0);
    Application.ProcessMessages();
  }
  // A press queued behind the events waiting, for a box that opens first.
  static void Queue(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = uint8_t(button);
    e.cbutton.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(GamepadOnEveryScreen, TheDpadABAndTheRightStickReachEveryScreen) {
  ASSERT_EQ(RunningScreen(), TScreen::Title);
  for (int i = 0; i < 3; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Main.title.hoverItem, 3);
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(RunningScreen(), TScreen::Options);
  // The first row, "Lengva", chosen; then the lives row's value up and down.
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Main.world.settings.difficulty, 0);
  EXPECT_EQ(Main.world.settings.startLives, 25);
  for (int i = 0; i < 3; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Main.options.row, CustomRow);
  Press(SDL_CONTROLLER_BUTTON_A);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(Main.world.settings.startLives, 254);
  Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(RunningScreen(), TScreen::Title);

  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(RunningScreen(), TScreen::Info);
  Press(SDL_CONTROLLER_BUTTON_A);
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(Main.info.page, 2);
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(Main.info.page, 1);
  Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(RunningScreen(), TScreen::Title);

  Press(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  ASSERT_EQ(RunningScreen(), TScreen::Scores);
  Press(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(RunningScreen(), TScreen::Title);

  // The editor on a room made at random: A answers the box's focused "Taip".
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(Main.title.hoverItem, 2);
  Queue(SDL_CONTROLLER_BUTTON_A);
  Queue(SDL_CONTROLLER_BUTTON_A);
  Application.ProcessMessages();
  ASSERT_EQ(RunningScreen(), TScreen::Editor);
  // The editor's own keys and buttons are its tests'; back to the title.
  SwitchScreen(TScreen::Title);

  // A game of random rooms; Start pauses it and goes on.
  Main.world.settings.randomRooms = 1;
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(RunningScreen(), TScreen::Play);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(Main.world.paused, 1);
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_EQ(Main.world.paused, 0);
}

}  // namespace

namespace {

// The names a player gives keys in the settings file are SDL's own names of
// the keys' places, read the way SDL reads them.
TEST(SdlKeyNames, AreSdlsScancodeNames) {
  int named = 0;
  for (uint32_t usage = 1; usage <= 0xE7; ++usage) {
    const std::string name = ScancodeNameOf(usage);
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(name, SDL_GetScancodeName(SDL_Scancode(usage))) << "place 0x" << std::hex << usage;
    EXPECT_EQ(uint32_t(SDL_GetScancodeFromName(name.c_str())), usage) << name;
  }
  // Letters, digits, F1-F24, the keypad and the keys between them.
  EXPECT_GE(named, 26 + 10 + 24 + 10);
}

}  // namespace
