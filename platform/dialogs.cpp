#include "platform/dialogs.h"

TDialogAnswer::Button QuestionBox(const std::string&) { return TDialogAnswer::No; }
TDialogAnswer::Button WarningBox(const std::string&) { return TDialogAnswer::No; }
TDialogAnswer::Button MessageBox(const std::string&, const std::string&) { return TDialogAnswer::Cancel; }
std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) { return defaultText; }
void ErrorBox(const std::string&) {}
bool DialogOpen() { return false; }
void DrawOpenDialog(TSurface&) {}
void DialogEvent(const TEvent&) {}
