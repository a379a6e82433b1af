/*
 * Drives the conveyor lines: each update tests the zone's power and advances crafting, and once
 * the timer reaches the interval a transfer step moves the items. A step either walks the whole
 * graph from its end elements or follows a walk recorded earlier. The lists it walks live in
 * ConveyorSystemData and are rebuilt whenever a component is added or removed, unless rebuilding
 * is locked. Zone events keep the power totals current or mark them for a new count, which the
 * next power test makes.
 */
#include "game/conveyors/ConveyorSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieCraftActivityList.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorSystem, Object) {}

namespace {

constexpr const char* UPDATE_INTERVAL_CONSTANT = "conveyor_system_update_interval";

}  // namespace

// Null while there is no game or no save. The private step and cache helpers use the result
// untested, so they may run only after a caller has checked it, as CustomUpdate and
// ReconstructConveyorsCache do.
Ref<ConveyorSystemData> ConveyorSystem::Data() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->conveyorSystemData : nullptr;
}

void ConveyorSystem::Init() {
    // Without the constant the interval keeps its default of 1.
    if (const Ref<ConstDef> interval = ConstDef::Get(UPDATE_INTERVAL_CONSTANT)) updateInterval = interval->FloatValue();
    SubscribeToZonePowerChanges();
}

bool ConveyorSystem::IsPaused() const {
    const Ref<ConveyorSystemData> data = Data();
    return data && data->isPaused;
}

void ConveyorSystem::SetIsPaused(bool value) {
    Log::Message("Set ConveyorSystem IsPaused to [{}] ", value);
    if (const Ref<ConveyorSystemData> data = Data()) data->isPaused = value;
    // Only pausing touches the sounds, and only once a step has started them. After resuming, the
    // next transfer step plays them again.
    if (!value || !soundsArePlayingThisUpdate) return;
    if (const Ref<ConveyorSoundSystem> sounds = ConveyorSoundSystem::Registered()) sounds->PauseSounds();
}

Ref<WorldZoneData> ConveyorSystem::ConveyorWorldZone() const {
    const Ref<WorldData> world = CurrentWorldData();
    return world ? world->GetWorldZoneDataById(MireConsts::CONVEYOR_WORLD_ZONE_ID) : nullptr;
}

bool ConveyorSystem::HasEnoughPower() const {
    const Ref<WorldZoneData> zone = ConveyorWorldZone();
    if (!zone) return true;
    // The kept totals serve only the zone whose events this system hears. For any other zone the
    // flag stays false below, so each test sums afresh.
    if (!powerCounted || zone != subscribedZone) {
        powerSupply = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorPowerSource);
        powerDemand = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorCells);
        powerCounted = zone == subscribedZone;
    }
    // Equal totals are enough: a supply of 10 runs a demand of 10.
    return powerSupply >= powerDemand;
}

// Negative qualities are what the pieces use, the others what the zone is given.
void ConveyorSystem::CountPower(const Ref<WgoData>& wgoData, float sign) {
    // The sign is 1 for an object that joins and -1 for one that leaves. A piece of quality -3
    // adds 3 to the demand when it joins and takes the same 3 off when it leaves.
    const Ref<WorldZoneData> zone = subscribedZone;
    if (!powerCounted || !wgoData || !zone) return;
    // With custom quality zones the object's own quality is not applied to the totals; the next
    // power test sums the zone instead.
    if (zone->HasCustomQualityZones()) {
        powerCounted = false;
        return;
    }
    const float quality = wgoData->Quality();
    if (quality < 0) {
        powerDemand += sign * -quality;
    } else {
        powerSupply += sign * quality;
    }
}

// The update

void ConveyorSystem::CustomUpdate(float deltaTime) {
    // Runs before the pause test, so the icons follow the power even while the system is paused.
    RefreshNoPowerIconsIfNeeded();
    const Ref<ConveyorSystemData> data = Data();
    if (!data || data->isPaused) return;
    data->timer += deltaTime;
    if (!ConveyorWorldZone()) return;

    // This pass stands before the power test, so PreFinishUpdate also runs without power, unlike
    // UpdateWorkbenchCrafts below.
    for (int i = data->workbenchElements.Count() - 1; i >= 0; --i) {
        const Ref<ConveyorWgoData> owner = data->workbenchElements[i]->WgoData();
        const Ref<CraftComponent> craft = owner ? owner->GetCraftComponent() : nullptr;
        if (craft && craft->HasPreFinishUpdate()) craft->PreFinishUpdate(deltaTime);
    }
    if (!HasEnoughPower()) {
        // Time gathered before an outage is lost: with an interval of 1 and 0.9 on the timer, the
        // next step still comes a full second after power returns.
        data->timer = 0;
        hadPowerAtLastUpdate = false;
        return;
    }
    // Nothing moved while the power was off, but the first step after it walks everything, as after a load.
    if (!hadPowerAtLastUpdate) data->walkGraph.WakeAll();
    hadPowerAtLastUpdate = true;
    UpdateActivitiesLastFirst(data->zombieCraftActivities, deltaTime);
    UpdateWorkbenchCrafts(deltaTime);

    if (data->timer < updateInterval) return;
    RunTransferStep();
}

void ConveyorSystem::UpdateWorkbenchCrafts(float deltaTime) {
    const Ref<ConveyorSystemData> data = Data();
    for (int i = data->workbenchElements.Count() - 1; i >= 0; --i) {
        const Ref<ConveyorWgoData> owner = data->workbenchElements[i]->WgoData();
        const Ref<WGODef> definition = owner ? owner->Definition() : nullptr;
        const Ref<CraftComponent> craft = owner ? owner->GetCraftComponent() : nullptr;
        if (!definition || !definition->isAutoCrafter || !craft || !craft->HasCraftsInQueue()) continue;
        // A craft waiting for its output to drop is held here until its status changes.
        if (craft->Status() != CraftComponentStatus::WaitingForOutputDrop) craft->Update(deltaTime);
    }
}

void ConveyorSystem::RunTransferStep() {
    const Ref<ConveyorSystemData> data = Data();
    // The end list is empty after PrepareForGame, so the first step of a loaded game builds the
    // lists here. This must come before Refresh, because the rebuild marks the graph stale.
    if (data->graphEndElements.IsEmpty()) ReconstructConveyorsCache();
    ConveyorWalkGraph& graph = data->walkGraph;
    graph.Refresh(data->conveyorComponents);
    // Three cases follow. With no schedule, the whole graph is walked and recorded for later
    // steps. With one and few elements awake, the schedule is followed. With one but too many
    // awake, the whole graph is walked without recording again. At the default limit of 0.25, a
    // share of 0.2 is followed and 0.3 is not.
    const ConveyorWalkSchedule* schedule = walksOnlyAwakeElements ? graph.ScheduleForThisStep() : nullptr;
    if (schedule && graph.AwakeShare() <= mostAwakeShareToFollow) {
        FollowRecordedWalk(*schedule);
    } else {
        WalkWholeGraph(walksOnlyAwakeElements && !schedule);
    }
    for (const Ref<ConveyorWorkbenchComponent>& workbench : data->workbenchElements) workbench->DoJobOut();
    // Splitters turn only after the walk, so each keeps one direction for the whole step.
    for (const Ref<ConveyorSplitterComponent>& splitter : data->splitterElements) splitter->SwitchDirection();

    // The timer restarts from zero and carries nothing over: 1.3 on the timer with an interval of
    // 1 gives one step, not one step and 0.3 towards the next.
    data->timer = 0;
    OnUpdated();
    if (const Ref<ConveyorSystemAnimationOrchestrator> belts = ConveyorSystemAnimationOrchestrator::Registered())
        belts->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
    soundsArePlayingThisUpdate = true;
    if (const Ref<ConveyorSoundSystem> sounds = ConveyorSoundSystem::Registered()) {
        sounds->PauseSounds();
        sounds->PlaySounds();
    }
}

// The walk from the end elements upstream, recorded when asked, so that later steps can follow it.
void ConveyorSystem::WalkWholeGraph(bool records) {
    const Ref<ConveyorSystemData> data = Data();
    ConveyorWalkGraph& graph = data->walkGraph;
    graph.BeginStep();
    graph.SetEntersPlainElements(entersPlainPiecesFromGraph);
    // The graph's bulk reset is tried first, and the one by one reset runs when it is switched off
    // or refuses. One of them must come before the walk, since elements still marked visited would
    // be passed over.
    if (!entersPlainPiecesFromGraph || !graph.TryResetStepStates(data->conveyorComponents))
        ResetForStep(data->conveyorComponents);
    for (const Ref<ConveyorWorkbenchComponent>& workbench : data->workbenchElements) workbench->DoJobIn();
    // Recording starts after the workbenches' DoJobIn calls, which is why FollowRecordedWalk makes
    // those calls itself.
    if (records) graph.BeginRecording();
    // Where elements rest, the walk makes only the takes of those awake, as a step that follows a recorded walk does;
    // it still enters every element, so that its order and its cycles stay those of the whole walk.
    graph.SetLeavesRestingTakesOut(walksOnlyAwakeElements);
    for (const Ref<ConveyorComponent>& end : data->graphEndElements) {
        // An end element that the walk from an earlier one has already reached is not entered
        // again.
        if (end->CurrentVisitState() == VisitState::NotVisited) end->DoJob(nullptr);
    }
    graph.SetLeavesRestingTakesOut(false);
    graph.FinishRecording();
}

void ConveyorSystem::FollowRecordedWalk(const ConveyorWalkSchedule& schedule) {
    const Ref<ConveyorSystemData> data = Data();
    data->walkGraph.BeginFollowing(schedule);
    for (const Ref<ConveyorWorkbenchComponent>& workbench : data->workbenchElements) workbench->DoJobIn();
    data->walkGraph.Follow();
}

// The pieces lie scattered in memory, and a step resets every one of them: each is asked for a few pieces ahead.
void ConveyorSystem::ResetForStep(const List<Ref<ConveyorComponent>>& components) {
    constexpr int RESET_AHEAD = 8;
    for (int i = 0; i < components.Count(); ++i) {
        // While element 0 is reset, element 8 is fetched. The last eight have nothing that far
        // ahead, so the bound keeps the index inside the list.
        if (i + RESET_AHEAD < components.Count()) components[i + RESET_AHEAD]->PrefetchStepState();
        components[i]->ResetStepState();
    }
}

// Registration and caches

void ConveyorSystem::AddConveyorObject(const Ref<ConveyorComponent>& component) {
    const Ref<ConveyorSystemData> data = Data();
    // A null or already listed component changes nothing, so adding twice is harmless to the
    // lists.
    if (!data || !component || data->conveyorComponents.Contains(component)) return;
    data->conveyorComponents.Add(component);
    ReconstructConveyorsCache();
    RefreshNoPowerIconsIfNeeded();
}

void ConveyorSystem::RemoveConveyorObject(const Ref<ConveyorComponent>& component) {
    const Ref<ConveyorSystemData> data = Data();
    if (!data) return;
    data->conveyorComponents.Remove(component);
    ReconstructConveyorsCache();
    RefreshNoPowerIconsIfNeeded();
}

void ConveyorSystem::ReconstructConveyorsCache() {
    const Ref<ConveyorSystemData> data = Data();
    if (!data) return;
    // Marked before the lock test, so a layout changed under the lock still makes the graph
    // refresh. The lists below keep their old entries until a call made after the lock is lifted.
    data->walkGraph.MarkStale();
    if (isReconstructLocked) return;
    // The order matters: the end elements are searched for from the start elements found just
    // before.
    UpdateStartElements();
    UpdateEndElements();
    UpdateElements();
}

void ConveyorSystem::UpdateStartElements() {
    const Ref<ConveyorSystemData> data = Data();
    data->graphStartElements.Clear();
    for (const Ref<ConveyorComponent>& component : data->conveyorComponents) {
        if (component->ParentsData().IsEmpty()) data->graphStartElements.Add(component);
    }
}

void ConveyorSystem::UpdateEndElements() {
    const Ref<ConveyorSystemData> data = Data();
    data->graphEndElements.Clear();
    for (const Ref<ConveyorComponent>& component : data->conveyorComponents) {
        // Visit states left from the last step would make the loop below skip start elements, and
        // their ends would be missing from the list.
        component->SetCurrentVisitState(VisitState::NotVisited);
        component->ClearItemTransferred();
    }
    for (const Ref<ConveyorComponent>& start : data->graphStartElements) {
        if (start->CurrentVisitState() == VisitState::NotVisited) start->GetEndElement(data->graphEndElements);
    }
    // The ends found last are walked first: ends gathered as A, B, C are entered as C, B, A.
    data->graphEndElements.Reverse();
}

void ConveyorSystem::UpdateElements() {
    const Ref<ConveyorSystemData> data = Data();
    data->workbenchElements.Clear();
    data->splitterElements.Clear();
    for (const Ref<ConveyorComponent>& component : data->conveyorComponents) {
        if (const Ref<ConveyorWorkbenchComponent> workbench = As<ConveyorWorkbenchComponent>(component))
            data->workbenchElements.Add(workbench);
        if (const Ref<ConveyorSplitterComponent> splitter = As<ConveyorSplitterComponent>(component))
            data->splitterElements.Add(splitter);
    }
}

// Conveyor crafters

void ConveyorSystem::AddWorker(const Ref<ZombieCraftActivity>& activity) {
    if (const Ref<ConveyorSystemData> data = Data())
        ListActivityUnlessZombieHasOne(data->zombieCraftActivities, activity);
}

void ConveyorSystem::RemoveWorker(const Ref<ZombieCraftActivity>& activity) {
    const Ref<ConveyorSystemData> data = Data();
    // Matched by the zombie's id and not by the object, so another activity of the same zombie
    // also removes the listed one.
    if (data && activity) RemoveFirstActivityOfZombie(data->zombieCraftActivities, activity->zombieUniqueId);
}

Ref<ZombieCraftActivity> ConveyorSystem::TryGetCraftActivity(const Ref<ZombieWgoData>& zombie) const {
    const Ref<ConveyorSystemData> data = Data();
    if (!data || !zombie) return {};
    return FindActivityOfZombie(data->zombieCraftActivities, zombie->UniqueId());
}

// Power icons

void ConveyorSystem::SubscribeToZonePowerChanges() {
    const Ref<WorldZoneData> zone = ConveyorWorldZone();
    // Called at every update, so this test keeps the handlers from being added twice to the same
    // zone.
    if (!zone) return;
    // A new game brings a new zone record; the old one's events must not keep driving the icons.
    if (zonePowerChangesSubscribed && subscribedZone == zone) return;
    if (const Ref<WorldZoneData> previous = subscribedZone) {
        previous->OnWgoDataAdded.RemoveAll(this);
        previous->OnWgoDataRemoved.RemoveAll(this);
        previous->OnWgoDataToCustomQualityAdded.RemoveAll(this);
        previous->OnWgoDataFromCustomQualityRemoved.RemoveAll(this);
        previous->OnWgoDataChanged.RemoveAll(this);
    }
    zone->OnWgoDataAdded.Add(this, &ConveyorSystem::OnConveyorZoneObjectAdded);
    zone->OnWgoDataRemoved.Add(this, &ConveyorSystem::OnConveyorZoneObjectRemoved);
    zone->OnWgoDataToCustomQualityAdded.Add(this, &ConveyorSystem::OnConveyorZoneMembershipChanged);
    zone->OnWgoDataFromCustomQualityRemoved.Add(this, &ConveyorSystem::OnConveyorZoneMembershipChanged);
    zone->OnWgoDataChanged.Add(this, &ConveyorSystem::OnConveyorZonePowerPossiblyChanged);
    subscribedZone = zone;
    zonePowerChangesSubscribed = true;
    // An empty value equals neither true nor false, so the next refresh redraws the widgets
    // whatever the new zone's power is.
    lastHasEnoughPower.reset();
    powerCounted = false;
}

// The zone's events only note what changed: the icons follow at the system's next update, a fifth of a second
// later at most, so that laying out a large layout does not count the zone's power once for every piece.
void ConveyorSystem::OnConveyorZoneObjectAdded(Ref<WgoData> wgoData) { CountPower(wgoData, 1); }

// The walk graph holds its records: one that leaves the world must be let go of at once, so that it is freed at the
// end of the frame as it would be without the graph, and its neighbours' links to it go dead.
void ConveyorSystem::OnConveyorZoneObjectRemoved(Ref<WgoData> wgoData) {
    CountPower(wgoData, -1);
    if (const Ref<ConveyorSystemData> data = Data()) data->walkGraph.Clear();
}

// This event does not say which way the object moved between the quality zones, so the totals are
// counted again rather than adjusted.
void ConveyorSystem::OnConveyorZoneMembershipChanged(Ref<WgoData>) { powerCounted = false; }

void ConveyorSystem::OnConveyorZonePowerPossiblyChanged() { powerCounted = false; }

void ConveyorSystem::RefreshNoPowerIconsIfNeeded() {
    SubscribeToZonePowerChanges();
    if (!ConveyorWorldZone()) return;
    const bool hasPower = HasEnoughPower();
    // Widgets are redrawn only when the answer flips, not at every update.
    if (lastHasEnoughPower == hasPower) return;
    lastHasEnoughPower = hasPower;
    RedrawConveyorWidgets();
}

// The views show or hide their no-power icon as they draw their widgets.
void ConveyorSystem::RedrawConveyorWidgets() const {
    const Ref<ConveyorSystemData> data = Data();
    if (!data) return;
    for (const Ref<ConveyorComponent>& component : data->conveyorComponents) {
        if (const Ref<ConveyorWgoData> owner = component->WgoData()) owner->UpdateAttachedWgoViewWidgets();
    }
}

}  // namespace hollowmere
