// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play frame, put down from the world as a draw list: the room
// (background, blocks, items), the weapons, the creatures and the hero. The
// side column and the map are drawn by their own modules.
#include "platform/display.h"
#include "platform/draw_list.h"
#include "view/pictures.h"
#include "world/world.h"

// The background, the blocks and the items seen through the camera, then the
// weapons in the order Nets, Bombs, Dynamites, SuperWeapons, Cork.
void DrawPlayField(TDrawList& d, const TPictures& p, const World& w);
// The creatures, list by list in the kinds' order (a net over a netted
// one), then the hero.
void DrawActors(TDrawList& d, const TPictures& p, const World& w);
// "Pauzė" over the black screen of a paused game.
void DrawPause(TDisplay& d);
// The line over the last frame of a replay that reached its end: it ended,
// and any key goes on.
void DrawReplayEnd(TDisplay& d);

// Each weapon list as DrawPlayField draws it.
void DrawNets(TDrawList& d, const TPictures& p, const World& w, const TNetList& nets);
void DrawCharges(TDrawList& d, const TPictures& p, const World& w, const TChargeList& list);
void DrawCork(TDrawList& d, const TPictures& p, const World& w, const TCork& cork);
