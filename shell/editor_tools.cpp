#include "shell/editor_tools.h"

#include <memory>

#include "platform/dialogs.h"
#include "play/solver.h"
#include "shell/form_parts.h"
#include "world/room_start.h"

namespace {

// The editor waits for the solver; a room it cannot do in this time is said so.
constexpr double kEditorSolveSeconds = 20.0;

std::string Cell(int32_t column, int32_t row) {
  return "(stulpelis " + std::to_string(column) + ", eilutė " + std::to_string(row) + ")";
}

}  // namespace

std::string RoomCheckText(const TRoomCheck& check) {
  std::string text;
  if (check.winnable) text = "Visus bokalus galima paimti.";
  else if (check.unreachable) text = "Kambario įveikti negalima: bokalo " + Cell(check.mugColumn, check.mugRow) +
                                     " pasiekti neįmanoma.";
  else
    text = "Kambario įveikti negalima: bokalo " + Cell(check.mugColumn, check.mugRow) +
           " negalima paimti kartu su bokalu " + Cell(check.otherColumn, check.otherRow) +
           ": nušokus atgal nebegrįžtama.";
  text += check.solidStart ? " Herojus stovi ant tvirto pagrindo."
                           : " Herojus pradeda ore " + Cell(check.startColumn, check.startRow) + ".";
  return text;
}

void CheckEditedRoom(TFormParts& m) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox("Kambario be herojaus patikrinti negalima: padėkite herojų.");
    return;
  }
  ErrorBox(RoomCheckText(CheckRoom(m.world)));
}

void WarnIfUnwinnable(TFormParts& m) {
  const TRoomCheck check = CheckRoom(m.world);
  if (!check.Passed()) ErrorBox("Dėmesio: " + RoomCheckText(check) + " Kambarys vis tiek įrašomas.");
}

void ShowAWay(TFormParts& m, TScreenMoves& moves) {
  if (!m.world.hero.heroPlaced) {
    ErrorBox("Kambario be herojaus išbandyti negalima: padėkite herojų.");
    return;
  }
  // A try of the room, as T starts one; the run is searched from the very
  // state its first tick finds, random numbers included.
  m.edit.shownRun.clear();
  m.edit.shownAt = 0;
  m.edit.beforeTry = std::make_unique<World>(m.world);
  moves.Choose(TScreen::Play);
  FreshWorld(m.world);
  m.world.lives = m.world.settings.startLives;
  moves.StartNextRoom();
  if (!m.edit.beforeTry) return;  // the room could not be started
  const TSolveResult result = SolveRoom(m.world, TSolveLimits{.maxSeconds = kEditorSolveSeconds});
  if (result.kind == TSolveResult::Found) {
    m.edit.shownRun = result.run;
    return;
  }
  moves.Switch(TScreen::Editor);
  ErrorBox(result.kind == TSolveResult::CheckFailed ? "Kelio nėra. " + RoomCheckText(result.check)
                                                    : "Kelio rasti nepavyko per " +
                                                          std::to_string(int(kEditorSolveSeconds)) + " s.");
}

bool FeedShownRun(TFormParts& m, uint8_t& weaponSteps) {
  TEditSession& e = m.edit;
  if (!e.beforeTry || e.shownRun.empty()) return false;
  const TSolveTick tick = e.shownAt < e.shownRun.size() ? e.shownRun[e.shownAt++] : TSolveTick{};
  weaponSteps = tick.nextWeapon;
  for (int s = 0; s < isStateCount; ++s) m.DXInput.Set(TInputState(s), (tick.states >> s) & 1);
  return true;
}
