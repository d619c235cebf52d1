#include "asset_names.h"
#include "platform/dialogs.h"
#include "rooms/editor.h"
#include "shell/kept_settings.h"
#include "shell/main_form.h"
#include "shell/progress.h"
#include "shell/screens.h"

namespace {

constexpr int32_t kSoundSelect = Sound::Blip;

// Esc leaves the screen that runs; each test sees the state the one before left.
void Escape(TMain& m) {
  if (m.Walpaper.Enabled() && m.titleScreen == 0) m.Close();
  if (m.DXTimer.Enabled()) {
    // The game stands still behind the question, and goes on unpaused after a
    // No even when P had paused it before. "Ne" is focused, so that Esc and
    // then Enter, the next-weapon key, out of habit keeps the game.
    m.world.paused = 1;
    if (m.tape.QuitAnswer([] { return WarningBox("Ar tikrai išeinate?", TDialogAnswer::No); }) == TDialogAnswer::Yes)
      m.WalpaperAct(true);
    m.world.paused = 0;
  }
  if (m.info_clock.Enabled()) SwitchScreen(TScreen::Title);
  if (m.OPTIONS.Enabled()) SwitchScreen(TScreen::Title);
}

// Enter or the backquote key steps through the tools, the weapons or the pages.
void Next(TMain& m) {
  if (m.DXTimer1.Enabled()) m.world.selection = (m.world.selection + 1) % kToolCount;
  if (m.DXTimer.Enabled()) {
    m.DXSound1.Play(kSoundSelect);
    m.world.selection = (m.world.selection + 1) % 5;
  }
  if (m.info_clock.Enabled()) m.world.selection = (m.world.selection + 1) % 6;
}

// Backspace in play: a player stuck in a room gives up this life. It goes
// exactly as a death: the room starts again with one life less, or, with no
// life left, the game is over.
void GiveUp(TMain& m) {
  if (m.DXTimer.Enabled()) m.WalpaperAct(false);
}

}  // namespace

void TMain::DXDrawKeyDown(uint16_t& key, bool alt) {
  // Alt+Enter switches full screen and is no other key on any screen: not
  // the next weapon, tool or page, nor the key that leaves an end picture.
  if (FullScreenKey(key, alt)) {
    DXDraw.ToggleFullScreen();
    return;
  }
  // A key ends a moment and does nothing else; R opens the scores screen.
  if (ProgressKey(*this, key)) return;
  // The game-over and all-rooms-done pictures give way to the menu at any key.
  if (Walpaper.Enabled() && titleScreen != 0) {
    titleScreen = 0;
    return;
  }
  if (EditorKey(key)) return;
  if (DXTimer.Enabled()) tape.KeyInPlay(key);
  if (key == vk::Escape) Escape(*this);
  if (key == vk::Letter('M')) world.mapScale = uint8_t((world.mapScale + 1) % 4);
  if (key == vk::Letter('P')) world.paused = uint8_t(1 - world.paused);
  if (key == vk::Letter('F')) {
    world.settings.showBackground = uint8_t(1 - world.settings.showBackground);
    KeepSettings(*this);
  }
  if (key == vk::Return || key == vk::Backquote) Next(*this);
  if (key == vk::Back) GiveUp(*this);
}
