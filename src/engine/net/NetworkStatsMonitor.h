#pragma once

#include <map>

#include "engine/core/Object.h"

namespace engine {

// Counters that a networked game adds to while it runs, kept by number so that each game names its own.
class NetworkStatsMonitor : public Object {
public:
    void AddMetric(int metric, double value);
    double Metric(int metric) const;
    // How many times anything was added to the metric, zeros included.
    int SampleCount(int metric) const;

private:
    struct Counter {
        double total = 0;
        int samples = 0;
    };
    std::map<int, Counter> counters;
};

}  // namespace engine
