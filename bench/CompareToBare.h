#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// A benchmark's figure that holds on any machine: the program's code and a bare reference loop
// doing the same work, timed alternately in the same program on this thread's processor
// clock, and the ratio of the two.
namespace quarvex::bench {

// This thread's processor time for `calls` runs of `run`, in seconds.
template <class Run> double CpuSeconds(int calls, Run&& run) {
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (int call = 0; call < calls; ++call) {
        benchmark::DoNotOptimize(run());
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) +
           1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
}

// Runs `program` and `bare` alternately, `calls` of each per iteration, and reports the times
// per call (program_us, bare_us) and their ratio.
template <class Program, class Bare>
void CompareToBare(benchmark::State& state, int calls, Program&& program, Bare&& bare) {
    double programSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        programSeconds += CpuSeconds(calls, program);
        bareSeconds += CpuSeconds(calls, bare);
    }
    const double perCall = 1e6 / (static_cast<double>(state.iterations()) * calls);
    state.counters["program_us"] = programSeconds * perCall;
    state.counters["bare_us"] = bareSeconds * perCall;
    state.counters["ratio"] = bareSeconds > 0 ? programSeconds / bareSeconds : 0;
}

} // namespace quarvex::bench
