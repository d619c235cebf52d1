#include "shell/main_form.h"

void TMain::WalpaperAct(bool) {}
void TMain::WalpaperTimer() {}
void TMain::DXDrawMouseMove(int32_t, int32_t) {}
void TMain::DXDrawMouseDown(int32_t x, int32_t y) { OptionsMouseDown(x, y); }
