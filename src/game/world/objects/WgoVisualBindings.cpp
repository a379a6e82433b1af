/*
 * Connects a world object's view to its data while the view is shown and disconnects it again.
 * InitVisualBindings finds the animation component and anchors first, because the zombie, conveyor
 * and saved-component steps after it use what it cached. From then on data events drive the view:
 * triggers, layers, states, movement and carried items each reach a handler that updates the
 * animation, the collider or the item bubble. A routine one frame later reapplies state, direction
 * and carried item. DeInitVisualBindings undoes the bindings, and it must do so while the cached
 * animation component is still set.
 */
#include "engine/physics/Collider.h"
#include "game/audio/MireAudio.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropPoint.h"
#include "game/items/drops/RiverBodyReceiver.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/saves/GameSave.h"
#include "game/saves/WgoCustomComponentSerializer.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/ui/hud/UIInteractingItem.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WorldObjectMarkers.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/zombies/ZombieWgoData.h"

// What a view binds to its parts once they are shown: animation, anchors, carried items and saved component data.

namespace hollowmere {
namespace {

// Layer indexes handed to SetLayerWeight. The code here switches a layer fully on with weight 1 or
// fully off with 0, never in between.
constexpr int LAYER_OVERHEAD_ITEM = 3;
constexpr int LAYER_PORTER = 4;
constexpr int LAYER_HELD_ITEM = 5;

// Inactive children are included, so a piece that is hidden while the view binds is still found
// and set up.
template <class T>
List<Ref<T>> ComponentsUnder(const Ref<SceneObject>& root) {
    return root->GetComponentsInChildren<T>(Inactive::Include);
}

// The navigation points that the record keeps are handed to their views in the object.
void BindGDPointViews(Wgo& view) {
    // Points are matched to records by id. A point whose id has no record is skipped and gets no
    // Init call.
    const Ref<WgoData> data = view.Data();
    if (!data->gdPointsData || data->gdPointsData->IsEmpty()) return;
    for (const Ref<GDPoint>& point : ComponentsUnder<GDPoint>(view.GetSceneObject())) {
        if (const Ref<GDPointData> record = data->GetGDPointData(point->Id())) point->Init(record);
    }
}

}  // namespace

// Binds the looks of a zombie's view: what it carries and its body collider, which gives way while the zombie walks.
class WgoZombieVisuals {
public:
    // Holds only a reference to the view and is built as a temporary for a single call. Event
    // subscriptions therefore name the view as their owner, never this helper, which is gone when
    // the statement ends.
    explicit WgoZombieVisuals(Wgo& view) : view(view) {}

    void BindZombieVisuals(const Ref<ZombieWgoData>& zombie);
    void BindZombiePhysicsCollider();
    void UnbindZombiePhysicsCollider();

private:
    Wgo& view;
};

// Does nothing until the main part exists. The order matters: the animation component and
// interactionItemPoint must be cached before the zombie step, since a zombie that already carries
// something goes straight to SetOverheadItem or SetInteractingItem, and the latter returns at once
// without the anchor.
void Wgo::InitVisualBindings() {
    if (!mainWgoPart) return;
    TryBindAnimationComponent();
    UpdateDropPoint();
    interactionItemPoint = GetSceneObject()->GetComponentInChildren<InteractingItemPoint>(Inactive::Include);
    riverBodyReceiver = GetSceneObject()->GetComponentInChildren<RiverBodyReceiver>(Inactive::Include);
    if (riverBodyReceiver) riverBodyReceiver->Init(this);
    interactionHandler = GetNewInteractionHandler();

    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data)) WgoZombieVisuals(*this).BindZombieVisuals(zombie);
    if (const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(data)) {
        const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
        // Only a conveyor whose component is in the save's conveyor system registers its animator.
        // With no save or no conveyor data the conveyor is left unregistered.
        const bool listed = save && save->conveyorSystemData &&
                            save->conveyorSystemData->ContainsConveyorComponent(conveyor->GetConveyorComponent());
        if (listed) {
            if (const Ref<ConveyorAnimator> animator = GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
                animator->TryRegister();
        }
    }

    // The view is streamed as a whole, so no piece of it registers by itself.
    for (const Ref<ChunkableObjectComponent>& component : ComponentsUnder<ChunkableObjectComponent>(GetSceneObject()))
        Destroy(component);
    for (const Ref<BakedChunkableObjectComponent>& component :
         ComponentsUnder<BakedChunkableObjectComponent>(GetSceneObject()))
        Destroy(component);

    // Paired with ResetComponents in DeInitVisualBindings.
    WgoCustomComponentSerializer::RestoreComponents(this, data);
    BindGDPointViews(*this);
    if (needsWorkbenchExtensionInit) StartWorkbenchExtensionRegistration();
    // Conditions are evaluated only after the saved components and navigation points are back, so
    // the drawers judge the restored object.
    for (const Ref<ConditionalDrawer>& drawer : ComponentsUnder<ConditionalDrawer>(GetSceneObject()))
        drawer->UpdateVisualsByConditions();
    DoCheckDelayedAnimation();
    visualBindingsInitialized = true;
}

// Expects mainWgoPart to be set, which InitVisualBindings has checked, and uses it without a test
// of its own. The animation component may be missing; then the fighter look and the idle state are
// skipped, but the carried item is still shown.
void WgoZombieVisuals::BindZombieVisuals(const Ref<ZombieWgoData>& zombie) {
    // DeInitVisualBindings removes these two handlers with the same owner and method, so a change
    // here must be repeated there.
    zombie->OnSetInteractingItem.Add(&view, Method<&Wgo::SetInteractingItem>);
    zombie->OnRemoveInteractingItem.Add(&view, Method<&Wgo::RemoveInteractingItem>);
    zombie->SyncPorterBackpackLayer();
    view.mainWgoPart->TryAnimatePhysicsCollider();
    BindZombiePhysicsCollider();

    if (view.animationComponent) {
        const Ref<GameSave> save = MainGame::Instance()->GetGameSave();
        // The fighter look is applied only to zombies that the military base lists.
        if (save && save->militaryBaseData && save->militaryBaseData->ContainsFighter(zombie, false))
            view.InitZombieFighter();
        // A walking zombie is left out because TryBindAnimationComponent has already put it in the
        // Walk state.
        if (!zombie->IsMoving()) zombie->InvokeOnAnimationStateChanged(false);
    }
    const Ref<Item> carried = view.GetCarriedPortableItem(zombie);
    if (!carried || carried->IsEmpty()) return;
    const Ref<ItemDef> definition = carried->Definition();
    // Big items go overhead and all others into the hands, including an item whose definition is
    // missing. The false keeps the grab sound quiet, since the zombie is being shown again with an
    // item it already had.
    if (definition && definition->itemSize == ItemSize::Big) {
        view.SetOverheadItem(carried, false);
    } else {
        view.SetInteractingItem(carried);
    }
}

// Uses data without a null test, so it must run while the view still has its data.
void Wgo::DeInitVisualBindings() {
    visualBindingsInitialized = false;
    // Clearing the flag lets the next TryBindAnimationComponent subscribe again; left set, that
    // call would return early and the view would stay without animation.
    animationBindingsBound = false;

    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data)) {
        // Both removals change layer weights through animationComponent, so they have to come
        // before it is set to null below.
        RemoveInteractingItem();
        RemoveOverheadItem();
        zombie->OnSetInteractingItem.Remove(this, Method<&Wgo::SetInteractingItem>);
        zombie->OnRemoveInteractingItem.Remove(this, Method<&Wgo::RemoveInteractingItem>);
        // Runs before the movement component's DeInit, so the collider handlers come off first.
        WgoZombieVisuals(*this).UnbindZombiePhysicsCollider();
    }
    WgoCustomComponentSerializer::ResetComponents(this);
    if (const Ref<MovementComponent> movement = data->MovementComponentIfMade()) movement->DeInit();
    data->OnAnimationTriggerSet.Remove(this, Method<&Wgo::HandleAnimationTriggerSet>);
    data->OnAnimationLayerSet.Remove(this, Method<&Wgo::HandleAnimationLayerSet>);
    data->OnAnimationStateSet.Remove(this, Method<&Wgo::HandleAnimationStateSet>);

    // Routines and callbacks that outlive the binding test this pointer, so null is what turns
    // them into no-ops.
    animationComponent = nullptr;
    persistentAnimationTriggers = nullptr;
    dropPoint = nullptr;
    interactionItemPoint = nullptr;
    if (riverBodyReceiver) riverBodyReceiver->DeInit();
    riverBodyReceiver = nullptr;
    if (const Ref<ConveyorAnimator> animator = GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
        animator->Unregister();
}

void Wgo::UpdateDropPoint() {
    // An active drop point wins; an inactive one is taken only if no active one is found.
    dropPoint = GetSceneObject()->GetComponentInChildren<DropPoint>();
    if (!dropPoint) dropPoint = GetSceneObject()->GetComponentInChildren<DropPoint>(Inactive::Include);
}

// Animation

void Wgo::TryBindAnimationComponent() {
    // The flag keeps a repeated call from subscribing the handlers twice. It is set only at the
    // very end, so a call that finds no animation component leaves it false and a later call can
    // try again.
    if (animationBindingsBound || !mainWgoPart) return;
    animationComponent = mainWgoPart->AnimationComponent();
    // The part may not have set up its component yet; in that case it is asked to do so and is
    // read a second time.
    if (!animationComponent && mainWgoPart->EnsureAnimationComponentInitialized())
        animationComponent = mainWgoPart->AnimationComponent();
    if (!animationComponent) return;

    if (const Ref<MovementComponent> movement = data->GetMovementComponent()) {
        // Three owner and callback pairs: walking at a given speed, coming to rest, and turning.
        // Each callback reads animationComponent when it runs instead of capturing it, so a call
        // after DeInitVisualBindings does nothing.
        movement->SetCallbacks({this,
                                [this](float speed) {
                                    if (!animationComponent) return;
                                    animationComponent->SetWalkAnimationSpeedMultiplier(speed);
                                    animationComponent->SetState(AnimationState::Walk);
                                }},
                               {this,
                                [this] {
                                    if (animationComponent) animationComponent->SetState(AnimationState::Idle);
                                }},
                               {this, [this](Vector2 direction) {
                                    if (animationComponent) animationComponent->SetDirection(direction);
                                }});
    }
    // The object may already be under way when its view appears, and the callback for that start
    // has then passed, so state and direction are copied from the data once.
    if (data->IsMoving()) animationComponent->SetState(AnimationState::Walk);
    animationComponent->SetDirection(data->MovableDirection());

    data->OnAnimationTriggerSet.Add(this, Method<&Wgo::HandleAnimationTriggerSet>);
    data->OnAnimationLayerSet.Add(this, Method<&Wgo::HandleAnimationLayerSet>);
    data->OnAnimationStateSet.Add(this, Method<&Wgo::HandleAnimationStateSet>);
    // Called after the three subscriptions, so that a trigger raised here finds its handler in
    // place.
    data->TryFireSerializedTrigger();
    persistentAnimationTriggers = mainWgoPart->GetComponent<WgoPartPersistentAnimationTriggers>();
    animationBindingsBound = true;
}

void Wgo::HandleAnimationTriggerSet(std::string trigger) {
    if (!animationComponent) return;
    // Trigger and state changes both raise the Animation ignore flag before touching the
    // animation; layer weights in HandleAnimationLayerSet do not.
    ChunkedObjectUtility::UpdateFlag(Ref<IChunkableObject>(this), ChunkingIgnoreType::Animation, true);
    animationComponent->SetTrigger(std::move(trigger));
}

void Wgo::HandleAnimationStateSet(AnimationState state) {
    if (!animationComponent) return;
    ChunkedObjectUtility::UpdateFlag(Ref<IChunkableObject>(this), ChunkingIgnoreType::Animation, true);
    animationComponent->SetState(state);
}

void Wgo::HandleAnimationLayerSet(int layer, float weight) {
    if (animationComponent) animationComponent->SetLayerWeight(layer, weight);
}

void Wgo::HandleAnimationStateChanged(AnimationState state, bool playSound) {
    // Reads the component from the part rather than the cached field, so it does not depend on
    // TryBindAnimationComponent having run. While the object moves the new state is dropped, which
    // keeps it from replacing Walk.
    const Ref<AnimationComponentBase> own = mainWgoPart ? mainWgoPart->AnimationComponent() : nullptr;
    if (!own || data->IsMoving()) return;
    own->SetState(state);
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (playSound && zombie && zombie->CaretakerState() == ZombieCaretakerState::PickingUpOrderItemFromInventory)
        MireAudio::PlayAtGameObject("zombie_chest_rummage", GetTransform());
}

void Wgo::DoCheckDelayedAnimation() {
    // The routine is started only for an active object with an animation component; otherwise
    // nothing is scheduled.
    if (!GetSceneObject()->IsActiveInHierarchy() || !animationComponent) return;
    StartRoutine(CheckDelayedAnimationNextFrame());
}

Routine Wgo::CheckDelayedAnimationNextFrame() {
    co_await NextFrame();
    // The view may have been unbound during the awaited frame, so both the data and the component
    // are tested again before use.
    if (!hasData || !animationComponent) co_return;

    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    // A resting zombie has its state announced again and the drawers are re-evaluated. A moving
    // object is only put back into Walk if something else replaced that state, so a walk in
    // progress is not set a second time.
    if (!data->IsMoving()) {
        if (zombie) zombie->InvokeOnAnimationStateChanged(false);
        for (const Ref<ConditionalDrawer>& drawer : ComponentsUnder<ConditionalDrawer>(GetSceneObject()))
            drawer->UpdateVisualsByConditions();
    } else if (animationComponent->GetState() != AnimationState::Walk) {
        animationComponent->SetState(AnimationState::Walk);
    }
    if (zombie) RestoreZombiePortableItemVisuals(zombie);
    animationComponent->SetDirection(data->MovableDirection());

    const std::string& trigger = data->CustomAnimationTrigger();
    // The last custom trigger is replayed only if the part lists it as persistent; other triggers
    // are not repeated when the view returns.
    if (persistentAnimationTriggers && persistentAnimationTriggers->Contains(trigger))
        animationComponent->SetTrigger(trigger);
}

// Looks the component up under the part instead of using the cached field. Objects that are not
// zombies are ignored.
void Wgo::ApplyZombieAnimationStateAfterWgoPartState() {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie || !mainWgoPart) return;
    const Ref<AnimationComponentBase> animation = mainWgoPart->GetComponentInChildren<AnimationComponentBase>();
    if (!animation) return;
    animation->SetDirection(zombie->MovableDirection());
    if (zombie->GetZombieType() == ZombieType::Porter) {
        // The porter layer is on except at the station: a value of 1 gives weight 0, while 0 gives
        // weight 1.
        const bool staying = zombie->GetGameResInt("is_staying_at_porter_station") == 1;
        animation->SetLayerWeight(LAYER_PORTER, staying ? 0 : 1);
    }
}

// The zombie's body collider

void WgoZombieVisuals::BindZombiePhysicsCollider() {
    const Ref<MovementComponent> movement = view.data->GetMovementComponent();
    if (!movement) return;
    movement->OnMovementStarted.Add(&view, Method<&Wgo::HandleZombieMovementStarted>);
    movement->OnMovementStopped.Add(&view, Method<&Wgo::HandleZombieMovementStopped>);
    // A zombie already walking gave its start event before this subscription, so the collider is
    // switched off here directly.
    if (view.data->IsMoving() && !view.IsFighterZombie()) view.mainWgoPart->SetCapsulePhysicsColliderEnabled(false);
}

void WgoZombieVisuals::UnbindZombiePhysicsCollider() {
    if (const Ref<MovementComponent> movement = view.data->MovementComponentIfMade()) {
        movement->OnMovementStarted.Remove(&view, Method<&Wgo::HandleZombieMovementStarted>);
        movement->OnMovementStopped.Remove(&view, Method<&Wgo::HandleZombieMovementStopped>);
    }
    // Switched on without regard to movement, so a part unbound in mid-walk is not left with its
    // collider disabled.
    if (view.mainWgoPart) view.mainWgoPart->SetCapsulePhysicsColliderEnabled(true);
}

void Wgo::HandleZombieMovementStarted(float) {
    if (!IsFighterZombie() && mainWgoPart) mainWgoPart->SetCapsulePhysicsColliderEnabled(false);
}

void Wgo::HandleZombieMovementStopped() {
    if (!IsFighterZombie() && mainWgoPart) mainWgoPart->SetCapsulePhysicsColliderEnabled(true);
}

bool Wgo::IsFighterZombie() const {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    return zombie && zombie->GetZombieType() == ZombieType::Fighter;
}

// Carried items

Ref<Item> Wgo::GetCarriedPortableItem(const Ref<ZombieWgoData>& zombie) {
    // Conveyor transporters keep their item in a field of their own; every other type uses the
    // caretaker item. The result may be null or empty, and callers check for both.
    if (zombie->GetZombieType() == ZombieType::ConveyorTransporter) return zombie->conveyorTransporterPortableItem;
    return zombie->CaretakerPortableItem();
}

void Wgo::SetOverheadItem(Ref<Item> item, bool playSound) {
    if (animationComponent) {
        animationComponent->SetLayerWeight(LAYER_OVERHEAD_ITEM, 1);
        animationComponent->SetOverheadItem(item);
        if (playSound && item && item->id == "wood") MireAudio::PlayAtGameObject("oh_wood_grab", GetTransform());
    }
    // Set even without an animation component. SetInteractingItem reads it to take the overhead
    // item down, and RemoveInteractingItem reads it to leave the held-item layer alone.
    isOverheadActive = true;
}

void Wgo::RemoveOverheadItem() {
    if (animationComponent) {
        animationComponent->SetLayerWeight(LAYER_OVERHEAD_ITEM, 0);
        animationComponent->RemoveOverheadItem();
    }
    isOverheadActive = false;
}

void Wgo::SetInteractingItem(Ref<Item> item) {
    // Without an anchor there is nowhere to show the bubble, so the layers are left unchanged too.
    if (!interactionItemPoint) return;
    if (isOverheadActive && animationComponent) {
        animationComponent->SetLayerWeight(LAYER_OVERHEAD_ITEM, 0);
        animationComponent->RemoveOverheadItem();
    }
    if (animationComponent) animationComponent->SetLayerWeight(LAYER_HELD_ITEM, 1);
    // A null item still raises the held-item layer above, but leaves the bubble and the drop view
    // as they were.
    if (!item) return;

    // The previous bubble is disabled before its reference is replaced, since nothing here could
    // reach it afterwards. The new one gets an item of its own built from id and count: a stack of
    // 3 gives a fresh item with count 3, not the zombie's object.
    if (interactingItem) interactingItem->DisableBubble();
    interactingItem = UIInteractingItem::ShowInteractingItem(New<Item>(item->id, item->Count()),
                                                             interactionItemPoint->GetTransform());
    // The drop view stays off while the bubble is shown; RemoveInteractingItem turns it back on.
    if (animationComponent) animationComponent->SetDropViewEnabled(false);
}

void Wgo::RemoveInteractingItem() {
    if (animationComponent) {
        if (!isOverheadActive) animationComponent->SetLayerWeight(LAYER_HELD_ITEM, 0);
        animationComponent->SetDropViewEnabled(true);
    }
    if (interactingItem) interactingItem->DisableBubble();
    interactingItem = nullptr;
}

// Makes the same choice as BindZombieVisuals but can run when the item is already on show. A
// bubble that exists is kept, and only its layer and the hidden drop view are set again, so the
// delayed check does not build a second one.
void Wgo::RestoreZombiePortableItemVisuals(const Ref<ZombieWgoData>& zombie) {
    zombie->SyncPorterBackpackLayer();
    const Ref<Item> carried = GetCarriedPortableItem(zombie);
    if (!carried || carried->IsEmpty()) return;
    const Ref<ItemDef> definition = carried->Definition();
    if (definition && definition->itemSize == ItemSize::Big) {
        SetOverheadItem(carried, false);
    } else if (!interactingItem) {
        SetInteractingItem(carried);
    } else if (animationComponent) {
        animationComponent->SetLayerWeight(LAYER_HELD_ITEM, 1);
        animationComponent->SetDropViewEnabled(false);
    }
}

}  // namespace hollowmere
