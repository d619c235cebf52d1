// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture list sources: character grids with a palette for the pixel art, and
// drawing recipes for the large pictures. One source makes one picture list.
//
//   pictures 12                      how many the list must end up holding
//   use images/common.txt            grids and palettes kept in another source
//   grid hero 30 30                  then 30 rows of 30 letters, then end
//   palette fake from main           then lines "letter colour", then end
//   picture 0 60 60 name Ladder key #ff00ff
//                                    then drawing commands, then end; the name
//                                    is the picture's in the generated header
//
// The drawing commands are listed in picture_commands.cpp.
#include <map>
#include <string>
#include <vector>

#include "platform/picture_list.h"
#include "tools/assetc/canvas.h"
#include "tools/assetc/source_text.h"

struct TGrid {
  int32_t width = 0, height = 0;
  std::vector<std::string> rows;
};

// Grid letter to colour; '.' is always clear.
using TPalette = std::map<char, TRgba>;

// Everything a picture list source can name.
struct TArtBook {
  std::map<std::string, TRgba> colours;     // by name, from the game's palette
  std::map<std::string, TPalette> palettes;  // "main" is the game's palette
  std::map<std::string, TGrid> grids;
};

// Reads the game's palette: lines "colour NAME LETTER #rrggbb" (LETTER '-'
// for a colour that grids do not use). It becomes palette "main".
void ReadPalette(const std::string& path, TArtBook& book);

// Colour words: #rrggbb, #rrggbbaa, a palette name, NAME@alpha, or clear.
TRgba ParseColour(const TLine& line, const std::string& word, const TArtBook& book);

class TPictureCompiler {
 public:
  TPictureCompiler(std::string assetFolder, TArtBook book)
      : assetFolder_(std::move(assetFolder)), book_(std::move(book)) {}

  // Compiles a source (path relative to the asset folder) into its list.
  TPictureList Compile(const std::string& relative);
  // The names of the pictures of the last list compiled, in index order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  void ReadSource(const std::string& relative, bool picturesAllowed);
  void ReadGrid(TSourceFile& file, const TLine& header);
  void ReadPaletteBlock(TSourceFile& file, const TLine& header);
  void ReadPicture(TSourceFile& file, const TLine& header);

  std::string assetFolder_;
  TArtBook book_;
  TPictureList list_;
  std::vector<std::string> names_;
  std::vector<TCanvas> canvases_;
  int32_t declared_ = -1;
  std::vector<std::string> reading_;  // the sources being read, for `use` in a circle
};

// One picture being painted: what the drawing commands work on.
struct TPaintContext {
  TCanvas& canvas;
  const TArtBook& book;
  const std::vector<TCanvas>& earlier;  // the list's pictures so far
  bool soft = false;                    // soft edges on shapes
  TRgba Colour(const TLine& line, size_t i) const { return ParseColour(line, line.Word(i), book); }
};

// Runs one drawing command line; fails on an unknown command.
void RunPaintCommand(TPaintContext& context, const TLine& line);
