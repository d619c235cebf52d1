#include "shell/main_form.h"

void TMain::i_zaidima() {}
