#include "engine/reflect/Reflect.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/work/PlayerWorkComponent.h"

namespace hollowmere {

REFLECT(PlayerAnimation, AnimationComponentBase) {}

REFLECT(SkinPresetHM2, Object) {
    FIELD(isPlayerPreset);
    FIELD(body);
    FIELD(head);
    FIELD(arms);
    FIELD(beard);
    FIELD(hairstyle);
    FIELD(palette);
    FIELD(hue);
    FIELD(saturation);
    FIELD(velocity);
    FIELD(contrast);
    FIELD(brightness);
}

bool SkinPresetHM2::TryToApply(const Ref<Image>&, std::string_view, const Ref<SkinPresetPartHM2>&) const {
    PENDING();
    return false;
}
REFLECT(PlayerInteractionComponent, Behaviour) {}

REFLECT(PlayerController, Behaviour) {
    FIELD(playerInteractionComponent);
    FIELD(characterCustomizationData);
}

Ref<PlayerView> PlayerController::View() const {
    PENDING();
    return GetComponentInChildren<PlayerView>(Inactive::Include);
}

Ref<PlayerWorkComponent> PlayerController::GetPlayerWorkComponent() const {
    PENDING();
    return {};
}

Ref<Wgo> PlayerWorkComponent::GetWgo() const {
    PENDING();
    return {};
}

bool PlayerWorkComponent::WorkInProgress() const {
    PENDING();
    return {};
}

Ref<ToolComponent> PlayerWorkComponent::GetToolComponent() const {
    PENDING();
    return {};
}

REFLECT(PlayerWorkComponent, Behaviour) {}

bool ToolComponent::IsActionActive() const {
    PENDING();
    return {};
}

bool PlayerController::IsControlsEnabledForInteractionHints() const {
    PENDING();
    return {};
}

void PlayerController::SetControlTakenType(TakenControlType, bool) { PENDING(); }

bool PlayerController::IsControlsEnabled() const {
    PENDING();
    return true;
}

void PlayerController::SetOverheadItems(const List<Ref<Item>>&) { PENDING(); }

void PlayerController::RemoveOverheadItem() { PENDING(); }

void PlayerController::SetInteractingItem(const Ref<Item>&, int) { PENDING(); }

void PlayerController::RemoveInteractingItem() { PENDING(); }

int PlayerController::GetMasteryLevelForTalentBranch(std::string_view, const Ref<CraftDefBase>&) {
    PENDING();
    return 0;
}

void PlayerInteractionComponent::ResetInteractionState() { PENDING(); }

void PlayerSkinHelper::ApplySkin(const Ref<PlayerCustomizationData>&, bool) { PENDING(); }

void PlayerSkinHelper::ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>&, bool) { PENDING(); }

Ref<GameScene> PlayerController::CurrentGameScene() const {
    PENDING();
    return {};
}

SGuid PlayerController::Id() const {
    PENDING();
    return {};
}

Ref<Inventory> PlayerController::WorkerInventory() {
    PENDING();
    return {};
}

void PlayerController::Initialize() { PENDING(); }

void PlayerController::PreparePlayerForGame(const Ref<PlayerData>&) { PENDING(); }

void PlayerController::UnPreparePlayerFromGame() { PENDING(); }

void PlayerController::SetDisabledStateType(DisabledStateType, bool) { PENDING(); }

void PlayerController::SetPosition(Vector3, bool, bool) { PENDING(); }

void PlayerController::SetCurrentGameScene(const Ref<GameScene>&) { PENDING(); }

void PlayerController::ClearCurrentGameScene() { PENDING(); }

Ref<PlayerPhysicalBody> PlayerController::PhysicalBody() const {
    PENDING();
    return GetComponent<PlayerPhysicalBody>();
}

Ref<WispController> PlayerController::GetWispController() const {
    PENDING();
    return GetComponentInChildren<WispController>(Inactive::Include);
}

REFLECT(PlayerView, Behaviour) {}

void WispController::ChangeActiveState(bool) { PENDING(); }

REFLECT(PlayerPhysicalBody, Behaviour) {}

void PlayerPhysicalBody::ResetSimulationState() { PENDING(); }

void PlayerPhysicalBody::InitNetworkPlayer(const Ref<NetworkPlayer>&) { PENDING(); }

REFLECT(PlayerSpawnPoint, Behaviour) { FIELD(environmentPreset); }

Ref<Transform> PlayerController::BubblePoint() const {
    PENDING();
    return GetTransform();
}

Ref<Transform> WispController::BubblePoint() const {
    PENDING();
    return GetTransform();
}

Ref<MovementComponent> PlayerController::GetMovementComponent() const {
    PENDING();
    return {};
}

Ref<NavMeshGraph> PlayerController::SceneRecastGraph() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
