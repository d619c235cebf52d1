// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing commands of a picture recipe. Positions are pixels of the
// picture, colours are colour words (see ParseColour).
//
//   fill COLOUR                          the whole picture
//   rect X Y W H COLOUR                  frame X Y W H THICK COLOUR
//   ellipse CX CY RX RY COLOUR           line X1 Y1 X2 Y2 THICK COLOUR
//   polygon COLOUR X1 Y1 X2 Y2 ...       soft on|off (soft edges on shapes)
//   gradient X Y W H FROM TO vertical|horizontal
//   glow CX CY R COLOUR                  mirror (the whole picture)
//   stamp GRID X Y [scale S] [mirror 1] [palette P]
//   copy INDEX [x X] [y Y] [scale S] [mirror 1]
//   text X Y SIZE "TEXT" [face F] [top C] [bottom C] [outline C] [width N]
//        [shadow C] [dx N] [dy N] [shine R] [align left|centre] [valign top|ink]
//   stars SEED COUNT X Y W H COLOUR
//   hills SEED BASE AMP WAVE COLOUR [rim C]
//   town SEED X W BASE COLOUR WINDOW
//   noise SEED X Y W H CELL FROM TO [octaves N] [wrap 1]
//   bricks SEED X Y W H BW BH MORTAR COLOUR [vary V]
//   planks SEED X Y W H PW COLOUR [vary V]
//   flames SEED CX CY R [pixel P]
//   mesh X Y W H SPACING THICK CORD KNOT
//   burst SEED CX CY R RAYS COLOUR
#include <cmath>
#include <map>

#include "tools/assetc/lettering.h"
#include "tools/assetc/picture_recipe.h"
#include "tools/assetc/scenery.h"

namespace {

using TCommand = void (*)(TPaintContext&, const TLine&);

TArea AreaAt(const TLine& line, size_t i) { return {line.Int(i), line.Int(i + 1), line.Int(i + 2), line.Int(i + 3)}; }

void Fill(TPaintContext& c, const TLine& l) {
  l.Expect(2, "fill COLOUR");
  c.canvas.FillRect(0, 0, c.canvas.Width(), c.canvas.Height(), c.Colour(l, 1));
}

void Rect(TPaintContext& c, const TLine& l) {
  l.Expect(6, "rect X Y W H COLOUR");
  c.canvas.FillRect(l.Int(1), l.Int(2), l.Int(3), l.Int(4), c.Colour(l, 5));
}

void Frame(TPaintContext& c, const TLine& l) {
  l.Expect(7, "frame X Y W H THICK COLOUR");
  int32_t x = l.Int(1), y = l.Int(2), w = l.Int(3), h = l.Int(4), t = l.Int(5, 1, 100);
  TRgba colour = c.Colour(l, 6);
  c.canvas.FillRect(x, y, w, t, colour);
  c.canvas.FillRect(x, y + h - t, w, t, colour);
  c.canvas.FillRect(x, y + t, t, h - 2 * t, colour);
  c.canvas.FillRect(x + w - t, y + t, t, h - 2 * t, colour);
}

void Ellipse(TPaintContext& c, const TLine& l) {
  l.Expect(6, "ellipse CX CY RX RY COLOUR");
  c.canvas.FillEllipse(l.Real(1), l.Real(2), l.Real(3), l.Real(4), c.Colour(l, 5), c.soft);
}

void Line(TPaintContext& c, const TLine& l) {
  l.Expect(7, "line X1 Y1 X2 Y2 THICK COLOUR");
  c.canvas.Line(l.Real(1), l.Real(2), l.Real(3), l.Real(4), l.Real(5), c.Colour(l, 6), c.soft);
}

void Polygon(TPaintContext& c, const TLine& l) {
  if (l.Count() < 8 || l.Count() % 2 != 0) l.Fail("expected: polygon COLOUR X1 Y1 X2 Y2 X3 Y3 ...");
  std::vector<TPoint2> points;
  for (size_t i = 2; i + 1 < l.Count(); i += 2) points.push_back({l.Real(i), l.Real(i + 1)});
  c.canvas.FillPolygon(points, c.Colour(l, 1), c.soft);
}

void Soft(TPaintContext& c, const TLine& l) {
  l.Expect(2, "soft on|off");
  if (!l.Is(1, "on") && !l.Is(1, "off")) l.Fail("expected: soft on|off");
  c.soft = l.Is(1, "on");
}

void Gradient(TPaintContext& c, const TLine& l) {
  l.Expect(8, "gradient X Y W H FROM TO vertical|horizontal");
  if (!l.Is(7, "vertical") && !l.Is(7, "horizontal")) l.Fail("a gradient is vertical or horizontal");
  c.canvas.Gradient(l.Int(1), l.Int(2), l.Int(3), l.Int(4), c.Colour(l, 5), c.Colour(l, 6), l.Is(7, "vertical"));
}

void Glow(TPaintContext& c, const TLine& l) {
  l.Expect(5, "glow CX CY R COLOUR");
  c.canvas.Glow(l.Real(1), l.Real(2), l.Real(3), c.Colour(l, 4));
}

void Mirror(TPaintContext& c, const TLine& l) {
  l.Expect(1, "mirror");
  c.canvas.MirrorLeftRight();
}

void Stamp(TPaintContext& c, const TLine& l) {
  l.AtLeast(4, "stamp GRID X Y [scale S] [mirror 1] [palette P]");
  auto grid = c.book.grids.find(l.Word(1));
  if (grid == c.book.grids.end()) l.Fail("unknown grid '" + l.Word(1) + "'");
  TOptions o(l, 4);
  int32_t scale = o.Int("scale", 1);
  bool mirror = o.Int("mirror", 0) != 0;
  std::string name = o.Word("palette", "main");
  o.Done();
  if (scale < 1 || scale > 16) l.Fail("scale is 1..16");
  auto palette = c.book.palettes.find(name);
  if (palette == c.book.palettes.end()) l.Fail("unknown palette '" + name + "'");
  const TGrid& g = grid->second;
  TCanvas art(g.width, g.height);
  for (int32_t y = 0; y < g.height; ++y)
    for (int32_t x = 0; x < g.width; ++x) {
      char letter = g.rows[size_t(y)][size_t(x)];
      if (letter == '.') continue;
      auto colour = palette->second.find(letter);
      if (colour == palette->second.end())
        l.Fail(std::string("grid '") + l.Word(1) + "' row " + std::to_string(y + 1) + " uses letter '" + letter +
               "', which palette '" + name + "' does not hold");
      art.Set(x, y, colour->second);
    }
  c.canvas.Draw(art, l.Int(2), l.Int(3), scale, mirror);
}

void Copy(TPaintContext& c, const TLine& l) {
  l.AtLeast(2, "copy INDEX [x X] [y Y] [scale S] [mirror 1]");
  int32_t index = l.Int(1);
  if (index < 0 || index >= int32_t(c.earlier.size()))
    l.Fail("picture " + std::to_string(index) + " is not made yet; copy only earlier pictures");
  TOptions o(l, 2);
  int32_t x = o.Int("x", 0), y = o.Int("y", 0), scale = o.Int("scale", 1);
  bool mirror = o.Int("mirror", 0) != 0;
  o.Done();
  if (scale < 1 || scale > 16) l.Fail("scale is 1..16");
  c.canvas.Draw(c.earlier[size_t(index)], x, y, scale, mirror);
}

void Text(TPaintContext& c, const TLine& l) {
  l.AtLeast(5, "text X Y SIZE \"TEXT\" [options]");
  TOptions o(l, 5);
  TLetteringStyle style;
  std::string face = o.Word("face", "sans-bold");
  auto colour = [&](const char* key, TRgba fallback) {
    return o.Has(key) ? ParseColour(l, o.Word(key, ""), c.book) : fallback;
  };
  style.top = colour("top", style.top);
  style.bottom = colour("bottom", style.top);
  style.outline = colour("outline", style.outline);
  style.outlineWidth = o.Int("width", 0);
  style.shadow = colour("shadow", style.shadow);
  style.shadowX = o.Int("dx", 0);
  style.shadowY = o.Int("dy", 0);
  style.shine = float(o.Real("shine", 0));
  std::string align = o.Word("align", "left"), valign = o.Word("valign", "top");
  o.Done();
  int32_t size = l.Int(3, 4, 400);
  TMask mask;
  try {
    mask = RenderText(l.Word(4), face, size);
  } catch (const TAssetError& e) {
    l.Fail(e.what());
  }
  int32_t w = LetteringWidth(mask, style);
  int32_t x = l.Int(1), y = l.Int(2);
  TInkBox ink = InkBox(mask);
  if (align == "centre") x -= w / 2;
  else if (align != "left") l.Fail("align is left or centre");
  int32_t sx = std::max(0, -style.shadowX), sy = std::max(0, -style.shadowY);
  if (valign == "ink") y -= sy + style.outlineWidth + (ink.top + ink.bottom) / 2;
  else if (valign != "top") l.Fail("valign is top or ink");
  // Only the ink has to fit: the empty room a face keeps for accents and
  // descenders may hang over the edge.
  int32_t left = x + sx + ink.left + std::min(0, style.shadowX);
  int32_t top = y + sy + ink.top + std::min(0, style.shadowY);
  int32_t right = x + sx + ink.right + 2 * style.outlineWidth + std::max(0, style.shadowX);
  int32_t bottom = y + sy + ink.bottom + 2 * style.outlineWidth + std::max(0, style.shadowY);
  if (left < 0 || top < 0 || right >= c.canvas.Width() || bottom >= c.canvas.Height())
    l.Fail("the lettering's ink spans " + std::to_string(left) + ".." + std::to_string(right) + " x " +
           std::to_string(top) + ".." + std::to_string(bottom) + ", outside the picture");
  DrawLettering(c.canvas, mask, x, y, style);
}

void StarsCommand(TPaintContext& c, const TLine& l) {
  l.Expect(8, "stars SEED COUNT X Y W H COLOUR");
  Stars(c.canvas, uint32_t(l.Int(1)), l.Int(2, 0, 100000), AreaAt(l, 3), c.Colour(l, 7));
}

void HillsCommand(TPaintContext& c, const TLine& l) {
  l.AtLeast(6, "hills SEED BASE AMP WAVE COLOUR [rim C]");
  TOptions o(l, 6);
  TRgba rim = o.Has("rim") ? ParseColour(l, o.Word("rim", ""), c.book) : TRgba{};
  o.Done();
  Hills(c.canvas, uint32_t(l.Int(1)), l.Int(2), l.Int(3), l.Int(4, 1, 100000), c.Colour(l, 5), rim);
}

void TownCommand(TPaintContext& c, const TLine& l) {
  l.Expect(7, "town SEED X W BASE COLOUR WINDOW");
  Town(c.canvas, uint32_t(l.Int(1)), l.Int(2), l.Int(3), l.Int(4), c.Colour(l, 5), c.Colour(l, 6));
}

void NoiseCommand(TPaintContext& c, const TLine& l) {
  l.AtLeast(9, "noise SEED X Y W H CELL FROM TO [octaves N] [wrap 1]");
  TOptions o(l, 9);
  int32_t octaves = o.Int("octaves", 1);
  bool wrap = o.Int("wrap", 0) != 0;
  o.Done();
  if (octaves < 1 || octaves > 8) l.Fail("octaves is 1..8");
  Noise(c.canvas, uint32_t(l.Int(1)), AreaAt(l, 2), l.Int(6, 1, 1000), octaves, wrap, c.Colour(l, 7), c.Colour(l, 8));
}

void BricksCommand(TPaintContext& c, const TLine& l) {
  l.AtLeast(10, "bricks SEED X Y W H BW BH MORTAR COLOUR [vary V]");
  TOptions o(l, 10);
  float vary = float(o.Real("vary", 0.1));
  o.Done();
  Bricks(c.canvas, uint32_t(l.Int(1)), AreaAt(l, 2), l.Int(6, 4, 1000), l.Int(7, 4, 1000), c.Colour(l, 8),
         c.Colour(l, 9), vary);
}

void PlanksCommand(TPaintContext& c, const TLine& l) {
  l.AtLeast(8, "planks SEED X Y W H PW COLOUR [vary V]");
  TOptions o(l, 8);
  float vary = float(o.Real("vary", 0.1));
  o.Done();
  Planks(c.canvas, uint32_t(l.Int(1)), AreaAt(l, 2), l.Int(6, 4, 1000), c.Colour(l, 7), vary);
}

void FlamesCommand(TPaintContext& c, const TLine& l) {
  l.AtLeast(5, "flames SEED CX CY R [pixel P]");
  TOptions o(l, 5);
  int32_t pixel = o.Int("pixel", 1);
  o.Done();
  Flames(c.canvas, uint32_t(l.Int(1)), l.Real(2), l.Real(3), l.Real(4), pixel);
}

void MeshCommand(TPaintContext& c, const TLine& l) {
  l.Expect(9, "mesh X Y W H SPACING THICK CORD KNOT");
  Mesh(c.canvas, AreaAt(l, 1), l.Int(5, 2, 1000), l.Int(6, 1, 100), c.Colour(l, 7), c.Colour(l, 8));
}

void BurstCommand(TPaintContext& c, const TLine& l) {
  l.Expect(7, "burst SEED CX CY R RAYS COLOUR");
  Burst(c.canvas, uint32_t(l.Int(1)), l.Real(2), l.Real(3), l.Real(4), l.Int(5, 1, 200), c.Colour(l, 6));
}

const std::map<std::string, TCommand>& Commands() {
  static const std::map<std::string, TCommand> commands = {
      {"fill", Fill},         {"rect", Rect},     {"frame", Frame},           {"ellipse", Ellipse},
      {"line", Line},         {"polygon", Polygon}, {"soft", Soft},           {"gradient", Gradient},
      {"glow", Glow},         {"mirror", Mirror}, {"stamp", Stamp},           {"copy", Copy},
      {"text", Text},         {"stars", StarsCommand}, {"hills", HillsCommand}, {"town", TownCommand},
      {"noise", NoiseCommand}, {"bricks", BricksCommand}, {"planks", PlanksCommand},
      {"flames", FlamesCommand}, {"mesh", MeshCommand}, {"burst", BurstCommand}};
  return commands;
}

}  // namespace

void RunPaintCommand(TPaintContext& context, const TLine& line) {
  auto it = Commands().find(line.Word(0));
  if (it == Commands().end()) line.Fail("unknown drawing command '" + line.Word(0) + "'");
  it->second(context, line);
}
