#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/tasks/Routine.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingGameController;
class FightingLineData;

// The enemies that the waves of a fight ask for, brought onto their line one a frame while the line has room.
class FightSpawnQueue {
public:
    explicit FightSpawnQueue(FightingGameController& controller) : controller(controller) {}

    void Enqueue(const std::string& enemyId, int count, const Ref<FightingLineData>& line);
    int Length() const { return static_cast<int>(spawnQueue.size()); }
    void Clear() { spawnQueue.clear(); }
    // Runs for the whole fight; the controller starts and stops it.
    Routine Run();

private:
    bool TrySpawnHead(bool& frameUsed);

    FightingGameController& controller;
    std::deque<std::pair<std::string, Ref<FightingLineData>>> spawnQueue;
};

}  // namespace hollowmere
