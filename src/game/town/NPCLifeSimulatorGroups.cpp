// Who belongs to which group of villagers, which points are open, and what a villager plays at its point.

#include "engine/core/Random.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

// Sent to the animator when a villager leaves a point with a custom idle.
constexpr std::string_view FORCE_STATIC_TRIGGER = "force_static";

// Where several objects share a definition id this yields just one of them, so the overloads that
// take a string id act on that one. Null when no save is running or it has no world.
Ref<WgoData> FirstOfDefinition(std::string_view wgoId) {
    const Ref<GameSave> save = TownSave::Running();
    return save && save->worldData ? save->worldData->GetWgoData(wgoId) : nullptr;
}

// The point configuration that a villager's animation step works with, or none after logging why.
Ref<NPCPointOfInterestConfiguration> PointConfigurationOf(const NPCLifeSimulatorData& data, const WgoData& villager,
                                                          std::string_view step) {
    // The bracket is left open because each message below closes it.
    const std::string prefix = std::string(step) + " WGO:[" + villager.id;
    // The group is not used any further; belonging to one is merely a condition for playing
    // animations at points.
    if (!data.GetGroupByWGOId(villager.UniqueId())) {
        Log::Error(prefix + "] group not found");
        return nullptr;
    }
    // Depends on the villager still carrying the id of its point, so the leaving step has to run
    // before that id is cleared or replaced.
    const Ref<NPCPointOfInterestData> point = data.GetPointById(villager.occupiedPointOfInterest);
    if (!point) {
        Log::Error(prefix + "] no current point");
        return nullptr;
    }
    const Ref<NPCPointOfInterestConfiguration> configuration = point->Configuration();
    if (!configuration) Log::Error(prefix + "] no config for point");
    return configuration;
}

}  // namespace

// Leaving the old group comes first, which keeps a villager from being in two groups. It happens
// even if the new group turns out not to exist: a villager moved from a known group to an unknown
// one ends up in none, with an error logged.
void NPCLifeSimulator::AddWgoToGroup(std::string wgoId, std::string groupId) {
    RemoveWgoFromGroup(wgoId);
    const Ref<NPCGroupPointOfInterestData> group = Data() ? Data()->GetGroupById(groupId) : nullptr;
    if (!group) {
        Log::Error("AddWgoToGroup WGO:[" + wgoId + "] group:[" + groupId + "] not found");
        return;
    }
    const Ref<WgoData> villager = FirstOfDefinition(wgoId);
    if (!villager) {
        Log::Error("AddWgoToGroup WGO data with id:[" + wgoId + "] not found");
        return;
    }
    group->AddWgoToGroup(villager);
}

// Same order as the overload above, but for exactly the object given, which matters when several
// share one definition.
void NPCLifeSimulator::AddWgoToGroup(const Ref<WgoData>& wgoData, std::string groupId) {
    RemoveWgoFromGroup(wgoData);
    const Ref<NPCGroupPointOfInterestData> group = Data() ? Data()->GetGroupById(groupId) : nullptr;
    if (!group) {
        Log::Error("AddWgoToGroup WGO: group:[" + groupId + "] not found");
        return;
    }
    // The removal above has already logged a null record and returned; this check keeps the null
    // from reaching the group.
    if (!wgoData) {
        Log::Error("AddWgoToGroup WGO data not found");
        return;
    }
    group->AddWgoToGroup(wgoData);
}

// The group id comes from the definition. If it names no existing group, AddWgoToGroup logs that
// after the villager has already left its former group.
void NPCLifeSimulator::AddWgoToGroupFromBalance(std::string wgoId) {
    const Ref<WGODef> definition = GameBalance::Me()->GetDataOrNull<WGODef>(wgoId);
    if (!definition) {
        Log::Error("AddWgoToGroupFromBalance WGO def with id:[" + wgoId + "] not found");
        return;
    }
    AddWgoToGroup(wgoId, definition->npcLifeSimGroup);
}

// The record given joins its group, not merely the first object of its definition.
void NPCLifeSimulator::AddWgoToGroupFromBalance(const Ref<WgoData>& wgoData) {
    // A null record and a record without a definition end in the same message.
    const Ref<WGODef> definition = wgoData ? wgoData->Definition() : nullptr;
    if (!definition) {
        Log::Error("AddWgoToGroupFromBalance WGO data not found");
        return;
    }
    AddWgoToGroup(wgoData, definition->npcLifeSimGroup);
}

void NPCLifeSimulator::RemoveWgoFromGroup(std::string wgoId) {
    const Ref<WgoData> villager = FirstOfDefinition(wgoId);
    if (!villager) {
        Log::Error("RemoveWgoFromGroup WGO data with id:[" + wgoId + "] not found");
        return;
    }
    RemoveWgoFromGroup(villager);
}

// A villager without a group is no error and passes silently, because every join calls this first,
// including a villager's very first one.
void NPCLifeSimulator::RemoveWgoFromGroup(const Ref<WgoData>& wgoData) {
    if (!wgoData) {
        Log::Error("RemoveWgoFromGroup WGO data not found");
        return;
    }
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<NPCGroupPointOfInterestData> group = data ? data->GetGroupByWGOId(wgoData->UniqueId()) : nullptr;
    if (group) group->RemoveWgoFromGroup(wgoData);
}

// Closes the point to future rolls only. Its occupant is left alone, so a villager already there
// keeps the point.
void NPCLifeSimulator::LockPointOfInterest(std::string pointId) {
    const Ref<NPCPointOfInterestData> point = Data() ? Data()->GetPointById(pointId) : nullptr;
    if (!point) {
        Log::Error("LockPointOfInterest : Point " + pointId + " not found");
        return;
    }
    point->SetEnabled(false);
}

// RollPoint can pick the point again from now on, provided nobody occupies it.
void NPCLifeSimulator::UnlockPointOfInterest(std::string pointId) {
    const Ref<NPCPointOfInterestData> point = Data() ? Data()->GetPointById(pointId) : nullptr;
    if (!point) {
        Log::Error("UnlockPointOfInterest : Point " + pointId + " not found");
        return;
    }
    point->SetEnabled(true);
}

// Picks the villager's animation from its point's configuration. Both the simulator data and the
// record must exist, as they are dereferenced at once; a missing group, point or configuration is
// logged and ends the step.
void NPCLifeSimulator::ExecuteAnimationWhenReachedPointForWgo(const Ref<WgoData>& wgoData) {
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<NPCPointOfInterestConfiguration> point =
        PointConfigurationOf(*data, *wgoData, "ExecuteAnimationWhenReachedPointForWgo");
    if (!point) return;
    std::string trigger;
    // At a point of this type the villager's animator and custom trigger stay untouched.
    if (point->animationType == NPCPointOfInterestAnimationType::None) return;
    if (point->animationType == NPCPointOfInterestAnimationType::TriggerCustomIdle) {
        // Returning here leaves the villager's present animation in place instead of sending an
        // empty trigger.
        if (point->idleTriggerId.empty()) {
            Log::Error("#npc_sim# ExecuteAnimationWhenReachedPointForWgo wgoData:[" + wgoData->id +
                       "] configuration.IdleTriggerId is empty!!!");
            return;
        }
        trigger = point->idleTriggerId;
    } else {
        // With no entries there is no valid index to draw, so this has to come before the roll.
        if (point->animationsForRoll.IsEmpty()) return;
        const Ref<NPCPointOfInterestAnimationConfiguration> animation =
            point->animationsForRoll[Random::Range(0, point->animationsForRoll.Count())];
        // Starts the countdown to the next roll using the chosen animation's own delays. A custom
        // idle gets no such record, as it is not rolled again. The leaving step removes the entry.
        data->AddAnimationData(New<NPCPointOfInterestAnimationData>(wgoData->UniqueId(), animation));
        trigger = animation->triggerId;
    }
    // Animator and villager data get the same trigger; on leaving, the one in the data is emptied
    // again.
    wgoData->SetTriggerToAnimator(trigger);
    wgoData->SetCustomAnimationTrigger(trigger);
}

// Undoes the arrival step according to the point's type, so it needs the same group, point and
// configuration to be found. A point of type None needs nothing undone.
void NPCLifeSimulator::ExecuteAnimationWhenLeavedPointForWgo(const Ref<WgoData>& wgoData) {
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<NPCPointOfInterestConfiguration> point =
        PointConfigurationOf(*data, *wgoData, "ExecuteAnimationWhenLeavedPointForWgo");
    if (!point) return;
    if (point->animationType == NPCPointOfInterestAnimationType::Roll) {
        wgoData->SetCustomAnimationTrigger({});
        // Otherwise the countdown would go on for a villager who is no longer at the point.
        data->TryRemoveAnimationData(wgoData->UniqueId());
    } else if (point->animationType == NPCPointOfInterestAnimationType::TriggerCustomIdle) {
        wgoData->SetCustomAnimationTrigger({});
        // Only the custom idle is ended with an explicit trigger; a rolled animation merely loses
        // its custom trigger and countdown.
        wgoData->SetTriggerToAnimator(std::string(FORCE_STATIC_TRIGGER));
    }
}

}  // namespace hollowmere
