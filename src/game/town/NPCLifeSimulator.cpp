/*
 * Moves villagers between points of interest and their homes, in two stages. Callers roll an
 * activity or send a group home, which releases the old point, reserves a new one where needed and
 * queues a delayed action; CustomUpdate counts the delays down and starts the walk. On arrival
 * OnWgoReachedPointOfInterest turns the villager and plays its animation, and queued animation
 * rolls repeat that later. Lasting state sits in the running save's NPCLifeSimulatorData and in
 * each villager's occupiedPointOfInterest, which must agree with the point's own occupied mark.
 * The teleport calls skip the queue and act at once.
 */
#include "game/town/NPCLifeSimulator.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(NPCLifeSimulator, Object) {}

namespace {

// Per-villager resources: the first holds the id of the graph point that is the villager's home,
// the second takes the villager out of rolls and sends while above zero.
constexpr std::string_view HOME_RES = "npc_life_sim_home";
constexpr std::string_view DISABLED_RES = "npc_life_sim_disabled_flag";

Ref<WgoData> FindWgo(SGuid wgoId) {
    const Ref<WorldData> world = TownSave::World();
    return world ? world->GetWgoData(wgoId) : nullptr;
}

Ref<GDPointData> GdPoint(std::string_view id) {
    const Ref<WorldData> world = TownSave::World();
    return world && world->gdPointsData ? world->gdPointsData->GetGDPointDataById(id) : nullptr;
}

bool IsDisabled(const WgoData& wgoData) { return wgoData.GetGameRes(DISABLED_RES) > 0; }

void StopWalking(const WgoData& wgoData) {
    const Ref<MovementComponent> mover = wgoData.GetMovementComponent();
    if (mover && mover->IsMoving()) mover->ForceStop();
}

}  // namespace

// Null while no save is running. CustomUpdate and the group calls test this before the private
// helpers rely on it.
Ref<NPCLifeSimulatorData> NPCLifeSimulator::Data() {
    const Ref<GameSave> save = TownSave::Running();
    return save ? save->npcLifeSimulatorData : nullptr;
}

// Divides the window from minActionDelay to maxActionDelay evenly among the members and adds a
// random part within each slice. With 2 to 10 and four members a slice is 2 long, so the second
// member (index 1) gets 2 + 2 * 1 plus 0 to 2, a delay from 4 to 6. Without a configuration all
// delays are 0.
template <class Action>
void NPCLifeSimulator::ForEachMemberStaggered(const Ref<NPCGroupPointOfInterestData>& group, Action action) {
    const Ref<NPCLifeSimulatorConfiguration> configuration = NPCLifeSimulatorConfiguration::Instance();
    const float minDelay = configuration ? configuration->minActionDelay : 0;
    const float maxDelay = configuration ? configuration->maxActionDelay : 0;
    // A copy, so the action may change the group's members while the loop runs.
    const List<SGuid> members = group->wgos.Snapshot();
    if (members.IsEmpty()) return;
    const float step = (maxDelay - minDelay) / static_cast<float>(members.Count());
    for (int index = 0; index < members.Count(); ++index) {
        const float delay = minDelay + step * static_cast<float>(index) + Random::Range(0.0f, step);
        action(members[index], delay);
    }
}

void NPCLifeSimulator::RollActivityForGroup(std::string groupId) {
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<NPCGroupPointOfInterestData> group = data ? data->GetGroupById(groupId) : nullptr;
    if (!group) {
        Log::Error("RollActivityForGroup no such group:[" + groupId + "]");
        return;
    }
    ForEachMemberStaggered(group,
                           [this, group](SGuid member, float delay) { RollActivityForWgo(member, group, delay); });
}

void NPCLifeSimulator::RollActivityForAllGroups() {
    const Ref<NPCLifeSimulatorData> data = Data();
    if (!data) return;
    for (const Ref<NPCGroupPointOfInterestData>& group : data->groupPointsOfInterestData) {
        // Each group gets the whole window for itself, so groups set off side by side rather than
        // one after another.
        RollActivityForGroup(group->groupId);
    }
}

void NPCLifeSimulator::RollActivityForWgo(SGuid wgoId, const Ref<NPCGroupPointOfInterestData>& group, float delay) {
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<WgoData> villager = FindWgo(wgoId);
    if (!villager) {
        Log::Error("RollActivityForWgo WGO data with sguid:[{0}] not found", wgoId);
        return;
    }
    if (IsDisabled(*villager)) return;
    const Ref<NPCGroupPointOfInterestData> ownGroup = group ? group : data->GetGroupByWGOId(wgoId);
    if (!ownGroup) {
        Log::Error("RollActivityForWgo WGO:[" + villager->id + "] group not found");
        return;
    }
    // The point left behind is free again and may be rolled once more; the villager names none until it is.
    ReleaseOccupiedPointForWgo(villager);
    const Ref<NPCPointOfInterestData> point = data->RollPoint(ownGroup->groupId);
    // A failed roll leaves the villager with no point and nothing queued, since the old one is
    // already released.
    if (!point) {
        Log::Error("RollActivityForWgo WGO:[" + villager->id + "] no free points");
        return;
    }
    // Both sides are set now, not on arrival, so the point stays reserved through the delay and
    // the walk. The queued action carries no point: WalkToPoint reads it back from the villager.
    villager->occupiedPointOfInterest = point->id;
    point->Occupy(wgoId);
    data->AddActionData(New<NPCLifeSimulatorActionData>(wgoId, delay, NPCLifeSimulatorActionType::GoToPointOfInterest));
}

void NPCLifeSimulator::SendGroupHome(std::string groupId) {
    const Ref<NPCLifeSimulatorData> data = Data();
    const Ref<NPCGroupPointOfInterestData> group = data ? data->GetGroupById(groupId) : nullptr;
    if (!group) {
        Log::Error("SendGroupHome no such group:[" + groupId + "]");
        return;
    }
    ForEachMemberStaggered(group, [this, group](SGuid member, float delay) { SendWgoHome(member, group, delay); });
}

void NPCLifeSimulator::SendAllGroupsHome() {
    const Ref<NPCLifeSimulatorData> data = Data();
    if (!data) return;
    for (const Ref<NPCGroupPointOfInterestData>& group : data->groupPointsOfInterestData) SendGroupHome(group->groupId);
}

void NPCLifeSimulator::SendWgoHome(SGuid wgoId, const Ref<NPCGroupPointOfInterestData>& group, float delay) {
    const Ref<WgoData> villager = FindWgo(wgoId);
    if (!villager) {
        Log::Error("SendGroupHome WGO data with sguid:[{0}] not found", wgoId);
        return;
    }
    if (IsDisabled(*villager)) return;
    if (!group) {
        Log::Error("SendWgoHome WGO:[" + villager->id + "] group not found");
        return;
    }
    ReleaseOccupiedPointForWgo(villager);
    Data()->AddActionData(New<NPCLifeSimulatorActionData>(wgoId, delay, NPCLifeSimulatorActionType::GoHome));
}

void NPCLifeSimulator::ReleaseOccupiedPointForWgo(const Ref<WgoData>& wgoData) {
    if (wgoData->occupiedPointOfInterest.empty()) return;
    // The leaving animation comes first, while villager and point still refer to each other; an id
    // that no longer resolves is cleared all the same.
    if (const Ref<NPCPointOfInterestData> point = Data()->GetPointById(wgoData->occupiedPointOfInterest)) {
        ExecuteAnimationWhenLeavedPointForWgo(wgoData);
        point->Deoccupy();
    }
    wgoData->occupiedPointOfInterest.clear();
}

void NPCLifeSimulator::CustomUpdate(float deltaTime) {
    if (!Data()) return;
    RunDueActions(deltaTime);
    RunDueAnimationRolls(deltaTime);
}

void NPCLifeSimulator::RunDueActions(float deltaTime) {
    List<Ref<NPCLifeSimulatorActionData>>& actions = Data()->actionsData;
    // Runs backwards so that RemoveAt does not shift entries still to be visited.
    for (int index = actions.Count() - 1; index >= 0; --index) {
        const Ref<NPCLifeSimulatorActionData> action = actions[index];
        action->remainingTimeToAction -= deltaTime;
        // Due at zero or below: a delay of 0.5 with ticks of 0.25 becomes 0.25, then 0, and runs
        // on the second tick.
        if (action->remainingTimeToAction > 0) continue;
        // Taken out before the walk starts, so it cannot run twice.
        actions.RemoveAt(index);
        const Ref<WgoData> villager = FindWgo(action->wgoId);
        if (!villager) {
            Log::Error("CheckActionsForWgos WGO data with sguid:[{0}] not found", action->wgoId);
        } else if (action->actionType == NPCLifeSimulatorActionType::GoHome) {
            WalkHome(villager);
        } else {
            WalkToPoint(villager);
        }
        // The walk may have shortened the list. If index was 4 and only 2 entries remain, it
        // becomes 2 and the loop's decrement continues at 1.
        index = std::min(index, actions.Count());
    }
}

void NPCLifeSimulator::WalkHome(const Ref<WgoData>& wgoData) {
    // SendWgoHome has released the point already; this catches one taken since, and does nothing
    // otherwise.
    ReleaseOccupiedPointForWgo(wgoData);
    const std::string home = wgoData->GameResStrIfMade().Get(HOME_RES);
    if (home.empty()) {
        Log::Error("CheckActionsForWgos Can't send wgo:[" + wgoData->id + "] home because home point is empty!!!");
        return;
    }
    const Ref<GDPointData> point = GdPoint(home);
    if (!point) {
        Log::Error("CheckActionsForWgos Can't send wgo:[" + wgoData->id + "] home because home gd point is null!!!");
        return;
    }
    // Only once the target is known to exist, so a villager without a valid home does not break
    // off a walk under way.
    StopWalking(*wgoData);
    if (const Ref<MovementComponent> mover = wgoData->GetMovementComponent()) {
        mover->StartPath(point->Position(), wgoData->WorldId(), point->GameSceneDataId(), MovementType::GDGraph,
                         HOME_SPEED);
    }
}

void NPCLifeSimulator::WalkToPoint(const Ref<WgoData>& wgoData) {
    const Ref<NPCPointOfInterestData> point = Data()->GetPointById(wgoData->occupiedPointOfInterest);
    if (!point) {
        Log::Error("CheckActionsForWgos WGO:[" + wgoData->id + "] can't find point");
        return;
    }
    StopWalking(*wgoData);
    if (const Ref<MovementComponent> mover = wgoData->GetMovementComponent()) {
        mover->StartPath(point, POINT_OF_INTEREST_SPEED);
    }
}

void NPCLifeSimulator::RunDueAnimationRolls(float deltaTime) {
    List<Ref<NPCPointOfInterestAnimationData>>& rolls = Data()->animationsData;
    for (int index = rolls.Count() - 1; index >= 0; --index) {
        // An animation started by a later entry may have shortened the list, so index is checked
        // again before use.
        if (index >= rolls.Count()) continue;
        const Ref<NPCPointOfInterestAnimationData> entry = rolls[index];
        entry->remainingTimeToRoll -= deltaTime;
        if (entry->remainingTimeToRoll > 0) continue;
        rolls.RemoveAt(index);
        if (const Ref<WgoData> villager = FindWgo(entry->wgoId)) {
            ExecuteAnimationWhenReachedPointForWgo(villager);
        } else {
            Log::Error("Update rolling animations WGO data with sguid:[{0}] not found", entry->wgoId);
        }
    }
}

void NPCLifeSimulator::OnWgoReachedPointOfInterest(const Ref<WgoData>& wgoData) {
    const Ref<NPCLifeSimulatorData> data = Data();
    if (!data || !wgoData || !data->GetGroupByWGOId(wgoData->UniqueId())) return;
    const Ref<NPCPointOfInterestData> point = data->GetPointById(wgoData->occupiedPointOfInterest);
    if (!point) return;
    // The point of interest and its graph point share one id. A missing graph point costs only the
    // turn; the animation call still follows.
    if (const Ref<GDPointData> gdPoint = GdPoint(point->id)) {
        wgoData->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(gdPoint->GetDirection()));
    }
    ExecuteAnimationWhenReachedPointForWgo(wgoData);
}

// Moves at once, without the queue and without asking the disabled flag. A member whose home is
// missing is skipped whole, keeping its position and its occupied point; caller only prefixes the
// log lines.
void NPCLifeSimulator::TeleportGroupHome(const Ref<NPCGroupPointOfInterestData>& group, std::string_view caller) {
    const std::string prefix(caller);
    for (const SGuid& member : group->wgos.Snapshot()) {
        const Ref<WgoData> villager = FindWgo(member);
        if (!villager) {
            Log::Error(prefix + " WGO data with sguid:[{0}] not found", member);
            continue;
        }
        const std::string home = villager->GameResStrIfMade().Get(HOME_RES);
        if (home.empty()) {
            Log::Error(prefix + " Can't send wgo:[" + villager->id + "] home because home point is empty!!!");
            continue;
        }
        const Ref<GDPointData> point = GdPoint(home);
        if (!point) {
            Log::Error(prefix + " Can't send wgo:[" + villager->id + "] home because home gd point is null!!!");
            continue;
        }
        // A walk still running would carry the villager away from home again.
        if (const Ref<MovementComponent> mover = villager->GetMovementComponent()) mover->ForceStop();
        villager->SetPosition(point->Position());
        ReleaseOccupiedPointForWgo(villager);
    }
}

void NPCLifeSimulator::ForceAllGroupsTeleportHome() {
    const Ref<NPCLifeSimulatorData> data = Data();
    if (!data) return;
    for (const Ref<NPCGroupPointOfInterestData>& group : data->groupPointsOfInterestData) {
        TeleportGroupHome(group, "ForceAllGroupsTeleportHome");
    }
}

void NPCLifeSimulator::ForceGroupTeleportHome(std::string groupId) {
    const Ref<NPCLifeSimulatorData> data = Data();
    if (!data) return;
    for (const Ref<NPCGroupPointOfInterestData>& group : data->groupPointsOfInterestData) {
        // An unknown id matches nothing and passes without a log line, unlike in SendGroupHome.
        if (group->groupId == groupId) TeleportGroupHome(group, "ForceGroupTeleportHome");
    }
}

}  // namespace hollowmere
