// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the game that software centres show: the title, the first
// room of the list in play and the editor over a generated room, drawn by the
// game itself with no window and written as PNG files. The game runs on the
// headless back end, its clock driven here, with its texts set in the game's
// own font as the SDL back end sets them.
//
//   screenshots GAME_FOLDER OUTPUT_FOLDER
//
// GAME_FOLDER holds Image/, Music/ and Kambariai/ as the build makes them;
// the game writes nothing there. Writes title.png, play.png and editor.png.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_text.h"
#include "shell/main_form.h"
#include "shell/title_frame.h"

namespace {

class TShotPlatform : public THeadlessPlatform {
 public:
  void DrawText(TSurface& dst, int32_t x, int32_t y, const std::string& utf8, int32_t size,
                TColor16 colour) override {
    text_.Draw(dst, x, y, utf8, size, colour);
  }
  int32_t TextWidth(const std::string& utf8, int32_t size) override { return text_.Width(utf8, size); }
  int32_t TextHeight(int32_t size) override { return text_.Height(size); }

 private:
  TSdlText text_;
};

TShotPlatform shot;

void Ticks(int n) {
  for (int i = 0; i < n; ++i) {
    shot.now += TTimer::kInterval;
    Application.ProcessMessages();
  }
}

void Chunk(std::string& png, const char* type, const std::string& data) {
  const uint32_t length = uint32_t(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png += char((length >> shift) & 0xFF);
  const std::string body = std::string(type, 4) + data;
  png += body;
  const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8) png += char((crc >> shift) & 0xFF);
}

std::string BigEndian(uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += char((value >> shift) & 0xFF);
  return bytes;
}

// The frame the game last showed, as an 8-bit RGB PNG.
void WritePng(const TSurface& frame, const std::string& path) {
  std::string rows;
  for (int32_t y = 0; y < frame.Height(); ++y) {
    rows += '\0';  // no filter
    for (int32_t x = 0; x < frame.Width(); ++x) {
      const TColor16 c = frame.Pixel(x, y);
      rows += char(RedOf(c));
      rows += char(GreenOf(c));
      rows += char(BlueOf(c));
    }
  }
  uLongf packedSize = compressBound(uLong(rows.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                uLong(rows.size()), 9) != Z_OK)
    throw std::runtime_error("the picture could not be packed");
  packed.resize(packedSize);
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", BigEndian(uint32_t(frame.Width())) + BigEndian(uint32_t(frame.Height())) +
                         std::string("\x08\x02\x00\x00\x00", 5));
  Chunk(png, "IDAT", packed);
  Chunk(png, "IEND", "");
  std::ofstream out(path, std::ios::binary);
  out << png;
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void Click(int32_t x, int32_t y) {
  Application.Guard([&] { Main.MouseMove(x, y); });
  Application.Guard([&] { Main.MouseDown(x, y); });
}

void Press(uint16_t key) {
  Main.KeyPressed(key);
  Application.Guard([&] { Main.KeyDown(key, false); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: screenshots GAME_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string out = std::string(argv[2]) + "/";
  try {
    Platform = &shot;
    SetProgramFolder(std::string(argv[1]) + "/");
    Main.CreateComponents();
    Main.FormCreate();
    Main.FormActivate();
    if (!shot.dialogsAsked.empty()) throw std::runtime_error("the game said: " + shot.dialogsAsked.front().text);

    // The title with its menu, the pointer on the first item.
    Application.Guard([] { Main.MouseMove(400, MenuItemTop(1) + 35); });
    Ticks(60);
    WritePng(Main.display.Surface, out + "title.png");

    // The first room: the hero walks and lays a bomb, with the map shown.
    Click(400, MenuItemTop(1) + 35);
    Ticks(40);
    shot.held = {vk::Right};
    Ticks(12);
    shot.held = {vk::Right, vk::Letter('Z')};
    Ticks(1);
    shot.held = {};
    Press(vk::Letter('M'));
    Ticks(8);
    WritePng(Main.display.Surface, out + "play.png");

    // Back to the title, and the editor over a generated room.
    shot.answers.push_back({TDialogAnswer::Yes, ""});
    Press(vk::Escape);
    Ticks(5);
    shot.answers.push_back({TDialogAnswer::Yes, ""});
    Click(400, MenuItemTop(2) + 35);
    Ticks(4);
    Press(vk::Letter('G'));  // the grid
    Press(vk::Return);       // the next tool
    shot.held = {vk::Right};
    Ticks(10);
    shot.held = {vk::Down};
    Ticks(6);
    shot.held = {};
    Ticks(4);
    if (!Main.editorTimer.Enabled()) throw std::runtime_error("the editor did not open");
    WritePng(Main.display.Surface, out + "editor.png");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screenshots: %s\n", e.what());
    return 1;
  }
  Platform = nullptr;
  return 0;
}
