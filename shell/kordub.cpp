// The program: reads its command line (--replay FILE), finds its own folder, opens the window, creates the main form
// and runs the message loop until the form is closed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/main_form.h"

namespace {

// A command line or a recording that cannot be used ends the program with this.
constexpr int kUsageStatus = 2;
const char* const kVersion = "0";

// --replay FILE: the recording to play back; empty for a game.
struct TOptions {
  std::string replay;
  bool bad = false;
};

TOptions ReadOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--replay") {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') options.bad = true;
      else options.replay = argv[++i];
    }
  return options;
}

// Games are recorded beside the program.
std::string RecordingsFolder() { return GamePath("recordings/"); }

// The folder of the running program, whatever folder it was started from:
// its pictures, music and rooms lie beside it.
std::string ExecutableFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::weakly_canonical(argv0, ec);
  if (ec || exe.empty()) return "./";
  return exe.parent_path().string() + "/";
}

int Run(const char* argv0, const TOptions& options) {
  SetProgramFolder(ExecutableFolder(argv0));
  // A recording is checked whole before the window opens: one that cannot be
  // played is refused on stderr.
  TRecordingCheck replay;
  if (!options.replay.empty()) {
    replay = LoadRecording(options.replay, kVersion, ListedRoomHash);
    if (!replay.message.empty()) {
      std::fprintf(stderr, "pelnorat: %s\n", replay.message.c_str());
      return kUsageStatus;
    }
  }
  Main.tape.SetFolder(RecordingsFolder(), kVersion);
  Main.tape.onReplayEnd = [](const TReplayOutcome& outcome) {
    std::FILE* out = outcome.kind == TReplayOutcome::SameEnd ? stdout : stderr;
    std::fprintf(out, "pelnorat: %s\n", outcome.message.c_str());
    std::fflush(out);
  };
  std::unique_ptr<TPlatform> platform = CreateSdlPlatform("Pelnorat");
  if (!platform) return 1;  // the reason is already on stderr
  Platform = platform.get();
  Application.Title = "Pelnorat";
  // Boxes are drawn over the form's display, from the first one on (a
  // start-up error box included).
  SetDialogDisplay(&Main.DXDraw);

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
  if (!options.replay.empty())
    Application.Guard([&] { Main.tape.StartReplay(Main, replay.recording, options.replay); });
  Application.Run(Main);
  Main.tape.Finish(Main);
  Platform = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ReadOptions(argc, argv);
  if (options.bad) {
    std::fputs("pelnorat: --replay needs the recording file to play\n", stderr);
    return kUsageStatus;
  }
  try {
    return Run(argc > 0 ? argv[0] : nullptr, options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Pelnorat sustojo: %s\n", error.what());
    return 1;
  }
}
