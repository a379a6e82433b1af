/*
 * Keeps the saved records of village life and answers questions about them: who shares a group,
 * which point is free, which walk or animation is waiting. The records carry ids and current
 * state, and look up their settings by id in the configuration singleton. SetupNewGame makes the
 * records for a fresh game, while PrepareForGame rebuilds the id index and passes the enabled
 * flags on to the GD points. RollPoint ties it together, reading a group's point list from the
 * configuration and the state of those points from the records.
 */
#include "game/town/NPCLifeSimulatorData.h"

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/TownSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT_ENUM(NPCLifeSimulatorActionType);
REFLECT_ENUM(NPCPointOfInterestAnimationType);

REFLECT(NPCPointOfInterestAnimationConfiguration, Object) {
    FIELD(triggerId);
    FIELD(minDelay);
    FIELD(maxDelay);
}

REFLECT(NPCPointOfInterestConfiguration, Object) {
    FIELD(id);
    FIELD(enabledByDefault);
    FIELD(animationType);
    FIELD(animationsForRoll);
    FIELD(idleTriggerId);
    FIELD(startWeight);
}

REFLECT(NPCGroupPointOfInterestConfiguration, Object) {
    FIELD(id);
    FIELD(pointsOfInterest);
}

REFLECT(NPCLifeSimulatorConfiguration, Asset) {
    FIELD(groupPointsOfInterestData);
    FIELD(pointsOfInterestData);
    FIELD(minActionDelay);
    FIELD(maxActionDelay);
}

REFLECT(NPCPointOfInterestData, Object) {
    FIELD(id);
    FIELD(enabled);
    FIELD(occupiedBy);
    FIELD(weight);
}

REFLECT(NPCGroupPointOfInterestData, Object) {
    FIELD(groupId);
    FIELD(wgos);
}

REFLECT(NPCPointOfInterestAnimationData, Object) {
    FIELD(wgoId);
    FIELD(remainingTimeToRoll);
}

REFLECT(NPCLifeSimulatorActionData, Object) {
    FIELD(remainingTimeToAction);
    FIELD(wgoId);
    FIELD(actionType);
}

// The id index cachedPoints is not listed here, so it has to be rebuilt from pointsOfInterest by
// PrepareForGame.
REFLECT(NPCLifeSimulatorData, Object) {
    FIELD(groupPointsOfInterestData);
    FIELD(pointsOfInterest);
    FIELD(animationsData);
    FIELD(actionsData);
}

namespace {

// Goes from the running save through its world to the GD points, and gives null as soon as one
// link is absent, for instance while no game runs.
Ref<GDPointData> WorldGdPoint(std::string_view id) {
    const Ref<GameSave> save = TownSave::Running();
    const Ref<WorldData> world = save ? save->worldData : nullptr;
    return world && world->gdPointsData ? world->gdPointsData->GetGDPointDataById(id) : nullptr;
}

// The first entry with the id wins over later duplicates; an unknown id gives null. Entries
// themselves must not be null.
template <class Entry>
Ref<Entry> FindById(const List<Ref<Entry>>& entries, std::string_view id) {
    for (const Ref<Entry>& entry : entries) {
        if (entry->id == id) return entry;
    }
    return nullptr;
}

}  // namespace

Ref<NPCGroupPointOfInterestConfiguration> NPCLifeSimulatorConfiguration::GetGroupById(std::string_view groupId) const {
    return FindById(groupPointsOfInterestData, groupId);
}

Ref<NPCPointOfInterestConfiguration> NPCLifeSimulatorConfiguration::GetPointById(std::string_view pointId) const {
    return FindById(pointsOfInterestData, pointId);
}

void NPCPointOfInterestData::Construct(const Ref<NPCPointOfInterestConfiguration>& configuration) {
    id = configuration->id;
    enabled = configuration->enabledByDefault;
    weight = configuration->startWeight;
}

// The default SGuid is the mark of a free point that IsOccupied compares against.
void NPCPointOfInterestData::Deoccupy() { occupiedBy = SGuid(); }

// The record's flag changes even when no GD point can be reached; PrepareForGame hands it on to
// the point later.
void NPCPointOfInterestData::SetEnabled(bool value) {
    enabled = value;
    if (const Ref<GDPointData> point = WorldGdPoint(id)) point->SetEnabled(value);
}

// Looked up anew on each call, so callers must expect null when the configuration is absent or no
// longer has this id.
Ref<NPCPointOfInterestConfiguration> NPCPointOfInterestData::Configuration() const {
    const Ref<NPCLifeSimulatorConfiguration> configuration = NPCLifeSimulatorConfiguration::Instance();
    return configuration ? configuration->GetPointById(id) : nullptr;
}

Ref<GDPointData> NPCPointOfInterestData::GetGDPointData() const {
    const Ref<GDPointData> point = WorldGdPoint(id);
    if (!point) Log::Error("NPCPointOfInterestConfiguration:[" + id + "] no linked gd point!!!");
    return point;
}

void NPCGroupPointOfInterestData::Construct(const Ref<NPCGroupPointOfInterestConfiguration>& configuration) {
    groupId = configuration->id;
}

Ref<NPCGroupPointOfInterestConfiguration> NPCGroupPointOfInterestData::Configuration() const {
    const Ref<NPCLifeSimulatorConfiguration> configuration = NPCLifeSimulatorConfiguration::Instance();
    return configuration ? configuration->GetGroupById(groupId) : nullptr;
}

// Stores the object's unique id, so two villagers of one definition are separate members.
// Duplicates are not filtered here; NPCLifeSimulator takes the villager out of its old group
// first.
void NPCGroupPointOfInterestData::AddWgoToGroup(const Ref<WgoData>& wgoData) { wgos.Add(wgoData->UniqueId()); }

void NPCGroupPointOfInterestData::RemoveWgoFromGroup(const Ref<WgoData>& wgoData) { wgos.Remove(wgoData->UniqueId()); }

void NPCPointOfInterestAnimationData::Construct(SGuid villager,
                                                const Ref<NPCPointOfInterestAnimationConfiguration>& animation) {
    wgoId = villager;
    // Drawn once per record: delays of 4 and 9 give one wait somewhere between 4 and 9 seconds.
    remainingTimeToRoll = Random::Range(animation->minDelay, animation->maxDelay);
}

void NPCLifeSimulatorActionData::Construct(SGuid villager, float delay, NPCLifeSimulatorActionType type) {
    wgoId = villager;
    remainingTimeToAction = delay;
    actionType = type;
}

// Adds to whatever is already there, so running it on filled data would double the records;
// ClearData empties them. Without a configuration nothing changes.
void NPCLifeSimulatorData::SetupNewGame(const Ref<NPCLifeSimulatorConfiguration>& configuration) {
    if (!configuration) return;
    for (const Ref<NPCGroupPointOfInterestConfiguration>& group : configuration->groupPointsOfInterestData) {
        AddGroup(New<NPCGroupPointOfInterestData>(group));
    }
    for (const Ref<NPCPointOfInterestConfiguration>& point : configuration->pointsOfInterestData) {
        AddPoint(New<NPCPointOfInterestData>(point));
    }
}

// Must run on restored data before points are looked up by id, since GetPointById reads the index
// alone.
void NPCLifeSimulatorData::PrepareForGame() {
    cachedPoints.clear();
    for (const Ref<NPCPointOfInterestData>& point : pointsOfInterest) {
        // A point without a GD point is logged by GetGDPointData and still indexed below, so it
        // stays available to RollPoint.
        if (const Ref<GDPointData> gdPoint = point->GetGDPointData()) gdPoint->SetEnabledStateSilent(point->enabled);
        cachedPoints[point->id] = point;
    }
}

void NPCLifeSimulatorData::AddPoint(const Ref<NPCPointOfInterestData>& point) {
    pointsOfInterest.Add(point);
    // Indexing at once makes points of a new game findable before PrepareForGame. If the id is
    // already indexed, the earlier record stays the one found.
    cachedPoints.try_emplace(point->id, point);
}

void NPCLifeSimulatorData::ClearData() {
    groupPointsOfInterestData.Clear();
    pointsOfInterest.Clear();
    animationsData.Clear();
    actionsData.Clear();
    // The index holds its own references, so leaving it filled would let GetPointById return
    // points that are gone from the list.
    cachedPoints.clear();
}

Ref<NPCGroupPointOfInterestData> NPCLifeSimulatorData::GetGroupById(std::string_view groupId) const {
    for (const Ref<NPCGroupPointOfInterestData>& group : groupPointsOfInterestData) {
        if (group->groupId == groupId) return group;
    }
    return nullptr;
}

// Returns the first group that lists the villager, which suffices as long as a villager is in one
// group at a time. Null means it belongs to none.
Ref<NPCGroupPointOfInterestData> NPCLifeSimulatorData::GetGroupByWGOId(SGuid wgoId) const {
    for (const Ref<NPCGroupPointOfInterestData>& group : groupPointsOfInterestData) {
        if (group->wgos.Contains(wgoId)) return group;
    }
    return nullptr;
}

Ref<NPCPointOfInterestData> NPCLifeSimulatorData::GetPointById(std::string_view pointId) const {
    const auto found = cachedPoints.find(std::string(pointId));
    return found == cachedPoints.end() ? nullptr : found->second;
}

// Weighted draw over the group's open points. With weights 10, 30 and 10 the total is 50; a roll
// of 35 passes the first sum of 10 and stops at the second, 40, so the second point is returned.
// The caller has to occupy the point, as nothing is reserved here.
Ref<NPCPointOfInterestData> NPCLifeSimulatorData::RollPoint(std::string_view groupId) const {
    const Ref<NPCGroupPointOfInterestData> group = GetGroupById(groupId);
    const Ref<NPCGroupPointOfInterestConfiguration> configuration = group ? group->Configuration() : nullptr;
    // Null covers both a group without a record and a record whose group is not in the
    // configuration.
    if (!configuration) return nullptr;
    List<Ref<NPCPointOfInterestData>> candidates;
    float total = 0;
    for (const std::string& pointId : configuration->pointsOfInterest) {
        const Ref<NPCPointOfInterestData> point = GetPointById(pointId);
        // Skipped points add nothing to the total, so their share of the chance falls to the
        // remaining ones.
        if (!point || !point->enabled || point->IsOccupied()) continue;
        candidates.Add(point);
        total += point->weight;
    }
    if (candidates.IsEmpty()) return nullptr;
    const float roll = Random::Range(0.0f, total);
    float sum = 0;
    for (const Ref<NPCPointOfInterestData>& point : candidates) {
        sum += point->weight;
        if (roll <= sum) return point;
    }
    // Catches a roll that no running sum reached, so a list with candidates always yields a point.
    return candidates.Last();
}

// Clearing first keeps one pending walk per villager: a new GoHome drops a GoToPointOfInterest
// that is still waiting.
void NPCLifeSimulatorData::AddActionData(const Ref<NPCLifeSimulatorActionData>& action) {
    TryRemoveActionData(action->wgoId);
    actionsData.Add(action);
}

void NPCLifeSimulatorData::TryRemoveActionData(SGuid wgoId) {
    actionsData.RemoveAll([wgoId](const Ref<NPCLifeSimulatorActionData>& action) { return action->wgoId == wgoId; });
}

// AddAnimationData does not replace older entries, so this removes every one the villager has;
// having none is fine.
void NPCLifeSimulatorData::TryRemoveAnimationData(SGuid wgoId) {
    animationsData.RemoveAll(
        [wgoId](const Ref<NPCPointOfInterestAnimationData>& entry) { return entry->wgoId == wgoId; });
}

}  // namespace hollowmere
