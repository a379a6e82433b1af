/*
 * Keeps the world's objects, structures, scenes, wisps and world-wide values, and carries out
 * changes to them. A change goes to the scene that the record names by its WorldId, while most
 * object lookups are answered from one cache shared by the scenes. That cache is filled from the
 * scene lists when it is first asked for, so even a plain lookup may build it. Moving, replacing
 * and renaming an object are made of a removal followed by an add, and the record's fields must
 * change between the two. Dock point notices go out through static events that belong to no single
 * world.
 */
#include "game/world/data/WorldData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/WispController.h"
#include "game/player/WispData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"
#include "game/world/data/zones/WorldZoneBakedData.h"

namespace hollowmere {

// The cache and the set of objects whose building rules have run are not listed: the cache can be
// rebuilt from the scene lists, and the set starts empty in a new WorldData.
REFLECT(WorldData, Object) {
    FIELD(gameSceneDataList);
    FIELD(gdPointsData);
    FIELD(wispDataList);
    FIELD(worldGameRes);
}

namespace {

// A missing list and an empty one give the same null result, so callers need only one check.
template <class Record>
Ref<Record> FirstOf(const Ref<SharedList<Ref<Record>>>& list) {
    return list ? list->FirstOrDefault() : Ref<Record>();
}

// The trigger fires after the removal and carries the definition id, not the unique id. Replacing,
// renaming and moving an object pass through here too, so listeners hear of those as removals.
void RemoveAndAnnounce(const Ref<GameSceneData>& scene, const Ref<WgoData>& wgoData, bool clearCraftComponent) {
    scene->RemoveWgoData(wgoData, clearCraftComponent);
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::RemoveWgoDataFromScene, wgoData->id);
}

}  // namespace

// The points exist from the start because PrepareForGame calls them without a null check.
WorldData::WorldData() : gdPointsData(New<GdPointsData>()) {}

// Missing content comes first, so that a cache built here finds it in the scene lists. The first
// call of Cache() scans all scenes, so the first scene prepared already shares a cache that holds
// the objects of the later ones.
void WorldData::PrepareForGame() {
    const SceneConfigs configs = MainGame::Instance()->gameSceneConfigs;
    AddMissingConditionalContent(configs);
    for (const Ref<GameSceneData>& scene : gameSceneDataList) scene->PrepareForGame(Cache());
    gdPointsData->PrepareForGame(configs);
}

// Unloads only what the configurations hold; the scene records and the cache of this world are
// left as they are.
void WorldData::UnPrepareFromGame() {
    for (const Ref<GameSceneConfig>& config : MainGame::Instance()->gameSceneConfigs) config->UnloadSceneDataContents();
}

const Ref<WgoDataCache>& WorldData::Cache() {
    TryInitCache();
    return cache;
}

// Scans the scenes only once. Objects put in a scene's list after that are not picked up here,
// however often this is called.
void WorldData::TryInitCache() {
    if (cache) return;
    cache = New<WgoDataCache>();
    for (const Ref<GameSceneData>& scene : gameSceneDataList) {
        for (const Ref<WgoData>& wgoData : scene->wgoDataList) cache->AddWgoDataToCache(wgoData);
        for (const Ref<WsoData>& wsoData : scene->wsoDataList) cache->AddWsoDataToCache(wsoData);
    }
}

Ref<GameSceneData> WorldData::GetGameSceneDataById(std::string_view id) const {
    return gameSceneDataList.Find([&](const auto& scene) { return scene->id == id; });
}

// For operations that need the scene: a wrong id is logged here, so callers just stop on null.
Ref<GameSceneData> WorldData::SceneOrError(std::string_view id) const {
    Ref<GameSceneData> scene = GetGameSceneDataById(id);
    if (!scene) Log::Error("[WorldData]: incorrect game scene id was provided [{}]", id);
    return scene;
}

// Unlike GetGameSceneDataById, logs an error for an unknown id. The output is overwritten with
// null in that case.
bool WorldData::TryGetGameSceneDataById(std::string_view id, Ref<GameSceneData>& gameSceneData) const {
    gameSceneData = SceneOrError(id);
    return static_cast<bool>(gameSceneData);
}

// Only appends: neither looks for a scene with the same id nor adds the scene's objects to a cache
// that already exists.
void WorldData::AddGameSceneData(Ref<GameSceneData> data) { gameSceneDataList.Add(std::move(data)); }

// Asks the scene manager which scenes are loaded, which is not the same as the records in
// gameSceneDataList.
List<std::string> WorldData::LoadedScenes() const { return GameSceneManager::Instance()->LoadedGameSceneIds(); }

Ref<WorldZoneData> WorldData::GetWorldZoneDataById(std::string_view id) const {
    for (const Ref<GameSceneData>& scene : gameSceneDataList) {
        if (Ref<WorldZoneData> zone = scene->GetWorldZoneDataById(id)) return zone;
    }
    return {};
}

// An override of this virtual form sees the adds made by ReplaceWgoData, ChangeWgoData and
// MoveWgoDataToAnotherGameScene, but not direct calls of the form with two arguments.
void WorldData::AddWgoData(Ref<WgoData> wgoData) { AddWgoData(std::move(wgoData), false); }

void WorldData::AddWgoData(Ref<WgoData> wgoData, bool recheckVisibilityOnSpawn) {
    if (const auto scene = SceneOrError(wgoData->WorldId())) scene->AddWgoData(wgoData, recheckVisibilityOnSpawn);
}

// The scene makes the record. With an unknown scene the output becomes null, whatever it held
// before, and the result is false.
bool WorldData::AddWgoData(std::string wgoId, Vector3 position, std::string_view gameSceneId, std::string customTag,
                           Ref<WgoData>& wgoData, bool recheckVisibilityOnSpawn) {
    const Ref<GameSceneData> scene = SceneOrError(gameSceneId);
    wgoData = scene ? scene->AddWgoData(wgoId, position, customTag, recheckVisibilityOnSpawn) : nullptr;
    return static_cast<bool>(wgoData);
}

void WorldData::RemoveWgoDataFromGameScene(Ref<WgoData> wgoData, bool clearCraftComponent) {
    if (const auto scene = SceneOrError(wgoData->WorldId())) RemoveAndAnnounce(scene, wgoData, clearCraftComponent);
}

// The craft component is always cleared here. An object whose scene is unknown logs two errors:
// one for the scene id, then the one below.
void WorldData::RemoveWgoDataFromGameScene(SGuid sGuid) {
    const Ref<WgoData> wgoData = GetWgoData(sGuid);
    const Ref<GameSceneData> scene = wgoData ? SceneOrError(wgoData->WorldId()) : nullptr;
    if (scene) {
        RemoveAndAnnounce(scene, wgoData, true);
    } else {
        Log::Error("WgoData by uniqueId [{}] wasn't found", sGuid);
    }
}

// The old record is still read after its removal, which works because the reference held here
// keeps it alive. Links kept by unique id, such as a wisp's linkedWgoId, do not follow to the
// replacement.
Ref<WgoData> WorldData::ReplaceWgoData(Ref<WgoData> wgoData, std::string newWgoId) {
    RemoveWgoDataFromGameScene(wgoData, true);
    Ref<WgoData> replacement = New<WgoData>(newWgoId, wgoData->Position(), wgoData->WorldId());
    // Copied before the add, so the scene receives the object with its stages in place.
    replacement->SpawnWGOComponent()->SetSpawnStages(wgoData->SpawnWGOComponent()->SpawnStages());
    AddWgoData(replacement);
    return replacement;
}

// The id changes only while the object is out of its scene, because lookups file objects by id.
// The removal trigger therefore carries the old id, and false asks to keep the craft component.
void WorldData::ChangeWgoData(Ref<WgoData> wgoData, std::string newWgoId) {
    RemoveWgoDataFromGameScene(wgoData, false);
    wgoData->ChangeId(std::move(newWgoId));
    AddWgoData(wgoData);
}

void WorldData::RelocateWgoData(Ref<WgoData> wgoData, Vector3 position, std::string variationId, int rotationIndex) {
    if (!wgoData) return;
    if (const auto scene = SceneOrError(wgoData->WorldId())) {
        scene->RelocateWgoData(wgoData, position, std::move(variationId), rotationIndex);
    }
}

void WorldData::MoveWgoDataToAnotherGameScene(Ref<WgoData> wgoData, std::string gameSceneIdTo) {
    // Checked before anything is removed: with a wrong destination the object stays where it is
    // instead of ending up in no scene.
    if (!SceneOrError(gameSceneIdTo)) return;
    RemoveWgoDataFromGameScene(wgoData, true);
    // Must stand between the two calls: the removal finds the old scene by WorldId, and the add
    // finds the new one the same way. The position is not changed.
    wgoData->SetWorldId(std::move(gameSceneIdTo));
    AddWgoData(wgoData);
}

Ref<WgoData> WorldData::GetWgoData(const SGuid& sGuid) { return Cache()->wgoDataByUidCache.GetOrDefault(sGuid); }

Ref<WgoData> WorldData::GetWgoData(std::string_view id) { return FirstOf(Cache()->wgoDataByIdsCache.GetOrDefault(id)); }

// True tells only that the object was found. Its scene is looked up separately and may still be
// null.
bool WorldData::TryGetWgoData(std::string_view wgoId, Ref<WgoData>& foundWgoData, Ref<GameSceneData>& foundGameScene) {
    foundWgoData = GetWgoData(wgoId);
    foundGameScene = foundWgoData ? GetGameSceneDataById(foundWgoData->WorldId()) : nullptr;
    return static_cast<bool>(foundWgoData);
}

// The empty list is a new one that the cache does not know, so it will not fill when such an
// object is added later.
Ref<WgoDataList> WorldData::GetWgoDataList(std::string_view id) {
    const Ref<WgoDataList> list = Cache()->wgoDataByIdsCache.GetOrDefault(id);
    return list ? list : New<WgoDataList>();
}

Ref<WgoData> WorldData::GetWgoDataByCustomTag(std::string_view customTag) {
    return FirstOf(GetWgoDataListByCustomTag(customTag));
}

// Height is ignored and the edge counts: from the origin with radius 5, an object at (3, 10, 4)
// has a squared distance of 9 + 16 = 25 and is found.
Ref<WgoData> WorldData::GetWgoDataByCustomTagNear(std::string_view customTag, Vector3 position, float radius) {
    const Ref<WgoDataList> tagged = GetWgoDataListByCustomTag(customTag);
    // A negative radius has to be turned away here, since squaring would make -5 reach as far as
    // 5.
    if (radius < 0 || !tagged) return {};

    Ref<WgoData> nearest;
    float nearestSqrDistance = std::numeric_limits<float>::max();
    for (const Ref<WgoData>& candidate : tagged->Items()) {
        const float sqrDistance = (candidate->Position() - position).XZ().SqrMagnitude();
        // The strict comparison keeps the earlier of two equally near objects.
        if (sqrDistance < nearestSqrDistance && sqrDistance <= radius * radius) {
            nearest = candidate;
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

Ref<WgoDataList> WorldData::GetWgoDataListByCustomTag(std::string_view customTag) {
    return Cache()->wgoDataByCustomTagsCache.GetOrDefault(customTag);
}

Ref<WgoDataList> WorldData::GetWgoDataListByGroup(std::string_view wgoGroup) {
    return Cache()->wgoDataByGroup.GetOrDefault(wgoGroup);
}

void WorldData::AddWsoData(Ref<WsoData> data) {
    if (const auto scene = SceneOrError(data->WorldId())) scene->AddWsoData(data);
}

bool WorldData::AddWsoData(std::string defId, Vector3 position, std::string_view gameSceneId, Ref<WsoData>& wsoData) {
    const Ref<GameSceneData> scene = SceneOrError(gameSceneId);
    wsoData = scene ? scene->AddWsoData(std::move(defId), position) : nullptr;
    return static_cast<bool>(wsoData);
}

// Unlike the removal of a WgoData, this fires no global trigger.
void WorldData::RemoveWsoDataFromGameScene(Ref<WsoData> wsoData) {
    if (const auto scene = SceneOrError(wsoData->WorldId())) scene->RemoveWsoData(wsoData);
}

void WorldData::RemoveWsoDataFromGameScene(SGuid sGuid) {
    const Ref<WsoData> wsoData = GetWsoData(sGuid);
    const Ref<GameSceneData> scene = wsoData ? SceneOrError(wsoData->WorldId()) : nullptr;
    if (scene) {
        scene->RemoveWsoData(wsoData);
    } else {
        Log::Error("WsoData by uniqueId [{}] wasn't found", sGuid);
    }
}

Ref<WsoData> WorldData::GetWsoData(const SGuid& sGuid) { return Cache()->GetWsoDataFromCache(sGuid); }

// Returns a snapshot, so the caller can remove structures while walking it, and later changes do
// not show in it.
List<Ref<WsoData>> WorldData::GetWsoDataByDefId(std::string_view defId) {
    const Ref<WsoDataList> list = Cache()->wsoDataByIdCache.GetOrDefault(defId);
    return list ? list->Snapshot() : List<Ref<WsoData>>();
}

Ref<WsoData> WorldData::GetWsoDataByCustomTag(std::string_view customTag) {
    return FirstOf(GetWsoDataListByCustomTag(customTag));
}

Ref<WsoDataList> WorldData::GetWsoDataListByCustomTag(std::string_view customTag) {
    return Cache()->wsoDataByCustomTagsCache.GetOrDefault(customTag);
}

// Reads the scene's own list, so no cache is needed. The static empty list gives the returned
// reference something lasting to point to when the scene is unknown.
const List<Ref<WsoData>>& WorldData::GetWsoDataForScene(std::string_view worldId) const {
    static const List<Ref<WsoData>> NONE;
    const Ref<GameSceneData> scene = GetGameSceneDataById(worldId);
    return scene ? scene->wsoDataList : NONE;
}

// A known wisp gets its existing record, and the scene id is then ignored. Otherwise two linked
// records are made: an object in the scene, at the zero position and facing left, and the WispData
// that points to it.
Ref<WispData> WorldData::GetOrCreateWispData(const Ref<WispController>& wispController, std::string gameSceneId) {
    const std::string wispId = wispController->Id();
    if (Ref<WispData> known = FindWispData(wispId)) return known;

    if (gameSceneId.empty()) gameSceneId = MainGame::EntrySceneToLoad();
    // A start that failed before its scenes were read leaves nowhere to put the record.
    if (!GetGameSceneDataById(gameSceneId)) return {};
    const Ref<WgoData> wgoData = New<WgoData>(wispId, Vector3(), gameSceneId);
    wgoData->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Left));
    MainGame::GetWorldData()->AddWgoData(wgoData);

    Ref<WispData> wisp = New<WispData>();
    wisp->wispId = wispId;
    // Linked by unique id, which is how GetWgoDataForWisp and FindWgoDataForWisp get from the wisp
    // to its object.
    wisp->linkedWgoId = wgoData->UniqueId();
    wispDataList.Add(wisp);
    return wisp;
}

Ref<WgoData> WorldData::GetWgoDataForWisp(const Ref<WispController>& wispController) {
    // Without this check the calls below could create a record and build the cache before the
    // world is ready for it.
    if (!HasCache()) return {};
    const Ref<WispData> wisp = GetOrCreateWispData(wispController);
    return wisp ? GetWgoData(wisp->linkedWgoId) : nullptr;
}

Ref<WgoData> WorldData::FindWgoDataForWisp(std::string_view wispId) {
    if (!HasCache()) return {};
    const Ref<WispData> wisp = FindWispData(wispId);
    return wisp ? GetWgoData(wisp->linkedWgoId) : nullptr;
}

Ref<WispData> WorldData::FindWispData(std::string_view wispId) const {
    return wispDataList.Find([&](const Ref<WispData>& wisp) { return wisp->wispId == wispId; });
}

bool WorldData::TryExecutePrebuiltWgoAfterBuildingExpressions(Ref<WgoData> wgoData, Ref<BuildingDef> buildingDef) {
    // Tested before the id is noted, so an object without rules is not marked as done.
    if (!wgoData || !buildingDef || buildingDef->expressionAfterBuilding.IsEmpty()) return false;
    // Add gives false for an id already in the set. Noting it before the rules run also stops a
    // rule that leads back here from running them again for the same object.
    if (!prebuiltWgoAfterBuildingExpressionExecuted.Add(wgoData->UniqueId())) return false;

    // The results are dropped: a rule that gives false does not stop the next, and the true
    // returned below means that the rules ran, not that they held.
    for (const Ref<MireExpression>& rule : buildingDef->expressionAfterBuilding) rule->EvaluateBool(wgoData);
    return true;
}

// Finds the building through the object's definition and leaves the once-only check to the other
// form. False covers a switched-off flag, a missing building and rules that have already run.
bool WorldData::TryExecutePrebuiltWgoAfterBuildingExpressions(Ref<WgoData> wgoData,
                                                              const Ref<WorldZonePrebuiltWgoParams>& prebuiltWgoParam) {
    if (!wgoData || !prebuiltWgoParam || !prebuiltWgoParam->execExpressionAfterBuilding) return false;

    const Ref<WGODef> definition = wgoData->Definition();
    Ref<BuildingDef> buildingDef;
    if (!definition || !definition->TryGetBuildingDefForWgo(buildingDef)) return false;
    return TryExecutePrebuiltWgoAfterBuildingExpressions(wgoData, buildingDef);
}

float WorldData::GetGameRes(std::string_view id) { return worldGameRes.Get(id); }
int WorldData::GetGameResInt(std::string_view id) { return worldGameRes.GetInt(id); }
bool WorldData::IsGameResEmpty() { return worldGameRes.IsEmpty(); }
// WorldData itself fires no event when these values change.
void WorldData::SetGameRes(std::string_view id, float value) { worldGameRes.Set(id, value); }
void WorldData::SetGameRes(const GameRes& gameRes) { worldGameRes.Set(gameRes); }
void WorldData::AddGameRes(std::string_view id, float value) { worldGameRes.Add(id, value); }
void WorldData::AddGameRes(const GameRes& gameRes) { worldGameRes.Add(gameRes); }
void WorldData::SubGameRes(std::string_view id, float value) { worldGameRes.Sub(id, value); }
void WorldData::MultiplyGameRes(std::string_view id, float value) { worldGameRes.Multiply(id, value); }

// The event is static, so its subscribers are not tied to one world and stay when another
// WorldData takes over.
void WorldData::NotifyDockPointHasToBeDisabled(SGuid parent, SGuid whoWasStayed) {
    Log::Message("NotifyDockPointHasToBeDisabled: [{}], [{}]", parent, whoWasStayed);
    OnDockPointHasToBeDisabled(parent, whoWasStayed);
}

void WorldData::NotifyDockPointFreed(SGuid parent, SGuid whoFreesIt) { OnDockPointFreed(parent, whoFreesIt); }

}  // namespace hollowmere
