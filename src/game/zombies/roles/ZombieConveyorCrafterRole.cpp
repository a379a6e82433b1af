/*
 * Keeps one work activity on a belt workbench in step with its craft and shows the matching
 * animation. Craft, queue, item and tool events reach the zombie's record, whose entries at the
 * end build a short-lived role and pass the call on. The start and stop steps share
 * zombie.currentActivity, and the event handlers start work only while it is empty. Both steps
 * then read the craft's status again to choose between a working and an idle animation.
 */
#include "game/zombies/roles/ZombieConveyorCrafterRole.h"

#include "engine/core/Time.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

// A conveyor crafter places no orders: the line brings its ingredients and takes its results.

namespace {

Ref<CraftComponent> CraftOf(const Ref<WgoData>& station) { return station ? station->GetCraftComponent() : nullptr; }

// Gives null while there is no game instance, so callers test the result before they add or remove
// a worker.
Ref<ConveyorSystem> Conveyors() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->conveyorSystem : nullptr;
}

}  // namespace

// Derives the animation afresh from the given status and the record's current activity, so it can
// be called again at any moment. A missing station, craft, element or activity leads to Idle.
void ZombieConveyorCrafterRole::ConveyorCrafterHandleCraftStatusChange(CraftComponentStatus status) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    const Ref<CraftComponent> craft = CraftOf(station);
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // An auto crafter runs without the zombie's hands, so the worker idles there even while the
    // craft is Started and the activity is active.
    const bool working = activity && status == CraftComponentStatus::Started && activity->IsActive() &&
                         !(stationDef && stationDef->isAutoCrafter);
    const AnimationState state =
        working && current ? zombie.CrafterGetAnimationStateForCraft(current->Def()) : AnimationState::Idle;
    // The comparison keeps repeated status reports from announcing the same animation again.
    if (state != zombie.curAnimState) ZombieCrafterRole(zombie).CrafterSetAnimationState(state);
}

void ZombieConveyorCrafterRole::ConveyorHadleCraftStatusChange(CraftComponentStatus status) {
    // A Started status does nothing when an activity is set, so a craft that continues from inside
    // ConveyorCrafterStartCraftActivity cannot give the zombie a second one.
    if (status == CraftComponentStatus::Started && !zombie.currentActivity) ConveyorCrafterStartCraftActivity(true);
    if (status == CraftComponentStatus::Finished) ConveyorCrafterStopCraftActivity();
}

// Needs an attached station but tolerates a missing conveyor system or craft. resetTicks is false
// when work resumes on a craft already under way, which keeps the sub-ticks gathered so far.
void ZombieConveyorCrafterRole::ConveyorCrafterStartCraftActivity(bool resetTicks) {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<ConveyorSystem> conveyors = Conveyors();
    if (!station) return;
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(station, &zombie);
    // The activity must be on the record before the handler below runs, because the animation
    // choice reads it from there.
    zombie.currentActivity = activity;
    // The subscription names the record and its method, not this role, which is gone once the call
    // returns.
    activity->OnActiveStateChanged.Add(&zombie, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
    ConveyorCrafterOnCraftActivityStateChanged();
    // The line keeps an activity that the zombie already has, and then adds none.
    if (conveyors) conveyors->AddWorker(activity);
    zombie.UpdateAttachedWgoViewWidgets();

    const Ref<CraftComponent> craft = station->GetCraftComponent();
    if (!craft) return;
    if (resetTicks) craft->SetZombieSubTicks(0);
    // While the craft waits for its output to be dropped, the queue is left alone; the zombie is
    // attached as a worker but no next craft is begun.
    if (craft->Status() != CraftComponentStatus::WaitingForOutputDrop) craft->TryContinueFromQueue(false);
}

// Does nothing without an activity, so several end events for one craft can each call it.
void ZombieConveyorCrafterRole::ConveyorCrafterStopCraftActivity() {
    const Ref<ZombieCraftActivity> activity = zombie.GetZombieCraftActivity();
    if (!activity) return;
    if (const Ref<ConveyorSystem> conveyors = Conveyors()) conveyors->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(&zombie, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
    // Cleared before the last call, so that the handler finds no activity and settles on Idle even
    // if the craft's status is still Started.
    zombie.currentActivity = nullptr;
    ConveyorCrafterOnCraftActivityStateChanged();
}

void ZombieConveyorCrafterRole::ConveyorCrafterOnCraftActivityStateChanged() {
    if (const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData()))
        ConveyorCrafterHandleCraftStatusChange(craft->Status());
}

// Tests whether the zombie may work: station in place, no activity yet, a current craft, the right
// tool and enough mastery. Ingredients are not looked at here; the start step leaves that to the
// craft's own TryContinueFromQueue.
void ZombieConveyorCrafterRole::ConveyorCrafterTryStartCurrentCraft() {
    const Ref<WgoData> station = zombie.AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    if (!craft || craft->IsMoving() || zombie.currentActivity) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (!current || craft->Status() == CraftComponentStatus::WaitingForOutputDrop) return;
    if (!zombie.HasToolForWork(station, current->Def()) || !zombie.CrafterIsEnoughMastery(station)) return;
    ConveyorCrafterStartCraftActivity(true);
}

void ZombieConveyorCrafterRole::ConveyorCrafterOnCraftRemovedFromQueue() {
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    // Removing a queued craft that is not the current one must not interrupt the work, hence the
    // test for a current element.
    if (craft && !craft->CurrentCraftElement()) ConveyorCrafterStopCraftActivity();
}

void ZombieConveyorCrafterRole::ConveyorCrafterOnAttachedWgoCraftEnd() {
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    // If the next craft is already Started when the end of the last one is reported, the worker
    // stays on.
    if (craft && craft->Status() != CraftComponentStatus::Started) ConveyorCrafterStopCraftActivity();
}

void ZombieConveyorCrafterRole::ConveyorCrafterOnToolChanged() {
    const Ref<CraftComponent> craft = CraftOf(zombie.AttachedWgoData());
    if (zombie.attachedWgoDataUniqueId.IsEmpty() || !craft) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // A started craft without a worker goes on with its sub-ticks kept. Otherwise a queued craft
    // goes through the full tool and mastery test, which returns at once if an activity exists.
    if (current && current->IsStarted() && !zombie.currentActivity) {
        ConveyorCrafterStartCraftActivity(false);
    } else if (craft->HasCraftsInQueue()) {
        ConveyorCrafterTryStartCurrentCraft();
    }
    craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    zombie.UpdateAttachedWgoViewWidgets();
}

// The record's entries

void ZombieWgoData::ConveyorCrafterHandleCraftStatusChange(CraftComponentStatus status) {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterHandleCraftStatusChange(status);
}

void ZombieWgoData::ConveyorHadleCraftStatusChange(CraftComponentStatus status) {
    ZombieConveyorCrafterRole(*this).ConveyorHadleCraftStatusChange(status);
}

void ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged() {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterOnCraftActivityStateChanged();
}

// The added items are ignored: whatever arrived, the current craft is simply tried again.
void ZombieWgoData::ConveyorCrafterOnItemsAdded(const List<Ref<Item>>&) {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterTryStartCurrentCraft();
}

void ZombieWgoData::ConveyorCrafterOnCraftAddedToQueue(Ref<CraftElementBase>) {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterTryStartCurrentCraft();
}

void ZombieWgoData::ConveyorCrafterOnCraftRemovedFromQueue(Ref<CraftElementBase>) {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterOnCraftRemovedFromQueue();
}

void ZombieWgoData::ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase>) {
    ZombieConveyorCrafterRole(*this).ConveyorCrafterOnAttachedWgoCraftEnd();
}

void ZombieWgoData::ConveyorCrafterOnToolChanged() { ZombieConveyorCrafterRole(*this).ConveyorCrafterOnToolChanged(); }

}  // namespace hollowmere
