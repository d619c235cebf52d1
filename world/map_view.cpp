#include "shell/main_form.h"

void TMain::MAPAS(bool) {}
void TMain::taskas(int32_t, int32_t, TColor16) {}
