// The room prover: plays each room of the campaign headless, with the game's
// own rules, by a simple player that walks the hero to the mugs and answers
// creatures with the weapons the room's source asks for, and keeps the game
// as a recording when it completes the room. The recordings it keeps are the
// proofs that tests/campaign replays.
//
//   prove_rooms SOURCE_FOLDER ROOM_FOLDER OUT_FOLDER [NN ...]
//
// Each room is played alone (a room list of one), so that its recording
// depends on no other room's file. A game that loses every life or runs too
// long is played again with the next clock at start (the clock seeds the
// random numbers), up to a limit; the kept game is the first that completes.
//
// The player's plan is the source's '>' lines, in order, then "collect":
//
//   > go C R        walk to column C, row R (1-based) by the shortest way
//   > select N      choose weapon N (0 bomb, 1 dynamite, 2 laser, 3 cork, 4 net)
//   > fire          use the chosen weapon once, standing
//   > hold fire     keep the fire key held while walking ("> let fire" lets go)
//   > wait N        stand still for N ticks
//   > guard on|off  set down a bomb and step back when a creature comes along
//                   the hero's row (on at the start)
//   > collect       take every mug left, in an order that keeps the rest in reach
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "shell/main_form.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

struct TStep {
  std::string verb;
  int a = 0, b = 0;
};

struct TSource {
  std::string number, name;
  std::vector<TStep> plan;
};

TSource ReadSource(const fs::path& path) {
  TSource s;
  s.number = path.stem().string();
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (s.name.empty()) {
      s.name = line;
      continue;
    }
    if (line.empty() || line[0] != '>') continue;
    std::istringstream words(line.substr(1));
    TStep step;
    words >> step.verb;
    if (step.verb == "hold" || step.verb == "let" || step.verb == "guard") {
      std::string what;
      words >> what;
      step.a = (what == "fire" || what == "on") ? 1 : 0;
    } else {
      words >> step.a >> step.b;
    }
    s.plan.push_back(step);
  }
  s.plan.push_back({"collect"});
  return s;
}

using TPos = std::pair<int, int>;  // column, row, 1-based

World& W() { return Main.world; }
bool Wall(int c, int r) { return IsWall(W().cells[c][r]); }
bool Ladder(int c, int r) { return IsLadder(W().cells[c][r]); }
bool Solid(int c, int r) { return W().cells[c][r].solid == 1; }
bool Falls(int c, int r) { return r < W().roomHeight && !Solid(c, r + 1) && !Ladder(c, r); }

// The moves of the hero from a cell by the blocks alone: a fall, or the four
// steps the grid allows.
std::vector<std::pair<TPos, int>> Moves(TPos p) {
  const auto [c, r] = p;
  if (Falls(c, r)) return {{{c, r + 1}, 0}};
  std::vector<std::pair<TPos, int>> out;
  if (c > 1 && !Wall(c - 1, r)) out.push_back({{c - 1, r}, 1});
  if (c < W().roomWidth && !Wall(c + 1, r)) out.push_back({{c + 1, r}, 2});
  if (Ladder(c, r) && r > 1 && !Wall(c, r - 1)) out.push_back({{c, r - 1}, 3});
  if (r < W().roomHeight && !Wall(c, r + 1)) out.push_back({{c, r + 1}, 4});
  return out;
}

// Distances from a cell and the first move of a shortest way to each cell.
struct TWays {
  std::map<TPos, int> distance, firstMove;
};

// A cell a creature is about to reach: the hero keeps out of it.
bool Danger(TPos p) {
  const int32_t x = (p.first - 1) * kBlock, y = (p.second - 1) * kBlock;
  for (const TCreatureList* list : {&W().tortai, &W().kazkas, &W().puodukai})
    for (int i = 1; i <= list->count; ++i) {
      const TCreature& k = list->slots[i];
      if (!k.netted && std::abs(k.x - x) + std::abs(k.y - y) < 150) return true;
    }
  return false;
}

TWays Ways(TPos from, bool careful = false) {
  TWays w;
  std::deque<TPos> open{from};
  w.distance[from] = 0;
  w.firstMove[from] = 0;
  while (!open.empty()) {
    const TPos p = open.front();
    open.pop_front();
    for (const auto& [q, move] : Moves(p))
      if (!w.distance.count(q) && !(careful && Danger(q))) {
        w.distance[q] = w.distance[p] + 1;
        w.firstMove[q] = p == from ? move : w.firstMove[p];
        open.push_back(q);
      }
  }
  return w;
}

TPos HeroCell() { return {W().hero.x / kBlock + 1, W().hero.y / kBlock + 1}; }

uint16_t DirectionKey(int move) {
  switch (move) {
    case 1: return vk::Left;
    case 2: return vk::Right;
    case 3: return vk::Up;
    case 4: return vk::Down;
  }
  return 0;
}

// The mug to take next: the nearest whose cell leaves every other mug in reach.
bool NextMug(TPos from, TPos& target, int variant) {
  std::vector<TPos> left;
  for (int i = 1; i <= W().itemCount; ++i)
    if (!W().items[i].taken) left.push_back({W().items[i].x / kBlock + 1, W().items[i].y / kBlock + 1});
  if (left.empty()) return false;
  const TWays here = Ways(from);
  int best = -1;
  std::vector<std::pair<int, TPos>> keeping;
  for (const TPos& m : left) {
    if (!here.distance.count(m)) continue;
    const TWays there = Ways(m);
    const bool keeps = std::all_of(left.begin(), left.end(), [&](const TPos& o) { return there.distance.count(o) > 0; });
    if (keeps) keeping.push_back({here.distance.at(m), m});
  }
  std::sort(keeping.begin(), keeping.end());
  if (!keeping.empty()) {
    // Another try of the room takes now and then the second nearest.
    const size_t pick = (variant % 3 == 2 && keeping.size() > 1) ? 1 : 0;
    target = keeping[pick].second;
    return true;
  }
  if (best < 0) {  // nothing keeps the rest: take the nearest reachable one
    for (const TPos& m : left)
      if (here.distance.count(m) && (best < 0 || here.distance.at(m) < best)) best = here.distance.at(m), target = m;
  }
  return best >= 0;
}

// A creature walking the hero's row toward him, 2 to 5 blocks away with no
// wall between: the side it comes from (-1 left, +1 right), else 0.
int Threat() {
  const THero& h = W().hero;
  int side = 0, nearest = 1 << 30;
  for (const TCreatureList* list : {&W().tortai, &W().kazkas, &W().puodukai})
    for (int i = 1; i <= list->count; ++i) {
      const TCreature& k = list->slots[i];
      if (k.netted || k.falling || std::abs(k.y - h.y) >= kBlock) continue;
      const int dx = k.x - h.x;
      if (std::abs(dx) < 100 || std::abs(dx) > 300) continue;
      const int s = dx > 0 ? 1 : -1;
      bool clear = true;
      const TPos at = HeroCell();
      for (int c = at.first + s; c != k.x / kBlock + 1; c += s) clear = clear && !Wall(c, at.second);
      if (clear && std::abs(dx) < nearest) nearest = std::abs(dx), side = s;
    }
  return side;
}

// How far the hero can walk from his cell along his row in direction s
// without a wall, up to n blocks (a fall ends the walk too).
int Room(int s, int n) {
  TPos p = HeroCell();
  int k = 0;
  while (k < n) {
    const int c = p.first + s;
    if (c < 1 || c > W().roomWidth || Wall(c, p.second)) break;
    p.first = c;
    ++k;
    if (Falls(p.first, p.second)) break;
  }
  return k;
}

struct TPlayer {
  std::vector<TStep> plan;
  size_t next = 0;
  int waitLeft = 0;
  bool holdFire = false, guard = true;
  // The guard's errand: a charge set down, the block to step back to, and
  // ticks left to stand clear.
  bool guarding = false;
  TPos retreat{};
  int guardLeft = 0;

  int variant = 0;
  void Restart(int v) {
    next = 0, waitLeft = 0, holdFire = false, guard = true, guarding = false;
    variant = v;
    startWait = (v % 4) * 23;
  }
  int startWait = 0;

  // The keys to hold for the coming tick.
  std::set<uint16_t> Keys() {
    std::set<uint16_t> keys;
    const THero& h = W().hero;
    const bool deciding = h.step >= 11;
    if (holdFire) keys.insert(vk::Letter('Z'));
    if (guarding) {
      if (--guardLeft <= 0) guarding = false;
      if (deciding && !h.falling && HeroCell() != retreat) {
        const TWays ways = Ways(HeroCell());
        if (ways.firstMove.count(retreat)) keys.insert(DirectionKey(ways.firstMove.at(retreat)));
      }
      return keys;
    }
    if (deciding && !h.falling && guard && W().selection % 5 == 0) {
      const int side = Threat();
      if (side != 0) {
        // A place out of the blast the hero can reach before it: two blocks
        // along the row away from the creature, or off the row by a ladder
        // or a drop, at most four moves away.
        const TPos at = HeroCell();
        const TWays ways = Ways(at);
        int near = 1 << 30;
        for (const TCreatureList* list : {&W().tortai, &W().kazkas, &W().puodukai})
          for (int i = 1; i <= list->count; ++i)
            if (std::abs(list->slots[i].y - h.y) < kBlock) near = std::min(near, std::abs(list->slots[i].x - h.x));
        bool found = false;
        int bestSteps = 5;
        for (const auto& [cell, steps] : ways.distance) {
          const int dc = cell.first - at.first, dr = cell.second - at.second;
          const bool inBlast = (dr == 0 && std::abs(dc) <= 1) || (dc == 0 && dr == -1);
          const bool towardIt = dr == 0 && dc * side > 0;
          const bool besideIt = std::abs(dr) <= 1 && dc * side > 0;
          if (inBlast || towardIt || besideIt || steps >= bestSteps) continue;
          // A creature this close passes the bomb before it blasts unless
          // the hero is three blocks back.
          if (dr == 0 && std::abs(dc) < (near < 180 ? 3 : 2)) continue;
          bestSteps = steps;
          retreat = cell;
          found = true;
        }
        if (found) {
          guarding = true;
          guardLeft = 75;
          keys.insert(vk::Letter('Z'));
          return keys;
        }
      }
    }
    if (startWait > 0) {
      --startWait;
      return keys;
    }
    if (deciding && !h.falling) {
      // A creature about to touch: step to the neighbour cell farthest from
      // every creature, or stay.
      auto nearest = [&](int32_t x, int32_t y) {
        int d = 1 << 30;
        for (const TCreatureList* list : {&W().tortai, &W().kazkas, &W().puodukai})
          for (int i = 1; i <= list->count; ++i)
            if (!list->slots[i].netted)
              d = std::min(d, std::abs(list->slots[i].x - x) + std::abs(list->slots[i].y - y));
        return d;
      };
      if (nearest(h.x, h.y) <= 110) {
        int bestMove = 0, bestDistance = nearest(h.x, h.y);
        for (const auto& [q, move] : Moves(HeroCell())) {
          const int d = nearest((q.first - 1) * kBlock, (q.second - 1) * kBlock);
          if (d > bestDistance) bestDistance = d, bestMove = move;
        }
        if (bestMove != 0) keys.insert(DirectionKey(bestMove));
        return keys;
      }
    }
    while (next < plan.size()) {
      TStep& s = plan[next];
      if (s.verb == "wait") {
        if (waitLeft == 0) waitLeft = s.a;
        if (--waitLeft > 0) return keys;
        ++next;
        return keys;
      }
      if (s.verb == "hold" || s.verb == "let") {
        holdFire = s.a == 1;
        ++next;
        continue;
      }
      if (s.verb == "guard") {
        guard = s.a == 1;
        ++next;
        continue;
      }
      if (s.verb == "select") {
        if (W().selection % 5 == s.a) {
          ++next;
          continue;
        }
        pressEnter = true;
        return keys;
      }
      if (!deciding || h.falling) return keys;
      if (s.verb == "fire") {
        keys.insert(vk::Letter('Z'));
        ++next;
        return keys;
      }
      TPos target;
      if (s.verb == "go") {
        target = {s.a, s.b};
      } else if (s.verb == "collect") {
        if (!NextMug(HeroCell(), target, variant)) return keys;
      } else {
        std::fprintf(stderr, "unknown step '%s'\n", s.verb.c_str());
        ++next;
        continue;
      }
      if (HeroCell() == target && s.verb == "go") {
        ++next;
        continue;
      }
      const TWays ways = Ways(HeroCell(), true);
      if (ways.firstMove.count(target) && HeroCell() != target) keys.insert(DirectionKey(ways.firstMove.at(target)));
      return keys;
    }
    return keys;
  }
  bool pressEnter = false;
};

struct TResult {
  bool won = false;
  int ticks = 0, deaths = 0;
  std::string recording;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TResult Play(const fs::path& roomFile, const TSource& source, uint32_t clock, int variant) {
  THeadlessPlatform& h = Headless();
  ResetWorld();
  const std::string folder = MakeGameFolder();
  fs::copy_file(roomFile, fs::path(GamePath("Kambariai")) / roomFile.filename());
  std::ofstream(GamePath("Kambariai/info.MG"), std::ios::binary) << Utf8ToCp1257(source.name + ".MG") << "\r\n";
  const fs::path tapes = fs::path(folder) / "tapes";
  fs::create_directories(tapes);
  Main.tape.SetFolder(tapes.string() + "/", "tests");
  h.now = clock;
  StartGame();
  Application.Guard([] { Main.MouseMove(400, 195); });
  Application.Guard([] { Main.MouseDown(400, 195); });
  TPlayer player;
  player.plan = source.plan;
  player.Restart(variant);
  TResult result;
  uint8_t lives = W().lives;
  for (int tick = 1; tick <= 9000 && Main.DXTimer.Enabled(); ++tick) {
    player.pressEnter = false;
    h.held.clear();
    for (uint16_t k : player.Keys()) h.held.insert(k);
    char before[400];
    {
      const THero& he = W().hero;
      int n = std::snprintf(before, sizeof before, "tick %d hero %d,%d step %d guarding %d keys %zu |", tick, he.x,
                            he.y, he.step, player.guarding, h.held.size());
      for (const TCreatureList* list : {&W().tortai, &W().kazkas, &W().puodukai})
        for (int i = 1; i <= list->count && n < 350; ++i)
          n += std::snprintf(before + n, sizeof before - size_t(n), " %d,%d", list->slots[i].x, list->slots[i].y);
    }
    if (player.pressEnter) {
      Main.KeyPressed(vk::Return);
      Application.Guard([] { Main.KeyDown(vk::Return, false); });
    }
    Ticks(1);
    result.ticks = tick;
    if (W().lives < lives) {
      ++result.deaths;
      if (std::getenv("PROVE_TRACE")) std::fprintf(stderr, "death: %s\n", before);
      player.Restart(variant + result.deaths);
    }
    lives = W().lives;
  }
  result.won = Main.Walpaper.Enabled() && Main.titleScreen == 2;
  Main.tape.Finish(Main);
  Main.tape.SetFolder("", "");
  for (const auto& entry : fs::directory_iterator(tapes)) result.recording = ReadAll(entry.path());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: prove_rooms SOURCE_FOLDER ROOM_FOLDER OUT_FOLDER [NN ...]\n");
    return 2;
  }
  const fs::path sources = argv[1], rooms = argv[2], out = argv[3];
  const std::set<std::string> only(argv + 4, argv + argc);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(sources))
    if (entry.path().extension() == ".room") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  int failed = 0;
  for (const fs::path& file : files) {
    const TSource source = ReadSource(file);
    if (!only.empty() && !only.count(source.number)) continue;
    const fs::path roomFile = rooms / fs::u8path(source.name + ".MG");
    TResult best;
    uint32_t clock = 1000;
    for (int attempt = 0; attempt < (std::getenv("PROVE_TRACE") ? 1 : 8); ++attempt, clock += 37) {
      const TResult r = Play(roomFile, source, clock, attempt);
      if (r.won && (!best.won || r.deaths < best.deaths)) best = r;
      if (best.won && best.deaths == 0) break;
      if (best.won && attempt >= 9) break;
    }
    std::printf("%s %-32s %s ticks %d deaths %d\n", source.number.c_str(), source.name.c_str(),
                best.won ? "won " : "LOST", best.ticks, best.deaths);
    std::fflush(stdout);
    if (!best.won) {
      ++failed;
      continue;
    }
    std::ofstream(out / (source.number + ".rec"), std::ios::binary) << best.recording;
  }
  return failed == 0 ? 0 : 1;
}
