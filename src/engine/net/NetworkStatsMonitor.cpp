/*
 * Keeps a running total and a sample count per metric number; reading a number that was never
 * added to gives 0 and creates no entry for it.
 */
#include "engine/net/NetworkStatsMonitor.h"

namespace engine {

void NetworkStatsMonitor::AddMetric(int metric, double value) {
    Counter& counter = counters[metric];
    counter.total += value;
    ++counter.samples;
}

double NetworkStatsMonitor::Metric(int metric) const {
    const auto found = counters.find(metric);
    return found == counters.end() ? 0 : found->second.total;
}

int NetworkStatsMonitor::SampleCount(int metric) const {
    const auto found = counters.find(metric);
    return found == counters.end() ? 0 : found->second.samples;
}

}  // namespace engine
