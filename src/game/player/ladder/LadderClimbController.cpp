/*
 * Moves a body between the two start points of a ladder. StartClimb stores the ladder, the body
 * and the input callbacks and snaps the body to the nearer end. OnFrame turns held input into
 * pendingDistance and clip progress, OnPhysicsStep spends that distance, and StopClimb sets the
 * body down at a teleport point and clears the climb. The trigger callbacks track the ladder
 * within reach separately from the one in use.
 */
#include "game/player/ladder/LadderClimbController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/player/ladder/Ladder.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

REFLECT(LadderClimbController, Behaviour) {
    FIELD(speedMultiplier);
    FIELD(climbMovementSpeed);
    FIELD(climbAnimSpeed);
    FIELD(autoLeaveLadderEnabled);
    FIELD(animationComponent);
    FIELD(animationLayerIndex);
}

// The ladder and the body must not be null, as both are dereferenced here. A call during a climb
// changes nothing but the log.
void LadderClimbController::StartClimb(float initPos, ClimbControl up, ClimbControl down, const Ref<Ladder>& ladder,
                                       const Ref<Rigidbody>& body) {
    if (isClimbActive) {
        Log::Warning("Climb is already active");
        return;
    }
    progress = initPos;
    pendingDistance = 0;
    climbUpControl = std::move(up);
    climbDownControl = std::move(down);
    stateNameHashed = climbAnimName;
    ladderUnderUse = ladder;
    rigidbodyToMove = body;
    // With either control empty the climb counts as active, yet IsRunning stays false and the body
    // does not move.
    isValid = climbUpControl && climbDownControl;
    body->SetPosition(ladder->GetNearestLadderPart(body->Position())->startPoint->Position());
    isClimbActive = true;
    MireAudio::Play("ladder_climb_start");
}

// The teleport has to come before the references are cleared, because it needs both the ladder and
// the body. If either has gone, it is skipped and the rest is still reset. ladderUnderInteraction
// is left alone.
void LadderClimbController::StopClimb() {
    isClimbActive = false;
    pendingDistance = 0;
    if (ladderUnderUse && rigidbodyToMove) {
        const Ref<LadderEdgePart> edge = ladderUnderUse->GetNearestLadderPart(rigidbodyToMove->Position());
        rigidbodyToMove->SetPosition(edge->tpPoint->Position());
    }
    if (animationComponent) animationComponent->SetDirection(Direction::Up);
    progress = 0;
    isValid = false;
    climbUpControl = {};
    climbDownControl = {};
    ladderUnderUse = {};
    rigidbodyToMove = {};
    MireAudio::Play("ladder_climb_finish");
}

bool LadderClimbController::CanLeaveLadder() const {
    if (!ladderUnderUse || !rigidbodyToMove) return false;
    const Vector3 position = rigidbodyToMove->Position();
    return ladderUnderUse->TopPart()->IsInLeaveRange(position) || ladderUnderUse->BotPart()->IsInLeaveRange(position);
}

bool LadderClimbController::IsRunning() const { return isValid && isClimbActive && !MainGame::IsGamePaused(); }

bool LadderClimbController::IsAbleToMoveToTarget(Vector3 target) const {
    if (!ladderUnderUse || !rigidbodyToMove) return false;
    return Vector3::Distance(rigidbodyToMove->Position(), target) > ReachEpsilon;
}

// Input and the clip follow the frame; the body follows the physics steps, unless time stands still.
void LadderClimbController::OnFrame() {
    if (!IsRunning()) return;
    const bool up = climbUpControl();
    const bool down = climbDownControl();
    bool able = false;
    if (up || down) {
        // Up wins when both directions are held.
        const float sign = up ? 1.0f : -1.0f;
        const Ref<LadderEdgePart> towards = up ? ladderUnderUse->TopPart() : ladderUnderUse->BotPart();
        able = IsAbleToMoveToTarget(towards->startPoint->Position());
        // Unscaled time lets the climb go on at time scale 0. A frame of 0.02 s with a multiplier
        // of 2 gives a step of 0.04; at a movement speed of 1.5 that adds 0.06, or -0.06 going
        // down.
        const float step = sign * Time::UnscaledDeltaTime() * speedMultiplier;
        if (able) {
            pendingDistance += step * climbMovementSpeed;
            progress += step * climbAnimSpeed;
        }
    }
    // able is also false when no key is held, so the key test keeps an idle player on the ladder;
    // only pushing against a reached end stops the climb.
    const bool stopsHere = !able && autoLeaveLadderEnabled && (up || down);
    if (Time::TimeScale() == 0) ApplyPendingDisplacement();
    // Runs without input too, with progress unchanged, so the figure holds its pose between moves.
    if (const Ref<Animator> animator = animationComponent ? animationComponent->GetAnimator() : nullptr)
        animator->Play(stateNameHashed, animationLayerIndex, progress);
    // Comes last because StopClimb resets progress and drops the ladder, which the steps above
    // still use.
    if (stopsHere) StopClimb();
}

void LadderClimbController::OnPhysicsStep() {
    if (IsRunning()) ApplyPendingDisplacement();
}

void LadderClimbController::ApplyPendingDisplacement() {
    if (pendingDistance == 0 || !rigidbodyToMove || !ladderUnderUse) return;
    // Taken and zeroed in one go, so a second physics step in the same frame does not apply the
    // distance twice.
    const float distance = std::exchange(pendingDistance, 0.0f);
    const Vector3 top = ladderUnderUse->TopPart()->startPoint->Position();
    const Vector3 bottom = ladderUnderUse->BotPart()->startPoint->Position();
    const Vector3 position = rigidbodyToMove->Position();
    // The sign picks the end and the size limits the step: with -0.3 pending and the body 0.2
    // above the bottom, it moves down by 0.2.
    const Vector3 step = ClimbDelta(position, distance > 0 ? top : bottom, Math::Abs(distance));
    if (step == Vector3::ZERO) return;
    rigidbodyToMove->SetPosition(ApplyClimbDisplacement(position, step, top, bottom));
}

Vector3 LadderClimbController::ClimbDelta(Vector3 position, Vector3 target, float distance) {
    if (distance <= 0) return Vector3::ZERO;
    const Vector3 toTarget = target - position;
    const float length = toTarget.Magnitude();
    // A length near zero would make the division below meaningless, so the target counts as
    // reached.
    if (length < ReachEpsilon) return Vector3::ZERO;
    return toTarget / length * Math::Min(distance, length);
}

Vector3 LadderClimbController::ApplyClimbDisplacement(Vector3 position, Vector3 step, Vector3 boundA, Vector3 boundB) {
    return ClampToLadderSegment(position + step, boundA, boundB);
}

// Clamps to the box that the two bounds span, axis by axis. On an upright ladder x and z have
// equal bounds, so sideways drift is removed: between (1, 0, 2) and (1, 4, 2), the position (1.3,
// 4.5, 2) becomes (1, 4, 2).
Vector3 LadderClimbController::ClampToLadderSegment(Vector3 position, Vector3 boundA, Vector3 boundB) {
    return {ClampAxis(position.x, boundA.x, boundB.x), ClampAxis(position.y, boundA.y, boundB.y),
            ClampAxis(position.z, boundA.z, boundB.z)};
}

// The bounds may come in either order: a value of 5 with bounds 4 and 0 gives 4.
float LadderClimbController::ClampAxis(float value, float boundA, float boundB) {
    return Math::Clamp(value, Math::Min(boundA, boundB), Math::Max(boundA, boundB));
}

void LadderClimbController::OnTriggerEnter(const Ref<Collider>& other) {
    const Ref<LadderEdgePart> edge = other ? other->GetComponent<LadderEdgePart>() : nullptr;
    if (edge && edge->GetLadder()) ladderUnderInteraction = edge->GetLadder();
}

void LadderClimbController::OnTriggerExit(const Ref<Collider>& other) {
    const Ref<LadderEdgePart> edge = other ? other->GetComponent<LadderEdgePart>() : nullptr;
    // Compared first, so that leaving one ladder does not forget another one entered in the
    // meantime.
    if (edge && edge->GetLadder() == ladderUnderInteraction.Get()) ladderUnderInteraction = {};
}

}  // namespace hollowmere
