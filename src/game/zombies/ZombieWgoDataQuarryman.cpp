/*
 * Runs the quarryman as a state machine over quarrymanState, driven by the per-update method,
 * craft status events and the end of a craft. While Mining, a ZombieCraftActivity works the
 * quarry's craft; when the craft ends the activity is dropped, and a carried unit sends the zombie
 * towards a storage with room or leaves it in WaitingForStorage. QuarrymanClimbUp closes the loop
 * by placing it on the scaffold to mine again. State changes go through SetQuarrymanState so that
 * listeners and widgets follow, and the waiting states share a single retry timer.
 */
#include "engine/core/Time.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WgoPartData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// A quarryman mines up on its quarry's scaffold, climbs down with each unit it mined, carries it into the zone's
// storages and climbs up again.

namespace {

using State = ZombieQuarrymanState;
using ZombieRoleHelpers::IsCarrying;

Ref<CraftComponent> CraftOf(const Ref<WgoData>& quarry) { return quarry ? quarry->GetCraftComponent() : nullptr; }

bool IsCurrentCraftStarted(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    return current && current->IsStarted();
}

// The baked flag DontUseForWorkerPlacement tells the places apart: unset means the scaffold, set
// means the foot of the quarry. A dock point without baked data counts as neither.
bool IsScaffoldPlace(const Ref<DockPointData>& dock, Vector3) {
    return dock->BakedData() && !dock->BakedData()->DontUseForWorkerPlacement();
}

bool IsBottomPlace(const Ref<DockPointData>& dock, Vector3) {
    return dock->BakedData() && dock->BakedData()->DontUseForWorkerPlacement();
}

// The quarry's craft is mined by hand: it neither asks the storages for room nor the worker for its energy.
Ref<CraftElement> NewMiningCraft(const Ref<WgoData>& quarry, const Ref<CraftDefBase>& craftDef) {
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(craftDef->id, quarry, CraftParamsData::CraftParamsType::Common, -1);
    params->customRes->Set("do_not_check_multiinventory_space", 1.0f);
    params->customRes->Set("do_not_check_worker_dependent_values", 1.0f);
    return New<CraftElement>(craftDef->id, 1, params);
}

}  // namespace

// Reading

Ref<WgoData> ZombieWgoData::QuarrymanCurrentTarget() const {
    // An empty id is a normal value meaning no target; QuarrymanClimbUp sets it.
    if (quarrymanCurrentTargetUniqueId.IsEmpty()) return nullptr;
    return WgoDataHelpers::FindWgo(quarrymanCurrentTargetUniqueId);
}

bool ZombieWgoData::QuarrymanIsOnScaffold() const {
    return quarrymanState == State::Mining || quarrymanState == State::WaitingForStorage;
}

void ZombieWgoData::SetQuarrymanState(ZombieQuarrymanState state) {
    // Setting the state it already has does nothing, so quarrymanPreviousState keeps the last
    // state that really differed.
    if (state == quarrymanState) return;
    // The old answer must be taken before the state changes, because the widgets are refreshed
    // only if it flips.
    const bool showedNoStorage = ShouldShowNoStorageIcon();
    quarrymanPreviousState = quarrymanState;
    quarrymanState = state;
    OnCaretakerStateChanged();
    if (ShouldShowNoStorageIcon() != showedNoStorage) UpdateOwnWgoViewWidgets();
}

// Attaching

void ZombieWgoData::AttachToQuarryWgoData(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    zombieType = ZombieType::Quarryman;
    SetQuarrymanState(State::Mining);
    SetAttachment(ZombieType::Quarryman, uniqueId, std::move(zombie));
    const Ref<WgoData> quarry = AttachedWgoData();
    quarry->TrySetWorker(this, std::move(dockPointData));
    // Subscribed before mining starts, so that status changes caused by starting the craft already
    // reach the zombie.
    if (const Ref<CraftComponent> craft = CraftOf(quarry))
        craft->OnStatusChanged.Add(this, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
    QuarrymanStartMining(true);
}

// Mining

void ZombieWgoData::QuarrymanStartMining(bool resetTicks) {
    SetQuarrymanState(State::Mining);
    const Ref<WgoData> quarry = AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!craft) return;
    // An element that is already there is carried on with; otherwise the first available craft is
    // started.
    if (!craft->CurrentCraftElement()) {
        const List<Ref<CraftDefBase>> crafts = craft->AvailableCrafts();
        if (!crafts.IsEmpty()) craft->TryStartCraft(NewMiningCraft(quarry, crafts[0]));
    }
    // Asks again instead of assuming success, since there may have been no craft to start or the
    // start may have failed. The zombie then stays in Mining without an activity until
    // QuarrymanUpdateBehaviour retries.
    if (craft->CurrentCraftElement() && !currentActivity) QuarrymanStartCraftActivity(resetTicks);
}

void ZombieWgoData::QuarrymanStartCraftActivity(bool restart) {
    const Ref<WgoData> quarry = AttachedWgoData();
    if (currentActivity || !quarry) return;
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(quarry, this);
    // Stored before the calls below, so a nested call to this method finds an activity and returns
    // instead of creating a second one.
    currentActivity = activity;
    activity->OnActiveStateChanged.Add(this, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    QuarrymanOnCraftActivityStateChanged();
    if (const Ref<CraftSystemData> system = SavedCraftSystem()) system->AddWorker(activity);
    UpdateAttachedWgoViewWidgets();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!craft) return;
    // A restart throws away the sub-ticks counted so far. A tool change passes false and keeps
    // them.
    if (restart) craft->SetZombieSubTicks(0);
    // An element can be current without being started, so the queue is pushed on here, after the
    // activity has been registered.
    if (!IsCurrentCraftStarted(craft)) craft->TryContinueFromQueue(false);
}

// Turns an activity change into a status change, so both events share one decision about the
// animation.
void ZombieWgoData::QuarrymanOnCraftActivityStateChanged() {
    if (const Ref<CraftComponent> craft = CraftOf(AttachedWgoData())) QuarrymanHandleCraftStatusChange(craft->Status());
}

void ZombieWgoData::QuarrymanHandleCraftStatusChange(CraftComponentStatus status) {
    const Ref<WgoData> quarry = AttachedWgoData();
    // Outside Mining the craft has no say over the animation, so a late status event cannot
    // disturb a zombie that is walking with its load.
    if (quarrymanState != State::Mining || !quarry) return;
    const Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    const Ref<CraftDefBase> craftDef = current ? current->Def() : nullptr;
    // The work animation needs every one of these conditions; losing the tool, for example, is
    // enough to fall back to Idle.
    const bool working = activity && status == CraftComponentStatus::Started && activity->IsActive() && craftDef &&
                         HasToolForWork(quarry, craftDef);
    const AnimationState state = working ? CrafterGetAnimationStateForCraft(craftDef) : AnimationState::Idle;
    if (state != curAnimState) SetCustomAnimationState(state);
}

void ZombieWgoData::QuarrymanStopCraftActivity() {
    const Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    if (!activity) return;
    if (const Ref<CraftSystemData> system = SavedCraftSystem()) system->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(this, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    QuarrymanOnCraftActivityStateChanged();
    currentActivity = nullptr;
}

// A finished unit

// The first unit goes into the hands; whatever else the craft gave falls at the foot of the quarry.
void ZombieWgoData::QuarrymanTakeCraftOutput(List<Ref<Item>> items) {
    // With empty hands and three valid items, the first is carried and the other two are dropped.
    // If the hands are already full, all three are dropped.
    for (const Ref<Item>& item : items) {
        if (!IsCarrying(item)) continue;
        if (!IsCarrying(caretakerPortableItem)) {
            SetCaretakerPortableItem(item);
            continue;
        }
        MainGame::Instance()->dropSystem->DropItem(item, WorldId(), QuarrymanGetDropPosition(true));
    }
}

void ZombieWgoData::QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase>) {
    // Must come first: with nothing to carry the zombie stays in Mining, where
    // QuarrymanUpdateBehaviour starts work again only if currentActivity is null.
    QuarrymanStopCraftActivity();
    SetCustomAnimationState(AnimationState::Idle);
    QuarrymanTryClimbDown();
}

// Falls back step by step: the foot of the quarry, the quarry's own position if it has no such
// dock point, and the zombie's position if atFeet is false or there is no quarry.
Vector3 ZombieWgoData::QuarrymanGetDropPosition(bool atFeet) const {
    const Ref<WgoData> quarry = AttachedWgoData();
    if (!atFeet || !quarry) return Position();
    const Ref<DockPointData> bottom = QuarrymanGetBottomDockPoint();
    return bottom ? quarry->GetDockPointDataWorldPosition(bottom) : quarry->Position();
}

// Climbing

void ZombieWgoData::QuarrymanTryClimbDown() {
    if (!IsCarrying(caretakerPortableItem)) {
        if (quarrymanState != State::Mining) SetQuarrymanState(State::Mining);
        return;
    }
    const Ref<WgoData> quarry = AttachedWgoData();
    // The search is made only with a zone; having no zone is handled like having no storage with
    // room.
    const Ref<WgoData> storage = GetWorldZoneData() ? CaretakerGetNearestInventoryWithSpaceForPortableItem() : nullptr;
    const Ref<DockPointData> bottom = quarry ? QuarrymanGetBottomDockPoint() : nullptr;
    // Both are checked before anything is changed, so a zombie that cannot deliver stays where it
    // is with its load and tries again from WaitingForStorage.
    if (!storage || !bottom) return SetQuarrymanState(State::WaitingForStorage);
    quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    quarrymanCurrentTargetUniqueId = storage->UniqueId();
    QuarrymanTeleportToDock(bottom);
    quarry->TryRemoveWorkerCutUnit(this);
    SetQuarrymanState(State::GoToStorageToPutItem);
    QuarrymanTryMoveToCurrentTarget();
}

Ref<DockPointData> ZombieWgoData::QuarrymanGetBottomDockPoint() const {
    const Ref<WgoData> quarry = AttachedWgoData();
    const Ref<WgoPartData> part = quarry ? quarry->MainWgoPartData() : nullptr;
    if (!part) return nullptr;
    return part->GetNearestDockPoint(quarry, Position(), DockPointData::Availability::All, DockPointData::Filter::All,
                                     IsBottomPlace);
}

void ZombieWgoData::QuarrymanTeleportToDock(const Ref<DockPointData>& dockPoint) {
    const Ref<WgoData> quarry = AttachedWgoData();
    if (!dockPoint || !dockPoint->BakedData() || !quarry) return;
    const Vector3 to = quarry->GetDockPointDataWorldPosition(dockPoint);
    // Needs the old position, so it has to run before SetPosition overwrites it.
    OnTeleportToTransitPoint(Position(), to);
    SetPosition(to);
    SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(quarry->GetDockPointDataDirection(dockPoint)));
}

// The place it still holds up there, else the nearest free one.
void ZombieWgoData::QuarrymanClimbUp() {
    const Ref<WgoData> quarry = AttachedWgoData();
    const Ref<WgoPartData> part = quarry ? quarry->MainWgoPartData() : nullptr;
    if (!quarry) return;
    Ref<DockPointData> place = part ? part->GetOccupiedDockPointBy(uniqueId) : nullptr;
    if (!place && part) {
        place = part->GetNearestDockPoint(quarry, Position(), DockPointData::Availability::All,
                                          DockPointData::Filter::All, IsScaffoldPlace);
        if (place && !place->IsOccupiedBy(uniqueId)) place->Occupy(uniqueId);
    }
    // place can be null when no dock point was found. The teleport then does nothing, and the
    // zombie goes on from where it stands.
    QuarrymanTeleportToDock(place);
    quarry->TryAddWorkerCutUnit(this);
    quarrymanCurrentTargetUniqueId = SGuid::Empty();
    quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    // A zombie that comes back still loaded waits for storage instead of mining, so the unit it
    // holds is dealt with first.
    if (IsCarrying(caretakerPortableItem)) return SetQuarrymanState(State::WaitingForStorage);
    QuarrymanStartMining(true);
}

// The update

void ZombieWgoData::QuarrymanUpdateBehaviour(float deltaTime) {
    switch (quarrymanState) {
        case State::FailedToFindPath:
            // Unlike the waiting and mining cases below, this one calls the move on each update
            // without testing the timer itself.
            quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            return QuarrymanTryMoveToCurrentTarget();
        case State::WaitingForStorage:
            quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            // With 0.5 left and updates of 0.2, the timer goes to 0.3, 0.1 and then -0.1, so the
            // third update retries and sets the full delay again.
            if (quarrymanTimeForCheckFailedPathAgain > 0) return;
            quarrymanTimeForCheckFailedPathAgain = QUARRYMAN_RETRY_DELAY;
            return QuarrymanTryClimbDown();
        case State::Mining: {
            const Ref<WgoData> quarry = AttachedWgoData();
            const Ref<CraftComponent> craft = CraftOf(quarry);
            // Only an idle miner with empty hands is retried; in the other cases the timer is left
            // as it is.
            if (IsCarrying(caretakerPortableItem) || currentActivity || !craft || IsCurrentCraftStarted(craft)) return;
            quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            if (quarrymanTimeForCheckFailedPathAgain > 0) return;
            quarrymanTimeForCheckFailedPathAgain = QUARRYMAN_RETRY_DELAY;
            return QuarrymanStartMining(true);
        }
        case State::GoToStorageToPutItem:
        case State::GoToQuarry: return;
    }
}

void ZombieWgoData::QuarrymanOnToolChanged() {
    const Ref<WgoData> quarry = attachedWgoDataUniqueId.IsEmpty() ? nullptr : AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!quarry) return;
    // A started craft that has no activity gets one, keeping its sub-ticks. In other cases only
    // the animation is judged again, as the new tool may allow or end the work pose.
    if (quarrymanState == State::Mining && IsCurrentCraftStarted(craft) && !currentActivity) {
        QuarrymanStartCraftActivity(false);
    } else {
        QuarrymanOnCraftActivityStateChanged();
    }
    if (craft) craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    UpdateAttachedWgoViewWidgets();
}

}  // namespace hollowmere
