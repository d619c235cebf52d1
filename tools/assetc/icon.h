// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's icon for the desktop, drawn from its own art: the hero DROMAS
// facing the player, as PNG files in the sizes of the hicolor icon theme and
// as a scalable SVG of the same pixels.
#include <string>

#include "platform/picture_list.h"

// Writes the scalable icon to `svgPath`, .../hicolor/scalable/apps/NAME.svg,
// and .../hicolor/<n>x<n>/apps/NAME.png for n = 16 .. 256 in the same tree.
// Throws TAssetError.
void WriteIcons(const TPicture& picture, const std::string& svgPath);
