#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace hollowmere {

// Side-by-side comparisons with the libraries a programmer could have taken instead of our own code. The peer's
// benchmark runs first and keeps its time per iteration; ours then reports `ratio`, its own time over the peer's,
// so that both figures come from one run on however busy a machine.
class PeerTimer {
public:
    explicit PeerTimer(benchmark::State& state);

    // Stores the time per iteration of the peer under `pair`.
    void KeepAsPeer(const std::string& pair);
    // Reports this benchmark's time over the peer's of the same `pair`, if the peer ran.
    void ReportRatio(const std::string& pair);

private:
    double NanosecondsPerIteration() const;

    benchmark::State& state;
    double startSeconds;
};

}  // namespace hollowmere
