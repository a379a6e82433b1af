#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// The crane's record names the storage it delivers to under this key; empty while nothing is pending.
inline constexpr const char* TARGET_STORAGE_RES = "target_storage_wgo";

// On the crane's deliver state: when the animation leaves it, the load goes into the target storage.
class LiftCraneDeliverSMB : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

    // Moves the crane's load into the first object with the pending target id. What the target cannot take is
    // dropped beside it, since the next loading would wipe anything left in the crane.
    static void Deliver(const Ref<Wgo>& crane, std::string_view craneName);

private:
    REFLECTED(LiftCraneDeliverSMB);
};

// On the crane's idle state: entering it forgets the delivered target.
class LiftCraneIdleSMB : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

    static void ResetTarget(const Ref<Wgo>& crane, std::string_view craneName);

private:
    REFLECTED(LiftCraneIdleSMB);
};

}  // namespace hollowmere
