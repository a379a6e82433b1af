/*
 * Walks the quarryman to its current target and decides what follows on arrival.
 * quarrymanCurrentTargetUniqueId is the wanted goal and quarrymanCurrentMovementTargetUniqueId the
 * goal a path was last started for, so emptying the second is what lets a new path begin. At the
 * quarry the zombie climbs up; at a storage it hands over its stack, then tries another storage or
 * turns back. A path that can't start leads to FailedToFindPath until the retry timer has run
 * down.
 */
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoPartData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// The quarryman's walks between the foot of its quarry and the zone's storages.

namespace {

using State = ZombieQuarrymanState;
using StartResult = MovementComponent::StartPathResult;
using ZombieRoleHelpers::IsCarrying;

constexpr float QUARRYMAN_SPEED = 1.5f;

}  // namespace

void ZombieWgoData::QuarrymanTryMoveToCurrentTarget() {
    if (quarrymanCurrentMovementTargetUniqueId == quarrymanCurrentTargetUniqueId) return;
    if (quarrymanState == State::FailedToFindPath) {
        if (quarrymanTimeForCheckFailedPathAgain > 0) return;
        quarrymanTimeForCheckFailedPathAgain = 0;
        // Going back to the earlier state matters because QuarrymanOnPathSuccess acts only on
        // GoToQuarry and GoToStorageToPutItem; arriving while still in FailedToFindPath would do
        // nothing.
        SetQuarrymanState(quarrymanPreviousState);
    }
    const Ref<WgoData> target = QuarrymanCurrentTarget();
    if (!target) {
        quarrymanCurrentTargetUniqueId = SGuid::Empty();
        quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
        if (quarrymanState == State::GoToStorageToPutItem) return QuarrymanTryPutPortableItemToInventory();
        // Stopping here breaks a loop: QuarrymanReturnToQuarry would call this method again, find
        // the same quarry unresolved and come straight back.
        if (quarrymanState == State::GoToQuarry) return;
        return QuarrymanReturnToQuarry();
    }

    const Ref<MovementComponent> mover = GetMovementComponent();
    if (mover->IsMoving()) mover->ForceStop();
    const bool toQuarry = target == AttachedWgoData();
    const Ref<WgoPartData> part = target->MainWgoPartData();
    const Ref<DockPointData> dock = toQuarry ? QuarrymanGetBottomDockPoint()
                                    : part   ? part->GetNearestDockPoint(target, Position())
                                             : nullptr;
    const Vector3 destination = dock ? target->GetDockPointDataWorldPosition(dock) : target->Position();
    const GraphMask mask = ZombieRoleHelpers::ZoneGraphMask(GetWorldZoneData());
    const Ref<DockPointData::Baked> baked = dock ? dock->BakedData() : nullptr;
    const StartResult result = baked ? mover->StartPath(destination, baked, mask, WorldId(), QUARRYMAN_SPEED)
                                     : mover->StartPath(destination, mask, WorldId(), QUARRYMAN_SPEED);
    switch (result) {
        // The movement id is set only once a path runs, so a failed start stays open to another
        // try.
        case StartResult::Started: quarrymanCurrentMovementTargetUniqueId = quarrymanCurrentTargetUniqueId; return;
        case StartResult::AlreadyAtDestinationPoint: return QuarrymanOnPathSuccess();
        case StartResult::IncorrectMovementType:
        case StartResult::FailedToFindPath:
            quarrymanTimeForCheckFailedPathAgain = QUARRYMAN_RETRY_DELAY;
            return SetQuarrymanState(State::FailedToFindPath);
    }
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(result)));
}

void ZombieWgoData::QuarrymanOnPathSuccess() {
    if (curAnimState != AnimationState::Idle) SetCustomAnimationState(AnimationState::Idle);
    if (quarrymanState == State::GoToQuarry) return QuarrymanClimbUp();
    if (quarrymanState == State::GoToStorageToPutItem) QuarrymanTryPutPortableItemToInventory();
}

// A storage takes the whole stack or none of it; a part would leave the rest with nowhere to go.
void ZombieWgoData::QuarrymanTryPutPortableItemToInventory() {
    const Ref<Item> carried = caretakerPortableItem;
    if (!IsCarrying(carried)) return QuarrymanReturnToQuarry();
    const Ref<WgoData> storage = QuarrymanCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    if (inventory && inventory->CanAddItemToInventory(carried)) {
        // The copy leaves carried's count untouched for the subtraction below: with 5 carried and
        // 3 listed in added, left is 2 and that remainder stays in hand.
        const Ref<Item> offered = Item::Copy(carried);
        List<Ref<Item>> added;
        inventory->AddItemToInventory(offered, added);
        const int left = carried->Count() - ZombieRoleHelpers::CountOf(added);
        if (left < 1) {
            SetCaretakerPortableItem(Item::Empty());
            return QuarrymanReturnToQuarry();
        }
        const Ref<Item> rest = Item::Copy(carried);
        rest->SetCount(left);
        SetCaretakerPortableItem(rest);
    }
    QuarrymanTryMoveToNextStorageOrReturn();
}

void ZombieWgoData::QuarrymanTryMoveToNextStorageOrReturn() {
    const Ref<WgoData> storage = GetWorldZoneData() ? CaretakerGetNearestInventoryWithSpaceForPortableItem() : nullptr;
    // If the search names the storage just tried, going on would offer it the same stack again at
    // once, with no walk in between.
    if (!storage || storage->UniqueId() == quarrymanCurrentTargetUniqueId) return QuarrymanReturnToQuarry();
    quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    quarrymanCurrentTargetUniqueId = storage->UniqueId();
    SetQuarrymanState(State::GoToStorageToPutItem);
    QuarrymanTryMoveToCurrentTarget();
}

void ZombieWgoData::QuarrymanReturnToQuarry() {
    const Ref<WgoData> quarry = AttachedWgoData();
    if (!quarry) return;
    // Emptied so that the early return on equal ids can't swallow the call below when the last
    // path already led to the quarry.
    quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    quarrymanCurrentTargetUniqueId = quarry->UniqueId();
    // The state comes first, since a zombie already standing there is handled as arrived inside
    // the next call.
    SetQuarrymanState(State::GoToQuarry);
    QuarrymanTryMoveToCurrentTarget();
}

}  // namespace hollowmere
