#include "PeerRatio.h"

#include <chrono>
#include <map>

namespace hollowmere {
namespace {

double NowSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

std::map<std::string, double>& PeerNanoseconds() {
    static std::map<std::string, double> peers;
    return peers;
}

}  // namespace

PeerTimer::PeerTimer(benchmark::State& state) : state(state), startSeconds(NowSeconds()) {}

double PeerTimer::NanosecondsPerIteration() const {
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    return (NowSeconds() - startSeconds) * 1e9 / iterations;
}

void PeerTimer::KeepAsPeer(const std::string& pair) { PeerNanoseconds()[pair] = NanosecondsPerIteration(); }

void PeerTimer::ReportRatio(const std::string& pair) {
    const auto peer = PeerNanoseconds().find(pair);
    if (peer == PeerNanoseconds().end() || peer->second <= 0) return;
    state.counters["ratio"] = NanosecondsPerIteration() / peer->second;
}

}  // namespace hollowmere
