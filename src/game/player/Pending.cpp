#include "engine/reflect/Reflect.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"

namespace hollowmere {

REFLECT(PlayerAnimation, AnimationComponentBase) {}
REFLECT(PlayerInteractionComponent, Behaviour) {}

REFLECT(PlayerController, Behaviour) {
    FIELD(playerInteractionComponent);
    FIELD(characterCustomizationData);
}

Ref<PlayerView> PlayerController::View() const {
    PENDING();
    return {};
}

void PlayerController::SetControlTakenType(TakenControlType, bool) { PENDING(); }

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

}  // namespace hollowmere
