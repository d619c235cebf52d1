// SPDX-License-Identifier: GPL-3.0-or-later
// The program: reads its command line (--room NAME, --replay FILE, --check ROOM and the rest), finds its own folder and from it the
// data and the player's folders, opens the window, creates the main form and
// runs the message loop until the form is closed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/languages.h"
#include "platform/messages.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_platform.h"
#else
#include "platform/sdl/sdl_platform.h"
#endif
#include "shell/command_line.h"
#include "shell/game_paths.h"
#include "shell/language.h"
#include "shell/main_form.h"
#include "shell/progress.h"
#include "shell/room_tools.h"
#include "shell/settings_file.h"
#include "shell/start_room.h"

namespace {

// A usage error on the command line, or a recording that cannot be played,
// ends the program with this status.
constexpr int kUsageStatus = 2;

// A recording given with --replay, checked whole before the window opens;
// one that cannot be played is refused on stderr.
bool CheckReplay(const std::string& file, TRecordingCheck& replay) {
  if (file.empty()) return true;
  replay = LoadRecording(file, GameVersion(), ListedRoomHash);
  if (replay.message.empty()) return true;
  std::fprintf(stderr, "pelnorat: %s\n", replay.message.c_str());
  return false;
}

// How a replay ended, said when it ends.
void SayReplayEnd(const TReplayOutcome& outcome) {
  std::FILE* out = outcome.kind == TReplayOutcome::SameEnd ? stdout : stderr;
  std::fprintf(out, "pelnorat: %s\n", outcome.message.c_str());
  // A replay that ended as recorded, on the tick that completed a room, says so last.
  if (outcome.kind == TReplayOutcome::SameEnd && outcome.roomCompleted) std::fprintf(out, "room completed\n");
  std::fflush(out);
}

// The list has been read: the named room starts, or the player is told that
// the list has no such room.
bool StartAtNamedRoom(const std::string& name) {
  const uint16_t number = RoomNumberNamed(Main.world, name);
  if (number == 0) {
    std::fputs(NoSuchRoomMessage(Main.world, name).c_str(), stderr);
    return false;
  }
  Application.Guard([&] { StartGameAtRoom(Main, number); });
  return true;
}

// The languages asked for, best first: the command line's, the settings
// file's, then the system's.
std::vector<std::string> WantedLanguages(const std::string& commandLine, const std::string& settingsFile) {
  std::vector<std::string> wanted{commandLine, settingsFile.empty() ? "" : LoadSettings(settingsFile).language};
  for (const std::string& language : SystemLanguages()) wanted.push_back(language);
  return wanted;
}

#ifdef __EMSCRIPTEN__
// In a browser the data lies where the page unpacked it; the rooms folder
// beside it and the settings file are kept in the browser's storage.
std::vector<std::string> UseGameLayout(const char*, const std::string& language) {
  SpeakLanguage(WantedLanguages(language, kWebSettingsFile), kWebProgramFolder);
  SetProgramFolder(kWebProgramFolder);
  SetPlayerFolder(kWebProgramFolder);
  SettingsKeeper().SetFile(kWebSettingsFile);
  // The furthest rooms and the scores beside the settings, in the storage the
  // page keeps; the browser build records no games, so no recording is kept.
  EnableProgress("/settings/", "");
  return {};
}

std::unique_ptr<TPlatform> OpenPlatform() { return CreateWebPlatform(); }
#else
// The folder of the running program, whatever folder it was started from:
// its pictures, music and rooms lie beside it.
std::string ExecutableFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::weakly_canonical(argv0, ec);
  if (ec || exe.empty()) return "./";
  return exe.parent_path().string() + "/";
}

// The data, the rooms and the settings file; what could not be had is said
// on stderr at once and in a box once the window is up.
std::vector<std::string> UseGameLayout(const char* argv0, const std::string& language) {
  // The player's recorded games, in the player's folder.
  constexpr const char* kRecordings = "recordings/";
  TGameLayout layout = FindGameLayout(ExecutableFolder(argv0), InstalledDataFromProgram(), ProcessEnv);
  // The language is known once the data and the settings file are found:
  // what was wrong with the folders is said again in it.
  if (!SpeakLanguage(WantedLanguages(language, layout.settingsFile), layout.dataFolder).empty() &&
      !layout.problems.empty())
    layout = FindGameLayout(ExecutableFolder(argv0), InstalledDataFromProgram(), ProcessEnv);
  SetProgramFolder(layout.dataFolder);
  SetPlayerFolder(layout.playerFolder, layout.readOnlyReason);
  SettingsKeeper().SetFile(layout.settingsFile);
  // Games are recorded in the player's folder, when it may be written.
  Main.tape.SetFolder(layout.readOnlyReason.empty() ? layout.playerFolder + kRecordings : "", GameVersion());
  // The moments of play, and the furthest rooms and the scores kept there too.
  EnableProgress(layout.readOnlyReason.empty() ? layout.playerFolder : "", layout.playerFolder + kRecordings);
  for (const std::string& problem : layout.problems) std::fprintf(stderr, "pelnorat: %s\n", problem.c_str());
  return layout.problems;
}

std::unique_ptr<TPlatform> OpenPlatform() { return CreateSdlPlatform("Pelnorat"); }
#endif

int Run(const char* argv0, const TCommandLine& line) {
  const std::vector<std::string> problems = UseGameLayout(argv0, line.language);
  // The room tools need no window.
  if (!line.check.empty()) return RunRoomCheck(line.check, stdout, stderr);
  if (!line.solve.empty()) return RunRoomSolve(line.solve, line.outFile, stdout, stderr);
  TRecordingCheck replay;
  if (!CheckReplay(line.replay, replay)) return kUsageStatus;
  Main.tape.onReplayEnd = SayReplayEnd;
  std::unique_ptr<TPlatform> platform = OpenPlatform();
  if (!platform) return 1;  // the reason is already on stderr
  Platform = platform.get();
  Application.Title = "Pelnorat";
  // Boxes are drawn over the form's display, from the first one on (a
  // start-up error box included).
  SetDialogDisplay(&Main.display);
  // Everything the player must know about the folders, in one box.
  if (!problems.empty()) {
    std::string text;
    for (const std::string& problem : problems) text += (text.empty() ? "" : " ") + problem;
    ErrorBox(text);
  }

  Main.CreateComponents();
  // A required picture or sound list that cannot be loaded has been shown in
  // the error box by then; the screens cannot work without it, so the
  // program ends.
  bool created = false;
  Application.Guard([&] {
    Main.FormCreate();
    created = !Application.Terminated();
  });
  if (!created) {
    Platform = nullptr;
    return 1;
  }
  // The form is shown and becomes the active form: its first activation.
  Application.Guard([] { Main.FormActivate(); });
  if (!line.room.empty() && !StartAtNamedRoom(line.room)) {
    Platform = nullptr;
    return kUsageStatus;
  }
  if (!line.replay.empty())
    Application.Guard([&] { Main.tape.StartReplay(Main.play, replay.recording, line.replay); });
  // The replay has what it needs of the check: its room list is not held twice.
  replay = TRecordingCheck{};
  Application.Run(Main);
  // A game still in play is recorded as it stands.
  Main.tape.Finish(Main.play);
  Platform = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TCommandLine line = ParseCommandLine(argc, argv);
  if (!line.run) {
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    return line.exitStatus;
  }
  try {
    return Run(argc > 0 ? argv[0] : nullptr, line);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", Fill(Tr("Pelnorat sustojo: {1}"), {error.what()}).c_str());
    return 1;
  }
}
