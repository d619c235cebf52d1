// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the drawing operations the title, options and info screens run
// every tick, on pictures the size of the ones they draw: a full-screen
// backdrop, the logo and the emblem.
#include <benchmark/benchmark.h>

#include "platform/draw.h"

namespace {

// A picture with a see-through border and a pattern inside, so the colour
// key test takes both ways.
TPictureList MakeList(int32_t w, int32_t h) {
  TPicture p;
  p.transparent = colours::Black;
  p.image = TSurface(w, h, colours::Black);
  for (int32_t y = h / 8; y < h - h / 8; ++y)
    for (int32_t x = w / 8; x < w - w / 8; ++x) p.image.SetPixel(x, y, TColor16(0x1234 + x * 7 + y * 13));
  TPictureList list;
  list.Add(p);
  return list;
}

void BM_DrawPictureFullScreen(benchmark::State& state) {
  const TPictureList list = MakeList(800, 600);
  TSurface screen(800, 600);
  for (auto _ : state) {
    DrawPicture(screen, list, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_DrawPictureFullScreen);

void BM_DrawWavyLogo(benchmark::State& state) {
  const TPictureList list = MakeList(500, 150);
  TSurface screen(800, 600);
  int32_t phase = 0;
  for (auto _ : state) {
    DrawWavy(screen, list, 0, 151, 5, 500, 150, 20, 73, phase += 5);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 500 * 150);
}
BENCHMARK(BM_DrawWavyLogo);

void BM_DrawWavyAddLogo(benchmark::State& state) {
  const TPictureList list = MakeList(500, 150);
  TSurface screen(800, 600);
  int32_t phase = 0;
  for (auto _ : state) {
    DrawWavyAdd(screen, list, 0, 151, 5, 500, 150, 20, 73, phase += 5, 128);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 500 * 150);
}
BENCHMARK(BM_DrawWavyAddLogo);

void BM_DrawRotatedAlphaEmblem(benchmark::State& state) {
  const TPictureList list = MakeList(220, 70);
  TSurface screen(800, 600);
  int32_t angle = 0;
  for (auto _ : state) {
    DrawRotatedAlpha(screen, list, 0, 145, 360, 220, 70, 0.5, 0.5, ++angle, 127);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 220 * 70);
}
BENCHMARK(BM_DrawRotatedAlphaEmblem);

}  // namespace
