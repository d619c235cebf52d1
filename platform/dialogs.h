#pragma once
// Dialog boxes drawn by the game over the running screen, in the game's own
// style, while the enabled screen timer keeps ticking behind them. Buttons
// are "Taip", "Ne", "Atšaukti" and "Gerai". Enter presses the focused button
// (the first one when the box opens), Esc answers Cancel (No in a box without
// Cancel), Left, Right and Tab move the focus, a click on a button presses it.
#include <string>

#include "platform/platform.h"

class TDXDraw;
class TSurface;

// Yes or No.
TDialogAnswer::Button QuestionBox(const std::string& text);
// Yes or No, drawn as a warning.
TDialogAnswer::Button WarningBox(const std::string& text);
// Yes, No or Cancel; closing the box answers Cancel.
TDialogAnswer::Button MessageBox(const std::string& text, const std::string& caption);
// Caption, prompt and default text, OK and Cancel. The default text opens
// selected so that typing replaces it; Cancel gives back the default text.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);
// The error box: the message and "Gerai".
void ErrorBox(const std::string& message);

bool DialogOpen();
// Draws the open dialog over a frame (the display does this at every flip).
void DrawOpenDialog(TSurface& frame);
// Events while a dialog is open go to it.
void DialogEvent(const TEvent& event);
