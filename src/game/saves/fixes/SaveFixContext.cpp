/*
 * Indexes the world objects of a save by unique id and answers the questions the fixes ask about
 * them. Lookups by id use the index, which is filled at construction and again on each rebuild,
 * while the searches by distance walk the scenes directly. The dangling-reference checks look
 * through the other systems of the save for an id and only log what they find. Empty ids never
 * match in the lookups and list helpers.
 */
#include "game/saves/fixes/SaveFixContext.h"

#include <limits>

#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

namespace {

constexpr std::string_view PREFIX = "[SaveFixer] ";

// The text given as where continues the sentence after the ids, so callers start it with a verb,
// as in "is still referenced by".
std::string DanglingWarning(std::string_view wgoId, SGuid uniqueId, std::string_view where) {
    return Format("Removed Wgo [{0}] [{1}] {2}", wgoId, uniqueId.ToString(), where);
}

}  // namespace

SaveFixContext::SaveFixContext(Ref<hollowmere::GameSave> save, List<Ref<GameSceneConfig>> configs)
    : gameSave(std::move(save)), gameSceneConfigs(std::move(configs)) {
    // A missing save is allowed here: the index then stays empty and each lookup by id fails.
    RebuildWgoIndex();
}

void SaveFixContext::RebuildWgoIndex() {
    // Clearing first lets the index be rebuilt at any time without keeping entries for objects
    // that have gone.
    wgoByUid.clear();
    if (!gameSave || !gameSave->worldData) return;
    for (const Ref<GameSceneData>& scene : gameSave->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            if (!wgo) continue;
            // The first object met under an id keeps the entry. A later one with the same id is
            // reported and stays in its scene, but can't be reached through the index.
            auto [entry, added] = wgoByUid.try_emplace(wgo->UniqueId(), WgoIndexEntry{scene, wgo});
            if (!added) {
                LogWarning(Format("Duplicate uniqueId [{0}] id [{1}] scene [{2}]", wgo->UniqueId().ToString(), wgo->id,
                                  scene->id));
            }
        }
    }
}

// Both outputs are cleared first, so after a false result they are empty and hold nothing from an
// earlier call.
bool SaveFixContext::TryGetWgo(SGuid uniqueId, Ref<WgoData>& wgoData, Ref<GameSceneData>& sceneData) const {
    wgoData = {};
    sceneData = {};
    if (uniqueId.IsEmpty()) return false;
    auto found = wgoByUid.find(uniqueId);
    if (found == wgoByUid.end()) return false;
    wgoData = found->second.wgoData;
    sceneData = found->second.sceneData;
    return true;
}

bool SaveFixContext::HasWgo(SGuid uniqueId) const { return !uniqueId.IsEmpty() && wgoByUid.contains(uniqueId); }

// Height is ignored and no root is taken, so the result must be compared with a squared radius.
// From (0, 5, 0) to (3, 0, 4) it gives 9 + 16 = 25, a distance of 5.
float SaveFixContext::DistanceXzSq(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

bool SaveFixContext::TryFindWgoNear(Vector3 origin, float radius, Ref<WgoData>& wgoData, Ref<GameSceneData>& sceneData,
                                    const WgoMatch& match) const {
    wgoData = {};
    sceneData = {};
    // A negative radius has to be refused before squaring, or -2 would search as if it were 2.
    if (radius < 0 || !match || !gameSave || !gameSave->worldData) return false;
    const float radiusSq = radius * radius;
    float best = std::numeric_limits<float>::max();
    for (const Ref<GameSceneData>& scene : gameSave->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            // The match runs before the distance is measured, so it is called for objects far
            // outside the radius as well. Objects with an empty id are never offered to it.
            if (!wgo || wgo->id.empty() || !match(wgo)) continue;
            const float distance = DistanceXzSq(wgo->Position(), origin);
            // The edge of the radius counts as inside: with radius 5, a squared distance of 25
            // passes. Rejecting a distance equal to the best so far keeps the earlier object on a
            // tie.
            if (distance > radiusSq || distance >= best) continue;
            best = distance;
            wgoData = wgo;
            sceneData = scene;
        }
    }
    return static_cast<bool>(wgoData);
}

bool SaveFixContext::TryFindWgoByIdNear(std::string_view wgoId, Vector3 origin, float radius, Ref<WgoData>& wgoData,
                                        Ref<GameSceneData>& sceneData) const {
    const std::string id(wgoId);
    // The lambda holds id by reference, which is fine because the search finishes before this
    // method returns.
    return TryFindWgoNear(origin, radius, wgoData, sceneData, [&id](const Ref<WgoData>& wgo) { return wgo->id == id; });
}

bool SaveFixContext::TryFindWgoByGroupNear(std::string_view wgoGroup, Vector3 origin, float radius,
                                           Ref<WgoData>& wgoData, Ref<GameSceneData>& sceneData) const {
    // Cleared here too, because the return below happens before the general search would clear
    // them.
    wgoData = {};
    sceneData = {};
    Ref<GameBalance> balance = GameBalance::Me();
    if (wgoGroup.empty() || !balance) return false;
    return TryFindWgoNear(origin, radius, wgoData, sceneData,
                          [&](const Ref<WgoData>& wgo) { return balance->HasWgoIdByGroup(wgoGroup, wgo->id); });
}

void SaveFixContext::Log(std::string_view message) { Log::Message(std::string(PREFIX) + std::string(message)); }

void SaveFixContext::LogWarning(std::string_view message) { Log::Warning(std::string(PREFIX) + std::string(message)); }

void SaveFixContext::LogError(std::string_view message) { Log::Error(std::string(PREFIX) + std::string(message)); }

// Removes every occurrence, going from the end so that a removal doesn't shift entries still to be
// checked: taking A out of A, B, A leaves B. An empty id removes nothing, so empty entries stay in
// the list.
void SaveFixContext::RemoveUid(List<SGuid>& uniqueIds, SGuid uniqueId) {
    if (uniqueId.IsEmpty()) return;
    for (int i = uniqueIds.Count() - 1; i >= 0; --i) {
        if (uniqueIds[i] == uniqueId) uniqueIds.RemoveAt(i);
    }
}

bool SaveFixContext::ContainsUid(const List<SGuid>& uniqueIds, SGuid uniqueId) {
    return !uniqueId.IsEmpty() && uniqueIds.Contains(uniqueId);
}

// Runs the four checks one after another, and each can warn on its own. They read the save
// directly, so the context must have been made with one.
void SaveFixContext::WarnAboutDanglingReferences(SGuid uniqueId, std::string_view wgoId) const {
    if (uniqueId.IsEmpty()) return;
    WarnIfDelayedSpawnReferences(uniqueId, wgoId);
    WarnIfNpcLifeSimulatorReferences(uniqueId, wgoId);
    WarnIfZombieSystemReferences(uniqueId, wgoId);
    WarnIfConveyorSystemReferences(uniqueId, wgoId);
}

void SaveFixContext::WarnIfDelayedSpawnReferences(SGuid uniqueId, std::string_view wgoId) const {
    if (!gameSave->wgoDelayedSpawnSystemData) return;
    for (const Ref<SpawnDelayedObject>& spawn : gameSave->wgoDelayedSpawnSystemData->spawnDelayedObjects) {
        if (!spawn) continue;
        SGuid target = spawn->wgoUniqueId;
        // A delayed spawn may carry the object itself instead of its id. The id is then taken from
        // that object; an id set on the spawn takes precedence.
        if (target.IsEmpty() && spawn->wgoData) target = spawn->wgoData->UniqueId();
        if (target != uniqueId) continue;
        LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by wgoDelayedSpawnSystemData"));
        return;
    }
}

// Looks at groups, then animations, then actions, and stops at the first hit, so an id used in
// several of them gives one warning here.
void SaveFixContext::WarnIfNpcLifeSimulatorReferences(SGuid uniqueId, std::string_view wgoId) const {
    const Ref<NPCLifeSimulatorData>& life = gameSave->npcLifeSimulatorData;
    if (!life) return;
    if (life->GetGroupByWGOId(uniqueId)) {
        LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by npcLifeSimulatorData groups"));
        return;
    }
    for (const Ref<NPCPointOfInterestAnimationData>& animation : life->animationsData) {
        if (!animation || animation->wgoId != uniqueId) continue;
        LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by npcLifeSimulatorData animations"));
        return;
    }
    for (const Ref<NPCLifeSimulatorActionData>& action : life->actionsData) {
        if (!action || action->wgoId != uniqueId) continue;
        LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by npcLifeSimulatorData actions"));
        return;
    }
}

void SaveFixContext::WarnIfZombieSystemReferences(SGuid uniqueId, std::string_view wgoId) const {
    if (!gameSave->zombieSystemData) return;
    if (!gameSave->zombieSystemData->zombieOnSceneWgoIds.Contains(uniqueId)) return;
    LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by zombieSystemData.zombieOnSceneWgoIds"));
}

void SaveFixContext::WarnIfConveyorSystemReferences(SGuid uniqueId, std::string_view wgoId) const {
    const Ref<ConveyorSystemData>& conveyors = gameSave->conveyorSystemData;
    if (!conveyors) return;
    for (const Ref<ConveyorComponent>& component : conveyors->conveyorComponents) {
        if (!component || component->wgoDataUniqueId != uniqueId) continue;
        LogWarning(DanglingWarning(wgoId, uniqueId, "is still referenced by conveyorSystemData.conveyorComponents"));
        // Leaves only this loop, not the method, so the craft activities below are still checked.
        // One id can thus give two warnings, at most one from each list.
        break;
    }
    for (const Ref<ZombieCraftActivity>& activity : conveyors->zombieCraftActivities) {
        if (!activity || activity->wgoUniqueId != uniqueId) continue;
        LogWarning(DanglingWarning(wgoId, uniqueId, "is used by a zombie craft activity in conveyorSystemData"));
        break;
    }
}

}  // namespace hollowmere
