// The info screen: six pages of help (credits, keys, characters, weapons,
// blocks, collectibles), one shown at a time. The animated pages share the
// title's tick counter, so an animation goes on where it stopped when its
// page shows again.
#include "shell/info_frame.h"
#include "shell/main_form.h"

void TMain::info_clockTimer() {
  LoopMusic();
  DrawInfoFrame(DXDraw.StartFrame(), {world.selection, animCounter}, {Zmogai, Ginklai, Siena, Rinkimui});
  // The animated pages move their pictures on by one tick.
  if (world.selection >= 2 && world.selection <= 5) animCounter = int32_t(uint32_t(animCounter) + 1u);
  DXDraw.FlipFrame();
}
