#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingLevelPreset;
class FightingLineData;

// Plays a level preset: all its lines side by side, reporting the fight's progress every frame.
class FightingLevelPresetProcessor : public Behaviour {
public:
    // Enemies of one world object definition wanted on a line.
    Event<std::string, int, Ref<FightingLineData>> OnEnemiesSpawn;
    Event<> OnPresetStarted;
    Event<> OnPresetFinished;
    // The seconds played over the longest line's length; 0 while that length is 0.
    Event<float> OnProgressChanged;

    void StartPreset(const Ref<FightingLevelPreset>& preset);
    // A phase wants `count` enemies of `id` on its line; a disabled line gets none.
    void SpawnEnemies(std::string id, int count, Ref<FightingLineData> line);
    void StopPreset();
    Ref<FightingLevelPreset> CurrentPreset() const { return currentPreset; }
    bool IsPlaying() const { return isPlaying; }
    float CurrentProgress() const { return currentProgress; }
    float TotalDuration() const { return totalDuration; }
    float ProgressNormalized() const { return totalDuration > 0 ? currentProgress / totalDuration : 0; }
    const OrderedMap<int, int>& SpawnedEnemiesCountByLine() const { return spawnedEnemiesCountByLine; }

private:
    REFLECTED(FightingLevelPresetProcessor);

    Ref<FightingLevelPreset> currentPreset;
    bool isPlaying = false;
    float currentProgress = 0;  // seconds
    float totalDuration = 0;    // seconds
    OrderedMap<int, int> spawnedEnemiesCountByLine;
};

}  // namespace hollowmere
