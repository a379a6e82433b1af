/*
 * Turns nearby drops of one item into fewer stacks. A drop first waits out MergeDelaySequence and
 * then sweeps its surroundings once, while TryMergeIfDrop handles one collider that it is given.
 * Both ways end in TryMergePair, which lets ShouldAbsorbFrom pick the side that grows, and Merge
 * then moves the count. DropViewMerge keeps no state of its own: the cooldown that stops a pair
 * from merging again at once lives in the two views.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"

namespace hollowmere {
namespace {

constexpr float MERGE_SWEEP_WAIT = 0.1F;  // seconds after the merge delay before the drop looks around
constexpr float MERGE_SEARCH_RADIUS = 1;

}  // namespace

// Two drops of one item that touch or lie close become one stack.
class DropViewMerge {
public:
    explicit DropViewMerge(DropView& view) : view(view) {}

    void TryGetDropsAroundAndMerge();
    void TryMergePair(const Ref<DropView>& other);
    // The bigger stack takes the smaller; on a tie the older view, by its lower instance id.
    bool ShouldAbsorbFrom(const Ref<DropView>& other) const;
    void Merge(const Ref<DropView>& dropToMergeWith);
    void RememberSuccessfulMergePair(const Ref<DropView>& other);
    bool IsSuccessfulMergeOnCooldown(const Ref<DropView>& other) const;

private:
    // Borrowed, not owned: the helper is built for one call and must not outlive the view.
    DropView& view;
};

bool DropView::CanBeMerged() const {
    return !isDespawning && data && !isMergeDelayed && !isPhysicDisabled && !isTimedCollecting;
}

Routine DropView::MergeDelaySequence() {
    isMergeDelayed = true;
    float timer = 0;
    while (timer < mergeDelayTime) {
        if (!MainGame::IsGamePaused()) timer += Time::DeltaTime();
        co_await EndOfFrame();
    }
    isMergeDelayed = false;
    timer = 0;
    // The drop can already merge by touch during this short wait, since the flag is down.
    while (timer < MERGE_SWEEP_WAIT) {
        if (!MainGame::IsGamePaused()) timer += Time::DeltaTime();
        co_await EndOfFrame();
    }
    DropViewMerge(*this).TryGetDropsAroundAndMerge();
}

Routine DropView::CollectDelaySequence() {
    isCollectDelayed = true;
    float timer = 0;
    // Read once at the start: under the fishing window the delay goes on counting while the game
    // is paused.
    const bool fishing = DropView::IsFishingWindowOnTop();
    while (timer < collectDelayTime) {
        if (fishing || !MainGame::IsGamePaused()) timer += Time::DeltaTime();
        co_await EndOfFrame();
    }
    isCollectDelayed = false;
}

void DropView::TryMergeIfDrop(const Ref<Collider>& other) {
    if (!CanBeMerged()) return;
    const Ref<DropView> view = DropViewOf(other);
    if (view && view->CanBeMerged()) DropViewMerge(*this).TryMergePair(view);
}

void DropViewMerge::TryGetDropsAroundAndMerge() {
    if (!view.CanBeMerged()) return;
    const Ref<DropView> self = &view;  // a merge may release this view
    const QueryFilter dropsOnly(MireConsts::Layers::DROP_MASK, Triggers::Collide,
                                DropView::OVERLAP_COLLIDERS_MAX_COUNT);
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(view.GetTransform()->Position(), MERGE_SEARCH_RADIUS, dropsOnly)) {
        // An earlier merge in this loop may have emptied this view into a bigger stack, so it is
        // asked again for each collider.
        if (!view.CanBeMerged()) return;
        const Ref<DropView> other = DropView::DropViewOf(collider);
        if (other && other != self && other->CanBeMerged()) TryMergePair(other);
    }
}

void DropViewMerge::TryMergePair(const Ref<DropView>& other) {
    if (!other || other.Get() == &view) return;
    if (ShouldAbsorbFrom(other)) {
        Merge(other);
    } else {
        // Merge asks ShouldAbsorbFrom again from the other side, so a pair that fits neither way
        // is left alone. With 3 here and 7 there, this side declines and the 7 takes the 3.
        DropViewMerge(*other).Merge(&view);
    }
}

bool DropViewMerge::IsSuccessfulMergeOnCooldown(const Ref<DropView>& other) const {
    return other->InstanceId() == view.lastSuccessfulMergePartnerId &&
           Time::UnscaledTime() - view.lastSuccessfulMergeTime < DropView::SuccessfulMergeCooldown;
}

bool DropViewMerge::ShouldAbsorbFrom(const Ref<DropView>& other) const {
    if (!other || !view.data || !other->data || !view.data->GetItem() || !other->data->GetItem()) return false;
    if (IsSuccessfulMergeOnCooldown(other)) return false;
    // A bigger stack with no room declines, and the smaller one then fails the count test below,
    // so a full stack is not drained into a smaller one.
    if (view.data->CanAddItemCount(other->data->GetItem()) <= 0) return false;
    if (view.data->Count() != other->data->Count()) return view.data->Count() > other->data->Count();
    return view.InstanceId() < other->InstanceId();
}

void DropViewMerge::Merge(const Ref<DropView>& dropToMergeWith) {
    const Ref<DropView> from = dropToMergeWith;
    if (!ShouldAbsorbFrom(from) || !view.data->TryAddDropItemPartial(from->data)) return;
    // Only part may have fitted, so the source can live on with a rest. Both data references are
    // taken before the removal, which may change the views.
    const Ref<DropData> fromDrop = from->data;
    const Ref<DropData> ownDrop = view.data;
    RememberSuccessfulMergePair(from);
    DropViewMerge(*from).RememberSuccessfulMergePair(&view);
    view.UpdateTextSprite();
    ownDrop->NotifyCountChanged();
    if (fromDrop->Count() == 0) MainGame::Instance()->dropSystem->RemoveDrop(fromDrop, ownDrop->WorldId());
    if (!from->isDespawning) {
        from->UpdateTextSprite();
        fromDrop->NotifyCountChanged();
    }
}

void DropViewMerge::RememberSuccessfulMergePair(const Ref<DropView>& other) {
    view.lastSuccessfulMergePartnerId = other->InstanceId();
    view.lastSuccessfulMergeTime = Time::UnscaledTime();
}

}  // namespace hollowmere
