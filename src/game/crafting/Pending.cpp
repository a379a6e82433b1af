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

namespace hollowmere {

bool GardenTabletWorldIconLogic::DoesTabletAffectPlot(std::string_view, const Ref<WgoData>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::HasFreeFertilizerPerkSlot(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void GardenBedNavigation::TryRebuild(const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::RefreshAround(const Ref<WgoData>&, const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::UnlinkApproachPoints(const Ref<WgoData>&) { PENDING(); }

bool GardenInteractionHandler::TryPlacePlantOrder(const Ref<WgoData>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::TryPlaceGatherOrder(const Ref<WgoData>&) {
    PENDING();
    return {};
}

REFLECT(ReservoirView, Behaviour) {}

void ReservoirView::Init(const Ref<Wgo>&) { PENDING(); }

void GardenBedNavigation::TryRebuildOnViewRespawn(const Ref<WgoData>&) { PENDING(); }

}  // namespace hollowmere
