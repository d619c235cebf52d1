#include <cmath>

#include "shell/main_form.h"

void TMain::CreateComponents() {
  Walpaper.OnTimer = [this] { WalpaperTimer(); };
  DXTimer.OnTimer = [this] { DXTimerTimer(); };
  DXTimer1.OnTimer = [this] { DXTimer1Timer(); };
  OPTIONS.OnTimer = [this] { OPTIONSTimer(); };
  info_clock.OnTimer = [this] { info_clockTimer(); };
  DXSound1.Initialize();
}
void TMain::FormCreate() {}
void TMain::FormActivate() {}
void TMain::Close() { Application.Terminate(); }
void TMain::SetPointer(TPointer pointer) { Platform->SetPointer(pointer); }
void TMain::PlayMusic(const std::string&) {}
void TMain::LoopMusic() {}
double turnCos(int32_t i) { return std::cos(2 * M_PI * (i & 255) / 256.0); }
