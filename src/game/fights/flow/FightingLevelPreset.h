#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingLevelPresetProcessor;
class FightingLineData;

// One timed step of a fighting line's script.
class FightingPhaseData : public Object {
public:
    int duration = 0;  // whole seconds

    // Asks for this call's enemies; `progress` is the seconds since the phase began.
    virtual void UpdatePhase(float progress, const Ref<FightingLevelPresetProcessor>& processor,
                             const Ref<FightingLineData>& line, int& sentToSpawnThisTime);

private:
    REFLECTED(FightingPhaseData);
};

// Lets time pass on its line.
class FightingPhasePauseData : public FightingPhaseData {
    REFLECTED(FightingPhasePauseData);
};

// How many enemies of one kind a spawn phase brings.
struct EnemyData {
    std::string id;  // world object definition
    int count = 0;
};

// Brings enemies onto its line while its time runs.
class FightingPhaseSpawnEnemiesData : public FightingPhaseData {
public:
    int spitSpawnSize = -1;  // enemies in one burst; -1 brings them all at the first step
    bool mixEnemiesForSpawn = false;
    List<EnemyData> enemies;

    // The sum of the counts of `enemies`.
    int TotalEnemiesToSpawn() const;
    // Forgets what an earlier run of the phase asked for.
    void Reset();
    void UpdatePhase(float progress, const Ref<FightingLevelPresetProcessor>& processor,
                     const Ref<FightingLineData>& line, int& sentToSpawnThisTime) override;
    // Asks at once for every enemy the phase still owes; played once its time has run out.
    void FlushRemaining(const Ref<FightingLevelPresetProcessor>& processor, const Ref<FightingLineData>& line,
                        int& sentToSpawnThisTime);

    const OrderedMap<std::string, int>& SpawnedEnemies() const { return spawnedEnemies; }
    int TotalSpawnedThisPhase() const { return totalSpawnedThisPhase; }
    int TotalBurstSpawnsTriggered() const { return totalBurstSpawnsTriggered; }

private:
    REFLECTED(FightingPhaseSpawnEnemiesData);

    int RemainingOf(const EnemyData& enemy) const;
    void Request(const std::string& id, int count, const Ref<FightingLevelPresetProcessor>& processor,
                 const Ref<FightingLineData>& line, int& sent);
    void RequestAllAtOnce(const Ref<FightingLevelPresetProcessor>& processor, const Ref<FightingLineData>& line,
                          int& sent);
    void RequestDueBursts(float progress, const Ref<FightingLevelPresetProcessor>& processor,
                          const Ref<FightingLineData>& line, int& sent);

    // Counted anew on every run of the phase.
    OrderedMap<std::string, int> spawnedEnemies;
    int totalSpawnedThisPhase = 0;
    int totalBurstSpawnsTriggered = 0;
};

// The script of one fighting line: its phases in the order they play.
class FightingLineData : public Object {
public:
    bool isEnabled = true;  // a disabled line plays its time but brings no enemies
    int maxSpawnedCountAtOnce = 2;
    List<Ref<FightingPhaseData>> phases;

    // The sum of the phases' durations, in seconds.
    float TotalTime() const;
    // Every enemy that the line's spawn phases bring.
    int TotalNeededToSpawn() const;
    // When, from the line's start, its last spawn phase ends; -1 without one.
    float SecondsAtEndOfLastSpawnEnemyPhase() const;

private:
    REFLECTED(FightingLineData);
};

// The enemy waves of a fighting level, one script per line in the order of the level's lines.
class FightingLevelPreset : public Asset {
public:
    List<Ref<FightingLineData>> lines;

private:
    REFLECTED(FightingLevelPreset);
};

}  // namespace hollowmere
