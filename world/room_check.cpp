// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/room_check.h"

#include <algorithm>
#include <cstdlib>

#include "world/grid_move.h"

namespace {

// The moves of the hero deciding in the cell of column c, row r: the one
// fall when nothing carries him there, else the moves the walkers' tests
// allow.
void MovesFrom(const World& w, const TRoomGraph& g, int32_t c, int32_t r, std::vector<int32_t>& out) {
  const int32_t x = (c - 1) * kBlock, y = (r - 1) * kBlock;
  if (ShouldFall(w, x, y)) {
    out.push_back(g.Node(c, r + 1));
    return;
  }
  if (LeftOpen(w, x, y)) out.push_back(g.Node(c - 1, r));
  if (RightOpen(w, x, y)) out.push_back(g.Node(c + 1, r));
  if (UpOpen(w, x, y)) out.push_back(g.Node(c, r - 1));
  if (DownOpen(w, x, y)) out.push_back(g.Node(c, r + 1));
}

// Tarjan's strongly connected components over the nodes reached from
// `start`, without recursion (a 99 x 99 room is too deep for the stack).
// Groups are numbered as they are closed, so a move never leads to a group
// of a higher number; nodes not reached keep group -1.
void GroupNodes(TRoomGraph& g, int32_t start) {
  const int32_t n = g.Nodes();
  g.group.assign(size_t(n), -1);
  g.groups = 0;
  std::vector<int32_t> index(size_t(n), -1), low(size_t(n), 0), next(size_t(n), 0);
  std::vector<int32_t> stack, path;
  std::vector<char> onStack(size_t(n), 0);
  int32_t counter = 0;
  auto open = [&](int32_t v) {
    index[v] = low[v] = counter++;
    next[v] = g.first[v];
    stack.push_back(v);
    onStack[v] = 1;
    path.push_back(v);
  };
  open(start);
  while (!path.empty()) {
    const int32_t v = path.back();
    if (next[v] < g.first[v + 1]) {
      const int32_t u = g.to[next[v]++];
      if (index[u] < 0) open(u);
      else if (onStack[u]) low[v] = std::min(low[v], index[u]);
      continue;
    }
    path.pop_back();
    if (!path.empty()) low[path.back()] = std::min(low[path.back()], low[v]);
    if (low[v] != index[v]) continue;
    int32_t u;
    do {
      u = stack.back();
      stack.pop_back();
      onStack[u] = 0;
      g.group[u] = g.groups;
    } while (u != v);
    ++g.groups;
  }
}

int32_t StartNode(const TRoomGraph& g, const World& w) {
  const int32_t c = w.hero.x / kBlock + 1, r = w.hero.y / kBlock + 1;
  if (w.hero.x < 0 || w.hero.y < 0 || c > g.width || r > g.height) return -1;
  return g.Node(c, r);
}

}  // namespace

TRoomGraph HeroGraph(const World& w) {
  TRoomGraph g;
  g.width = w.roomWidth;
  g.height = w.roomHeight;
  const int32_t n = g.Nodes();
  g.first.reserve(size_t(n) + 1);
  g.to.reserve(size_t(n) * 3);
  for (int32_t r = 1; r <= g.height; ++r)
    for (int32_t c = 1; c <= g.width; ++c) {
      g.first.push_back(int32_t(g.to.size()));
      MovesFrom(w, g, c, r, g.to);
    }
  g.first.push_back(int32_t(g.to.size()));
  const int32_t start = StartNode(g, w);
  if (start >= 0) {
    GroupNodes(g, start);
  } else {
    g.group.assign(size_t(n), -1);
  }
  return g;
}

std::vector<int32_t> ItemNodes(const TRoomGraph& g, const World& w, int32_t item) {
  // The hero decides at whole blocks; he takes an item when the item lies
  // less than a block away both ways (the difference divided by a block,
  // truncated, is 0): at most two columns and two rows.
  const TItem& it = w.items[item];
  std::vector<int32_t> nodes;
  for (int32_t c = it.x / kBlock; c <= it.x / kBlock + 2; ++c)
    for (int32_t r = it.y / kBlock; r <= it.y / kBlock + 2; ++r) {
      if (c < 1 || r < 1 || c > g.width || r > g.height) continue;
      if ((it.x - (c - 1) * kBlock) / kBlock != 0 || (it.y - (r - 1) * kBlock) / kBlock != 0) continue;
      nodes.push_back(g.Node(c, r));
    }
  return nodes;
}

TRoomCheck CheckRoom(const World& w) { return CheckRoom(w, HeroGraph(w)); }

TRoomCheck CheckRoom(const World& w, const TRoomGraph& g) {
  TRoomCheck check;
  check.startColumn = w.hero.x / kBlock + 1;
  check.startRow = w.hero.y / kBlock + 1;
  const int32_t start = StartNode(g, w);
  check.solidStart = start >= 0 && !ShouldFall(w, w.hero.x, w.hero.y);

  // The group each mug is had in: of the cells it can be taken from, the
  // first one the hero reaches. A mug that no reached cell gives cannot be had.
  std::vector<int32_t> mugOf(size_t(g.groups), 0);  // a mug of each group (1-based), 0 none
  for (int32_t i = 1; i <= w.itemCount; ++i) {
    if (w.items[i].taken != 0) continue;
    int32_t home = -1;
    for (int32_t node : ItemNodes(g, w, i))
      if (g.group[node] >= 0) {
        home = node;
        break;
      }
    if (home < 0) {
      check.unreachable = true;
      check.mugColumn = w.items[i].x / kBlock + 1;
      check.mugRow = w.items[i].y / kBlock + 1;
      return check;
    }
    if (mugOf[g.group[home]] == 0) mugOf[g.group[home]] = i;
  }
  const int32_t wanted = int32_t(std::count_if(mugOf.begin(), mugOf.end(), [](int32_t m) { return m != 0; }));

  // The longest path of groups from the start's, counted in groups with mugs:
  // every move leads to a lower group number, so the groups in falling order
  // are in the order of the moves.
  std::vector<std::vector<int32_t>> members(size_t(g.groups));
  for (int32_t v = 0; v < g.Nodes(); ++v)
    if (g.group[v] >= 0) members[g.group[v]].push_back(v);
  std::vector<int32_t> best(size_t(g.groups), -1), from(size_t(g.groups), -1);
  int32_t top = g.groups - 1;  // the start's group closes last
  if (top >= 0) best[top] = mugOf[top] != 0 ? 1 : 0;
  int32_t end = top;
  for (int32_t k = top; k >= 0; --k) {
    if (best[k] < 0) continue;
    if (best[k] > best[end]) end = k;
    for (int32_t v : members[k])
      for (int32_t e = g.first[v]; e < g.first[v + 1]; ++e) {
        const int32_t h = g.group[g.to[e]];
        if (h == k) continue;
        const int32_t through = best[k] + (mugOf[h] != 0 ? 1 : 0);
        if (through > best[h]) {
          best[h] = through;
          from[h] = k;
        }
      }
  }
  std::vector<int32_t> path;
  for (int32_t k = end; k >= 0; k = from[k])
    if (mugOf[k] != 0) path.push_back(k);
  std::reverse(path.begin(), path.end());
  if (top < 0 || best[end] == wanted) {
    check.winnable = true;
    check.chain = path;
    return check;
  }
  // A mug off the best path, and the nearest mug on it: one drop with no way
  // back parts them.
  for (int32_t k = top; k >= 0; --k) {
    if (mugOf[k] == 0 || std::find(path.begin(), path.end(), k) != path.end()) continue;
    const TItem& mug = w.items[mugOf[k]];
    check.mugColumn = mug.x / kBlock + 1;
    check.mugRow = mug.y / kBlock + 1;
    int32_t other = path.front();
    for (int32_t p : path)
      if (std::abs(p - k) < std::abs(other - k)) other = p;
    const TItem& o = w.items[mugOf[other]];
    check.otherColumn = o.x / kBlock + 1;
    check.otherRow = o.y / kBlock + 1;
    break;
  }
  return check;
}

std::string RoomCheckLine(const TRoomCheck& check) {
  auto cell = [](int32_t c, int32_t r) { return "column " + std::to_string(c) + ", row " + std::to_string(r); };
  std::string line = check.Passed() ? "winnable: " : "not winnable: ";
  if (check.winnable) line += "every mug can be had in one run";
  else if (check.unreachable) line += "no way to the mug at " + cell(check.mugColumn, check.mugRow);
  else
    line += "the mug at " + cell(check.mugColumn, check.mugRow) + " cannot be had together with the one at " +
            cell(check.otherColumn, check.otherRow) + " (a drop with no way back)";
  line += check.solidStart ? "; the hero starts on solid ground"
                           : "; the hero starts in mid-air at " + cell(check.startColumn, check.startRow);
  return line;
}
