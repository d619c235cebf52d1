// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's status line as the player sees it: the tool's picture and
// name, the cursor's cell, the room's size and the unsaved mark, along the
// view's foot, along its head while the cursor is on the view's last row,
// hidden by H; and the room list of O over the editor. The frames are kept
// in tests/fixtures/editor_status/frames.txt as hashes of the band at the
// foot, the band at the head and the whole frame; text is drawn as pixels
// (the headless back end draws none), so a text moved or changed shows too.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rooms/room_file.h"
#include "shell/main_form.h"
#include "support/test_support.h"
#include "support/text_pixels.h"
#include "view/editor_frame.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kFoot = kViewRows * kBlock - kEditorStatusHeight;

std::string Hash(const TSurface& frame, int32_t top, int32_t bottom) {
  uint64_t h = 1469598103934665603ull;
  for (int32_t y = top; y < bottom; ++y)
    for (int32_t x = 0; x < frame.Width(); ++x) h = (h ^ frame.Pixel(x, y)) * 1099511628211ull;
  char hex[10];
  std::snprintf(hex, sizeof hex, " %08" PRIx32, uint32_t(h ^ (h >> 32)));
  return hex;
}

// Whether two frames differ only within rows [top, bottom).
bool SameOutside(const TSurface& a, const TSurface& b, int32_t top, int32_t bottom) {
  for (int32_t y = 0; y < a.Height(); ++y) {
    if (y >= top && y < bottom) continue;
    for (int32_t x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  }
  return true;
}

class EditorStatusFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MakeGameFolder();
    Platform = &p;
    WriteGameFile("Kambariai/info.MG", "Pirmas.MG\r\nAntras kambarys.MG\r\nTrečias.MG\r\n");
    Main.CreateComponents();
    Main.FormCreate();
    Main.FormActivate();
    Application.SetForm(&Main);
    p.answers = {TDialogAnswer{TDialogAnswer::No, ""}, TDialogAnswer{TDialogAnswer::Ok, "20"},
                 TDialogAnswer{TDialogAnswer::Ok, "15"}};
    p.MoveMouse(400, 270);
    p.Click(400, 270);  // menu item 2, the editor
    Tick();
  }
  void TearDown() override { Headless(); }

  void Tick() {
    p.now += TTimer::kInterval;
    Application.ProcessMessages();
  }
  // One frame kept under `step`.
  void Keep(const std::string& step) {
    const TSurface& f = Main.display.LastFrame();
    frames.push_back(step + Hash(f, kFoot, kFoot + kEditorStatusHeight) + Hash(f, 0, kEditorStatusHeight) +
                     Hash(f, 0, f.Height()));
  }
  // The frame the editor draws without its status line and list.
  TSurface Plain() {
    TSurface s = Main.display.LastFrame();
    TDrawList d;
    DrawEditorFrame(d, Main.Pictures(), Main.world, Main.edit.grid);
    d.Draw(s);
    return s;
  }

  TTextPixelsPlatform p;
  std::vector<std::string> frames;
};

std::vector<std::string> Lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST_F(EditorStatusFrames, TheStatusLineAndTheRoomList) {
  ASSERT_TRUE(Main.editorTimer.Enabled());
  Tick();
  Keep("new-room");
  EXPECT_TRUE(SameOutside(Main.display.LastFrame(), Plain(), kFoot, kFoot + kEditorStatusHeight));
  EXPECT_FALSE(SameOutside(Main.display.LastFrame(), Plain(), 0, 0)) << "no status line drawn";

  // The cake, three blocks to the right and one down.
  for (int i = 0; i < 5; ++i) p.KeyPress(vk::Return);
  p.held = {vk::Right, vk::Down};
  Tick();
  p.held = {vk::Right};
  Tick();
  Tick();
  p.held.clear();
  Tick();
  ASSERT_EQ(Main.world.tool, 5);
  ASSERT_EQ(Main.world.cursorX, 3 * kBlock);
  Keep("cake-moved");

  p.held = {vk::Space};
  Tick();
  p.held.clear();
  Tick();
  ASSERT_TRUE(UnsavedChanges(Main.edit, Main.world));
  Keep("unsaved");

  // On the view's last row the status line goes to the view's head.
  Main.world.cameraY = (15 - kViewRows) * kBlock;
  Main.world.cursorY = (kViewRows - 1) * kBlock;
  Tick();
  Keep("last-row");
  EXPECT_TRUE(SameOutside(Main.display.LastFrame(), Plain(), 0, kEditorStatusHeight));

  // The grid under the status line, then both hidden.
  p.KeyPress(vk::Letter('G'));
  Tick();
  Keep("grid");
  p.KeyPress(vk::Letter('H'));
  Tick();
  Keep("hidden");
  EXPECT_TRUE(SameOutside(Main.display.LastFrame(), Plain(), 0, 0)) << "H hides the status line";
  p.KeyPress(vk::Letter('G'));
  p.KeyPress(vk::Letter('H'));
  Tick();

  // The room list, the changes dropped first; the second name marked.
  p.answers = {TDialogAnswer{TDialogAnswer::No, ""}};
  p.KeyPress(vk::Letter('O'));
  Tick();
  ASSERT_TRUE(Main.edit.choosing);
  Keep("list");
  p.KeyPress(vk::Down);
  Tick();
  Keep("list-second");

  const fs::path kept = fs::path(PELNORAT_SOURCE_DIR) / "tests/fixtures/editor_status/frames.txt";
  const std::vector<std::string> expected = Lines(kept);
  EXPECT_EQ(frames, expected);
  if (frames != expected) {
    const fs::path actual = fs::current_path() / "editor-status-actual.txt";
    std::ofstream out(actual);
    for (const std::string& line : frames) out << line << "\n";
    // The last frame, to look at.
    const TSurface& f = Main.display.LastFrame();
    std::ofstream ppm(fs::current_path() / "editor-status-actual.ppm", std::ios::binary);
    ppm << "P6\n" << f.Width() << " " << f.Height() << "\n255\n";
    for (int32_t y = 0; y < f.Height(); ++y)
      for (int32_t x = 0; x < f.Width(); ++x) {
        const TColor16 c = f.Pixel(x, y);
        ppm << char((c >> 11) << 3) << char(((c >> 5) & 63) << 2) << char((c & 31) << 3);
      }
    ADD_FAILURE() << "the frames shown are in " << actual;
  }
}

}  // namespace
