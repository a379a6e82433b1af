/*
 * Starts and stops the work activity of a crafter zombie at a conveyor station and matches its
 * animation to the craft. Events about items, the queue, the tool and the craft's end lead to one
 * start method and one stop method. Starting stores the activity, listens to it and adds it to the
 * conveyor system; stopping undoes this in reverse order. currentActivity is the shared mark that
 * work is under way.
 */
#include "engine/core/Time.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

// A conveyor crafter places no orders: the line brings its ingredients and takes its results.

namespace {

Ref<CraftComponent> CraftOf(const Ref<WgoData>& station) { return station ? station->GetCraftComponent() : nullptr; }

Ref<ConveyorSystem> Conveyors() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->conveyorSystem : nullptr;
}

}  // namespace

void ZombieWgoData::ConveyorCrafterHandleCraftStatusChange(CraftComponentStatus status) {
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    const Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    const Ref<CraftComponent> craft = CraftOf(station);
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    // The craft's own animation needs a started craft, an active activity and a station that is
    // not an auto crafter. With the status Finished, for example, the result is Idle even if the
    // activity is still active.
    const bool working = activity && status == CraftComponentStatus::Started && activity->IsActive() &&
                         !(stationDef && stationDef->isAutoCrafter);
    const AnimationState state =
        working && current ? CrafterGetAnimationStateForCraft(current->Def()) : AnimationState::Idle;
    if (state != curAnimState) ZombieCrafterRole(*this).CrafterSetAnimationState(state);
}

void ZombieWgoData::ConveyorHadleCraftStatusChange(CraftComponentStatus status) {
    // currentActivity is set before the start method continues the queue, so a Started status
    // raised from there finds it and makes no second activity.
    if (status == CraftComponentStatus::Started && !currentActivity) ConveyorCrafterStartCraftActivity(true);
    if (status == CraftComponentStatus::Finished) ConveyorCrafterStopCraftActivity();
}

void ZombieWgoData::ConveyorCrafterStartCraftActivity(bool resetTicks) {
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<ConveyorSystem> conveyors = Conveyors();
    if (!station) return;
    const Ref<ZombieCraftActivity> activity = New<ZombieCraftActivity>(station, this);
    currentActivity = activity;
    activity->OnActiveStateChanged.Add(this, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
    // The subscription reports later changes only, so the handler is called once by hand to bring
    // the animation up to date.
    ConveyorCrafterOnCraftActivityStateChanged();
    // The line keeps an activity that the zombie already has, and then adds none.
    if (conveyors) conveyors->AddWorker(activity);
    UpdateAttachedWgoViewWidgets();

    const Ref<CraftComponent> craft = station->GetCraftComponent();
    if (!craft) return;
    // A fresh start counts its sub-ticks from zero; ConveyorCrafterOnToolChanged passes false to
    // keep those of a craft already started.
    if (resetTicks) craft->SetZombieSubTicks(0);
    if (craft->Status() != CraftComponentStatus::WaitingForOutputDrop) craft->TryContinueFromQueue(false);
}

void ZombieWgoData::ConveyorCrafterStopCraftActivity() {
    const Ref<ZombieCraftActivity> activity = GetZombieCraftActivity();
    if (!activity) return;
    if (const Ref<ConveyorSystem> conveyors = Conveyors()) conveyors->RemoveWorker(activity);
    activity->OnActiveStateChanged.Remove(this, &ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged);
    // The field is cleared before the handler is called by hand, so the animation is worked out
    // for a zombie without an activity.
    currentActivity = nullptr;
    ConveyorCrafterOnCraftActivityStateChanged();
}

void ZombieWgoData::ConveyorCrafterOnCraftActivityStateChanged() {
    if (const Ref<CraftComponent> craft = CraftOf(AttachedWgoData()))
        ConveyorCrafterHandleCraftStatusChange(craft->Status());
}

void ZombieWgoData::ConveyorCrafterTryStartCurrentCraft() {
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<CraftComponent> craft = CraftOf(station);
    // Several events lead here, often while work is running; the currentActivity test makes such
    // calls do nothing. A station on the move starts no work either.
    if (!craft || craft->IsMoving() || currentActivity) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (!current || craft->Status() == CraftComponentStatus::WaitingForOutputDrop) return;
    if (!HasToolForWork(station, current->Def()) || !CrafterIsEnoughMastery(station)) return;
    ConveyorCrafterStartCraftActivity(true);
}

void ZombieWgoData::ConveyorCrafterOnItemsAdded(const List<Ref<Item>>&) { ConveyorCrafterTryStartCurrentCraft(); }

void ZombieWgoData::ConveyorCrafterOnCraftAddedToQueue(Ref<CraftElementBase>) { ConveyorCrafterTryStartCurrentCraft(); }

void ZombieWgoData::ConveyorCrafterOnCraftRemovedFromQueue(Ref<CraftElementBase>) {
    const Ref<CraftComponent> craft = CraftOf(AttachedWgoData());
    // Taking one craft out of the queue ends the work only when no current craft is left.
    if (craft && !craft->CurrentCraftElement()) ConveyorCrafterStopCraftActivity();
}

void ZombieWgoData::ConveyorCrafterOnAttachedWgoCraftEnd(Ref<CraftElementBase>) {
    const Ref<CraftComponent> craft = CraftOf(AttachedWgoData());
    // If the status is Started again by the time this runs, the station is already crafting on,
    // and the activity is kept for it.
    if (craft && craft->Status() != CraftComponentStatus::Started) ConveyorCrafterStopCraftActivity();
}

void ZombieWgoData::ConveyorCrafterOnToolChanged() {
    const Ref<CraftComponent> craft = CraftOf(AttachedWgoData());
    if (attachedWgoDataUniqueId.IsEmpty() || !craft) return;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // A craft that was started but has no activity is resumed at once with its sub-ticks; with
    // crafts merely queued, the usual start conditions are checked.
    if (current && current->IsStarted() && !currentActivity) {
        ConveyorCrafterStartCraftActivity(false);
    } else if (craft->HasCraftsInQueue()) {
        ConveyorCrafterTryStartCurrentCraft();
    }
    craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    UpdateAttachedWgoViewWidgets();
}

}  // namespace hollowmere
