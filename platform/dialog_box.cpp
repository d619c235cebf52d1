// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_box.h"

#include <algorithm>

#include "platform/messages.h"

namespace {
using TButton = TDialogAnswer::Button;

// Only a pointer is stored here; SetOpenDialog replaces it and the box itself lives with whoever
// opened it. Null means no box is open.
TDialogState* openDialog = nullptr;  // the innermost open box

// The box the window shows last, and the look it had then.
const TDialogState* shownBox = nullptr;
uint32_t shownLook = 0;

// Keeps both which box was shown and its Looks count then; DialogShownAsIs needs both to match. A
// null box records look 0 and matches no box.
void MarkShown(const TDialogState* box) {
  shownBox = box;
  shownLook = box ? box->Looks() : 0;
}

// Pixels of the 800x600 frame: kPad is the margin around every part, the panel's width stays
// between kMinPanel and kMaxPanel, and each button is at least kMinButton wide with kButtonGap
// between buttons.
constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
constexpr int32_t kPad = 16, kMinPanel = 260, kMaxPanel = 720;
constexpr int32_t kButtonGap = 12, kMinButton = 90;

constexpr TColor16 kPanel = Rgb(22, 24, 40);
constexpr TColor16 kBorder = Rgb(210, 214, 235);
constexpr TColor16 kTextColour = Rgb(230, 230, 230);
constexpr TColor16 kButtonFace = Rgb(62, 66, 96);
constexpr TColor16 kFocusFace = Rgb(235, 190, 60);
constexpr TColor16 kEditFace = Rgb(245, 245, 245);
constexpr TColor16 kSelection = Rgb(40, 90, 200);

// Only Warning and Error get their own caption colours; Question, Message and Input share the
// default.
TColor16 CaptionColour(TDialogRequest::Kind kind) {
  switch (kind) {
    case TDialogRequest::Warning: return Rgb(150, 100, 0);
    case TDialogRequest::Error: return Rgb(140, 24, 24);
    default: return Rgb(50, 60, 120);
  }
}

// The order here is the buttons' order on screen, left to right, and the index shared with the
// labels and with TDialogLayout::buttons. Message is the only kind with three buttons, and Error
// has Ok alone.
std::vector<TButton> ButtonsOf(TDialogRequest::Kind kind) {
  switch (kind) {
    case TDialogRequest::Question:
    case TDialogRequest::Warning: return {TDialogAnswer::Yes, TDialogAnswer::No};
    case TDialogRequest::Message: return {TDialogAnswer::Yes, TDialogAnswer::No, TDialogAnswer::Cancel};
    case TDialogRequest::Input: return {TDialogAnswer::Ok, TDialogAnswer::Cancel};
    case TDialogRequest::Error: break;
  }
  return {TDialogAnswer::Ok};
}

// The byte where the UTF-8 character before `end` starts.
size_t PreviousCharStart(const std::string& s, size_t end) {
  // Steps back over continuation bytes (10xxxxxx), then one more byte to the lead byte. For "aą"
  // (61 C4 85) and end 3, i stops at 2 and 1 is returned, the start of "ą". An end of 0 gives 0.
  size_t i = end;
  while (i > 0 && (uint8_t(s[i - 1]) & 0xC0) == 0x80) --i;
  return i > 0 ? i - 1 : 0;
}
size_t NextCharEnd(const std::string& s, size_t start) {
  // Moves one byte past the lead byte, then past its continuation bytes; `start` must lie inside
  // the text. For "ą" at 0 this gives 2.
  size_t i = start + 1;
  while (i < s.size() && (uint8_t(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

bool Inside(const TRect& r, int32_t x, int32_t y) {
  // Half-open test: the right and bottom edges are outside, as in the rectangles LayoutDialog
  // builds.
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Lines of the text as the box shows them: the prompt or message, wrapped.
std::vector<std::string> BoxLines(const TDialogRequest& request, int32_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    // Each '\n' starts a new paragraph, and each paragraph is wrapped on its own. An empty
    // paragraph still gives one empty line, so "A\n\nB" takes three lines and the blank line keeps
    // its height.
    const size_t end = request.text.find('\n', start);
    const std::string paragraph = request.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::vector<std::string> wrapped = WrapText(paragraph, width, TDialogLayout::kFontSize);
    if (wrapped.empty()) wrapped.push_back("");
    lines.insert(lines.end(), wrapped.begin(), wrapped.end());
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// ---- one box ---------------------------------------------------------------------

std::string ButtonLabel(TButton button) {
  // Every label goes through Tr. Ok falls out of the switch, as does any other value, and gets
  // "Gerai".
  switch (button) {
    case TDialogAnswer::Yes: return Tr("Taip");
    case TDialogAnswer::No: return Tr("Ne");
    case TDialogAnswer::Cancel: return Tr("Atšaukti");
    case TDialogAnswer::Ok: break;
  }
  return Tr("Gerai");
}

std::string ButtonLabelOf(const TDialogState& state, size_t index) {
  const std::vector<std::string>& labels = state.Labels();
  // A caller's label wins only when it is there and not empty; otherwise the kind's own word is
  // used, and an index past the buttons gives "".
  if (index < labels.size() && !labels[index].empty()) return labels[index];
  return index < state.Buttons().size() ? ButtonLabel(state.Buttons()[index]) : "";
}

TDialogState::TDialogState(TDialogRequest request, std::vector<std::string> labels)
    : request_(std::move(request)), labels_(std::move(labels)), buttons_(ButtonsOf(request_.kind)) {
  const auto focused = std::find(buttons_.begin(), buttons_.end(), request_.focus);
  if (focused != buttons_.end()) focus_ = size_t(focused - buttons_.begin());
  // The input box starts with the default text, cut on a character boundary. With a two-byte
  // letter at bytes 254 and 255, the cut keeps 254 bytes. A non-empty default opens selected, so
  // the first typing replaces it.
  if (request_.kind == TDialogRequest::Input) {
    text_ = request_.defaultText;
    // A default longer than the box takes is cut before the character that overflows.
    if (text_.size() > kInputBoxMaxBytes) text_.resize(PreviousCharStart(text_, kInputBoxMaxBytes + 1));
    selected_ = !text_.empty();
  }
}

void TDialogState::Press(TButton button) {
  // Only the first answer counts; later presses, such as a second button under the same click,
  // change nothing. In the input box, Ok gives the typed text and every other button gives the
  // default text back.
  if (answered_) return;
  answered_ = true;
  answer_.button = button;
  if (request_.kind == TDialogRequest::Input) answer_.text = button == TDialogAnswer::Ok ? text_ : request_.defaultText;
}

void TDialogState::Close() {
  // Follows this box's buttons: Question and Warning answer No, Message and Input answer Cancel,
  // and Error answers Ok.
  const bool hasCancel = std::find(buttons_.begin(), buttons_.end(), TDialogAnswer::Cancel) != buttons_.end();
  const bool hasNo = std::find(buttons_.begin(), buttons_.end(), TDialogAnswer::No) != buttons_.end();
  Press(hasCancel ? TDialogAnswer::Cancel : hasNo ? TDialogAnswer::No : TDialogAnswer::Ok);
}

void TDialogState::Type(const std::string& utf8) {
  // A selected text is cleared even when none of the typed characters is taken.
  if (selected_) text_.clear();
  selected_ = false;
  // Characters are taken whole or not at all. Control bytes are dropped, and so is a character
  // that would take the text past kInputBoxMaxBytes; a shorter character after it may still fit.
  for (size_t i = 0; i < utf8.size();) {
    const size_t end = NextCharEnd(utf8, i);
    const uint8_t first = uint8_t(utf8[i]);
    const bool control = first < 0x20 || first == 0x7F;
    if (!control && text_.size() + (end - i) <= kInputBoxMaxBytes) text_.append(utf8, i, end - i);
    i = end;
  }
}

void TDialogState::Backspace() {
  // With a selection, the whole text goes; otherwise only the last UTF-8 character is removed.
  if (selected_) {
    text_.clear();
    selected_ = false;
  } else if (!text_.empty()) {
    text_.resize(PreviousCharStart(text_, text_.size()));
  }
}

void TDialogState::HandleEvent(const TEvent& event) {
  // The focus, selection and text are copied before the event, so that any change to them raises
  // looks_ and DialogShownAsIs stops matching.
  const size_t focus = focus_;
  const bool selected = selected_;
  const std::string text = text_;
  Handle(event);
  if (focus != focus_ || selected != selected_ || text != text_) ++looks_;
}

void TDialogState::Handle(const TEvent& event) {
  // An answered box takes no more input. Text events type only into an input box.
  if (answered_) return;
  const bool input = request_.kind == TDialogRequest::Input;
  if (event.kind == TEvent::Text) {
    if (input) Type(event.text);
    return;
  }
  if (event.kind == TEvent::MouseDown) {
    // The hit boxes come from the same LayoutDialog that draws, so a click lands on what is shown.
    // layout.buttons shares its indices with buttons_.
    const TDialogLayout layout = LayoutDialog(*this);
    for (size_t i = 0; i < layout.buttons.size(); ++i)
      if (Inside(layout.buttons[i], event.x, event.y)) Press(buttons_[i]);
    return;
  }
  if (event.kind != TEvent::KeyDown) return;
  // A key types its letter into the box only when the box saw it go down:
  // the key that opened the box, still held, never types.
  if (event.key < pressedHere_.size()) {
    // The flag is set only on a fresh press, so the auto-repeat of a key held since before the box
    // opened never sets it. Keys past the array's 256 entries neither set it nor type.
    if (!event.repeat) pressedHere_[event.key] = true;
    if (input && !event.text.empty() && pressedHere_[event.key]) Type(event.text);
  }
  // ButtonsOf gives at least one button, so n is never zero. Left wraps around: with two buttons,
  // focus 0 becomes (0 + 2 - 1) % 2 = 1.
  const size_t n = buttons_.size();
  switch (event.key) {
    // A key held from before the box opened (the Esc that asked the quit
    // question) repeats; only a fresh press answers.
    case vk::Return:
      if (!event.repeat) Press(buttons_[focus_]);
      break;
    case vk::Space:
      // In the input box Space only types its space, through the path above.
      if (!input && !event.repeat) Press(buttons_[focus_]);
      break;
    case vk::Escape:
      if (!event.repeat) Close();
      break;
    case vk::Left: focus_ = (focus_ + n - 1) % n; break;
    case vk::Right:
    case vk::Tab: focus_ = (focus_ + 1) % n; break;
    case vk::Back:
      if (input) Backspace();
      break;
    case vk::Delete:
      // Delete acts only on a selected text and erases it all; there is no caret position to
      // delete after.
      if (input && selected_) Backspace();
      break;
    default: break;
  }
}

// ---- layout and drawing --------------------------------------------------------------

std::vector<std::string> WrapText(const std::string& utf8, int32_t width, int32_t size) {
  std::vector<std::string> lines;
  std::string line;
  // Widths come from Platform at the given size. Runs of spaces between words count as one, and
  // text that is empty or all spaces gives no lines.
  auto fits = [&](const std::string& s) { return Platform->TextWidth(s, size) <= width; };
  auto flush = [&] {
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  size_t i = 0;
  while (i < utf8.size()) {
    while (i < utf8.size() && utf8[i] == ' ') ++i;
    if (i >= utf8.size()) break;
    size_t end = utf8.find(' ', i);
    if (end == std::string::npos) end = utf8.size();
    const std::string word = utf8.substr(i, end - i);
    i = end;
    const std::string joined = line.empty() ? word : line + " " + word;
    // Greedy filling: a word joins the line while the joined line fits, otherwise it starts the
    // next line. Where "ab cd" fits but "ab cd ef" does not, the lines are "ab cd" and "ef".
    if (fits(joined)) {
      line = joined;
      continue;
    }
    flush();
    if (fits(word)) {
      line = word;
      continue;
    }
    // A word wider than a line is cut between characters.
    for (size_t k = 0; k < word.size();) {
      // The line is empty when this loop starts, and a character is always added, so a single
      // character wider than `width` still gets a line of its own. The last piece stays open, and
      // the next word may join it.
      const size_t next = NextCharEnd(word, k);
      const std::string longer = line + word.substr(k, next - k);
      if (!line.empty() && !fits(longer)) flush();
      line += word.substr(k, next - k);
      k = next;
    }
  }
  flush();
  return lines;
}

TDialogLayout LayoutDialog(const TDialogState& state) {
  const TDialogRequest& request = state.Request();
  const int32_t size = TDialogLayout::kFontSize;
  TDialogLayout layout;
  // Line height is the font's height plus 4, and buttons are 8 taller than that.
  layout.lineHeight = Platform->TextHeight(size) + 4;
  const int32_t buttonHeight = layout.lineHeight + 8;

  std::vector<int32_t> buttonWidths;
  // Starting at minus one gap makes n buttons sum to their widths plus n - 1 gaps. Each button is
  // its label plus 24, at least 90: two narrow labels give 90 + 12 + 90 = 192.
  int32_t buttonsWidth = -kButtonGap;
  for (size_t i = 0; i < state.Buttons().size(); ++i) {
    buttonWidths.push_back(std::max(kMinButton, Platform->TextWidth(ButtonLabelOf(state, i), size) + 24));
    buttonsWidth += buttonWidths.back() + kButtonGap;
  }
  // The text is wrapped to 720 - 32 = 688. The inner width is the widest of the button row, the
  // caption, the wrapped lines and 260 - 32, capped at 688; an input box is at least 360.
  const int32_t innerMax = kMaxPanel - 2 * kPad;
  layout.lines = BoxLines(request, innerMax);
  int32_t inner = std::max({buttonsWidth, Platform->TextWidth(request.caption, size), kMinPanel - 2 * kPad});
  for (const std::string& line : layout.lines) inner = std::max(inner, Platform->TextWidth(line, size));
  inner = std::min(inner, innerMax);
  const bool input = request.kind == TDialogRequest::Input;
  if (input) inner = std::max(inner, std::min(innerMax, 360));

  // From top to bottom: caption bar, pad, text lines, the edit row with its own pad, pad, button
  // row, pad.
  const int32_t captionHeight = layout.lineHeight + 6;
  const int32_t editHeight = input ? layout.lineHeight + 8 + kPad : 0;
  const int32_t height = captionHeight + kPad + int32_t(layout.lines.size()) * layout.lineHeight + editHeight + kPad +
                         buttonHeight + kPad;
  const int32_t width = inner + 2 * kPad;
  // The width is at most 720, so left is at least 40. Top is clamped at 0, so a very tall box runs
  // past the bottom rather than the top.
  const int32_t left = (kScreenWidth - width) / 2, top = std::max(0, (kScreenHeight - height) / 2);
  layout.panel = {left, top, left + width, top + height};
  layout.captionBar = {left + 2, top + 2, left + width - 2, top + captionHeight};
  layout.textX = left + kPad;
  layout.textY = top + captionHeight + kPad;
  const int32_t below = layout.textY + int32_t(layout.lines.size()) * layout.lineHeight;
  // The edit field sits half a pad below the last line. The other half of editHeight's pad lies
  // beneath it.
  if (input) layout.edit = {left + kPad, below + kPad / 2, left + width - kPad, below + kPad / 2 + layout.lineHeight + 8};
  // The button row is centred by its summed width, and its top is measured up from the panel's
  // bottom.
  int32_t x = left + (width - buttonsWidth) / 2;
  const int32_t buttonTop = top + height - kPad - buttonHeight;
  for (int32_t w : buttonWidths) {
    layout.buttons.push_back({x, buttonTop, x + w, buttonTop + buttonHeight});
    x += w + kButtonGap;
  }
  return layout;
}

void DrawDialog(TSurface& frame, const TDialogState& state) {
  // The layout is rebuilt here from the current state, so a drawn box always matches what Handle
  // hit-tests.
  const TDialogLayout layout = LayoutDialog(state);
  const int32_t size = TDialogLayout::kFontSize;
  const TRect& p = layout.panel;
  frame.Rectangle(p, kBorder, kPanel);
  frame.FrameRect({p.left + 1, p.top + 1, p.right - 1, p.bottom - 1}, kBorder);
  frame.FillRect(layout.captionBar, CaptionColour(state.Request().kind));
  Platform->DrawText(frame, p.left + kPad, layout.captionBar.top + 3, state.Request().caption, size, colours::White);
  for (size_t i = 0; i < layout.lines.size(); ++i)
    Platform->DrawText(frame, layout.textX, layout.textY + int32_t(i) * layout.lineHeight, layout.lines[i], size,
                       kTextColour);
  if (state.Request().kind == TDialogRequest::Input) {
    const TRect& e = layout.edit;
    frame.Rectangle(e, kBorder, kEditFace);
    const int32_t textWidth = Platform->TextWidth(state.Text(), size);
    // A selected text gets a highlight as wide as the text, cut at the edit field's edge, and
    // white letters. Otherwise the letters are black with a one-pixel caret after them, held 4
    // pixels inside the right edge.
    if (state.TextSelected()) {
      frame.FillRect({e.left + 3, e.top + 3, std::min(e.right - 3, e.left + 5 + textWidth), e.bottom - 3}, kSelection);
      Platform->DrawText(frame, e.left + 4, e.top + 4, state.Text(), size, colours::White);
    } else {
      Platform->DrawText(frame, e.left + 4, e.top + 4, state.Text(), size, colours::Black);
      const int32_t caret = std::min(e.right - 4, e.left + 5 + textWidth);
      frame.FillRect({caret, e.top + 4, caret + 1, e.bottom - 4}, colours::Black);
    }
  }
  for (size_t i = 0; i < layout.buttons.size(); ++i) {
    const TRect& b = layout.buttons[i];
    const bool focused = i == state.Focus();
    // The focused button gets the gold face, a second border and black letters; the label is
    // centred by its measured width.
    frame.Rectangle(b, kBorder, focused ? kFocusFace : kButtonFace);
    if (focused) frame.FrameRect({b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}, kBorder);
    const std::string label = ButtonLabelOf(state, i);
    const int32_t tx = b.left + (b.right - b.left - Platform->TextWidth(label, size)) / 2;
    Platform->DrawText(frame, tx, b.top + 4, label, size, focused ? colours::Black : colours::White);
  }
}

// ---- the open box -----------------------------------------------------------------

bool DialogOpen() { return openDialog != nullptr; }

TDialogState* OpenDialog() { return openDialog; }

void SetOpenDialog(TDialogState* box) { openDialog = box; }

TRect DrawOpenDialog(TSurface& frame) {
  TRect covered{};
  // The box is laid out once for drawing and once more for the covered area it returns.
  if (openDialog) {
    DrawDialog(frame, *openDialog);
    covered = LayoutDialog(*openDialog).panel;
  }
  // This runs even when no box is open: the shown box becomes null, so any box opened later counts
  // as not shown yet.
  MarkShown(openDialog);
  return covered;
}

void MarkDialogShown(const TDialogState* box) { MarkShown(box); }

// True only when this same object was marked last and no event has changed its focus, text or
// selection since.
bool DialogShownAsIs(const TDialogState& box) { return shownBox == &box && shownLook == box.Looks(); }
