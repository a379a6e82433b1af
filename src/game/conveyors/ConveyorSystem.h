#pragma once

#include <optional>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class ConveyorComponent;
class ConveyorSystemData;
class ConveyorWalkSchedule;
class WgoData;
class WorldZoneData;
class ZombieCraftActivity;
class ZombieWgoData;

// Moves items along the conveyor lines. Every call of its update group does the bookkeeping (icons, pause, power,
// crafting); every `UpdateInterval` seconds of powered, unpaused time it also runs one transfer step, a walk over
// the graph from its end elements upstream.
class ConveyorSystem : public Object, public ICustomUpdatable {
public:
    Event<> OnUpdated;  // after every transfer step

    bool isReconstructLocked = false;  // while a preset refills the layout
    bool soundsArePlayingThisUpdate = false;
    std::optional<bool> lastHasEnoughPower;
    bool zonePowerChangesSubscribed = false;
    // Each step visits only the elements that could move something, in the order the whole walk would visit them.
    // Off, every step walks the whole graph; the two make the same moves.
    bool walksOnlyAwakeElements = true;
    // Where more of the elements than this part are awake, visiting only those costs more than the whole walk, whose
    // order reads memory ahead far better; such a step walks the whole graph, which makes the same moves.
    float mostAwakeShareToFollow = 0.25f;
    // The whole walk enters plain pieces from the walk graph's arrays. Off, every element is entered through its own
    // calls and reset one by one; the two make the same moves.
    bool entersPlainPiecesFromGraph = true;

    static Ref<ConveyorSystemData> Data();

    void Init();
    void CustomUpdate(float deltaTime) override;

    float UpdateInterval() const { return updateInterval; }
    bool IsPaused() const;
    void SetIsPaused(bool value);
    // The power sources' zone quality reaches the cells'; true without the zone.
    bool HasEnoughPower() const;
    // What the treadwheels of the conveyor zone give and what its pieces draw, as the last power test counted them.
    float PowerSupply() const { return powerSupply; }
    float PowerDemand() const { return powerDemand; }
    Ref<WorldZoneData> ConveyorWorldZone() const;

    // Registers the component once, rebuilds the cache and refreshes the no-power icons.
    void AddConveyorObject(const Ref<ConveyorComponent>& component);
    void RemoveConveyorObject(const Ref<ConveyorComponent>& component);
    void ReconstructConveyorsCache();

    void AddWorker(const Ref<ZombieCraftActivity>& activity);
    void RemoveWorker(const Ref<ZombieCraftActivity>& activity);
    Ref<ZombieCraftActivity> TryGetCraftActivity(const Ref<ZombieWgoData>& zombie) const;

    void RefreshNoPowerIconsIfNeeded();
    // Takes the whole layout out of the world, except the elements marked as not removable.
    void Clear();

private:
    void RedrawConveyorWidgets() const;
    REFLECTED(ConveyorSystem);

    void RunTransferStep();
    void WalkWholeGraph(bool records);
    void FollowRecordedWalk(const ConveyorWalkSchedule& schedule);
    static void ResetForStep(const List<Ref<ConveyorComponent>>& components);
    void UpdateWorkbenchCrafts(float deltaTime);
    void UpdateStartElements();
    void UpdateEndElements();
    void UpdateElements();
    void SubscribeToZonePowerChanges();
    void OnConveyorZoneMembershipChanged(Ref<WgoData> wgoData);
    void OnConveyorZonePowerPossiblyChanged();
    void OnConveyorZoneObjectAdded(Ref<WgoData> wgoData);
    void OnConveyorZoneObjectRemoved(Ref<WgoData> wgoData);
    void CountPower(const Ref<WgoData>& wgoData, float sign);
    void RemoveFromLayout(const Ref<ConveyorComponent>& component);
    static void RemoveZombieFromWorld(const SGuid& zombieId);

    float updateInterval = 1;
    Weak<WorldZoneData> subscribedZone;
    // The zone's supply and demand, kept up by its events so that the power test does not sum every member each
    // time; a change that the events cannot tell apart makes the next test count again.
    mutable float powerSupply = 0;
    mutable float powerDemand = 0;
    mutable bool powerCounted = false;
    bool hadPowerAtLastUpdate = true;
};

}  // namespace hollowmere
