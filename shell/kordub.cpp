// The program: sets the title, creates the main form and runs the message
// loop until the form is closed.
#include "platform/sdl/sdl_platform.h"
#include "shell/main_form.h"

int main() {
  std::unique_ptr<TPlatform> platform = CreateSdlPlatform("Pelnorat");
  if (!platform) return 1;
  Platform = platform.get();
  Application.Title = "Pelnorat";
  Main.CreateComponents();
  Main.FormCreate();
  if (!Application.Terminated()) Application.Run(Main);
  return 0;
}
