#pragma once

#include <functional>

#include "FirstDayGame.h"
#include "game/Prelude.h"

namespace benchmark {
class State;
}

namespace hollowmere {

class GameSceneData;

// The yard of a late game, for the benchmarks of a busy frame: ten thousand objects around the player (one in twenty
// a kitchen range with a cooking under way, the rest trees and stones), a thousand drops lying about, and, if asked,
// more scenes of objects that are never loaded.
class BusyYard {
public:
    static constexpr int WORLD_OBJECTS = 10'000;
    static constexpr int DROPS = 1'000;

    // A place that the yard's objects and drops leave free, for what a benchmark puts there itself.
    using KeptClear = std::function<bool(Vector3)>;

    // Boots the game into a new game with the player in the yard, which it leaves empty; with a window for the
    // benchmarks that draw it.
    explicit BusyYard(bool wantsWindow = false);

    // The objects, drops and unloaded scenes; nothing stands in the player's clearing or where `keptClear` says.
    void Fill(int unloadedObjects, const KeptClear& keptClear = {});

    FirstDayGame& Game() { return game; }
    void Step(int frames = 1) { game.Step(frames); }

    // How many objects, drops and running crafts the world holds, and what filling it took.
    void ReportWorld(benchmark::State& state) const;

    static Ref<GameSceneData> Yard();

private:
    static void FillTheYard(const KeptClear& keptClear);
    static void AddUnloadedScenes(int objects);

    FirstDayGame game;
    bool drawn;
    double fillSeconds = 0;  // placing the objects and drops one by one in the loaded yard
};

}  // namespace hollowmere
