// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor screen: opening it (the size asked, or a room made at random),
// its tick, the save question with the name box, and its own keys: G the
// grid, H the status line, O a room chosen from the list, S a save that keeps
// the editor open, T a try of the room in play, K the room check, L a winning
// run shown (shell/editor_tools.cpp), Enter and Shift+Enter the next and the
// tool before; a click uses the tool in a block, a right click clears it. The editor's rules are rooms/editor.cpp, its
// drawing view/editor_frame.cpp.
#include <cstdint>
#include <string>

#include "shell/screen.h"

struct TFormParts;

class TEditorScreen : public TScreenUnit {
 public:
  TEditorScreen(TFormParts& parts, TScreenMoves& moves) : parts_(parts), moves_(moves) {}

  void Tick() override;
  bool Key(uint16_t key) override;
  // A click uses the tool in the block clicked; the right button clears it.
  void MouseMove(int32_t x, int32_t y) override;
  void MouseDown(int32_t x, int32_t y) override;
  void MouseRightDown(int32_t x, int32_t y) override;
  bool CloseQuery() override;

  // From the title: the editor's music and pointer chosen, then a room made
  // at random or an empty one of the size asked.
  void Open();
  // An empty room of the size asked; the editor starts.
  void NewRoom();
  // The editor's world as it was before the try, with the settings the
  // player changed during it (the background key) kept.
  void ReturnFromTry();
  // A room saved without the list: it replaces a file of that name, and the
  // title comes back.
  void SaveRoomAs(const std::string& name);
  // The name joins the list on disk and in memory.
  void AddToRoomList(const std::string& name);

 private:
  TFormParts& parts_;
  TScreenMoves& moves_;
};
