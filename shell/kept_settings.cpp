// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/kept_settings.h"

#include "platform/dialogs.h"
#include "shell/form_parts.h"
#include "shell/settings_file.h"

void RestoreSettings(TFormParts& main) {
  const TSettingsLoad load = SettingsKeeper().Load();
  TSettings& settings = main.world.settings;
  const uint8_t showBackground = settings.showBackground;
  settings = load.settings;
  main.edit.grid = load.editor.grid != 0;
  if (main.Backgrounds.Count() < 1) settings.showBackground = showBackground;
  if (load.source == TSettingsSource::Broken) ErrorBox(load.problem);
  main.keys = load.keys.bindings;
  BindHeldKeys(main.inputDevice, main.keys);
  if (!load.keyProblem.empty()) ErrorBox(load.keyProblem);
}

void KeepSettings(const TFormParts& main) {
  // A replay plays with the recording's settings: what its keys change (F)
  // lives in memory for the replay only and never reaches the player's file.
  if (main.tape.Replaying()) return;
  const std::string message = SettingsKeeper().Keep(main.world.settings, {.grid = uint8_t(main.edit.grid)});
  if (!message.empty()) ErrorBox(message);
}
