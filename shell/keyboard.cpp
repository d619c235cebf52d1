#include "shell/main_form.h"

void TMain::DXDrawKeyDown(uint16_t&, bool) {}
