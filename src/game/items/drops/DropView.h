#pragma once

#include <array>

#include "engine/animation/Ease.h"
#include "engine/core/math/Curve.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/foundation/MultiFlag.h"
#include "game/foundation/Pool.h"
#include "game/streaming/chunks/IChunkableObject.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace hollowmere {

class DropData;
class DropViewAtomBase;
class IInteractionHandler;
class WaterFloatingObject;
enum class ItemSize;

// How hard a drop is pushed when something kicks it, and how often it may be kicked.
struct KickSettings {
    Vector3 kickForce{5, 0, 12};  // per axis: the impulse is the kick direction times these, axis by axis
    float distanceToKick = 1;     // the player kicks a big drop only this close, centre to centre
    float kickDelay = 0.5F;       // seconds after a kick during which the drop cannot be kicked again
};

// One shape of the landing hop of a big drop: height over normalised time.
struct DropResCurve {
    Curve curve;
    float durationFactor = 1;  // kept for the designers; the hop does not read it
};

// Shows one drop of a loaded scene: a sprite with a count for a small item, a mesh or a lying zombie for a big one.
// It lands, settles, is kicked, merges with its neighbours and flies to the player; it never owns its drop.
class DropView : public Behaviour,
                 public IBubbleDrawable,
                 public IChunkableObject,
                 public IPoolable,
                 public ITriggerListener,
                 public ICollisionListener {
public:
    static constexpr Bounds SmallDropBounds{{0, 0.45F, 0}, {0.7F, 1.1F, 0.7F}};  // centre and size
    static constexpr Bounds BigDropBounds{{0, 0.5F, 0}, {1.5F, 1.8F, 1.5F}};
    static constexpr int POSSIBLE_MASK = 16843008;  // obstacles, drops and what the player drops
    static constexpr float START_COL_RADIUS = 0.001F;
    static constexpr float COL_RADIUS_STEP = 0.005F;
    static constexpr int OVERLAP_COLLIDERS_MAX_COUNT = 50;
    static constexpr int SETTLE_STILL_FRAMES = 8;
    static constexpr float SETTLE_VELOCITY_SQR = 0.0001F;
    static constexpr float BigDropTopSurfaceThickness = 0.04F;
    static constexpr float SurfaceSepEpsilonSq = 0.000001F;
    static constexpr float SuccessfulMergeCooldown = 1.0F;  // seconds of unscaled time
    static constexpr std::string_view SHELL_TEMPLATE = "templates/drops/Drop";
    static constexpr std::string_view SMALL_ATOM_TEMPLATE = "templates/drops/SmallItem";
    static constexpr std::string_view BIG_ATOM_TEMPLATE = "templates/drops/BigItem";
    static constexpr std::string_view SMALL_POOL_ID = "DropView.Small";
    static constexpr std::string_view BIG_POOL_ID = "DropView.Big";

    Ref<DropData> Data() const { return data; }
    void SetData(const Ref<DropData>& value);
    // None for a drop that offers nothing to the interaction keys.
    Ref<IInteractionHandler> InteractionHandler() const { return interactionHandler; }
    bool IsDespawning() const { return isDespawning; }
    bool IsCollectDelayed() const { return isCollectDelayed; }
    bool IsAutoCollectBlocked() const { return isAutoCollectBlocked; }
    bool IsPhysicDisabled() const { return isPhysicDisabled; }
    bool IsSettled() const { return isSettled; }
    bool IsKicked() const { return isKicked; }
    bool IsTimedCollecting() const { return isTimedCollecting; }
    bool IsRiverDump() const { return isRiverDump; }
    bool IsRiverDumpDrop() const { return isRiverDump; }
    bool IsChunkVisible() const { return isChunkVisible; }
    Ref<DropViewAtomBase> ActiveAtom() const { return activeDropViewAtom; }
    Ref<Rigidbody> RigidBody() const;
    // Not released, not despawning, and showing a drop.
    bool CanProcessWorldEvents() const;
    bool CanBeMerged() const;
    static float PreloadProgress();

    // Takes a view from the pool of the drop's size and shows the drop there; none without a pool.
    static Ref<DropView> SpawnDrop(const Ref<DropData>& drop, const Ref<Transform>& parent,
                                   bool skipWorldPlacement = false);
    // Shows a drop that a loading scene finds in its data where it lies: it is not placed again, makes no landing
    // hop, sound or pop, takes its collider at full size and waits for no delays, so the yard is found as it was
    // left. It settles by the usual rule, or falls when nothing holds it up.
    static Ref<DropView> ShowSavedDrop(const Ref<DropData>& drop, const Ref<Transform>& parent);
    void DespawnView();
    // Called by the pool when it takes the view back; a second call does nothing.
    void PrepareForRelease();

    // Composes the view templates and makes the pools: in the background at start-up, or at once when needed first.
    static Task<> PreloadAsync();
    static void EnsureDropViewPools();

    // Flights and moves.
    void TryMoveToCollector(const Ref<Transform>& target);
    void MoveToCollectorTimed(const Ref<Transform>& target, float duration);
    // Sends the drop over to a point; nothing for a pooled or despawning view, or one without data or physics.
    void MoveToCustomPosition(Vector3 position);
    void StopMoving();
    void BlockAutoCollect() { isAutoCollectBlocked = true; }
    void UnblockAutoCollect() { isAutoCollectBlocked = false; }

    // Physics: a drop moved by code is kinematic and its colliders are triggers.
    void SetNonPhysicState(bool isPhysicDisabled);
    void WakeUp();
    void SetWorldPosition(Vector3 position);

    // The highlight of the drop that the player would pick up.
    void SetInteractionVisualState(bool isUnderInteraction);

    // A body floating down a river.
    void PrepareAsRiverDump();
    void SetWaterBobEnabled(bool enabled);
    void SetRiverWorldPosition(Vector3 position);

    SGuid BubbleDrawableUniqueId() const override;
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override;
    Vector3 BubbleDrawablePosition() const override;

    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;

    void OnPoolableObjReleased() override;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(DropView);
    friend class DropViewMerge;
    friend class DropViewPools;
    friend class DropViewTestAccess;

    void OnFrame() override;
    void OnPhysicsStep() override;

    // The view that a collider belongs to, if any.
    static Ref<DropView> DropViewOf(const Ref<Collider>& collider);

    // How a view comes by its drop: dropped anew, carried in by the river, or read from a save.
    enum class Arrival { Dropped, Floated, Saved };
    static Ref<DropView> Spawn(const Ref<DropData>& drop, const Ref<Transform>& parent, Arrival arrival);

    // Pools (DropViewPools.cpp).
    static Ref<Pool> GetPool(ItemSize size);
    Ref<Pool> GetPool() const;
    void BindAtom(const Ref<SceneObject>& atom, ItemSize size);

    // Life from spawn to release.
    void ResetAfterPoolGet();
    void MakeInteractionHandler();
    void UpdateView();
    void UpdateEffects();
    void UpdateTextSprite();
    void PlaySpawnScaleTween();
    void PlayItemDropSound() const;
    void CacheActiveAtomRenderers();
    void ApplyRendererVisibility();
    void WriteOnScreenFlag(bool isVisible);
    void RegisterInChunks();
    void UnregisterFromChunks();
    void MakeWaterBobRoot();
    void RestoreWaterBobHierarchy();

    // Placement and kicks (DropViewPlacement.cpp).
    bool PlaceInWorld();
    Vector3 CorrectSpawnPos();
    Vector3 RandPos() const;
    bool PlaceBigDrop();
    void PushAsideNeighbours();
    void SeparateAlongSurfaceFrom(Vector3 anchorWorldPos, Vector3 preferredAway, float minSeparation);
    static Vector3 GetSurfaceSeparationDirection(Vector3 rawSep, Vector3 groundNormal);
    bool TryGetGroundNormal(Vector3& normal) const;
    static bool TrySnapToGround(Vector3 worldPos, Vector3& snapped);
    void ApplySyncedWorldPosition(Vector3 worldPos);
    Routine BeKinematicDropForGivenFrames(int framesCount);
    void DoKick(Vector3 direction, float forceFactor);
    void DoKick(const Ref<Transform>& collisionSourceTransform, bool ignoreDistanceToSource);
    void TryKickFromPlayerCollision(const Collision& collision);
    void TryUnwaterDrop(const Ref<Collider>& other);

    // Bodies, settling, stacking and the landing hop (DropViewPhysics.cpp).
    void ApplyRigidbodyState();
    void SetSettled(bool settled);
    void TrySettle();
    void SetColliderSmall();
    void UpdateCollidersSizes();
    void UpdateDropPhysics(float deltaTime);
    void UnstackAlongSurface(Vector3 penetrationDirection, float penetrationDistance);
    void SyncBigDropTopSurface(bool physicsEnabled);
    void ApplyBigDropTopSurfaceShape(const Ref<Collider>& phys);
    void SetCollidersTriggerState(bool isTrigger);
    void ApplyItemCollisionFilter();
    void SetNestedCollidersEnabled(bool enabled);
    const List<Ref<Collider>>& EnsureAllNestedColliders();
    void FallFromLostSupport();
    void WakeDropsStackedAbove();
    void TryWakeFromDropCollision(const Ref<Collider>& other);
    void PrepareBounce();
    void PlayBounce();
    void StopBounce();
    void ForceStopBounce();
    void DoBounceFromGround();
    Ref<Collider> DisplayedPhysicsCollider() const;
    Ref<SceneObject> DisplayedColliderContainer() const;

    // Merging, collection and moves (DropViewMerging.cpp, DropViewMotion.cpp).
    Routine MergeDelaySequence();
    Routine CollectDelaySequence();
    void TryMergeIfDrop(const Ref<Collider>& other);
    void TryUnblockAutoCollectByDistance();
    bool CannotFitInInventory() const;
    bool CanStartMove() const;
    // While fishing the game is paused, yet what is caught must still fly in and be picked up.
    static bool IsFishingWindowOnTop();
    Routine MoveToCollector(Weak<Transform> target);
    Routine MoveToCollectorTimedSequence(Weak<Transform> target, float duration);
    void CollectTimedDrop();
    Routine MoveToPosition(Vector3 position);
    void StopMoveSequences();

    // Set in the templates.
    Weak<CapsuleCollider> smallItemCollider;
    Weak<Rigidbody> rb;
    Weak<BoxCollider> bigDropTopSurface;
    float mergeDelayTime = 0.3F;
    float collectDelayTime = 0.6F;
    float spawnForceImpulse = 0;
    float spawnScaleTweenDuration = 0.25F;
    Ease spawnScaleTweenEase = Ease::OutBack;
    bool isPhysicBounce = false;
    float bounceForceImpulseFromPlayer = 0;
    float bounceForceImpulse = 0;
    float bounceTime = 0;
    float bounceHeight = 0;
    List<DropResCurve> bounceAnimationCurves;
    Weak<DropViewAtomBase> smallItem;
    Weak<DropViewAtomBase> bigItem;
    Weak<Transform> bigItemMeshesTransform;
    float dropRandomizerRadius = 0.8F;
    float positionRandomization = 0;
    Bounds bounds = SmallDropBounds;
    KickSettings smallDropKickSettings;
    KickSettings bigDropKickSettings;

    // Run time.
    Ref<DropData> data;
    bool isKicked = false;
    bool isDespawning = false;
    bool isMergeDelayed = false;
    bool isCollectDelayed = false;
    bool isAutoCollectBlocked = false;
    Vector3 spawnDirection{0, 0, -1};
    Weak<DropViewAtomBase> activeDropViewAtom;
    bool isPhysicDisabled = false;
    bool shouldPlayBounce = false;
    float smallColliderRadius = 0;
    float bounceTimer = 0;
    std::optional<Curve> bounceAnimationCurve;
    Vector3 bigItemMeshesStartLocalPosition;
    bool registeredInChunkManager = false;
    Weak<WaterFloatingObject> waterFloatingObject;
    Weak<Transform> waterBobRoot;
    bool ignoresItemCollisions = false;
    bool isSettled = false;
    bool isChunkVisible = false;
    // What this view last wrote to its drop's on-screen flag, forgotten whenever it is given a drop.
    Weak<DropData> onScreenFlagWrittenFor;
    bool onScreenFlagWritten = false;
    bool isColliderFullyGrown = true;
    int settleStillFrames = 0;
    List<Weak<Renderer>> cachedRenderers;
    std::optional<List<Ref<Collider>>> allNestedColliders;
    ItemSize atomSize{};
    bool isReleasedToPool = false;
    int lastSuccessfulMergePartnerId = 0;
    float lastSuccessfulMergeTime = 0;
    int bouncePlayId = 0;
    Ref<IInteractionHandler> interactionHandler;
    RoutineHandle moveToCollectorSequence;
    RoutineHandle moveToPositionSequence;
    bool isTimedCollecting = false;
    bool isRiverDump = false;
};

}  // namespace hollowmere
