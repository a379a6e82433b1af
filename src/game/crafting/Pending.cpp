#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftQueueOutputIndicator.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/CrematoriumCremation.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/Orders.h"
#include "game/crafting/ReservoirView.h"

namespace hollowmere {

void CraftComponent::AddToQueue(Ref<CraftElementBase>, bool, int) { PENDING(); }

void CraftComponent::ClearPreFinishUpdate() { PENDING(); }

const List<Ref<NeedItemData>>& CraftElementBase::Requirements() const {
    PENDING();
    static const List<Ref<NeedItemData>> none;
    return none;
}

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

Ref<CraftDef> CraftElement::Definition() const {
    PENDING();
    return {};
}

Ref<CraftParamsData> CraftElementBase::ParamsData() const {
    PENDING();
    return {};
}

void CraftComponent::UpdateManual(int) { PENDING(); }

bool CraftElementBase::IsStarted() const {
    PENDING();
    return false;
}

bool CraftParamsData::HasRequiredTool() const {
    PENDING();
    return true;
}

int CraftParamsData::MasteryValue() const {
    PENDING();
    return 0;
}

int CraftParamsData::MasteryLock() const {
    PENDING();
    return 0;
}

void CraftComponent::TryContinueFromQueue(bool) { PENDING(); }

Ref<CraftElementBase> CraftComponent::CurrentCraftElement() const {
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

bool CraftComponent::IsStarted() const {
    PENDING();
    return {};
}

void CraftComponent::AddCraftNoStart(Ref<CraftElementBase>) { PENDING(); }

bool GardenBedNavigation::IsGardenPlot(const Ref<WgoData>&) {
    PENDING();
    return {};
}

void GardenBedNavigation::TryRebuild(const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::RefreshAround(const Ref<WgoData>&, const Ref<WgoData>&) { PENDING(); }

void GardenBedNavigation::UnlinkApproachPoints(const Ref<WgoData>&) { PENDING(); }

void CraftComponent::Init(Ref<ICraftable>) { PENDING(); }

float CraftElementBase::ProgressTimeNormalized() const {
    PENDING();
    return {};
}

CraftComponentStatus CraftComponent::Status() const {
    PENDING();
    return {};
}

const List<Ref<CraftElementBase>>& CraftComponent::CraftElementsQueue() const {
    PENDING();
    static const List<Ref<CraftElementBase>> none;
    return none;
}

bool CraftComponent::HasPreFinishUpdate() const {
    PENDING();
    return {};
}

bool CraftComponent::IsDestroyingCraftActive() const {
    PENDING();
    return {};
}

bool CraftComponent::IsRemovingDestroyCraft() const {
    PENDING();
    return {};
}

CraftStatus CraftComponent::GetStartCraftStatus(const Ref<CraftElementBase>&, const Ref<MultiInventory>&) {
    PENDING();
    return {};
}

void CraftComponent::TryFinishCurCraft() { PENDING(); }

void CraftComponent::Cancel() { PENDING(); }

void CraftComponent::Clear() { PENDING(); }

void CraftComponent::ResetCraftsFromBalanceCache() { PENDING(); }

Ref<CraftDefBase> CraftElementBase::Def() const {
    PENDING();
    return {};
}

bool CraftElementBase::IsFailed() const {
    PENDING();
    return {};
}

Ref<SurveyDef> CraftElementSurvey::Definition() const {
    PENDING();
    return {};
}

Ref<IWorker> CraftParamsData::WorkerForParams() const {
    PENDING();
    return {};
}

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

void CraftSystem::CustomUpdate(float) { PENDING(); }

REFLECT(CraftSystemData, Object) {}

REFLECT(ReservoirView, Behaviour) {}

void ReservoirView::Init(const Ref<Wgo>&) { PENDING(); }

bool CraftComponent::IsQueueDelayed() const {
    PENDING();
    return {};
}

bool CraftComponent::IsPreFinishHeld() const {
    PENDING();
    return {};
}

void CraftComponent::AddDestroyCraft(Ref<CraftElementBase>) { PENDING(); }

void CraftComponent::RemoveDestroyCraft() { PENDING(); }

void GardenBedNavigation::TryRebuildOnViewRespawn(const Ref<WgoData>&) { PENDING(); }

void CraftParamsData::Construct(std::string, Ref<WgoData>, CraftParamsType type, int) {
    PENDING();
    craftParamsType = type;
}

void CraftElement::Construct(std::string, int, Ref<CraftParamsData>) { PENDING(); }

List<Ref<CraftDefBase>> CraftComponent::AvailableCrafts() const {
    PENDING();
    return {};
}

Ref<ICraftable> CraftComponent::Craftable() const {
    PENDING();
    return {};
}

int CraftComponent::ZombieSubTicks() const {
    PENDING();
    return 0;
}

bool CraftComponent::IsAutoCraftable() const {
    PENDING();
    return false;
}

float CraftComponent::AutoCraftTickProgressNormalized() const {
    PENDING();
    return 0;
}

CraftStatus CraftElementBase::GetCraftStatus() const {
    PENDING();
    return CraftStatus::OK;
}

int CraftElementBase::CurrentQuality() const {
    PENDING();
    return 0;
}

int CraftElementBase::TotalProgressTicks() const {
    PENDING();
    return 0;
}

int CraftElementBase::FailedProgressTicks() const {
    PENDING();
    return 0;
}

ItemType CraftElementBase::RequiredToolType() const {
    PENDING();
    return ItemType::None;
}

Ref<OutputPreview> CraftElementSurvey::GetSelectedItemOutputPreview() const {
    PENDING();
    return {};
}

std::string OrderBase::GetStatusIcon() const {
    PENDING();
    return {};
}

Ref<Sprite> CraftStatusIconHelper::GetCraftStatusIcon(CraftStatus, ItemType) {
    PENDING();
    return {};
}

Ref<Sprite> CraftStatusIconHelper::GetPlantingDigStatusIcon() {
    PENDING();
    return {};
}

bool CraftQueueOutputIndicator::TryGetQueueCount(const List<Ref<CraftElementBase>>&, const Ref<CraftElementBase>&,
                                                 const Ref<WgoData>&, int&) {
    PENDING();
    return false;
}

std::string CraftQueueOutputIndicator::Format(int count) {
    PENDING();
    return {};
}

}  // namespace hollowmere
