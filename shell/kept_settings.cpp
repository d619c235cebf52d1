#include "shell/kept_settings.h"

#include "platform/dialogs.h"
#include "shell/main_form.h"
#include "shell/settings_file.h"

void RestoreSettings(TMain& main) {
  const TSettingsLoad load = SettingsKeeper().Load();
  if (load.source == TSettingsSource::Broken) ErrorBox(load.problem);
  if (load.source != TSettingsSource::Loaded) return;
  const TStoredSettings& s = load.settings;
  main.difficulty = s.difficulty;
  startLives = s.startLives;
  respawnPerKill = s.respawnPerKill;
  corkAllowed = s.corkAllowed;
  randomRooms = s.randomRooms;
  musicOn = s.musicOn;
  if (main.fonai.Count() >= 1) showBackground = s.showBackground;
}

void KeepSettings(const TMain& main) {
  TStoredSettings s;
  s.difficulty = main.difficulty;
  s.startLives = startLives;
  s.respawnPerKill = respawnPerKill;
  s.corkAllowed = corkAllowed;
  s.randomRooms = randomRooms;
  s.musicOn = musicOn;
  s.showBackground = showBackground;
  const std::string message = SettingsKeeper().Keep(s);
  if (!message.empty()) ErrorBox(message);
}
