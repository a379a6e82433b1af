#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The hit points of a world object, the player or a dummy. Death follows the last hit after a short delay, during
// which the record ignores damage and healing.
class HPComponent : public Object {
public:
    static constexpr float DEATH_DELAY_TIME = 0.25f;
    static constexpr int INVULNERABLE = -1;  // as the maximum

    Event<> OnFirstDamageDealt;
    Event<> OnFullHpRestored;
    Event<Ref<HPComponent>> OnHpChanged;

    bool firstDamageWasMax = false;  // kept here for the owner

    void Construct(int max) { Construct(max, max); }
    void Construct(int max, int start);

    // `hp0Action` runs when the hit points reach 0, `onDelayedDeadAction` after the delay. A death that was pending in
    // a save completes as soon as the game runs.
    void Init(Callback<> onDelayedDeadAction, Callback<> hp0Action = {});

    int Hp() const { return hp; }
    // Not capped at the maximum, and raises no event; below 1 it kills.
    void SetHp(int value);
    int PrevHp() const { return prevHp; }
    int MaxHpValue() const { return maxHpValue; }
    bool HasFullHp() const { return hp == maxHpValue; }
    bool WasDamagedAtLeastOnce() const { return wasDamagedAtLeastOnce; }
    bool IsDeathDelayed() const { return isDeathDelayed; }
    bool IsImmuneToDamage() const { return isImmuneToDamage; }
    void SetIsImmuneToDamage(bool value) { isImmuneToDamage = value; }

    void ApplyDamage(int damage);
    // Never kills, and ignores immunity.
    void AddHp(int value);
    void RestoreFullHp();
    // No event and no death.
    void SetCustomHpValue(int newHp, bool overrideMax = true);

    // Completes a pending death at once.
    void DoDeath();
    // Runs the death action, pending or not.
    void HandleDeath();

private:
    REFLECTED(HPComponent);

    bool CanChange() const;
    bool ChangeBy(std::int64_t amount);
    void StartDying();
    void CompleteDeathOnGameStart();

    Callback<> onDelayedDeadAction;
    Callback<> hp0Action;
    int maxHpValue = 0;
    int hp = 0;
    int prevHp = 0;
    bool wasDamagedAtLeastOnce = false;
    bool isDeathDelayed = false;
    bool isImmuneToDamage = false;
};

}  // namespace hollowmere
