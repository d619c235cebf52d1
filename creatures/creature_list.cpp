// SPDX-License-Identifier: GPL-3.0-or-later
#include "creatures/creature_list.h"

#include "creatures/creature_rules.h"

void UpdateAll(World& w, TCreatureList& list) {
  int32_t restarts = 0;
  UpdateFrom(w, list, 1, restarts);
}

int32_t UpdateFrom(World& w, TCreatureList& list, int32_t first, int32_t& restarts) {
  const TCreatureRules& rules = RulesOf(list.kind);
  // The count is read again before every slot: creatures die during the pass.
  for (int32_t i = first; i <= list.count; ++i) {
    TCreature& c = list.slots[i];
    if (c.netted) {
      Sink(w, c);
      continue;
    }
    // A cup that ate another cup starts the pass over: the cups before it
    // get a second tick in this one. Where newcomers keep landing beside
    // each other they would eat each other for ever and the tick would
    // never end, so a pass starts over at most kMaxRestarts times.
    if (rules.advance(w, list, uint8_t(i), rules.decide) && restarts < TCreatureList::kMaxRestarts) {
      ++restarts;
      i = 0;
    } else if (w.events.Has(TEventKind::HeroDied)) {
      return i;
    }
  }
  return 0;
}

bool Advance(World& w, TCreatureList& list, uint8_t i) {
  const TCreatureRules& rules = RulesOf(list.kind);
  return rules.advance(w, list, i, rules.decide);
}

bool Decide(World& w, TCreatureList& list, uint8_t i) { return RulesOf(list.kind).decide(w, list, i); }
