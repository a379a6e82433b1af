/*
 * Forwards package counts as metrics, and drops them when there is no monitor.
 */
#include "game/net/CustomNetStats.h"

#include "engine/net/NetworkStatsMonitor.h"

namespace hollowmere {

void CustomNetStats::UpdatePackageStats(int sentPackages, int receivedPackages) {
    // Zero skips the Logic metrics but not the Average ones: 3 sent and 0 received adds three
    // metrics, not four.
    if (sentPackages != 0) Add(CustomMetric::LogicPackagesSent, sentPackages);
    if (receivedPackages != 0) Add(CustomMetric::LogicPackagesReceived, receivedPackages);
    Add(CustomMetric::AveragePackagesSent, sentPackages);
    Add(CustomMetric::AveragePackagesReceived, receivedPackages);
}

void CustomNetStats::Add(CustomMetric metric, int value) {
    if (statsMonitor) statsMonitor->AddMetric(static_cast<int>(metric), value);
}

}  // namespace hollowmere
