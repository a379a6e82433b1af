#pragma once

#include <array>
#include <optional>

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/foundation/MultiFlag.h"
#include "game/player/body/IPhysicallyMutable.h"
#include "game/player/body/PlayerObstacleSidestep.h"

namespace engine {
class AvoidanceAgent;
class Rigidbody;
class MeshCollider;
}  // namespace engine

namespace hollowmere {

class DamageEffectComponent;
class MapZone;
class NetworkPlayer;
class PlayerData;
class PlayerInvisibleWalls;
class PlayerPhysicsConfig;
class PlayerView;
class TownSubZone;
class TownZone;
class WorldZone;
enum class AnimationState;

// Who may ask for a kinematic body, moved only by code.
enum class PlayerDynamicType { ByMovementComponent, ByBuilding, ByFlowPlayerControl, ByLadder, ByWork };

// The physics of an engine collision, kept between steps.
struct SerializableContactPoint {
    Vector3 point;
    Vector3 normal;
};

struct SerializableCollision {
    int goHashCode = 0;  // of the other object
    int layer = 0;
    List<SerializableContactPoint> contactPoints;
    int lastPhysicsStep = 0;

    static SerializableCollision CreateFrom(const Collision& collision);
    void UpdateContactPoints(const Collision& collision);
    static List<SerializableContactPoint> GetContactPoints(const Collision& collision);
};

// Carries the player's rigid body: walking by input, sticking to the ground and to steep steps, facing, the switch
// between a simulated and a kinematic body, placement, the world zones the player stands in, and the player's side in
// a fight.
class PlayerPhysicalBody : public Behaviour,
                           public ICollisionListener,
                           public ICombatEntity,
                           public IPhysicallyMutable {
public:
    enum class ZoneColliderType { Container, NonContainer, TownSubzone, Town };
    using ExitZoneAction = std::function<void(PlayerPhysicalBody&)>;

    struct GroundHit {
        Vector3 position;
        Vector3 normal;
        bool hasHit = false;
        int layer = 0;
    };

    static constexpr float STEP_SUPPORT_ANGLE = 80;
    static constexpr float GROUND_RAYCAST_ORIGIN_HEIGHT = 0.5f;
    static constexpr float CONTACT_SUPPORT_MAX_GROUND_GAP = 0.5f;
    static constexpr float WORLD_ZONE_RAYCAST_Y_SHIFT = 50;
    static constexpr int GROUND_MASK = 6144;  // layers 11 and 12

    // Set-up and placement (PlayerPhysicalBodySetup.cpp)

    void Init();
    void PrepareForGame(const Ref<PlayerData>& data);
    void UnPrepareFromGame();
    void InitNetworkPlayer(const Ref<NetworkPlayer>& networkPlayer);
    void SetPosition(Vector3 position);

    // Walking

    void MoveByDirection(Vector2 direction);
    // A push of an attack; the ground does not hold the body back from it in this step.
    void AddDashImpulse(Vector3 impulse);
    // Shows a walk that starts in a frame without a physics step at once; the push follows in the next step.
    void ShowWalkStart(Vector2 direction);
    // The developer jump.
    void HandleJump();
    void StopMoving();
    // Only for a kinematic body.
    void MoveByPosition(Vector3 position, Vector2 movementDirection, bool needDirectionChange);
    Vector2 GetFacingDirection(Vector2 movementDirection) const;
    void SetFacingDirection(Vector2 direction);
    void SetAimDirection(Vector2 direction);
    void ClearAimDirection();
    // False freezes the facing, true frees it.
    void SetDirectionLock(bool isEnabled) { isSetRotationLocked = !isEnabled; }
    void SetCurrentAnimationState(AnimationState state);
    void SetNonKinematicFlag(PlayerDynamicType requester, bool isDynamic);
    bool IsDynamicFlagSet(PlayerDynamicType requester) const { return dynamicMultiFlag.GetFlag(requester); }
    void SetDynamicActive(bool isDynamic);
    void LockMovement(bool isLock);
    void ResetSimulationState();

    Ref<PlayerView> GetPlayerView() const { return playerView; }
    Ref<Rigidbody> Rb() const { return rb; }
    Ref<PlayerPhysicsConfig> PhysicsConfig() const { return physicsConfig; }
    Vector3 GravityNormalized() const { return gravityNormalized; }
    float SpeedMultiplier() const { return speedMultiplier; }
    void SetSpeedMultiplier(float value) { speedMultiplier = value; }

    // Zones (PlayerPhysicalBodyZones.cpp)

    void ExitAllZones();
    void ExitAllZonesExcept(ZoneColliderType type);
    void RedrawWorldZoneWidget();

    // Muting hides the body from zone triggers for two physics steps.
    bool IsMuted() const override { return isMuted; }
    void Mute(Callback<> onUnmuted = {}) override;
    void CancelMute();

    // The player in a fight

    SGuid CombatEntityUID() const override;
    TeamType GetTeamType() const override { return TeamType::Player; }
    EntityType GetEntityType() const override { return EntityType::Player; }
    Vector3 CombatEntityPosition() const override;
    Ref<HPComponent> CombatEntityHpComponent() const override;
    int ArmorValue() override;
    int CombatEntityQuality() override { return fightingQuality; }
    int AttackPriority() const override { return attackPriority; }
    void SetAttackPriority(int value) override { attackPriority = value; }
    bool HasAnyDockPoint() const override { return false; }
    bool IsActiveCombatant() const override { return isActiveCombatant; }
    void SetIsActiveCombatant(bool value) override { isActiveCombatant = value; }
    float GetCombatEntityDistance(Vector3 from, TeamType team) const override;
    float GetCombatEntityGameRes(std::string_view resId) const override;
    void OnOtherCombatTargetReachedToMe(Ref<ICombatEntity>) override {}
    void OnOtherCombatTargetHitMe(AttackContext context) override;

private:
    REFLECTED(PlayerPhysicalBody);

    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void ExpireStaleContacts();
    void UpdatePhysics();
    void ApplyGroundForces(bool useContactGravity, Vector3 contactGravity, const GroundHit& hit, bool hasField,
                           Vector3 fieldNormal);
    GroundHit GetGroundHit() const;
    bool HasGroundUnderFeet(const GroundHit& hit) const;
    bool IsSupportingGroundHit(const GroundHit& hit) const;
    bool HasCustomGravityField(Vector3& normal) const;
    bool TryGetSupportingContactGravity(Vector3& gravity) const;
    bool IsValidCollision(const Collision& collision) const;
    void StoreCollision(const Collision& collision);
    void RebuildContactPoints();
    void UpdateShadowCaster();
    Vector3 WalkingVelocityChange(Vector2 direction) const;
    Vector3 WithSidestep(Vector3 walkingChange) const;
    Ref<Transform> ThingInReach() const;
    Ref<Transform> StationForHisLoad() const;
    void UpdatePlayerData();
    void ClearContacts();

    void TrackWorldZones();
    void EnterWorldZone(const Ref<WorldZone>& zone);
    void ExitWorldZone(const Ref<WorldZone>& zone);
    void ExitZoneByType(ZoneColliderType type);
    void RedrawZoneBannerFromRecord();
    bool LeaveZonesOutside(Vector3 position);
    static OrderedMap<ZoneColliderType, ExitZoneAction> MakeExitZoneActions();
    Task<> UnmuteAfterPhysicsSteps(CancellationToken token, Callback<> onUnmuted);

    Ref<PlayerPhysicsConfig> physicsConfig;
    Weak<PlayerInvisibleWalls> invisibleWalls;
    Weak<Rigidbody> rb;
    Weak<MeshCollider> meshCollider;
    Weak<PlayerView> playerView;
    bool hasContactPoints = false;
    bool isOnGround = false;
    bool shouldStickOnGround = false;
    bool isJumping = false;
    OrderedMap<int, SerializableCollision> contactCollisions;  // by the other object
    List<int> staleContactKeys;                                // kept for the expiry of every step
    List<SerializableContactPoint> contactPoints;
    MultiFlagAND<PlayerDynamicType> dynamicMultiFlag;
    Ref<PlayerData> playerData;
    Vector3 prevPosition;
    Vector2 prevDirection;
    Vector3 gravityNormalized;
    bool hasPhysUpdatedThisFixedFrame = false;
    bool movedByDirectionThisFrame = false;
    int physicsStep = 0;
    bool isMoving = false;
    bool isMovementLocked = false;
    bool isSetRotationLocked = false;
    bool hasAimDirection = false;
    Vector2 aimDirection;
    float speedMultiplier = 1;
    PlayerObstacleSidestep::FaceSlide faceSlide;
    PlayerObstacleSidestep::CornerHold cornerHold;

    // The ground probe of every body writes here.
    static inline std::array<RaycastHit, 10> raycastResults;
    Weak<AvoidanceAgent> avoidanceAgent;
    // The zone probe of every body writes here; zones beyond the last entry go unseen.
    static inline std::array<RaycastHit, 15> raycastWZResults;
    Weak<DamageEffectComponent> damageEffectComponent;
    int fightingQuality = 5;
    Weak<WorldZone> currentContainerWorldZone;
    Weak<WorldZone> currentNonContainerWorldZone;
    Weak<TownZone> currentTownZone;
    Weak<TownSubZone> currentTownSubZone;
    Weak<MapZone> currentMapZone;
    // In the order in which `ExitAllZones` leaves them.
    const OrderedMap<ZoneColliderType, ExitZoneAction> exitZoneActions = MakeExitZoneActions();
    std::optional<CancellationSource> muteSequence;  // none when not muted
    bool isMuted = false;
    int attackPriority = 0;
    bool isActiveCombatant = true;
};

}  // namespace hollowmere
