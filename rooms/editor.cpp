#include "shell/main_form.h"

void TMain::i_kurima() {}
void TMain::DXTimer1Timer() {}
void TMain::tikrink(int32_t, int32_t) {}
