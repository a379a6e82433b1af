/*
 * Holds the conveyor state that belongs to a game and rebuilds its component list from the world's
 * records. The lists derived from it are left empty for ConveyorSystem to fill.
 */
#include "game/conveyors/ConveyorSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieCraftActivity.h"

namespace hollowmere {

// The component and graph lists are not among these fields, so PrepareForGame has to set them up.
REFLECT(ConveyorSystemData, Object) {
    FIELD(isInitialized);
    FIELD(isPaused);
    FIELD(zombieCraftActivities);
    FIELD(timer);
}

void ConveyorSystemData::PrepareForGame(const Ref<WorldData>& worldData) {
    RestoreConveyorComponents(worldData);
    // An empty end list is what makes the first transfer step rebuild all four.
    graphStartElements = {};
    graphEndElements = {};
    workbenchElements = {};
    splitterElements = {};
}

void ConveyorSystemData::RestoreConveyorComponents(const Ref<WorldData>& worldData) {
    conveyorComponents = {};
    walkGraph.MarkStale();
    // Without a world the component list stays empty.
    if (!worldData) return;
    for (const Ref<GameSceneData>& scene : worldData->gameSceneDataList) {
        for (const Ref<WgoData>& record : scene->wgoDataList) {
            const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record);
            // Records of other kinds, and conveyor records without a component, are passed over.
            if (conveyor && conveyor->GetConveyorComponent()) conveyorComponents.Add(conveyor->GetConveyorComponent());
        }
    }
}

bool ConveyorSystemData::ContainsConveyorComponent(const Ref<ConveyorComponent>& component) const {
    return conveyorComponents.Contains(component);
}

}  // namespace hollowmere
