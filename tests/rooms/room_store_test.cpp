// SPDX-License-Identifier: GPL-3.0-or-later
#include "rooms/room_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "rooms/room_file.h"
#include "rooms/room_name.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

using TFiles = std::map<std::string, std::string>;

// A game folder with only Kambariai: the store needs nothing else.
class RoomStore : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pelnorat-store-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    SetProgramFolder(folder_);
    fs::create_directory(folder_ + "/Kambariai");
  }
  void TearDown() override {
    SetSaveFault({});
    fs::remove_all(folder_);
  }

  static std::string Rooms() { return GamePath("Kambariai/"); }

  static void Put(const std::string& name, const std::string& bytes) { WriteGameFile("Kambariai/" + name, bytes); }
  static std::string Get(const std::string& name) { return ReadGameFile("Kambariai/" + name); }

  // Every entry of Kambariai with its bytes ("<folder>" for a folder).
  static TFiles Snapshot() {
    TFiles files;
    for (const auto& e : fs::directory_iterator(Rooms()))
      files[e.path().filename().string()] = e.is_regular_file() ? Get(e.path().filename().string()) : "<folder>";
    return files;
  }

  static TSaveResult Save(const std::string& fileName, const std::string& room, bool overwrite = false) {
    TSaveRequest request;
    request.fileName = fileName;
    request.roomText = room;
    request.overwriteUnlisted = overwrite;
    return SaveRoomFiles(request);
  }

  std::string folder_;
};

// ---- names ------------------------------------------------------------------

struct TNameCase {
  std::string typed;
  const char* refusedWith;  // nullptr: saved
};

void PrintTo(const TNameCase& c, std::ostream* os) { *os << c.typed.substr(0, 20) << " (" << c.typed.size() << " bytes)"; }

class RoomStoreName : public RoomStore, public ::testing::WithParamInterface<TNameCase> {};

// A typed name is refused by the name box or by the save, never written: the
// list's own name in any case, and names too long to leave room for the
// temporary file. Names that only look like them are saved.
TEST_P(RoomStoreName, IsRefusedOrSaved) {
  const TNameCase& c = GetParam();
  Put("info.MG", "Pirmas.MG\r\n");
  const TFiles before = Snapshot();
  std::string fault = RoomNameFault(c.typed);
  if (fault.empty()) {
    const TSaveResult result = Save(c.typed + ".MG", "kambarys");
    if (result.outcome != TSaveResult::Saved) fault = result.message;
  }
  if (!c.refusedWith) {
    EXPECT_EQ(fault, "");
    EXPECT_EQ(Get(c.typed + ".MG"), "kambarys");
    EXPECT_EQ(Get("info.MG"), "Pirmas.MG\r\n" + Utf8ToCp1257(c.typed) + ".MG\r\n");
    return;
  }
  EXPECT_NE(fault.find(c.refusedWith), std::string::npos) << fault;
  EXPECT_LT(fault.size(), 400u) << "the message fits a box";
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RoomStoreName,
    ::testing::Values(TNameCase{"info", "info.MG"}, TNameCase{"INFO", "info.MG"}, TNameCase{"Info.mg", "info.MG"},
                      TNameCase{"info.MG", "info.MG"}, TNameCase{"iNfO.Mg", "info.MG"},
                      TNameCase{"informacija", nullptr}, TNameCase{"info.MG.kopija", nullptr},
                      TNameCase{"info.MG.tmp", nullptr},
                      TNameCase{std::string(248, 'a'), nullptr},
                      TNameCase{std::string(249, 'a'), "248 baitai"},
                      TNameCase{std::string(252, 'a'), "248 baitai"},
                      TNameCase{"Ž" + std::string(246, 'a'), nullptr},
                      TNameCase{"Ž" + std::string(247, 'a'), "per ilgas"}));

// ---- the transaction under a failing step ---------------------------------------

struct TFaultCase {
  TSaveStep step;
  bool replacesUnlisted;
  const char* says;
};

void PrintTo(const TFaultCase& c, std::ostream* os) {
  *os << "step " << int(c.step) << (c.replacesUnlisted ? " over an unlisted file" : " of a new file");
}

class RoomStoreFault : public RoomStore, public ::testing::WithParamInterface<TFaultCase> {};

// Whatever step fails, the folder is byte for byte as before, the message says
// what failed with the system's words, and the next save goes through.
TEST_P(RoomStoreFault, ChangesNothingOnDisk) {
  const TFaultCase& c = GetParam();
  Put("info.MG", "Pirmas.MG\r\n\r\nranka rašyta uodega\r\n");
  Put("Pirmas.MG", "pirmas kambarys");
  if (c.replacesUnlisted) Put("Naujas.MG", "senas nesurašytas failas");
  const TFiles before = Snapshot();
  SetSaveFault([&](TSaveStep step) { return step == c.step ? ENOSPC : 0; });
  const TSaveResult failed = Save("Naujas.MG", "naujas kambarys", true);
  EXPECT_EQ(failed.outcome, TSaveResult::Failed);
  EXPECT_NE(failed.message.find(c.says), std::string::npos) << failed.message;
  EXPECT_NE(failed.message.find(std::strerror(ENOSPC)), std::string::npos) << failed.message;
  EXPECT_NE(failed.message.find("„Naujas.MG“"), std::string::npos) << failed.message;
  EXPECT_EQ(Snapshot(), before);

  SetSaveFault({});
  ASSERT_EQ(Save("Naujas.MG", "naujas kambarys", true).outcome, TSaveResult::Saved);
  EXPECT_EQ(Get("Naujas.MG"), "naujas kambarys");
  EXPECT_EQ(Get("info.MG"), "Pirmas.MG\r\nNaujas.MG\r\n\r\nranka rašyta uodega\r\n");
  EXPECT_EQ(Snapshot().size(), 3u) << "nothing is left beside the files";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RoomStoreFault,
    ::testing::Values(TFaultCase{TSaveStep::Lock, false, "užrakinti"},
                      TFaultCase{TSaveStep::ReadList, false, "perskaityti kambarių sąrašo"},
                      TFaultCase{TSaveStep::WriteRoom, false, "įrašyti kambario failo"},
                      TFaultCase{TSaveStep::WriteRoom, true, "įrašyti kambario failo"},
                      TFaultCase{TSaveStep::WriteList, false, "įrašyti naujo kambarių sąrašo"},
                      TFaultCase{TSaveStep::WriteList, true, "įrašyti naujo kambarių sąrašo"},
                      TFaultCase{TSaveStep::Commit, true, "pažymėti"},
                      TFaultCase{TSaveStep::RenameRoom, false, "pakeisti kambario failo"},
                      TFaultCase{TSaveStep::RenameRoom, true, "pakeisti kambario failo"},
                      TFaultCase{TSaveStep::RenameList, false, "pakeisti kambarių sąrašo"},
                      TFaultCase{TSaveStep::RenameList, true, "pakeisti kambarių sąrašo"}));

// ---- what the list keeps ------------------------------------------------------------

struct TListCase {
  const char* what;
  std::string before, after;
};

void PrintTo(const TListCase& c, std::ostream* os) { *os << c.what; }

class RoomStoreList : public RoomStore, public ::testing::WithParamInterface<TListCase> {};

// The new name goes in right before the first empty line (or the end of the
// list) and every byte after that point stays as it was.
TEST_P(RoomStoreList, NewNameGoesBeforeTheFirstEmptyLine) {
  Put("info.MG", GetParam().before);
  ASSERT_EQ(Save("N.MG", "kambarys").outcome, TSaveResult::Saved);
  EXPECT_EQ(Get("info.MG"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RoomStoreList,
    ::testing::Values(
        TListCase{"empty", "", "N.MG\r\n"},
        TListCase{"last name without a line end", "A.MG", "A.MG\r\nN.MG\r\n"},
        TListCase{"a tail after an empty line", "A.MG\r\n\r\nB.MG\r\n\r\nC", "A.MG\r\nN.MG\r\n\r\nB.MG\r\n\r\nC"},
        TListCase{"an empty first line", "\r\nB.MG", "N.MG\r\n\r\nB.MG"},
        TListCase{"lines ended by CR alone", "A.MG\rB.MG\r", "A.MG\rB.MG\rN.MG\r\n"},
        TListCase{"a Ctrl+Z at a line start", "A.MG\r\n\x1Auodega\r\n", "A.MG\r\nN.MG\r\n\x1Auodega\r\n"},
        TListCase{"a Ctrl+Z inside a name", "A.MG\x1A\r\nuodega", "A.MG\r\nN.MG\r\n\x1A\r\nuodega"},
        TListCase{"a lone LF ends a line", "A.MG\nB.MG\r\n", "A.MG\nB.MG\r\nN.MG\r\n"},
        TListCase{"lines ended by LF alone", "A.MG\nB.MG\n", "A.MG\nB.MG\nN.MG\r\n"},
        TListCase{"an empty LF line before a tail", "A.MG\n\nB.MG\n", "A.MG\nN.MG\r\n\nB.MG\n"},
        TListCase{"an empty first LF line", "\nB.MG\n", "N.MG\r\n\nB.MG\n"}));

// Something the list names is a new name only once: the list on disk decides,
// read again under the lock.
TEST_F(RoomStore, ANameInTheListOnDiskIsRefused) {
  Put("info.MG", "Kitas.MG\r\n");
  const TSaveResult result = Save("Kitas.MG", "kambarys");
  EXPECT_EQ(result.outcome, TSaveResult::NameListed);
  EXPECT_NE(result.message.find("jau yra sąraše"), std::string::npos);
  EXPECT_EQ(Snapshot(), (TFiles{{"info.MG", "Kitas.MG\r\n"}}));
}

TEST_F(RoomStore, AnUnlistedFileIsReplacedOnlyWhenAllowed) {
  Put("info.MG", "A.MG\r\n");
  Put("B.MG", "senas");
  const TSaveResult asked = Save("B.MG", "naujas");
  EXPECT_EQ(asked.outcome, TSaveResult::FileUnlisted);
  EXPECT_EQ(Snapshot(), (TFiles{{"info.MG", "A.MG\r\n"}, {"B.MG", "senas"}}));
  const TSaveResult saved = Save("B.MG", "naujas", true);
  ASSERT_EQ(saved.outcome, TSaveResult::Saved);
  EXPECT_EQ(saved.names, (std::vector<std::string>{"A.MG", "B.MG"}));
  EXPECT_EQ(Snapshot(), (TFiles{{"info.MG", "A.MG\r\nB.MG\r\n"}, {"B.MG", "naujas"}}));
}

// A list that cannot be read is never written over, whatever the reason.
TEST_F(RoomStore, AListThatCannotBeReadIsNeverReplaced) {
  const std::string list = Rooms() + "info.MG";
  const std::vector<std::function<void()>> spoil = {
      [&] { fs::create_directory(list); },
      [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); },
      [&] {
        Put("info.MG", "A.MG\r\n");
        fs::resize_file(list, kMaxRoomListBytes + 1);
      },
  };
  for (size_t i = 0; i < spoil.size(); ++i) {
    SCOPED_TRACE(i);
    spoil[i]();
    const TFiles before = Snapshot();
    const TSaveResult result = Save("Naujas.MG", "kambarys");
    EXPECT_EQ(result.outcome, TSaveResult::Failed);
    EXPECT_NE(result.message.find("perskaityti kambarių sąrašo"), std::string::npos) << result.message;
    EXPECT_EQ(Snapshot(), before);
    fs::remove_all(list);
  }
}

// ---- bounded reads ---------------------------------------------------------------

// A list entry is only ever a plain file inside Kambariai: a FIFO, a device,
// a way out of the folder, a huge file or a huge name is refused at once with
// a message that fits a box.
TEST_F(RoomStore, ListedRoomsAreReadWithBounds) {
  ASSERT_EQ(::mkfifo((Rooms() + "Fifo.MG").c_str(), 0644), 0);
  Put("Didelis.MG", "");
  fs::resize_file(Rooms() + "Didelis.MG", kMaxRoomFileBytes + 1);
  fs::create_directory(Rooms() + "Aplankas.MG");
  const std::string hugeName(10 << 20, 'x');
  const struct {
    std::string name;
    const char* says;
  } cases[] = {
      {"Fifo.MG", "nėra paprastas failas"},   {"Aplankas.MG", "nėra paprastas failas"},
      {"Didelis.MG", "per didelis"},           {"../../../../dev/zero", "netinka"},
      {"..", "netinka"},                       {"..\\info.MG", "netinka"},
      {hugeName, "per ilgas"},                 {"Nera.MG", "perskaityti nepavyko"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 30));
    const auto start = std::chrono::steady_clock::now();
    TRoom room;
    try {
      ReadListedRoom(c.name, room);
      ADD_FAILURE() << "read";
    } catch (const EInOutError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
      EXPECT_LT(message.size(), 400u);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "never blocks";
  }
  EXPECT_EQ(ShownName(hugeName), std::string(80, 'x') + "...");
  EXPECT_EQ(ShownName(std::string(40, 'z') + std::string(50, 'x')).substr(0, 40), std::string(40, 'z'));
}

// ---- two copies of the game, and a kill at any moment ------------------------------

// Runs fn in a child process; returns its pid.
template <typename Fn>
pid_t Child(Fn fn) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    fn();
    ::_exit(0);
  }
  return pid;
}

std::string RoomText(const std::string& name) { return "[kambario dydis]\r\n" + name + "\r\n"; }

TEST_F(RoomStore, TwoCopiesSavingAtOnceLoseNoName) {
  Put("info.MG", "Pirmas.MG\r\n\r\nuodega\r\n");
  constexpr int kEach = 15;
  std::vector<pid_t> copies;
  for (const char* copy : {"A", "B"})
    copies.push_back(Child([copy] {
      for (int i = 0; i < kEach; ++i) {
        const std::string name = copy + std::to_string(i) + ".MG";
        if (Save(name, RoomText(name)).outcome != TSaveResult::Saved) ::_exit(1);
      }
    }));
  for (pid_t pid : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string list = Get("info.MG");
  ASSERT_EQ(list.substr(0, 11), "Pirmas.MG\r\n");
  ASSERT_EQ(list.substr(list.size() - 10), "\r\nuodega\r\n");
  std::vector<uint8_t> bytes(list.begin(), list.end());
  const std::vector<std::string> names = ReadRoomList(bytes);
  ASSERT_EQ(names.size(), 1u + 2 * kEach);
  for (const char* copy : {"A", "B"}) {
    size_t last = 0;
    for (int i = 0; i < kEach; ++i) {
      const std::string name = copy + std::to_string(i) + ".MG";
      const auto at = std::find(names.begin(), names.end(), name);
      ASSERT_NE(at, names.end()) << name;
      EXPECT_GT(size_t(at - names.begin()), last) << "each copy's rooms keep their order";
      last = size_t(at - names.begin());
      EXPECT_EQ(Get(name), RoomText(name));
    }
  }
}

// A copy of the game killed at a random moment of its saves: after the next
// start, the folder always holds the list and rooms of a whole number of
// saves, nothing more and nothing less, and no temporary file.
TEST_F(RoomStore, AKillAtAnyMomentLeavesTheOldOrTheNewPair) {
  const std::string head = "Pirmas.MG\r\n";
  const std::string tail = "\r\nuodega\r\n";
  Put("info.MG", head + tail);
  Put("Pirmas.MG", "pirmas");
  Put("Senas5.MG", "nesurašytas failas, kurį išsaugojimas perrašo");
  std::mt19937 random(20261215);
  int saved = 0;
  // Kills come within a window that starts at 20 ms, a few saves' time; a
  // busy machine whose saves take longer than that widens it after each kill
  // that found no save finished, so the kills still fall across whole saves.
  int window = 20000;
  for (int kill = 0; kill < 40 && saved < 200; ++kill) {
    const int from = saved;
    const pid_t pid = Child([from] {
      for (int i = from;; ++i) {
        const std::string name = "Senas" + std::to_string(i) + ".MG";
        if (Save(name, RoomText(name), true).outcome != TSaveResult::Saved) ::_exit(1);
      }
    });
    ::usleep(useconds_t(std::uniform_int_distribution<int>(0, window)(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the copy was saving when it was killed";
    RecoverRoomStore();

    const TFiles files = Snapshot();
    std::string expected = head;
    saved = 0;
    while (files.count("Senas" + std::to_string(saved) + ".MG") &&
           files.at("Senas" + std::to_string(saved) + ".MG") == RoomText("Senas" + std::to_string(saved) + ".MG"))
      expected += "Senas" + std::to_string(saved++) + ".MG\r\n";
    if (saved == from) window = std::min(2 * window, 2000000);
    ASSERT_EQ(files.at("info.MG"), expected + tail) << "after kill " << kill;
    ASSERT_EQ(files.size(), size_t(2 + saved + (saved <= 5 ? 1 : 0))) << "after kill " << kill;
    if (saved <= 5) {
      EXPECT_EQ(files.at("Senas5.MG"), "nesurašytas failas, kurį išsaugojimas perrašo");
    }
  }
  EXPECT_GT(saved, 0) << "some saves went through between the kills";
}

// A save whose journal is whole is finished at start; one cut off before its
// journal was whole is forgotten. Either way no temporary file stays.
TEST_F(RoomStore, StartFinishesADecidedSaveAndForgetsAnUndecidedOne) {
  for (const bool decided : {false, true}) {
    SCOPED_TRACE(decided ? "decided" : "undecided");
    Put("info.MG", "A.MG\r\n");
    Put("B.MG.tmp", "naujas");
    Put("info.MG.tmp", "A.MG\r\nB.MG\r\n");
    Put("info.MG.save.tmp", decided ? "B.MG\nvisas\n" : "B.MG\nvis");
    Put("Senesnis.MG.tmp", "an earlier version's temporary file");
    RecoverRoomStore();
    if (decided)
      EXPECT_EQ(Snapshot(), (TFiles{{"info.MG", "A.MG\r\nB.MG\r\n"}, {"B.MG", "naujas"}}));
    else
      EXPECT_EQ(Snapshot(), (TFiles{{"info.MG", "A.MG\r\n"}}));
    fs::remove(Rooms() + "B.MG");
  }
}

// ---- links ---------------------------------------------------------------------

// A list kept elsewhere behind a link is read and written through it, in the
// folder of the file it leads to, and the link stays; a link that leads to no
// file (a drive not mounted) is an error, never an empty list, and a save
// leaves it and everything else as it was.
TEST_F(RoomStore, AListBehindALinkIsWrittenThroughOrRefusedWhenItLeadsNowhere) {
  const std::string elsewhere = folder_ + "/elsewhere";
  const struct {
    const char* what;
    std::string pointsTo;
    bool listThere;
  } cases[] = {
      {"a link to a list in another folder", elsewhere + "/sarasas.MG", true},
      {"a relative link", "../elsewhere/sarasas.MG", true},
      {"a link to a folder that is not there", folder_ + "/unmounted/info.MG", false},
      {"a link to a file that is not there", elsewhere + "/dingo.MG", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Rooms());
    fs::remove_all(elsewhere);
    fs::create_directories(Rooms());
    fs::create_directories(elsewhere);
    const std::string list = elsewhere + "/sarasas.MG";
    WriteGameFile("elsewhere/sarasas.MG", "A.MG\r\n");
    fs::create_symlink(c.pointsTo, Rooms() + "info.MG");
    const TSaveResult saved = Save("N.MG", "naujas");
    EXPECT_TRUE(fs::is_symlink(Rooms() + "info.MG"));
    EXPECT_EQ(fs::read_symlink(Rooms() + "info.MG"), fs::path(c.pointsTo));
    if (c.listThere) {
      ASSERT_EQ(saved.outcome, TSaveResult::Saved) << saved.message;
      EXPECT_EQ(ReadGameFile("elsewhere/sarasas.MG"), "A.MG\r\nN.MG\r\n");
      EXPECT_EQ(Get("N.MG"), "naujas");
      EXPECT_EQ(ReadRoomList(ReadRoomStoreFile("info.MG", kMaxRoomListBytes)),
                (std::vector<std::string>{"A.MG", "N.MG"}));
    } else {
      EXPECT_EQ(saved.outcome, TSaveResult::Failed);
      EXPECT_NE(saved.message.find("nuoroda"), std::string::npos) << saved.message;
      EXPECT_FALSE(fs::exists(Rooms() + "N.MG"));
      EXPECT_FALSE(fs::exists(folder_ + "/unmounted"));
      try {
        ReadRoomStoreFile("info.MG", kMaxRoomListBytes);
        ADD_FAILURE() << "a link that leads nowhere was read";
      } catch (const EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("nuoroda"), std::string::npos) << e.what();
      }
    }
    // Nothing else beside the list or in the rooms folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(Rooms()), fs::directory_iterator()), c.listThere ? 2 : 1);
  }
}

// A room file that is a link is not written over: the save says why and the
// link and the file it leads to stay.
TEST_F(RoomStore, ARoomFileThatIsALinkIsRefused) {
  Put("info.MG", "A.MG\r\n");
  WriteGameFile("kitur.MG", "kitas failas");
  fs::create_symlink(folder_ + "/kitur.MG", Rooms() + "N.MG");
  for (const bool overwrite : {false, true}) {
    const TSaveResult saved = Save("N.MG", "naujas", overwrite);
    EXPECT_EQ(saved.outcome, TSaveResult::Failed);
    EXPECT_NE(saved.message.find("nuoroda"), std::string::npos) << saved.message;
    EXPECT_TRUE(fs::is_symlink(Rooms() + "N.MG"));
    EXPECT_EQ(ReadGameFile("kitur.MG"), "kitas failas");
    EXPECT_EQ(Get("info.MG"), "A.MG\r\n");
  }
}

// A save decided before it was cut off finishes through the link at start.
TEST_F(RoomStore, StartFinishesADecidedSaveThroughALinkedList) {
  fs::create_directories(folder_ + "/elsewhere");
  WriteGameFile("elsewhere/info.MG", "A.MG\r\n");
  WriteGameFile("elsewhere/info.MG.tmp", "A.MG\r\nB.MG\r\n");
  fs::create_symlink(folder_ + "/elsewhere/info.MG", Rooms() + "info.MG");
  Put("B.MG.tmp", "naujas");
  Put("info.MG.save.tmp", "B.MG\nvisas\n");
  RecoverRoomStore();
  EXPECT_TRUE(fs::is_symlink(Rooms() + "info.MG"));
  EXPECT_EQ(ReadGameFile("elsewhere/info.MG"), "A.MG\r\nB.MG\r\n");
  EXPECT_FALSE(fs::exists(folder_ + "/elsewhere/info.MG.tmp"));
  EXPECT_EQ(Get("B.MG"), "naujas");
  EXPECT_FALSE(fs::exists(Rooms() + "B.MG.tmp"));
  EXPECT_FALSE(fs::exists(Rooms() + "info.MG.save.tmp"));
}

// ---- what cut-off writes leave ------------------------------------------------

// At start every temporary file of the game's own writes goes: those of a
// save (which holds the folder's lock) at once, those of the first run's copy
// of the shipped rooms (which holds none) once they are a minute old. Names
// the game does not make stay.
TEST_F(RoomStore, StartRemovesTheTemporaryFilesOfTheGamesOwnWrites) {
#ifdef __EMSCRIPTEN__
  // Under node the browser build's file system does not keep a modification
  // time set by the test, so files' ages cannot be made here.
  GTEST_SKIP() << "file ages cannot be set on this file system";
#endif
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {"Pirmi \xFEingsniai.MG.4242.tmp", true, true},  // a room copied on the first run
      {"info.MG.4242.tmp", true, true},                  // the list copied on the first run
      {"Pirmi.MG.4242.tmp", false, false},               // a copy under way in another run
      {"Pusiau.MG.tmp", false, true},                    // a save's room, under the lock
      {"info.MG.tmp", false, true},
      {"info.MG.save.tmp", false, true},
      {"info.MG.senas.tmp", false, true},
      {"uzrasai.txt.4242.tmp", true, false},             // not the game's
      {"mano.tmp", true, false},
      {"Pirmi.MG.42x.tmp", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.old ? " old" : " new"));
    Put("info.MG", "A.MG\r\n");
    Put(c.name, "pusiau");
    if (c.old)
      fs::last_write_time(Rooms() + c.name, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    RecoverRoomStore();
    EXPECT_EQ(fs::exists(Rooms() + c.name), !c.removed);
    EXPECT_EQ(Get("info.MG"), "A.MG\r\n");
    fs::remove(Rooms() + c.name);
  }
}

}  // namespace
