// SPDX-License-Identifier: GPL-3.0-or-later
#include "rooms/room_file.h"

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "rooms/room_name.h"

namespace {

constexpr int32_t kMaxCount = 255;        // every count of a room is 8-bit in the world

// Reads a room file line by line. The layout is positional: a section line is
// skipped without being looked at, so an edited section title changes nothing.
// Every field is checked before the world sees it, and a file that ends early
// is reported as cut short rather than read as empty fields.
class TRoomReader {
 public:
  TRoomReader(std::vector<uint8_t> bytes, const std::string& name) : in_(std::move(bytes), name) {}

  void Read(TRoom& room) {
    Skip("kambario dydžio antraštės");
    ReadSize(room);
    for (int32_t r = 1; r <= room.height; ++r) ReadRow(room, r);
    Skip("žmonių antraštės");
    room.hero = ReadPosition("herojaus", room);
    for (const TCreatureKindRow& kind : kCreatureKindTable)
      ReadCreatures(kind.roomSectionName, room, room.creatures[size_t(kind.kind)]);
    ReadItems(room);
  }

 private:
  // Every part of the layout is named in the genitive ("kambario pločio"),
  // which fits both "trūksta ..." and "neteisinga ... reikšmė".
  std::string Where() const { return " (eilutė " + std::to_string(line_) + ")."; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw EInOutError("Kambario faile „" + in_.Name() + "“ " + what + Where());
  }

  // A line the layout needs must be there: a file that ends early is refused
  // instead of having its missing fields read as blanks.
  void Expect(const std::string& what) {
    if (in_.Eof()) Fail("trūksta " + what + ": failas baigiasi per anksti");
  }

  void Skip(const std::string& what) {
    Expect(what);
    in_.SkipLine();
    ++line_;
  }

  void EndLine() {
    in_.SkipLine();
    ++line_;
  }

  int32_t Convert(const std::string& text, const std::string& what) const {
    try {
      return StrToInt(text);
    } catch (const EConvertError& e) {
      throw EConvertError("Kambario faile „" + in_.Name() + "“ neteisinga " + what + " reikšmė: " + e.what() +
                          Where());
    }
  }

  int32_t Field(size_t width, const std::string& what) { return Convert(in_.Read(width), what); }

  void ReadSize(TRoom& room) {
    Expect("kambario dydžio");
    const int32_t w = Field(2, "kambario pločio");
    const int32_t h = Field(2, "kambario aukščio");
    if (w < kMinRoomWidth || w > kMaxRoomWidth || h < kMinRoomHeight || h > kMaxRoomHeight)
      Fail("kambario dydis " + std::to_string(w) + " x " + std::to_string(h) +
           " netinka: kambarys būna nuo 13 iki 99 blokų pločio ir nuo 10 iki 99 blokų aukščio");
    room.width = uint8_t(w);
    room.height = uint8_t(h);
    EndLine();
  }

  // An empty cell's two blanks are never converted, so a row whose trailing
  // blanks were stripped still reads; only a lower-case "t" is a block.
  void ReadRow(TRoom& room, int32_t r) {
    Expect(std::to_string(r) + "-osios blokų eilės");
    for (int32_t c = 1; c <= room.width; ++c) {
      const std::string flag = in_.Read(1);
      const std::string number = in_.Read(2);
      int32_t tile = -1;
      if (flag == "t") {
        const std::string where = std::to_string(r) + "-osios eilės " + std::to_string(c) + "-ojo stulpelio";
        tile = Convert(number, where + " bloko");
        if (tile < 0)
          Fail(where + " bloko numeris " + std::to_string(tile) + " netinka: jis negali būti neigiamas");
      }
      room.tiles[c][r] = tile;
    }
    EndLine();
  }

  // The hero and the creatures stand inside the room: the moves read the
  // cells around a walker, and those must be cells of the grid.
  TRoomPoint ReadPosition(const std::string& who, const TRoom& room) {
    Expect(who + " padėties");
    TRoomPoint p;
    p.x = Field(4, who + " x");
    p.y = Field(4, who + " y");
    if (p.x < 0 || p.x >= room.width * kBlock || p.y < 0 || p.y >= room.height * kBlock)
      Fail(who + " padėtis " + std::to_string(p.x) + ", " + std::to_string(p.y) + " yra už kambario ribų");
    EndLine();
    return p;
  }

  int32_t ReadCount(const std::string& what) {
    Expect(what + " skaičiaus");
    const int32_t n = Convert(in_.ReadLine(), what + " skaičiaus");
    if (n < 0 || n > kMaxCount)
      Fail(what + " skaičius " + std::to_string(n) + " netinka: kambaryje jų būna nuo 0 iki 255");
    ++line_;
    return n;
  }

  void ReadCreatures(const std::string& what, const TRoom& room, std::vector<TRoomPoint>& list) {
    Skip(what + " antraštės");
    const int32_t n = ReadCount(what);
    list.clear();
    for (int32_t i = 1; i <= n; ++i) list.push_back(ReadPosition("vieno iš " + what, room));
  }

  void ReadItems(TRoom& room) {
    Skip("renkamų daiktų antraštės");
    const int32_t n = ReadCount("renkamų daiktų");
    room.items.clear();
    for (int32_t i = 1; i <= n; ++i) {
      Expect("renkamo daikto");
      TRoomItem item;
      item.x = Field(4, "renkamo daikto x");
      item.y = Field(4, "renkamo daikto y");
      const int32_t kind = Convert(in_.ReadLine(), "renkamo daikto rūšies");
      if (kind < 0 || kind > 255)
        Fail("renkamo daikto rūšis " + std::to_string(kind) + " netinka: rūšys būna nuo 0 iki 255");
      item.kind = uint8_t(kind);
      room.items.push_back(item);
      ++line_;
    }
  }

  TTextReader in_;
  int32_t line_ = 1;
};

}  // namespace

// A room or list name goes into a path and into a line of the list: it must
// stay one file in the room folder and come back from the list unchanged.
void CheckRoomName(const std::string& name) {
  bool plain = !name.empty() && FitsCp1257(name);
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\r' || c == '\n' || c == 26) plain = false;
  if (!plain) throw EInOutError("„" + ShownName(name) + "“ negali būti kambario failo vardas.");
}

namespace {

void WriteCell(TTextWriter& out, const TCell& cell) {
  if (cell.solid == 1) {
    out.Write("t");
    out.WriteInt(cell.tile, 2);
  } else {
    out.Write("f  ");
  }
}

void WritePosition(TTextWriter& out, int32_t x, int32_t y) {
  out.WriteInt(x, 4);
  out.WriteInt(y, 4);
  out.WriteLine();
}

void WriteCreatures(TTextWriter& out, const char* title, const TCreatureList& list) {
  out.WriteLine(title);
  out.WriteInt(list.count);
  out.WriteLine();
  for (int32_t i = 1; i <= list.count; ++i) WritePosition(out, list.slots[i].x, list.slots[i].y);
}

}  // namespace

void ReadRoomBytes(const std::vector<uint8_t>& bytes, const std::string& name, TRoom& room) {
  TRoomReader(bytes, name).Read(room);
}

void ApplyRoom(World& w, const TRoom& room) {
  w.roomWidth = room.width;
  w.roomHeight = room.height;
  for (int32_t c = 1; c <= room.width; ++c)
    for (int32_t r = 1; r <= room.height; ++r) {
      TCell& cell = w.cells[c][r];
      cell.occupied = 0;
      cell.weaponHere = 0;
      cell.tile = room.tiles[c][r];
      cell.solid = room.tiles[c][r] >= 0 ? 1 : 0;
    }
  w.hero.Init(room.hero.x, room.hero.y);
  for (TCreatureList& list : w.creatures) {
    const std::vector<TRoomPoint>& points = room.creatures[size_t(list.kind)];
    list.count = uint8_t(points.size());
    for (size_t i = 0; i < points.size(); ++i) list.Add(points[i].x, points[i].y, uint8_t(i + 1));
  }
  w.itemCount = uint8_t(room.items.size());
  for (size_t i = 0; i < room.items.size(); ++i) {
    TItem& item = w.items[i + 1];
    item.x = room.items[i].x;
    item.y = room.items[i].y;
    item.kind = room.items[i].kind;
    item.taken = 0;
  }
}

std::string RoomFileText(const World& w) {
  TTextWriter out;
  out.WriteLine("[kambario dydis]");
  out.WriteInt(w.roomWidth, 2);
  out.WriteInt(w.roomHeight, 2);
  out.WriteLine();
  for (int32_t r = 1; r <= w.roomHeight; ++r) {
    for (int32_t c = 1; c <= w.roomWidth; ++c) WriteCell(out, w.cells[c][r]);
    out.WriteLine();
  }
  out.WriteLine("[zmones]");
  WritePosition(out, w.hero.x, w.hero.y);
  for (const TCreatureList& list : w.creatures) WriteCreatures(out, KindRow(list.kind).roomSection, list);
  out.WriteLine("[deimantai]");
  out.WriteInt(w.itemCount);
  out.WriteLine();
  for (int32_t i = 1; i <= w.itemCount; ++i) {
    out.WriteInt(w.items[i].x, 4);
    out.WriteInt(w.items[i].y, 4);
    out.WriteInt(w.items[i].kind);
    out.WriteLine();
  }
  return out.Text();
}

std::vector<std::string> ReadRoomList(const std::vector<uint8_t>& bytes) {
  TTextReader in(bytes, "info.MG");  // the name is never shown: a line of the list is any text
  std::vector<std::string> names;
  // The list ends at its first empty line; a line of blanks is a name.
  while (!in.Eoln() && int32_t(names.size()) < kMaxRoomFiles) names.push_back(Cp1257ToUtf8(in.ReadLine()));
  return names;
}

std::string RoomListText(const std::string* names, int32_t count) {
  TTextWriter out;
  for (int32_t i = 1; i <= count; ++i) out.WriteLine(Utf8ToCp1257(names[i]));
  return out.Text();
}

void KeepRoomList(World& w, const std::vector<std::string>& names) {
  w.roomCount = 0;
  for (const std::string& name : names) {
    if (w.roomCount == kMaxRoomFiles) break;
    w.roomFiles[++w.roomCount] = name;
  }
}
