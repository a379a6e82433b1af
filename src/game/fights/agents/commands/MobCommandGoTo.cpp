/*
 * Sets up, starts and ends a walk and asks for its paths; the stepping in between is done by
 * OnUpdate in MobCommandGoToWalk.cpp. Where to go comes from a destination modifier, which is
 * initialised, started and finished along with the command. OnStart takes movement over from the
 * mover and queues the first path search, and OnFinish hands it back with the saved speed and
 * avoidance priority. When the walk itself decides to end, it does so through OnCameToDestination,
 * whether or not the target was reached.
 */
#include "game/fights/agents/commands/MobCommandGoTo.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/commands/CommandSupport.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/navigation/movement/PathCalculationData.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr float SAME_TARGET_DISTANCE = 0.01f;
constexpr float ARRIVAL_TOLERANCE = 0.0001f;

}  // namespace

REFLECT(MobCommandGoTo, MobCommand) {}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomTargetDestinationOffset(float offset) {
    destinationCompletionOffset = offset;
    return this;
}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomActionOnDestReached(Callback<> arrivalAction) {
    action = std::move(arrivalAction);
    return this;
}

Ref<MobCommandGoTo> MobCommandGoTo::WithCustomStopCondition(Callback<bool()> condition, float customUpdateTime,
                                                            float initialCounter) {
    if (!customStopCondition) {
        customStopCondition = std::move(condition);
        customConditionUpdateTime = customUpdateTime;
        // The counter may start at the full interval but not beyond it: with an interval of 0.5,
        // an initial 2 becomes 0.5, and the next update that adds any time asks the condition at
        // once.
        customConditionUpdateAccumulatedTime = Math::Clamp(initialCounter, 0.0f, Math::Max(customUpdateTime, 0.0f));
        return this;
    }
    // Both conditions stop the walk: the earlier one is asked first.
    Callback<bool()> earlier = std::move(customStopCondition);
    customStopCondition = {Unowned, [earlier, condition] { return earlier() || condition(); }};
    if (customUpdateTime > 0) {
        // Of two positive intervals the shorter one wins: 0.2 joined by 0.5 stays 0.2.
        const bool keepOld = customConditionUpdateTime > 0 && customConditionUpdateTime < customUpdateTime;
        if (!keepOld) customConditionUpdateTime = customUpdateTime;
    }
    return this;
}

std::string MobCommandGoTo::DestinationModifierType() const {
    return destinationModifier ? TypeOf(*destinationModifier).Name() : std::string();
}

GoToDestinationModifierDebugInfo MobCommandGoTo::DestinationModifierDebug() const {
    return destinationModifier ? destinationModifier->GetDebugInfo() : GoToDestinationModifierDebugInfo();
}

Ref<PathFollower_Custom> MobCommandGoTo::Mover() const {
    const Ref<FightingAgent> executing = agent;
    return executing ? executing->RichAI() : nullptr;
}

void MobCommandGoTo::Init(const Ref<FightingAgent>& executingAgent) {
    MobCommand::Init(executingAgent);
    const Ref<Wgo> view = GetWgo();
    const Vector3 position = view && view->Data() ? view->Data()->Position() : Vector3();
    prevPosition = position;
    lastRepathPosition = position;
    lastRepathTime = Time::Now();
    const Ref<PathFollower_Custom> mover = Mover();
    previousRotation = mover ? mover->Rotation() : Quaternion::IDENTITY;
    if (destinationModifier) destinationModifier->Init(executingAgent);
    // A value of -1 means that no speed was saved, and RestoreMaxSpeed then leaves the mover
    // alone.
    cachedMaxSpeed = mover ? mover->maxSpeed : -1;
    isTransitioningPath = false;
    pathTransitionTime = 0;
    pathTransitionVelocity = Vector3();
    animationStillTime = 0;
    smoothedMoveSpeed = 0;
    // Negative means no progress has been measured yet, so the first valid remaining distance
    // becomes the mark.
    lastPathProgressRemaining = -1;
    lastPathProgressTime = Time::Now();
}

bool MobCommandGoTo::IsTheSameCommand(const Ref<MobCommand>& other) const {
    const Ref<MobCommandGoTo> otherGoTo = As<MobCommandGoTo>(other);
    if (!otherGoTo) return MobCommand::IsTheSameCommand(other);
    const Ref<GoToDestinationModifier> mine = destinationModifier;
    const Ref<GoToDestinationModifier> theirs = otherGoTo->DestinationModifier();
    // Without a modifier on both sides there are no target positions to compare, so the base class
    // decides.
    if (!mine || !theirs) return MobCommand::IsTheSameCommand(other);
    // Compares where the modifiers point now, so two commands can be the same at one moment and
    // differ once a target moves.
    return Vector3::Distance(mine->GetCurrentTargetPosition(), theirs->GetCurrentTargetPosition()) <
           SAME_TARGET_DISTANCE;
}

void MobCommandGoTo::OnStart() {
    const Ref<FightingAgent> executing = agent;
    const Ref<PathFollower_Custom> mover = Mover();
    if (!executing || !mover) return;
    mover->ClearPath();
    executing->SetRVO_Locked(false);
    executing->SetRVO_Enabled(true);
    executing->SetNavmeshCutActive(false);
    executing->IsAnchoredAtDockPoint = false;
    mover->simulateMovement = false;  // this command steps the mover from now on

    const Ref<Wgo> view = GetWgo();
    if (view && view->Data()) executing->TeleportToNavmesh(view->Data()->Position(), false);
    // Read after the teleport, so that the jump onto the navmesh is not measured as walking speed.
    prevPosition = mover->Position();
    lastRepathPosition = prevPosition;
    lastPathProgressRemaining = -1;
    lastPathProgressTime = Time::Now();
    animationStillTime = 0;
    smoothedMoveSpeed = 0;
    RestoreMaxSpeed();

    // The modifier starts before the path request, because that request asks it for a position.
    if (destinationModifier) destinationModifier->OnStart();
    StartNewPathCalculation();
    SetAnimationState(AnimationState::Walk);
    // Saved before OnUpdate begins to change the priority; both the updates and OnFinish build on
    // this value.
    cachedRvoControllerPriority = executing->RVO_Priority();
}

void MobCommandGoTo::OnFinish() {
    const Ref<FightingAgent> executing = agent;
    const Ref<PathFollower_Custom> mover = Mover();
    if (executing && mover) {
        mover->ClearPath();
        executing->TeleportToNavmesh(mover->Position(), false);
        executing->RvoStopAt(mover->Position());
        // An anchored fighter is left with avoidance off and locked; any other gets it back
        // enabled and unlocked.
        executing->SetRVO_Enabled(!executing->IsAnchoredAtDockPoint);
        RestoreMaxSpeed();
        SetAnimationState(AnimationState::Idle);
        executing->SetRVO_Priority(cachedRvoControllerPriority);
        executing->SetRVO_Locked(executing->IsAnchoredAtDockPoint);
    }
    if (destinationModifier) destinationModifier->OnFinish();
    if (mover) mover->simulateMovement = true;
}

void MobCommandGoTo::CompensatePause(float pausedFor) {
    if (pausedFor <= 0) return;
    // Both times are compared with Time::Now(), so they move along with the pause. After a repath
    // at 10.0 and a pause of 2, a check at 12.1 sees 0.1 elapsed and the 0.3 cooldown still holds.
    lastRepathTime += pausedFor;
    lastPathProgressTime += pausedFor;
}

void MobCommandGoTo::RestoreMaxSpeed() const {
    const Ref<PathFollower_Custom> mover = Mover();
    if (cachedMaxSpeed <= 0 || !mover) return;
    mover->maxSpeed = cachedMaxSpeed;
    if (const Ref<AnimationComponentBase> animation = MainAnimation(GetWgo()))
        animation->SetWalkAnimationSpeedMultiplier(1);
}

void MobCommandGoTo::SetAnimationState(AnimationState state) const {
    if (const Ref<AnimationComponentBase> animation = MainAnimation(GetWgo())) animation->SetState(state);
}

void MobCommandGoTo::StartNewPathCalculation() {
    const Ref<FightingAgent> executing = agent;
    if (!destinationModifier || !executing) return;
    Ref<ICombatEntity> entity;
    Vector3 position;
    if (!destinationModifier->TryGetTargetPositionForPathfinding(entity, position)) return;
    // Remembers the target this path was asked for. OnUpdate measures from here how far the target
    // has moved since, so it changes only with a new request.
    targetPos = position;
    const Ref<AgentsGroupBehaviourController> controller = executing->ParentController();
    const Ref<Wgo> view = GetWgo();
    if (!controller || !view || !view->Data()) return;
    const SGuid id = view->Data()->UniqueId();
    // An entity target is handed to the search as the entity itself, and a plain place as a
    // position.
    if (entity) {
        controller->AddPathCalculation(New<PathCalculationData>(id, Mover(), entity));
    } else {
        controller->AddPathCalculation(New<PathCalculationData>(id, Mover(), position));
    }
}

void MobCommandGoTo::OnCameToDestination() {
    const Ref<FightingAgent> executing = agent;
    const Ref<GoToDestinationModifier> modifier = destinationModifier;
    const Ref<Wgo> view = GetWgo();
    if (modifier && view && view->Data()) {
        // Measured from the recorded position, not from the mover, so the record has to be up to
        // date before this method is called.
        const float distance = GroundDistance(view->Data()->Position(), modifier->GetCurrentTargetPosition());
        // A stop condition, an invalid target or a stuck walker also leads here, so the distance
        // decides whether this was a real arrival. Only then is the modifier told and the fighter
        // possibly anchored.
        const bool arrived = Math::Abs(distance - destinationCompletionOffset) < ARRIVAL_TOLERANCE ||
                             distance < destinationCompletionOffset;
        if (arrived) {
            modifier->OnReachedDestination();
            // Set before the command is stopped, because OnFinish reads it to choose the avoidance
            // state.
            if (modifier->ShouldAnchorOnArrival() && executing) executing->IsAnchoredAtDockPoint = true;
        }
    }
    // Runs for each ending that comes through here, including those short of the destination.
    if (action) action();
    if (executing) executing->StopCommandExecution(true);
}

}  // namespace hollowmere
