#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// Stamina in fights: attacks spend it, and it comes back after a short delay.
class StaminaSystem : public Object {
public:
    Event<> OnNotEnoughStamina;

    float regenerationDelayTimer = 0;
    bool isRegenerationDelayed = false;

    float RegenerationDelay();   // seconds
    float Regeneration();        // per second
    float RegenerationStance();  // per second, while a stance is held

    bool CanPerformAttack();
    // Without the delay, regeneration stays suspended until `BeginRegenerationDelayIfSuspended`.
    void ConsumeStamina(bool startRegenerationDelay = true);
    void BeginRegenerationDelayIfSuspended();
    void UpdateStaminaLogic(float deltaTime);
    void SetMax();

private:
    REFLECTED(StaminaSystem);

    void BeginRegenerationDelay();

    float regenerationDelay = -1;
    float regeneration = -1;
    float regenerationStance = -1;
    bool isStaminaRegenSuspended = false;
};

}  // namespace hollowmere
