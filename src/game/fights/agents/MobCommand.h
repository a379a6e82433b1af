#pragma once

#include "game/Prelude.h"
#include "game/rendering/animation/AnimationState.h"

namespace hollowmere {

// An order that a fighting agent carries out.
class MobCommand : public Object {
    REFLECTED(MobCommand);
};

// Where a walk ends: a combat entity's dock point, or without a target the command's own point.
class CombatEntityDestinationModifier : public Object {
    REFLECTED(CombatEntityDestinationModifier);
};

// Walk to a place.
class MobCommandGoTo : public MobCommand {
public:
    MobCommandGoTo() = default;
    explicit MobCommandGoTo(Ref<CombatEntityDestinationModifier> modifier) : destinationModifier(std::move(modifier)) {}

    const Ref<CombatEntityDestinationModifier>& DestinationModifier() const { return destinationModifier; }
    Vector3 Destination() const { return destination; }
    void SetDestination(Vector3 point) { destination = point; }

    // Shown while walking instead of the walk.
    void SetCustomAnimationState(AnimationState state) { customAnimationState = state; }
    AnimationState CustomAnimationState() const { return customAnimationState; }

private:
    REFLECTED(MobCommandGoTo);
    Ref<CombatEntityDestinationModifier> destinationModifier;
    Vector3 destination;
    AnimationState customAnimationState = AnimationState::Idle;
};

namespace MobCommandExtensions {

inline Ref<MobCommandGoTo> ToPosition(Ref<MobCommandGoTo> command, float x, float y, float z) {
    command->SetDestination({x, y, z});
    return command;
}

}  // namespace MobCommandExtensions

}  // namespace hollowmere
