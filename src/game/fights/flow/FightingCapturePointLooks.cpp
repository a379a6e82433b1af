/*
 * Drives the visible side of a capture point from its hold, owner and capture state. SetProgress
 * stores the hold and places the flag, while SetOwnedByTeam shows the owner's objects and picks
 * the ring and sparks that SpinRing then turns. SetVfxActive records the capture state, which
 * decides whether the spin speeds up or slows down. The radius comes from the collider's bounds
 * and has to be taken before the rings are scaled by it. The flag stand methods match a stand by
 * its stored link or by its position.
 */
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tasks/Waits.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/world/objects/Wgo.h"

// How a capture point shows itself, its flag, rings and sparks, and how it is linked to its squad flag stand.

namespace hollowmere {

namespace {

constexpr float FLAG_FLY_UP_SECONDS = 0.5f;
constexpr float SPIN_EPSILON = 0.00001f;

void Show(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

Vector3 StandPosition(const Ref<FlagStandComponent>& stand) {
    const Ref<Wgo> view = stand->StandWgo();
    return view ? view->GetTransform()->Position() : stand->GetTransform()->Position();
}

}  // namespace

void FightingCapturePoint::OnCreate() {
    if (!col) col = GetComponent<Collider>();
    // A point first made by being shown stays shown.
    if (!beingShown) SetActiveState(false);
    SetEnabled(false);
    FollowTargetRemovals(true);
    TakeRadiusFromVolume();
    SetProgress(hasStartValue ? startValue : 1);
    // Forced because the recorded state starts as None, so an unforced call would return before
    // setting the rings.
    SetVfxActive(CaptureProgress::None, true);
    if (!FightPerfDebug::CaptureSparksEnabled) ApplySparksPerfState();
}

void FightingCapturePoint::OnDestroy() {
    FollowTargetRemovals(false);
    // The tween's callback writes to this point, so it must stop before the point is gone.
    if (flagFlyAnimTween) flagFlyAnimTween->Kill();
    flagFlyAnimTween = nullptr;
}

void FightingCapturePoint::SetActiveState(bool isActive) {
    // OnCreate can run inside the SetActive call below. Without this flag it would call
    // SetActiveState(false) and hide the point again.
    beingShown = isActive;
    GetSceneObject()->SetActive(isActive);
    beingShown = false;
    // Hiding resets the hold as well as showing does. Without hasStartValue, startValue is ignored
    // and the hold is full.
    SetProgress(hasStartValue ? startValue : 1);
    SetOwnedByTeam(ownedByTeam);
    // Under a hidden parent the object is still inactive after being switched on, so no
    // measurement is started.
    if (isActive && GetSceneObject()->IsActiveInHierarchy()) StartRoutine(TakeRadiusAfterPhysicsStep());
}

// The engine reports empty bounds for the volume of a hidden object, so the radius is taken once it is shown.
Routine FightingCapturePoint::TakeRadiusAfterPhysicsStep() {
    co_await NextPhysicsStep();
    TakeRadiusFromVolume();
    Log::Message(Format("CapturePoint {0} radius: {1}", GetSceneObject()->Name(), radius));
    ApplyRingScale();
}

void FightingCapturePoint::TakeRadiusFromVolume() {
    const Ref<Collider> volume = CaptureVolume();
    if (!volume) return;
    const Vector3 extents = volume->GetBounds().extents;
    // Extents are half sizes: a volume 8 wide and 6 deep has extents 4 and 3, which gives a radius
    // of 4. Height plays no part.
    radius = std::max(extents.x, extents.z);
}

void FightingCapturePoint::SetLockedForCapture(bool locked) {
    if (lockedForCapture == locked) return;
    lockedForCapture = locked;
    // Locking and unlocking both drop the state to None, which hides the active rings and lets
    // SpinRing slow down.
    SetVfxActive(CaptureProgress::None, true);
}

void FightingCapturePoint::SetProgress(float progress) {
    currentProgress = Math::Clamp(progress, 0.0f, 1.0f);
    // The hold is already stored here, so a point without a flag or markers still keeps it. With
    // markers at heights 0 and 4, a hold of 0.25 puts the flag at 1.
    if (!flagTr || !upPosTr || !downPosTr) return;
    const Vector3 down = downPosTr->Position();
    flagTr->SetPosition(down + (upPosTr->Position() - down) * currentProgress);
}

void FightingCapturePoint::SetVfxActive(CaptureProgress state, bool forced) {
    if (!forced && state == captureProgress) return;
    for (const TeamsFlag& flag : teamFlags) {
        // The test is on the entry's team, not on the current owner, so the active rings of other
        // teams stay hidden in every state.
        Show(flag.ringVfxActive, state == CaptureProgress::InProgressDecr && flag.team == TeamType::Player);
        Show(flag.ringVfxBase, true);
    }
    captureProgress = state;
}

// Changes only the in-game owner. The authored one in ownedByTeam stays, so SetActiveState can
// restore it, and OnCapturedByTeam is not raised here.
void FightingCapturePoint::SetOwnedByTeam(TeamType team) {
    ownedByTeamInGame = team;
    for (const TeamsFlag& flag : teamFlags) {
        for (const Weak<SceneObject>& object : flag.objs) Show(object, flag.team == team);
        if (flag.team != team || !flag.ringVfxBase) continue;
        const Ref<Transform> ring = flag.ringVfxBase->GetTransform();
        // SpinRing turns only this first child, so the order of children under the ring object
        // matters.
        if (ring->ChildCount() > 0) rotatableTransform = ring->GetChild(0);
        sparksOfRingParticleSystem = flag.sparksOfRingParticleSystem;
    }
    if (!FightPerfDebug::CaptureSparksEnabled) ApplySparksPerfState();
}

void FightingCapturePoint::ApplySparksPerfState() {
    const bool enabled = FightPerfDebug::CaptureSparksEnabled;
    for (const TeamsFlag& flag : teamFlags) {
        const Ref<ParticleSystem> sparks = flag.sparksOfRingParticleSystem;
        if (sparks && sparks->GetSceneObject()->IsActiveSelf() != enabled) sparks->GetSceneObject()->SetActive(enabled);
    }
    if (!enabled && sparksOfRingParticleSystem) sparksOfRingParticleSystem->GetSceneObject()->SetActive(false);
}

void FightingCapturePoint::ApplyRingScale() {
    // The radius is 0 until it has been measured, and scaling by it would flatten the rings to
    // nothing.
    if (radius <= 0) return;
    // With a base scale of 2, a radius of 5 stretches the ring 2.5 times across and leaves its
    // height alone.
    const Vector3 scale{radius / VFX_BASE_SCALE, 1, radius / VFX_BASE_SCALE};
    for (const TeamsFlag& flag : teamFlags) {
        if (flag.ringVfxBase) flag.ringVfxBase->GetTransform()->SetLocalScale(scale);
        if (flag.ringVfxActive) flag.ringVfxActive->GetTransform()->SetLocalScale(scale);
    }
}

// The new owner's flag rises from the ground, bouncing as it reaches the top.
void FightingCapturePoint::StartFlagTween() {
    // A tween still running would go on writing its own progress against the new one.
    if (flagFlyAnimTween) flagFlyAnimTween->Kill();
    flagFlyingUpProgress = 0;
    flagFlyAnimTween = Tweens::Value(0.0f, 1.0f, FLAG_FLY_UP_SECONDS, {this, [this](float value) {
                                                                           flagFlyingUpProgress = value;
                                                                           // This sets the hold too, not just the flag's
                                                                           // height, so the new owner's hold climbs from 0 to 1
                                                                           // within the half second and dips with each bounce.
                                                                           SetProgress(value);
                                                                       }});
    flagFlyAnimTween->SetEase(Ease::OutBounce);
}

void FightingCapturePoint::SpinRing(float dt) {
    const bool moving =
        captureProgress == CaptureProgress::InProgressIncr || captureProgress == CaptureProgress::InProgressDecr;
    if (moving) {
        // The spin gains 1 a second, so it takes one second to reach full speed. After 0.4 seconds
        // from rest a ring with maxRotationSpeed 100 turns at 40 degrees a second.
        currentRotationSpeed += dt;
    } else {
        if (currentRotationSpeed <= SPIN_EPSILON) return;
        currentRotationSpeed -= dt;
    }
    currentRotationSpeed = Math::Clamp(currentRotationSpeed, 0.0f, 1.0f);
    if (const Ref<Transform> ring = rotatableTransform) {
        const float degrees = maxRotationSpeed * dt * currentRotationSpeed;
        // Multiplying from the left turns the ring about the world's vertical axis, even when the
        // ring itself is tilted.
        ring->SetRotation(Quaternion::AngleAxis(degrees, Vector3::UP) * ring->Rotation());
    }
    const Ref<ParticleSystem> sparks = sparksOfRingParticleSystem;
    if (FightPerfDebug::CaptureSparksEnabled && sparks) {
        if (!sparks->velocityOverLifetime) sparks->velocityOverLifetime.emplace();
        sparks->orbitalSpeed = dt * currentRotationSpeed * maxRotationSpeedForSparks;
    }
}

bool FightingCapturePoint::TryGetAllyFlagStandPosition(Vector3& position) const {
    position = Vector3::ZERO;
    const Ref<FlagStandComponent> stand = allyFlagStand;
    if (!stand) return false;
    position = StandPosition(stand);
    return true;
}

bool FightingCapturePoint::MatchesAllyFlagStandPosition(Vector3 worldPosition) const {
    if (isBasePoint) return false;
    Vector3 standPosition;
    // A miss here is not final: a position farther than 0.5 from the stand still matches when it
    // lies within the point's radius.
    if (TryGetAllyFlagStandPosition(standPosition) &&
        AgentGeometry::FlatDistance(standPosition, worldPosition) <= FLAG_STAND_POSITION_THRESHOLD)
        return true;
    return ContainsPosition(worldPosition);
}

bool FightingCapturePoint::IsLinkedFlagStand(const Ref<FlagStandComponent>& flagStand) const {
    if (!flagStand || isBasePoint) return false;
    // A stored link decides alone, so another stand inside the radius does not count as linked.
    // Position is used only while no stand is set.
    if (allyFlagStand) return Ref<FlagStandComponent>(allyFlagStand) == flagStand;
    return ContainsPosition(StandPosition(flagStand));
}

void FightingCapturePoint::TryBindFlagStand(const Ref<FlagStandComponent>& flagStand) {
    if (IsLinkedFlagStand(flagStand)) flagStand->TryBindFlagToCapturePoint(this);
}

// An empty link or a base point is turned away by IsLinkedFlagStand.
void FightingCapturePoint::TryBindLinkedFlagStand() { TryBindFlagStand(allyFlagStand); }

void FightingCapturePoint::BindAllyFlagController(const Ref<AgentsGroupFlagController>& controller) {
    if (!controller) return;
    if (isBasePoint)
        controller->ClearCapturePointBinding();
    else
        controller->BindCapturePoint(this);
}

}  // namespace hollowmere
