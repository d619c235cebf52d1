// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_bindings.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/keymap.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace {

// kCommands is indexed by TPlayCommand, so its rows must stay in the enum's order. Usual keys use
// 0 for an empty slot.
struct TCommandRow {
  const char* name;
  TCommandKeys usual;
};

// The usual keys of the held commands are those of their input states
// (platform/input.cpp).
constexpr TCommandRow kCommands[kPlayCommands] = {
    {"up", {vk::Up, 0, 0}},
    {"down", {vk::Down, 0, 0}},
    {"left", {vk::Left, 0, 0}},
    {"right", {vk::Right, 0, 0}},
    {"fire", {vk::Letter('Z'), vk::Space, 0}},
    {"nextWeapon", {vk::Return, vk::Backquote, 0}},
    {"giveUp", {vk::Back, 0, 0}},
    {"map", {vk::Letter('M'), 0, 0}},
    {"pause", {vk::Letter('P'), 0, 0}},
    {"background", {vk::Letter('F'), 0, 0}},
};

// Key 0 is never held, so a command's empty slots never match.
bool Holds(const TCommandKeys& keys, uint16_t key) {
  return key != 0 && std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Besides spaces and tabs, a trailing carriage return is stripped, so lines ending in CR LF read
// like LF lines.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// "key" and a space or tab: a line of keys.
bool IsKeyLine(std::string_view line) {
  // Case-sensitive. "key" alone or "keyfire" is not a key line and is passed over without a
  // problem.
  return line.size() > 3 && line.compare(0, 3, "key") == 0 && (line[3] == ' ' || line[3] == '\t');
}

// Exact, case-sensitive match on the settings-file names; -1 when none matches.
int CommandNamed(std::string_view name) {
  for (size_t c = 0; c < kPlayCommands; ++c)
    if (name == kCommands[c].name) return int(c);
  return -1;
}

// One key line into `read`: the empty string, or what is wrong with it.
std::string BindKeyLine(std::string_view line, int32_t number, TKeyBindings& read) {
  const std::string where = std::to_string(number);
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return Fill(Tr("{1} eilutė: nėra key veiksmas = klavišas"), {where});
  // For "key fire = Q" the '=' is at 9: substr(3, 6) is " fire ", trimmed to "fire", and the key
  // name " Q" becomes "Q".
  const std::string_view commandName = Trimmed(line.substr(3, equals - 3));
  const std::string_view keyName = Trimmed(line.substr(equals + 1));
  const int command = CommandNamed(commandName);
  if (command < 0) return Fill(Tr("{1} eilutė: nėra veiksmo „{2}“"), {where, commandName});
  // The name goes to a scancode usage, then to the US-layout virtual key; 0 means the name was not
  // found.
  const uint16_t key = UsVirtualKey(UsageOfScancodeName(keyName));
  if (key == 0) return Fill(Tr("{1} eilutė: nėra klavišo „{2}“"), {where, keyName});
  if (key == vk::Escape) return Fill(Tr("{1} eilutė: Esc visada grąžina atgal ir kitam veiksmui neskiriamas"), {where});
  // Checks every command bound so far, this one included, so the same key given twice to one
  // command is reported as well.
  for (size_t other = 0; other < kPlayCommands; ++other)
    if (read.bound[other] && Holds(read.keys[other], key))
      return Fill(Tr("{1} eilutė: klavišas „{2}“ jau skirtas veiksmui „{3}“"), {where, keyName, kCommands[other].name});
  TCommandKeys& keys = read.keys[size_t(command)];
  // The first empty slot takes the key; a fourth key for one command finds none and is reported.
  const auto free = std::find(keys.begin(), keys.end(), uint16_t(0));
  if (free == keys.end())
    return Fill(Tr("{1} eilutė: veiksmui „{2}“ skirti daugiausia trys klavišai"), {where, commandName});
  *free = key;
  // Set only once a key lands, so a command whose lines all fail keeps its usual keys.
  read.bound[size_t(command)] = true;
  return "";
}

}  // namespace

TKeyLines ReadKeyLines(std::string_view text) {
  TKeyLines lines;
  // Lines are numbered from 1 counting every line, key lines or not, so problems name the file's
  // real line. A last line without a newline is still read.
  for (int32_t number = 1; !text.empty(); ++number) {
    const size_t end = text.find('\n');
    ReadKeyLine(Trimmed(text.substr(0, end)), number, lines);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

bool ReadKeyLine(std::string_view line, int32_t number, TKeyLines& lines) {
  if (!IsKeyLine(line)) return false;
  // Bad key lines are kept in text as well, so writing the file again keeps them as written.
  lines.text.append(line).append("\n");
  if (std::string problem = BindKeyLine(line, number, lines.bindings); !problem.empty())
    lines.problems.push_back(std::move(problem));
  return true;
}

const char* CommandName(TPlayCommand command) { return kCommands[size_t(command)].name; }

// Without lines, a command keeps its usual keys minus any another command has taken, packed to the
// front. With "key map = Space", fire's {Z, Space, 0} becomes {Z, 0, 0}.
TCommandKeys KeysOf(const TKeyBindings& bindings, TPlayCommand command) {
  const size_t c = size_t(command);
  if (bindings.bound[c]) return bindings.keys[c];
  TCommandKeys keys{};
  size_t kept = 0;
  for (uint16_t key : kCommands[c].usual) {
    bool taken = false;
    for (size_t other = 0; other < kPlayCommands; ++other)
      if (bindings.bound[other] && Holds(bindings.keys[other], key)) taken = true;
    if (key != 0 && !taken) keys[kept++] = key;
  }
  return keys;
}

// Example with "key fire = Q": played[Q] is Z, and played[Z] and played[Space] are 0. The state
// that usually answers Z then answers Q alone.
void BindHeldKeys(TInputDevice& input, const TKeyBindings& bindings) {
  // Every state answers the keys that stand for its usual keys, so that the
  // states a recording holds are the ones the usual keys would have set.
  std::array<uint16_t, 256> played{};
  for (uint16_t key = 1; key < played.size(); ++key) played[key] = PlayedKey(bindings, key);
  // A default TInputDevice supplies each state's usual keys, whatever keys input is bound to now.
  const TInputDevice usual;
  for (int s = 0; s < isStateCount; ++s) {
    std::array<uint16_t, TInputDevice::kSlots> keys{};
    size_t count = 0;
    for (uint16_t key : usual.Keys(TInputState(s)))
      for (uint16_t pressed = 1; key != 0 && pressed < played.size(); ++pressed)
        if (played[pressed] == key && count < keys.size() &&
            std::find(keys.begin(), keys.end(), pressed) == keys.end())
          keys[count++] = pressed;
    input.Bind(TInputState(s), keys);
  }
}

uint16_t PlayedKey(const TKeyBindings& bindings, uint16_t key) {
  for (size_t c = 0; c < kPlayCommands; ++c)
    if (Holds(KeysOf(bindings, TPlayCommand(c)), key))
      return Holds(kCommands[c].usual, key) ? key : kCommands[c].usual[0];
  for (const TCommandRow& command : kCommands)
    if (Holds(command.usual, key)) return 0;
  // A key of no command, Esc among them, passes through unchanged.
  return key;
}
