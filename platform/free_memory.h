// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory the program has freed goes back to the system at once. The C
// library otherwise keeps freed blocks that lie between blocks still in use
// for the program's next requests, and the program stays as large as it
// ever was; after letting go of a screen's pictures that is megabytes.
void ReturnFreedMemory();
