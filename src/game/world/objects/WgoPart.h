#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/world/data/WgoPartState.h"

namespace engine {
class CapsuleCollider;
class Collider;
class Template;
class Tween;
class WorldText;
}  // namespace engine

namespace hollowmere {

class AnimationComponentBase;
class ConditionalDrawer;
class ConveyorMovableItemData;
class DockPoint;
class DockPointData;
class DropViewAtomMesh;
class DropViewAtomSprite;
class FlagPlacementPoint;
class Item;
class ItemDef;
class Object3D;
class ReservoirView;
class RiverBodyReceiver;
class SpawnConfiguration;
class Wgo;
class WGODef;
class WgoPartData;
struct WgoPartStateData;
class ZombieWgoData;

// The trigger names that a part plays again after its view was reloaded.
class WgoPartPersistentAnimationTriggers : public Behaviour {
public:
    List<std::string> triggers;

    bool Contains(std::string_view triggerName) const;

private:
    REFLECTED(WgoPartPersistentAnimationTriggers);
};

// One pooled piece of a world object's look: an instance of a part template, bound to one saved part record. It
// switches between the template's authored states, turns in building mode and hands its dock points, bubble point
// and drop views to the view. Everything bound here is undone when the part goes back to the pool.
class WgoPart : public Behaviour {
public:
    static constexpr float START_PHYSICS_COL_RADIUS = 0.001f;

    // Binding and the pool cycle
    void Init(const Ref<Wgo>& owner);
    void InitVisuals(Ref<Template> template_, Ref<WgoPartData> record, Ref<WGODef> definition);
    void ReInitFromPool(const Ref<Wgo>& owner);
    void DeInitForPool();
    void CleanupChunkableComponents();
    void KillPhysicsCollAnimTween();
    // Switches the ground sprites of the current model off after a delay; the pool switches them on again.
    void DisableGroundSpritesAfter(float seconds);

    // States and rotation
    Ref<WgoPartState> GetWgoPartState(std::string_view variationId, int rotationIndex) const;
    void ApplyWgoPartState();
    void ApplyWgoPartState(std::string variationId, int rotationIndex);
    void ApplyWgoPartState(const Ref<WgoPartState>& state);
    void ApplyDefaultWgoPartState();
    std::string GetDefaultVariationId() const;
    bool CanBeRotated(std::string variationId = {}, int rotationIndex = -1) const;
    bool Rotate(bool inReverse);
    bool TryApplyCustomRotationSequenceStart();
    void UpdateAvailableVariationsData();
    // For the part of a template: tells the record of a copy whose view has no part yet what the copy's part would
    // tell it as it loads, the states it can take and, if it has none, the one it shows first.
    void PrepareRecordOfCopy(const Ref<WgoPartData>& record);

    // Dock points, bubble, colliders
    Ref<DockPointData> GetDockPointData(const Ref<DockPoint>& dockPoint) const;
    void SetCustomBubblePoint(const Ref<Transform>& point) { customBubblePoint = point; }
    void UpdateColliders();
    void SetCapsulePhysicsColliderEnabled(bool enabled);
    void TryAnimatePhysicsCollider();

    // Animation
    bool EnsureAnimationComponentInitialized();
    void SetupZombieSkin(const Ref<ZombieWgoData>& zombie, std::string_view visualId);
    void HandleDirectionChanged(Vector2 direction);

    // Drop views
    void UpdateDropViewFromInventory(const List<Ref<Item>>* items = nullptr);
    void UpdateDropViewFromItemData(const Ref<ConveyorMovableItemData>& itemData);
    void UpdateDropViewGroup(const Ref<ItemDef>& itemDef, int count);
    void UpdateDropView(const Ref<ItemDef>& itemDef, int count, const Ref<DropViewAtomMesh>& big,
                        const Ref<DropViewAtomSprite>& small);
    void SetDropViewInteractionState(bool underInteraction);
    void ApplyDropViewInteractionState();

    // Models
    void SetSelectionTint(Color color, float amount);
    void ReapplyMaterials();

    bool HasCustomRotationSequence() const { return !customRotationSequence.IsEmpty(); }
    const List<Weak<DockPoint>>& DockPoints() const { return dockPoints; }
    const List<Ref<WgoPartState>>& Variations() const { return variations; }
    Ref<WgoPartData> GetWgoPartData() const { return wgoPartData; }
    void SetWgoPartData(Ref<WgoPartData> value) { wgoPartData = std::move(value); }
    const std::string& PooledAddressableKey() const { return pooledAddressableKey; }
    void SetPooledAddressableKey(std::string value) { pooledAddressableKey = std::move(value); }
    // The custom point when there is one, else the authored one; may be none.
    Ref<Transform> BubblePoint() const;
    Ref<Wgo> GetWgo() const { return wgo; }
    std::string Id() const;
    Ref<Object3D> GetObject3D() const { return object3D; }
    Ref<AnimationComponentBase> AnimationComponent() const { return animationComponent; }
    const List<Weak<Collider>>& InteractableColliders() const { return interactableColliders; }
    Ref<WgoPartState> CurrentWgoPartState() const;
    // The object that shows a state in this part; none while a look that is made only when shown has not been.
    // A part's looks are children of its object.
    Ref<SceneObject> LookOf(const WgoPartState& state) const;
    Ref<Transform> CustomBubblePoint() const { return customBubblePoint; }

    Ref<SpawnConfiguration> spawnConfiguration;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(WgoPart);

    void HandleStateChange(std::string variationId, int rotationIndex);
    void UnsubscribeFromRecords();
    void InitPartHelpers();
    void SetGroundSpritesActive(bool active);
    void StopGroundSpriteTimer();
    bool RotateBySequence(bool inReverse);
    bool RotateByQuarterTurns(bool inReverse);
    void LogMissingState(std::string_view variationId, int rotationIndex) const;
    std::shared_ptr<const List<WgoPartStateData>> ListStates() const;
    std::shared_ptr<const List<WgoPartStateData>> StatesOfTemplate();
    std::shared_ptr<const List<WgoPartStateData>> StatesForCopies();
    Ref<WgoPartState> DefaultState() const;
    Ref<WgoPart> TemplatePart() const;

    Weak<Transform> bubblePoint;
    Weak<Wgo> wgo;
    Weak<Object3D> object3D;
    List<Weak<Object3D>> cachedObjects3D;
    Weak<Transform> customBubblePoint;
    List<Ref<WgoPartState>> variations;
    List<int> customRotationSequence;
    List<Weak<Collider>> interactableColliders;
    List<Weak<DockPoint>> dockPoints;
    Weak<CapsuleCollider> capsulePhysicsCollider;
    Weak<DropViewAtomMesh> dropViewBig;
    Weak<DropViewAtomSprite> dropViewSmall;
    Weak<ReservoirView> reservoirView;
    Weak<RiverBodyReceiver> riverBodyReceiver;
    List<Weak<FlagPlacementPoint>> flagPlacementPoints;
    Weak<ConditionalDrawer> conditionalDrawer;
    bool dropViewUnderInteraction = false;
    Ref<Template> assetReference;
    // Kept by the part of a template for the records of its copies.
    std::shared_ptr<const List<WgoPartStateData>> availableStates;
    Weak<AnimationComponentBase> animationComponent;
    Weak<WorldText> label;
    bool animationComponentInitialized = false;
    Ref<Tween> physicsCollAnimTween;
    float authoredCapsuleRadius = 0;
    Ref<WgoPartData> wgoPartData;
    std::string pooledAddressableKey;
    int groundSpriteTimerId = -1;
    bool groundSpritesSwitchedOff = false;
};

}  // namespace hollowmere
