/*
 * Keeps one conveyor piece's state machine in step with an outside clock. After a conveyor step,
 * UpdateAnimatorValues turns the component's in and out items into direction parameters, scale
 * flags, layer weights and the idle lock. During frames, CustomUpdate settles the item's scale and
 * rotation, Play moves the first two layers to the clock's phase, and UpdateView chooses the
 * picture. What Play last sent is remembered, so an unchanged phase costs nothing until the
 * playback is marked dirty. A piece that shares another's look must leave the group before its own
 * flags change, because leaving copies the lead's playback state over its own.
 */
#include "game/conveyors/animation/ConveyorCellAnimator.h"

#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ConveyorCellAnimator, ConveyorAnimator) {
    FIELD(isUndergroundCell);
    FIELD(itemSprite);
}

REFLECT(ConveyorStorageSMB, StateBehaviour) { FIELD(animationIdToSet); }

// Hashed once, so that the playback code compares integers rather than state names at every frame.
const int ConveyorCellAnimator::idleStateHash =
    Animator::StringToHash(ConveyorSystemAnimationOrchestrator::IDLE_STATE_NAME);
const int ConveyorCellAnimator::inStateHash =
    Animator::StringToHash(ConveyorSystemAnimationOrchestrator::IN_STATE_NAME);
const int ConveyorCellAnimator::outStateHash =
    Animator::StringToHash(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);

namespace {

const AnimatorName DIRECTION_IN("directionIn");
const AnimatorName DIRECTION_OUT("directionOut");
// Both numbers also index `requests`, which has room for exactly two layers; sending a further
// layer through PlayLayer needs that array enlarged.
constexpr int ELEMENT_LAYER = 0;
constexpr int ITEM_LAYER = 1;

Ref<ConveyorSystem> Conveyors() {
    const Ref<MainGame> game = MainGame::Instance();
    // Null while there is no game; TryRegister and Unregister test for it before they touch the
    // subscription.
    return game ? game->conveyorSystem : nullptr;
}

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the values: 0.5 and 0.5000001 count as equal, 0.5 and 0.501 do not.
    // The tiny floor matters at zero, where the relative part is 0 and the strict comparison below
    // would call 0 and 0 different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

// The way an item leaves a piece of that rotation when the step recorded none.
float DefaultDirection(const Ref<WgoData>& record) {
    const Ref<WgoPartData> part = record ? record->MainWgoPartData() : nullptr;
    const int rotation = part ? part->rotationIndex : -1;
    // Rotations 0, 1, 2 and 3 give 4, 3, 2 and 1. A missing record or part leaves -1, which like
    // any other index out of range gives 3.
    return static_cast<float>(rotation >= 0 && rotation <= 3 ? 4 - rotation : 3);
}

}  // namespace

int ConveyorCellAnimator::GetStateHash(const std::string& state) {
    if (state == ConveyorSystemAnimationOrchestrator::IN_STATE_NAME) return inStateHash;
    if (state == ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME) return outStateHash;
    return idleStateHash;
}

int ConveyorCellAnimator::StateHashOf(ConveyorClockState state) {
    if (state == ConveyorClockState::In) return inStateHash;
    if (state == ConveyorClockState::Out) return outStateHash;
    return idleStateHash;
}

Ref<Wgo> ConveyorCellAnimator::Parent() const {
    // A piece that no view holds, as on a bench, would otherwise search its parents at every frame that refreshes
    // its view; it searches again once it leaves the clock.
    if (!parent && !noParentFound) {
        parent = GetComponentInParent<Wgo>(Inactive::Include);
        noParentFound = !parent;
    }
    return parent;
}

// Joining the clock

void ConveyorCellAnimator::TryRegister() {
    const Ref<ConveyorSystemAnimationOrchestrator> orchestrator = ConveyorSystemAnimationOrchestrator::Registered();
    // A piece without a machine, or one the clock does not accept, gets no step updates and stays
    // unregistered, which also keeps it from sharing a look.
    if (!animator || !orchestrator || !orchestrator->TryAddAnimator(this)) return;
    if (const Ref<ConveyorSystem> conveyors = Conveyors())
        conveyors->OnUpdated.Add(this, &ConveyorCellAnimator::UpdateAnimatorValues);
    isRegistered = true;
}

void ConveyorCellAnimator::Unregister() {
    LeaveLookGroup();
    // The cached view and the failed search are both forgotten, so a piece put under another view
    // finds it at the next call of Parent.
    parent = nullptr;
    noParentFound = false;
    if (const Ref<ConveyorSystemAnimationOrchestrator> orchestrator = ConveyorSystemAnimationOrchestrator::Registered())
        orchestrator->RemoveAnimator(this);
    if (const Ref<ConveyorSystem> conveyors = Conveyors())
        conveyors->OnUpdated.Remove(this, &ConveyorCellAnimator::UpdateAnimatorValues);
    isRegistered = false;
}

void ConveyorCellAnimator::OnOrchestratorRegistered(const std::string&, float) {
    if (const Ref<Animator> machine = animator) {
        // The clock sets the time: the machine itself stands still.
        machine->SetUsesUnscaledTime(false);
        machine->SetSpeed(0);
    }
    // Makes the next Play send both layers, even if state and phase equal the ones remembered.
    MarkPlaybackDirty();
}

// After a step

void ConveyorCellAnimator::UpdateAnimatorValues() {
    const Ref<Wgo> view = Parent();
    const Ref<ConveyorWgoData> record = view ? As<ConveyorWgoData>(view->Data()) : nullptr;
    const Ref<Animator> machine = animator;
    if (!record || !machine) return;
    const Ref<ConveyorComponent> component = record->GetConveyorComponent();
    if (!component) return;

    const Ref<ConveyorMovableItemData> in = component->InItem();
    const Ref<ConveyorMovableItemData> out = component->OutItem();
    const float fallback = DefaultDirection(record);
    // A value that stays as it is changes nothing, and so keeps the piece with those that look like it.
    const auto setDirection = [&](const AnimatorName& parameter, float value) {
        float present = 0;
        machine->ActAsDriver([&] { present = machine->GetFloat(parameter); });
        if (present != value) machine->SetFloat(parameter, value);
    };
    setDirection(DIRECTION_IN, in ? static_cast<float>(in->direction) : fallback);
    setDirection(DIRECTION_OUT, out ? static_cast<float>(out->direction) : fallback);

    // A missing record counts as no scaling, just like a common item. The flags also steer
    // CustomUpdate, so they matter even where the machine lacks the scale layers.
    SetFlag(shouldEnableScaleIn, in && !in->isCommon);
    SetFlag(shouldEnableScaleOut, out && !out->isCommon);
    SetLayerWeight(itemScaleInLayerIndex, shouldEnableScaleIn);
    SetLayerWeight(itemScaleOutLayerIndex, shouldEnableScaleOut);

    // Locked means that the piece holds an item though the last step recorded none coming in or
    // going out. A single record of either kind unlocks it.
    const bool idleLocked = !in && !out && component->HoldsItem();
    if (idleLocked != isItemIdleLocked) {
        // Leaving has to come first: a follower that catches up takes over the lead's
        // playbackDirty, which would wipe out a mark set before.
        LeaveLookGroup();
        isItemIdleLocked = idleLocked;
        MarkPlaybackDirty();
    }
    SetCurrentState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
}

void ConveyorCellAnimator::SetLayerWeight(int layerIndex, bool enabled) {
    const Ref<Animator> machine = animator;
    // A machine with only two layers returns here for both scale layers, so simpler controllers
    // need no case of their own.
    if (!machine || layerIndex < 0 || layerIndex >= machine->LayerCount()) return;
    const float weight = enabled ? 1.0f : 0.0f;
    float present = 0;
    machine->ActAsDriver([&] { present = machine->GetLayerWeight(layerIndex); });
    if (present != weight) machine->SetLayerWeight(layerIndex, weight);
}

// A piece that follows another's look leaves it before a value of its own changes.
void ConveyorCellAnimator::SetFlag(bool& flag, bool value) {
    // An equal value returns before the group is left, so a step that changes nothing does not
    // break up the sharing.
    if (flag == value) return;
    LeaveLookGroup();
    flag = value;
}

// What lies on the piece

void ConveyorCellAnimator::UpdateView() {
    const Ref<Wgo> view = Parent();
    const Ref<ConveyorWgoData> record = view ? As<ConveyorWgoData>(view->Data()) : nullptr;
    const Ref<ConveyorComponent> component = record ? record->GetConveyorComponent() : nullptr;
    // Past this check the view and its data exist; ShowInventory and ShowItem rely on that and do
    // not test again.
    if (!component) return;
    const ConveyorClockState state = ClockState();
    // A locked piece shows its inventory in every clock state, as it had neither an in nor an out
    // record to show at the last step.
    if (state == ConveyorClockState::Idle || isItemIdleLocked) {
        ShowInventory();
    } else if (state == ConveyorClockState::In) {
        ShowItem(component->InItem());
    } else {
        ShowItem(component->OutItem());
    }
}

void ConveyorCellAnimator::ShowInventory() {
    const Ref<Wgo> view = Parent();
    if (const Ref<WgoPart> part = view->MainWgoPart()) part->UpdateDropViewFromInventory();
    const List<Ref<Item>>& items = view->Data()->GetInventory()->Data()->GetInventory();
    // Only the first item is pictured; an empty inventory gives null, which clears the picture.
    const Ref<ItemDef> shown = items.IsEmpty() ? nullptr : items.First()->Definition();
    ShowItemSprite(shown);
}

void ConveyorCellAnimator::ShowItem(const Ref<ConveyorMovableItemData>& record) {
    const Ref<Wgo> view = Parent();
    if (const Ref<WgoPart> part = view->MainWgoPart()) part->UpdateDropViewFromItemData(record);
    // Without a record or an id there is nothing to look up, and the null passed on clears the
    // picture.
    const bool named = record && !record->itemId.empty();
    ShowItemSprite(named ? GameBalance::Me()->GetData<ItemDef>(record->itemId) : nullptr);
}

void ConveyorCellAnimator::ShowItemSprite(const Ref<ItemDef>& shown) {
    const Ref<SpriteRenderer> renderer = itemSprite;
    if (!renderer) return;
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    // Only the picture changes: the item stays on the clock whether or not the piece holds something.
    renderer->sprite = shown && sprites ? sprites->GetSprite(shown->iconId) : nullptr;
    // Must be set before the next call, which reads it through ItemsShowNothing to decide whether
    // a follower is handed each new place of the items.
    pictureShowsItem = renderer->sprite != nullptr;
    FollowShowingItems();
    // An item that was left standing while it showed nothing takes its place before it is drawn.
    if (pictureShowsItem) PlaceItemsShown();
}

void ConveyorCellAnimator::OnAnimatablesChanged() {
    const Ref<SpriteRenderer> renderer = itemSprite;
    const SceneObject* picture = renderer ? renderer->GetSceneObject().Get() : nullptr;
    itemsOnPictureOnly = picture != nullptr;
    for (const Weak<Transform>& item : ItemsToAnimate().Items()) {
        const Ref<Transform> place = item;
        if (!place) continue;
        // One moved item that is another object, or that has children, is enough to clear the
        // flag: a child could still be visible while the picture itself has no sprite.
        if (place->GetSceneObject().Get() != picture || place->ChildCount() > 0) itemsOnPictureOnly = false;
    }
    pictureShowsItem = renderer && renderer->sprite != nullptr;
    FollowShowingItems();
    KeepLookGroupAfterAnimatablesChanged();
}

// Every frame

void ConveyorCellAnimator::CustomUpdate() {
    const bool scalingIn = shouldEnableScaleIn && currentClockState == ConveyorClockState::In;
    const bool scalingOut = shouldEnableScaleOut && currentClockState == ConveyorClockState::Out;
    // With only the scale-in flag set, the In state leaves itemScale as it stands, and Out and
    // Idle reset it to full size.
    if (!scalingIn && !scalingOut) itemScale = {1, 1, 1};
    if (isItemIdleLocked || currentClockState == ConveyorClockState::Idle) itemRotation = {0, 0, 0};
    // Taken once, after both resets, so that the piece and its followers get the same look. For a
    // follower HandOutLook returns at once.
    const Look look = WantedLook();
    ShowLook(look);
    if (lookGroup) HandOutLook(look);
}

void ConveyorCellAnimator::Play(float phase) {
    const bool idle = currentClockState == ConveyorClockState::Idle;
    const int elementHash = StateHashOf(currentClockState);
    // An idle element stays at time 0 while the item layer still receives the phase. A locked item
    // plays Idle even though its element goes through In or Out.
    const float elementTime = idle ? 0.0f : phase;
    const int itemHash = isItemIdleLocked ? idleStateHash : elementHash;

    bool playElement = playbackDirty;
    bool playItem = playbackDirty;
    if (!playbackDirty) {
        // If the phase moves from 0.25 to 0.3 within one state, both layers play; in Idle only the
        // item layer does, since the element's time has not changed.
        playElement =
            elementHash != lastLayer0StateHash || (!idle && !ApproximatelyEqual(lastPlayedPhase, elementTime));
        playItem = itemHash != lastLayer1StateHash || !ApproximatelyEqual(lastPlayedPhase, phase);
    }
    // The item follows a new state of the element at once.
    if (elementHash != lastLayer0StateHash) playItem = true;
    if (playElement) PlayLayer(ELEMENT_LAYER, elementHash, elementTime);
    if (playItem) PlayLayer(ITEM_LAYER, itemHash, phase);
    // Returning before the phase is stored keeps the comparison against the last phase sent, so
    // steps too small to play on their own add up until they pass the tolerance.
    if (!playElement && !playItem) return;

    lastPlayedPhase = phase;
    lastLayer0StateHash = elementHash;
    lastLayer1StateHash = itemHash;
    playbackDirty = false;
}

void ConveyorCellAnimator::PlayLayer(int layer, int stateHash, float normalizedTime) {
    const Ref<Animator> machine = animator;
    if (!machine || layer >= machine->LayerCount()) return;
    // The machine stands still; its update after this frame's behaviours shows the new time.
    machine->ActAsDriver([&] { machine->Play(stateHash, layer, normalizedTime); });
    auto& [before, last] = requests[layer];
    const uint64_t update = Animator::UpdatesBegun();
    // Keeps the last request of an earlier update beside the newest one. After one request in
    // update 7 and two in update 8, `before` is that of 7 and `last` the second of 8. CatchUpWith
    // needs both to tell what the lead's machine has already played from what is still due.
    if (last && last->update != update) before = last;
    last = Request{.stateHash = stateHash, .normalizedTime = normalizedTime, .update = update};
}

// A disabled piece cannot share; if it led, a remaining follower takes over the group.
void ConveyorCellAnimator::OnDisable() { LeaveLookGroup(); }

// Storages

void ConveyorStorageSMB::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&, int) {
    const Ref<Wgo> view = animator ? animator->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    // A negative id, which is the default, leaves the record untouched.
    if (!record || animationIdToSet < 0) return;
    // Entering the state again with the id already stored writes nothing.
    if (record->GetGameResInt("activateId") != animationIdToSet)
        record->SetGameRes("activateId", static_cast<float>(animationIdToSet));
}

}  // namespace hollowmere
