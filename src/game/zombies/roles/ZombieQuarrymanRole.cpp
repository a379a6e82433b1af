/*
 * Moves a worker between mining on a scaffold and carrying the output to a storage, as a state
 * machine kept on the zombie's record. Mining pairs the quarry's craft with an activity registered
 * in the craft system. When the craft ends, the activity is dropped and the worker climbs down
 * with its load, or waits up there until a storage has room; climbing up leads back to mining.
 * Updates only retry stalled steps, using one shared countdown, while craft and activity events
 * choose the animation. Role objects are made for a single call, so lasting state belongs on the
 * record.
 */
#include "game/zombies/roles/ZombieQuarrymanRole.h"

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
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"

namespace hollowmere {

// A quarryman mines up on its quarry's scaffold, climbs down with each unit it mined, carries it into the zone's
// storages and climbs up again.

namespace {

using State = ZombieQuarrymanState;
using ZombieRoleHelpers::IsCarrying;

// A null quarry gives a null craft, so callers that need only the craft can test that alone.
Ref<CraftComponent> CraftOf(const Ref<WgoData>& quarry) { return quarry ? quarry->GetCraftComponent() : nullptr; }

// A current craft that has not started counts as no. The update and QuarrymanStartCraftActivity
// rely on this to tell a running craft from one that still needs a push.
bool IsCurrentCraftStarted(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    return current && current->IsStarted();
}

// The DontUseForWorkerPlacement mark splits the quarry's dock points: unmarked ones are places on
// the scaffold, marked ones lie at its foot. A point without baked data is neither. The position
// argument is only there to fit the filter's signature.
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

Ref<WgoData> ZombieQuarrymanRole::QuarrymanCurrentTarget() const {
    // The target is kept as an id and looked up at each call, and an empty id means that no target
    // is set.
    if (zombie.quarrymanCurrentTargetUniqueId.IsEmpty()) return nullptr;
    return WgoDataHelpers::FindWgo(zombie.quarrymanCurrentTargetUniqueId);
}

// Waiting counts as being up there, because QuarrymanTryClimbDown enters that state without
// leaving the scaffold and QuarrymanClimbUp enters it after the climb.
bool ZombieQuarrymanRole::QuarrymanIsOnScaffold() const {
    return zombie.quarrymanState == State::Mining || zombie.quarrymanState == State::WaitingForStorage;
}

// Whether the icon shows is asked before and after the change, and the widgets are refreshed only
// when the answer differs. Setting the current state again returns at once, so a repeat does not
// overwrite the previous state.
void ZombieWgoData::SetQuarrymanState(ZombieQuarrymanState state) {
    if (state == quarrymanState) return;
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
    // Subscribed before mining starts, so the first status change of the new craft already reaches
    // the animation.
    if (const Ref<CraftComponent> craft = CraftOf(quarry))
        craft->OnStatusChanged.Add(this, &ZombieWgoData::QuarrymanHandleCraftStatusChange);
    ZombieQuarrymanRole(*this).QuarrymanStartMining(true);
}

// Mining

void ZombieQuarrymanRole::QuarrymanStartMining(bool resetTicks) {
    // The state comes first because QuarrymanHandleCraftStatusChange ignores events outside
    // Mining.
    zombie.SetQuarrymanState(State::Mining);
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!craft) return;
    // A craft that is already current is kept, and otherwise the first available one is started.
    // When none is available no activity is made either, and the Mining case of the update tries
    // again later.
    if (!craft->CurrentCraftElement()) {
        const List<Ref<CraftDefBase>> crafts = craft->AvailableCrafts();
        if (!crafts.IsEmpty()) craft->TryStartCraft(NewMiningCraft(quarry, crafts[0]));
    }
    if (craft->CurrentCraftElement() && !zombie.currentActivity) QuarrymanStartCraftActivity(resetTicks);
}

void ZombieQuarrymanRole::QuarrymanStartCraftActivity(bool restart) {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    // A worker has one activity at a time; a second one would be registered with the craft system
    // beside the first.
    if (zombie.currentActivity || !quarry) return;
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(quarry, &zombie);
    zombie.currentActivity = activity;
    activity->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    // Called by hand, because the new subscription has not reported anything yet.
    QuarrymanOnCraftActivityStateChanged();
    if (const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem()) system->AddWorker(activity);
    zombie.UpdateAttachedWgoViewWidgets();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!craft) return;
    // A fresh start sets the count back to 0, while QuarrymanOnToolChanged passes false and so
    // keeps what was reached.
    if (restart) craft->SetZombieSubTicks(0);
    if (!IsCurrentCraftStarted(craft)) craft->TryContinueFromQueue(false);
}

void ZombieQuarrymanRole::QuarrymanOnCraftActivityStateChanged() {
    if (const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData()))
        QuarrymanHandleCraftStatusChange(craft->Status());
}

// The work animation needs everything at once: a started craft with a definition, an active
// activity and a tool for the work. If one is missing the result is Idle, so a started craft
// without the right tool shows a zombie standing still.
void ZombieQuarrymanRole::QuarrymanHandleCraftStatusChange(CraftComponentStatus status) {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    // Craft events can also arrive while the worker is carrying its load, and returning here keeps
    // them from replacing the animation of that trip.
    if (zombie.quarrymanState != State::Mining || !quarry) return;
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    const Ref<CraftDefBase> craftDef = current ? current->Def() : nullptr;
    const bool working = activity && status == CraftComponentStatus::Started && activity->IsActive() && craftDef &&
                         zombie.HasToolForWork(quarry, craftDef);
    const AnimationState state = working ? zombie.CrafterGetAnimationStateForCraft(craftDef) : AnimationState::Idle;
    // Compared first, so repeated events do not set the same animation again.
    if (state != zombie.curAnimState) zombie.SetCustomAnimationState(state);
}

// Without an activity this returns at once, so a second call has no effect.
void ZombieQuarrymanRole::QuarrymanStopCraftActivity() {
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    if (!activity) return;
    if (const Ref<CraftSystemData> system = ZombieWgoData::SavedCraftSystem()) system->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::QuarrymanOnCraftActivityStateChanged);
    // The subscription has just been removed, so the animation is brought up to date by hand while
    // the activity is still on the record.
    QuarrymanOnCraftActivityStateChanged();
    // Until this is null, QuarrymanStartCraftActivity refuses to make the next activity.
    zombie.currentActivity = nullptr;
}

// A finished unit

// The first unit goes into the hands; whatever else the craft gave falls at the foot of the quarry.
void ZombieQuarrymanRole::QuarrymanTakeCraftOutput(List<Ref<Item>> items) {
    for (const Ref<Item>& item : items) {
        // Here the test drops missing or empty entries of the output; on the next line the same
        // test asks whether the hands are full. Of three filled items, empty hands take the first
        // and the other two fall, while full hands let all three fall.
        if (!IsCarrying(item)) continue;
        if (!IsCarrying(zombie.caretakerPortableItem)) {
            zombie.SetCaretakerPortableItem(item);
            continue;
        }
        MainGame::Instance()->dropSystem->DropItem(item, zombie.WorldId(), QuarrymanGetDropPosition(true));
    }
}

// The output has to be in the hands before this runs, because QuarrymanTryClimbDown decides by the
// carried item. With empty hands the worker stays in Mining and the update starts a new craft
// after the delay. A load that came later would not be noticed, since the Mining case returns
// while the hands are full.
void ZombieQuarrymanRole::QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase>) {
    QuarrymanStopCraftActivity();
    zombie.SetCustomAnimationState(AnimationState::Idle);
    QuarrymanTryClimbDown();
}

// Falls back step by step: the point at the foot of the scaffold, then the quarry's position. The
// zombie's own position is used when atFeet is false or there is no quarry.
Vector3 ZombieQuarrymanRole::QuarrymanGetDropPosition(bool atFeet) const {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    if (!atFeet || !quarry) return zombie.Position();
    const Ref<DockPointData> bottom = QuarrymanGetBottomDockPoint();
    return bottom ? quarry->GetDockPointDataWorldPosition(bottom) : quarry->Position();
}

// Climbing

void ZombieQuarrymanRole::QuarrymanTryClimbDown() {
    // Without a load there is no trip to make, so a waiting worker returns to Mining and the
    // update takes up the craft from there.
    if (!IsCarrying(zombie.caretakerPortableItem)) {
        if (zombie.quarrymanState != State::Mining) zombie.SetQuarrymanState(State::Mining);
        return;
    }
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    const Ref<WgoData> storage = ZombieCaretakerRole(zombie).CaretakerGetNearestInventoryWithSpaceForPortableItem();
    const Ref<DockPointData> bottom = quarry ? QuarrymanGetBottomDockPoint() : nullptr;
    // Storage and bottom point are both known before anything moves, so a worker that cannot
    // deliver stays on the scaffold and tries again from the waiting state.
    if (!storage || !bottom) return zombie.SetQuarrymanState(State::WaitingForStorage);
    zombie.quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    zombie.quarrymanCurrentTargetUniqueId = storage->UniqueId();
    // The dock point on the scaffold is not released in this method, which is why QuarrymanClimbUp
    // first looks for a place the zombie still occupies.
    QuarrymanTeleportToDock(bottom);
    quarry->TryRemoveWorkerCutUnit(&zombie);
    zombie.SetQuarrymanState(State::GoToStorageToPutItem);
    QuarrymanTryMoveToCurrentTarget();
}

// The distance is measured from where the zombie stands now, so the answer can change as it moves.
// Callers have to allow for null, which is the answer when the quarry has no main part.
Ref<DockPointData> ZombieQuarrymanRole::QuarrymanGetBottomDockPoint() const {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    const Ref<WgoPartData> part = quarry ? quarry->MainWgoPartData() : nullptr;
    if (!part) return nullptr;
    return part->GetNearestDockPoint(quarry, zombie.Position(), DockPointData::Availability::All,
                                     DockPointData::Filter::All, IsBottomPlace);
}

// Returns without moving when the point, its baked data or the quarry is missing. QuarrymanClimbUp
// counts on this: it passes null when it found no place and still goes on to the next state.
void ZombieQuarrymanRole::QuarrymanTeleportToDock(const Ref<DockPointData>& dockPoint) {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    if (!dockPoint || !dockPoint->BakedData() || !quarry) return;
    const Vector3 to = quarry->GetDockPointDataWorldPosition(dockPoint);
    // Reported before SetPosition, while the zombie's position is still the one it is leaving.
    zombie.OnTeleportToTransitPoint(zombie.Position(), to);
    zombie.SetPosition(to);
    zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(quarry->GetDockPointDataDirection(dockPoint)));
}

// The place it still holds up there, else the nearest free one.
void ZombieQuarrymanRole::QuarrymanClimbUp() {
    const Ref<WgoData> quarry = zombie.AttachedWgoData();
    const Ref<WgoPartData> part = quarry ? quarry->MainWgoPartData() : nullptr;
    if (!quarry) return;
    Ref<DockPointData> place = part ? part->GetOccupiedDockPointBy(zombie.UniqueId()) : nullptr;
    if (!place && part) {
        place = part->GetNearestDockPoint(quarry, zombie.Position(), DockPointData::Availability::All,
                                          DockPointData::Filter::All, IsScaffoldPlace);
        // Occupying the place lets the next climb find it again through GetOccupiedDockPointBy.
        if (place && !place->IsOccupiedBy(zombie.UniqueId())) place->Occupy(zombie.UniqueId());
    }
    QuarrymanTeleportToDock(place);
    quarry->TryAddWorkerCutUnit(&zombie);
    zombie.quarrymanCurrentTargetUniqueId = SGuid::Empty();
    zombie.quarrymanCurrentMovementTargetUniqueId = SGuid::Empty();
    // A zombie that comes up still loaded has no hands free for the next unit. The waiting state
    // makes the update try the delivery again, and mining does not start.
    if (IsCarrying(zombie.caretakerPortableItem)) return zombie.SetQuarrymanState(State::WaitingForStorage);
    QuarrymanStartMining(true);
}

// The update

void ZombieQuarrymanRole::QuarrymanUpdateBehaviour(float deltaTime) {
    switch (zombie.quarrymanState) {
        case State::FailedToFindPath:
            // The countdown is lowered here but not tested, so QuarrymanTryMoveToCurrentTarget is
            // called at each update in this state.
            zombie.quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            return QuarrymanTryMoveToCurrentTarget();
        case State::WaitingForStorage:
            zombie.quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            // With 0.3 left and a delta of 0.5 the value falls to -0.2, the full delay is set
            // again and one attempt is made. The overshoot is not carried over.
            if (zombie.quarrymanTimeForCheckFailedPathAgain > 0) return;
            zombie.quarrymanTimeForCheckFailedPathAgain = ZombieWgoData::QUARRYMAN_RETRY_DELAY;
            return QuarrymanTryClimbDown();
        case State::Mining: {
            const Ref<WgoData> quarry = zombie.AttachedWgoData();
            const Ref<CraftComponent> craft = CraftOf(quarry);
            // Mining that runs normally needs nothing from the update. The countdown moves only
            // when the hands are empty, there is no activity and the craft has not started, for
            // example after a craft that gave nothing to carry.
            if (IsCarrying(zombie.caretakerPortableItem) || zombie.currentActivity || !craft ||
                IsCurrentCraftStarted(craft))
                return;
            zombie.quarrymanTimeForCheckFailedPathAgain -= deltaTime;
            if (zombie.quarrymanTimeForCheckFailedPathAgain > 0) return;
            zombie.quarrymanTimeForCheckFailedPathAgain = ZombieWgoData::QUARRYMAN_RETRY_DELAY;
            return QuarrymanStartMining(true);
        }
        case State::GoToStorageToPutItem:
        case State::GoToQuarry: return;
    }
}

void ZombieQuarrymanRole::QuarrymanOnToolChanged() {
    const Ref<WgoData> quarry = zombie.attachedWgoDataUniqueId.IsEmpty() ? nullptr : zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(quarry);
    if (!quarry) return;
    // A started craft that has no activity gets one now, and its progress count is kept. Otherwise
    // only the animation is judged again, since the new tool may turn Idle into work or the other
    // way round.
    if (zombie.quarrymanState == State::Mining && IsCurrentCraftStarted(craft) && !zombie.currentActivity) {
        QuarrymanStartCraftActivity(false);
    } else {
        QuarrymanOnCraftActivityStateChanged();
    }
    if (craft) craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    zombie.UpdateAttachedWgoViewWidgets();
}

// The record's entries

void ZombieWgoData::QuarrymanHandleCraftStatusChange(CraftComponentStatus status) {
    ZombieQuarrymanRole(*this).QuarrymanHandleCraftStatusChange(status);
}

// The activity's event is bound to the record and this method of it, because the role object made
// here is gone as soon as the call returns.
void ZombieWgoData::QuarrymanOnCraftActivityStateChanged() {
    ZombieQuarrymanRole(*this).QuarrymanOnCraftActivityStateChanged();
}

void ZombieWgoData::QuarrymanOnAttachedWgoCraftEnd(Ref<CraftElementBase> craftElement) {
    ZombieQuarrymanRole(*this).QuarrymanOnAttachedWgoCraftEnd(craftElement);
}

void ZombieWgoData::QuarrymanTakeCraftOutput(List<Ref<Item>> items) {
    ZombieQuarrymanRole(*this).QuarrymanTakeCraftOutput(items);
}

void ZombieWgoData::QuarrymanOnToolChanged() { ZombieQuarrymanRole(*this).QuarrymanOnToolChanged(); }

}  // namespace hollowmere
