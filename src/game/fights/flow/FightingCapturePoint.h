#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/foundation/SGuid.h"

namespace engine {
class Collider;
class ParticleSystem;
class Tween;
}  // namespace engine

namespace hollowmere {

class AgentsGroupFlagController;
class CapturePointCandidates;
class CapturePointAction;
class FightingSector;
class FlagStandComponent;
class ICombatEntity;
class TargetInfo;

enum class CaptureProgress { None = 0, State = 1, InProgressIncr = 2, InProgressDecr = 3 };

// What a point shows while one side owns it.
struct TeamsFlag {
    MireConsts::Fighting::TeamType team = MireConsts::Fighting::TeamType::Player;
    List<Weak<SceneObject>> objs;
    Weak<SceneObject> ringVfxBase;
    Weak<SceneObject> ringVfxActive;  // shown while the player's hold falls
    Weak<ParticleSystem> sparksOfRingParticleSystem;
};

// A point of a fighting line that the teams take from each other.
class FightingCapturePoint : public Behaviour {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    static constexpr float CAPTURE_DURATION = 10;
    static constexpr float CAPTURE_COMPLEXITY = 20;
    static constexpr float VFX_BASE_SCALE = 2;
    static constexpr float MIN_SLOT_DISTANCE = 0.8f;
    static constexpr float FLAG_STAND_POSITION_THRESHOLD = 0.5f;

    // Raised after every change of owner.
    Event<Ref<FightingCapturePoint>> OnCapturedByTeam;

    Weak<Collider> col;      // the capture volume; the one on the point's own object when not set
    Weak<Transform> flagTr;  // moved from the lower marker to the upper one with the hold
    Weak<Transform> upPosTr;
    Weak<Transform> downPosTr;
    Weak<FlagStandComponent> allyFlagStand;
    List<TeamsFlag> teamFlags;
    bool isBasePoint = false;  // the level's own point, next to the player's base; it belongs to no line
    bool hasStartValue = false;
    float startValue = 1;
    float captureDuration = CAPTURE_DURATION;      // seconds of a full change of hold at unit rate
    float captureComplexity = CAPTURE_COMPLEXITY;  // quality surplus that gives unit rate
    TeamType ownedByTeam = TeamType::WildZombie;   // as placed in the level
    TeamType ownedByTeamInGame = TeamType::WildZombie;
    bool isActivated = false;
    bool isCapturedByAllies = false;    // the last change of owner took the point from the enemies
    Weak<FightingSector> sector;        // none for the base point
    List<Weak<ICombatEntity>> allies;   // the player's combat entities standing on the point
    List<Weak<ICombatEntity>> enemies;  // the enemy combat entities standing on the point
    float currentProgress = 0;          // 0 to 1: the current owner's hold
    float radius = 0;                   // half the capture volume's larger horizontal size
    float flagFlyingUpProgress = 0;
    bool lockedForCapture = false;
    CaptureProgress captureProgress = CaptureProgress::None;
    List<Ref<CapturePointAction>> OnCaptureActions;
    List<Ref<CapturePointAction>> OnLostActions;
    Weak<Transform> rotatableTransform;  // the spinning part of the owner's ring
    Weak<ParticleSystem> sparksOfRingParticleSystem;
    float maxRotationSpeedForSparks = 10;
    float maxRotationSpeed = 100;    // degrees a second at full spin
    float currentRotationSpeed = 0;  // 0 to 1

    float CurrentProgress() const { return currentProgress; }
    TeamType OwnedByTeamDefault() const { return ownedByTeam; }
    TeamType OwnedByTeam() const { return ownedByTeamInGame; }
    bool IsCapturedByAllies() const { return isCapturedByAllies; }
    float Radius() const { return radius; }
    Ref<FightingSector> Sector() const { return sector; }
    bool LockedForCapture() const { return lockedForCapture; }
    void SetLockedForCapture(bool locked);

    void Init(const Ref<FightingSector>& ownSector);
    void DeInit();
    // Shows or hides the point with its authored owner and start hold.
    void SetActiveState(bool isActive);
    void SetOwnedByTeam(TeamType team);
    void SetProgress(float progress);
    // One capture step over the frame's time.
    void CustomUpdate();
    void CustomUpdate(float dt);
    // Within the radius of the centre, seen from above.
    bool ContainsPosition(Vector3 worldPosition) const;
    bool CountsAsOccupyingCapturePoint(const Ref<ICombatEntity>& entity) const;
    void ExecuteCaptureEvents(TeamType whoCaptured);
    void ExecuteLostEvents(TeamType whoLost);
    float PreCalculateCaptureProgress(float delta) const;
    void CalculateCaptureProgress(float delta);
    void SetVfxActive(CaptureProgress state, bool forced);
    void ApplySparksPerfState();
    void ApplyRingScale();

    // The squad flag stand that belongs to the point.
    bool MatchesAllyFlagStandPosition(Vector3 worldPosition) const;
    bool TryGetAllyFlagStandPosition(Vector3& position) const;
    bool IsLinkedFlagStand(const Ref<FlagStandComponent>& flagStand) const;
    void BindAllyFlagController(const Ref<AgentsGroupFlagController>& controller);
    void TryBindFlagStand(const Ref<FlagStandComponent>& flagStand);
    void TryBindLinkedFlagStand();

    // A combatant's collider came onto or left the point's trigger.
    void HandleTriggerEnter(const Ref<Collider>& other);
    void HandleTriggerExit(const Ref<Collider>& other);

    // The position lies in the capture volume: nearer than the radius to the centre, on the ground.
    bool IsOnCapturePoint(Vector3 position) const;
    bool IsPointInsideCaptureCollider(Vector3 position) const;
    bool OverlapsCaptureVolume(Vector3 position) const;
    // A place on the point for the agent: the one it holds, else a free one inside, else, when allowed, one in the
    // ring just outside to wait at.
    bool TryReserveSlot(SGuid agentId, Vector3& position, bool& isWaitingSlot, bool allowWaitingSlot);
    void ReleaseSlot(SGuid agentId);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(FightingCapturePoint);

    Ref<Collider> CaptureVolume() const;
    Rect ReachXZ() const;
    void RunActions(const List<Ref<CapturePointAction>>& actions, TeamType team);
    void TakeRadiusFromVolume();
    Routine TakeRadiusAfterPhysicsStep();
    void SpinRing(float dt);
    void StartFlagTween();
    void HandleTargetRemoved(Ref<TargetInfo> target);
    void FollowTargetRemovals(bool follow);

    void RefreshOccupants();
    void DropLeavers(List<Weak<ICombatEntity>>& occupants, TeamType team);
    bool StillOccupies(const Ref<ICombatEntity>& occupant, const CapturePointCandidates& side) const;
    int QualityOf(const List<Weak<ICombatEntity>>& occupants, TeamType team) const;
    void AddArrivals(List<Weak<ICombatEntity>>& occupants, TeamType team);
    void ChangeOwner();
    bool TryFindAvailablePosition(float maxRadius, float minRadius, const OrderedMap<SGuid, Vector3>& existingSlots,
                                  Vector3& position) const;

    OrderedMap<SGuid, Vector3> reservedStandardSlots;
    OrderedMap<SGuid, Vector3> reservedWaitingSlots;
    Ref<Tween> flagFlyAnimTween;
    bool followsTargetRemovals = false;
    bool beingShown = false;  // set while the point's object is being switched on
};

// A trigger volume of a capture point, on the point's object or below it.
class FightingCapturePointCollider : public Behaviour, public ITriggerListener {
public:
    Weak<FightingCapturePoint> capturePoint;  // the nearest one on the object or above it when not set

    Ref<FightingCapturePoint> CapturePoint();
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

protected:
    void OnCreate() override;

private:
    REFLECTED(FightingCapturePointCollider);
};

}  // namespace hollowmere
