// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of ticks of crowded rooms: generated ones and dense ones built
// here, full of creatures of all kinds, with creatures killed at random as
// weapons would, nets laid and catching, and the hero moving about and
// being caught. After every tick the lists must hold only creatures inside
// the room and out of the walls, and no count may have wrapped.
#include <random>
#include <string>

#include "creature_fixture.h"
#include "world/room_generator.h"

namespace {

struct SoakCase {
  const char* what;
  uint32_t seed;
  int32_t width, height;  // 0: a room of the generator's
  int32_t perKind;        // creatures of each kind at the start
  uint8_t respawn;
  int32_t ticks;
};

class CreatureSoak : public CreatureTest {
 protected:
  std::mt19937 rng;
  int32_t catches = 0;  // games ended by a creature, over the whole soak

  int32_t Draw(int32_t n) { return int32_t(rng() % uint32_t(n)); }

  // A room of walls, ladders and gaps at random, with a floor.
  void DenseRoom(int32_t width, int32_t h) {
    std::vector<std::string> rows(size_t(h), std::string(size_t(width), '.'));
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < width; ++c) {
        const int32_t roll = Draw(100);
        rows[r][c] = r == h - 1 || roll < 22 ? '#' : roll < 34 ? 'H' : '.';
      }
    Room(rows);
  }

  void FreeCell(int32_t& x, int32_t& y) {
    do {
      x = Draw(w.roomWidth) * kBlock;
      y = Draw(w.roomHeight) * kBlock;
    } while (w.CellAt(x, y).solid);
  }

  void Crowd(TCreatureList& list, int32_t n) {
    while (list.count < n) {
      int32_t x, y;
      FreeCell(x, y);
      ++list.count;
      list.Add(x, y, list.count);
    }
  }

  void Build(const SoakCase& k) {
    cakes.count = fakeHeroes.count = cups.count = 0;
    if (k.width == 0) {
      w.random.Seed(k.seed);
      LayOutRandomRoom(w, 13 + Draw(87), 10 + Draw(90));
    } else {
      DenseRoom(k.width, k.height);
    }
    for (TCreatureList* list : {&cakes, &fakeHeroes, &cups}) Crowd(*list, k.perKind);
    Nets.count = 0;
    netsEarned = 0;
    seen.clear();
  }

  // A weapon's hit: the creature dies and up to `respawn` of its kind come
  // back, unless the list is above 250 or the room has no free cell.
  void HitAtRandom(uint8_t respawn) {
    TCreatureList* lists[] = {&cakes, &fakeHeroes, &cups};
    TCreatureList& list = *lists[Draw(3)];
    if (list.count == 0) return;
    const int32_t before = list.count;
    Kill(list, uint8_t(Draw(before) + 1));
    const int32_t left = before - 1;
    if (left > TCreatureList::kRespawnLimit)
      ASSERT_EQ(list.count, left);
    else
      ASSERT_TRUE(list.count >= left && list.count <= left + respawn) << int(list.count);
  }

  // One more net earned and laid at once, while the list has room.
  void LayNet() {
    if (Nets.count >= TNetList::kCapacity) return;
    int32_t x, y;
    FreeCell(x, y);
    netsEarned = uint8_t(Nets.count + 1);
    ::Place(w, Nets, x, y);
    Settle();
  }

  // What is wrong with a creature, or nothing.
  const char* Fault(const TCreatureList& list, const TCreature& c) {
    const int32_t maxX = (w.roomWidth - 1) * kBlock, maxY = (w.roomHeight - 1) * kBlock;
    const int32_t lastFrame = list.kind == TCreatureKind::Cup ? 10 : 3;
    if (c.x < 0 || c.x > maxX || c.y < 0 || c.y > maxY) return "outside the room";
    if (IsWall(w.CellAt(c.x, c.y))) return "inside a wall";
    if (c.frame > lastFrame) return "a frame of no picture";
    if (c.direction > 4 || c.falling > 1 || c.netted > 1) return "a state out of range";
    return nullptr;
  }

  bool CheckCreatures(const TCreatureList& list, int32_t tick) {
    for (int32_t i = 1; i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      if (const char* fault = Fault(list, c)) {
        ADD_FAILURE() << "tick " << tick << ", kind " << int(list.kind) << ", slot " << i << " at " << c.x
                      << "," << c.y << ": " << fault;
        return false;
      }
    }
    return true;
  }

  void Soak(const SoakCase& k) {
    rng.seed(k.seed);
    respawnPerKill = k.respawn;
    Build(k);
    for (int32_t t = 1; t <= k.ticks; ++t) {
      if (t % 40 == 1) {  // the hero turns up somewhere else
        int32_t x, y;
        FreeCell(x, y);
        PutHero(x, y);
        hero.falling = uint8_t(Draw(4) == 0);
      }
      if (Draw(4) == 0) HitAtRandom(k.respawn);
      if (Draw(10) == 0) LayNet();
      ::Update(w, Nets);
      Settle();
      Tick();
      ASSERT_LE(Nets.count, TNetList::kCapacity);
      // A death takes a net and an earned net together: what is available
      // stays, and neither count is lowered below 0.
      ASSERT_LE(netsEarned, Nets.count + 1);
      if (GameOver()) {
        // Caught with no life left: the game is over and the lists empty.
        ++catches;
        ASSERT_EQ(cakes.count + fakeHeroes.count + cups.count, 0);
        Build(k);
        continue;
      }
      if (!CheckCreatures(cakes, t) || !CheckCreatures(fakeHeroes, t) || !CheckCreatures(cups, t)) return;
      if (HasFailure()) return;
    }
  }
};

TEST_F(CreatureSoak, CrowdedRoomsKeepEveryCreatureInsideForThousandsOfTicks) {
  const SoakCase cases[] = {
      {"generated, full lists", 11u, 0, 0, 250, 4, 1000},
      {"generated, no respawn", 12u, 0, 0, 120, 0, 1000},
      {"generated, two back", 13u, 0, 0, 60, 2, 1000},
      {"dense and small", 14u, 13, 10, 40, 4, 1000},
      {"dense and wide", 15u, 99, 20, 150, 3, 600},
  };
  for (const SoakCase& k : cases) {
    SCOPED_TRACE(k.what);
    Soak(k);
    if (HasFailure()) return;
  }
  // The hero was caught along the way, emptying the lists in mid-pass.
  EXPECT_GT(catches, 0);
}

}  // namespace
