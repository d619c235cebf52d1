// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two failures the game's own code never catches: a file operation that
// fails, and a text that is not a number. They stop the current handler or
// tick and reach the event dispatch, which shows them in the error box and
// goes on with the next event.
#include <stdexcept>
#include <string>

class EGameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be opened, read, written or closed, or holds what the game
// cannot use. The message names the file.
class EInOutError : public EGameError {
 public:
  using EGameError::EGameError;
};

// A text that should hold a number does not. The message quotes the text.
class EConvertError : public EGameError {
 public:
  using EGameError::EGameError;
};
