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
    while (timer < MERGE_SWEEP_WAIT) {
        if (!MainGame::IsGamePaused()) timer += Time::DeltaTime();
        co_await EndOfFrame();
    }
    TryGetDropsAroundAndMerge();
}

Routine DropView::CollectDelaySequence() {
    isCollectDelayed = true;
    float timer = 0;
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
    if (view && view->CanBeMerged()) TryMergePair(view);
}

void DropView::TryGetDropsAroundAndMerge() {
    if (!CanBeMerged()) return;
    const Ref<DropView> self = this;  // a merge may release this view
    const QueryFilter dropsOnly(MireConsts::Layers::DROP_MASK, Triggers::Collide, OVERLAP_COLLIDERS_MAX_COUNT);
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform()->Position(), MERGE_SEARCH_RADIUS, dropsOnly)) {
        if (!CanBeMerged()) return;
        const Ref<DropView> other = DropViewOf(collider);
        if (other && other != self && other->CanBeMerged()) TryMergePair(other);
    }
}

void DropView::TryMergePair(const Ref<DropView>& other) {
    if (!other || other.Get() == this) return;
    if (ShouldAbsorbFrom(other)) {
        Merge(other);
    } else {
        other->Merge(this);
    }
}

bool DropView::IsSuccessfulMergeOnCooldown(const Ref<DropView>& other) const {
    return other->InstanceId() == lastSuccessfulMergePartnerId &&
           Time::UnscaledTime() - lastSuccessfulMergeTime < SuccessfulMergeCooldown;
}

// The bigger stack takes the smaller; on a tie the older view, by its lower instance id.
bool DropView::ShouldAbsorbFrom(const Ref<DropView>& other) const {
    if (!other || !data || !other->data || !data->GetItem() || !other->data->GetItem()) return false;
    if (IsSuccessfulMergeOnCooldown(other)) return false;
    if (data->CanAddItemCount(other->data->GetItem()) <= 0) return false;
    if (data->Count() != other->data->Count()) return data->Count() > other->data->Count();
    return InstanceId() < other->InstanceId();
}

void DropView::Merge(const Ref<DropView>& dropToMergeWith) {
    const Ref<DropView> from = dropToMergeWith;
    if (!ShouldAbsorbFrom(from) || !data->TryAddDropItemPartial(from->data)) return;
    const Ref<DropData> fromDrop = from->data;
    const Ref<DropData> ownDrop = data;
    RememberSuccessfulMergePair(from);
    from->RememberSuccessfulMergePair(this);
    UpdateTextSprite();
    ownDrop->NotifyCountChanged();
    if (fromDrop->Count() == 0) MainGame::Instance()->dropSystem->RemoveDrop(fromDrop, ownDrop->WorldId());
    if (!from->isDespawning) {
        from->UpdateTextSprite();
        fromDrop->NotifyCountChanged();
    }
}

void DropView::RememberSuccessfulMergePair(const Ref<DropView>& other) {
    lastSuccessfulMergePartnerId = other->InstanceId();
    lastSuccessfulMergeTime = Time::UnscaledTime();
}

}  // namespace hollowmere
