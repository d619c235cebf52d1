#pragma once
// A file written so that it is either the old one or the whole new one, even
// when the machine stops half-way: the bytes go to a temporary file in the
// same folder, reach the disk, and only then take the file's name.
#include <string>

// Writes every byte to the open file, going on after interrupted writes;
// false (errno set) when the system refuses.
bool WriteAllBytes(int fd, const std::string& bytes);

// Throws EInOutError naming the file; the old file is then untouched and no
// temporary file is left behind.
void WriteFileDurably(const std::string& path, const std::string& bytes);

// The whole file, or nothing when it cannot be read or is larger than
// `limit` bytes. `problem` says why when it returns false.
bool ReadSmallFile(const std::string& path, size_t limit, std::string& bytes, std::string& problem);
