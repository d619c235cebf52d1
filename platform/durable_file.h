// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file written so that it is either the old one or the whole new one, even
// when the machine stops half-way: the bytes go to a temporary file in the
// same folder, reach the disk, and only then take the file's name.
#include <functional>
#include <string>

// Writes every byte to the open file, going on after interrupted writes;
// false (errno set) when the system refuses.
bool WriteAllBytes(int fd, const std::string& bytes);

// Throws EInOutError naming the file; the old file is then untouched and no
// temporary file is left behind. A path that is a symbolic link is written
// through: the new file is made in the folder of the file the link leads to
// and takes that file's name, so the link stays a link. A link that leads to
// no file is refused, and stays as it was.
void WriteFileDurably(const std::string& path, const std::string& bytes);

// What a path that may be a symbolic link stands for.
struct TLinkTarget {
  bool link = false;    // the path itself is a symbolic link
  std::string path;     // the file written or read: the path, or the end of its links
  std::string problem;  // for a link that leads to no file: why, in the game's words
};
TLinkTarget LinkTargetOf(const std::string& path);

// The temporary files of writes cut off half-way (a program killed, a machine
// stopped) are named "<file>.<process number>.tmp". Removes from `folder`
// those whose <file> passes `ours`, when they are plain files untouched for a
// minute or more: a write under way in another copy of the game is younger.
// Returns how many were removed.
int RemoveLeftTemporaries(const std::string& folder, const std::function<bool(const std::string&)>& ours);

// The <file> of such a temporary name, or the empty string for any other name.
std::string TemporaryBase(const std::string& name);

// The whole file, or nothing when it cannot be read or is larger than
// `limit` bytes. `problem` says why when it returns false.
bool ReadSmallFile(const std::string& path, size_t limit, std::string& bytes, std::string& problem);
