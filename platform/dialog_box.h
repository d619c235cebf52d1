// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One dialog box apart from the screen (what it shows, how it answers keys
// and clicks, where its parts lie and how it is drawn), and the box that is
// open now, which the display draws over every frame and the application's
// loop sends the events to. The boxes themselves are asked for in dialogs.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

// ---- one box, apart from the screen: what it shows and how it answers --------

// The most bytes an input box takes.
constexpr size_t kInputBoxMaxBytes = 255;

class TDialogState {
 public:
  // `labels`: the buttons' own words, in their order; none: "Taip", "Ne"
  // and the rest.
  explicit TDialogState(TDialogRequest request, std::vector<std::string> labels = {});
  const std::vector<std::string>& Labels() const { return labels_; }

  const TDialogRequest& Request() const { return request_; }
  const std::vector<TDialogAnswer::Button>& Buttons() const { return buttons_; }
  size_t Focus() const { return focus_; }
  const std::string& Text() const { return text_; }  // the input box's text
  bool TextSelected() const { return selected_; }
  bool Answered() const { return answered_; }
  const TDialogAnswer& Answer() const { return answer_; }
  // Counts the changes of how the box looks (focus, text, selection): a box
  // shown at one count needs no new showing while the count stays.
  uint32_t Looks() const { return looks_; }

  // A key, typed text or a click (in screen pixels, see LayoutDialog).
  void HandleEvent(const TEvent& event);
  void Press(TDialogAnswer::Button button);
  // Closing the box: Cancel, No where there is no Cancel, OK in the error box.
  void Close();

 private:
  void Handle(const TEvent& event);
  void Type(const std::string& utf8);
  void Backspace();

  TDialogRequest request_;
  std::vector<std::string> labels_;
  std::vector<TDialogAnswer::Button> buttons_;
  size_t focus_ = 0;
  std::string text_;
  bool selected_ = false;
  bool answered_ = false;
  TDialogAnswer answer_;
  uint32_t looks_ = 0;
  // Keys that went down afresh while the box was open: only they type their
  // letters (a key held from before, the one that opened the box, does not).
  std::array<bool, 256> pressedHere_{};
};

std::string ButtonLabel(TDialogAnswer::Button button);
// The label of the box's button `index`: its own word, or ButtonLabel.
std::string ButtonLabelOf(const TDialogState& state, size_t index);

// Where a box's parts lie on the 800x600 screen.
struct TDialogLayout {
  static constexpr int32_t kFontSize = 12;
  TRect panel{}, captionBar{}, edit{};  // edit: empty outside the input box
  int32_t lineHeight = 0;
  int32_t textX = 0, textY = 0;       // the first line of the text
  std::vector<std::string> lines;     // the text wrapped to the panel
  std::vector<TRect> buttons;         // in the order of TDialogState::Buttons
};
TDialogLayout LayoutDialog(const TDialogState& state);
// The text broken into lines no wider than `width` (words kept whole where
// they fit; a word too long for a line is cut between characters).
std::vector<std::string> WrapText(const std::string& utf8, int32_t width, int32_t size);
void DrawDialog(TSurface& frame, const TDialogState& state);

// ---- the open box -----------------------------------------------------------------

bool DialogOpen();
// The innermost open box (null when none is open), and the one to open in
// its place (the box before it again when it closes).
TDialogState* OpenDialog();
void SetOpenDialog(TDialogState* box);
// Draws the open dialog over a frame (the display does this at every flip)
// and gives the box it covers (empty when none is open).
TRect DrawOpenDialog(TSurface& frame);
// The box the window shows last, and the look it had then (its count of
// changes): a box that still looks so needs no new showing.
void MarkDialogShown(const TDialogState* box);
bool DialogShownAsIs(const TDialogState& box);
