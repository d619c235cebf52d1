// SPDX-License-Identifier: GPL-3.0-or-later
// The screens table: each row a screen with its clock, music, pointer and
// unit. The one place that knows which screen runs: the keys, the mouse, the
// ticks and the window's close go to that screen's unit, and the switches
// call the units' Leave and Enter.
#include "shell/screens.h"

#include <optional>

#include "shell/main_form.h"

namespace {

struct TScreenKind {
  TScreen screen;
  TTimer TMain::*timer;
  TScreenUnit& (*unit)(TMain&);
  const char* music;
  std::optional<TPointer> pointer;  // none: the screen keeps the pointer it finds
};

const TScreenKind kScreens[] = {
    {TScreen::Title, &TMain::titleTimer, [](TMain& m) -> TScreenUnit& { return m.title; }, "Music\\Desktop.mid",
     TPointer::Hand},
    {TScreen::Play, &TMain::playTimer, [](TMain& m) -> TScreenUnit& { return m.play; }, "Music\\Game1.mid",
     TPointer::Hidden},
    {TScreen::Editor, &TMain::editorTimer, [](TMain& m) -> TScreenUnit& { return m.editor; }, "Music\\Game2.mid",
     TPointer::Hidden},
    {TScreen::Options, &TMain::optionsTimer, [](TMain& m) -> TScreenUnit& { return m.options; }, "Music\\Options.mid",
     std::nullopt},
    {TScreen::Info, &TMain::infoTimer, [](TMain& m) -> TScreenUnit& { return m.info; }, "Music\\Info.mid",
     TPointer::Hidden},
    {TScreen::Scores, &TMain::scoresTimer, [](TMain& m) -> TScreenUnit& { return m.scores; }, "Music\\Info.mid",
     TPointer::Hidden},
};

const TScreenKind* KindOf(TScreen screen) {
  for (const TScreenKind& kind : kScreens)
    if (kind.screen == screen) return &kind;
  return nullptr;
}

// The unit of the screen that runs, or none.
TScreenUnit* RunningUnit(TMain& m) {
  const TScreenKind* kind = KindOf(m.Running());
  return kind ? &kind->unit(m) : nullptr;
}

}  // namespace

// ---- the moves ---------------------------------------------------------------

TScreen TMain::Running() const {
  for (const TScreenKind& kind : kScreens)
    if ((this->*kind.timer).Enabled()) return kind.screen;
  return TScreen::None;
}

bool TMain::Runs(TScreen screen) const {
  const TScreenKind* kind = KindOf(screen);
  return kind && (this->*kind->timer).Enabled();
}

// The music and pointer of `screen`; the screen left goes first, before the
// new screen gathers what it needs.
void TMain::Choose(TScreen screen) {
  const TScreen from = Running();
  const TScreenKind* kind = KindOf(screen);
  if (!kind) return;
  const TScreenKind* left = KindOf(from);
  if (left && from != screen) left->unit(*this).Leave();
  PlayMusic(kind->music);
  const bool leftKeepsPointer = left && !left->pointer;
  if (kind->pointer && !leftKeepsPointer) SetPointer(*kind->pointer);
}

void TMain::Start(TScreen screen) {
  const TScreen from = Running();
  for (const TScreenKind& kind : kScreens)
    if (kind.screen != screen) (this->*kind.timer).SetEnabled(false);
  const TScreenKind* left = KindOf(from);
  if (left && from != screen) left->unit(*this).Leave();
  if (const TScreenKind* kind = KindOf(screen)) {
    kind->unit(*this).Enter();
    (this->*kind->timer).SetEnabled(true);
  }
}

void TMain::Switch(TScreen screen) {
  Choose(screen);
  Start(screen);
}

void TMain::ConnectClocks() {
  for (const TScreenKind& kind : kScreens) {
    TScreenUnit& unit = kind.unit(*this);
    // The help, while it shows, takes the screen's ticks.
    (this->*kind.timer).OnTimer = [this, &unit, screen = kind.screen] {
      if (!help.Tick(screen)) unit.Tick();
    };
  }
}

// ---- the events, to the screen that runs ---------------------------------------

void TMain::ScreenKeyDown(uint16_t& key, bool alt) {
  const bool fresh = freshKey_ == key;
  freshKey_ = 0;
  // Alt+Enter switches full screen and is no other key on any screen: not
  // the next weapon, tool or page, nor the key that leaves an end picture.
  if (FullScreenKey(key, alt)) {
    display.ToggleFullScreen();
    return;
  }
  if (help.Key(Running(), key, fresh)) return;
  TScreenUnit* unit = RunningUnit(*this);
  if (unit && unit->Key(key)) return;
  KeyOfEveryScreen(*this, key);
}

void TMain::ScreenMouseMove(int32_t x, int32_t y) {
  // The title forgets the item it highlighted whenever the pointer moves
  // over another screen.
  if (Running() != TScreen::Title) title.hoverItem = 0;
  if (TScreenUnit* unit = RunningUnit(*this)) unit->MouseMove(x, y);
}

void TMain::ScreenMouseDown(int32_t x, int32_t y, bool right) {
  if (help.MouseDown()) return;
  TScreenUnit* unit = RunningUnit(*this);
  if (!unit) return;
  if (right) unit->MouseRightDown(x, y);
  else unit->MouseDown(x, y);
}

bool TMain::CloseQuery() {
  TScreenUnit* unit = RunningUnit(*this);
  return unit ? unit->CloseQuery() : true;
}

// ---- for the code without a screen ------------------------------------------

TScreen RunningScreen() { return Main.Running(); }

void SwitchScreen(TScreen screen) { Main.Switch(screen); }

void ChooseScreen(TScreen screen) { Main.Choose(screen); }

void StartScreen(TScreen screen) { Main.Start(screen); }
