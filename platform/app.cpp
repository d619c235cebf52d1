// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app.h"

#include <algorithm>
#include <new>

#include "platform/dialog_box.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace {
TDisplay* dialogDisplay = nullptr;

// Shows the open box over the last flipped frame, or without a display on a
// black screen of its own.
void ShowBox(const TDialogState& state) {
  if (dialogDisplay) {
    dialogDisplay->Reshow();
    return;
  }
  // Kept: the window may read the frame again until the next one is shown.
  static TSurface frame;
  frame = TSurface(TDisplay::kWidth, TDisplay::kHeight, colours::Black);
  DrawDialog(frame, state);
  Platform->Present(frame);
  MarkDialogShown(&state);
}

// Events while a dialog is open go to it.
void DialogEvent(const TEvent& event) {
  TDialogState* open = OpenDialog();
  if (!open) return;
  // Alt+Enter switches full screen over a box as over the screens, and
  // presses no button.
  if (event.kind == TEvent::KeyDown && event.key == vk::Return && event.alt) {
    if (dialogDisplay) dialogDisplay->ToggleFullScreen();
    else Platform->ToggleFullScreen();
    return;
  }
  open->HandleEvent(event);
}
}  // namespace

void SetDialogDisplay(TDisplay* display) { dialogDisplay = display; }

void TTimer::SetEnabled(bool enabled) {
  if (enabled) {
    enabled_ = true;
    Application.hook_ = this;
    lastTick_ = Platform ? Platform->Milliseconds() : 0;
  } else if (enabled_) {
    enabled_ = false;
    Application.hook_ = nullptr;
  }
}

void TApplication::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EGameError& error) {
    ErrorBox(error.what());
  } catch (const std::bad_alloc&) {
    // The handler stops where memory ran out; the box tells the player why.
    ErrorBox(Tr("Pritrūko atminties: veiksmas nutrauktas."));
  }
}

void TApplication::Dispatch(const TEvent& event) {
  if (event.kind == TEvent::Quit) {
    // A close while a box is open ends the program as it always did: the box
    // closes as cancelled, and no question is stacked on top of it.
    if (DialogOpen() || !form_) {
      Terminate();
      return;
    }
    bool mayClose = false;
    Guard([&] { mayClose = form_->CloseQuery(); });
    if (mayClose) Terminate();
    return;
  }
  if (DialogOpen()) {
    DialogEvent(event);
    return;
  }
  if (!form_) return;
  switch (event.kind) {
    case TEvent::KeyDown:
      if (!event.repeat) form_->KeyPressed(event.key);
      Guard([&] { form_->KeyDown(event.key, event.alt); });
      break;
    case TEvent::MouseMove: Guard([&] { form_->MouseMove(event.x, event.y); }); break;
    case TEvent::MouseDown:
      if (event.rightButton) Guard([&] { form_->MouseRightDown(event.x, event.y); });
      else Guard([&] { form_->MouseDown(event.x, event.y); });
      break;
    case TEvent::Activate: Guard([&] { form_->FormActivate(); }); break;
    default: break;
  }
}

void TApplication::Idle() {
  TTimer* timer = hook_;
  if (!timer || !timer->enabled_ || !timer->OnTimer) return;
  if (timer->activeOnly_ && !Platform->IsActive()) return;
  const uint32_t now = Platform->Milliseconds();
  if (now - timer->lastTick_ < TTimer::kInterval) return;
  timer->lastTick_ = now;
  Guard(timer->OnTimer);
}

void TApplication::ProcessMessages() {
  TEvent event;
  while (!terminated_ && Platform->PollEvent(event)) Dispatch(event);
  if (!terminated_) Idle();
}

void TApplication::Run(TForm& form) {
  SetForm(&form);
  while (!terminated_) {
    ProcessMessages();
    if (!terminated_) Platform->WaitEvent(WaitBeforeNext());
  }
}

uint32_t TApplication::WaitBeforeNext() const {
  // With no timer to run (or one that waits for the program to become
  // active), only an event can bring work.
  constexpr uint32_t kNothingDue = 500;
  if (!hook_ || !hook_->enabled_ || (hook_->activeOnly_ && !Platform->IsActive())) return kNothingDue;
  const uint32_t since = Platform->Milliseconds() - hook_->lastTick_;
  return since >= TTimer::kInterval ? 0 : TTimer::kInterval - since;
}

// Between rounds the loop sleeps until an event comes or the screen's timer
// is due; the box is shown again only when its look changed and no screen
// tick has shown it since.
TDialogAnswer TApplication::RunDialog(const TDialogRequest& request, const std::vector<std::string>& labels) {
  TDialogAnswer answer;
  if (Platform->ScriptedAnswer(request, answer)) return answer;
  TDialogState state(request, labels);
  TDialogState* outer = OpenDialog();
  SetOpenDialog(&state);
  while (!state.Answered() && !Terminated()) {
    ProcessMessages();
    if (state.Answered() || Terminated()) break;
    if (!DialogShownAsIs(state)) ShowBox(state);
    Platform->WaitEvent(WaitBeforeNext());
  }
  SetOpenDialog(outer);
  if (!state.Answered()) state.Close();
  // The screen without the box (or with the box below it), until the next
  // tick draws it anew.
  MarkDialogShown(nullptr);
  if (dialogDisplay) dialogDisplay->Reshow();
  return state.Answer();
}

void TApplication::ErrorBox(const std::string& message) {
  TDialogRequest request;
  request.kind = TDialogRequest::Error;
  request.caption = Title;
  request.text = message;
  RunDialog(request);
}
