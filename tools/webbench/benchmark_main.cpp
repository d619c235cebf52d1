// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the registered benchmarks whose names hold the first argument (all
// without one) and prints each one's mean time per iteration and counters.
#include <cstdio>
#include <string>

#include "benchmark/benchmark.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// Under node: the process's user and system time.
EM_JS(double, node_cpu_seconds, (), {
  const used = process.cpuUsage();
  return (used.user + used.system) / 1e6;
});
#else
#include <ctime>
#endif

namespace benchmark {
double CpuSeconds() {
#ifdef __EMSCRIPTEN__
  return node_cpu_seconds();
#else
  return double(std::clock()) / CLOCKS_PER_SEC;
#endif
}

std::vector<Benchmark*>& Registered() {
  static std::vector<Benchmark*> all;
  return all;
}
Benchmark* Register(const char* name, void (*run)(State&)) {
  Registered().push_back(new Benchmark{name, run});
  return Registered().back();
}
}  // namespace benchmark

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // The game in a browser yields to it from its loops; yielding once here
  // makes the measured code carry the same unwinding instrumentation.
  emscripten_sleep(0);
#endif
  const std::string filter = argc > 1 ? argv[1] : "";
  for (benchmark::Benchmark* b : benchmark::Registered()) {
    if (b->name.find(filter) == std::string::npos) continue;
    benchmark::State state(b->iterations);
    b->run(state);
    if (!state.Error().empty()) {
      std::printf("%-32s skipped: %s\n", b->name.c_str(), state.Error().c_str());
      continue;
    }
    const double scale = b->unit == benchmark::kMillisecond ? 1e3 : b->unit == benchmark::kMicrosecond ? 1e6 : 1e9;
    const char* unit = b->unit == benchmark::kMillisecond ? "ms" : b->unit == benchmark::kMicrosecond ? "us" : "ns";
    const double each = state.iterations() > 0 ? state.Seconds() / double(state.iterations()) * scale : 0;
    std::printf("%-32s %10.1f %s  %8lld iterations", b->name.c_str(), each, unit, (long long)state.iterations());
    for (const auto& [name, value] : state.counters) std::printf("  %s=%g", name.c_str(), value);
    std::printf("\n");
  }
  return 0;
}
