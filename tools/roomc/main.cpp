// SPDX-License-Identifier: GPL-3.0-or-later
// The room compiler: turns the campaign's rooms, drawn as text, into the room
// files the game reads and the room list that orders them.
//
//   roomc SOURCE_FOLDER ROOM_FOLDER          writes ROOM_FOLDER/<name>.MG for
//                                            every source and ROOM_FOLDER/info.MG
//   roomc --check SOURCE_FOLDER ROOM_FOLDER  exit status 1 unless ROOM_FOLDER
//                                            holds exactly those files, byte for byte
//
// The sources are SOURCE_FOLDER/*.room, played in the order of their file
// names. A source is UTF-8 text:
//
//   Pirmi žingsniai              the room's name (its file is the name + ".MG")
//   ; a note on what it teaches  lines starting with ';' are notes
//   ....................         the grid, top row first, one character a cell:
//   .@..o.H......o..H.o.
//   ####################
//
//   .  nothing          #  green metal wall    I  wall with icicles
//   B  brick wall       H  ladder              @  the hero
//   o  a beer mug       $  a beer mug on a ladder
//   c  a cake           f  a fake hero         u  a cup
//   (the creatures' letters are their rows' in world/creature_kinds.h)
//
// Every row is as long as the first; the room is 13..99 wide and 10..99 high;
// one hero. Things are written in the file in reading order (row by row, left
// to right), the hero's and creatures' places on the block grid.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "rooms/room_name.h"
#include "world/creature_kinds.h"

namespace fs = std::filesystem;

namespace {

struct TCompiled {
  std::string fileName;  // UTF-8, with ".MG"
  std::string bytes;     // the room file, Windows-1257 text with CR LF
};

[[noreturn]] void Fail(const fs::path& source, int line, const std::string& what) {
  throw std::runtime_error(source.string() + ":" + std::to_string(line) + ": " + what);
}

std::string Pad(int32_t value, size_t width) {
  std::string s = std::to_string(value);
  return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

std::string Place(int32_t column, int32_t row) { return Pad(column * 60, 4) + Pad(row * 60, 4); }

TCompiled Compile(const fs::path& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error(source.string() + ": cannot be read");
  std::string name;
  std::vector<std::string> grid;
  int line = 0, gridLine = 0;
  for (std::string text; std::getline(in, text);) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (name.empty()) {
      name = text;
      if (const std::string fault = RoomNameFault(name); !fault.empty()) Fail(source, line, fault);
      continue;
    }
    if (text.empty() || text[0] == ';') continue;
    if (grid.empty()) gridLine = line;
    grid.push_back(text);
  }
  if (name.empty()) Fail(source, 1, "no name");
  const int32_t height = int32_t(grid.size());
  const int32_t width = grid.empty() ? 0 : int32_t(grid[0].size());
  if (width < 13 || width > 99 || height < 10 || height > 99)
    Fail(source, gridLine, "a room is 13..99 wide and 10..99 high, this one " + std::to_string(width) + "x" +
                               std::to_string(height));

  std::string rows, hero;
  std::string creatures[kCreatureKinds], mugs;
  int32_t heroes = 0, creatureCounts[kCreatureKinds] = {}, mugCount = 0;
  for (int32_t r = 0; r < height; ++r) {
    if (int32_t(grid[size_t(r)].size()) != width)
      Fail(source, gridLine + r, "the row is " + std::to_string(grid[size_t(r)].size()) + " long, not " +
                                     std::to_string(width));
    for (int32_t c = 0; c < width; ++c) {
      const char ch = grid[size_t(r)][size_t(c)];
      switch (ch) {
        case '#': rows += "t 0"; break;
        case 'I': rows += "t 1"; break;
        case 'B': rows += "t 2"; break;
        case 'H': rows += "t 3"; break;
        case '$': rows += "t 3"; break;
        default: rows += "f  "; break;
      }
      int32_t kind = 0;
      while (kind < kCreatureKinds && kCreatureKindTable[kind].campaignLetter != ch) ++kind;
      switch (ch) {
        case '.': case '#': case 'I': case 'B': case 'H': break;
        case '@': hero = Place(c, r); ++heroes; break;
        case 'o': case '$': mugs += Place(c, r) + "0\r\n"; ++mugCount; break;
        default:
          if (kind == kCreatureKinds) Fail(source, gridLine + r, std::string("no block or thing is drawn as '") + ch + "'");
          creatures[kind] += Place(c, r) + "\r\n";
          ++creatureCounts[kind];
      }
    }
    rows += "\r\n";
  }
  if (heroes != 1) Fail(source, gridLine, "a room has one hero, this one " + std::to_string(heroes));
  if (mugCount == 0 || mugCount > 255) Fail(source, gridLine, "a room has 1..255 mugs");
  for (int32_t count : creatureCounts)
    if (count > 255) Fail(source, gridLine, "at most 255 of a kind");

  std::string bytes = "[kambario dydis]\r\n" + Pad(width, 2) + Pad(height, 2) + "\r\n" + rows;
  bytes += "[zmones]\r\n" + hero + "\r\n";
  for (int32_t kind = 0; kind < kCreatureKinds; ++kind)
    bytes += std::string(kCreatureKindTable[kind].roomSection) + "\r\n" + std::to_string(creatureCounts[kind]) + "\r\n" +
             creatures[kind];
  bytes += "[deimantai]\r\n" + std::to_string(mugCount) + "\r\n" + mugs;
  return {name + ".MG", bytes};
}

std::vector<fs::path> Sources(const fs::path& folder) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".room") sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());
  if (sources.empty()) throw std::runtime_error(folder.string() + ": no .room sources");
  return sources;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The room files and, last, the list, under their names in the room folder.
std::vector<std::pair<fs::path, std::string>> Outputs(const fs::path& sources) {
  std::vector<std::pair<fs::path, std::string>> out;
  std::string list;
  for (const fs::path& source : Sources(sources)) {
    TCompiled room = Compile(source);
    for (const auto& [path, bytes] : out)
      if (path == fs::u8path(room.fileName)) throw std::runtime_error(source.string() + ": a second room " + room.fileName);
    list += Utf8ToCp1257(room.fileName) + "\r\n";
    out.emplace_back(fs::u8path(room.fileName), Utf8ToCp1257(room.bytes));
  }
  out.emplace_back("info.MG", list);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
      std::fprintf(stderr, "usage: roomc [--check] SOURCE_FOLDER ROOM_FOLDER\n");
      return 2;
    }
    const fs::path sources = argv[check ? 2 : 1], rooms = argv[check ? 3 : 2];
    const auto outputs = Outputs(sources);
    if (!check) {
      fs::create_directories(rooms);
      for (const auto& [name, bytes] : outputs) {
        std::ofstream out(rooms / name, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) throw std::runtime_error((rooms / name).string() + ": cannot be written");
      }
      std::printf("%zu rooms written to %s\n", outputs.size() - 1, rooms.string().c_str());
      return 0;
    }
    int faults = 0;
    for (const auto& [name, bytes] : outputs) {
      const fs::path path = rooms / name;
      if (!fs::exists(path)) {
        std::fprintf(stderr, "%s: missing\n", path.string().c_str());
        ++faults;
      } else if (ReadBytes(path) != bytes) {
        std::fprintf(stderr, "%s: not what its source makes\n", path.string().c_str());
        ++faults;
      }
    }
    for (const auto& entry : fs::directory_iterator(rooms)) {
      const bool made = std::any_of(outputs.begin(), outputs.end(),
                                    [&](const auto& o) { return o.first == entry.path().filename(); });
      if (!made) {
        std::fprintf(stderr, "%s: made from no source\n", entry.path().string().c_str());
        ++faults;
      }
    }
    if (faults == 0) std::printf("%zu rooms and the list are as their sources make them\n", outputs.size() - 1);
    return faults == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "roomc: %s\n", e.what());
    return 2;
  }
}
