// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/solver.h"

#include <algorithm>
#include <cstring>
#include <chrono>
#include <ctime>
#include <deque>
#include <limits>
#include <memory>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "play/game_step.h"
#include "weapons/weapon_table.h"
#include "world/grid_move.h"

namespace {

constexpr int32_t kFar = std::numeric_limits<int32_t>::max() / 4;
constexpr int32_t kWaitTicks = 6;
constexpr int32_t kMoveTickLimit = 30;
// Weapons are tried only with a creature this many blocks away or nearer.
constexpr int32_t kWeaponReach = 6;
// States kept at one depth for one cell of the hero and one count of mugs.
constexpr int32_t kKeptPerPlace = 4;

// What of the world the step changes in play, packed: the rest (blocks,
// size, settings, the room list) stays as the room started. Lists keep only
// their used entries, the grid only its marked cells, and a state shares its
// parent's random numbers while it drew none.
struct TSnapshot {
  std::vector<uint8_t> bytes;
  std::vector<uint32_t> marks;  // cell index << 2 | occupied | weaponHere << 1
  std::shared_ptr<const std::mt19937> random;
};

// Packs the fields it is handed, in their order.
class TPacker {
 public:
  explicit TPacker(std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  template <class T>
  void Fields(const T* from, size_t n) {
    const auto* p = reinterpret_cast<const uint8_t*>(from);
    bytes_.insert(bytes_.end(), p, p + sizeof(T) * n);
  }
  template <class T>
  void Field(const T& v) { Fields(&v, 1); }

 private:
  std::vector<uint8_t>& bytes_;
};

// Unpacks into the fields it is handed, in the order they were packed.
class TUnpacker {
 public:
  explicit TUnpacker(const std::vector<uint8_t>& bytes) : p_(bytes.data()) {}
  template <class T>
  void Fields(T* to, size_t n) {
    std::memcpy(static_cast<void*>(to), p_, sizeof(T) * n);
    p_ += sizeof(T) * n;
  }
  template <class T>
  void Field(T& v) { Fields(&v, 1); }

 private:
  const uint8_t* p_;
};

int32_t MarkIndex(const World& w, int32_t c, int32_t r) { return c * (w.roomHeight + 2) + r; }

// The packed fields of a state, in their order, for Save (a const world and
// a packer) and Load (a world and an unpacker) alike. A list's count comes
// before its entries, so that Load knows how many follow.
template <class TheWorld, class Io>
void PackedFields(TheWorld& w, Io& io) {
  io.Field(w.hero);
  for (auto& list : w.creatures) {
    io.Field(list.count);
    io.Fields(list.slots + 1, list.count);
  }
  for (auto* list : {&w.bombs, &w.dynamites, &w.superWeapons}) {
    io.Field(list->count);
    io.Fields(list->entries + 1, list->count);
  }
  io.Field(w.cork);
  io.Field(w.nets);
  for (int32_t i = 1; i <= w.itemCount; ++i) io.Field(w.items[i].taken);
  io.Field(w.collected);
  io.Field(w.netsEarned);
  io.Field(w.lives);
  io.Field(w.kills);
  io.Field(w.cameraX);
  io.Field(w.cameraY);
  io.Field(w.weapon);
}

void Save(const World& w, TSnapshot& s, const std::shared_ptr<const std::mt19937>& parentRandom) {
  s.bytes.clear();
  TPacker out(s.bytes);
  PackedFields(w, out);
  s.marks.clear();
  for (int32_t c = 0; c <= w.roomWidth + 1; ++c)
    for (int32_t r = 0; r <= w.roomHeight + 1; ++r) {
      const TCell& cell = w.cells[c][r];
      if (cell.occupied != 0 || cell.weaponHere != 0)
        s.marks.push_back(uint32_t(MarkIndex(w, c, r)) << 2 | cell.occupied | uint32_t(cell.weaponHere) << 1);
    }
  const std::mt19937& now = w.random.generator;
  if (parentRandom && *parentRandom == now) s.random = parentRandom;
  else s.random = std::make_shared<const std::mt19937>(now);
}

void Load(const TSnapshot& s, World& w) {
  TUnpacker in(s.bytes);
  PackedFields(w, in);
  for (int32_t c = 0; c <= w.roomWidth + 1; ++c)
    for (int32_t r = 0; r <= w.roomHeight + 1; ++r) {
      TCell& cell = w.cells[c][r];
      if (cell.occupied != 0 || cell.weaponHere != 0) cell.occupied = cell.weaponHere = 0;
    }
  const int32_t rows = w.roomHeight + 2;
  for (uint32_t m : s.marks) {
    const int32_t index = int32_t(m >> 2);
    TCell& cell = w.cells[index / rows][index % rows];
    cell.occupied = m & 1;
    cell.weaponHere = uint8_t((m >> 1) & 1);
  }
  w.events.Clear();
  w.walkStop = TWalkPoint{};
  w.random.generator = *s.random;
}

// A digest of what decides the rest of the game, for states met twice.
struct THash {
  uint64_t h = 1469598103934665603ull;
  void Add(int64_t v) {
    h ^= uint64_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 1099511628211ull;
  }
};

uint64_t Digest(const World& w) {
  THash d;
  for (int64_t v : {int64_t(w.hero.x), int64_t(w.hero.y), int64_t(w.hero.step), int64_t(w.hero.direction),
                    int64_t(w.hero.falling), int64_t(w.collected), int64_t(w.weapon), int64_t(w.netsEarned),
                    int64_t(w.kills)})
    d.Add(v);
  for (int32_t i = 1; i <= w.itemCount; ++i) d.Add(w.items[i].taken);
  for (const TCreatureList& list : w.creatures) {
    d.Add(list.count);
    for (int32_t i = 1; i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      for (int64_t v : {int64_t(c.x), int64_t(c.y), int64_t(c.step), int64_t(c.direction), int64_t(c.falling),
                        int64_t(c.netted)})
        d.Add(v);
    }
  }
  for (const TChargeList* list : {&w.bombs, &w.dynamites, &w.superWeapons}) {
    d.Add(list->count);
    for (int32_t i = 1; i <= list->count; ++i) {
      d.Add(list->entries[i].x);
      d.Add(list->entries[i].y);
      d.Add(list->entries[i].age);
    }
  }
  for (int64_t v : {int64_t(w.cork.active), int64_t(w.cork.x), int64_t(w.cork.y), int64_t(w.cork.age),
                    int64_t(w.nets.count)})
    d.Add(v);
  for (int32_t i = 1; i <= w.nets.count && i <= TNetList::kCapacity; ++i) {
    d.Add(w.nets.x[i]);
    d.Add(w.nets.y[i]);
    d.Add(w.nets.holding[i]);
  }
  return d.h;
}

// The graph's guide: for each mug, the moves from every cell to it, and its
// place in the chain of groups a winning run meets.
struct TGuide {
  const TRoomGraph* graph = nullptr;
  std::vector<std::vector<int32_t>> distance;  // [item - 1][node]
  std::vector<int32_t> order;                  // [item - 1]: index in the chain

  int32_t NodeOf(const World& w) const {
    const int32_t c = std::clamp(w.hero.x / kBlock + 1, 1, graph->width);
    const int32_t r = std::clamp(w.hero.y / kBlock + 1, 1, graph->height);
    return graph->Node(c, r);
  }

  // The moves to the nearest mug of the first group of the chain that still
  // holds one; kFar when the hero can no longer have every mug.
  int32_t ToGo(const World& w) const {
    int32_t first = kFar;
    for (int32_t i = 1; i <= w.itemCount; ++i)
      if (w.items[i].taken == 0) first = std::min(first, order[size_t(i - 1)]);
    if (first == kFar) return 0;
    const int32_t node = NodeOf(w);
    int32_t best = kFar;
    for (int32_t i = 1; i <= w.itemCount; ++i)
      if (w.items[i].taken == 0 && order[size_t(i - 1)] == first) best = std::min(best, distance[size_t(i - 1)][node]);
    return best;
  }
};

TGuide MakeGuide(const World& w, const TRoomGraph& g, const TRoomCheck& check) {
  TGuide guide;
  guide.graph = &g;
  const int32_t n = g.Nodes();
  std::vector<std::vector<int32_t>> back(static_cast<size_t>(n));
  for (int32_t v = 0; v < n; ++v)
    for (int32_t e = g.first[v]; e < g.first[v + 1]; ++e) back[size_t(g.to[e])].push_back(v);
  for (int32_t i = 1; i <= w.itemCount; ++i) {
    std::vector<int32_t> dist(size_t(n), kFar);
    std::deque<int32_t> queue;
    int32_t group = -1;
    for (int32_t node : ItemNodes(g, w, i)) {
      if (group < 0 && g.group[node] >= 0) group = g.group[node];
      dist[size_t(node)] = 0;
      queue.push_back(node);
    }
    while (!queue.empty()) {
      const int32_t v = queue.front();
      queue.pop_front();
      for (int32_t u : back[size_t(v)])
        if (dist[size_t(u)] == kFar) {
          dist[size_t(u)] = dist[size_t(v)] + 1;
          queue.push_back(u);
        }
    }
    guide.distance.push_back(std::move(dist));
    const auto at = std::find(check.chain.begin(), check.chain.end(), group);
    guide.order.push_back(at == check.chain.end() ? 0 : int32_t(at - check.chain.begin()));
  }
  return guide;
}

// A move of the hero from one decision to the next.
struct TMove {
  uint8_t presses = 0;  // weapon keys before its first tick
  uint64_t states = 0;  // held in its first tick
  bool wait = false;    // a wait of kWaitTicks, else until the next decision
};

// The node of the search tree: the move that led to it from its parent.
struct TNode {
  int32_t parent = -1;
  TMove move;
  int32_t ticks = 0;
};

struct TEntry {
  int32_t node = 0;
  int64_t score = 0;
  int32_t place = 0;  // the hero's node in the graph
  std::unique_ptr<TSnapshot> state;
};

bool NearCreature(const World& w) {
  for (const TCreatureList& list : w.creatures)
    for (int32_t i = 1; i <= list.count; ++i) {
      const TCreature& c = list.slots[i];
      if (std::abs(c.x - w.hero.x) <= kWeaponReach * kBlock && std::abs(c.y - w.hero.y) <= kWeaponReach * kBlock)
        return true;
    }
  return false;
}

std::vector<TMove> MovesAt(const World& w) {
  std::vector<TMove> moves;
  const uint64_t steps[] = {0, HeldBit(kHeldLeft), HeldBit(kHeldRight), HeldBit(kHeldUp), HeldBit(kHeldDown)};
  const int32_t x = (w.hero.x / kBlock) * kBlock, y = (w.hero.y / kBlock) * kBlock;
  const bool open[] = {true, LeftOpen(w, x, w.hero.y), RightOpen(w, x, w.hero.y), UpOpen(w, w.hero.x, y),
                       DownOpen(w, w.hero.x, y)};
  const bool falls = ShouldFall(w, w.hero.x, w.hero.y);
  if (falls) moves.push_back(TMove{});
  else
    for (int k = 1; k < 5; ++k)
      if (open[k]) moves.push_back(TMove{0, steps[k], false});
  moves.push_back(TMove{0, 0, true});
  if (!NearCreature(w)) return moves;
  for (int32_t weapon = 0; weapon < kWeaponCount; ++weapon) {
    if (!kWeaponTable[weapon].worthTrying(w)) continue;
    const uint8_t presses = uint8_t(((weapon - WeaponIndex(w.weapon)) + kWeaponCount) % kWeaponCount);
    for (int k = 0; k < 5; ++k)
      if (k == 0 || (open[k] && !falls)) moves.push_back(TMove{presses, steps[k] | HeldBit(kHeldFire), false});
  }
  return moves;
}

std::vector<TSolveTick> TicksOf(const std::vector<TNode>& nodes, int32_t last) {
  std::vector<int32_t> path;
  for (int32_t n = last; n > 0; n = nodes[size_t(n)].parent) path.push_back(n);
  std::reverse(path.begin(), path.end());
  std::vector<TSolveTick> run;
  for (int32_t n : path) {
    const TNode& node = nodes[size_t(n)];
    run.push_back(TSolveTick{node.move.presses, node.move.states});
    for (int32_t t = 1; t < node.ticks; ++t) run.push_back(TSolveTick{});
  }
  return run;
}

}  // namespace

TTickEnd PlaySolveTick(World& w, const TSolveTick& tick) {
  w.events.Clear();
  PlayStep(w, TickInputOfBits(tick.states, tick.nextWeapon));
  if (w.events.Has(TEventKind::HeroDied)) return TTickEnd::Died;
  EndPlayStep(w);
  if (w.events.Has(TEventKind::RoomCompleted)) return TTickEnd::Completed;
  EarnNets(w);
  w.events.Clear();
  return TTickEnd::Going;
}

bool PlaysToCompletion(World& w, const std::vector<TSolveTick>& run) {
  for (size_t i = 0; i < run.size(); ++i) {
    const TTickEnd end = PlaySolveTick(w, run[i]);
    if (end == TTickEnd::Died) return false;
    if (end == TTickEnd::Completed) return i + 1 == run.size();
  }
  return false;
}

TSolveResult SolveRoom(const World& start, const TSolveLimits& limits) {
  // The limit is on the processor time the search takes, so that a machine
  // busy with other work gives it the same number of states.
  const auto began = std::chrono::steady_clock::now();
  const std::clock_t beganCpu = std::clock();
  auto elapsed = [&] { return double(std::clock() - beganCpu) / CLOCKS_PER_SEC; };
  auto wall = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  TSolveResult result;
  const TRoomGraph graph = HeroGraph(start);
  result.check = CheckRoom(start, graph);
  if (!result.check.winnable) {
    result.kind = TSolveResult::CheckFailed;
    result.seconds = elapsed();
    result.wallSeconds = wall();
    return result;
  }
  const TGuide guide = MakeGuide(start, graph, result.check);

  // The world the moves are played on: the room's blocks and settings, with
  // each state put back into it in turn (the room list is not needed).
  auto w = std::make_unique<World>();
  for (int32_t c = 0; c <= start.roomWidth + 1; ++c)
    for (int32_t r = 0; r <= start.roomHeight + 1; ++r) w->cells[c][r] = start.cells[c][r];
  w->roomWidth = start.roomWidth;
  w->roomHeight = start.roomHeight;
  w->itemCount = start.itemCount;
  std::copy(std::begin(start.items), std::end(start.items), std::begin(w->items));
  w->settings = start.settings;
  w->roomNumber = start.roomNumber;
  w->mapScale = start.mapScale;

  std::vector<TNode> nodes(1);
  std::vector<TEntry> beam(1);
  beam[0].state = std::make_unique<TSnapshot>();
  {
    World& s = *w;
    s.hero = start.hero;
    s.creatures = start.creatures;
    s.bombs = start.bombs;
    s.dynamites = start.dynamites;
    s.superWeapons = start.superWeapons;
    s.cork = start.cork;
    s.nets = start.nets;
    s.collected = start.collected;
    s.netsEarned = start.netsEarned;
    s.lives = start.lives;
    s.kills = start.kills;
    s.cameraX = start.cameraX;
    s.cameraY = start.cameraY;
    s.weapon = start.weapon;
    s.random = start.random;
    Save(s, *beam[0].state, nullptr);
  }
  std::unordered_set<uint64_t> seen;
  int32_t found = -1;
  int32_t mostTaken = 0;  // the most mugs any state has taken
  auto progress = [&] {
    return " (at most " + std::to_string(mostTaken) + " of " + std::to_string(start.itemCount) + " mugs taken)";
  };
  while (found < 0) {
    if (beam.empty()) {
      result.reason = "no state left: every run tried ends in a death or cuts off a mug" + progress();
      break;
    }
    if (result.states >= limits.maxStates) {
      result.reason = "the limit of " + std::to_string(limits.maxStates) + " states was reached" + progress();
      break;
    }
    if (elapsed() >= limits.maxSeconds) {
      result.reason = "the time limit of " + std::to_string(int(limits.maxSeconds)) + " s was reached" + progress();
      break;
    }
    std::vector<TEntry> next;
    for (TEntry& entry : beam) {
      Load(*entry.state, *w);
      const std::vector<TMove> moves = MovesAt(*w);
      for (const TMove& move : moves) {
        Load(*entry.state, *w);
        ++result.states;
        TTickEnd end = PlaySolveTick(*w, TSolveTick{move.presses, move.states});
        int32_t ticks = 1;
        while (end == TTickEnd::Going && ticks < kMoveTickLimit &&
               (move.wait ? ticks < kWaitTicks : w->hero.step < 11)) {
          end = PlaySolveTick(*w, TSolveTick{});
          ++ticks;
        }
        if (end == TTickEnd::Died) continue;
        nodes.push_back(TNode{entry.node, move, ticks});
        const int32_t id = int32_t(nodes.size()) - 1;
        if (end == TTickEnd::Completed) {
          found = id;
          break;
        }
        if (!seen.insert(Digest(*w)).second) continue;
        const int32_t toGo = guide.ToGo(*w);
        if (toGo >= kFar) continue;
        mostTaken = std::max<int32_t>(mostTaken, w->collected);
        TEntry child;
        child.node = id;
        child.place = guide.NodeOf(*w);
        child.score = int64_t(w->collected) * 1'000'000 - int64_t(toGo) * 100 - (move.wait ? 1 : 0);
        child.state = std::make_unique<TSnapshot>();
        Save(*w, *child.state, entry.state->random);
        next.push_back(std::move(child));
      }
      if (found >= 0) break;
    }
    if (found >= 0) break;
    std::stable_sort(next.begin(), next.end(), [](const TEntry& a, const TEntry& b) { return a.score > b.score; });
    beam.clear();
    std::unordered_map<int64_t, int32_t> kept;
    for (TEntry& e : next) {
      if (int32_t(beam.size()) >= limits.beamWidth) break;
      int32_t& n = kept[int64_t(e.place) * 256 + (e.score / 1'000'000)];
      if (n >= kKeptPerPlace) continue;
      ++n;
      beam.push_back(std::move(e));
    }
  }
  result.seconds = elapsed();
  result.wallSeconds = wall();
  if (found < 0) return result;
  result.run = TicksOf(nodes, found);
  // The run is played once more from the start, as a replay will play it.
  auto replay = std::make_unique<World>();
  *replay = start;
  if (!PlaysToCompletion(*replay, result.run)) {
    result.run.clear();
    result.reason = "the run found did not play to the end again";
  } else {
    result.kind = TSolveResult::Found;
  }
  result.seconds = elapsed();
  result.wallSeconds = wall();
  return result;
}
