#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AttackContext.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartBoundsConfig.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/ConstructorPartReplacementService.h"
#include "game/world/objects/FXSettings.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Object3DOptimizedPart.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoBubbleDisplayHandler.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedData.h"
#include "game/world/objects/WorldObjectMarkers.h"
#include "game/world/objects/Wso.h"
#include "game/world/objects/WsoBuildResults.h"

namespace hollowmere {

Ref<Wgo> Wgo::Spawn(const Ref<WgoData>& wgoData, const Ref<Transform>& parentTransform, bool, bool, bool, bool) {
    PENDING();
    const Ref<Wgo> view = New<SceneObject>(wgoData->id, parentTransform)->AddComponent<Wgo>();
    view->data = wgoData;
    return view;
}

void Wgo::DespawnAfterDataWasRemoved() {
    PENDING();
    Destroy(GetSceneObject());
}

void Wgo::RemoveWithData() { PENDING(); }

void Wgo::ForceDeath() { PENDING(); }

void Wgo::DropItemsFromInventory() { PENDING(); }

void Wgo::FireEvent(std::string) { PENDING(); }

void Wgo::RuntimeDirection(Direction) { PENDING(); }

bool Wgo::ShouldDelayForCraftHintCompletion() const {
    PENDING();
    return {};
}

void Wgo::DeInit() { PENDING(); }

std::string Wgo::WGOId() const {
    PENDING();
    return {};
}

void Wgo::SetWGOId(std::string) { PENDING(); }

std::string Wgo::CustomTag() const {
    PENDING();
    return {};
}

void Wgo::SetCustomTag(std::string) { PENDING(); }

bool Wgo::IsHidden() const {
    PENDING();
    return {};
}

void Wgo::SetIsHidden(bool) { PENDING(); }

Ref<IWGOInteractionHandler> Wgo::GetNewInteractionHandler() {
    PENDING();
    return {};
}

const List<Ref<DockPoint>>* Wgo::DockPoints() const {
    PENDING();
    return {};
}

Ref<DockPoint> Wgo::TryGetDockPointForWorker(bool, Vector3) const {
    PENDING();
    return {};
}

Ref<DockPointData> Wgo::GetDockPointData(const Ref<DockPoint>&) const {
    PENDING();
    return {};
}

void Wgo::TestRegisterWorkbenchExtension() { PENDING(); }

BurstableBounds Wgo::GetChunkableData() {
    PENDING();
    return {};
}

void Wgo::UpdateChunkVisibility(bool) { PENDING(); }

void Wgo::UpdateChunkVisibility(bool, bool) { PENDING(); }

void Wgo::UpdateChunkVisibilityState(ChunkVisibilityState) { PENDING(); }

void Wgo::RefreshVisuals(bool) { PENDING(); }

void Wgo::CompleteVisualPartsLoad(Ref<WgoPart>, List<Ref<WgoPart>>, List<Ref<WgoPartData>>, bool) { PENDING(); }

void Wgo::HandleVisualPartsLoadFailed() { PENDING(); }

std::string Wgo::GetMainWgoPartAssetId() const {
    PENDING();
    return {};
}

void Wgo::UpdateViewAsset() { PENDING(); }

void Wgo::ForceActiveForAnimationChunkFlag() { PENDING(); }

void Wgo::SuppressAnimationChunkFlagForSceneUnload() { PENDING(); }

bool Wgo::HasAnimationChunkFlag() const {
    PENDING();
    return {};
}

void Wgo::PrecomputeSerializedBounds() { PENDING(); }

void Wgo::TryRegisterInChunkManager() { PENDING(); }

void Wgo::TryUnregisterInChunkManager() { PENDING(); }

void Wgo::UpdateWgoPartState(bool) { PENDING(); }

Task<Ref<WgoPart>> Wgo::LoadWgoPart(Ref<WgoPartData>, bool) {
    PENDING();
    co_return {};
}

Task<> Wgo::LoadWgoParts() {
    PENDING();
    co_return;
}

bool Wgo::IsBuildMovable() const {
    PENDING();
    return {};
}

bool Wgo::IsBuildRemovable() const {
    PENDING();
    return {};
}

bool Wgo::DoBuildRemove() {
    PENDING();
    return {};
}

void Wgo::SetLiftedForMove(bool) { PENDING(); }

void Wgo::HandleRelocated(Vector3) { PENDING(); }

void Wgo::DetachConveyorConnections() { PENDING(); }

void Wgo::SetSelectionTint(Color, float) { PENDING(); }

void Wgo::ClearSelectionTint() { PENDING(); }

void Wgo::SetLayerToAllColliders(int) { PENDING(); }

void Wgo::ResetLayerFromAllColliders() { PENDING(); }

void Wgo::SetInteractableCollidersState(bool) { PENDING(); }

bool Wgo::CanBeRotated() const {
    PENDING();
    return {};
}

bool Wgo::TryRotate(bool) {
    PENDING();
    return {};
}

bool Wgo::TryGetCustomBuildAreaRect(Rect&) const {
    PENDING();
    return {};
}

bool Wgo::IsOccupyingWgoOnBuildArea(const Ref<WgoData>&, SGuid, const Ref<class BuildingDef>&, bool) {
    PENDING();
    return {};
}

bool Wgo::IsFullCoverSoftSlotExtension(const Ref<WgoData>&) {
    PENDING();
    return {};
}

SGuid Wgo::CombatEntityUID() const {
    PENDING();
    return {};
}

Wgo::TeamType Wgo::GetTeamType() const {
    PENDING();
    return {};
}

Wgo::EntityType Wgo::GetEntityType() const {
    PENDING();
    return {};
}

Vector3 Wgo::CombatEntityPosition() const {
    PENDING();
    return {};
}

Ref<HPComponent> Wgo::CombatEntityHpComponent() const {
    PENDING();
    return {};
}

int Wgo::ArmorValue() {
    PENDING();
    return {};
}

int Wgo::CombatEntityQuality() {
    PENDING();
    return {};
}

bool Wgo::HasAnyDockPoint() const {
    PENDING();
    return {};
}

float Wgo::GetCombatEntityDistance(Vector3, TeamType) const {
    PENDING();
    return {};
}

float Wgo::GetCombatEntityGameRes(std::string_view) const {
    PENDING();
    return {};
}

void Wgo::OnOtherCombatTargetReachedToMe(Ref<ICombatEntity>) { PENDING(); }

void Wgo::OnOtherCombatTargetHitMe(AttackContext) { PENDING(); }

void Wgo::ApplyKnockback(const AttackContext&, float) { PENDING(); }

void Wgo::PlayHPTickAnimation(bool) { PENDING(); }

void Wgo::PlayDestroyAnimation() { PENDING(); }

void Wgo::GetFxOnDieParams(Vector3&, Vector3&) const { PENDING(); }

void Wgo::InitZombieFighter() { PENDING(); }

void Wgo::OnZombieItemsChanged(Ref<Inventory>) { PENDING(); }

SGuid Wgo::BubbleDrawableUniqueId() const {
    PENDING();
    return {};
}

Vector3 Wgo::BubbleDrawablePosition() const {
    PENDING();
    return {};
}

void Wgo::DrawWidgets() { PENDING(); }

List<Ref<MireWidgetDataBase>> Wgo::GetWidgetData() {
    PENDING();
    return {};
}

Vector3 Wgo::GetBubblePointPos() const {
    PENDING();
    return {};
}

void Wgo::SetCustomBubblePoint(const Ref<Transform>&) { PENDING(); }

void Wgo::SetWorldZoneWidgets(const Ref<WorldZoneData>&) { PENDING(); }

void Wgo::HideWorldZoneWidgets() { PENDING(); }

void Wgo::TryDrawNpcWidget() { PENDING(); }

void Wgo::RedrawPanicReductionMachineWidgets() { PENDING(); }

bool Wgo::ShouldShowConveyorNoPowerIcon() const {
    PENDING();
    return {};
}

bool Wgo::ShouldShowZombieNoStorageIcon() const {
    PENDING();
    return {};
}

bool Wgo::TryGetFuelContainerStoredItem(std::string&, int&) {
    PENDING();
    return {};
}

std::string Wgo::GetCachedFuelContainerItemId() {
    PENDING();
    return {};
}

bool Wgo::TryGetPowerSourceGearOutput(std::string&, int&) const {
    PENDING();
    return {};
}

void Wgo::Editor_Talk() { PENDING(); }

void Wgo::InitVisualBindings() { PENDING(); }

void Wgo::DeInitVisualBindings() { PENDING(); }

void Wgo::TryBindAnimationComponent() { PENDING(); }

void Wgo::DoCheckDelayedAnimation() { PENDING(); }

void Wgo::ApplyZombieAnimationStateAfterWgoPartState() { PENDING(); }

void Wgo::UpdateDropPoint() { PENDING(); }

void Wgo::SetOverheadItem(Ref<Item>, bool) { PENDING(); }

void Wgo::RemoveOverheadItem() { PENDING(); }

void Wgo::SetInteractingItem(Ref<Item>) { PENDING(); }

void Wgo::RemoveInteractingItem() { PENDING(); }

void Wgo::RestoreZombiePortableItemVisuals(const Ref<ZombieWgoData>&) { PENDING(); }

Ref<Item> Wgo::GetCarriedPortableItem(const Ref<ZombieWgoData>&) {
    PENDING();
    return {};
}

bool Wgo::IsFighterZombie() const {
    PENDING();
    return {};
}

void Wgo::HandleAnimationStateChanged(AnimationState, bool) { PENDING(); }

void Wgo::OnEnable() { PENDING(); }

void Wgo::OnDestroy() { PENDING(); }

void Wgo::InitDataBindings() { PENDING(); }

void Wgo::UnsubscribeDataBindings() { PENDING(); }

void Wgo::RegisterInChunkerAfterSpawn(bool, bool) { PENDING(); }

void Wgo::SetZoneWidgetsOnSpawn() { PENDING(); }

void Wgo::MarkWorkbenchExtensionInitIfFirstSpawn() { PENDING(); }

void Wgo::RegisterGDPointsFromBakedData() { PENDING(); }

void Wgo::BindGDPointViews() { PENDING(); }

Task<> Wgo::TryRegisterWorkbenchExtensionDelayed(bool) {
    PENDING();
    co_return;
}

void Wgo::StartWorkbenchExtensionRegistration() { PENDING(); }

void Wgo::ReinitBalanceRelatedStuff() { PENDING(); }

void Wgo::SetUpReservoirFishingStock() { PENDING(); }

void Wgo::HandlePositionChanged(Vector3) { PENDING(); }

void Wgo::HandleInteractedStateChanged(bool) { PENDING(); }

void Wgo::HandleHiddenStateChanged(bool) { PENDING(); }

void Wgo::HandleCraftPreFinishHoldReleased() { PENDING(); }

void Wgo::HandleItemsAdded(List<Ref<Item>>) { PENDING(); }

void Wgo::HandleRedrawRequest() { PENDING(); }

bool Wgo::IsUnderPlayerInteraction() const {
    PENDING();
    return {};
}

void Wgo::SetRootActive(bool) { PENDING(); }

void Wgo::RefreshVisualsNow(bool) { PENDING(); }

void Wgo::ShowLoadedParts() { PENDING(); }

void Wgo::LoadPartsForShowing(bool) { PENDING(); }

void Wgo::HideParts() { PENDING(); }

void Wgo::RequestWgoPartsLoad(bool, bool) { PENDING(); }

void Wgo::CancelPartsLoad() { PENDING(); }

void Wgo::ReleaseIncomingParts(const Ref<WgoPart>&, const List<Ref<WgoPart>>&) { PENDING(); }

bool Wgo::ShouldKeepIncomingParts(bool&) const {
    PENDING();
    return {};
}

void Wgo::ReleaseWgoPartsToPool() { PENDING(); }

void Wgo::ReleaseWgoPart(const Ref<WgoPart>&) { PENDING(); }

void Wgo::DestroyOrReleasePart(const Ref<WgoPart>&, bool) { PENDING(); }

void Wgo::DestroyParts() { PENDING(); }

void Wgo::ReleaseAdditionalWgoParts() { PENDING(); }

void Wgo::SwapMainWgoPart() { PENDING(); }

void Wgo::HandleAdditionalWgoPartAdd(Ref<WgoPartData>) { PENDING(); }

Task<> Wgo::AddAdditionalWgoPart(Ref<WgoPartData>) {
    PENDING();
    co_return;
}

void Wgo::HandleAdditionalWgoPartRemove(Ref<WgoPartData>) { PENDING(); }

bool Wgo::HasUsableSerializedBounds() const {
    PENDING();
    return {};
}

void Wgo::ComputeBounds() { PENDING(); }

void Wgo::RemoveHardConnectedWgos() { PENDING(); }

void Wgo::DropBuildRefund(const List<Ref<Item>>&) { PENDING(); }

void Wgo::HandleToolTickApply(bool) { PENDING(); }

void Wgo::HandleOccuredDeath() { PENDING(); }

void Wgo::PlayChopAnimation(bool) { PENDING(); }

void Wgo::PlayTreeDestroyAnimation() { PENDING(); }

void Wgo::HandleDestructionCompleted() { PENDING(); }

void Wgo::HandleTimedDestroyEffectFinished() { PENDING(); }

void Wgo::HandleDestroyEffectFinished() { PENDING(); }

void Wgo::SpawnFirstHitEffect(bool) { PENDING(); }

void Wgo::SpawnActionTickEffect() { PENDING(); }

Ref<AttackComponent> Wgo::FindAttackComponent() {
    PENDING();
    return {};
}

void Wgo::UnsubscribeZombieEquipment() { PENDING(); }

void Wgo::HandleFirstDamageDealt() { PENDING(); }

void Wgo::HandleCraftStatusChange(int) { PENDING(); }

void Wgo::HandleCrowNestItemsChanged(List<Ref<Item>>) { PENDING(); }

void Wgo::HandleFuelItemsChanged(List<Ref<Item>>) { PENDING(); }

void Wgo::SubscribeQuestFinishIndicator() { PENDING(); }

void Wgo::UnsubscribeQuestFinishIndicator() { PENDING(); }

void Wgo::RecheckQuestReady() { PENDING(); }

void Wgo::HandleQuestInputsChanged() { PENDING(); }

void Wgo::AddHpWidget(List<Ref<MireWidgetDataBase>>&) { PENDING(); }

void Wgo::AddCraftWidget(List<Ref<MireWidgetDataBase>>&) { PENDING(); }

void Wgo::AddInteractionHintWidget(List<Ref<MireWidgetDataBase>>&) { PENDING(); }

void Wgo::HandleAnimationTriggerSet(std::string) { PENDING(); }

void Wgo::HandleAnimationStateSet(AnimationState) { PENDING(); }

void Wgo::HandleAnimationLayerSet(int, float) { PENDING(); }

Task<> Wgo::CheckDelayedAnimationNextFrame() {
    PENDING();
    co_return;
}

void Wgo::BindZombiePhysicsCollider() { PENDING(); }

void Wgo::UnbindZombiePhysicsCollider() { PENDING(); }

void Wgo::HandleZombieMovementStarted() { PENDING(); }

void Wgo::HandleZombieMovementStopped() { PENDING(); }

bool WgoPartPersistentAnimationTriggers::Contains(std::string_view) const {
    PENDING();
    return {};
}

void WgoPart::Init(const Ref<Wgo>&) { PENDING(); }

void WgoPart::ReInitFromPool(const Ref<Wgo>&) { PENDING(); }

void WgoPart::DeInitForPool() { PENDING(); }

void WgoPart::CleanupChunkableComponents() { PENDING(); }

void WgoPart::KillPhysicsCollAnimTween() { PENDING(); }

void WgoPart::DisableGroundSpritesAfter(float) { PENDING(); }

Ref<WgoPartState> WgoPart::GetWgoPartState(std::string_view, int) const {
    PENDING();
    return {};
}

void WgoPart::ApplyWgoPartState() { PENDING(); }

void WgoPart::ApplyWgoPartState(std::string, int) { PENDING(); }

void WgoPart::ApplyWgoPartState(const Ref<WgoPartState>&) { PENDING(); }

void WgoPart::ApplyDefaultWgoPartState() { PENDING(); }

std::string WgoPart::GetDefaultVariationId() const {
    PENDING();
    return {};
}

bool WgoPart::Rotate(bool) {
    PENDING();
    return {};
}

bool WgoPart::TryApplyCustomRotationSequenceStart() {
    PENDING();
    return {};
}

void WgoPart::UpdateAvailableVariationsData() { PENDING(); }

Ref<DockPointData> WgoPart::GetDockPointData(const Ref<DockPoint>&) const {
    PENDING();
    return {};
}

void WgoPart::UpdateColliders() { PENDING(); }

void WgoPart::SetCapsulePhysicsColliderEnabled(bool) { PENDING(); }

void WgoPart::TryAnimatePhysicsCollider() { PENDING(); }

bool WgoPart::EnsureAnimationComponentInitialized() {
    PENDING();
    return {};
}

void WgoPart::SetupZombieSkin(const Ref<ZombieWgoData>&, std::string_view) { PENDING(); }

void WgoPart::HandleDirectionChanged(Vector2) { PENDING(); }

void WgoPart::UpdateDropViewFromInventory(const List<Ref<Item>>*) { PENDING(); }

void WgoPart::UpdateDropViewFromItemData(const Ref<ConveyorMovableItemData>&) { PENDING(); }

void WgoPart::UpdateDropViewGroup(const Ref<ItemDef>&, int) { PENDING(); }

void WgoPart::UpdateDropView(const Ref<ItemDef>&, int, const Ref<DropViewAtomMesh>&, const Ref<DropViewAtomSprite>&) {
    PENDING();
}

void WgoPart::SetDropViewInteractionState(bool) { PENDING(); }

void WgoPart::ApplyDropViewInteractionState() { PENDING(); }

void WgoPart::SetSelectionTint(Color, float) { PENDING(); }

void WgoPart::ReapplyMaterials() { PENDING(); }

Ref<Transform> WgoPart::BubblePoint() const {
    PENDING();
    return {};
}

std::string WgoPart::Id() const {
    PENDING();
    return {};
}

Ref<WgoPartState> WgoPart::CurrentWgoPartState() const {
    PENDING();
    return {};
}

void WgoPart::OnEnable() { PENDING(); }

void WgoPart::OnFirstFrame() { PENDING(); }

void WgoPart::OnDisable() { PENDING(); }

void WgoPart::OnDestroy() { PENDING(); }

void WgoPart::UnsubscribeFromRecords() { PENDING(); }

void WgoPart::InitPartHelpers() { PENDING(); }

void WgoPart::SetGroundSpritesActive(bool) { PENDING(); }

void WgoPart::StopGroundSpriteTimer() { PENDING(); }

bool WgoPart::RotateBySequence(bool) {
    PENDING();
    return {};
}

bool WgoPart::RotateByQuarterTurns(bool) {
    PENDING();
    return {};
}

void WgoPart::LogMissingState(std::string_view, int) const { PENDING(); }

void WgoMovementAdjustComponent::Init(IMovable*) { PENDING(); }

void WgoMovementAdjustComponent::DeInit() { PENDING(); }

void WgoMovementAdjustComponent::SetAdjustmentActive(bool) { PENDING(); }

void WgoMovementAdjustComponent::UpdatePosIfMoving(Vector3) { PENDING(); }

Ref<NavGraph> WgoMovementAdjustComponent::GetRecastGraph() {
    PENDING();
    return {};
}

bool WgoMovementAdjustComponent::IsWaitingForInventorySpace(const Ref<ZombieWgoData>&) {
    PENDING();
    return {};
}

bool WgoMovementAdjustComponent::AlignWaitingZombieToStep() {
    PENDING();
    return {};
}

bool WgoMovementAdjustComponent::TryGetStepSurfaceY(Vector3, float&) {
    PENDING();
    return {};
}

void WgoMovementAdjustComponent::OnEnable() { PENDING(); }

void WgoMovementAdjustComponent::OnDisable() { PENDING(); }

void WgoMovementAdjustComponent::OnDestroy() { PENDING(); }

Task<> WgoMovementAdjustComponent::AlignWaitingZombie() {
    PENDING();
    co_return;
}

void WgoMovementAdjustComponent::SnapToGround(Vector3) { PENDING(); }

void WgoBubbleDisplayHandler::Display(const Ref<Wgo>&) { PENDING(); }

void WgoBubbleDisplayHandler::Hide(const Ref<Wgo>&) { PENDING(); }

void WgoBubbleDisplayHandler::HideWidget(const Ref<Wgo>&, const Ref<MireWidgetDataBase>&) { PENDING(); }

void WgoBubbleDisplayHandler::HideWidgetsOfType(const Ref<Wgo>&, std::function<bool(const Ref<MireWidgetDataBase>&)>) {
    PENDING();
}

bool GlobalResources::GetTransparentMaterialFor(const Ref<Object3DMesh>&, const Ref<Material>&, Ref<Material>&, float) {
    PENDING();
    return {};
}

void GlobalResources::ReleaseTransparentMaterialFor(const Ref<Object3DMesh>&) { PENDING(); }

void GlobalResources::TryReleaseTransparentMaterialFor(const Ref<Object3DMesh>&) { PENDING(); }

void GlobalResources::ClearTransparentMaterialAllocations() { PENDING(); }

void GlobalResources::PurgeStaleTransparentMaterialAllocations() { PENDING(); }

int GlobalResources::SlotOf(const Ref<Object3DMesh>&) const {
    PENDING();
    return {};
}

void GlobalResources::OnEnable() { PENDING(); }

void GlobalResources::OnDisable() { PENDING(); }

int GlobalResources::FindInsertionSlot(float) const {
    PENDING();
    return {};
}

void ClippedColliderMarkerComponent::OnCreate() { PENDING(); }

void Trampoline::HandleCollision(const Ref<SceneObject>&) { PENDING(); }

Ref<WgoPartBakedData::GraphUpdateSceneBoxData> WgoPartGraphUpdateSceneBoxMarker::ToBakedData(const Ref<Transform>&,
                                                                                             bool) {
    PENDING();
    return {};
}

bool ConstructorPart::HasChildPath() const {
    PENDING();
    return {};
}

std::string ConstructorPart::ChildPath() const {
    PENDING();
    return {};
}

BurstableBounds ConstructorPart::GetChunkableData() {
    PENDING();
    return {};
}

void ConstructorPart::UpdateChunkVisibility(bool) { PENDING(); }

void ConstructorPart::SetLutTexture(Ref<Texture>) { PENDING(); }

void ConstructorPart::ShowModel() { PENDING(); }

void ConstructorPart::HideModel() { PENDING(); }

Ref<Object3D> ConstructorPart::FindModel() const {
    PENDING();
    return {};
}

void ConstructorPart::ApplyLut(const Ref<Texture>&) const { PENDING(); }

void ConstructorPartBoundsCollection::SetBounds(std::string, const ChunkBoundsPair&) { PENDING(); }

bool ConstructorPartBoundsCollection::TryGetBounds(const std::string&, ChunkBoundsPair&) {
    PENDING();
    return {};
}

bool ConstructorPartBoundsCollection::TryGetBounds(const std::string&, Vector3, Vector3, BurstableChunkBoundsPair&) {
    PENDING();
    return {};
}

void ConstructorPartBoundsCollection::Clear() { PENDING(); }

void ConstructorPartBoundsCollection::BuildLookup() { PENDING(); }

void ConstructorPartReplacementService::Initialize() { PENDING(); }

void ConstructorPartReplacementService::Reload() { PENDING(); }

void ConstructorPartReplacementService::LoadAllConfigs() { PENDING(); }

void ConstructorPartReplacementService::RegisterConfig(const Ref<ConstructorPartReplacementConfig>&) { PENDING(); }

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfigForPreset(
    std::string_view) {
    PENDING();
    return {};
}

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfig(std::string_view) {
    PENDING();
    return {};
}

bool ConstructorPartReplacementService::TryGetRepairedModel(const std::string&, std::string&) {
    PENDING();
    return {};
}

std::string ConstructorPartReplacementService::ExtractPresetId(std::string_view) {
    PENDING();
    return {};
}

int ConstructorPartReplacementService::ApplyRepairToWso(const Ref<Wso>&) {
    PENDING();
    return {};
}

bool ConstructorPartReplacementConfig::TryGetLutAssetPath(bool, const std::string&, std::string& lutAssetPath) const {
    PENDING();
    lutAssetPath.clear();
    return {};
}

}  // namespace hollowmere
