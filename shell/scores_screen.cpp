// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/scores_screen.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "rooms/room_store.h"
#include "shell/command_line.h"
#include "shell/form_parts.h"
#include "shell/progress.h"
#include "shell/progress_file.h"
#include "shell/score_table.h"

namespace {

// Indexed by a game's difficulty, which the parser limits to 0..3 and Tick clamps again. The words
// are translated with Tr when drawn.
const char* const kDifficulties[] = {TrLater("Lengva"), TrLater("Normalu"), TrLater("Neįmanoma"),
                                      TrLater("Pasirenkamas")};
constexpr TColor16 kGold = Rgb(230, 200, 80);
constexpr TColor16 kGrey = Rgb(150, 150, 160);

// Counts characters, not bytes, by stepping over UTF-8 continuation bytes, so a letter is never
// cut in half. A name of `chars` letters or fewer comes back whole; a longer one keeps its first
// `chars` letters and gets "...".
std::string Shown(const std::string& name, size_t chars) {
  size_t count = 0, pos = 0;
  while (pos < name.size() && count < chars) {
    ++pos;
    while (pos < name.size() && (uint8_t(name[pos]) & 0xC0) == 0x80) ++pos;
    ++count;
  }
  return pos >= name.size() ? name : name.substr(0, pos) + "...";
}

std::string WithoutExtension(std::string name) {
  // Only an upper-case ".MG" is stripped, and a name that is just ".MG" stays as it is.
  if (name.size() > 3 && name.compare(name.size() - 3, 3, ".MG") == 0) name.resize(name.size() - 3);
  return name;
}

// "20261216-081500" as "2026-12-16".
std::string DateOf(const std::string& ended) {
  // Shorter text is shown as it stands.
  if (ended.size() < 8) return ended;
  return ended.substr(0, 4) + "-" + ended.substr(4, 2) + "-" + ended.substr(6, 2);
}

}  // namespace

void TScoresScreen::Watch() {
  // chosen_ is 0 even when the list is empty, so the index is tested before any game is read.
  if (chosen_ < 0 || size_t(chosen_) >= list_.games.size()) return;
  const TScoreGame& game = list_.games[size_t(chosen_)];
  if (game.recording.empty() || KeptRecordingsFolder().empty()) {
    ErrorBox(Tr("Šio žaidimo įrašo nėra."));
    return;
  }
  const std::string path = KeptRecordingsFolder() + game.recording;
  const TRecordingCheck check = LoadRecording(path, GameVersion(), ListedRoomHash);
  if (!check.message.empty()) {
    ErrorBox(Fill(Tr("Įrašo paleisti negalima: {1}"), {check.message}));
    return;
  }
  // The replay starts on the play screen's deck; this screen asks for no switch itself.
  parts_.tape.StartReplay(deck_, check.recording, path);
}

void TScoresScreen::Enter() {
  // Cleared first, so with no scores file, or no part for this list, the screen shows an empty
  // table. list_ is a copy taken now and not reread on later ticks.
  list_ = {};
  chosen_ = 0;
  listKey_ = RoomListKey(parts_.world.roomFiles, parts_.world.roomCount);
  if (ScoresFile().empty()) return;
  const TScoreLoad load = LoadScoreTable(ScoresFile());
  const auto found = load.table.lists.find(listKey_);
  if (found != load.table.lists.end()) list_ = found->second;
  const std::string told = TakeScoresProblem(load.problem);
  if (!told.empty()) ErrorBox(told);
}

bool TScoresScreen::Key(uint16_t key) {
  const int32_t games = int32_t(list_.games.size());
  switch (key) {
    case vk::Escape: moves_.Switch(TScreen::Title); break;
    // Wraps around: with 4 games, Up from the first gives (0 + 3) % 4 = 3. With none, it stays 0.
    case vk::Up: chosen_ = games ? (chosen_ + games - 1) % games : 0; break;
    case vk::Down: chosen_ = games ? (chosen_ + 1) % games : 0; break;
    case vk::Return:
    case vk::Space: Watch(); break;
    default: break;
  }
  // Every key is reported as taken, so the keys shared by all screens never see one here.
  return true;
}

void TScoresScreen::Tick() {
  TFormParts& m = parts_;
  m.LoopMusic();
  TDrawList& d = m.display.StartFrame();
  d.Fill(colours::Black);
  d.Text(40, 16, Tr("Geriausi žaidimai"), 24, kGold);
  const World& w = m.world;
  const std::string list =
      listKey_.empty() ? Tr("Kambarių sąrašas tuščias") : Fill(Tr("Kambarių sąrašas nuo „{1}“"), {WithoutExtension(listKey_)});
  d.Text(40, 52, Shown(list, 70), 12, kGrey);

  constexpr int32_t kTableTop = 80, kRow = 21;
  const struct {
    int32_t x;
    const char* title;
  } columns[] = {{40, TrLater("Vieta")}, {90, TrLater("Vardas")}, {280, TrLater("Taškai")}, {360, TrLater("Kambariai")},
                 {460, TrLater("Laikas")},
                 {540, TrLater("Sunkumas")}, {640, TrLater("Data")}};
  for (const auto& c : columns) d.Text(c.x, kTableTop, Tr(c.title), 11, kGrey);
  if (list_.games.empty()) d.Text(90, kTableTop + kRow, Tr("Dar nė vieno žaidimo."), 12, colours::White);
  for (size_t i = 0; i < list_.games.size(); ++i) {
    const TScoreGame& g = list_.games[i];
    // The header sits on row 0 at y 80, and game i on row i + 1: the tenth game is at y 290.
    const int32_t y = kTableTop + kRow * int32_t(i + 1);
    const bool chosen = int32_t(i) == chosen_;
    if (chosen) d.FillRect({34, y - 2, 766, y + kRow - 3}, Rgb(50, 56, 96));
    const TColor16 colour = chosen ? kGold : colours::White;
    d.Text(40, y, std::to_string(i + 1) + ".", 12, colour);
    d.Text(90, y, Shown(g.name, 22), 12, colour);
    d.Text(280, y, std::to_string(g.score), 12, colour);
    d.Text(360, y, std::to_string(g.firstRoom) + "-" + std::to_string(g.lastRoom), 12, colour);
    d.Text(460, y, TicksAsTime(g.ticks), 12, colour);
    d.Text(540, y, Tr(kDifficulties[std::clamp(g.difficulty, 0, 3)]), 12, colour);
    // The star marks a game with a kept recording, as the help line at the bottom says.
    d.Text(640, y, DateOf(g.ended) + (g.recording.empty() ? "" : " *"), 12, colour);
  }

  // 80 + 21 × 11 + 12 = 323: below the header and room for ten games plus a gap, whether or not
  // the table is full.
  constexpr int32_t kTimesTop = kTableTop + kRow * 11 + 12;
  d.Text(40, kTimesTop, Tr("Geriausi kambarių laikai"), 16, kGold);
  // The list's rooms in their order, three columns of 18.
  constexpr int32_t kTimeRow = 15, kPerColumn = 18, kColumnWidth = 245;
  int32_t shown = 0;
  // Rooms are walked from 1 in list order and at most 54 are shown (3 × 18). Rooms without a best
  // time are skipped and leave no gap.
  for (uint32_t room = 1; room <= w.roomCount && room < w.roomFiles.Held() && shown < 3 * kPerColumn; ++room) {
    const auto best = list_.bestTicks.find(w.roomFiles[room]);
    if (best == list_.bestTicks.end()) continue;
    // For the 21st room shown (shown = 20): x = 40 + 245 = 285 and y = 323 + 28 + 15 × 2 = 381.
    const int32_t x = 40 + kColumnWidth * (shown / kPerColumn), y = kTimesTop + 28 + kTimeRow * (shown % kPerColumn);
    d.Text(x, y, std::to_string(room) + ". " + Shown(WithoutExtension(w.roomFiles[room]), 20), 10, colours::White);
    d.Text(x + 185, y, TicksAsTime(best->second), 10, colours::White);
    ++shown;
  }
  if (shown == 0) d.Text(40, kTimesTop + 28, Tr("Dar nė vienas kambarys neįveiktas."), 12, colours::White);
  d.Text(40, 578, Tr("Rodyklės: pasirinkti, Enter: žiūrėti įrašą (*), Esc: atgal"), 11, kGrey);
  m.display.FlipFrame();
}
