// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog boxes drawn by the game over the running screen, in the game's own
// style, while the enabled screen timer keeps ticking behind them. Buttons
// are "Taip", "Ne", "Atšaukti" and "Gerai". Enter presses the focused button
// (the first one when the box opens, unless the caller names another), Esc
// answers Cancel (No in a box without Cancel), Left, Right and Tab move the
// focus, a click on a button presses it. Alt+Enter switches full screen and
// presses nothing.
#include <string>

#include "platform/app.h"
#include "platform/dialog_box.h"
#include "platform/platform.h"

// Yes or No, with `focus` focused when it opens.
TDialogAnswer::Button QuestionBox(const std::string& text, TDialogAnswer::Button focus = TDialogAnswer::Yes);
// Yes or No, drawn as a warning, with `focus` focused when it opens.
TDialogAnswer::Button WarningBox(const std::string& text,
                                 TDialogAnswer::Button focus = TDialogAnswer::Yes);
// Yes, No or Cancel; closing the box answers Cancel.
TDialogAnswer::Button MessageBox(const std::string& text, const std::string& caption);
// Caption, prompt and default text, OK and Cancel. The default text opens
// selected so that typing replaces it; Cancel gives back the default text.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);
// The same box, telling also which button closed it (Ok or Cancel).
TDialogAnswer InputBoxAnswer(const std::string& caption, const std::string& prompt,
                             const std::string& defaultText);
// The error box: the message and "Gerai".
void ErrorBox(const std::string& message);
// Yes, No or Cancel, the three buttons labelled `yes`, `no` and "Atšaukti";
// Esc and closing the box answer Cancel.
TDialogAnswer::Button ChoiceBox(const std::string& text, const std::string& yes, const std::string& no);
