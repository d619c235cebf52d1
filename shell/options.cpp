#include "shell/main_form.h"

void TMain::OPTIONSTimer() {}
void TMain::OptionsMouseDown(int32_t, int32_t) {}
