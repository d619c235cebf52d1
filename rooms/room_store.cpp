// SPDX-License-Identifier: GPL-3.0-or-later
#include "rooms/room_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/codepage.h"
#include "platform/durable_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"

namespace {

const char* const kListName = "info.MG";
const char* const kListTemporary = "info.MG.tmp";
const char* const kJournal = "info.MG.save.tmp";    // names the room of a save that is under way
const char* const kOldRoom = "info.MG.senas.tmp";   // the replaced room, kept until the save is done
const char* const kTemporaryEnd = ".tmp";           // every temporary file of the game ends so
const char* const kJournalEnd = "\nvisas\n";        // a journal is whole only with this at its end
constexpr int32_t kMaxListNames = 65535;
constexpr int32_t kLockTries = 300;                 // 10 ms apart: 3 s for another copy's save
constexpr uint8_t kCr = 13, kLf = 10, kEndOfFile = 26;

TSaveFault& Fault() {
  static TSaveFault fault;
  return fault;
}

int InjectedFault(TSaveStep step) { return Fault() ? Fault()(step) : 0; }

std::string SystemWords(int error) { return std::strerror(error); }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// A file descriptor closed when it goes out of scope.
class TFd {
 public:
  explicit TFd(int fd = -1) : fd_(fd) {}
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  bool Ok() const { return fd_ >= 0; }
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// What failed, and the system's words for why.
struct TFailure {
  TSaveStep step;
  int error;
};

// Writes a new file in the folder and syncs it; 0, or the errno of the step
// that failed.
int WriteSynced(int dir, const std::string& name, const std::string& bytes) {
  TFd fd(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!fd.Ok()) return errno;
  if (!WriteAllBytes(fd.Get(), bytes) || ::fsync(fd.Get()) != 0) return errno ? errno : EIO;
  return 0;
}

// Reads at most maxBytes of a regular file; never waits on a FIFO or device.
int ReadBounded(int dir, const std::string& name, uint64_t maxBytes, std::vector<uint8_t>& bytes,
                bool& tooLarge) {
  tooLarge = false;
  TFd fd(::openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Ok()) return errno;
  struct stat st{};
  if (::fstat(fd.Get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (uint64_t(st.st_size) > maxBytes) {
    tooLarge = true;
    return EFBIG;
  }
  bytes.clear();
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    if (bytes.size() + size_t(n) > maxBytes) {
      tooLarge = true;
      return EFBIG;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

std::string ReadFault(const std::string& shown, int error, bool tooLarge, uint64_t maxBytes) {
  if (tooLarge)
    return "Failas „" + shown + "“ per didelis: jame gali būti ne daugiau kaip " +
           std::to_string(maxBytes >> 20) + " MB.";
  if (error == EINVAL) return "„" + shown + "“ nėra paprastas failas, todėl jo skaityti negalima.";
  return "Failo „" + shown + "“ perskaityti nepavyko: " + SystemWords(error);
}

// Where the list lies: info.MG in the rooms folder or, when info.MG is a
// symbolic link, the file the link leads to. A new list is written in that
// file's own folder and takes its name there, so that the link stays.
class TListPlace {
 public:
  // False when info.MG is a link that leads to no file (`problem` says so)
  // or the folder of the file it leads to cannot be opened (errno set).
  bool Find(int roomsDir, std::string& problem) {
    const TLinkTarget target = LinkTargetOf(GamePath("Kambariai/") + kListName);
    linked_ = target.link;
    if (!linked_) {
      dir_ = roomsDir;
      name_ = kListName;
      return true;
    }
    if (!target.problem.empty()) {
      problem = target.problem;
      errno = ENOENT;
      return false;
    }
    const std::filesystem::path path(target.path);
    folder_.Reset(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    dir_ = folder_.Get();
    name_ = path.filename().string();
    return folder_.Ok();
  }
  bool Linked() const { return linked_; }
  int Dir() const { return dir_; }
  const char* Name() const { return name_.c_str(); }
  // The new list until it takes the list's name: "info.MG.tmp" in the rooms
  // folder, or the linked file's name with ".tmp" after it.
  std::string Temporary() const { return name_ + kTemporaryEnd; }

 private:
  bool linked_ = false;
  TFd folder_;
  int dir_ = -1;
  std::string name_;
};

// The rooms folder, opened (and made, if missing) for the *at calls, the lock
// and the syncs of its entries.
int OpenRoomsFolder() {
  const std::string folder = GamePath("Kambariai");
  MakeFolder(folder);
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Where a new name goes into the list: right before its first empty line (or
// its end), so that every byte after that point stays as it was. A last name
// without a line end gets one first.
std::string ListWithName(const std::vector<uint8_t>& list, const std::string& storedName) {
  size_t end = list.size();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == kEndOfFile) {
      end = i;
      break;
    }
  // A line ends at a CR, a CR LF or a lone LF, as the list is read.
  const auto lineEnd = [&](size_t i) { return list[i] == kCr || list[i] == kLf; };
  size_t pos = 0;
  while (pos < end && !lineEnd(pos)) {
    while (pos < end && !lineEnd(pos)) ++pos;
    if (pos == end) break;  // the last name has no line end
    if (list[pos++] == kCr && pos < end && list[pos] == kLf) ++pos;
  }
  const bool lineOpen = pos == end && pos > 0 && list[pos - 1] != kCr && list[pos - 1] != kLf;
  std::string out(list.begin(), list.begin() + std::ptrdiff_t(pos));
  if (lineOpen) out += "\r\n";
  out += storedName + "\r\n";
  out.append(list.begin() + std::ptrdiff_t(pos), list.end());
  return out;
}

const char* StepWords(TSaveStep step) {
  switch (step) {
    case TSaveStep::Lock: return TrLater("nepavyko užrakinti kambarių aplanko");
    case TSaveStep::ReadList: return TrLater("nepavyko perskaityti kambarių sąrašo „info.MG“");
    case TSaveStep::WriteRoom: return TrLater("nepavyko įrašyti kambario failo");
    case TSaveStep::WriteList: return TrLater("nepavyko įrašyti naujo kambarių sąrašo");
    case TSaveStep::Commit: return TrLater("nepavyko pažymėti įrašymo pradžios");
    case TSaveStep::RenameRoom: return TrLater("nepavyko pakeisti kambario failo");
    case TSaveStep::RenameList: return TrLater("nepavyko pakeisti kambarių sąrašo");
  }
  return "";
}

TSaveResult Refused(TSaveResult::Outcome outcome, std::string message) {
  TSaveResult result;
  result.outcome = outcome;
  result.message = std::move(message);
  return result;
}

TSaveResult FailedAt(const TFailure& f, const std::string& fileName) {
  return Refused(TSaveResult::Failed,
                 Fill(Tr("Kambarys „{1}“ neįrašytas: {2} ({3}). Diske niekas nepakeista, kambarys liko redaktoriuje."),
                      {ShownName(fileName), Tr(StepWords(f.step)), SystemWords(f.error)}));
}

// The name checks a save makes before it touches anything: the name must be
// one file inside Kambariai, never the list or a temporary file of the game,
// and leave room for the temporary name.
std::string SaveNameFault(const std::string& fileName) {
  if (const std::string fault = ListedNameFault(fileName); !fault.empty()) return fault;
  const std::string lower = Lower(fileName);
  if (!FitsCp1257(fileName))
    return "Vardo „" + ShownName(fileName) + "“ kambarių sąrašas negali išsaugoti.";
  if (lower == Lower(kListName) || EndsWith(lower, kTemporaryEnd))
    return "Vardu „" + ShownName(fileName) + "“ kambario įrašyti negalima: tai žaidimo failas.";
  if (fileName.size() + std::strlen(kTemporaryEnd) > kMaxFileNameBytes)
    return "Pavadinimas per ilgas: įrašomas kambarys pirma rašomas į laikinąjį failą (vardas, „.MG“ ir „.tmp“), "
           "o failo vardas gali būti ne ilgesnis kaip 255 baitai, todėl pavadinimui lieka " +
           std::to_string(kMaxFileNameBytes - std::strlen(kTemporaryEnd) - std::strlen(".MG")) + " baitai.";
  return {};
}

class TSave {
 public:
  TSave(const TSaveRequest& request, int dir) : request_(request), dir_(dir) {}

  TSaveResult Run() {
    std::vector<uint8_t> list;
    if (request_.addToList) {
      std::string problem;
      if (!list_.Find(dir_, problem)) {
        if (problem.empty()) return FailedAt({TSaveStep::ReadList, errno}, request_.fileName);
        return Refused(TSaveResult::Failed, Fill(Tr("Kambarys „{1}“ neįrašytas: kambarių sąrašas {2}. Diske niekas "
                                                    "nepakeista, kambarys liko redaktoriuje."),
                                                 {ShownName(request_.fileName), problem}));
      }
    }
    if (auto failure = ReadList(list)) return FailedAt(*failure, request_.fileName);
    const std::vector<std::string> names = ReadRoomList(list);
    if (request_.addToList) {
      if (std::find(names.begin(), names.end(), request_.fileName) != names.end())
        return Refused(TSaveResult::NameListed, Fill(Tr("Kambarys „{1}“ jau yra sąraše. Įveskite kitą pavadinimą."),
                                                     {ShownName(request_.fileName)}));
      if (int32_t(names.size()) >= kMaxListNames)
        return Refused(TSaveResult::Failed, Tr("Kambarių sąrašas pilnas: jame jau 65535 kambariai."));
    }
    struct stat st{};
    targetExists_ = ::fstatat(dir_, request_.fileName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (targetExists_ && request_.roomText) {
      if (S_ISLNK(st.st_mode))
        return Refused(TSaveResult::Failed, Fill(Tr("Kambarys neįrašytas: „{1}“ yra nuoroda į kitą failą, o per "
                                                    "nuorodą kambariai neįrašomi. Įveskite kitą pavadinimą."),
                                                 {ShownName(request_.fileName)}));
      if (!S_ISREG(st.st_mode))
        return Refused(TSaveResult::Failed,
                       Fill(Tr("Kambarys neįrašytas: „{1}“ jau yra, bet tai ne failas."), {ShownName(request_.fileName)}));
      if (request_.addToList && !request_.overwriteUnlisted)
        return Refused(TSaveResult::FileUnlisted, Fill(Tr("Failas „{1}“ jau yra, nors sąraše jo nėra. Ar jį perrašyti?"),
                                                       {ShownName(request_.fileName)}));
    }
    std::string newList;
    if (request_.addToList) newList = ListWithName(list, Utf8ToCp1257(request_.fileName));
    if (auto failure = Write(newList)) {
      Forget();
      return FailedAt(*failure, request_.fileName);
    }
    if (auto failure = Swap()) return FailedAt(*failure, request_.fileName);
    TSaveResult result;
    result.outcome = TSaveResult::Saved;
    result.names = names;
    if (request_.addToList) result.names.push_back(request_.fileName);
    return result;
  }

 private:
  std::optional<TFailure> ReadList(std::vector<uint8_t>& list) {
    if (!request_.addToList) return std::nullopt;  // a room alone does not need the list
    if (int e = InjectedFault(TSaveStep::ReadList)) return TFailure{TSaveStep::ReadList, e};
    bool tooLarge = false;
    const int e = ReadBounded(list_.Dir(), list_.Name(), kMaxRoomListBytes, list, tooLarge);
    // A missing list is an empty one (never the file a link leads to); any
    // other failure keeps the list as it is.
    if (e == ENOENT && !list_.Linked()) list.clear();
    else if (e != 0) return TFailure{TSaveStep::ReadList, e};
    return std::nullopt;
  }

  std::string RoomTemporary() const { return request_.fileName + kTemporaryEnd; }

  // The room being replaced stays under a second name until the save is
  // done: a second link to it, or on a file system without links (a
  // browser's) a synced copy.
  int KeepReplacedRoom() {
    if (::linkat(dir_, request_.fileName.c_str(), dir_, kOldRoom, 0) == 0) return 0;
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    std::vector<uint8_t> old;
    bool tooLarge = false;
    if (const int e = ReadBounded(dir_, request_.fileName, kMaxRoomFileBytes, old, tooLarge)) return e;
    if (tooLarge) return EFBIG;
    return WriteSynced(dir_, kOldRoom, std::string(old.begin(), old.end()));
  }

  // Both new files are written and synced, the replaced room kept under a
  // second name, and the journal written: from then on the save is decided.
  std::optional<TFailure> Write(const std::string& newList) {
    if (request_.roomText) {
      int e = InjectedFault(TSaveStep::WriteRoom);
      if (!e) e = WriteSynced(dir_, RoomTemporary(), *request_.roomText);
      if (e) return TFailure{TSaveStep::WriteRoom, e};
      ::unlinkat(dir_, kOldRoom, 0);
      if (targetExists_ && (e = KeepReplacedRoom()) != 0) return TFailure{TSaveStep::WriteRoom, e};
    }
    if (request_.addToList) {
      int e = InjectedFault(TSaveStep::WriteList);
      if (!e) e = WriteSynced(list_.Dir(), list_.Temporary(), newList);
      if (!e && list_.Linked() && ::fsync(list_.Dir()) != 0) e = errno;
      if (e) return TFailure{TSaveStep::WriteList, e};
    }
    int e = InjectedFault(TSaveStep::Commit);
    if (!e) e = WriteSynced(dir_, kJournal, request_.fileName + kJournalEnd);
    if (!e && ::fsync(dir_) != 0) e = errno;
    if (e) return TFailure{TSaveStep::Commit, e};
    return std::nullopt;
  }

  // The two renames, back to back. A failed one undoes the other, so the
  // room and the list are either both new or both as they were.
  std::optional<TFailure> Swap() {
    bool roomMoved = false;
    std::optional<TFailure> failure;
    if (request_.roomText) {
      int e = InjectedFault(TSaveStep::RenameRoom);
      if (!e && ::renameat(dir_, RoomTemporary().c_str(), dir_, request_.fileName.c_str()) != 0) e = errno;
      if (e) failure = TFailure{TSaveStep::RenameRoom, e};
      else roomMoved = true;
    }
    if (!failure && request_.addToList) {
      int e = InjectedFault(TSaveStep::RenameList);
      if (!e && ::renameat(list_.Dir(), list_.Temporary().c_str(), list_.Dir(), list_.Name()) != 0) e = errno;
      if (e) failure = TFailure{TSaveStep::RenameList, e};
    }
    if (failure) {
      // The journal goes first: a save cut off from here on is forgotten.
      ::unlinkat(dir_, kJournal, 0);
      if (roomMoved) {
        if (targetExists_) ::renameat(dir_, kOldRoom, dir_, request_.fileName.c_str());
        else ::unlinkat(dir_, request_.fileName.c_str(), 0);
      }
    }
    ::fsync(dir_);
    if (list_.Linked()) ::fsync(list_.Dir());
    Forget();
    return failure;
  }

  // Removes what the save wrote beside the real files.
  void Forget() {
    if (request_.roomText) ::unlinkat(dir_, RoomTemporary().c_str(), 0);
    if (request_.addToList && list_.Dir() >= 0) ::unlinkat(list_.Dir(), list_.Temporary().c_str(), 0);
    ::unlinkat(dir_, kOldRoom, 0);
    ::unlinkat(dir_, kJournal, 0);
  }

  const TSaveRequest& request_;
  int dir_;
  TListPlace list_;
  bool targetExists_ = false;
};

// The lock on the rooms folder: held by one save of one copy of the game at a
// time, and let go by the system when the copy ends, however it ends.
bool LockFolder(int dir, bool wait) {
  for (int32_t i = 0; i < kLockTries; ++i) {
    if (::flock(dir, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK || !wait) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  errno = EWOULDBLOCK;
  return false;
}

// With the folder locked: a save whose journal is whole is finished, and
// whatever a cut-off save left beside the real files is removed.
void FinishOrForget(int dir) {
  std::vector<uint8_t> journal;
  bool tooLarge = false;
  if (ReadBounded(dir, kJournal, kMaxFileNameBytes + 16, journal, tooLarge) == 0) {
    const std::string text(journal.begin(), journal.end());
    if (EndsWith(text, kJournalEnd)) {
      const std::string room = text.substr(0, text.size() - std::strlen(kJournalEnd));
      if (ListedNameFault(room).empty())
        ::renameat(dir, (room + kTemporaryEnd).c_str(), dir, room.c_str());
      std::string problem;
      TListPlace list;
      if (list.Find(dir, problem)) {
        ::renameat(list.Dir(), list.Temporary().c_str(), list.Dir(), list.Name());
        ::fsync(list.Dir());
      }
      ::fsync(dir);
    }
  }
  for (const char* name : {kJournal, kOldRoom, kListTemporary}) ::unlinkat(dir, name, 0);
  // The new list of a cut-off save beside the file a linked list leads to.
  // That folder may be another copy's rooms folder, under its own lock: only
  // a file left there a minute ago or more is taken away.
  {
    std::string problem;
    TListPlace list;
    if (list.Find(dir, problem) && list.Linked()) {
      struct stat st{};
      const std::string temporary = list.Temporary();
      if (::fstatat(list.Dir(), temporary.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
          std::time(nullptr) - st.st_mtime >= 60)
        ::unlinkat(list.Dir(), temporary.c_str(), 0);
    }
  }
  // A room's temporary file, of this or an earlier version of the game.
  const int listing = ::dup(dir);
  if (DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr) {
    while (const dirent* entry = ::readdir(entries)) {
      const std::string name = entry->d_name;
      struct stat st{};
      if (EndsWith(name, std::string(".MG") + kTemporaryEnd) &&
          ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        ::unlinkat(dir, name.c_str(), 0);
    }
    ::closedir(entries);
  } else if (listing >= 0) {
    ::close(listing);
  }
  // What a first run's copy of the shipped rooms leaves when it is cut off
  // ("<room>.MG.<process>.tmp", "info.MG.<process>.tmp"): that copy takes no
  // lock, so only files a minute old are taken away.
  RemoveLeftTemporaries(GamePath("Kambariai"), [](const std::string& base) { return EndsWith(Lower(base), ".mg"); });
  ::fsync(dir);
}

}  // namespace

void SetSaveFault(TSaveFault fault) { Fault() = std::move(fault); }

TSaveResult SaveRoomFiles(const TSaveRequest& request) {
  if (const std::string fault = SaveNameFault(request.fileName); !fault.empty())
    return Refused(TSaveResult::Failed, fault);
  // An installed game without a rooms folder of the player's own plays the
  // shipped rooms where they lie and never writes there.
  if (const std::string refusal = WriteRefusal(GamePath("Kambariai")); !refusal.empty())
    return Refused(TSaveResult::Failed, Fill(Tr("Kambarys neįrašytas: {1}."), {refusal}));
  TFd dir(OpenRoomsFolder());
  if (!dir.Ok()) return FailedAt({TSaveStep::Lock, errno}, request.fileName);
  int e = InjectedFault(TSaveStep::Lock);
  if (!e && !LockFolder(dir.Get(), true)) e = errno;
  if (e) return FailedAt({TSaveStep::Lock, e}, request.fileName);
  // A save of another copy cut off after it was decided is finished first,
  // so that this one reads the list it left.
  FinishOrForget(dir.Get());
  return TSave(request, dir.Get()).Run();  // the lock goes with the folder's descriptor
}

void RecoverRoomStore() {
  if (!WriteRefusal(GamePath("Kambariai")).empty()) return;
  TFd dir(::open(GamePath("Kambariai").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Ok() && LockFolder(dir.Get(), false)) FinishOrForget(dir.Get());
}

std::vector<uint8_t> ReadRoomStoreFile(const std::string& fileName, uint64_t maxBytes) {
  if (const std::string fault = ListedNameFault(fileName); !fault.empty()) throw EInOutError(fault);
  TFd dir(::open(GamePath("Kambariai").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<uint8_t> bytes;
  bool tooLarge = false;
  const int e = dir.Ok() ? ReadBounded(dir.Get(), fileName, maxBytes, bytes, tooLarge) : errno;
  if (e == ENOENT) {
    // A link that leads to no file (a list kept on a drive that is not
    // there) is told as such, never taken for an empty list.
    const TLinkTarget target = LinkTargetOf(RoomPath(fileName));
    if (!target.problem.empty())
      throw EInOutError("Failo „" + RoomPath(ShownName(fileName)) + "“ perskaityti nepavyko: " + target.problem + ".");
  }
  if (e) throw EInOutError(ReadFault(RoomPath(ShownName(fileName)), e, tooLarge, maxBytes));
  return bytes;
}

std::string ListedNameFault(const std::string& fileName) {
  const std::string shown = "„" + ShownName(fileName) + "“";
  if (fileName.empty()) return "Kambario failo vardas tuščias.";
  if (fileName.size() > kMaxFileNameBytes)
    return "Kambario failo vardas " + shown + " per ilgas: failo vardas gali būti ne ilgesnis kaip 255 baitai.";
  // Without separators, "." and ".." are the only names that lead out of the folder.
  const bool separator = fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (separator || fileName == "." || fileName == "..")
    return "Kambario failo vardas " + shown + " netinka: kambariai skaitomi tik iš aplanko „Kambariai“, "
           "todėl jame negali būti ženklų / ir \\, o vardas negali būti „.“ ar „..“.";
  return {};
}

void ReadListedRoom(const std::string& fileName, TRoom& room) {
  ReadRoomBytes(ReadRoomStoreFile(fileName, kMaxRoomFileBytes), RoomPath(ShownName(fileName)), room);
}

void ReadRoomFile(const std::string& path, TRoom& room) { ReadRoomBytes(ReadFileBytes(path), path, room); }

std::string RoomPath(const std::string& fileName) { return GamePath("Kambariai/" + fileName); }
