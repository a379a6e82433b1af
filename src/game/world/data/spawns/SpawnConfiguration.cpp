/*
 * Searches a spawner's stages by the start of a variation's id. The shared asset answers with an
 * index, the per-object component with the stage itself.
 */
#include "game/world/data/spawns/SpawnConfiguration.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(SpawnVariation) { FIELD(wgoPartId).ShortForm(); }

REFLECT(SpawnStage, Object) {
    FIELD(stageName);
    FIELD(craftId);
    FIELD(variations);
}

REFLECT(SpawnConfiguration, Asset) { FIELD(spawnStages); }
REFLECT(SpawnWgoComponent, Object) { FIELD(spawnStages); }

bool SpawnStage::HasVariationStartingWith(std::string_view id) const {
    // The variation's id must begin with the query: "tree" finds "tree_2", but not the reverse.
    return variations.Any([&](const SpawnVariation& variation) { return variation.wgoPartId.starts_with(id); });
}

int SpawnConfiguration::FindStageById(std::string_view id) const {
    return spawnStages.FindIndex([&](const auto& stage) { return stage->HasVariationStartingWith(id); });
}

Ref<SpawnStage> SpawnWgoComponent::FindStageById(std::string_view id) const {
    return spawnStages->Find([&](const auto& stage) { return stage->HasVariationStartingWith(id); });
}

}  // namespace hollowmere
