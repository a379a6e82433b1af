#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"

namespace hollowmere {
namespace {

constexpr float MERGE_SEARCH_RADIUS = 1;
constexpr int DROP_LAYER = 16;

}  // namespace

bool DropView::CanBeMerged() const {
    return !isDespawning && data && !isMergeDelayed && !isPhysicDisabled && !isTimedCollecting;
}

// Once the delay is over the drop looks around once for stacks of its item to join.
void DropView::AdvanceMergeDelay(float deltaTime) {
    if (!isMergeDelayed) return;
    mergeDelayTimer += deltaTime;
    if (mergeDelayTimer < mergeDelayTime) return;
    isMergeDelayed = false;
    TryGetDropsAroundAndMerge();
}

void DropView::TryGetDropsAroundAndMerge() {
    const Ref<DropView> self = this;  // a merge may despawn this view
    const QueryFilter dropsOnly(1 << DROP_LAYER);
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(GetTransform()->Position(), MERGE_SEARCH_RADIUS, dropsOnly)) {
        if (!CanBeMerged()) return;
        const Ref<DropView> other = collider->GetComponentInParent<DropView>();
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

// The bigger stack takes the smaller; on a tie the older view, by its lower instance id.
bool DropView::ShouldAbsorbFrom(const Ref<DropView>& other) const {
    if (!other || !data || !other->data || !data->GetItem() || !other->data->GetItem()) return false;
    const bool onCooldown = other->InstanceId() == lastSuccessfulMergePartnerId &&
                            Time::UnscaledTime() - lastSuccessfulMergeTime < SuccessfulMergeCooldown;
    if (onCooldown) return false;
    if (data->CanAddItemCount(other->data->GetItem()) <= 0) return false;
    if (data->Count() != other->data->Count()) return data->Count() > other->data->Count();
    return InstanceId() < other->InstanceId();
}

void DropView::Merge(const Ref<DropView>& from) {
    if (!ShouldAbsorbFrom(from) || !data->TryAddDropItemPartial(from->data)) return;
    const Ref<DropData> fromDrop = from->data;
    RememberMergePartner(from);
    from->RememberMergePartner(this);
    UpdateTextSprite();
    data->NotifyCountChanged();
    if (fromDrop->Count() == 0) MainGame::Instance()->dropSystem->RemoveDrop(fromDrop, data->WorldId());
    if (!from->isDespawning) {
        from->UpdateTextSprite();
        fromDrop->NotifyCountChanged();
    }
}

void DropView::RememberMergePartner(const Ref<DropView>& partner) {
    lastSuccessfulMergePartnerId = partner->InstanceId();
    lastSuccessfulMergeTime = Time::UnscaledTime();
}

}  // namespace hollowmere
