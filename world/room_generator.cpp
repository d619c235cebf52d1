#include "shell/main_form.h"

void TMain::random_ka(bool) {}
bool TMain::ar_jau_yra_kas(int32_t, int32_t) { return false; }
