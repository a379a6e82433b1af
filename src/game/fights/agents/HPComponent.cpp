/*
 * Keeps hit points and turns reaching 0 into a death in two stages. ApplyDamage and SetHp lead to
 * StartDying, which runs hp0Action, sets isDeathDelayed and starts a timer; DoDeath then clears
 * that flag and runs the action handed to Init.
 */
#include "game/fights/agents/HPComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"

namespace hollowmere {

namespace {

bool IsPlayerInScene() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    return player && player->CurrentGameScene();
}

}  // namespace

REFLECT(HPComponent, Object) {
    FIELD(maxHpValue);
    FIELD(hp);
    FIELD(prevHp);
    FIELD(wasDamagedAtLeastOnce);
    FIELD(isDeathDelayed);
    FIELD(firstDamageWasMax);
    FIELD(isImmuneToDamage);
}

void HPComponent::Construct(int max, int start) {
    maxHpValue = max;
    hp = start;
    prevHp = start;
}

void HPComponent::Init(Callback<> onDelayedDeadAction, Callback<> hp0Action) {
    this->onDelayedDeadAction = std::move(onDelayedDeadAction);
    this->hp0Action = std::move(hp0Action);
    prevHp = hp;
    if (!isDeathDelayed) return;

    // A death restored from a save has no timer running, so it is completed here, or on the game
    // start event while the player is in no scene.
    if (IsPlayerInScene()) {
        DoDeath();
    } else {
        MainGame::OnGameStarted.Add(this, &HPComponent::CompleteDeathOnGameStart);
    }
}

void HPComponent::CompleteDeathOnGameStart() {
    MainGame::OnGameStarted.Remove(this, &HPComponent::CompleteDeathOnGameStart);
    DoDeath();
}

void HPComponent::SetHp(int value) {
    if (isDeathDelayed) return;

    prevHp = hp;
    hp = std::max(value, 0);
    if (hp == 0) StartDying();
}

void HPComponent::ApplyDamage(int damage) {
    if (isImmuneToDamage || !CanChange()) return;

    if (ChangeBy(-std::int64_t{damage})) {
        if (!std::exchange(wasDamagedAtLeastOnce, true)) OnFirstDamageDealt();
        OnHpChanged(this);
    }
    // Tested even when nothing changed, so a hit on a record already at 0, say after
    // SetCustomHpValue(0), still starts the death.
    if (hp == 0) StartDying();
}

void HPComponent::AddHp(int value) {
    if (CanChange() && ChangeBy(value)) OnHpChanged(this);
}

bool HPComponent::CanChange() const { return maxHpValue != INVULNERABLE && !isDeathDelayed; }

// Sums in 64 bits so that a huge amount cannot overflow before the clamp: 3 hit points less 5 give
// 0, and 8 plus 5 with a maximum of 10 give 10.
bool HPComponent::ChangeBy(std::int64_t amount) {
    prevHp = hp;
    hp = static_cast<int>(std::clamp<std::int64_t>(hp + amount, 0, std::max(maxHpValue, 0)));
    return hp != prevHp;
}

void HPComponent::RestoreFullHp() {
    prevHp = hp;
    hp = maxHpValue;
    wasDamagedAtLeastOnce = false;
    // Also calls off a pending death: the timer still fires, but DoDeath finds the flag cleared.
    isDeathDelayed = false;
    OnHpChanged(this);
    OnFullHpRestored();
}

void HPComponent::SetCustomHpValue(int newHp, bool overrideMax) {
    hp = newHp;
    prevHp = newHp;
    if (overrideMax) maxHpValue = newHp;
}

void HPComponent::StartDying() {
    hp0Action();
    isDeathDelayed = true;
    MireTimer::AddTimer(DEATH_DELAY_TIME, {this, &HPComponent::DoDeath});
}

void HPComponent::DoDeath() {
    if (std::exchange(isDeathDelayed, false)) HandleDeath();
}

void HPComponent::HandleDeath() { onDelayedDeadAction(); }

}  // namespace hollowmere
