#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Rigidbody;
}

namespace hollowmere {

class AnimationComponentBase;
class Ladder;

// Climbs the player up and down a ladder: the input is gathered each frame and the body moves in the physics steps,
// while the climbing clip is shown at the point that matches the movement.
class LadderClimbController : public Behaviour, public ITriggerListener {
public:
    static constexpr float ReachEpsilon = 0.001f;
    static constexpr std::string_view climbAnimName = "Climb";

    using ClimbControl = std::function<bool()>;

    void Init(const Ref<AnimationComponentBase>& animation) { animationComponent = animation; }
    void StartClimb(float initPos, ClimbControl up, ClimbControl down, const Ref<Ladder>& ladder,
                    const Ref<Rigidbody>& body);
    void StopClimb();

    bool AutoLeaveLadderEnabled() const { return autoLeaveLadderEnabled; }
    bool CanUse() const { return static_cast<bool>(ladderUnderInteraction); }
    Ref<Ladder> LadderUnderInteraction() const { return ladderUnderInteraction; }
    void SetLadderUnderInteraction(const Ref<Ladder>& ladder) { ladderUnderInteraction = ladder; }
    Ref<Ladder> LadderUnderUse() const { return ladderUnderUse; }
    bool IsClimbActive() const { return isClimbActive; }
    bool CanLeaveLadder() const;

    static Vector3 ClimbDelta(Vector3 position, Vector3 target, float distance);
    static Vector3 ApplyClimbDisplacement(Vector3 position, Vector3 step, Vector3 boundA, Vector3 boundB);
    static Vector3 ClampToLadderSegment(Vector3 position, Vector3 boundA, Vector3 boundB);
    static float ClampAxis(float value, float boundA, float boundB);
    bool IsAbleToMoveToTarget(Vector3 target) const;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    REFLECTED(LadderClimbController);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void ApplyPendingDisplacement();
    bool IsRunning() const;

    float speedMultiplier = 1;
    float climbMovementSpeed = 1;  // metres a second along the ladder
    float climbAnimSpeed = 1;      // passes of the clip a second
    bool autoLeaveLadderEnabled = false;
    Weak<AnimationComponentBase> animationComponent;
    float progress = 0;
    int animationLayerIndex = 0;
    ClimbControl climbUpControl;
    ClimbControl climbDownControl;
    bool isValid = false;
    std::string stateNameHashed;  // the climbing state of the layer
    Weak<Ladder> ladderUnderUse;
    Weak<Ladder> ladderUnderInteraction;
    Weak<Rigidbody> rigidbodyToMove;
    bool isClimbActive = false;
    float pendingDistance = 0;  // signed, up positive; gathered per frame and applied per physics step
};

}  // namespace hollowmere
