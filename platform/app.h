// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application: one form, its screen timers and the message loop.
//
// The screen timers share one idle hook: enabling a timer takes the hook, and
// disabling an enabled timer releases it whichever timer holds it. So every
// screen switch disables the old screen's timer first and enables the new
// one last, and at most one timer runs at a time. The hook's timer fires from
// the idle processing as soon as 40 ms or more have passed since its last tick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/platform.h"

class TDisplay;

class TForm {
 public:
  virtual ~TForm() = default;
  virtual void FormActivate() {}
  virtual void KeyDown(uint16_t key, bool alt) { (void)key, (void)alt; }
  // A key that went down afresh (not an automatic repeat), told before its KeyDown.
  virtual void KeyPressed(uint16_t key) { (void)key; }
  virtual void MouseMove(int32_t x, int32_t y) { (void)x, (void)y; }
  virtual void MouseDown(int32_t x, int32_t y) { (void)x, (void)y; }
  // The right button; a form that does not tell them apart takes it as any click.
  virtual void MouseRightDown(int32_t x, int32_t y) { MouseDown(x, y); }
  // Asked when the window is closed while no box is open: false keeps the
  // program running (the form may ask the player first).
  virtual bool CloseQuery() { return true; }
};

class TTimer {
 public:
  static constexpr uint32_t kInterval = 40;  // ms

  TTimer() = default;
  explicit TTimer(bool activeOnly) : activeOnly_(activeOnly) {}
  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Fires only while the program is the active application.
  bool ActiveOnly() const { return activeOnly_; }

 private:
  friend class TApplication;
  bool enabled_ = false;
  bool activeOnly_ = false;
  uint32_t lastTick_ = 0;
};

class TApplication {
 public:
  std::string Title;

  // Runs the message loop until Terminate; events go to the form, or to the
  // open dialog while there is one.
  void Run(TForm& form);
  // One round of the loop: every waiting event, then the idle processing.
  // Dialogs call this while they are open, so the screen timer keeps ticking.
  void ProcessMessages();
  // Fires the hook's timer if its interval has passed (tests call it directly).
  void Idle();
  // How long the loop may sleep: until the running timer is due, or until
  // an event comes (the back end wakes at once for one).
  uint32_t WaitBeforeNext() const;
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Runs a handler; an EGameError it raises stops it and is shown in the
  // error box, after which the program goes on with the next event.
  void Guard(const std::function<void()>& handler);

  // Opens a box over the running screen and answers it: asks the script of
  // a headless run, or shows the box and keeps this loop (and so the running
  // screen) going until it is answered. A program told to end closes the box.
  // `labels`: the buttons' own words, in their order (none: the usual ones).
  TDialogAnswer RunDialog(const TDialogRequest& request, const std::vector<std::string>& labels = {});
  // The error box: the message under the program's title, and "Gerai".
  void ErrorBox(const std::string& message);

  TForm* Form() const { return form_; }
  // The form the events go to (Run sets it; a test without the loop may too).
  void SetForm(TForm* form) { form_ = form; }
  TTimer* Hook() const { return hook_; }

 private:
  friend class TTimer;
  void Dispatch(const struct TEvent& event);
  TForm* form_ = nullptr;
  TTimer* hook_ = nullptr;
  bool terminated_ = false;
  bool wasActive_ = false;
};

inline TApplication Application;

// The display the boxes are shown on, set once the display exists. Without
// one a box is shown alone on a black screen.
void SetDialogDisplay(TDisplay* display);
