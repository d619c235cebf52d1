// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media player for the MIDI music. The track's length is read from the
// MIDI file itself and its position is kept on the program's clock, so a
// looping track can be started again the moment it ends, with no silence
// while the synthesiser lets its last notes fade.
#include <cstdint>
#include <string>
#include <vector>

// The playing time of a Standard MIDI File in milliseconds (tempo changes
// included). Throws EInOutError naming `name` when the bytes are no MIDI file.
int32_t MidiLengthMs(const std::vector<uint8_t>& bytes, const std::string& name);

class TMediaPlayer {
 public:
  std::string FileName;  // empty = no music

  // Opens FileName (closing what was open). Throws EInOutError with the
  // player's message when the file cannot be opened or played; the player is
  // then closed, and a closed player's Play, Stop, Rewind and Seek do nothing.
  void Open();
  // Plays a stopped track from its start (the synthesiser cannot start in the
  // middle of one); a track at its end stays ended until it is rewound.
  void Play();
  void Stop();            // stops, keeping the position
  // Stops at position 0; a track rewound the moment it has ended is played
  // on into its next round by a Play that follows at once.
  void Rewind();
  void Seek(int32_t ms);  // stops at ms (0..Length); Seek(Length()) leaves it ended
  int32_t Length() const { return length_; }
  int32_t Position() const;
  bool IsOpen() const { return open_; }

 private:
  bool open_ = false;
  bool playing_ = false;
  int32_t length_ = 0;
  int32_t position_ = 0;     // while stopped
  uint32_t startedAt_ = 0;   // clock value at position 0 while playing
  bool rounding_ = false;    // rewound at its end, the back end not stopped
};
