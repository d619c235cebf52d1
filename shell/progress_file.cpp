// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/progress_file.h"

#include <charconv>
#include <filesystem>

#include "platform/codepage.h"
#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "shell/folder_lock.h"

namespace {

// The first line of the file must equal this exactly, or ParseProgress refuses the whole file.
const char* const kMagic = "Pelnorat progress 1";
constexpr size_t kMaxProgressBytes = 1 << 20;

// Fields are separated by tabs and records by line breaks, so a name holding either would split
// wrongly when read back; such names are neither written nor accepted.
bool GoodName(const std::string& name) {
  return !name.empty() && name.find_first_of("\t\r\n") == std::string::npos;
}

}  // namespace

// A room list is known by the file name of its first room, at index 1. With no rooms, or no entry
// at index 1, the key is empty and no progress is kept or found.
std::string RoomListKey(const TRoomNames& roomFiles, uint16_t roomCount) {
  if (roomCount == 0 || roomFiles.Held() < 2) return "";
  return roomFiles[1];
}

std::string ProgressText(const TProgress& progress) {
  std::string text = std::string(kMagic) + "\n";
  // Entries with unfit names are skipped silently rather than failing the write.
  for (const auto& [key, room] : progress)
    if (GoodName(key) && GoodName(room.name))
      text += "furthest\t" + std::to_string(room.number) + "\t" + room.name + "\t" + key + "\n";
  return Utf8ToCp1257(text);
}

// The output is cleared first and filled only when every line parses, so any error leaves it
// empty. For example, "furthest\t12\tA.MG\tB.MG" gives read["B.MG"] = {12, "A.MG"}. A repeated key
// keeps its last line.
std::string ParseProgress(const std::string& bytes, TProgress& progress) {
  progress = {};
  const std::string text = Cp1257ToUtf8(bytes);
  TProgress read;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t number = i + 1;
    if (number == 1) {
      if (line != kMagic) return Tr("tai ne Pelnorat pažangos failas");
      continue;
    }
    if (line.empty()) continue;
    const std::string where = Fill(Tr("{1} eilutė: "), {std::to_string(number)});
    // furthest, number, room, list key
    const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1),
                 c = b == std::string::npos ? b : line.find('\t', b + 1);
    // Exactly three tabs are required: a fourth tab, or fewer than three, rejects the line.
    if (c == std::string::npos || line.substr(0, a) != "furthest" || line.find('\t', c + 1) != std::string::npos)
      return where + Tr("neperskaitoma eilutė");
    const std::string numberText = line.substr(a + 1, b - a - 1);
    unsigned value = 0;
    const auto [at, error] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), value);
    // The whole field must be digits with a value from 1 to 65535, so the cast to uint16_t cannot
    // wrap.
    if (numberText.empty() || error != std::errc() || at != numberText.data() + numberText.size() || value < 1 ||
        value > 65535)
      return where + Tr("kambario numeris neperskaitomas");
    const std::string room = line.substr(b + 1, c - b - 1), key = line.substr(c + 1);
    if (!GoodName(room) || !GoodName(key)) return where + Tr("tuščias vardas");
    read[key] = {uint16_t(value), room};
  }
  // A file with no text has no first line to test, so it is refused here.
  if (text.empty()) return Tr("failas tuščias");
  progress = std::move(read);
  return "";
}

uint16_t ContinueRoom(const TProgress& progress, const TRoomNames& roomFiles, uint16_t roomCount) {
  const std::string key = RoomListKey(roomFiles, roomCount);
  const auto found = progress.find(key);
  if (key.empty() || found == progress.end()) return 0;
  const TFurthestRoom& kept = found->second;
  // The room by its name where the list still holds it (rooms added before
  // it moved it on), the nearest to its old number.
  uint16_t byName = 0;
  // The index stays below Held(), so a count larger than the names held never reads past them. For
  // kept {5, "X"} with X at 3 and 8, distances 2 and 3 give 3. A tie keeps the earlier room.
  for (uint32_t i = 1; i <= roomCount && i < roomFiles.Held(); ++i)
    if (roomFiles[i] == kept.name) {
      const auto distance = [&](uint32_t n) { return n > kept.number ? n - kept.number : kept.number - n; };
      if (byName == 0 || distance(i) < distance(byName)) byName = uint16_t(i);
    }
  if (byName != 0) return byName;
  // A list that became shorter goes on at its last room.
  return std::min<uint16_t>(kept.number, roomCount);
}

TProgressLoad LoadProgress(const std::string& path) {
  TProgressLoad load;
  std::error_code ec;
  // A missing file is no problem: the load is simply empty.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return load;
  std::string bytes, problem;
  if (ReadSmallFile(path, kMaxProgressBytes, bytes, problem)) problem = ParseProgress(bytes, load.progress);
  if (!problem.empty())
    load.problem = Fill(Tr("Pažangos failas „{1}“ sugadintas ({2}): žaidimas pradedamas nuo pirmojo kambario, o failas "
                           "bus įrašytas iš naujo."),
                        {path, problem});
  return load;
}

std::string KeepFurthestRoom(const std::string& path, const std::string& listKey, const TFurthestRoom& room) {
  // The furthest room only ever moves forward. The folder lock is held through the read, the
  // compare and the write. A broken file loads empty, so it is rewritten holding only this entry.
  if (!GoodName(listKey) || !GoodName(room.name) || room.number == 0) return "";
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const TFolderLock lock(folder);
  if (!lock.Locked()) return Fill(Tr("nepavyko užrakinti aplanko „{1}“"), {folder});
  TProgress progress = LoadProgress(path).progress;
  const auto found = progress.find(listKey);
  if (found != progress.end() && found->second.number >= room.number) return "";
  progress[listKey] = room;
  try {
    WriteFileDurably(path, ProgressText(progress));
  } catch (const EInOutError& error) {
    return error.what();
  }
  return "";
}
