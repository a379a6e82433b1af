#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorAnimator.h"
#include "game/conveyors/ConveyorCellComponent.h"
#include "game/conveyors/ConveyorCellSequenceIdentifier.h"
#include "game/conveyors/ConveyorCellStationComponent.h"
#include "game/conveyors/ConveyorCellUndergroundComponent.h"
#include "game/conveyors/ConveyorChestComponent.h"
#include "game/conveyors/ConveyorChestOutComponent.h"
#include "game/conveyors/ConveyorChestSlotData.h"
#include "game/conveyors/ConveyorComponent.h"
#include "game/conveyors/ConveyorConnectorHint.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorPalletComponent.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorPowerSourceComponent.h"
#include "game/conveyors/ConveyorPreset.h"
#include "game/conveyors/ConveyorSplitterComponent.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/ConveyorWorkbenchBuildConnector.h"
#include "game/conveyors/ConveyorWorkbenchComponent.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/saves/ConveyorPresetSerializer.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorConnectionData) {
    FIELD(connectedUniqueId);
    FIELD(connectionDirection);
}
REFLECT_ENUM(VisitState);
REFLECT_ENUM(ConveyorConnectionType);

REFLECT(ConveyorComponent, Object) {
    FIELD(wasPerformedItemTransfer);
    FIELD(wgoDataUniqueId);
    FIELD(occupiedConnectorsDirections);
    FIELD(parentsUniqueIds);
    FIELD(parentsConnectionsData);
}
REFLECT(ConveyorComponentWithChildren, ConveyorComponent) { FIELD(connectedWgoDataUniqueId); }
REFLECT(ConveyorCellComponent, ConveyorComponentWithChildren) { FIELD(currentTransferIndex); }
REFLECT(ConveyorCellUndergroundComponent, ConveyorCellComponent) {}
REFLECT(ConveyorCellStationComponent, ConveyorCellComponent) {}
REFLECT(ConveyorChestSlotData, Object) {
    FIELD(conveyorWgoDataUniqueId);
    FIELD(slotItemId);
    FIELD(slotPosDirection);
    FIELD(slotIndex);
}
REFLECT(ConveyorChestComponent, ConveyorComponentWithChildren) { FIELD(slotsData); }
REFLECT(ConveyorChestOutComponent, ConveyorChestComponent) {}
REFLECT(ConveyorSplitterComponent, ConveyorComponentWithChildren) {
    FIELD(currentTransferIndexFrom);
    FIELD(currentChildTransferIndex);
}
REFLECT(ConveyorPowerSourceComponent, ConveyorComponent) {}
REFLECT(ConveyorWorkbenchComponent, ConveyorComponent) {
    FIELD(connectedInWgoDataUniqueId);
    FIELD(connectedOutWgoDataUniqueId);
    FIELD(occupiedConnectorsData);
}
REFLECT(ConveyorPalletComponent, ConveyorComponent) { FIELD(connectedWgoDataUniqueId); }
REFLECT(ConveyorCellSequenceIdentifier, Behaviour) { FIELD(isStartElement); }
REFLECT(ConveyorMovableItemData, Object) {
    FIELD(direction);
    FIELD(itemId);
    FIELD(isCommon);
}
REFLECT(ConveyorWgoData, WgoData) {
    FIELD(conveyorComponent);
    FIELD(hardConnectedWGOs);
}
REFLECT(ConveyorSystemData, Object) {
    FIELD(isInitialized);
    FIELD(isPaused);
    FIELD(zombieCraftActivities);
    FIELD(timer);
}
REFLECT(ConveyorSystem, Object) {}
REFLECT(ConveyorPreset, Object) {
    FIELD(presetName);
    FIELD(wgoData);
    FIELD(workers);
    FIELD(carouselWorkers);
    FIELD(extensions);
}
REFLECT(ConveyorAnimator, Behaviour) {}

// The parent table

bool ConveyorParentTable::Contains(const SGuid&) const {
    PENDING();
    return {};
}
void ConveyorParentTable::Add(const SGuid&, const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorParentTable::Remove(const SGuid&) {
    PENDING();
    return {};
}
List<ConveyorParentTable::Entry> ConveyorParentTable::Entries() const {
    PENDING();
    return {};
}

// The base component

void ConveyorComponent::Construct(const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction, int) {
    PENDING();
    return {};
}
bool ConveyorComponent::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    PENDING();
    return {};
}
void ConveyorComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorComponent::CanBeVisitedBy(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}
List<Ref<Item>> ConveyorComponent::GiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
void ConveyorComponent::ClearInAndOutItemDatas() { PENDING(); }
Ref<ConveyorWgoData> ConveyorComponent::WgoData() const {
    PENDING();
    return {};
}
void ConveyorComponent::SetWgoData(const Ref<ConveyorWgoData>&) { PENDING(); }
ConveyorParentTable& ConveyorComponent::ParentsData() const {
    PENDING();
    return parentsData;
}
bool ConveyorComponent::TryGetParentConnectionDirection(const SGuid&, Direction&) const {
    PENDING();
    return {};
}
void ConveyorComponent::RemoveParentLink(const SGuid&) { PENDING(); }
List<Ref<ConveyorWgoData>> ConveyorComponent::ParentObjects() const {
    PENDING();
    return {};
}
bool ConveyorComponent::HoldsItem() const {
    PENDING();
    return {};
}
bool ConveyorComponent::IsBlockedByTechnicalCraft() const {
    PENDING();
    return {};
}
void ConveyorComponent::WalkParents() { PENDING(); }
Ref<ConveyorComponent> ComponentOf(const Ref<ConveyorWgoData>&) {
    PENDING();
    return {};
}
ConveyorElementType ElementTypeOf(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}

// Components with children

List<Weak<ConveyorWgoData>>& ConveyorComponentWithChildren::ConnectedWgoData() const {
    PENDING();
    return connectedWgoData;
}
List<Ref<ConveyorWgoData>> ConveyorComponentWithChildren::ChildObjects() const {
    PENDING();
    return {};
}
void ConveyorComponentWithChildren::GetEndElement(List<Ref<ConveyorComponent>>&) { PENDING(); }
void ConveyorComponentWithChildren::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorComponentWithChildren::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorComponentWithChildren::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    PENDING();
    return {};
}
bool ConveyorComponentWithChildren::DisconnectChilds() {
    PENDING();
    return {};
}
bool ConveyorComponentWithChildren::Contains(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}
void ConveyorComponentWithChildren::HandleCycleDependency(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorComponentWithChildren::CanLinkChild(const Ref<ConveyorWgoData>&) const {
    PENDING();
    return {};
}
void ConveyorComponentWithChildren::LinkChild(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorComponentWithChildren::LogConnected(const Ref<ConveyorWgoData>&) const { PENDING(); }

// Cells

void ConveyorCellComponent::PerformItemTransfer() { PENDING(); }
bool ConveyorCellComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
void ConveyorCellComponent::UpdateWgoPartState() { PENDING(); }
void ConveyorCellComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorCellComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
void ConveyorCellComponent::UpdateInOutItemData(const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorCellComponent::AcceptsChild(ConveyorElementType) const {
    PENDING();
    return {};
}
void ConveyorCellComponent::OnChildConnected(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorCellComponent::OnChildDisconnected(const Ref<ConveyorWgoData>&, bool, Direction) { PENDING(); }
bool ConveyorCellComponent::AcceptsGiver(ConveyorElementType) const {
    PENDING();
    return {};
}
bool ConveyorCellComponent::IsStorageGiver(ConveyorElementType) const {
    PENDING();
    return {};
}
bool TakeItemInTurn(ConveyorComponent&, int&, const std::function<bool(ConveyorElementType)>&) {
    PENDING();
    return {};
}
bool ConveyorCellUndergroundComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
bool ConveyorCellUndergroundComponent::AcceptsChild(ConveyorElementType) const {
    PENDING();
    return {};
}
bool ConveyorCellUndergroundComponent::AcceptsGiver(ConveyorElementType) const {
    PENDING();
    return {};
}
bool ConveyorCellUndergroundComponent::IsStorageGiver(ConveyorElementType) const {
    PENDING();
    return {};
}
bool ConveyorCellStationComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
void ConveyorCellStationComponent::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
void ConveyorCellStationComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorCellStationComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
void ConveyorCellStationComponent::UpdateConveyorPickupOrder() { PENDING(); }
void ConveyorCellStationComponent::RemoveConveyorPickupOrders() { PENDING(); }
bool ConveyorCellStationComponent::AcceptsGiver(ConveyorElementType) const {
    PENDING();
    return {};
}
bool ConveyorCellStationComponent::IsStorageGiver(ConveyorElementType) const {
    PENDING();
    return {};
}

// Chests

void ConveyorChestSlotData::Construct(Direction, int) { PENDING(); }
Ref<ConveyorWgoData> ConveyorChestSlotData::GetConveyorWgoData() const {
    PENDING();
    return {};
}
void ConveyorChestSlotData::SetConveyorWgoData(const Ref<ConveyorWgoData>&) { PENDING(); }
void ConveyorChestSlotData::Clear() { PENDING(); }
List<Ref<ConveyorChestSlotData>>& ConveyorChestComponent::SlotsData() {
    PENDING();
    return slotsData;
}
Ref<ConveyorChestSlotData> ConveyorChestComponent::FindSlotOf(const SGuid&) {
    PENDING();
    return {};
}
void ConveyorChestComponent::PerformItemTransfer() { PENDING(); }
bool ConveyorChestComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
List<Ref<Item>> ConveyorChestComponent::GiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
bool ConveyorChestComponent::DisconnectChilds() {
    PENDING();
    return {};
}
void ConveyorChestComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorChestComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorChestComponent::HasChildsInDirection(Direction) const {
    PENDING();
    return {};
}
bool ConveyorChestComponent::HasParentsInDirection(Direction) const {
    PENDING();
    return {};
}
bool ConveyorChestComponent::TryGetItemIdToGive(const Ref<ConveyorComponent>&, std::string&) {
    PENDING();
    return {};
}
bool ConveyorChestComponent::AcceptsChild(ConveyorElementType) const {
    PENDING();
    return {};
}
void ConveyorChestComponent::OnChildConnected(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorChestComponent::OnChildDisconnected(const Ref<ConveyorWgoData>&, bool, Direction) { PENDING(); }
void ConveyorChestComponent::OnAllChildsDisconnected() { PENDING(); }
Ref<ConveyorChestSlotData> ConveyorChestComponent::FirstSlotOnSide(Direction) {
    PENDING();
    return {};
}
void ConveyorChestComponent::TakeFromParent(const Ref<ConveyorWgoData>&) { PENDING(); }
List<Ref<ConveyorChestSlotData>>& ConveyorChestOutComponent::SlotsData() {
    PENDING();
    return slotsData;
}
void ConveyorChestOutComponent::UpdateSlotsData() { PENDING(); }
int ConveyorChestOutComponent::GetSlotsCount(int) const {
    PENDING();
    return {};
}
void ConveyorChestOutComponent::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorChestOutComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorChestOutComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction, int) {
    PENDING();
    return {};
}
void ConveyorChestOutComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorChestOutComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
bool ConveyorChestOutComponent::HasChildsInDirection(Direction) const {
    PENDING();
    return {};
}
bool ConveyorChestOutComponent::TryGetItemIdToGive(const Ref<ConveyorComponent>&, std::string&) {
    PENDING();
    return {};
}
Ref<ConveyorChestSlotData> ConveyorChestOutComponent::FindFreeSlot(Direction, int) {
    PENDING();
    return {};
}

// Splitters

void ConveyorSplitterComponent::PerformItemTransfer() { PENDING(); }
bool ConveyorSplitterComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
bool ConveyorSplitterComponent::CanBeVisitedBy(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}
void ConveyorSplitterComponent::UpdateWgoPartState() { PENDING(); }
void ConveyorSplitterComponent::AddParentData(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorSplitterComponent::RemoveParentData(const Ref<ConveyorWgoData>&) { PENDING(); }
void ConveyorSplitterComponent::UpdateInOutItemData(const Ref<ConveyorWgoData>&) { PENDING(); }
void ConveyorSplitterComponent::SwitchDirection() { PENDING(); }
bool ConveyorSplitterComponent::AcceptsChild(ConveyorElementType) const {
    PENDING();
    return {};
}
void ConveyorSplitterComponent::OnChildConnected(const Ref<ConveyorWgoData>&, Direction) { PENDING(); }
void ConveyorSplitterComponent::OnChildDisconnected(const Ref<ConveyorWgoData>&, bool, Direction) { PENDING(); }
SGuid ConveyorSplitterComponent::DueChildId() const {
    PENDING();
    return {};
}

// Workbench and pallet

void ConveyorWorkbenchComponent::Init() { PENDING(); }
void ConveyorWorkbenchComponent::DeInit() { PENDING(); }
void ConveyorWorkbenchComponent::GetEndElement(List<Ref<ConveyorComponent>>&) { PENDING(); }
void ConveyorWorkbenchComponent::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorWorkbenchComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::DisconnectChilds() {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::HandleCycleDependency(const Ref<ConveyorComponent>&) { PENDING(); }
List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorInWgoDataList() const {
    PENDING();
    return {};
}
List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorOutWgoDataList() const {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::TryGetConnectorDirection(const SGuid&, Direction&) const {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::DoJobIn() { PENDING(); }
void ConveyorWorkbenchComponent::DoJobOut() { PENDING(); }
void ConveyorWorkbenchComponent::DoJobOutForce(CraftComponentStatus) { PENDING(); }
bool ConveyorWorkbenchComponent::GetItemFromConveyor(const Ref<ConveyorWgoData>&) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::PutItemToConveyor(const Ref<ConveyorWgoData>&) {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::TryFinishNormalCraft() { PENDING(); }
void ConveyorWorkbenchComponent::TryStartOrFinishAutoCraft() { PENDING(); }
Ref<ConveyorWgoData> ConveyorPalletComponent::ConnectedWgoData() const {
    PENDING();
    return {};
}
void ConveyorPalletComponent::GetEndElement(List<Ref<ConveyorComponent>>&) { PENDING(); }
void ConveyorPalletComponent::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorPalletComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorPalletComponent::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    PENDING();
    return {};
}
bool ConveyorPalletComponent::DisconnectChilds() {
    PENDING();
    return {};
}
bool ConveyorPalletComponent::Contains(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}
bool ConveyorPalletComponent::CanGiveItem(const Ref<ConveyorComponent>&) {
    PENDING();
    return {};
}
bool ConveyorPickupOrder::IsStale() const {
    PENDING();
    return {};
}

// Records

void ConveyorMovableItemData::Construct(std::string, Direction, bool) { PENDING(); }
void ConveyorMovableItemData::Construct(std::string, int, bool) { PENDING(); }
Direction ConveyorMovableItemData::DirectionFromRotation(int) {
    PENDING();
    return {};
}
void ConveyorWgoData::Construct(ConveyorElementType, std::string, Vector3, std::string) { PENDING(); }
void ConveyorWgoData::TryCreateConveyorComponent(ConveyorElementType) { PENDING(); }
void ConveyorWgoData::UpdateAttachedWgoViewWidgets() { PENDING(); }
void ConveyorWgoData::PrepareForGame() { PENDING(); }
void ConveyorWgoData::DeInit() { PENDING(); }
void ConveyorWgoData::SetDataFromDefinition() { PENDING(); }
float ConveyorWgoData::GetQuality() {
    PENDING();
    return {};
}
Ref<MultiInventory> ConveyorWgoData::GetCraftableMultiInventory(bool) {
    PENDING();
    return {};
}
float ConveyorWgoData::PowerSourceQuality() {
    PENDING();
    return {};
}

// The system

Ref<ConveyorSystemData> ConveyorSystem::Data() {
    PENDING();
    return {};
}
void ConveyorSystem::Init() { PENDING(); }
void ConveyorSystem::CustomUpdate(float) { PENDING(); }
bool ConveyorSystem::IsPaused() const {
    PENDING();
    return {};
}
void ConveyorSystem::SetIsPaused(bool) { PENDING(); }
bool ConveyorSystem::HasEnoughPower() const {
    PENDING();
    return {};
}
Ref<WorldZoneData> ConveyorSystem::ConveyorWorldZone() const {
    PENDING();
    return {};
}
void ConveyorSystem::AddConveyorObject(const Ref<ConveyorComponent>&) { PENDING(); }
void ConveyorSystem::RemoveConveyorObject(const Ref<ConveyorComponent>&) { PENDING(); }
void ConveyorSystem::ReconstructConveyorsCache() { PENDING(); }
void ConveyorSystem::AddWorker(const Ref<ZombieCraftActivity>&) { PENDING(); }
void ConveyorSystem::RemoveWorker(const Ref<ZombieCraftActivity>&) { PENDING(); }
Ref<ZombieCraftActivity> ConveyorSystem::TryGetCraftActivity(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}
void ConveyorSystem::RefreshNoPowerIconsIfNeeded() { PENDING(); }
void ConveyorSystem::Clear() { PENDING(); }
void ConveyorSystemData::PrepareForGame(const Ref<WorldData>&) { PENDING(); }
void ConveyorSystemData::RestoreConveyorComponents(const Ref<WorldData>&) { PENDING(); }
bool ConveyorSystemData::ContainsConveyorComponent(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}

// Presets

bool ConveyorPreset::SaveLayoutToPreset(std::string) {
    PENDING();
    return {};
}
void ConveyorPreset::LoadPreset(std::string) { PENDING(); }
void ConveyorPreset::ApplyPreset(const Ref<ConveyorPreset>&) { PENDING(); }

void ConveyorAnimator::Register() { PENDING(); }
void ConveyorAnimator::Unregister() { PENDING(); }

REFLECT(ConveyorConnectorHint, Behaviour) {
    FIELD(icon);
    FIELD(yOffset);
}
void ConveyorConnectorHint::Display(const Ref<BuildConnector>&) { PENDING(); }
void ConveyorConnectorHint::Remove() { PENDING(); }
void ConveyorConnectorHint::UpdatePos() { PENDING(); }
void ConveyorConnectorHint::OnAfterFrame() {}
Direction ConveyorConnectorHint::GetOppositeSide(Direction) {
    PENDING();
    return {};
}

REFLECT(ConveyorWorkbenchBuildConnector, BuildConnector) {
    FIELD(direction);
    FIELD(customHintPoint);
}
bool ConveyorWorkbenchBuildConnector::TryConnect(const Ref<Wgo>&) {
    PENDING();
    return {};
}
Direction ConveyorWorkbenchBuildConnector::GetDirection() const {
    PENDING();
    return {};
}
Ref<Transform> ConveyorWorkbenchBuildConnector::HintPoint() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
