#include "shell/main_form.h"

void TMain::info_clockTimer() {}
