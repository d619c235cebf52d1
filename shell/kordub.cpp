// The program: reads its command line (--room NAME), finds its own folder,
// opens the window, creates the main form and runs the message loop until
// the form is closed.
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
#include "shell/start_room.h"

namespace {

// A usage error on the command line ends the program with this status.
constexpr int kUsageStatus = 2;

// The one option read here: --room NAME (or --room=NAME), the room of the
// list a new game starts at. Other arguments are left alone, as before.
struct TOptions {
  std::string room;
  bool bad = false;
};

TOptions ReadOptions(int argc, char** argv) {
  TOptions options;
  const std::string flag = "--room";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == flag) {
      if (i + 1 >= argc) options.bad = true;
      else options.room = argv[++i];
    } else if (arg.rfind(flag + "=", 0) == 0) {
      options.room = arg.substr(flag.size() + 1);
    } else {
      continue;
    }
    if (options.room.empty()) options.bad = true;
  }
  return options;
}

// The list has been read: the named room starts, or the player is told that
// the list has no such room.
bool StartAtNamedRoom(const std::string& name) {
  const uint16_t number = RoomNumberNamed(Main, name);
  if (number == 0) {
    std::fputs(NoSuchRoomMessage(Main, name).c_str(), stderr);
    return false;
  }
  Application.Guard([&] { StartGameAtRoom(Main, number); });
  return true;
}

// The folder of the running program, whatever folder it was started from:
// its pictures, music and rooms lie beside it.
std::string ExecutableFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::weakly_canonical(argv0, ec);
  if (ec || exe.empty()) return "./";
  return exe.parent_path().string() + "/";
}

int Run(const char* argv0, const std::string& room) {
  SetProgramFolder(ExecutableFolder(argv0));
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
  if (!room.empty() && !StartAtNamedRoom(room)) {
    Platform = nullptr;
    return kUsageStatus;
  }
  Application.Run(Main);
  Platform = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions options = ReadOptions(argc, argv);
  if (options.bad) {
    std::fputs("pelnorat: --room needs the name of a room of the room list\n", stderr);
    return kUsageStatus;
  }
  try {
    return Run(argc > 0 ? argv[0] : nullptr, options.room);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Pelnorat stopped: %s\n", error.what());
    return 1;
  }
}
