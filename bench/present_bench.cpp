// SPDX-License-Identifier: GPL-3.0-or-later
// The present path: finding what a frame changed against the one shown, and
// putting the changed pixels into a window's 32-bit buffer at the scales a
// window takes (as it is, twice as large, smoothly to 1920x1080).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/frame_diff.h"
#include "platform/viewport.h"

namespace {

TSurface Pattern() {
  TSurface frame(800, 600);
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) frame.SetPixel(x, y, TColor16(x * 7 + y * 13));
  return frame;
}

// An idle frame: equal to the one shown, nothing is sent.
void BM_DiffUnchangedFrame(benchmark::State& state) {
  const TSurface frame = Pattern();
  TFrameDiff diff;
  diff.Update(frame);
  for (auto _ : state) benchmark::DoNotOptimize(diff.Update(frame));
}
BENCHMARK(BM_DiffUnchangedFrame)->Unit(benchmark::kMicrosecond);

// A walking hero: a 60x60 block moves a few pixels each frame.
void BM_DiffMovingBlock(benchmark::State& state) {
  TSurface frame = Pattern();
  TFrameDiff diff;
  diff.Update(frame);
  int32_t x = 0;
  for (auto _ : state) {
    frame.FillRect({x, 480, x + 60, 540}, colours::Black);
    x = (x + 5) % 700;
    frame.FillRect({x, 480, x + 60, 540}, colours::Yellow);
    benchmark::DoNotOptimize(diff.Update(frame));
  }
}
BENCHMARK(BM_DiffMovingBlock)->Unit(benchmark::kMicrosecond);

// A whole frame put into a window buffer of each size.
void BM_PutWholeFrame(benchmark::State& state) {
  const int32_t w = int32_t(state.range(0)), h = int32_t(state.range(1));
  const TSurface frame = Pattern();
  const TViewport view = TViewport::Fit(w, h, 800, 600);
  std::vector<uint32_t> window(size_t(w) * size_t(h));
  for (auto _ : state) {
    PutPicture(frame, {0, 0, 800, 600}, view, window.data(), w);
    benchmark::ClobberMemory();
  }
  state.SetLabel(view.scale ? "whole-number scale" : "smooth");
}
BENCHMARK(BM_PutWholeFrame)->Args({800, 600})->Args({1600, 1200})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
