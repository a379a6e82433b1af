#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/foundation/Pool.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace engine {
class Renderer;
class Rigidbody;
}  // namespace engine

namespace hollowmere {

class DropData;
class DropViewAtom;
class IInteractionHandler;
enum class ItemSize;

// Shows a drop of a loaded scene.
class DropView : public Behaviour, public IChunkableObject, public IPoolable {
public:
    Ref<DropData> Data() const;
    // Sends the drop over to a point; nothing for a pooled or despawning view, or one without data or physics.
    void MoveToCustomPosition(Vector3 position);
    bool IsDespawning() const;
    // None for a drop that offers nothing to the interaction keys.
    Ref<IInteractionHandler> InteractionHandler() const;
    // The highlight of the drop that the player would pick up.
    void SetInteractionVisualState(bool isActive);
    bool IsRiverDumpDrop() const;
    bool IsCollectDelayed() const;
    bool IsTimedCollecting() const;
    bool IsAutoCollectBlocked() const;
    void BlockAutoCollect();
    void UnblockAutoCollect();
    void StopMoving();
    // Stops the bouncing and makes the colliders triggers, for a drop that a scene places by hand.
    void SetNonPhysicState(bool isNonPhysic);
    void TryMoveToCollector(const Ref<Transform>& target);
    void MoveToCollectorTimed(const Ref<Transform>& target, float duration);

    static Task<> PreloadAsync();
    static float PreloadProgress();
    static Ref<DropView> SpawnDrop(const Ref<DropData>& drop, const Ref<Transform>& parent,
                                   bool skipWorldPlacement = false);
    void DespawnView();

    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;

    bool IsRiverDump() const { return isRiverDump; }
    bool IsChunkVisible() const { return isChunkVisible; }
    Ref<DropViewAtom> ActiveAtom() const { return activeDropViewAtom; }
    // Called by the pool when it takes the view back; a second call does nothing.
    void PrepareForRelease();
    void OnPoolableObjReleased() override;

    static constexpr Bounds SmallDropBounds{{0, 0.45F, 0}, {0.7F, 1.1F, 0.7F}};
    static constexpr Bounds BigDropBounds{{0, 0.5F, 0}, {1.5F, 1.8F, 1.5F}};
    static constexpr std::string_view SMALL_POOL_ID = "DropView.Small";
    static constexpr std::string_view BIG_POOL_ID = "DropView.Big";
    static constexpr float SuccessfulMergeCooldown = 1.0F;

protected:
    void OnDestroy() override;
    void OnFrame() override;

private:
    REFLECTED(DropView);

    static Ref<Pool> PoolFor(ItemSize size);
    static void EnsurePools();
    void BindAtoms();
    void ResetAfterPoolGet();
    void MakeInteractionHandler();
    void UpdateView();
    void UpdateTextSprite();
    void PlayItemDropSound() const;
    void CacheActiveAtomRenderers();
    void ApplyRendererVisibility();
    void ApplyRigidbodyState();
    void RegisterInChunks();
    void UnregisterFromChunks();

    // Flights and moves, advanced once a frame.
    enum class Motion { None, ToCollector, ToCollectorTimed, ToPosition };
    void StartMotion(Motion motion);
    void StartCollectDelay();  // and the merge delay
    void StopMoveSequences();
    void AdvanceCollectDelay(float deltaTime);
    void AdvanceMotion(float deltaTime);
    void AdvanceFlightToCollector(float deltaTime);
    void EndFlightToCollector(bool reachedTarget);
    void AdvanceTimedFlight(float deltaTime);
    void CollectTimedDrop();
    void AdvanceMoveToPosition(float deltaTime);
    void TryUnblockAutoCollectByDistance();
    bool CannotFitInInventory() const;
    bool CanStartMove() const;

    // Merging with nearby drops of the same item.
    bool CanBeMerged() const;
    void AdvanceMergeDelay(float deltaTime);
    void TryGetDropsAroundAndMerge();
    void TryMergePair(const Ref<DropView>& other);
    bool ShouldAbsorbFrom(const Ref<DropView>& other) const;
    void Merge(const Ref<DropView>& from);
    void RememberMergePartner(const Ref<DropView>& partner);

    Ref<Rigidbody> rb;
    float mergeDelayTime = 0.3F;
    float collectDelayTime = 0.6F;
    Ref<DropViewAtom> smallItem;
    Ref<DropViewAtom> bigItem;
    Bounds bounds = SmallDropBounds;

    Ref<DropData> data;
    Ref<IInteractionHandler> interactionHandler;
    Ref<DropViewAtom> activeDropViewAtom;
    List<Ref<Renderer>> cachedRenderers;
    bool isDespawning = false;
    bool isReleasedToPool = false;
    bool isChunkVisible = false;
    bool registeredInChunkManager = false;
    bool isRiverDump = false;
    bool isPhysicDisabled = false;
    bool isCollectDelayed = false;
    bool isAutoCollectBlocked = false;
    bool isTimedCollecting = false;
    float collectDelayTimer = 0;
    bool isMergeDelayed = false;
    float mergeDelayTimer = 0;
    int lastSuccessfulMergePartnerId = 0;
    float lastSuccessfulMergeTime = 0;

    Motion motion = Motion::None;
    Weak<Transform> motionTarget;
    Vector3 motionStart;
    Vector3 motionDestination;
    float flightSpeedFactor = 1;
    float timedElapsed = 0;
    float timedDuration = 0;
};

}  // namespace hollowmere
