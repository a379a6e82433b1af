/*
 * Prices the player's attacks in stamina and gives stamina back over time. The amount itself is
 * held by PlayerStaminaGameResSystem; this class keeps the timing: free regeneration, a running
 * delay, or a suspension that lasts until a delay is started. CanPerformAttack only checks and
 * ConsumeStamina spends without checking, so a caller has to ask first. In god mode attacks are
 * allowed and cost nothing.
 */
#include "game/player/StaminaSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerResSystems.h"

namespace hollowmere {

namespace {

Ref<PlayerStaminaGameResSystem> Stamina() { return PlayerStaminaGameResSystem::GetSystem(); }

float CachedConstant(float& cache, std::string_view name) {
    // The caches start at -1, so the definition is read at first use and a positive value is kept.
    // A constant of zero or less would be read again at every call.
    if (cache <= 0) cache = ConstDef::Get(name)->FloatValue();
    return cache;
}

// None while the player has no weapon drawn.
std::optional<float> AttackCost() {
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Ref<AttackComponent> attacker = controller ? controller->GetAttackComponent() : nullptr;
    if (!attacker || !attacker->HasEquippedWeapon()) return std::nullopt;
    return static_cast<float>(attacker->weapon->GetItemDef()->staminaCost->EvaluateInt());
}

bool IsHoldingStance() {
    const Ref<SSM> states = MainGame::GetPlayerController()->Ssm();
    const Ref<SSMState> state = states ? states->CurState() : nullptr;
    return Is<AttackSwordFocusedPlayerState>(state) || Is<AttackBowFocusedPlayerState>(state);
}

}  // namespace

REFLECT(StaminaSystem, Object) {
    FIELD(regenerationDelayTimer);
    FIELD(isRegenerationDelayed);
}

float StaminaSystem::RegenerationDelay() {
    return CachedConstant(regenerationDelay, MireConsts::ConstDefs::STAMINA_REGENERATION_DELAY);
}

float StaminaSystem::Regeneration() {
    return CachedConstant(regeneration, MireConsts::ConstDefs::STAMINA_REGENERATION);
}

float StaminaSystem::RegenerationStance() {
    return CachedConstant(regenerationStance, MireConsts::ConstDefs::STAMINA_REGENERATION_STANCE);
}

bool StaminaSystem::CanPerformAttack() {
    if (RuntimeDevApi::IsGodMode()) return true;
    const std::optional<float> cost = AttackCost();
    // Without a weapon the attack is refused silently; the event is raised only when the cost is
    // known and cannot be paid.
    if (!cost) return false;
    if (Stamina()->CanChangeStamina(-*cost)) return true;
    OnNotEnoughStamina();
    return false;
}

void StaminaSystem::ConsumeStamina(bool startRegenerationDelay) {
    if (RuntimeDevApi::IsGodMode()) return;
    const std::optional<float> cost = AttackCost();
    if (!cost) return;

    Stamina()->Add(-*cost);
    if (startRegenerationDelay) {
        BeginRegenerationDelay();
    } else {
        // A delay already running keeps its timer but does not advance, because UpdateStaminaLogic
        // returns on the suspension first.
        isStaminaRegenSuspended = true;
    }
}

void StaminaSystem::BeginRegenerationDelayIfSuspended() {
    if (isStaminaRegenSuspended) BeginRegenerationDelay();
}

void StaminaSystem::BeginRegenerationDelay() {
    isStaminaRegenSuspended = false;
    isRegenerationDelayed = true;
    regenerationDelayTimer = 0;
}

void StaminaSystem::UpdateStaminaLogic(float deltaTime) {
    if (isStaminaRegenSuspended) return;
    if (isRegenerationDelayed) {
        regenerationDelayTimer += deltaTime;
        // The step that ends the delay also regenerates for its whole length: with a delay of 1
        // second and steps of 0.4, the third brings the timer to 1.2 and goes on to add 0.4
        // seconds' worth.
        if (regenerationDelayTimer < RegenerationDelay()) return;
        regenerationDelayTimer = 0;
        isRegenerationDelayed = false;
    }
    if (Stamina()->HasMax()) return;
    const float rate = IsHoldingStance() ? RegenerationStance() : Regeneration();
    Stamina()->Add(rate * deltaTime);
}

void StaminaSystem::SetMax() { Stamina()->Set(Stamina()->Max()); }

}  // namespace hollowmere
