#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "AllocationCounter.h"

namespace hollowmere {

// Side-by-side comparisons with the libraries a programmer could have taken instead of our own code. Both sides run
// within one benchmark, in turns of a short batch each, so that whatever else slows the machine meets both alike.
// Each iteration is one turn of both batches. The benchmark reports `ours_ns` and `peer_ns`, each side's time per
// call over all its batches, `ratio`, the one over the other, and `allocations`, what our side asked of memory per
// call.
class SideBySide {
public:
    explicit SideBySide(int64_t callsPerBatch) : callsPerBatch(callsPerBatch) {}

    // Runs one batch of each side, `ours()` and `peer()` being one call. The side that goes first changes from turn
    // to turn, so that neither always finds the caches as the other left them.
    template <class Ours, class Peer>
    void Turn(Ours&& ours, Peer&& peer) {
        if (turns++ % 2 == 0) {
            TimeOurs(ours);
            TimePeer(peer);
        } else {
            TimePeer(peer);
            TimeOurs(ours);
        }
    }

    void Report(benchmark::State& state) const;

private:
    static constexpr int CODE_LINE = 64;

    template <class Call>
    double SecondsOfBatch(Call& call) const {
        const auto start = std::chrono::steady_clock::now();
        for (int64_t i = 0; i < callsPerBatch; ++i) call();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Each side's batch is a function of its own that starts on a line of code, so that where the linker happens to
    // lay it, which any change elsewhere in the program moves, does not move how the processor fetches its loop: laid
    // anywhere, a loop over four listeners or four function objects ran a fifth slower or faster from one build to the
    // next. Our side's memory count is taken around its function, so that the count does not keep a register of our
    // loop that the peer's loop has free.
    template <class Call>
    void TimeOurs(Call& call) {
        const uint64_t allocationsBefore = AllocationCount();
        oursSeconds += TimeBatch(call);
        oursAllocations += AllocationCount() - allocationsBefore;
    }

    template <class Call>
    [[gnu::noinline, gnu::aligned(CODE_LINE)]] double TimeBatch(Call& call) const {
        return SecondsOfBatch(call);
    }

    template <class Call>
    void TimePeer(Call& call) {
        peerSeconds += TimeBatch(call);
    }

    int64_t callsPerBatch;
    int64_t turns = 0;
    double oursSeconds = 0;
    double peerSeconds = 0;
    uint64_t oursAllocations = 0;
};

}  // namespace hollowmere
