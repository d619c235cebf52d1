#include "shell/kept_settings.h"

#include "platform/dialogs.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

void RestoreSettings(TMain& main) {
  const TSettingsLoad load = SettingsKeeper().Load();
  TSettings& settings = main.world.settings;
  const uint8_t showBackground = settings.showBackground;
  settings = load.settings;
  if (main.fonai.Count() < 1) settings.showBackground = showBackground;
  if (load.source == TSettingsSource::Broken) ErrorBox(load.problem);
}

void KeepSettings(const TMain& main) {
  const std::string message = SettingsKeeper().Keep(main.world.settings);
  if (!message.empty()) ErrorBox(message);
}
