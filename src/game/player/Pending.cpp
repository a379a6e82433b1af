#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMouseCombatHandler.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/player/work/PlayerCraftActivity.h"

namespace hollowmere {

bool SkinPresetHM2::TryToApply(const Ref<Image>&, std::string_view, const Ref<SkinPresetPartHM2>&) const {
    PENDING();
    return false;
}

void SkinChangerHM2::UseColorReplaceShader() { PENDING(); }

void PlayerSkinHelper::ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>&, bool) { PENDING(); }

void PlayerSkinHelper::ApplyArmorColorsByIndex(int, bool) { PENDING(); }

void PlayerView::SetInteractingItem(const Ref<Item>&, int) { PENDING(); }

void PlayerView::RemoveInteractingItem() { PENDING(); }

void PlayerView::RefreshFightBubbleWidgets() { PENDING(); }

void PlayerController::AttachTheFlag(const Ref<Wgo>&) { PENDING(); }

Ref<Wgo> PlayerController::RemoveTheFlag() {
    PENDING();
    return {};
}

bool PlayerController::HasToolForWork(const Ref<WgoData>&, ItemType& possibleTool) const {
    PENDING();
    possibleTool = {};
    return true;
}

CraftStatus PlayerController::CheckWorkerDependentValues(const Ref<CraftElement>&, float, bool, bool) const {
    PENDING();
    return CraftStatus::OK;
}

void PlayerPhysicalBody::InitNetworkPlayer(const Ref<NetworkPlayer>&) { PENDING(); }

void PlayerMouseCombatHandler::Update() { PENDING(); }

bool MouseAimHelper::IsPointerOverUI() {
    PENDING();
    return false;
}

REFLECT(PlayerFishingComponent, Behaviour) {}

void PlayerCraftActivity::Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject) {
    PENDING();
    PlayerActivity::Construct(player, workedObject);
}

bool PlayerCraftActivity::IsEnoughDurability(const Ref<Item>&) {
    PENDING();
    return false;
}

int PlayerCraftActivity::GetActionDamage(const Ref<Item>&) {
    PENDING();
    return 0;
}

bool PlayerCraftActivity::CanStartActivity() {
    PENDING();
    return false;
}

void PlayerCraftActivity::OnStartActivity() { PENDING(); }

bool PlayerCraftActivity::IsEnoughMastery() {
    PENDING();
    return false;
}

bool PlayerCraftActivity::CanUseTool(const Ref<Item>&) {
    PENDING();
    return false;
}

void PlayerCraftActivity::UseTool(const Ref<Item>&, int) { PENDING(); }

bool PlayerCraftActivity::IsEnoughEnergy(const Ref<Item>&, float) {
    PENDING();
    return false;
}

void PlayerCraftActivity::ConsumeEnergy(const Ref<Item>&, float) { PENDING(); }

float PlayerCraftActivity::GetEnergyCostPerTick(const Ref<Item>&) {
    PENDING();
    return 0;
}

bool PlayerCraftActivity::CanChangeInsanity(const Ref<Item>&, float) {
    PENDING();
    return false;
}

void PlayerCraftActivity::ChangeInsanity(const Ref<Item>&, float) { PENDING(); }

float PlayerCraftActivity::GetInsanityCostPerTick(const Ref<Item>&) {
    PENDING();
    return 0;
}

bool PlayerController::IsWorkingOn(const Ref<Wgo>&) const {
    PENDING();
    return {};
}

}  // namespace hollowmere
