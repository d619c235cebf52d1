#include "shell/main_form.h"

void TMain::DXTimerTimer() {}
