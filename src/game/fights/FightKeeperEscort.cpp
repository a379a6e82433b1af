/*
 * Changes the keeper's state at both ends of a fight. PrepareForFight puts on armour, picks a
 * weapon and fills stamina; SetDefault takes the gear off, sends him home and gives control back;
 * RestoreAfterFight heals him and leaves build mode. The keeper and his parts are looked up on
 * each call instead of being stored, and a missing one usually just skips its step. Rewards still
 * pending after a win are tied to the arrival of the teleport.
 */
#include "game/fights/FightKeeperEscort.h"

#include "game/building/BuildController.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightChainRewards.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/player/StaminaSystem.h"

namespace hollowmere {

namespace {

constexpr float HOMEWARD_FADE_DELAY = 0.3f;

}  // namespace

// Yields null when the controller or its view is missing, so callers test the result.
Ref<PlayerAnimation> FightKeeperEscort::KeeperAnimation() {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<PlayerView> view = controller ? controller->View() : nullptr;
    return view ? view->GetPlayerAnimation() : nullptr;
}

void FightKeeperEscort::RefreshStaminaBar() {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<PlayerView> view = controller ? controller->View() : nullptr;
    if (view) view->UpdateStaminaBarState();
}

void FightKeeperEscort::PrepareForFight() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    if (player) player->RemoveInteractingItem();
    // Arm uses the keeper without a check of its own and relies on this return.
    if (!keeper) return;
    keeper->SetArmorView(true, std::nullopt, true);
    Arm();
    // Filled before the refresh below, so that the bar shows the new value.
    if (player && player->staminaSystem) player->staminaSystem->SetMax();
    RefreshStaminaBar();
}

// An empty item counts as no item, so an empty sword gives way to the bow. With neither, or with a
// weapon that has no definition, the plain sword type is equipped.
void FightKeeperEscort::Arm() {
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    const Ref<AttackComponent> attack = keeper->GetAttackComponent();
    if (!attack) return;
    Ref<Item> weapon = keeper->Sword();
    if (!weapon || weapon->IsEmpty()) weapon = keeper->Bow();
    if (!weapon || weapon->IsEmpty()) {
        Log::Error("Player did not equipped sword or bow, cant set current weapon!!!");
        attack->EquipWeapon(ItemType::Sword);
        return;
    }
    if (weapon->Definition())
        attack->EquipWeapon(weapon->Definition());
    else
        attack->EquipWeapon(ItemType::Sword);
}

void FightKeeperEscort::SetDefault(bool hasCustomAfterFightPos, bool stopAsWon) {
    Unequip();
    // TeleportBack reads the current level unchecked, so this test guards it, and the controller
    // must still hold the level at this point.
    if (!hasCustomAfterFightPos && controller.CurrentLevel()) TeleportBack(stopAsWon);
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    // Control is given back and the idle state set just for a keeper who lost control by death.
    // Otherwise his animation is left alone.
    if (keeper && !keeper->IsControlEnabledByType(TakenControlType::ByDeath)) {
        keeper->SetControlTakenType(TakenControlType::ByDeath, true);
        if (const Ref<PlayerAnimation> animation = KeeperAnimation()) animation->SetState(AnimationState::Idle);
    }
}

void FightKeeperEscort::Unequip() {
    const Ref<PlayerController> keeper = MainGame::GetPlayerController();
    if (!keeper) return;
    if (const Ref<AttackComponent> attack = keeper->GetAttackComponent()) attack->UnequipWeapon();
    keeper->SetArmorView(false);
}

void FightKeeperEscort::TeleportBack(bool stopAsWon) {
    const Ref<FightingLevel> level = controller.CurrentLevel();
    // An empty point falls straight to the default. A won fight without an after-win point does
    // not try the level's ordinary way-home point first.
    std::string point = stopAsWon ? level->fightbackAfterWinGdPointId : level->fightbackGdPointId;
    if (point.empty()) point = std::string(FightingGameController::DEFAULT_FIGHTBACK_POINT);
    const Ref<GDPointTeleportData> teleport =
        New<GDPointTeleportData>(point, false, "outdoor", std::string(), Callback<void()>{}, true, HOMEWARD_FADE_DELAY);
    // The way home may stay within the level's scene, so the rewards wait for the arrival, not for a scene load.
    if (stopAsWon && !controller.rewards->Pending().IsEmpty())
        teleport->onDestinationReady = {&controller, &FightingGameController::OnFightRewardTeleportReady};
    // Called last, because the arrival callback has to be in place before the journey starts.
    PlayerController::Teleport(teleport);
}

void FightKeeperEscort::RestoreAfterFight() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (player && player->hpComponent) player->hpComponent->RestoreFullHp();
    if (const Ref<PlayerAnimation> animation = KeeperAnimation())
        animation->SetCustomDeathAnimationFinishedCallback({});
    RefreshStaminaBar();
    if (const Ref<BuildController> build = BuildController::Registered(); build && build->IsBuildModeActive())
        build->DisableBuildMode();
}

}  // namespace hollowmere
