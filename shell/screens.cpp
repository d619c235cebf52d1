#include "shell/screens.h"

#include <optional>

#include "shell/main_form.h"
#include "shell/title_pictures.h"

namespace {

struct TScreenKind {
  TScreen screen;
  TTimer TMain::*timer;
  const char* music;
  std::optional<TPointer> pointer;  // none: the screen keeps the pointer it finds
};

const TScreenKind kScreens[] = {
    {TScreen::Title, &TMain::Walpaper, "Music\\Desktop.mid", TPointer::Hand},
    {TScreen::Play, &TMain::DXTimer, "Music\\Game1.mid", TPointer::Hidden},
    {TScreen::Editor, &TMain::DXTimer1, "Music\\Game2.mid", TPointer::Hidden},
    {TScreen::Options, &TMain::OPTIONS, "Music\\Options.mid", std::nullopt},
    {TScreen::Info, &TMain::info_clock, "Music\\Info.mid", TPointer::Hidden},
    {TScreen::Scores, &TMain::scores_clock, "Music\\Info.mid", TPointer::Hidden},
};

const TScreenKind* KindOf(TScreen screen) {
  for (const TScreenKind& kind : kScreens)
    if (kind.screen == screen) return &kind;
  return nullptr;
}

// The music and pointer of `to`, leaving `from`.
void ShowLook(TScreen from, TScreen to) {
  const TScreenKind* kind = KindOf(to);
  if (!kind) return;
  // The title's pictures go before the new screen gathers its own.
  if (from == TScreen::Title && to != TScreen::Title) LeaveTitlePictures(Main);
  Main.PlayMusic(kind->music);
  const TScreenKind* left = KindOf(from);
  const bool leftKeepsPointer = left && !left->pointer;
  if (kind->pointer && !leftKeepsPointer) Main.SetPointer(*kind->pointer);
}

}  // namespace

TScreen RunningScreen() {
  for (const TScreenKind& kind : kScreens)
    if ((Main.*kind.timer).Enabled()) return kind.screen;
  return TScreen::None;
}

void StartScreen(TScreen screen) {
  const bool fromTitle = RunningScreen() == TScreen::Title;
  for (const TScreenKind& kind : kScreens)
    if (kind.screen != screen) (Main.*kind.timer).SetEnabled(false);
  // The title's own pictures are held only while it shows.
  if (screen == TScreen::Title) ShowTitlePictures(Main);
  else if (fromTitle) LeaveTitlePictures(Main);
  if (const TScreenKind* kind = KindOf(screen)) (Main.*kind->timer).SetEnabled(true);
}

void ChooseScreen(TScreen screen) { ShowLook(RunningScreen(), screen); }

void SwitchScreen(TScreen screen) {
  ShowLook(RunningScreen(), screen);
  StartScreen(screen);
}
