/*
 * Shows a lying drop as a pooled object in the scene. Spawn takes a view from the pool for the
 * item's size, wipes what its last use left, binds the data, and lets the kind of arrival decide
 * on falling, effects and sound. From then on OnFrame writes the view's position back to the data,
 * the data's count event redraws the number, and physics callbacks feed merging, kicking and
 * waking. PrepareForRelease undoes the binding before the view goes back. The flags
 * isReleasedToPool and isDespawning, with the data pointer, keep late callbacks from acting on a
 * view that shows nothing.
 */
#include "game/items/drops/DropView.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropInteractionHandlers.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidgetData.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/stations/UIFishingWindow.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr float BUBBLE_HEIGHT = 0.75F;

bool HasGroup(const Ref<ItemDef>& definition, std::string_view group) {
    return definition && definition->itemGroupIds.Contains(std::string(group));
}

Ref<ItemDef> DefinitionOf(const Ref<DropData>& drop) {
    return drop && drop->GetItem() ? drop->GetItem()->Definition() : nullptr;
}

}  // namespace

REFLECT(KickSettings) {
    FIELD(kickForce);
    FIELD(distanceToKick);
    FIELD(kickDelay);
}

REFLECT(DropResCurve) {
    FIELD(curve);
    FIELD(durationFactor);
}

// Settings and part references are listed here. State that belongs to one use, such as the chosen
// bounceAnimationCurve, is not; ResetAfterPoolGet sets it anew.
REFLECT(DropView, Behaviour) {
    FIELD(smallItemCollider);
    FIELD(rb);
    FIELD(bigDropTopSurface);
    FIELD(mergeDelayTime);
    FIELD(collectDelayTime);
    FIELD(spawnForceImpulse);
    FIELD(spawnScaleTweenDuration);
    FIELD(spawnScaleTweenEase);
    FIELD(isPhysicBounce);
    FIELD(bounceForceImpulseFromPlayer);
    FIELD(bounceForceImpulse);
    FIELD(bounceTime);
    FIELD(bounceHeight);
    FIELD(bounceAnimationCurves);
    FIELD(smallItem);
    FIELD(bigItem);
    FIELD(bigItemMeshesTransform);
    FIELD(dropRandomizerRadius);
    FIELD(positionRandomization);
    FIELD(bounds);
    FIELD(smallDropKickSettings);
    FIELD(bigDropKickSettings);
    FIELD(atomSize);
}

Ref<Rigidbody> DropView::RigidBody() const { return rb.Get(); }

// A collider may sit on a child object, so the view is sought among its parents, inactive ones
// included.
Ref<DropView> DropView::DropViewOf(const Ref<Collider>& collider) {
    return collider ? collider->GetComponentInParent<DropView>(Inactive::Include) : nullptr;
}

bool DropView::CanProcessWorldEvents() const { return !isReleasedToPool && !isDespawning && data; }

// A floated drop skips the placement, the fall, the delays and the sound, but a small one still
// grows in.
Ref<DropView> DropView::SpawnDrop(const Ref<DropData>& drop, const Ref<Transform>& parent, bool skipWorldPlacement) {
    return Spawn(drop, parent, skipWorldPlacement ? Arrival::Floated : Arrival::Dropped);
}

// A saved drop appears at its stored position and full size, since Spawn returns before the scale
// tween and the sound.
Ref<DropView> DropView::ShowSavedDrop(const Ref<DropData>& drop, const Ref<Transform>& parent) {
    return Spawn(drop, parent, Arrival::Saved);
}

// Returns null if there is no pool for the size or it yields no view; the data is then left
// unchanged. The drop must not be null.
Ref<DropView> DropView::Spawn(const Ref<DropData>& drop, const Ref<Transform>& parent, Arrival arrival) {
    const Ref<Pool> pool = GetPool(drop->Size());
    const Ref<DropView> view = pool ? pool->GetOrCreateObject<DropView>() : nullptr;
    if (!view) {
        Log::Error("[DropView] Failed to spawn drop [" + drop->Id() + "]. Pool is null.");
        return {};
    }
    view->GetTransform()->SetParent(parent, Keep::Local);
    // PrepareForRelease left both flags raised. Until they are lowered, OnFrame and the physics
    // callbacks ignore this view.
    view->isReleasedToPool = false;
    view->isDespawning = false;
    // Has to come before the data is bound and the steps below, which fill in the handler, chunks
    // and caches that it clears.
    view->ResetAfterPoolGet();
    view->SetData(drop);
    const Ref<ItemDef> definition = DefinitionOf(drop);
    // Decided before UpdateView, which applies the item collision filter.
    view->ignoresItemCollisions =
        drop->GetDropType() == DropType::Item && definition && definition->CanNotBeDestroyed();
    view->UpdateChunkVisibility(true);
    view->RegisterInChunks();
    view->isKicked = false;
    // A pooled body may still carry the speed and spin of its last drop.
    if (const Ref<Rigidbody> body = view->rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    const bool isNew = arrival == Arrival::Dropped;
    // The short circuit matters: PlaceInWorld is not called for saved, floated or player-thrown
    // drops, which stay where their data puts them.
    const bool shouldFall = isNew && !drop->IsDroppedFromPlayer() && view->PlaceInWorld();
    view->MakeInteractionHandler();
    view->SetWorldPosition(drop->Position());
    // The fall waits until the view stands at the drop's position; earlier it would start from
    // wherever the last use ended.
    if (shouldFall) view->FallFromLostSupport();
    // PrepareForRelease takes this listener off again. If it stayed, the old drop would keep
    // calling a view that may show another.
    drop->OnCountChanged.Add(view.Get(), &DropView::UpdateTextSprite);
    view->UpdateView();
    if (isNew) {
        view->UpdateEffects();
        view->StartRoutine(view->MergeDelaySequence());
        view->StartRoutine(view->CollectDelaySequence());
    }
    // Needs the atom chosen in UpdateView, and sets the first number; later changes come through
    // the event.
    view->UpdateTextSprite();
    if (arrival == Arrival::Saved) return view;
    view->PlaySpawnScaleTween();
    if (view->smallItemCollider) view->SetColliderSmall();
    if (isNew) view->PlayItemDropSound();
    return view;
}

// Brings a reused view back to a neutral state. It reads no data, since Spawn binds the new drop
// afterwards.
void DropView::ResetAfterPoolGet() {
    bounceAnimationCurve.reset();
    isKicked = false;
    isMergeDelayed = false;
    isCollectDelayed = false;
    isAutoCollectBlocked = false;
    isTimedCollecting = false;
    isRiverDump = false;
    isPhysicDisabled = false;
    shouldPlayBounce = false;
    isSettled = false;
    settleStillFrames = 0;
    bounceTimer = 0;
    // Counted up instead of set to 0, so that a number taken during an earlier use no longer
    // matches.
    ++bouncePlayId;
    // A bounce cut short may have left the meshes off their place, so they return to the position
    // noted in OnCreate.
    if (const Ref<Transform> meshes = bigItemMeshesTransform.Get())
        meshes->SetLocalPosition(bigItemMeshesStartLocalPosition);
    isColliderFullyGrown = true;
    allNestedColliders.reset();
    cachedRenderers.Clear();
    interactionHandler = nullptr;
    lastSuccessfulMergePartnerId = 0;
    lastSuccessfulMergeTime = 0;
    spawnDirection = {0, 0, -1};
    // A scale tween cut short leaves the view too small. PlaySpawnScaleTween grows to the scale it
    // finds, so a leftover 0 would keep the next drop invisible.
    GetTransform()->SetLocalScale(Vector3::ONE);
    GetTransform()->SetRotation(Quaternion::IDENTITY);
    if (const Ref<CapsuleCollider> collider = smallItemCollider.Get()) collider->SetTrigger(false);
    SetNestedCollidersEnabled(true);
    UnregisterFromChunks();
}

// Either the drop type or the item's group marks a body. No zombie needs to exist for it, as the
// handler looks for one at each use.
void DropView::MakeInteractionHandler() {
    const bool isBody = data->GetDropType() == DropType::WgoData || HasGroup(DefinitionOf(data), "body");
    const Ref<BigDropInteractionHandler> handler =
        isBody ? New<ZombieDropInteractionHandler>() : New<BigDropInteractionHandler>();
    interactionHandler = handler->Init(this);
}

void DropView::UpdateView() {
    // Both atoms go off first, because a reused view may still have the other one on.
    if (const Ref<DropViewAtomBase> atom = smallItem.Get()) atom->Deactivate();
    if (const Ref<DropViewAtomBase> atom = bigItem.Get()) atom->Deactivate();
    // Every size but Small shares the big atom.
    activeDropViewAtom = data->Size() == ItemSize::Small ? smallItem : bigItem;
    const Ref<DropViewAtomBase> atom = activeDropViewAtom.Get();
    if (!atom) {
        Log::Error("[DropView] Missing view atom for size [{0}] on [{1}]", data->Size(), GetSceneObject()->Name());
        return;
    }
    const Ref<DropViewAtomMesh> mesh = As<DropViewAtomMesh>(atom);
    const Ref<ItemDef> definition = DefinitionOf(data);
    // A linked item shows its zombie's own head. If the zombie, its preset or the head is not
    // found, control falls through to the ordinary icon below.
    if (mesh && definition && definition->isLinkedToWgo) {
        const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
        const Ref<ZombieWgoData> zombie = zombies ? zombies->GetZombie(data->UniqueId()) : nullptr;
        const Ref<SkinPresetHM2> preset =
            zombie ? ZombieSkinHelper::GetPresetForWgoData(zombie, "zombie_worker") : nullptr;
        if (preset && preset->head) {
            // The head's id is padded to four digits, so 7 becomes 0007.
            mesh->ActivateZombie(Format("{:D4}", preset->head->id), preset->head->palette);
            SyncBigDropTopSurface(!isPhysicDisabled);
            ApplyItemCollisionFilter();
            CacheActiveAtomRenderers();
            allNestedColliders.reset();
            return;
        }
    }
    atom->Activate(data->IconId());
    SyncBigDropTopSurface(!isPhysicDisabled);
    ApplyItemCollisionFilter();
    CacheActiveAtomRenderers();
    // The cached colliders are dropped so that they are gathered again with the big atom in place.
    if (data->Size() == ItemSize::Big) allNestedColliders.reset();
}

// A big drop asks for a bounce, which OnFrame starts unless physics does the bouncing. A small one
// gets a push, except when the player threw it, so that the push does not add to the throw.
void DropView::UpdateEffects() {
    if (data->Size() == ItemSize::Big) {
        shouldPlayBounce = true;
    } else if (!data->IsDroppedFromPlayer()) {
        if (const Ref<Rigidbody> body = rb.Get())
            body->AddForce(spawnDirection * spawnForceImpulse, ForceMode::Impulse);
    }
    PrepareBounce();
}

// Also runs from the count event, hence the checks for a view that is going away. A count of 1
// shows no number, and the empty text clears an older one.
void DropView::UpdateTextSprite() {
    const Ref<DropViewAtomBase> atom = activeDropViewAtom.Get();
    if (isDespawning || !data || !atom) return;
    const int count = data->Count();
    atom->ApplyCountText(count > 1 ? std::to_string(count) : std::string());
}

void DropView::PlaySpawnScaleTween() {
    if (!data || data->Size() == ItemSize::Big) return;
    const Ref<Transform> transform = GetTransform();
    // A running tween is stopped before the scale is read and set to 0, or it would go on changing
    // the same transform.
    Tweens::Kill(transform);
    const Vector3 scale = transform->LocalScale();
    transform->SetLocalScale(Vector3::ZERO);
    Tweens::Scale(transform, scale, spawnScaleTweenDuration)->SetEase(spawnScaleTweenEase);
}

// The first match wins, so an item in both groups sounds like a zombie. Wood is known by its id,
// and anything else lands in silence.
void DropView::PlayItemDropSound() const {
    const Ref<ItemDef> definition = DefinitionOf(data);
    if (!definition) return;
    std::string_view soundId;
    if (HasGroup(definition, "zombie")) {
        soundId = "oh_zombie_drop";
    } else if (HasGroup(definition, "corpse")) {
        soundId = "oh_corpse_drop";
    } else if (data->Id() == "wood") {
        soundId = "oh_wood_drop";
    }
    if (!soundId.empty()) MireAudio::PlayAtGameObject(soundId, GetTransform());
}

// The pool takes a view back even when it holds it already, and would then hand it out twice.
void DropView::DespawnView() {
    if (isReleasedToPool) return;
    // Fetched while the view still has its data; PrepareForRelease clears it, and the drop's size
    // with it.
    const Ref<Pool> pool = GetPool();
    PrepareForRelease();
    // With no pool to return to, the object is destroyed after the same clean-up.
    if (pool) {
        pool->ReleaseObject(this);
    } else {
        Destroy(GetSceneObject());
    }
}

// Reached from DespawnView and from the pool's own callback. The flag lets the first call do the
// work and turns a second into nothing.
void DropView::PrepareForRelease() {
    if (isReleasedToPool) return;
    // Drops resting on this one are woken while its colliders are still on; with them goes the
    // support.
    WakeDropsStackedAbove();
    isReleasedToPool = true;
    isDespawning = true;
    // Routines and move sequences stop before the data is cleared, as they would otherwise run on
    // for a drop that is gone.
    StopAllRoutines();
    moveToCollectorSequence = {};
    moveToPositionSequence = {};
    isTimedCollecting = false;
    SetNestedCollidersEnabled(false);
    Tweens::Kill(GetTransform());
    ForceStopBounce();
    RestoreWaterBobHierarchy();
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    // The bubble is found by the data's id, so this must come before SetData(nullptr), after which
    // BubbleDrawableUniqueId gives the empty id.
    if (bubbles && data) {
        Ref<UIObjectBubble> bubble;
        if (bubbles->TryGetDisplayedBubble(data->UniqueId(), bubble)) bubble->ForceCancelDelayedHides();
        bubbles->Hide(Ref<IBubbleDrawable>(this));
    }
    if (data) data->OnCountChanged.Remove(this, &DropView::UpdateTextSprite);
    SetData(nullptr);
    interactionHandler = nullptr;
    UnregisterFromChunks();
    // A release while the collider is still growing would leave it small for the next use.
    if (const Ref<CapsuleCollider> collider = smallItemCollider.Get(); collider && smallColliderRadius > 0)
        collider->SetRadius(smallColliderRadius);
    if (const Ref<BoxCollider> surface = bigDropTopSurface.Get()) surface->GetSceneObject()->SetActive(false);
    if (const Ref<DropViewAtomBase> atom = smallItem.Get()) atom->Deactivate();
    if (const Ref<DropViewAtomBase> atom = bigItem.Get()) atom->Deactivate();
    activeDropViewAtom = nullptr;
    // Clears the drop layer's bit and keeps the others: were DROP 3, a mask of 1010 in binary
    // would become 0010. It has to happen before the collider cache is dropped.
    for (const Ref<Collider>& collider : EnsureAllNestedColliders())
        collider->SetExcludedLayers(collider->ExcludedLayers() & ~(1 << MireConsts::Layers::DROP));
    allNestedColliders.reset();
    // The renderers are held weakly, and one may have been destroyed in the meantime. The rest are
    // switched back on, so that a view hidden with its chunk doesn't return unseen.
    for (const Weak<Renderer>& renderer : cachedRenderers)
        if (const Ref<Renderer> live = renderer.Get()) live->forceRenderingOff = false;
    cachedRenderers.Clear();
    isChunkVisible = false;
    isPhysicDisabled = false;
    isRiverDump = false;
    ignoresItemCollisions = false;
    isSettled = false;
}

bool DropView::IsFishingWindowOnTop() {
    if (!MireUI::Has<UIFishingWindow>()) return false;
    const Ref<UIFishingWindow> fishing = MireUI::Get<UIFishingWindow>();
    return fishing && fishing->IsShownAndTop();
}

void DropView::OnPoolableObjReleased() { PrepareForRelease(); }

// Noted once, before a bounce can move the meshes, so that each reset has a true resting place to
// go back to.
void DropView::OnCreate() {
    if (const Ref<Transform> meshes = bigItemMeshesTransform.Get())
        bigItemMeshesStartLocalPosition = meshes->LocalPosition();
}

void DropView::OnDisable() {
    Tweens::Kill(GetTransform());
    if (const Ref<Transform> meshes = bigItemMeshesTransform.Get()) Tweens::Kill(meshes, true);
}

// Covers a view that is destroyed without going through PrepareForRelease, which would have
// unregistered it.
void DropView::OnDestroy() { UnregisterFromChunks(); }

// Does nothing while no atom is active, as after a release.
void DropView::SetInteractionVisualState(bool isUnderInteraction) {
    if (const Ref<DropViewAtomBase> atom = activeDropViewAtom.Get()) atom->SetInteractionState(isUnderInteraction);
}

// Every frame the saved position follows the view, so that a save finds the drop where it lies.
void DropView::OnFrame() {
    if (MainGame::IsGamePaused() || isReleasedToPool || isDespawning || !data) return;
    // Comes before the settled check, so that a drop at rest can still be unblocked once the
    // distance allows it.
    if (isAutoCollectBlocked) TryUnblockAutoCollectByDistance();
    // A settled drop is taken to lie still, so its position needs no copying. One that waits for a
    // bounce goes on, or PlayBounce would never be reached.
    if (isSettled && !shouldPlayBounce) return;
    const Vector3 position = GetTransform()->Position();
    if (position != data->Position()) data->SetPosition(position);
    if (shouldPlayBounce && !isPhysicBounce) PlayBounce();
}

void DropView::OnTriggerEnter(const Ref<Collider>& other) {
    if (!CanProcessWorldEvents()) return;
    TryUnwaterDrop(other);
    TryMergeIfDrop(other);
}

void DropView::OnCollisionEnter(const Collision& collision) {
    if (!CanProcessWorldEvents()) return;
    TryKickFromPlayerCollision(collision);
    TryWakeFromDropCollision(collision.collider);
}

// The kick is tried again while contact lasts, so one refused at the first touch can still happen.
// Waking is left to OnCollisionEnter.
void DropView::OnCollisionStay(const Collision& collision) {
    if (!CanProcessWorldEvents()) return;
    TryKickFromPlayerCollision(collision);
}

SGuid DropView::BubbleDrawableUniqueId() const { return data ? data->UniqueId() : SGuid::Empty(); }

// The data's position is the anchor, and the transform stands in when there is none. A drop at
// height 2 has its bubble at 2.75.
Vector3 DropView::BubbleDrawablePosition() const {
    const Vector3 anchor = data ? data->Position() : GetTransform()->Position();
    return anchor + Vector3::UP * BUBBLE_HEIGHT;
}

// The hints show only above the big drop that the player is about to lift.
List<Ref<MireWidgetDataBase>> DropView::BubbleDrawableWidgets() {
    List<Ref<MireWidgetDataBase>> widgets;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    // The handler is missing before Spawn makes it and after a release; the empty list then means
    // nothing to draw.
    if (!data || !interactionHandler || !interaction || interaction->BigDropUnderInteraction().Get() != this)
        return widgets;
    if (!interactionHandler->HasInteraction() && !interactionHandler->HasInteraction2()) return widgets;
    InteractionInfos shown = interactionHandler->GetInteractionInfos();
    // Runs before the rows are filtered, so that a name it adds counts as text.
    shown.NameTheObjectInTheFirstAction(data->Id());
    List<Ref<UIInteractionHintRowWidgetData>> rows;
    for (const InteractionInfo& info : shown.list)
        if (!info.text.empty() || !info.customIconId.empty()) rows.Add(New<UIInteractionHintRowWidgetData>(info));
    // Rows without text and icon were left out above. If none remain, no widget is made, so no
    // empty bubble is asked for.
    if (!rows.IsEmpty()) widgets.Add(New<UIInteractionHintWidgetData>(rows));
    return widgets;
}

}  // namespace hollowmere
