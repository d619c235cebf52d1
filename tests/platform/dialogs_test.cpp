// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "support/test_support.h"

namespace {
using TButton = TDialogAnswer::Button;

TEvent Key(uint16_t key, bool repeat = false) {
  TEvent e;
  e.kind = TEvent::KeyDown;
  e.key = key;
  e.repeat = repeat;
  return e;
}
// A key press with the text it typed, as the back ends hand it over.
TEvent KeyTyping(uint16_t key, const std::string& text, bool repeat = false) {
  TEvent e = Key(key, repeat);
  e.text = text;
  return e;
}
TEvent AltEnter(bool repeat = false) {
  TEvent e = Key(vk::Return, repeat);
  e.alt = true;
  return e;
}
TEvent Typed(const std::string& text) {
  TEvent e;
  e.kind = TEvent::Text;
  e.text = text;
  return e;
}
TEvent ClickAt(int32_t x, int32_t y) {
  TEvent e;
  e.kind = TEvent::MouseDown;
  e.x = x;
  e.y = y;
  return e;
}

TDialogRequest Request(TDialogRequest::Kind kind, const std::string& defaultText = "") {
  TDialogRequest r;
  r.kind = kind;
  r.caption = "Antraštė";
  r.text = "Ar tikrai išeinate?";
  r.defaultText = defaultText;
  return r;
}

// A back end whose boxes are answered by the player, through events.
class TPlayerAnswers : public THeadlessPlatform {
 public:
  bool ScriptedAnswer(const TDialogRequest& request, TDialogAnswer&) override {
    dialogsAsked.push_back(request);
    return false;
  }
};

// A player who acts at given moments of the clock: waiting for an event
// sleeps up to the next of them, as a real back end wakes for one. Every
// showing is kept with the moment it came.
class TPlayerAtTimes : public TPlayerAnswers {
 public:
  std::vector<std::pair<uint32_t, TEvent>> timed;  // in the order of their moments
  std::vector<uint32_t> shownAt;
  std::vector<TSurface> shown;

  bool PollEvent(TEvent& event) override {
    if (!timed.empty() && timed.front().first <= now) {
      event = timed.front().second;
      timed.erase(timed.begin());
      return true;
    }
    return false;
  }
  void WaitEvent(uint32_t ms) override {
    uint32_t until = now + ms;
    if (!timed.empty()) until = std::min(until, std::max(now, timed.front().first));
    now = until;
  }
  void Present(const TSurface& frame) override {
    THeadlessPlatform::Present(frame);
    shownAt.push_back(now);
    shown.push_back(frame);
  }
};

// Installs a back end and a display for the boxes for as long as it lives.
class TBoxScene {
 public:
  explicit TBoxScene(TPlatform& platform) : before_(Platform) {
    Platform = &platform;
    SetDialogDisplay(&display);
  }
  ~TBoxScene() {
    SetDialogDisplay(nullptr);
    Platform = before_;
  }
  TDisplay display;

 private:
  TPlatform* before_;
};

// The box as the window should show it over a black frame, after `events`.
TSurface BoxOverBlack(const TDialogRequest& request, const std::vector<TEvent>& events) {
  TDialogState state(request);
  for (const TEvent& e : events) state.HandleEvent(e);
  TSurface frame(800, 600, colours::Black);
  DrawDialog(frame, state);
  return frame;
}

bool SameFrame(const TSurface& a, const TSurface& b) {
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}
}  // namespace

TEST(Dialogs, HeadlessScriptAnswersEveryKindOfBox) {
  THeadlessPlatform& h = Headless();
  h.ClearRecord();
  h.answers = {{TDialogAnswer::Yes, ""}, {TDialogAnswer::No, ""}, {TDialogAnswer::Cancel, ""},
               {TDialogAnswer::Ok, "Kambarys"}, {TDialogAnswer::Cancel, "ignored"}, {TDialogAnswer::Ok, ""}};
  EXPECT_EQ(QuestionBox("Ar kambarį daryti random?"), TDialogAnswer::Yes);
  EXPECT_EQ(WarningBox("Ar tikrai išeinate?"), TDialogAnswer::No);
  EXPECT_EQ(MessageBox("Ar norite issaugoti?", "Save?"), TDialogAnswer::Cancel);
  EXPECT_EQ(InputBox("Naujas failas", "Naujas pavadinimas:", "Wow"), "Kambarys");
  EXPECT_EQ(InputBox("Naujas failas", "Naujas pavadinimas:", "Wow"), "Wow");  // cancelled
  ErrorBox("Blogas failas");
  ASSERT_EQ(h.dialogsAsked.size(), 6u);
  const TDialogRequest::Kind kinds[] = {TDialogRequest::Question, TDialogRequest::Warning, TDialogRequest::Message,
                                        TDialogRequest::Input,    TDialogRequest::Input,   TDialogRequest::Error};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(h.dialogsAsked[i].kind, kinds[i]) << i;
  EXPECT_EQ(h.dialogsAsked[0].text, "Ar kambarį daryti random?");
  EXPECT_EQ(h.dialogsAsked[2].caption, "Save?");
  EXPECT_EQ(h.dialogsAsked[3].caption, "Naujas failas");
  EXPECT_EQ(h.dialogsAsked[3].text, "Naujas pavadinimas:");
  EXPECT_EQ(h.dialogsAsked[3].defaultText, "Wow");
  EXPECT_EQ(h.dialogsAsked[5].text, "Blogas failas");
  EXPECT_FALSE(DialogOpen());
}

TEST(DialogState, KeysMoveTheFocusAndAnswer) {
  struct TCase {
    const char* what;
    TDialogRequest::Kind kind;
    std::vector<TEvent> events;
    TButton answer;
  };
  const TCase cases[] = {
      {"Enter presses the first button", TDialogRequest::Question, {Key(vk::Return)}, TDialogAnswer::Yes},
      {"Right then Enter", TDialogRequest::Question, {Key(vk::Right), Key(vk::Return)}, TDialogAnswer::No},
      {"focus wraps to the right", TDialogRequest::Warning, {Key(vk::Right), Key(vk::Right), Key(vk::Return)}, TDialogAnswer::Yes},
      {"focus wraps to the left", TDialogRequest::Warning, {Key(vk::Left), Key(vk::Return)}, TDialogAnswer::No},
      {"Tab moves on", TDialogRequest::Message, {Key(vk::Tab), Key(vk::Tab), Key(vk::Return)}, TDialogAnswer::Cancel},
      {"Space presses the focused button", TDialogRequest::Message, {Key(vk::Tab), Key(vk::Space)}, TDialogAnswer::No},
      {"Esc is No without Cancel", TDialogRequest::Question, {Key(vk::Escape)}, TDialogAnswer::No},
      {"Esc is Cancel", TDialogRequest::Message, {Key(vk::Escape)}, TDialogAnswer::Cancel},
      {"Esc closes the error box", TDialogRequest::Error, {Key(vk::Escape)}, TDialogAnswer::Ok},
      {"Enter in the error box", TDialogRequest::Error, {Key(vk::Right), Key(vk::Return)}, TDialogAnswer::Ok},
      {"the first answer stays", TDialogRequest::Message, {Key(vk::Return), Key(vk::Escape)}, TDialogAnswer::Yes},
      {"a repeated Esc from before is ignored", TDialogRequest::Warning,
       {Key(vk::Escape, true), Key(vk::Right), Key(vk::Return)}, TDialogAnswer::No},
  };
  Headless();
  for (const TCase& c : cases) {
    TDialogState state(Request(c.kind));
    for (const TEvent& e : c.events) state.HandleEvent(e);
    ASSERT_TRUE(state.Answered()) << c.what;
    EXPECT_EQ(state.Answer().button, c.answer) << c.what;
  }
}

// A box may open with another button than its first focused; one it does
// not have leaves the first focused.
TEST(DialogState, TheCallerChoosesTheButtonFocusedAtTheStart) {
  struct TCase {
    TDialogRequest::Kind kind;
    TButton focus;
    size_t index;
    TButton enter;  // what Enter then answers
    TButton right;  // what Right and Enter answer
  };
  const TCase cases[] = {
      {TDialogRequest::Warning, TDialogAnswer::No, 1, TDialogAnswer::No, TDialogAnswer::Yes},
      {TDialogRequest::Warning, TDialogAnswer::Yes, 0, TDialogAnswer::Yes, TDialogAnswer::No},
      {TDialogRequest::Message, TDialogAnswer::Cancel, 2, TDialogAnswer::Cancel, TDialogAnswer::Yes},
      {TDialogRequest::Input, TDialogAnswer::No, 0, TDialogAnswer::Ok, TDialogAnswer::Cancel},
  };
  Headless();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " focus " << c.focus);
    TDialogRequest request = Request(c.kind);
    request.focus = c.focus;
    TDialogState state(request);
    EXPECT_EQ(state.Focus(), c.index);
    TDialogState enter(request), right(request);
    enter.HandleEvent(Key(vk::Return));
    right.HandleEvent(Key(vk::Right));
    right.HandleEvent(Key(vk::Return));
    EXPECT_EQ(enter.Answer().button, c.enter);
    EXPECT_EQ(right.Answer().button, c.right);
  }
}

TEST(DialogState, HeldKeysAndOtherKeysDoNotAnswer) {
  Headless();
  TDialogState state(Request(TDialogRequest::Warning));
  for (const TEvent& e : {Key(vk::Escape, true), Key(vk::Return, true), Key(vk::Letter('A')), Typed("x")})
    state.HandleEvent(e);
  EXPECT_FALSE(state.Answered());
  EXPECT_EQ(state.Focus(), 0u);
}

TEST(DialogState, InputBoxEditing) {
  struct TCase {
    const char* what;
    std::vector<TEvent> events;
    TButton button;
    std::string text;
  };
  const TCase cases[] = {
      {"Enter keeps the default", {Key(vk::Return)}, TDialogAnswer::Ok, "Wow"},
      {"typing replaces the selected default", {Typed("Kam"), Typed("barys"), Key(vk::Return)}, TDialogAnswer::Ok, "Kambarys"},
      {"Lithuanian letters", {Typed("Ąžuolas"), Key(vk::Return)}, TDialogAnswer::Ok, "Ąžuolas"},
      {"Backspace takes one whole letter", {Typed("aąž"), Key(vk::Back), Key(vk::Return)}, TDialogAnswer::Ok, "aą"},
      {"Backspace on the selection clears it", {Key(vk::Back), Typed("7"), Key(vk::Return)}, TDialogAnswer::Ok, "7"},
      {"Backspace on an empty text", {Key(vk::Back), Key(vk::Back), Key(vk::Return)}, TDialogAnswer::Ok, ""},
      {"Delete clears the selection", {Key(vk::Delete), Key(vk::Return)}, TDialogAnswer::Ok, ""},
      {"control characters are not typed", {Typed("a\tb\x7F" "c"), Key(vk::Return)}, TDialogAnswer::Ok, "abc"},
      {"Esc gives back the default", {Typed("naujas"), Key(vk::Escape)}, TDialogAnswer::Cancel, "Wow"},
      {"Enter on Cancel gives back the default", {Typed("x"), Key(vk::Right), Key(vk::Return)}, TDialogAnswer::Cancel, "Wow"},
      {"Space is typed, not pressed", {Typed("a"), Key(vk::Space), Typed(" b"), Key(vk::Return)}, TDialogAnswer::Ok, "a b"},
  };
  Headless();
  for (const TCase& c : cases) {
    TDialogState state(Request(TDialogRequest::Input, "Wow"));
    EXPECT_TRUE(state.TextSelected());
    for (const TEvent& e : c.events) state.HandleEvent(e);
    ASSERT_TRUE(state.Answered()) << c.what;
    EXPECT_EQ(state.Answer().button, c.button) << c.what;
    EXPECT_EQ(state.Answer().text, c.text) << c.what;
  }
}

// A key's own letter is typed only when the box saw the key go down: the key
// that opened the box (still held, repeating) never types into it, and the
// offered text stays selected as offered. Text that came without a key (an
// input method's, a letter a keyboard driver typed) is typed as it comes.
TEST(DialogState, OnlyKeysPressedInTheBoxTypeTheirLetters) {
  struct TCase {
    const char* what;
    std::vector<TEvent> events;
    std::string text;
    bool selected;
  };
  const TCase cases[] = {
      {"a key pressed in the box", {KeyTyping(vk::Letter('A'), "a")}, "a", false},
      {"its repeats", {KeyTyping(vk::Letter('A'), "a"), KeyTyping(vk::Letter('A'), "a", true)}, "aa", false},
      {"a Lithuanian letter on the number row", {KeyTyping('1', "ą")}, "ą", false},
      // Keys are known by their place, but a box types what the layout types.
      {"AZERTY: the key at Z's place types w", {KeyTyping(vk::Letter('Z'), "w")}, "w", false},
      {"QWERTZ: the key at Y's place types z", {KeyTyping(vk::Letter('Y'), "z")}, "z", false},
      {"Lithuanian: the key at Q's place types ą", {KeyTyping(vk::Letter('Q'), "ą")}, "ą", false},
      {"the repeats of the key that opened the box",
       {KeyTyping(vk::Letter('S'), "s", true), KeyTyping(vk::Letter('S'), "s", true)}, "Wow", true},
      {"that key pressed again", {KeyTyping(vk::Letter('S'), "s", true), KeyTyping(vk::Letter('S'), "s")}, "s", false},
      {"text without a key", {KeyTyping(vk::Letter('O'), "o", true), Typed("ž")}, "ž", false},
      {"Space pressed in the box", {KeyTyping(vk::Letter('A'), "a"), KeyTyping(vk::Space, " ")}, "a ", false},
  };
  Headless();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TDialogState state(Request(TDialogRequest::Input, "Wow"));
    for (const TEvent& e : c.events) state.HandleEvent(e);
    EXPECT_FALSE(state.Answered());
    EXPECT_EQ(state.Text(), c.text);
    EXPECT_EQ(state.TextSelected(), c.selected);
  }
}

TEST(DialogState, InputTextIsLimitedToWholeCharacters) {
  Headless();
  TDialogState state(Request(TDialogRequest::Input, "40"));
  state.HandleEvent(Typed(std::string(254, 'a')));
  state.HandleEvent(Typed("ž"));  // two bytes: does not fit in the last byte
  state.HandleEvent(Typed("b"));
  state.HandleEvent(Typed("c"));
  EXPECT_EQ(state.Text(), std::string(254, 'a') + "b");
  std::string longDefault;
  for (int i = 0; i < 200; ++i) longDefault += "ą";
  TDialogState cut(Request(TDialogRequest::Input, longDefault));
  EXPECT_EQ(cut.Text().size(), 254u);
  EXPECT_EQ(cut.Text(), longDefault.substr(0, 254));
}

TEST(DialogState, ClickOnAButtonPressesIt) {
  Headless();
  TDialogState message(Request(TDialogRequest::Message));
  const TDialogLayout layout = LayoutDialog(message);
  ASSERT_EQ(layout.buttons.size(), 3u);
  // Outside every button, also inside the panel: nothing.
  message.HandleEvent(ClickAt(layout.panel.left + 2, layout.panel.top + 2));
  message.HandleEvent(ClickAt(layout.buttons[1].right, layout.buttons[1].top));  // the gap after No
  message.HandleEvent(ClickAt(5, 5));
  EXPECT_FALSE(message.Answered());
  message.HandleEvent(ClickAt(layout.buttons[2].left, layout.buttons[2].bottom - 1));
  ASSERT_TRUE(message.Answered());
  EXPECT_EQ(message.Answer().button, TDialogAnswer::Cancel);

  TDialogState input(Request(TDialogRequest::Input, "40"));
  const TDialogLayout inputLayout = LayoutDialog(input);
  input.HandleEvent(Typed("13"));
  input.HandleEvent(ClickAt(inputLayout.buttons[0].left + 3, inputLayout.buttons[0].top + 3));
  EXPECT_EQ(input.Answer().button, TDialogAnswer::Ok);
  EXPECT_EQ(input.Answer().text, "13");
}

TEST(DialogLayout, BoxIsCentredAndHoldsItsParts) {
  THeadlessPlatform& h = Headless();
  for (TDialogRequest::Kind kind : {TDialogRequest::Question, TDialogRequest::Message, TDialogRequest::Input,
                                    TDialogRequest::Error}) {
    const TDialogState state(Request(kind, "Wow"));
    const TDialogLayout l = LayoutDialog(state);
    EXPECT_NEAR(l.panel.left + l.panel.right, 800, 1) << kind;
    EXPECT_NEAR(l.panel.top + l.panel.bottom, 600, 1) << kind;
    for (const TRect& b : l.buttons) {
      EXPECT_GE(b.left, l.panel.left);
      EXPECT_LE(b.right, l.panel.right);
      EXPECT_GT(b.top, l.textY);
      EXPECT_LE(b.bottom, l.panel.bottom);
      EXPECT_GE(b.right - b.left, h.TextWidth(ButtonLabel(state.Buttons()[0]), TDialogLayout::kFontSize));
    }
    EXPECT_EQ(l.edit.right > l.edit.left, kind == TDialogRequest::Input) << kind;
  }
}

TEST(DialogLayout, LongMessagesWrapWithinThePanel) {
  Headless();
  std::string message;
  for (int i = 0; i < 40; ++i) message += "Kambariai/negaliu_atidaryti ";
  message += std::string(150, 'x');  // one word wider than a line
  TDialogRequest request = Request(TDialogRequest::Error);
  request.text = message;
  const TDialogState state(request);
  const TDialogLayout l = LayoutDialog(state);
  ASSERT_GT(l.lines.size(), 3u);
  std::string joined;
  for (const std::string& line : l.lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(l.textX + Platform->TextWidth(line, TDialogLayout::kFontSize), l.panel.right) << line;
    joined += line;
  }
  std::string withoutBlanks;
  for (char c : message)
    if (c != ' ') withoutBlanks += c;
  std::string joinedWithoutBlanks;
  for (char c : joined)
    if (c != ' ') joinedWithoutBlanks += c;
  EXPECT_EQ(joinedWithoutBlanks, withoutBlanks);
  EXPECT_LE(l.panel.bottom, 600);
}

TEST(DialogLayout, WrapKeepsLettersWhole) {
  Headless();
  // "ąąąą..." with a width that takes a fractional number of letters.
  std::string word;
  for (int i = 0; i < 30; ++i) word += "ą";
  const std::vector<std::string> lines = WrapText(word, 50, 12);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.size() % 2, 0u) << "a letter cut in two";
    joined += line;
  }
  EXPECT_EQ(joined, word);
  EXPECT_EQ(WrapText("a  b", 500, 12), (std::vector<std::string>{"a b"}));
  EXPECT_TRUE(WrapText("   ", 500, 12).empty());
}

TEST(DialogDrawing, PanelCaptionTextAndFocusedButton) {
  THeadlessPlatform& h = Headless();
  h.ClearRecord();
  TDialogState state(Request(TDialogRequest::Warning));
  const TDialogLayout l = LayoutDialog(state);
  TSurface frame(800, 600, colours::Black);
  DrawDialog(frame, state);
  std::vector<std::string> drawn;
  for (const TTextRecord& t : h.texts) drawn.push_back(t.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Antraštė", "Ar tikrai išeinate?", "Taip", "Ne"}));
  EXPECT_EQ(frame.Pixel(0, 0), colours::Black);
  EXPECT_NE(frame.Pixel((l.panel.left + l.panel.right) / 2, l.textY + l.lineHeight + 2), colours::Black);
  const TColor16 yes = frame.Pixel(l.buttons[0].left + 3, l.buttons[0].top + 3);
  const TColor16 no = frame.Pixel(l.buttons[1].left + 3, l.buttons[1].top + 3);
  EXPECT_NE(yes, no);
  state.HandleEvent(Key(vk::Right));
  DrawDialog(frame, state);
  EXPECT_EQ(frame.Pixel(l.buttons[1].left + 3, l.buttons[1].top + 3), yes);
  EXPECT_EQ(frame.Pixel(l.buttons[0].left + 3, l.buttons[0].top + 3), no);
}

TEST(DialogLoop, PlayerAnswersWhileTheScreenGoesOn) {
  TPlayerAnswers player;
  TPlatform* before = Platform;
  Platform = &player;
  TDisplay display;
  SetDialogDisplay(&display);
  TTimer screen;
  int ticks = 0;
  bool openDuringTicks = true, boxShown = false;
  screen.OnTimer = [&] {
    ++ticks;
    openDuringTicks = openDuringTicks && DialogOpen();
    if (ticks == 2) display.Flip();  // a screen tick that draws
    if (ticks == 3) {
      boxShown = player.lastPresented.Pixel(400, 300) != colours::Black;
      player.KeyPress(vk::Right);
      player.KeyPress(vk::Return);
    }
  };
  screen.SetEnabled(true);
  const TButton answer = WarningBox("Ar tikrai išeinate?");
  screen.SetEnabled(false);
  SetDialogDisplay(nullptr);
  Platform = before;

  EXPECT_EQ(answer, TDialogAnswer::No);
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(openDuringTicks);
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(DialogOpen());
  ASSERT_EQ(player.dialogsAsked.size(), 1u);
  // The box showed when it opened and with the flip of the second tick,
  // and was not shown again in rounds where it stayed as it was; the last
  // showing, after the answer, has no box.
  EXPECT_EQ(player.presents, 3);
  EXPECT_EQ(player.lastPresented.Pixel(400, 300), colours::Black);
  EXPECT_GE(player.now, 1000u + 3 * TTimer::kInterval);
}

// An open box with no screen timer waits for the player: it is shown once
// when it opens, again only when a key changes how it looks (a pointer
// moving over it or a letter typed into a box without a text changes
// nothing), and the screen without it once it is answered.
TEST(DialogLoop, AnIdleBoxIsShownOnlyWhenItsLookChanges) {
  TPlayerAtTimes player;
  const uint32_t open = player.now;
  TEvent move;
  move.kind = TEvent::MouseMove;
  move.x = 400;
  move.y = 320;
  player.timed = {{open + 10000, move}, {open + 10500, Typed("x")}, {open + 11000, Key(vk::Right)},
                  {open + 13000, Key(vk::Return)}};
  TBoxScene scene(player);
  Application = TApplication{};
  const TButton answer = WarningBox("Ar tikrai išeinate?");

  EXPECT_EQ(answer, TDialogAnswer::No);
  EXPECT_EQ(player.shownAt, (std::vector<uint32_t>{open, open + 11000, open + 13000}));
  ASSERT_EQ(player.shown.size(), 3u);
  TDialogRequest request;
  request.kind = TDialogRequest::Warning;
  request.caption = Application.Title;
  request.text = "Ar tikrai išeinate?";
  EXPECT_TRUE(SameFrame(player.shown[0], BoxOverBlack(request, {})));
  EXPECT_TRUE(SameFrame(player.shown[1], BoxOverBlack(request, {Key(vk::Right)})));
  EXPECT_TRUE(SameFrame(player.shown[2], TSurface(800, 600, colours::Black)));
}

// While a screen timer runs behind the box, the loop wakes for its ticks
// and for the player's keys only; a tick that flips shows the box itself,
// and a round after it shows nothing more.
TEST(DialogLoop, TicksAndTypingShowTheInputBoxWithoutExtraShowings) {
  TPlayerAtTimes player;
  const uint32_t open = player.now;
  player.timed = {{open + 100, Typed("a")}, {open + 500, Typed("b")}, {open + 900, Key(vk::Return)}};
  TBoxScene scene(player);
  Application = TApplication{};
  TTimer screen;
  int ticks = 0;
  screen.OnTimer = [&] {
    ++ticks;
    if (ticks == 10 || ticks == 20) scene.display.Flip();
  };
  screen.SetEnabled(true);
  const std::string text = InputBox("Naujas failas", "Naujas pavadinimas:", "Wow");
  screen.SetEnabled(false);

  EXPECT_EQ(text, "ab");
  EXPECT_EQ(ticks, 22);  // every 40 ms, none lost to the sleeping
  // Opening, typing "a", the tick at 400 ms, typing "b", the tick at 800
  // ms, and the answer.
  EXPECT_EQ(player.shownAt, (std::vector<uint32_t>{open, open + 100, open + 400, open + 500, open + 800, open + 900}));
  ASSERT_EQ(player.shown.size(), 6u);
  TDialogRequest request;
  request.kind = TDialogRequest::Input;
  request.caption = "Naujas failas";
  request.text = "Naujas pavadinimas:";
  request.defaultText = "Wow";
  EXPECT_TRUE(SameFrame(player.shown[1], BoxOverBlack(request, {Typed("a")})));
  EXPECT_TRUE(SameFrame(player.shown[4], BoxOverBlack(request, {Typed("a"), Typed("b")})));
}

namespace {
// A back end that keeps its own copy of the window: a whole frame replaces
// it, a frame given with its changes only has those copied in.
class TPlayerWindow : public TPlayerAtTimes {
 public:
  TSurface window{800, 600};
  std::vector<std::vector<TRect>> sent;  // one entry per frame given with its changes
  bool windowRight = true;               // the copy equalled every frame given
  void Present(const TSurface& frame) override {
    TPlayerAtTimes::Present(frame);
    window = frame;
  }
  void PresentChanged(const TSurface& frame, const std::vector<TRect>& changed) override {
    ++presents;
    lastPresented = frame;
    shownAt.push_back(now);
    shown.push_back(frame);
    sent.push_back(changed);
    for (const TRect& box : changed) {
      const TRect r = Intersection(box, {0, 0, 800, 600});
      for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) window.SetPixel(x, y, frame.Pixel(x, y));
    }
    windowRight = windowRight && SameFrame(window, frame);
  }
};
}  // namespace

// A screen that goes on flipping behind an open box sends the window only
// where its frame changed and where the box lies, and the window still
// shows every frame whole with the box over it, also when a key changed
// the box between two flips.
TEST(DialogLoop, FlipsUnderABoxSendOnlyTheirChangesAndTheBox) {
  TPlayerWindow player;
  const uint32_t open = player.now;
  player.timed = {{open + 100, Typed("a")}, {open + 390, Typed("b")}, {open + 900, Key(vk::Return)}};
  TBoxScene scene(player);
  Application = TApplication{};
  TTimer screen;
  int ticks = 0;
  screen.OnTimer = [&] {
    ++ticks;
    if (ticks % 5 != 0) return;
    // A block moving across the screen, under the box and beside it.
    TSurface& s = scene.display.Surface;
    s.Fill(colours::Black);
    s.FillRect({ticks * 30 - 20, 280, ticks * 30 + 20, 320}, colours::Yellow);
    scene.display.Flip();
  };
  screen.SetEnabled(true);
  const std::string text = InputBox("Naujas failas", "Naujas pavadinimas:", "Wow");
  screen.SetEnabled(false);

  EXPECT_EQ(text, "ab");
  ASSERT_EQ(player.sent.size(), 4u);  // the flips at 200, 400, 600 and 800 ms
  for (const std::vector<TRect>& boxes : player.sent) {
    int64_t area = 0;
    for (const TRect& r : boxes) area += int64_t(r.right - r.left) * (r.bottom - r.top);
    EXPECT_LT(area, 800 * 600 / 2);
  }
  EXPECT_TRUE(player.windowRight);
  EXPECT_EQ(player.lastPresented.Pixel(ticks / 5 * 5 * 30, 300), colours::Yellow);  // the box gone
}

// Alt+Enter over a box switches full screen and nothing else: the focused
// button is not pressed, and the box answers the keys after it as before.
TEST(DialogLoop, AltEnterOverABoxOnlySwitchesFullScreen) {
  struct TCase {
    const char* what;
    std::function<TDialogAnswer()> ask;
    TButton closed;  // the answer of Esc
  };
  auto button = [](TButton b) {
    TDialogAnswer a;
    a.button = b;
    return a;
  };
  const TCase cases[] = {
      {"question", [&] { return button(QuestionBox("Ar kambarį daryti random?")); }, TDialogAnswer::No},
      {"warning on No", [&] { return button(WarningBox("Ar tikrai išeinate?", TDialogAnswer::No)); },
       TDialogAnswer::No},
      {"save question", [&] { return button(MessageBox("Ar norite issaugoti?", "Save?")); }, TDialogAnswer::Cancel},
      {"name box", [] { return InputBoxAnswer("Naujas failas", "Naujas pavadinimas:", "Wow"); }, TDialogAnswer::Cancel},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPlayerAnswers player;
    TPlatform* before = Platform;
    Platform = &player;
    Application = TApplication{};
    player.events.push_back(AltEnter());
    player.events.push_back(AltEnter(true));  // held: the switch repeats, as on the screens
    player.events.push_back(Key(vk::Escape));
    const TDialogAnswer answer = c.ask();
    Platform = before;
    EXPECT_EQ(answer.button, c.closed);
    EXPECT_EQ(player.fullScreenToggles, 2);
    EXPECT_TRUE(player.events.empty());
  }
}
