#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

struct SpawnVariation {
    std::string wgoPartId;  // a definition that the spawner may become
};

class SpawnStage : public Object {
public:
    std::string stageName;
    std::string craftId;  // queued on the object that this stage makes
    List<SpawnVariation> variations;

    bool HasVariationStartingWith(std::string_view id) const;
};

using SpawnStageList = SharedList<Ref<SpawnStage>>;

class SpawnConfiguration : public Asset {
public:
    const List<Ref<SpawnStage>>& SpawnStages() const { return spawnStages; }
    // The index of the first stage with a variation that begins with `id`, or -1.
    int FindStageById(std::string_view id) const;

private:
    REFLECTED(SpawnConfiguration);

    List<Ref<SpawnStage>> spawnStages;
};

// The stages that an object goes through as a spawner. It shares the list with the object that replaces it.
class SpawnWgoComponent : public Object {
public:
    SpawnWgoComponent() = default;
    // Without the list that a save fills in.
    explicit SpawnWgoComponent(ForReading) : spawnStages() {}
    Ref<SpawnStageList> SpawnStages() const { return spawnStages; }
    void SetSpawnStages(Ref<SpawnStageList> value) { spawnStages = std::move(value); }
    // The first stage with a variation that begins with `id`.
    Ref<SpawnStage> FindStageById(std::string_view id) const;

private:
    REFLECTED(SpawnWgoComponent);

    Ref<SpawnStageList> spawnStages = New<SpawnStageList>();
};

}  // namespace hollowmere
