#include "game/crafting/GardenBedNavigation.h"

#include "game/definitions/WGODef.h"
#include "game/world/data/WgoData.h"

namespace hollowmere::GardenBedNavigation {

// A build preview is never a plot, however it looks.
bool IsGardenPlot(const Ref<WgoData>& wgoData) {
    if (!wgoData || wgoData->isTempObject) return false;
    const Ref<WGODef> definition = wgoData->Definition();
    return definition && (definition->wgoGroup == "garden_bed" || definition->wgoGroup == "vineyard_objects");
}

}  // namespace hollowmere::GardenBedNavigation
