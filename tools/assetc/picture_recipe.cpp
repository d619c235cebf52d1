// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetc/picture_recipe.h"

#include <cctype>
#include <cstdlib>

#include "tools/assetc/names_header.h"

namespace {

// Reads the two hex digits at `at` and scales 0..255 to 0..1, so "ff" gives 1.0 and "80" gives
// 128/255, about 0.502. The caller has already checked the digits with IsHex.
float HexByte(const std::string& text, size_t at) {
  return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
}

// This returns true for an empty string, which is harmless only because ParseColour checks the
// length first.
bool IsHex(const std::string& text) {
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// The forms are tried in a fixed order: the word "clear", then a '#' hex colour, then a named
// colour with an optional @alpha. Because "clear" is checked first, a palette colour with that
// name could never be reached.
TRgba ParseColour(const TLine& line, const std::string& word, const TArtBook& book) {
  if (word == "clear") return TRgba{0, 0, 0, 0};
  if (!word.empty() && word[0] == '#') {
    std::string hex = word.substr(1);
    if ((hex.size() != 6 && hex.size() != 8) || !IsHex(hex))
      line.Fail("'" + word + "' is not a colour (#rrggbb or #rrggbbaa)");
    // A six-digit colour is fully opaque.
    return {HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4), hex.size() == 8 ? HexByte(hex, 6) : 1.0f};
  }
  std::string name = word;
  float alpha = 1.0f;
  size_t at = word.find('@');
  if (at != std::string::npos) {
    name = word.substr(0, at);
    char* end = nullptr;
    std::string a = word.substr(at + 1);
    alpha = std::strtof(a.c_str(), &end);
    // `*end` must be the terminator, so trailing text such as "0.5x" is rejected. An empty alpha
    // after '@' is rejected too.
    if (a.empty() || *end != '\0' || alpha < 0 || alpha > 1) line.Fail("'" + word + "': the alpha after @ must be 0..1");
  }
  auto it = book.colours.find(name);
  if (it == book.colours.end()) line.Fail("unknown colour '" + name + "'");
  return WithAlpha(it->second, it->second.a * alpha);
}

// book.palettes["main"] is created on first access here. Each line defines a named colour and,
// unless LETTER is '-', a grid letter for it. The colour word goes through ParseColour with the
// book, so it may also name an earlier colour.
void ReadPalette(const std::string& path, TArtBook& book) {
  TSourceFile file(path);
  TPalette& main = book.palettes["main"];
  while (!file.AtEnd()) {
    TLine line = file.Next();
    line.Expect(4, "colour NAME LETTER #rrggbb");
    if (line.Word(0) != "colour") line.Fail("expected 'colour', found '" + line.Word(0) + "'");
    const std::string& name = line.Word(1);
    const std::string& letter = line.Word(2);
    // The duplicate check runs before parsing, so a repeated name fails even when its colour word
    // is valid.
    if (book.colours.count(name)) line.Fail("colour '" + name + "' is named twice");
    TRgba c = ParseColour(line, line.Word(3), book);
    book.colours[name] = c;
    if (letter == "-") continue;
    // '.' is excluded because grids treat it as clear, and '/' is excluded as well.
    if (letter.size() != 1 || letter == "." || letter == "/") line.Fail("a grid letter is one character other than '.' and '/'");
    if (main.count(letter[0])) line.Fail("grid letter '" + letter + "' is used twice");
    main[letter[0]] = c;
  }
}

// Compile resets only the per-list state; book_ keeps grids and palettes from earlier calls. A
// second source that defines a grid already defined fails with "defined twice".
TPictureList TPictureCompiler::Compile(const std::string& relative) {
  list_.Clear();
  names_.clear();
  canvases_.clear();
  declared_ = -1;
  reading_.clear();
  ReadSource(relative, true);
  std::string path = assetFolder_ + "/" + relative;
  // declared_ stays at the sentinel -1 unless a 'pictures N' line was read in the top-level
  // source.
  if (declared_ < 0) throw TAssetError(path + ": the source never says how many pictures it holds ('pictures N')");
  if (list_.Count() != declared_)
    throw TAssetError(path + ": " + std::to_string(list_.Count()) + " pictures made, " + std::to_string(declared_) +
                      " declared");
  return list_;
}

void TPictureCompiler::ReadSource(const std::string& relative, bool picturesAllowed) {
  TSourceFile file(assetFolder_ + "/" + relative);
  // The circle check runs after the file is opened, so the error can name it through file.Path().
  // Only files still open on the stack count, so one file used twice in sequence passes this
  // check.
  for (const std::string& open : reading_)
    if (open == relative) throw TAssetError(file.Path() + ": used by itself through 'use'");
  reading_.push_back(relative);
  while (!file.AtEnd()) {
    TLine line = file.Next();
    const std::string& what = line.Word(0);
    if (what == "grid") {
      ReadGrid(file, line);
    } else if (what == "palette") {
      ReadPaletteBlock(file, line);
    } else if (what == "use") {
      line.Expect(2, "use FILE");
      // Files brought in with `use` may hold grids, palettes and further `use` lines, but no
      // pictures.
      ReadSource(line.Word(1), false);
    } else if (what == "pictures" && picturesAllowed) {
      line.Expect(2, "pictures N");
      // A later 'pictures' line overwrites an earlier one.
      declared_ = line.Int(1, 1, 4096);
    } else if (what == "picture" && picturesAllowed) {
      ReadPicture(file, line);
    } else {
      line.Fail("unknown block '" + what + "'" + (picturesAllowed ? "" : " (a used file holds grids and palettes only)"));
    }
  }
  // Popping here means that a later sibling `use` of the same file is not mistaken for a circle.
  reading_.pop_back();
}

void TPictureCompiler::ReadGrid(TSourceFile& file, const TLine& header) {
  header.Expect(4, "grid NAME WIDTH HEIGHT");
  TGrid grid;
  grid.width = header.Int(2, 1, 256);
  grid.height = header.Int(3, 1, 256);
  for (int32_t r = 0; r < grid.height; ++r) {
    TLine row = file.NextRaw("a grid");
    // Each row must have exactly `width` characters. Wider or narrower rows fail rather than being
    // padded.
    if (int32_t(row.Text().size()) != grid.width)
      row.Fail("grid row is " + std::to_string(row.Text().size()) + " letters long, the grid is " +
               std::to_string(grid.width) + " wide");
    grid.rows.push_back(row.Text());
  }
  TLine end = file.Next();
  if (!end.Is(0, "end")) end.Fail("the grid has " + std::to_string(grid.height) + " rows; expected 'end' here");
  // The duplicate name is checked only after the rows and 'end' have been read, so both shape
  // errors and duplicate names are reported against this block.
  if (book_.grids.count(header.Word(1))) header.Fail("grid '" + header.Word(1) + "' is defined twice");
  book_.grids[header.Word(1)] = std::move(grid);
}

void TPictureCompiler::ReadPaletteBlock(TSourceFile& file, const TLine& header) {
  if (header.Count() != 2 && header.Count() != 4) header.Fail("expected: palette NAME [from BASE]");
  // The new palette starts as a copy of "main", or of BASE with 'from'. Its letter lines then
  // override or add entries.
  TPalette palette = book_.palettes["main"];
  if (header.Count() == 4) {
    if (!header.Is(2, "from")) header.Fail("expected: palette NAME [from BASE]");
    auto base = book_.palettes.find(header.Word(3));
    if (base == book_.palettes.end()) header.Fail("unknown palette '" + header.Word(3) + "'");
    palette = base->second;
  }
  for (;;) {
    // Checking for the end before Next gives an error that says the palette's 'end' is missing.
    file.NotAtEnd("the end of the palette");
    TLine line = file.Next();
    if (line.Is(0, "end")) break;
    line.Expect(2, "LETTER COLOUR");
    if (line.Word(0).size() != 1 || line.Word(0) == ".") line.Fail("a grid letter is one character other than '.'");
    palette[line.Word(0)[0]] = ParseColour(line, line.Word(1), book_);
  }
  book_.palettes[header.Word(1)] = palette;
}

void TPictureCompiler::ReadPicture(TSourceFile& file, const TLine& header) {
  header.AtLeast(6, "picture INDEX WIDTH HEIGHT name NAME [key COLOUR|black] [dither 0|1]");
  int32_t index = header.Int(1);
  // Pictures must appear as 0, 1, 2, … with no gaps, because the index is simply the list's
  // current count.
  if (index != list_.Count())
    header.Fail("picture " + std::to_string(index) + " out of order: the next picture is " + std::to_string(list_.Count()));
  TCanvas canvas(header.Int(2, 1, 4096), header.Int(3, 1, 4096));
  TPictureForm form;
  TOptions options(header, 4);
  std::string name = options.Word("name", "");
  // When there is no 'name' option, the default empty string fails here.
  CheckName(header, name);
  CheckUnique(header, name, names_);
  names_.push_back(name);
  std::string key = options.Word("key", "#ff00ff");
  if (key == "black") {
    form.key = 0;
    form.overBlack = true;
  } else {
    TRgba c = ParseColour(header, key, book_);
    // Each channel is rounded to the nearest byte, so 0.5 gives 128. The key colour's alpha is
    // ignored.
    form.key = Rgb(uint8_t(c.r * 255 + 0.5f), uint8_t(c.g * 255 + 0.5f), uint8_t(c.b * 255 + 0.5f));
  }
  form.dither = options.Int("dither", 0) != 0;
  options.Done();

  // `soft` starts false for every picture. `earlier` refers to canvases_, so 'copy' sees only the
  // pictures completed before this one.
  TPaintContext context{canvas, book_, canvases_};
  for (;;) {
    file.NotAtEnd("the end of the picture");
    TLine line = file.Next();
    if (line.Is(0, "end")) break;
    RunPaintCommand(context, line);
  }
  // The picture is converted before the canvas is moved away. The full-colour canvas is kept for
  // later 'copy' commands, and its position in canvases_ equals its picture index.
  list_.Add(ToPicture(canvas, form));
  canvases_.push_back(std::move(canvas));
}
