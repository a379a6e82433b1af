/*
 * Holds the record of what stands at a building place and answers questions about it from the
 * balance definitions. The record keeps just the building's id, and each question looks the
 * definition up again. GetAvailableBuildings is separate from the record: it filters all building
 * definitions by place and by the running save's knowledge.
 */
#include "game/town/TownBuildingWgoComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(TownBuildingObjectConfiguration, Object) {
    FIELD(wgoId);
    FIELD(position);
    FIELD(scale);
    FIELD(createdWgoUniqueId);
}

REFLECT(TownBuildingTierSceneConfiguration, Object) {
    FIELD(tent);
    FIELD(sign);
    FIELD(yard);
    FIELD(decor1);
    FIELD(decor2);
    FIELD(decor3);
}

REFLECT(TownBuildingSceneConfiguration, Object) {
    FIELD(gdPointTent);
    FIELD(gdPointHomeOutside);
    FIELD(gdPointHomeInside);
    FIELD(tierDataList);
}

REFLECT(TownBuildingWgoComponent, Object) {
    FIELD(sceneConfiguration);
    FIELD(tierIndex);
    FIELD(townBuildingId);
    FIELD(isActive);
}

// Only a scale that equals the default vector is replaced: (0, 0, 0) becomes (1, 1, 1), while (0,
// 2, 1) is returned as it is.
Vector3 TownBuildingObjectConfiguration::EffectiveScale() const {
    return scale == Vector3() ? Vector3(1, 1, 1) : scale;
}

// Keeps `isActive` in step with the id: an empty id makes the record inactive again.
void TownBuildingWgoComponent::SetTownBuildingId(std::string value) {
    townBuildingId = std::move(value);
    isActive = !townBuildingId.empty();
}

// The return type is written with its namespace because inside the class the plain name means this
// method.
Ref<hollowmere::TownBuildingDef> TownBuildingWgoComponent::TownBuildingDef() const {
    return GameBalance::Me()->GetDataOrNull<hollowmere::TownBuildingDef>(townBuildingId);
}

bool TownBuildingWgoComponent::HasLevelUp() const {
    const Ref<hollowmere::TownBuildingDef> definition = TownBuildingDef();
    return definition && !definition->lvlUpId.empty();
}

bool TownBuildingWgoComponent::HasVendor() const {
    const Ref<hollowmere::TownBuildingDef> definition = TownBuildingDef();
    return definition && !definition->vendorId.empty();
}

// A lock outweighs an unlock: a building in both lists is left out. Without a running save nothing
// counts as locked or unlocked, so the buildings of this place that need no unlock are still
// offered.
List<Ref<TownBuildingDef>> TownBuildingWgoComponent::GetAvailableBuildings(const Ref<WgoData>& wgoData) {
    List<Ref<hollowmere::TownBuildingDef>> available;
    if (!wgoData) return available;
    const Ref<GameSave> save = TownSave::Running();
    const Ref<KnowledgeSystem> knowledge = save ? save->knowledgeSystem : nullptr;
    for (const Ref<hollowmere::TownBuildingDef>& building : GameBalance::Me()->townBuildingDefs) {
        if (!building->craftsIn.Contains(wgoData->id)) continue;
        if (knowledge && knowledge->lockedTownBuildings.Contains(building->id)) continue;
        const bool unlocked = knowledge && knowledge->unlockedTownBuildings.Contains(building->id);
        if (building->isNeedsUnlock && !unlocked) continue;
        available.Add(building);
    }
    return available;
}

}  // namespace hollowmere
