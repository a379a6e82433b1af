#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/CrematoriumCremation.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/Orders.h"
#include "game/crafting/ReservoirView.h"

namespace hollowmere {

bool CrematoriumCremation::TryGetBody(const Ref<WgoData>&, Ref<Item>&) {
    PENDING();
    return {};
}

List<Ref<Item>> CrematoriumCremation::CopyBurialRewards(const Ref<Item>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::HasFreeFertilizerPerkSlot(const Ref<WgoData>&) {
    PENDING();
    return {};
}

Ref<WgoData> OrderBase::GetRelatedWgoData() const {
    PENDING();
    return {};
}

bool FinishCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool StartCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool DeliveryOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool PickupOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool PlantOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool GatherOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool GardenBedNavigation::IsGardenPlot(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void GardenBedNavigation::TryRebuild(const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::RefreshAround(const Ref<WgoData>&, const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::UnlinkApproachPoints(const Ref<WgoData>&) { PENDING(); }

void AutoCrafterOrderPlacer::Init(Ref<WgoData>) { PENDING(); }

void AutoCrafterOrderPlacer::DeInit() { PENDING(); }

void AutoCrafterOrderPlacer::EvaluateCurrentCraft() { PENDING(); }

void CrematoriumCremation::FinishZombieCremation(const Ref<WgoData>&) { PENDING(); }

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

std::string OrderBase::GetInteractionHint() const {
    PENDING();
    return {};
}

std::string OrderBase::GetStatusIcon() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
