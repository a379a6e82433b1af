#pragma once

#include "game/Prelude.h"

namespace engine {
class NetworkStatsMonitor;
}  // namespace engine

namespace hollowmere {

// Reports the package counts to the session's statistics monitor.
class CustomNetStats : public Object {
public:
    enum class CustomMetric {
        LogicPackagesSent = 0,
        LogicPackagesReceived = 1,
        AveragePackagesSent = 2,
        AveragePackagesReceived = 3,
    };

    Ref<NetworkStatsMonitor> statsMonitor;

    void Construct(Ref<NetworkStatsMonitor> monitor) { statsMonitor = std::move(monitor); }
    void UpdatePackageStats(int sentPackages, int receivedPackages);

private:
    void Add(CustomMetric metric, int value);
};

}  // namespace hollowmere
