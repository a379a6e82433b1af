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

REFLECT(GardenInteractionHandler, WGOInteractionHandlerBase) {}

bool GardenInteractionHandler::Interact(const Ref<PlayerController>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    PENDING();
    return {};
}

InteractionInfos GardenInteractionHandler::FormInteractionInfo() {
    PENDING();
    return {};
}

bool GardenInteractionHandler::HasInteraction(std::string_view) {
    PENDING();
    return {};
}

void GardenInteractionHandler::TryAssignPerkSlotForNewestAddedPerk() { PENDING(); }

Ref<CraftDef> GardenInteractionHandler::TryFindGardenCraft(const Ref<Item>&, const Ref<WgoData>&, bool) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::HasAssignedGardenOrder(const Ref<WgoData>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::TryApplySeed(const Ref<Item>&, const Ref<CraftDefBase>&, const Ref<WgoData>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::TryApplyFertilizer(const Ref<Item>&, const Ref<CraftDefBase>&, const Ref<WgoData>&) {
    PENDING();
    return {};
}

List<Ref<NeedItemData>> GardenInteractionHandler::FormNeedItems(const Ref<CraftDefBase>&, const Ref<Item>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::IsSeedableSeed(std::string_view, const Ref<Item>&) {
    PENDING();
    return {};
}

void GardenInteractionHandler::OpenGardenBedWindow(const Ref<WgoData>&) { PENDING(); }

void GardenInteractionHandler::PlayPlantingFeedback() { PENDING(); }

void GardenInteractionHandler::ClearWorkerAndUpdateVisuals(bool, const Ref<WgoData>&) { PENDING(); }

bool GardenInteractionHandler::IsHeldSeed(const Ref<Item>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::IsHeldFertilizer(const Ref<Item>&) {
    PENDING();
    return {};
}

bool GardenInteractionHandler::IsGrowingCraft(std::string_view) {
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

bool GardenBedNavigation::TryGetOpenApproach(const Ref<WgoData>&, Vector3, Vector3& position, Direction& direction) {
    PENDING();
    position = {};
    direction = Direction::Down;
    return false;
}

}  // namespace hollowmere
