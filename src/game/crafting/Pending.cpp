#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/GardenTabletWorldIconLogic.h"
#include "game/crafting/ReservoirView.h"
#include "game/items/NeedItemData.h"
#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

void GardenBedNavigation::TryRebuild(const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::RefreshAround(const Ref<WgoData>&, const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::UnlinkApproachPoints(const Ref<WgoData>&) { PENDING(); }

REFLECT(ReservoirView, Behaviour) {}

void ReservoirView::Init(const Ref<Wgo>&) { PENDING(); }

void GardenBedNavigation::TryRebuildOnViewRespawn(const Ref<WgoData>&) { PENDING(); }

bool GardenBedNavigation::TryGetOpenApproach(const Ref<WgoData>&, Vector3, Vector3& position, Direction& direction) {
    PENDING();
    position = {};
    direction = Direction::Down;
    return false;
}

}  // namespace hollowmere
