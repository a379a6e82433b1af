/*
 * Walks a quarryman with its carried stack to a storage and back to the foot of its quarry. The
 * zombie's record holds two ids, the target it wants and the target a walk has begun for, and a
 * walk starts only while they differ. Picking a target empties the second id, sets the first and
 * the state, then asks for the walk. Arrival goes by that state: climb at the quarry, unload at a
 * storage.
 */
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoPartData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieRoleWalks.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"

namespace hollowmere {

// The quarryman's walks between the foot of its quarry and the zone's storages.

namespace {

using State = ZombieQuarrymanState;
using ZombieRoleHelpers::IsCarrying;

constexpr float QUARRYMAN_SPEED = 1.5f;

}  // namespace

void ZombieQuarrymanRole::QuarrymanTryMoveToCurrentTarget() {
    // A walk to this target has already begun, so repeated calls do not restart it.
    if (zombie.quarrymanCurrentMovementTargetUniqueId == zombie.quarrymanCurrentTargetUniqueId) return;
    if (zombie.quarrymanState == State::FailedToFindPath) {
        // The failed state holds until the wait runs out. The earlier state must then come back,
        // since arrival is handled by state and does nothing for a failed one.
        if (zombie.quarrymanTimeForCheckFailedPathAgain > 0) return;
        zombie.quarrymanTimeForCheckFailedPathAgain = 0;
        zombie.SetQuarrymanState(zombie.quarrymanPreviousState);
    }
    const Ref<WgoData> target = QuarrymanCurrentTarget();
    if (!target) {
        zombie.quarrymanCurrentTargetUniqueId = SGuid::Empty();
        zombie.quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
        // The target id is empty by now, so the stack goes in search of another storage. A missing
        // quarry just ends the call, or this method and QuarrymanReturnToQuarry would call each
        // other without end.
        if (zombie.quarrymanState == State::GoToStorageToPutItem) return QuarrymanTryPutPortableItemToInventory();
        if (zombie.quarrymanState == State::GoToQuarry) return;
        return QuarrymanReturnToQuarry();
    }

    const Ref<MovementComponent> mover = zombie.GetMovementComponent();
    if (mover->IsMoving()) mover->ForceStop();
    const bool toQuarry = target == zombie.AttachedWgoData();
    const Ref<WgoPartData> part = target->MainWgoPartData();
    const Ref<DockPointData> dock = toQuarry ? QuarrymanGetBottomDockPoint()
                                    : part   ? part->GetNearestDockPoint(target, zombie.Position())
                                             : nullptr;
    const Vector3 destination = dock ? target->GetDockPointDataWorldPosition(dock) : target->Position();
    const GraphMask mask = ZombieRoleHelpers::ZoneGraphMask(zombie.GetWorldZoneData());
    // The last callback leaves the two ids unequal, so a later call can try again once the delay
    // is over.
    ZombieRoleHelpers::FollowWalkStart(
        ZombieRoleHelpers::StartWalk(mover, destination, dock, mask, zombie.WorldId(), QUARRYMAN_SPEED),
        [&] { zombie.quarrymanCurrentMovementTargetUniqueId = zombie.quarrymanCurrentTargetUniqueId; },
        [&] { QuarrymanOnPathSuccess(); },
        [&] {
            zombie.quarrymanTimeForCheckFailedPathAgain = ZombieWgoData::QUARRYMAN_RETRY_DELAY;
            zombie.SetQuarrymanState(State::FailedToFindPath);
        });
}

void ZombieQuarrymanRole::QuarrymanOnPathSuccess() {
    if (zombie.curAnimState != AnimationState::Idle) zombie.SetCustomAnimationState(AnimationState::Idle);
    if (zombie.quarrymanState == State::GoToQuarry) return QuarrymanClimbUp();
    if (zombie.quarrymanState == State::GoToStorageToPutItem) QuarrymanTryPutPortableItemToInventory();
}

// A storage takes the whole stack or none of it; a part would leave the rest with nowhere to go.
void ZombieQuarrymanRole::QuarrymanTryPutPortableItemToInventory() {
    const Ref<Item> carried = zombie.caretakerPortableItem;
    if (!IsCarrying(carried)) return QuarrymanReturnToQuarry();
    const Ref<WgoData> storage = QuarrymanCurrentTarget();
    const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr;
    if (inventory && inventory->CanAddItemToInventory(carried)) {
        // A copy is offered, so the carried count below does not depend on what the inventory does
        // to the item it gets. With 5 carried and 3 added, 2 stay in hand for the next storage.
        const Ref<Item> offered = Item::Copy(carried);
        List<Ref<Item>> added;
        inventory->AddItemToInventory(offered, added);
        const int left = carried->Count() - ZombieRoleHelpers::CountOf(added);
        if (left < 1) {
            zombie.SetCaretakerPortableItem(Item::Empty());
            return QuarrymanReturnToQuarry();
        }
        const Ref<Item> rest = Item::Copy(carried);
        rest->SetCount(left);
        zombie.SetCaretakerPortableItem(rest);
    }
    QuarrymanTryMoveToNextStorageOrReturn();
}

void ZombieQuarrymanRole::QuarrymanTryMoveToNextStorageOrReturn() {
    const Ref<WgoData> storage = ZombieCaretakerRole(zombie).CaretakerGetNearestInventoryWithSpaceForPortableItem();
    // Going back to the storage just tried would repeat the same refusal, so the zombie returns
    // with the stack still in hand.
    if (!storage || storage->UniqueId() == zombie.quarrymanCurrentTargetUniqueId) return QuarrymanReturnToQuarry();
    zombie.quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    zombie.quarrymanCurrentTargetUniqueId = storage->UniqueId();
    // The state is set before the walk, as QuarrymanOnPathSuccess may run inside the call and
    // reads it.
    zombie.SetQuarrymanState(State::GoToStorageToPutItem);
    QuarrymanTryMoveToCurrentTarget();
}

void ZombieQuarrymanRole::QuarrymanReturnToQuarry() {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    // Without a quarry the state and both ids stay as they were.
    if (!quarry) return;
    zombie.quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    zombie.quarrymanCurrentTargetUniqueId = quarry->UniqueId();
    zombie.SetQuarrymanState(State::GoToQuarry);
    QuarrymanTryMoveToCurrentTarget();
}

}  // namespace hollowmere
