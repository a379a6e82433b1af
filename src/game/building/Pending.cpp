#include "engine/reflect/Reflect.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildInteractionHandler.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveGroup.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/building/WgoBuildPointer.h"

namespace hollowmere {

// The manager

REFLECT(BuildManager, Behaviour) {}

Ref<BuildController> BuildManager::GetBuildController() const {
    PENDING();
    return {};
}

bool BuildManager::TryEnable(const Ref<Wgo>&, InventoriesSource) {
    PENDING();
    return {};
}

void BuildManager::EnableBuildMode(const Ref<Wgo>&, const Ref<BuildData>&, const List<Ref<NeedItemData>>&,
                                   const std::optional<List<Ref<Inventory>>>&) {
    PENDING();
}

void BuildManager::Disable() { PENDING(); }

void BuildManager::ReleasePlayerControls() { PENDING(); }

bool BuildManager::FormBuildData(const Ref<Wgo>&) {
    PENDING();
    return {};
}

void BuildManager::RefreshAdditionalInventories() { PENDING(); }

void BuildManager::OpenBuildingWindow(const Ref<Wgo>&, const std::optional<List<Ref<Inventory>>>&) { PENDING(); }

bool BuildManager::CanBuild(Ref<BuildData>, List<Ref<NeedItemData>>) {
    PENDING();
    return {};
}

void BuildManager::OnBuildPressed(Ref<BuildData>, List<Ref<NeedItemData>>) { PENDING(); }

Ref<MultiInventory> BuildManager::PayingStores() const {
    PENDING();
    return {};
}

void BuildManager::PerformScriptEntry(const Ref<BuildData>&, const List<Ref<NeedItemData>>&) { PENDING(); }

bool BuildInteractionHandler::Interact(const Ref<PlayerController>&) {
    PENDING();
    return {};
}

bool BuildInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    PENDING();
    return {};
}

InteractionInfos BuildInteractionHandler::FormInteractionInfo() {
    PENDING();
    return {};
}

// The pointer and its objects

REFLECT(BuildPointer, Behaviour) {
    FIELD(normalCellTemplate);
    FIELD(buffCellTemplate);
    FIELD(removalCellTemplate);
    FIELD(visualCenter);
    FIELD(modulesLimitsWidgetOffsetZ);
}

void BuildPointer::OnCreate() { PENDING(); }

void BuildPointer::Enable(Ref<BuildData>, std::string, Vector3, std::optional<List<Ref<NeedItemData>>>,
                          Ref<MultiInventory>) {
    PENDING();
}

void BuildPointer::Disable() { PENDING(); }

void BuildPointer::UpdatePos(Vector3) { PENDING(); }

void BuildPointer::UpdateAvailability() { PENDING(); }

bool BuildPointer::TryBuildActionInput() {
    PENDING();
    return {};
}

void BuildPointer::Rotate() { PENDING(); }

void BuildPointer::UpdateModulesLimitsWidget() { PENDING(); }

void BuildPointer::HideModulesLimitsWidget() { PENDING(); }

void BuildPointer::SetVisibleSelectionCells(bool) { PENDING(); }

Vector3 BuildPointer::BubbleDrawablePosition() const {
    PENDING();
    return {};
}

Ref<BuildPointerObject> BuildPointer::CreatePointerObject(const Ref<BuildData>&) {
    PENDING();
    return {};
}

void BuildPointer::PreparePreview(const Ref<BuildData>&, const std::optional<List<Ref<NeedItemData>>>&,
                                  const Ref<MultiInventory>&) {
    PENDING();
}

List<Ref<BuildSelectionCell>> BuildPointer::CellTemplates(bool) const {
    PENDING();
    return {};
}

void BuildPointer::RecomputeShiftToVisualCenter() { PENDING(); }

REFLECT(BuildPointerObject, Behaviour) {}

void BuildPointerObject::Init(Ref<BuildData>, std::string) { PENDING(); }

void BuildPointerObject::UpdateSelectionCellsState() { PENDING(); }

void BuildPointerObject::ClearSelectionCells() { PENDING(); }

Vector3 BuildPointerObject::GetCellsCenterLocal() const {
    PENDING();
    return {};
}

void BuildPointerObject::SetVisibleSelectionCells(bool) { PENDING(); }

Bounds BuildPointerObject::GetWorldRoundedBounds() const {
    PENDING();
    return {};
}

List<Ref<PreSetModuleBuildView>> BuildPointerObject::PreSetModuleBuildViews() {
    PENDING();
    return {};
}

Vector3 BuildPointerObject::GetObjectCenterLocal() const {
    PENDING();
    return {};
}

void BuildPointerObject::UseMoveCellColors() { PENDING(); }

void BuildPointerObject::UpdateCellStatus() { PENDING(); }

bool BuildPointerObject::IsBuffCell(const Ref<BuildSelectionCell>&) {
    PENDING();
    return {};
}

REFLECT(BuildSelectionCell, Behaviour) {
    FIELD(spriteRenderer);
    FIELD(availableColor);
    FIELD(unavailableColor);
    FIELD(moveAvailableColor);
    FIELD(moveUnavailableColor);
    FIELD(spriteVariations);
    FIELD(spriteXZPixelShifts);
}

REFLECT(BuffCell, BuildSelectionCell) {}

REFLECT(CustomVisualCenterBuildPointer, Behaviour) {}

void BuildSelectionCell::SetIsAvailableForBuild(bool) { PENDING(); }

void BuildSelectionCell::ApplyColor() { PENDING(); }

void BuildSelectionCell::UseMoveColors() { PENDING(); }

Bounds BuildSelectionCell::SpriteBounds() const {
    PENDING();
    return {};
}

void BuildSelectionCell::SetVariation(BuildSelectionCellVariation) { PENDING(); }

List<Ref<Collider>> BuildSelectionCell::OverlapBox(int, int) const {
    PENDING();
    return {};
}

REFLECT(WgoBuildPointer, BuildPointerObject) {}

void WgoBuildPointer::SetTarget(Ref<Wgo>, Ref<GameScene>, Ref<BuildingDef>, std::optional<List<Ref<NeedItemData>>>,
                                Ref<MultiInventory>, bool) {
    PENDING();
}

bool WgoBuildPointer::CanTakeResources() const {
    PENDING();
    return {};
}

void WgoBuildPointer::TakeResources() { PENDING(); }

bool WgoBuildPointer::HasRotation() const {
    PENDING();
    return {};
}

void WgoBuildPointer::Rotate() { PENDING(); }

bool WgoBuildPointer::TryDoBuildAction() {
    PENDING();
    return {};
}

void WgoBuildPointer::SetupSelectionCells(const List<Ref<BuildSelectionCell>>&, const Ref<Transform>&) { PENDING(); }

void WgoBuildPointer::ApplySelectionCellsVisuals() { PENDING(); }

void WgoBuildPointer::UpdateSelectionCellsState() { PENDING(); }

void WgoBuildPointer::ShowHints() { PENDING(); }

void WgoBuildPointer::UpdatePosition(Vector3) { PENDING(); }

void WgoBuildPointer::ClearSelectionCells() { PENDING(); }

Vector3 WgoBuildPointer::GetCellsCenterLocal() const {
    PENDING();
    return {};
}

void WgoBuildPointer::OnPointerDisable() { PENDING(); }

void WgoBuildPointer::UpdateCollider() { PENDING(); }

bool WgoBuildPointer::IncludeForceShownAreaInPlacement(const Ref<BuildArea>&) const {
    PENDING();
    return {};
}

bool WgoBuildPointer::IsFullCoverSoftPlacementAllowed() {
    PENDING();
    return {};
}

void WgoBuildPointer::InvalidateFullCoverSoftQueryCache() { PENDING(); }

void WgoBuildPointer::ReleaseTargetToScene() { PENDING(); }

void WgoBuildPointer::TrySetCustomRotation(const Ref<Wgo>&) { PENDING(); }

void WgoBuildPointer::UpdateSelectionStuff() { PENDING(); }

void WgoBuildPointer::UpdateUnbuffableObjectsTint() { PENDING(); }

void WgoBuildPointer::ClearSelectionTint() { PENDING(); }

void WgoBuildPointer::DoBuffDrawingLogic() { PENDING(); }

std::pair<std::string, Ref<WGODef>> WgoBuildPointer::GetPlacingWgo() const {
    PENDING();
    return {};
}

std::pair<WgoBuildPointer::BuildPointerRole, OrderedSet<Ref<WGODef>>> WgoBuildPointer::GetPointerRoleAndEligibleDefs(
    const std::string&, const Ref<WGODef>&) {
    PENDING();
    return {};
}

Rect WgoBuildPointer::GetBuildAreaRect(const Ref<Wgo>&) {
    PENDING();
    return {};
}

Vector3 WgoBuildPointer::GetBuffAreaOverlapHalfExtents(const Ref<Collider>&) {
    PENDING();
    return {};
}

bool WgoBuildPointer::IsEligibleWorldIconHost(const Ref<Wgo>&) const {
    PENDING();
    return {};
}

std::string WgoBuildPointer::GetAdditionWorldIconId(const std::string&) {
    PENDING();
    return {};
}

void WgoBuildPointer::ResetAdditionWorldIconPublishState() { PENDING(); }

void WgoBuildPointer::OnTriggerEnter(const Ref<Collider>&) { PENDING(); }

void WgoBuildPointer::OnTriggerExit(const Ref<Collider>&) { PENDING(); }

void WgoBuildPointer::ScanFootprint(List<Ref<Collider>>&, Bounds&) { PENDING(); }

void WgoBuildPointer::MakeCells(const List<Ref<BuildSelectionCell>>&, const Ref<Transform>&, const Bounds&,
                                const List<Ref<Collider>>&) {
    PENDING();
}

void WgoBuildPointer::PlaceCellCopy(const Ref<BuildSelectionCell>&, int, int, bool) { PENDING(); }

bool WgoBuildPointer::IsCellClear(const Ref<BuildSelectionCell>&) const {
    PENDING();
    return {};
}

bool WgoBuildPointer::EnsureFullCoverSoftQueryCache() {
    PENDING();
    return {};
}

bool WgoBuildPointer::IsFullCoverSlotFree(const Ref<BuildArea>&) {
    PENDING();
    return {};
}

int WgoBuildPointer::CountPreSetModulesInside() const {
    PENDING();
    return {};
}

void WgoBuildPointer::RefreshFullCoverSoftParentLink(const Ref<Wgo>&) { PENDING(); }

void WgoBuildPointer::FillBuffUsageRects(const OrderedSet<Ref<WGODef>>&) { PENDING(); }

void WgoBuildPointer::AddFullCoverSlotHost(const OrderedSet<Ref<WGODef>>&) { PENDING(); }

void WgoBuildPointer::AddOverlappingExtensions() { PENDING(); }

void WgoBuildPointer::AddConnectedParents(const std::string&, const OrderedSet<Ref<WGODef>>&) { PENDING(); }

void WgoBuildPointer::UpdateAdditionWorldIcons(BuildPointerRole, const std::string&) { PENDING(); }

bool WgoBuildPointer::RefreshEligibleIconHosts(BuildPointerRole, const std::string&) {
    PENDING();
    return {};
}

void WgoBuildPointer::AddRectOnce(const Rect&) { PENDING(); }

// Moving

bool BuildMoveHelper::TryLift(const Ref<Wgo>&) {
    PENDING();
    return {};
}

bool BuildMoveHelper::TryPlace(const List<BuildMovePlacement>&, const Ref<Wgo>&, bool) {
    PENDING();
    return {};
}

void BuildMoveHelper::Cancel() { PENDING(); }

void BuildMoveHelper::CollectGroup(const Ref<WgoData>&, List<Ref<WgoData>>&, OrderedSet<SGuid>&) { PENDING(); }

void BuildMoveHelper::CancelOnSave() { PENDING(); }

void BuildMoveGroup::PrepareForCommit() { PENDING(); }

void BuildMoveGroup::PrepareForCellScan(const Ref<Wgo>&, const Ref<BuildMoveData>&) { PENDING(); }

void BuildMoveGroup::SuppressAttachedColliders() { PENDING(); }

void BuildMoveGroup::Sync(int) { PENDING(); }

List<BuildMovePlacement> BuildMoveGroup::Capture() const {
    PENDING();
    return {};
}

bool BuildMoveGroup::CoversMovedExtension(const Ref<BuildArea>&) const {
    PENDING();
    return {};
}

void BuildMoveGroup::Clear() { PENDING(); }

}  // namespace hollowmere
