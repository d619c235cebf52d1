// The program: finds its own folder, opens the window, creates the main form
// and runs the message loop until the form is closed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/files.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_platform.h"
#else
#include "platform/sdl/sdl_platform.h"
#endif
#include "shell/main_form.h"

namespace {

#ifdef __EMSCRIPTEN__
// In a browser the game's folder is where the page unpacked its data.
std::unique_ptr<TPlatform> OpenPlatform(const char*) {
  SetProgramFolder(kWebProgramFolder);
  return CreateWebPlatform();
}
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

std::unique_ptr<TPlatform> OpenPlatform(const char* argv0) {
  SetProgramFolder(ExecutableFolder(argv0));
  return CreateSdlPlatform("Pelnorat");
}
#endif

int Run(const char* argv0) {
  std::unique_ptr<TPlatform> platform = OpenPlatform(argv0);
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
  Application.Run(Main);
  Platform = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc > 0 ? argv[0] : nullptr);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "Pelnorat stopped: %s\n", error.what());
    return 1;
  }
}
