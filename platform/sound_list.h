// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound list (".dxw"): the game's sound effects in index order. The file
// format is described in docs/formats.md.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

class TSoundList {
 public:
  // Throws EInOutError naming the file when it cannot be read or is not a sound list.
  void LoadFromFile(const std::string& path);
  void LoadFromBytes(const std::vector<uint8_t>& bytes, const std::string& name);
  std::vector<uint8_t> SaveToBytes() const;

  int32_t Count() const { return int32_t(waves_.size()); }
  const TWave& operator[](int32_t i) const { return waves_[size_t(i)]; }
  void Add(TWave wave) { waves_.push_back(std::move(wave)); }
  const std::vector<TWave>& Waves() const { return waves_; }

 private:
  std::vector<TWave> waves_;
};

// The sound device and its wave list: plays sound i without waiting; silent
// when the device could not be opened or the list has no such sound.
class TSoundDevice {
 public:
  void Initialize();  // opens the device; failure leaves the game silent
  bool Initialized() const { return initialized_; }
  void Load(const TSoundList& list);  // hands the waves to the device
  void Play(int32_t index) const;

 private:
  bool initialized_ = false;
  int32_t count_ = 0;
};
