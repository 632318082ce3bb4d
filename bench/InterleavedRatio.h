#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// Runs a bare reference and the subject in turn in every iteration, so that both see the same
// machine (other programs, clock frequency, caches), and reports the subject's time as the
// benchmark's time (register with UseManualTime) and, as counters, the reference's time and the
// ratio of the two: a figure that holds on any machine. Times are the thread's processor time,
// so that a pause while other programs run counts for neither; each is read around a batch of
// `batch` calls, so that reading the clock costs nothing that matters.
namespace quarvex::bench {

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// reference(k) and subject(k) for k = 0 .. batch - 1; prepare(k), untimed, before them (the
// copies of a schedule that the subject edits).
template <class Reference, class Subject, class Prepare>
void RunInterleaved(benchmark::State& state, int batch, Reference reference, Subject subject,
                    Prepare prepare) {
    double referenceSeconds = 0;
    double subjectSeconds = 0;
    for (auto _ : state) {
        for (int k = 0; k < batch; ++k) {
            prepare(k);
        }
        const double t0 = ThreadSeconds();
        for (int k = 0; k < batch; ++k) {
            reference(k);
        }
        const double t1 = ThreadSeconds();
        for (int k = 0; k < batch; ++k) {
            subject(k);
        }
        const double t2 = ThreadSeconds();
        referenceSeconds += t1 - t0;
        subjectSeconds += t2 - t1;
        state.SetIterationTime((t2 - t1) / batch);
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    state.counters["bare_us"] = referenceSeconds / calls * 1e6;
    state.counters["x_bare"] = subjectSeconds / referenceSeconds;
}

template <class Reference, class Subject>
void RunInterleaved(benchmark::State& state, int batch, Reference reference, Subject subject) {
    RunInterleaved(state, batch, reference, subject, [](int) {});
}

} // namespace quarvex::bench
