#include "platform/messages.h"

std::string Tr(std::string_view lithuanian) { return std::string(lithuanian); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '{') {
      size_t end = i + 1;
      size_t number = 0;
      while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') {
        number = number * 10 + static_cast<size_t>(pattern[end] - '0');
        ++end;
      }
      if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && number >= 1 && number <= values.size()) {
        out += *(values.begin() + (number - 1));
        i = end;
        continue;
      }
    }
    out += c;
  }
  return out;
}
