#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingLevelPreset;
class FightingLineData;
class FightingPhasePauseData;
class FightingPhaseSpawnEnemiesData;

// Plays a level preset: all its lines side by side, reporting the fight's progress every frame.
class FightingLevelPresetProcessor : public Behaviour {
public:
    // Enemies of one world object definition wanted on a line: the id, how many, and the line.
    using EnemiesSpawnDelegate = Event<std::string, int, Ref<FightingLineData>>;

    EnemiesSpawnDelegate OnEnemiesSpawn;
    Event<> OnPresetStarted;
    Event<> OnPresetFinished;
    // The seconds played over the longest line's length; 0 while that length is 0.
    Event<float> OnProgressChanged;

    // The first steps of the run, up to its first wait, happen inside this call.
    void StartPreset(const Ref<FightingLevelPreset>& preset);
    // Ends the run without the finish; the lines notice it at their next step.
    void StopPreset();
    // A phase asks for enemies; a disabled line's requests are dropped.
    void SpawnEnemies(std::string id, int count, Ref<FightingLineData> line);
    Ref<FightingLevelPreset> CurrentPreset() const { return currentPreset; }
    bool IsPlaying() const { return isPlaying; }
    float CurrentProgress() const { return currentProgress; }
    float TotalDuration() const { return totalDuration; }
    float ProgressNormalized() const { return totalDuration > 0 ? currentProgress / totalDuration : 0; }
    const OrderedMap<int, int>& SpawnedEnemiesCountByLine() const { return spawnedEnemiesCountByLine; }

private:
    REFLECTED(FightingLevelPresetProcessor);

    Routine PresetSequence();
    Routine LineWrapper(Ref<FightingLineData> line, int index, int run);
    Routine LineSequence(Ref<FightingLineData> line, int index);
    Routine PauseSequence(Ref<FightingPhasePauseData> phase);
    Routine SpawnPhaseSequence(Ref<FightingPhaseSpawnEnemiesData> phase, Ref<FightingLineData> line, int index);
    void AddSpawned(int index, int sent);

    RoutineHandle presetSequence;
    int remainingLines = 0;
    int runNumber = 0;  // counts the runs, so that the lines of a stopped one are told apart
    Ref<FightingLevelPreset> currentPreset;
    bool isPlaying = false;
    float currentProgress = 0;  // seconds
    float totalDuration = 0;    // seconds
    OrderedMap<int, int> spawnedEnemiesCountByLine;
};

}  // namespace hollowmere
