// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the shell's screens on the headless back end: start-up up to
// the first title frame (lists loaded, glow frames made), and one tick of the
// title, options and info screens. Text is not rendered by the headless back
// end, so the text-heavy screens measure their drawing and logic only.
#include <benchmark/benchmark.h>

#include "shell/main_form.h"
#include "shell/screens.h"
#include "support/test_support.h"

namespace {

void StartTitle() {
  ResetWorld();
  StartGame();
  Headless().ClearRecord();
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
  MakeGameFolder();
  THeadlessPlatform& h = Headless();
  for (auto _ : state) {
    StartTitle();
    Ticks(1);
    if (h.presents != 1) state.SkipWithError("no title frame after start-up");
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// The title shown again after another screen: its pictures read anew and
// the logo's glow frames made, then its first frame.
void BM_TitleShownAgain(benchmark::State& state) {
  MakeGameFolder();
  StartTitle();
  for (auto _ : state) {
    SwitchScreen(TScreen::Options);
    SwitchScreen(TScreen::Title);
    Main.title.Tick();
  }
  if (Main.MenuPictures.Count() != 67) state.SkipWithError("the title's pictures were not read again");
}
BENCHMARK(BM_TitleShownAgain)->Unit(benchmark::kMillisecond);

void BM_TitleTick(benchmark::State& state) {
  MakeGameFolder();
  StartTitle();
  THeadlessPlatform& h = Headless();
  Main.title.hoverItem = int32_t(state.range(0));
  Main.title.shows = TTitleShows::Menu;
  for (auto _ : state) {
    h.now += TTimer::kInterval;
    Main.title.Tick();
  }
  benchmark::DoNotOptimize(Main.display.Surface.Pixels());
}
BENCHMARK(BM_TitleTick)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_OptionsTick(benchmark::State& state) {
  MakeGameFolder();
  StartTitle();
  Main.ScreenMouseMove(400, 350);
  Main.ScreenMouseDown(400, 350);
  if (!Main.optionsTimer.Enabled()) state.SkipWithError("the options screen did not open");
  THeadlessPlatform& h = Headless();
  for (auto _ : state) {
    h.now += TTimer::kInterval;
    Main.options.Tick();
    if (h.texts.size() > 10000) h.texts.clear();
  }
  benchmark::DoNotOptimize(Main.display.Surface.Pixels());
}
BENCHMARK(BM_OptionsTick)->Unit(benchmark::kMicrosecond);

void BM_InfoTick(benchmark::State& state) {
  MakeGameFolder();
  StartTitle();
  Main.ScreenMouseMove(400, 420);
  Main.ScreenMouseDown(400, 420);
  if (!Main.infoTimer.Enabled()) state.SkipWithError("the info screen did not open");
  Main.info.page = int32_t(state.range(0));
  THeadlessPlatform& h = Headless();
  for (auto _ : state) {
    h.now += TTimer::kInterval;
    Main.info.Tick();
    if (h.texts.size() > 10000) h.texts.clear();
  }
  benchmark::DoNotOptimize(Main.display.Surface.Pixels());
}
BENCHMARK(BM_InfoTick)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
