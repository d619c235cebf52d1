#include "shell/kept_settings.h"

#include "platform/dialogs.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

void RestoreSettings(TMain& main) {
  const TSettingsLoad load = SettingsKeeper().Load();
  if (load.source == TSettingsSource::Broken) ErrorBox(load.problem);
  if (load.source != TSettingsSource::Loaded) return;
  const TStoredSettings& s = load.settings;
  TSettings& settings = main.world.settings;
  settings.difficulty = s.difficulty;
  settings.startLives = s.startLives;
  settings.respawnPerKill = s.respawnPerKill;
  settings.corkAllowed = s.corkAllowed;
  settings.randomRooms = s.randomRooms;
  settings.musicOn = s.musicOn;
  if (main.fonai.Count() >= 1) settings.showBackground = s.showBackground;
}

void KeepSettings(const TMain& main) {
  const TSettings& settings = main.world.settings;
  TStoredSettings s;
  s.difficulty = settings.difficulty;
  s.startLives = settings.startLives;
  s.respawnPerKill = settings.respawnPerKill;
  s.corkAllowed = settings.corkAllowed;
  s.randomRooms = settings.randomRooms;
  s.musicOn = settings.musicOn;
  s.showBackground = settings.showBackground;
  const std::string message = SettingsKeeper().Keep(s);
  if (!message.empty()) ErrorBox(message);
}
