/*
 * Binds a visual part of a world object to its owner and record, and undoes the binding when the
 * part goes back to the pool. Init or ReInitFromPool sets the owner, which InitVisuals then reads
 * to set up the skin, the listeners and the drop views; DeInitForPool and OnDestroy take the
 * listeners off. Later changes arrive as events or direct calls and are passed on to the models,
 * the animation component, the colliders and the two drop views. Tint, material, ground sprite and
 * collider passes walk cachedObjects3D, so they do nothing until Init has filled it.
 */
#include "game/world/objects/WgoPart.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/WorldText.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/crafting/ReservoirView.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/agents/DecoyComponent.h"
#include "game/foundation/GeometryExtensions.h"
#include "game/foundation/MireTimer.h"
#include "game/gameflow/GameShutdown.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/items/drops/DropViewAtomSprite.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/rendering/HorizontalSprite.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/meshes/MirrorMeshCollider.h"
#include "game/rendering/meshes/SerializedMesh.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(WgoPartPersistentAnimationTriggers, Behaviour) { FIELD(triggers); }

REFLECT(WgoPart, Behaviour) {
    FIELD(bubblePoint);
    FIELD(variations);
    FIELD(customRotationSequence);
    FIELD(spawnConfiguration);
    FIELD(interactableColliders);
    FIELD(dockPoints);
    FIELD(flagPlacementPoints);
    FIELD(capsulePhysicsCollider);
    FIELD(dropViewBig);
    FIELD(dropViewSmall);
    FIELD(label);
}

bool WgoPartPersistentAnimationTriggers::Contains(std::string_view triggerName) const {
    if (triggerName.empty()) return false;
    return triggers.Any([&](const std::string& trigger) { return trigger == triggerName; });
}

namespace {

constexpr float CAPSULE_GROWTH_SECONDS = 0.15f;

}  // namespace

// Binding and the pool cycle

void WgoPart::Init(const Ref<Wgo>& owner) {
    wgo = owner;
    object3D = GetComponentInChildren<Object3D>();
    cachedObjects3D.Clear();
    // Inactive models are cached too, so tint, ground sprites and collider fixes also reach models
    // that are hidden now. The list is cleared first because Init runs again on each reuse.
    for (const Ref<Object3D>& model : GetComponentsInChildren<Object3D>(Inactive::Include)) cachedObjects3D.Add(model);
}

// Reads the owner set by Init or ReInitFromPool; without one the bubble offset is skipped and the
// skin is set up with an empty visual id.
void WgoPart::InitVisuals(Ref<Template> template_, Ref<WgoPartData> record, Ref<WGODef> definition) {
    assetReference = std::move(template_);
    wgoPartData = std::move(record);
    UpdateAvailableVariationsData();
    EnsureAnimationComponentInitialized();

    const Ref<WgoData> owner = wgo ? wgo->Data() : nullptr;
    if (bubblePoint && owner) owner->SetBubblePointOffset(bubblePoint->LocalPosition());
    // UnsubscribeFromRecords takes this listener off the record in wgoPartData, so call it before
    // binding another record.
    if (wgoPartData) wgoPartData->OnStateChange.Add(this, Method<&WgoPart::HandleStateChange>);
    if (label) {
        const bool hasLabel = definition && !definition->devLabelStr.empty();
        label->GetSceneObject()->SetActive(hasLabel);
        if (hasLabel) label->SetText(definition->devLabelStr);
    }
    UpdateDropViewFromInventory();
    for (const Weak<DockPoint>& point : dockPoints) {
        if (point) point->Init(this);
    }
}

void WgoPart::ReInitFromPool(const Ref<Wgo>& owner) {
    // Set before the activation, because OnEnable runs InitPartHelpers, which passes wgo on to the
    // reservoir view and the river receiver.
    wgo = owner;
    const bool wasActive = GetSceneObject()->IsActiveSelf();
    GetSceneObject()->SetActive(true);
    Init(owner);
    if (wasActive) InitPartHelpers();  // otherwise the activation has just done it

    if (!riverBodyReceiver) riverBodyReceiver = GetComponentInChildren<RiverBodyReceiver>(Inactive::Include);
    if (riverBodyReceiver && owner) riverBodyReceiver->Init(owner);
    for (const Weak<FlagPlacementPoint>& point : flagPlacementPoints) {
        if (point) point->Init(owner ? owner->Data() : nullptr);
    }
}

void WgoPart::InitPartHelpers() {
    // A helper once found is kept through pooling, yet it is initialised on every call so that it
    // gets the present owner. The drawer takes the part itself and is set up even without an
    // owner.
    if (!conditionalDrawer) conditionalDrawer = GetComponent<ConditionalDrawer>();
    if (conditionalDrawer) conditionalDrawer->Init(this);
    if (!reservoirView) reservoirView = GetComponent<ReservoirView>();
    if (reservoirView && wgo) reservoirView->Init(wgo);
    if (!riverBodyReceiver) riverBodyReceiver = GetComponentInChildren<RiverBodyReceiver>(Inactive::Include);
    if (riverBodyReceiver && wgo) riverBodyReceiver->Init(wgo);
}

void WgoPart::OnEnable() { InitPartHelpers(); }

void WgoPart::OnFirstFrame() { UpdateColliders(); }

void WgoPart::OnDisable() {
    if (conditionalDrawer) conditionalDrawer->DeInit();
}

void WgoPart::UnsubscribeFromRecords() {
    if (!wgoPartData) return;
    wgoPartData->OnStateChange.Remove(this, Method<&WgoPart::HandleStateChange>);
    if (wgo && wgo->Data()) wgo->Data()->OnDirectionChanged.Remove(this, Method<&WgoPart::HandleDirectionChanged>);
}

void WgoPart::DeInitForPool() {
    // Comes first, since it needs wgo and wgoPartData to reach the events, and both are cleared at
    // the end.
    UnsubscribeFromRecords();
    for (const Weak<FlagPlacementPoint>& point : flagPlacementPoints) {
        if (point) point->DeInit();
    }
    if (object3D) {
        for (const Weak<Object3DMesh>& mesh : object3D->Object3DMeshes()) {
            if (mesh) mesh->ResetAnimValues();
        }
    }
    // The timer is stopped before the sprites are shown again; left running, it would hide them
    // during the part's next use.
    StopGroundSpriteTimer();
    SetGroundSpritesActive(true);
    if (const Ref<DecoyComponent> decoy = GetComponentInChildren<DecoyComponent>(Inactive::Include)) Destroy(decoy);
    if (riverBodyReceiver) riverBodyReceiver->DeInit();
    if (animationComponent) animationComponent->ResetForPool();

    assetReference = nullptr;
    wgoPartData = nullptr;
    wgo = nullptr;
    animationComponent = nullptr;
    // Lets the next InitVisuals choose a skin and add the direction listener for the new owner;
    // with the flag still set, EnsureAnimationComponentInitialized would return early.
    animationComponentInitialized = false;
}

void WgoPart::OnDestroy() {
    KillPhysicsCollAnimTween();
    StopGroundSpriteTimer();
    UnsubscribeFromRecords();
    if (assetReference && !GameShutdown::IsQuitting()) assetReference = nullptr;
}

void WgoPart::CleanupChunkableComponents() {
    for (const Ref<ChunkableObjectComponent>& component :
         GetComponentsInChildren<ChunkableObjectComponent>(Inactive::Include))
        DestroyNow(component);
    for (const Ref<BakedChunkableObjectComponent>& component :
         GetComponentsInChildren<BakedChunkableObjectComponent>(Inactive::Include))
        DestroyNow(component);
}

// Ground sprites of a felled tree

void WgoPart::DisableGroundSpritesAfter(float seconds) {
    StopGroundSpriteTimer();
    groundSpriteTimerId = MireTimer::AddTimer(seconds, {this, [this] {
                                                            // Cleared once the timer has fired, so that a later
                                                            // StopGroundSpriteTimer does not stop an id that is
                                                            // no longer in use here.
                                                            groundSpriteTimerId = -1;
                                                            SetGroundSpritesActive(false);
                                                        }});
}

void WgoPart::StopGroundSpriteTimer() {
    if (groundSpriteTimerId >= 0) MireTimer::Stop(groundSpriteTimerId);
    groundSpriteTimerId = -1;
}

void WgoPart::SetGroundSpritesActive(bool active) {
    for (const Weak<Object3D>& model : cachedObjects3D) {
        if (!model) continue;
        for (const Weak<HorizontalSprite>& sprite : model->HorizontalSprites()) {
            if (sprite) sprite->GetSceneObject()->SetActive(active);
        }
    }
}

// Dock points and bubble

Ref<DockPointData> WgoPart::GetDockPointData(const Ref<DockPoint>& dockPoint) const {
    // The position in dockPoints is the key into the record's dock points, so both must keep the
    // same order. A dock point of another part gives -1 and so null.
    const int index = dockPoints.IndexOf(Weak<DockPoint>(dockPoint));
    if (index < 0 || !wgoPartData) return nullptr;
    return wgoPartData->GetDockPointByIndex(index);
}

Ref<Transform> WgoPart::BubblePoint() const {
    if (customBubblePoint) return customBubblePoint;
    return bubblePoint;
}

std::string WgoPart::Id() const {
    if (wgoPartData && !wgoPartData->id.empty()) return wgoPartData->id;
    return GetSceneObject()->Name();
}

// Colliders

void WgoPart::UpdateColliders() {
    for (const Weak<Object3D>& model : cachedObjects3D) {
        if (!model) continue;
        for (const Weak<Collider>& collider : model->CachedColliders()) {
            if (!collider) {
                Log::Error("Null cached collider on WgoPart:[" + Id() + "]");
                continue;
            }
            // Mirroring gives a collider a negative world scale; only box colliders are corrected
            // for it, other shapes are passed over.
            if (!ColliderExtension::IsLossyScaleNegative(collider)) continue;
            if (const Ref<BoxCollider> box = As<BoxCollider>(collider.Get()))
                ColliderExtension::FixBoxColliderLossyScale(box);
        }
    }
}

void WgoPart::SetCapsulePhysicsColliderEnabled(bool enabled) {
    if (capsulePhysicsCollider) capsulePhysicsCollider->SetEnabled(enabled);
}

void WgoPart::TryAnimatePhysicsCollider() {
    if (!capsulePhysicsCollider) return;
    // Must come before the radius is read. If an earlier tween stands at 0.3 on its way to 0.5,
    // killing it puts 0.5 back and 0.5 is saved; read first, 0.3 would be kept as the authored
    // radius.
    KillPhysicsCollAnimTween();
    authoredCapsuleRadius = capsulePhysicsCollider->Radius();
    capsulePhysicsCollider->SetRadius(START_PHYSICS_COL_RADIUS);
    physicsCollAnimTween = Tweens::Value(START_PHYSICS_COL_RADIUS, authoredCapsuleRadius, CAPSULE_GROWTH_SECONDS,
                                         {this, [this](float radius) {
                                              if (capsulePhysicsCollider) capsulePhysicsCollider->SetRadius(radius);
                                          }});
}

void WgoPart::KillPhysicsCollAnimTween() {
    if (!physicsCollAnimTween) return;
    // Killed, not completed: the authored radius is given back so that a half-grown radius never sticks.
    physicsCollAnimTween->Kill();
    physicsCollAnimTween = nullptr;
    if (capsulePhysicsCollider && authoredCapsuleRadius > 0) capsulePhysicsCollider->SetRadius(authoredCapsuleRadius);
}

// Animation

bool WgoPart::EnsureAnimationComponentInitialized() {
    // After setup the answer depends only on whether the component still exists. When none is
    // found the flag stays false, so a later call searches again.
    if (animationComponentInitialized) return static_cast<bool>(animationComponent);
    animationComponent = GetComponentInChildren<AnimationComponentBase>();
    if (!animationComponent) return false;

    const Ref<WgoData> owner = wgo ? wgo->Data() : nullptr;
    const Ref<WGODef> definition = owner ? owner->Definition() : nullptr;
    std::string visualId;
    if (definition) visualId = definition->hasCustomVisualId ? definition->customVisualId : definition->id;

    // Zombies get a preset from their own data, other objects with a roll id get one from that id,
    // and the rest take the skin named by visualId. In the first two cases the preset has to be
    // set before the init call that applies it.
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(owner)) {
        SetupZombieSkin(zombie, visualId);
    } else if (definition && !definition->zombieRollDataId.empty()) {
        animationComponent->SetSkinPreset(ZombieSkinHelper::GetPresetForWgoData(owner, definition->zombieRollDataId));
        animationComponent->InitWithSkinOrApplyCurrentSkin(visualId);
    } else {
        animationComponent->InitWithSkinOrApplySkin(visualId);
    }

    const Ref<hollowmere::AnimationComponent> character = As<hollowmere::AnimationComponent>(animationComponent.Get());
    // A character with autoInitOnAwake keeps its own direction, which is applied again here;
    // otherwise the component faces where the owner faces.
    if (character && character->autoInitOnAwake) {
        character->SetDirection(character->direction);
    } else if (owner) {
        animationComponent->SetDirection(owner->MovableDirection());
    }
    // Added once per binding, guarded by animationComponentInitialized, and removed by
    // UnsubscribeFromRecords while wgo is still set.
    if (owner) owner->OnDirectionChanged.Add(this, Method<&WgoPart::HandleDirectionChanged>);
    animationComponentInitialized = true;
    return true;
}

namespace {

constexpr int GARDENER_HEAD_OFFSET = 1800;
constexpr int MINER_HEAD_OFFSET = 1700;
constexpr int FIRST_CORRECTED_HEAD = 1050;
// By head id from 1050 on; other heads need none.
constexpr std::array<int, 9> HEAD_CORRECTIONS = {1, 0, 2, 0, 2, 0, 1, 0, 3};

// Gives 1800 for a gardener and 1700 for a crafter attached to a station whose interaction is
// ZombieMine. Others, including a crafter without a station, get 0, which makes SetupZombieSkin
// use the ordinary preset.
int HeadIdOffset(const ZombieWgoData& zombie) {
    if (zombie.GetZombieType() == ZombieType::Gardener) return GARDENER_HEAD_OFFSET;
    if (zombie.GetZombieType() != ZombieType::Crafter) return 0;
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<WGODef> stationDefinition = station ? station->Definition() : nullptr;
    const bool atMine = stationDefinition && stationDefinition->interactionType == WGODef::InteractionType::ZombieMine;
    return atMine ? MINER_HEAD_OFFSET : 0;
}

int HeadCorrection(int headId) {
    // The nine entries cover heads 1050 to 1058: head 1052 has index 2 and gives 2, head 1058
    // gives 3, while 1049 (index -1) and 1059 (index 9) fall outside and give 0.
    const int index = headId - FIRST_CORRECTED_HEAD;
    return index >= 0 && index < static_cast<int>(HEAD_CORRECTIONS.size()) ? HEAD_CORRECTIONS[index] : 0;
}

}  // namespace

void WgoPart::SetupZombieSkin(const Ref<ZombieWgoData>& zombie, std::string_view visualId) {
    if (!animationComponent) return;
    const int offset = HeadIdOffset(*zombie);
    // With an offset, the head passed on is correction plus offset: a gardener with head 1052 gets
    // 2 + 1800 = 1802, a crafter at a mine with head 1050 gets 1 + 1700 = 1701. The body and the
    // head LUT come from the zombie's own values.
    if (offset != 0) {
        const int headId = zombie->GetGameResInt("zombie_head_id");
        const int bodyId = zombie->GetGameResInt("zombie_body_id");
        const std::string headLut = zombie->GameResStrIfMade().Get("zombie_head_lut");
        animationComponent->SetSkinPreset(ZombieSkinHelper::GetPresetForCustomizationData(
            "zombie_worker", bodyId, HeadCorrection(headId) + offset, std::string(), headLut));
    } else {
        animationComponent->SetSkinPreset(ZombieSkinHelper::GetPresetForWgoData(zombie, "zombie_worker"));
    }
    animationComponent->InitWithSkinOrApplyCurrentSkin(std::string(visualId));
}

void WgoPart::HandleDirectionChanged(Vector2 direction) {
    if (animationComponent) animationComponent->SetDirection(direction);
}

// Drop views

void WgoPart::UpdateDropView(const Ref<ItemDef>& itemDef, int count, const Ref<DropViewAtomMesh>& big,
                             const Ref<DropViewAtomSprite>& small) {
    // Both views are needed, since showing one hides the other; if either is missing, nothing
    // changes.
    if (!big || !small) return;
    if (!itemDef) {
        big->Deactivate();
        small->Deactivate();
        return;
    }
    // A single item shows no number: count 1 gives an empty text, count 5 gives "5".
    const std::string countText = count > 1 ? std::to_string(count) : std::string();
    const auto show = [&](const Ref<DropViewAtomBase>& view, const Ref<DropViewAtomBase>& other) {
        // Activate runs only when the view is off, has no icon or shows a different one; if just
        // the count changed, only the text is replaced.
        if (!view->IsActiveAndEnabled() || view->IconId().empty() || view->IconId() != itemDef->iconId)
            view->Activate(itemDef->iconId);
        view->ApplyCountText(countText);
        other->Deactivate();
    };
    if (itemDef->itemSize == ItemSize::Big) show(big, small);
    if (itemDef->itemSize == ItemSize::Small) show(small, big);
}

void WgoPart::UpdateDropViewFromInventory(const List<Ref<Item>>* items) {
    // A list passed in wins over the owner's inventory even when it is empty, which clears both
    // views. Only the first item is shown, with its own count.
    Ref<Item> first;
    if (items) {
        if (!items->IsEmpty()) first = (*items)[0];
    } else if (wgo && wgo->Data() && wgo->Data()->GetInventory()) {
        const Ref<Item> container = wgo->Data()->GetInventory()->Data();
        if (container && container->InventoryCount() > 0) first = container->GetInventory()[0];
    }
    UpdateDropView(first ? first->Definition() : nullptr, first ? first->Count() : 0, dropViewBig, dropViewSmall);
    ApplyDropViewInteractionState();
}

void WgoPart::UpdateDropViewFromItemData(const Ref<ConveyorMovableItemData>& itemData) {
    // Missing data or an empty item id gives no definition and so hides both views; the fixed
    // count of 1 leaves the text blank.
    const Ref<ItemDef> itemDef =
        itemData && !itemData->itemId.empty() ? GameBalance::Me()->GetData<ItemDef>(itemData->itemId) : nullptr;
    UpdateDropView(itemDef, 1, dropViewBig, dropViewSmall);
    ApplyDropViewInteractionState();
}

void WgoPart::UpdateDropViewGroup(const Ref<ItemDef>& itemDef, int count) {
    UpdateDropView(itemDef, count, dropViewBig, dropViewSmall);
    ApplyDropViewInteractionState();
}

void WgoPart::SetDropViewInteractionState(bool underInteraction) {
    // Kept in a field because each drop view update may switch between the big and the small view
    // and then applies the state again to both.
    dropViewUnderInteraction = underInteraction;
    ApplyDropViewInteractionState();
}

void WgoPart::ApplyDropViewInteractionState() {
    if (dropViewBig) dropViewBig->SetInteractionState(dropViewUnderInteraction);
    if (dropViewSmall) dropViewSmall->SetInteractionState(dropViewUnderInteraction);
}

// Models

void WgoPart::SetSelectionTint(Color color, float amount) {
    for (const Weak<Object3D>& model : cachedObjects3D) {
        // The cached entries are weak, so a model destroyed since the last Init is skipped.
        if (model) model->SetSelectionTint(color, amount);
    }
}

void WgoPart::ReapplyMaterials() {
    for (const Weak<Object3D>& model : cachedObjects3D) {
        if (model) model->ReapplyMaterials();
    }
}

}  // namespace hollowmere
