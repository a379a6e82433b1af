#pragma once

#include <memory>

#include "BusyYard.h"
#include "WorkerSites.h"

namespace benchmark {
class State;
}

namespace hollowmere {

// The yard as a player has it by the seventh day: the first day's busy yard, with three hundred zombies at work,
// five thousand belt cells carrying two thousand wares and thirty vendors besides.
class SeventhDayYard {
public:
    static constexpr int BELT_CELLS = 5'000;
    static constexpr int VENDORS = 30;

    // Boots the game and lays the whole yard; with a window for the benchmarks that draw it.
    explicit SeventhDayYard(int unloadedObjects, bool wantsWindow = false);
    SeventhDayYard(const SeventhDayYard&) = delete;
    SeventhDayYard& operator=(const SeventhDayYard&) = delete;
    ~SeventhDayYard();

    FirstDayGame& Game() { return yard.Game(); }
    void Step(int frames = 1, Drawing drawing = Drawing::Skipped) { yard.Game().Step(frames, drawing); }

    // What the yard holds: objects, drops, crafts, zombies, belts and vendors, and the memory resident as the game
    // had booted and as each part was laid.
    void Report(benchmark::State& state) const;

private:
    class Belts;

    BusyYard yard;
    std::unique_ptr<WorkerSites> sites;
    std::unique_ptr<Belts> belts;
    struct {
        double booted = 0, withSites = 0, withBelts = 0, filled = 0;
    } residentMegabytes;
};

}  // namespace hollowmere
