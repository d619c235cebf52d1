#include "platform/app.h"

#include <algorithm>
#include <new>

#include "platform/dialogs.h"
#include "platform/platform.h"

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
    ErrorBox("Pritrūko atminties: veiksmas nutrauktas.");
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
    case TEvent::MouseDown: Guard([&] { form_->MouseDown(event.x, event.y); }); break;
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
