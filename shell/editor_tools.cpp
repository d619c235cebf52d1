// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editor_tools.h"

#include <memory>

#include "platform/dialogs.h"
#include "platform/messages.h"
#include "play/solver.h"
#include "shell/form_parts.h"
#include "world/room_start.h"

namespace {

// The editor waits for the solver; a room it cannot do in this time is said so.
constexpr double kEditorSolveSeconds = 20.0;

// The column and row are shown as the check gives them, with no offset added.
std::string Cell(int32_t column, int32_t row) {
  return Fill(Tr("(stulpelis {1}, eilutė {2})"), {std::to_string(column), std::to_string(row)});
}

}  // namespace

// The text is a verdict (every mug can be had, one mug cannot be reached, or two mugs exclude each
// other), followed by where the hero starts, which carries its own leading space.
std::string RoomCheckText(const TRoomCheck& check) {
  std::string text;
  if (check.winnable) text = Tr("Visus bokalus galima paimti.");
  else if (check.unreachable) text = Fill(Tr("Kambario įveikti negalima: bokalo {1} pasiekti neįmanoma."),
                                          {Cell(check.mugColumn, check.mugRow)});
  else
    text = Fill(Tr("Kambario įveikti negalima: bokalo {1} negalima paimti kartu su bokalu {2}: nušokus atgal "
                   "nebegrįžtama."),
                {Cell(check.mugColumn, check.mugRow), Cell(check.otherColumn, check.otherRow)});
  text += check.solidStart ? Tr(" Herojus stovi ant tvirto pagrindo.")
                           : Fill(Tr(" Herojus pradeda ore {1}."), {Cell(check.startColumn, check.startRow)});
  return text;
}

void CheckEditedRoom(TFormParts& m) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox(Tr("Kambario be herojaus patikrinti negalima: padėkite herojų."));
    return;
  }
  // The answer shows in ErrorBox whether the room passes or not.
  ErrorBox(RoomCheckText(CheckRoom(m.world)));
}

void WarnIfUnwinnable(TFormParts& m) {
  const TRoomCheck check = CheckRoom(m.world);
  // Only a check that does not pass shows a box, and the room is already saved by then.
  if (!check.Passed()) ErrorBox(Fill(Tr("Dėmesio: {1} Kambarys vis tiek įrašomas."), {RoomCheckText(check)}));
}

void ShowAWay(TFormParts& m, TScreenMoves& moves) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox(Tr("Kambario be herojaus išbandyti negalima: padėkite herojų."));
    return;
  }
  // A try of the room, as T starts one; the run is searched from the very
  // state its first tick finds, random numbers included.
  m.edit.shownRun.clear();
  m.edit.shownAt = 0;
  // The editor's world is copied aside before FreshWorld resets the live one.
  m.edit.beforeTry = std::make_unique<World>(m.world);
  moves.Choose(TScreen::Play);
  FreshWorld(m.world);
  m.world.lives = m.world.settings.startLives;
  moves.StartNextRoom();
  // If starting the room cleared beforeTry, there is no try to search and nothing more is done.
  if (!m.edit.beforeTry) return;  // the room could not be started
  // The solver works on the live play world and blocks for up to 20 seconds.
  const TSolveResult result = SolveRoom(m.world, TSolveLimits{.maxSeconds = kEditorSolveSeconds});
  if (result.kind == TSolveResult::Found) {
    m.edit.shownRun = result.run;
    return;
  }
  // The kept world stays in beforeTry, so the editor's next Tick or Key restores it.
  moves.Switch(TScreen::Editor);
  ErrorBox(result.kind == TSolveResult::CheckFailed
               ? Fill(Tr("Kelio nėra. {1}"), {RoomCheckText(result.check)})
               : Fill(Tr("Kelio rasti nepavyko per {1} s."), {std::to_string(int(kEditorSolveSeconds))}));
}

bool FeedShownRun(TFormParts& m, uint8_t& weaponSteps) {
  TEditSession& e = m.edit;
  if (!e.beforeTry || e.shownRun.empty()) return false;
  // After the run's last tick, each tick gets an empty TSolveTick and shownAt stops growing.
  const TSolveTick tick = e.shownAt < e.shownRun.size() ? e.shownRun[e.shownAt++] : TSolveTick{};
  weaponSteps = tick.nextWeapon;
  // Bit s of states sets input state s: with states 0b101, states 0 and 2 are held and the rest
  // released.
  for (int s = 0; s < isStateCount; ++s) m.inputDevice.Set(TInputState(s), (tick.states >> s) & 1);
  return true;
}
