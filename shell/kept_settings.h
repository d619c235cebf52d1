// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's settings to and from the settings file: read once at start-up,
// written whenever the player changes one.
struct TFormParts;

// At start-up: the kept settings, or the start values when none are kept. A
// broken file is reported once and the start values stand. The background
// switch is taken only when there are background pictures to show. The
// player's keys are taken too; bad key lines are reported once, together. The
// editor's grid comes back as it was left.
void RestoreSettings(TFormParts& main);

// After the options screen, the F key or the editor's grid key: the file
// follows the settings. A
// file that cannot be written is reported once a run. A replay writes nothing.
void KeepSettings(const TFormParts& main);
