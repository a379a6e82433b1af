#pragma once

#include <array>

#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"
#include "game/fights/agents/AttackContext.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class BowWeapon;
class FighterDef;
class FightingAgent;
class ICombatEntity;
class Wgo;

// How a turret looks for targets and how its bursts are timed.
class TurretSettings : public Asset {
public:
    float scanInterval = 0.5f;      // seconds between scans that found nothing in range
    List<float> shotSampleTimings;  // one wait per arrow of a burst, in seconds

private:
    REFLECTED(TurretSettings);
};

// A building of the base that shoots bursts of arrows at the nearest visible enemy while the fight runs.
class AutomaticTurret : public Behaviour {
public:
    static constexpr int MAX_OVERLAPS = 60;
    static constexpr float AIM_HEIGHT = 1.666667f * 0.5f;
    static constexpr float SCAN_HALF_HEIGHT = 2;

    Weak<BowWeapon> bow;
    Ref<TurretSettings> settings;

    void Activate();
    void Deactivate();
    bool IsAIActive() const { return isAIActive; }
    Ref<FightingAgent> CurrentTarget() const { return currentTarget; }
    // The nearest hostile fighter in range and in sight, or none.
    Ref<FightingAgent> Scan();

protected:
    void OnDisable() override { Deactivate(); }

private:
    REFLECTED(AutomaticTurret);

    Routine DecisionRoutine();
    Routine Burst();
    Routine WaitForGameplaySeconds(float seconds);
    Routine WaitWhilePaused();
    bool IsTargetInRange(const Ref<FightingAgent>& target) const;
    void ShootAtTarget();
    void HandleHit(Ref<ICombatEntity> entity, AttackContext context);
    void HandleMiss();
    void AttachBowHandlers();
    void DetachBowHandlers();

    Ref<FighterDef> fighterDef;
    Weak<Wgo> wgo;
    bool isAIActive = false;
    Weak<FightingAgent> currentTarget;
    RoutineHandle decisionRoutine;
    float shootRange = 0;
    float shotIntervalTime = 0;  // seconds after each burst
    std::array<Ref<Collider>, MAX_OVERLAPS> overlapColliders;
};

}  // namespace hollowmere
