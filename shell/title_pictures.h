#pragma once
// The title's own pictures: its backdrops (Backdrops) and the logo, the menu items
// and the emblem with their glow frames (MenuPictures). No other screen draws
// them, so they are held only while the title shows: leaving the title lets
// go of them and showing it again reads them anew. Of the backdrops only the
// ones the title screen showing draws are held. Every title frame draws a
// glow frame of the logo, so the logo's are made with the list; a menu item's
// are made the first time the pointer highlights it.
#include <cstdint>
#include <functional>

#include "shell/screen.h"

struct TFormParts;
class TPictureList;

// The glow frames after the seven pictures of a freshly read MenuPictures: the
// logo's made, the items' left empty until MakeGlowFrames asks for them.
// Picture 7 + 10 i + (j - 1) is title picture i after j glows.
void LayGlowFrames(TPictureList& pictures);
// Makes the glow frames of title picture `source` (0 the logo, 1..5 the
// items) where they are still empty.
void MakeGlowFrames(TPictureList& pictures, int32_t source);

// The glow frames of a highlighted menu item, made the first time.
void MakeItemGlow(TFormParts& main, int32_t item);

// Which pictures of the backdrops (Backdrops) the title draws showing `shows`:
// start-up reads only those, and the title reads the others when it comes to
// draw them.
std::function<bool(int32_t)> TitleDeskPictures(TTitleShows::Kind shows);
// Start-up has read the lists: they are the title's to let go and read again.
void HoldTitlePictures(TFormParts& main);
// The title shows or ticks, showing `shows`: lists it let go are read again (a file that cannot be
// read any more is reported, and the title shows without it).
void ShowTitlePictures(TFormParts& main, TTitleShows::Kind shows);
// The title is left, or another screen chosen: lists as the title read them
// are let go. Lists put
// together otherwise (as a test does) stay.
void LeaveTitlePictures(TFormParts& main);
