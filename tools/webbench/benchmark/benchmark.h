// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of Google Benchmark's interface the game's benchmarks use, for a
// build that has no Google Benchmark (the browser's, run under node): the same
// benchmark sources then measure the same work there. Each benchmark runs for
// about half a second of measured processor time (or its fixed iterations)
// and prints its mean processor time per iteration, as Google Benchmark's
// "CPU" column does.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace benchmark {

// Processor time the process has used, in seconds.
double CpuSeconds();

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

class State {
 public:
  static constexpr int64_t kUntilTime = -1;  // as many iterations as fit the time

  explicit State(int64_t maxIterations) : max_(maxIterations) {}

  struct Iterator {
    State* state;
    bool operator!=(const Iterator&) const { return state->KeepRunning(); }
    void operator++() {}
    int operator*() const { return 0; }
  };
  Iterator begin() { return {this}; }
  Iterator end() { return {this}; }

  void PauseTiming() { measured_ += CpuSeconds() - started_; }
  void ResumeTiming() { started_ = CpuSeconds(); }
  void SkipWithError(const char* message) {
    error_ = message;
    max_ = 0;
  }
  void SetItemsProcessed(int64_t) {}
  int64_t iterations() const { return done_; }
  int64_t range(size_t = 0) const { return 0; }

  std::map<std::string, double> counters;
  double Seconds() const { return measured_; }
  const std::string& Error() const { return error_; }

 private:
  static constexpr double kMinSeconds = 0.5;

  // Closes the iteration that ran (if any) and tells whether another runs.
  bool KeepRunning() {
    if (done_ > 0) measured_ += CpuSeconds() - started_;
    const bool more = max_ == kUntilTime ? Seconds() < kMinSeconds : done_ < max_;
    if (!more) return false;
    ++done_;
    started_ = CpuSeconds();
    return true;
  }

  int64_t max_;
  int64_t done_ = 0;
  double started_ = 0;
  double measured_ = 0;
  std::string error_;
};

struct Benchmark {
  std::string name;
  std::function<void(State&)> run;
  TimeUnit unit = kNanosecond;
  int64_t iterations = State::kUntilTime;
  Benchmark* Unit(TimeUnit u) {
    unit = u;
    return this;
  }
  Benchmark* Iterations(int64_t n) {
    iterations = n;
    return this;
  }
};

std::vector<Benchmark*>& Registered();
Benchmark* Register(const char* name, void (*run)(State&));

template <class T>
inline void DoNotOptimize(T const& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

}  // namespace benchmark

#define BENCHMARK_JOIN2(a, b) a##b
#define BENCHMARK_JOIN(a, b) BENCHMARK_JOIN2(a, b)
#define BENCHMARK(fn) \
  [[maybe_unused]] static ::benchmark::Benchmark* BENCHMARK_JOIN(benchmark_, __LINE__) = ::benchmark::Register(#fn, fn)
