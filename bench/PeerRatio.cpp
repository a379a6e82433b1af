/*
 * Turns the summed seconds and allocation counts into per-call counters; with no turn taken it
 * reports nothing, which also avoids dividing by zero.
 */
#include "PeerRatio.h"

namespace hollowmere {

void SideBySide::Report(benchmark::State& state) const {
    if (turns == 0) return;
    const double calls = static_cast<double>(turns * callsPerBatch);
    state.counters["ours_ns"] = oursSeconds * 1e9 / calls;
    state.counters["peer_ns"] = peerSeconds * 1e9 / calls;
    if (peerSeconds > 0) state.counters["ratio"] = oursSeconds / peerSeconds;
    state.counters["allocations"] = static_cast<double>(oursAllocations) / calls;
}

}  // namespace hollowmere
