#pragma once
// The game's icon for the desktop, drawn from its own art: the hero DROMAS
// facing the player, as PNG files in the sizes of the hicolor icon theme and
// as a scalable SVG of the same pixels.
#include <string>

#include "platform/picture_list.h"

// Writes <folder>/hicolor/<n>x<n>/apps/<name>.png for n = 16 .. 256 and
// <folder>/hicolor/scalable/apps/<name>.svg. Throws TAssetError.
void WriteIcons(const TPicture& picture, const std::string& folder, const std::string& name);
