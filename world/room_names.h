// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the room list, counted from 1 as the list file gives them. It
// holds only as many names as were put in, up to the last one written (a
// list of five rooms holds six strings, not 65,536): a name read past them
// is empty, and writing a name past them makes room for it.
#include <cstddef>
#include <string>
#include <vector>

class TRoomNames {
 public:
  // The name at `i` (1 to the list's 65,535), made room for when past the end.
  std::string& operator[](size_t i) {
    if (i >= names_.size()) names_.resize(i + 1);
    return names_[i];
  }
  // The name at `i`, empty when none was written there.
  const std::string& operator[](size_t i) const { return i < names_.size() ? names_[i] : Empty(); }
  // How many strings are held (index 0 included).
  size_t Held() const { return names_.size(); }
  // Lists are equal when every name is, an empty name and none alike.
  bool operator==(const TRoomNames& other) const {
    const size_t n = names_.size() > other.names_.size() ? names_.size() : other.names_.size();
    for (size_t i = 0; i < n; ++i)
      if ((*this)[i] != other[i]) return false;
    return true;
  }

  auto begin() { return names_.begin(); }
  auto end() { return names_.end(); }
  auto begin() const { return names_.begin(); }
  auto end() const { return names_.end(); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::vector<std::string> names_;
};
