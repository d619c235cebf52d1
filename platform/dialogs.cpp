// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include "platform/app.h"

namespace {
using TButton = TDialogAnswer::Button;

// The focus is left at TDialogRequest's own default unless the caller sets it, as QuestionBox and
// WarningBox do.
TDialogRequest MakeRequest(TDialogRequest::Kind kind, const std::string& caption, const std::string& text,
                           const std::string& defaultText = "") {
  TDialogRequest request;
  request.kind = kind;
  request.caption = caption;
  request.text = text;
  request.defaultText = defaultText;
  return request;
}
}  // namespace

TButton QuestionBox(const std::string& text, TButton focus) {
  // Question and warning boxes take the application's title as their caption; only the message and
  // input boxes take one from the caller.
  TDialogRequest request = MakeRequest(TDialogRequest::Question, Application.Title, text);
  request.focus = focus;
  return Application.RunDialog(request).button;
}

TButton WarningBox(const std::string& text, TButton focus) {
  TDialogRequest request = MakeRequest(TDialogRequest::Warning, Application.Title, text);
  request.focus = focus;
  return Application.RunDialog(request).button;
}

TButton MessageBox(const std::string& text, const std::string& caption) {
  return Application.RunDialog(MakeRequest(TDialogRequest::Message, caption, text)).button;
}

TDialogAnswer InputBoxAnswer(const std::string& caption, const std::string& prompt,
                             const std::string& defaultText) {
  TDialogAnswer answer = Application.RunDialog(MakeRequest(TDialogRequest::Input, caption, prompt, defaultText));
  // Every answer but Ok, whatever button RunDialog reports, becomes Cancel with the default text,
  // so callers see only Ok with the typed text or Cancel with the default.
  if (answer.button != TDialogAnswer::Ok) {
    answer.button = TDialogAnswer::Cancel;
    answer.text = defaultText;
  }
  return answer;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
  return InputBoxAnswer(caption, prompt, defaultText).text;
}

TDialogAnswer::Button ChoiceBox(const std::string& text, const std::string& yes, const std::string& no) {
  // A Message box has Yes, No and Cancel, in that order, so the three labels replace the words of
  // those buttons. The Cancel label comes from ButtonLabel and keeps the usual word.
  TDialogRequest request = MakeRequest(TDialogRequest::Message, Application.Title, text);
  return Application.RunDialog(request, {yes, no, ButtonLabel(TDialogAnswer::Cancel)}).button;
}

// No request is built here; the application's own ErrorBox shows the message.
void ErrorBox(const std::string& message) { Application.ErrorBox(message); }
