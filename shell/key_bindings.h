// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of play a player may move: each command of play answers its usual
// keys unless lines of the settings file give it keys of the player's own,
// one key a line, named as SDL names the keys' places:
//
//   key fire = Q
//   key fire = Left Ctrl
//   key nextWeapon = E
//
// A command with lines answers only the keys its lines give (three at most);
// a key given to one command is no longer any other command's usual key.
// Esc is every screen's way back and is never moved.
//
// Play sees the player's keys as the usual keys of their commands: the input
// states of the held commands are set by the player's keys, and a pressed key
// reaches the play screen's handler, and a recording, as the first usual key
// of its command. So a recording holds the game's own keys and replays the
// same whatever keys its player or the watching player chose.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TInputDevice;

enum class TPlayCommand : uint8_t {
  Up, Down, Left, Right, Fire, NextWeapon, GiveUp, Map, Pause, Background, Count
};
constexpr size_t kPlayCommands = size_t(TPlayCommand::Count);
constexpr size_t kKeysPerCommand = 3;
using TCommandKeys = std::array<uint16_t, kKeysPerCommand>;  // virtual key codes, 0 = none

struct TKeyBindings {
  // The player's keys of each command that has lines; the others keep their usual keys.
  std::array<TCommandKeys, kPlayCommands> keys{};
  std::array<bool, kPlayCommands> bound{};
  bool operator==(const TKeyBindings&) const = default;
};

// The "key" lines of a settings file's text, read; any other line is passed
// over. A bad key line is passed over too, and said what is wrong with it.
struct TKeyLines {
  TKeyBindings bindings;
  std::vector<std::string> problems;  // one for each bad line, in the file's order
  std::string text;                   // every key line as written, for writing the file again
};
TKeyLines ReadKeyLines(std::string_view text);
// One line of such a text, trimmed, the `number`th of the file: read into
// `lines` when it is a key line. False when it is no key line.
bool ReadKeyLine(std::string_view line, int32_t number, TKeyLines& lines);

// The name of a command in the settings file ("fire", "nextWeapon"...).
const char* CommandName(TPlayCommand command);

// The keys a command answers.
TCommandKeys KeysOf(const TKeyBindings& bindings, TPlayCommand command);

// The input states follow the keys: each answers the keys that stand for its
// usual ones (PlayedKey), the directions and fire the player's keys among them.
void BindHeldKeys(TInputDevice& input, const TKeyBindings& bindings);

// The key of play a pressed key stands for: the key itself when it is a key
// of its command's usual ones or of no command, the command's first usual key
// when the player gave it the key, 0 when the key's command has been moved
// to other keys.
uint16_t PlayedKey(const TKeyBindings& bindings, uint16_t key);
