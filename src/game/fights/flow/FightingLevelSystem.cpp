/*
 * Keeps loaded fighting levels in step with the level records of the scene data. Preparing binds
 * handlers to each scene record and loads the levels it already lists; after that the added and
 * removed events drive loading and unloading, and stage changes are passed on to the loaded level.
 * A load finds a scene config, takes the level's content from it, spawns the world zones that do
 * not exist yet and applies the recorded stage. The map of levels and the list of spawned zones
 * are shared by these paths and emptied by unpreparing, which is also the first step of preparing.
 */
#include "game/fights/flow/FightingLevelSystem.h"

#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/data/zones/WorldZoneBakedData.h"

namespace hollowmere {

namespace {

constexpr std::string_view NO_CONFIG_FOR_LEVEL = "Can't find game scene config for fighting level: ";
constexpr std::string_view NO_SCENE_DATA_FOR_LEVEL = "Can't find game scene data for fighting level: ";

// The reason is appended straight after the id, so callers begin it with their own separator, as
// in ", fighting level is null".
void LogCannotLoad(std::string_view levelId, std::string_view why) {
    Log::Error("Can't load fighting level template: " + std::string(levelId) + std::string(why));
}

Ref<SceneWgoContentPart> ContentPartOf(const Ref<SceneObject>& content) {
    return content ? content->GetComponent<SceneWgoContentPart>() : nullptr;
}

}  // namespace

void FightingLevelSystem::PrepareForGame() {
    // Dropping the old state first keeps a second call from subscribing twice or mixing in levels
    // of the previous game.
    UnPrepareFromGame();
    FightingGameController::RepairChainedFightsLeftAtWinAfterFollowUpReset(MainGame::GetWorldData());
    FightingLevelData::OnFightingLevelDataChanged.Add(this, &FightingLevelSystem::HandleFightingLevelDataChanged);
    isSubscribedToStageChanges = true;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return;
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList.Snapshot()) {
        // Binding comes before loading, so a record added to the scene from here on reaches
        // LoadLevel through the event.
        BindScene(scene);
        LoadLevelsOf(scene);
    }
}

void FightingLevelSystem::UnPrepareFromGame() {
    // The flag lets this run when nothing was subscribed, as on the first PrepareForGame.
    if (isSubscribedToStageChanges) {
        FightingLevelData::OnFightingLevelDataChanged.Remove(this,
                                                             &FightingLevelSystem::HandleFightingLevelDataChanged);
        isSubscribedToStageChanges = false;
    }
    // Lambdas cannot be compared, so the handlers are taken off through the listener objects that
    // BindScene stored.
    for (int index = sceneBindings.Count() - 1; index >= 0; --index) {
        const SceneFightingLevelBindings& binding = sceneBindings[index];
        if (!binding.SceneData) continue;
        binding.SceneData->OnFightingLevelDataAdded.Remove(binding.OnAdded);
        binding.SceneData->OnFightingLevelDataRemoved.Remove(binding.OnRemoved);
    }
    sceneBindings.Clear();
    fightingLevelsById.clear();
    spawnedWorldZones.Clear();
}

void FightingLevelSystem::BindScene(const Ref<GameSceneData>& sceneData) {
    if (!sceneData) return;
    // A scene that is already bound is skipped; a second pair of handlers would load and unload
    // each of its levels twice.
    if (sceneBindings.Any([&](const SceneFightingLevelBindings& bound) { return bound.SceneData == sceneData; }))
        return;
    // The handlers are handed to the scene's own events, so a strong capture could leave the scene
    // record keeping itself alive.
    const Weak<GameSceneData> scene = sceneData;
    SceneFightingLevelBindings binding{
        sceneData,
        {this, [this, scene](Ref<FightingLevelData> added) { LoadLevel(added, scene, true); }},
        {this, [this, scene](Ref<FightingLevelData> removed) { UnloadLevel(removed, scene); }}};
    sceneData->OnFightingLevelDataAdded.Add(binding.OnAdded);
    sceneData->OnFightingLevelDataRemoved.Add(binding.OnRemoved);
    sceneBindings.Add(binding);
}

// Levels already on record are loaded from the scene's own config, without the content lookup of
// ConfigForLevel, and their content is not added to the world data. A scene without a config loses
// all its levels here, with one error for the scene and not one per level.
void FightingLevelSystem::LoadLevelsOf(const Ref<GameSceneData>& sceneData) {
    const Ref<GameSceneConfig> config = ResolveGameSceneConfig(sceneData->id);
    if (!config) {
        Log::Error("Can't find game scene config with id: " + sceneData->id);
        return;
    }
    for (const Ref<FightingLevelData>& level : sceneData->fightingLevels.Snapshot()) {
        LoadLevelFromConfig(level, config, sceneData, false);
    }
}

// The configuration that lists the level's content, else that of the given scene.
Ref<GameSceneConfig> FightingLevelSystem::ConfigForLevel(std::string_view levelId,
                                                         Ref<GameSceneData>& sceneData) const {
    const Ref<WorldData> world = MainGame::GetWorldData();
    // Local handles take the lookup's results, so a failed lookup leaves the caller's scene as it
    // was for the fallback below.
    Ref<GameSceneData> owner;
    Ref<GameSceneConfig> config;
    if (world && world->TryGetGameSceneDataForContent(std::string(levelId), owner, config)) {
        // The scene is replaced along with the config, so the two stay a pair: a level passed with
        // scene A whose content belongs to scene B comes back with B and B's config.
        sceneData = owner;
        return config;
    }
    return sceneData ? ResolveGameSceneConfig(sceneData->id) : nullptr;
}

// The scene is taken by value because ConfigForLevel may swap it for the scene that owns the
// content; the caller's handle does not change.
void FightingLevelSystem::LoadLevel(const Ref<FightingLevelData>& levelData, Ref<GameSceneData> sceneData,
                                    bool addToSceneData) {
    if (!levelData) return;
    const Ref<GameSceneConfig> config = ConfigForLevel(levelData->id, sceneData);
    if (!config) {
        Log::Error(std::string(NO_CONFIG_FOR_LEVEL) + levelData->id);
        return;
    }
    LoadLevelFromConfig(levelData, config, sceneData, addToSceneData);
}

void FightingLevelSystem::LoadLevelFromConfig(const Ref<FightingLevelData>& levelData,
                                              const Ref<GameSceneConfig>& config, const Ref<GameSceneData>& sceneData,
                                              bool addToSceneData) {
    Ref<SceneWgoContentData> content;
    // The level's id doubles as the name of its content, and a reported success with null content
    // counts as a failure too.
    if (!config->TryLoadSceneDataContentByName(levelData->id, content) || !content) {
        LogCannotLoad(levelData->id, ", sceneWgoContentData is null");
        return;
    }
    if (addToSceneData) MainGame::GetWorldData()->AddContentDataFromConfig(sceneData, config, content);
    const Ref<FightingLevel> level = content->GetComponent<FightingLevel>();
    if (!level) {
        LogCannotLoad(levelData->id, ", fighting level is null");
        return;
    }
    SpawnMissingWorldZones(level, config, sceneData);
    level->ApplyStageIdFromData(levelData->CurStageId());
    // The first level loaded under an id stays. The key is the level's own id, while unloading and
    // stage changes search by the record's id, so the two have to match for the level to be found
    // again.
    if (!fightingLevelsById.contains(level->id)) fightingLevelsById[level->id] = level;
}

void FightingLevelSystem::SpawnMissingWorldZones(const Ref<SceneWgoContentPart>& part,
                                                 const Ref<GameSceneConfig>& config,
                                                 const Ref<GameSceneData>& sceneData) {
    if (!part || !sceneData) return;
    for (const Ref<WorldZoneBakedData>& baked : part->WorldZones().Snapshot()) {
        Ref<WorldZone> existing;
        // A zone that this system spawned earlier, or that a loaded scene already has, is not
        // spawned a second time.
        if (!baked || TryGetExistingWorldZone(baked->id, existing)) continue;
        // The baked entry supplies only the id; the zone is built from the scene's record of it,
        // and without such a record no zone appears.
        const Ref<WorldZoneData> zoneData = sceneData->GetWorldZoneDataById(baked->id);
        if (!zoneData) continue;
        const Ref<WorldZone> zone = SpawnWorldZoneFromData(config, zoneData, part);
        if (!zone) continue;
        // Listing the zone at once lets the next lookup by its id find it, and lets DespawnZonesOf
        // remove it later.
        spawnedWorldZones.Add(zone);
        zone->AddWgosOnGameSceneStart();
    }
}

void FightingLevelSystem::UnloadLevel(const Ref<FightingLevelData>& levelData, const Ref<GameSceneData>& sceneData) {
    if (!levelData) return;
    const auto loaded = fightingLevelsById.find(levelData->id);
    if (loaded != fightingLevelsById.end()) {
        // The zones go first, because the level lists which ones are its own and erasing the entry
        // ends the use of this iterator.
        DespawnZonesOf(loaded->second);
        fightingLevelsById.erase(loaded);
    } else {
        // A level that was never loaded gives only a warning; its content is still unloaded below.
        Log::Warning("Can't unload fighting level view, it wasn't found: " + levelData->id);
    }
    // ConfigForLevel may replace the scene, so it gets a writable copy, and the content is
    // unloaded from whichever scene it settles on.
    Ref<GameSceneData> owner = sceneData;
    const Ref<GameSceneConfig> config = ConfigForLevel(levelData->id, owner);
    if (!config) {
        Log::Error(std::string(NO_CONFIG_FOR_LEVEL) + levelData->id);
        return;
    }
    MainGame::GetWorldData()->UnloadContentData(config, owner, levelData->id);
}

void FightingLevelSystem::DespawnZonesOf(const Ref<SceneWgoContentPart>& part) {
    if (!part) return;
    // Walking backwards keeps RemoveAt from shifting entries not yet visited: removing index 2 of
    // 4 moves only index 3, which is already done. Handles whose zone is gone are dropped on the
    // way.
    for (int index = spawnedWorldZones.Count() - 1; index >= 0; --index) {
        const Ref<WorldZone> zone = spawnedWorldZones[index];
        if (!zone) {
            spawnedWorldZones.RemoveAt(index);
        } else if (ContainsBakedZoneId(part->WorldZones(), zone->Id())) {
            spawnedWorldZones.RemoveAt(index);
            Destroy(zone->GetSceneObject());
        }
    }
}

Ref<FightingLevel> FightingLevelSystem::GetFightingLevel(std::string_view id) const {
    if (id.empty()) return nullptr;
    // The map's transparent comparator allows a search by string_view without building a string.
    const auto loaded = fightingLevelsById.find(id);
    return loaded != fightingLevelsById.end() ? loaded->second : nullptr;
}

void FightingLevelSystem::HandleFightingLevelDataChanged(Ref<FightingLevelData> levelData) {
    // A change for a level that is not loaded can be ignored, since loading reads the record's
    // current stage itself.
    if (const Ref<FightingLevel> level = GetFightingLevel(levelData->id)) {
        level->ApplyStageIdFromData(levelData->CurStageId());
    }
}

Ref<WorldZone> FightingLevelSystem::GetWorldZoneById(std::string_view zoneId) const {
    if (zoneId.empty()) return nullptr;
    for (const Weak<WorldZone>& spawned : spawnedWorldZones) {
        if (spawned && spawned->Id() == zoneId) return spawned;
    }
    // Levels are loaded while a game is prepared, before the player stands in any scene: no scene then is no fault.
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    Ref<GameScene> current;
    // A failed query must not leave a half-set scene behind, so the handle is cleared and the
    // search goes on to the loaded scenes.
    if (player && !player->TryGetCurrentGameScene(current)) current = nullptr;
    if (current && !current->Id().empty()) {
        if (const Ref<WorldZone> zone = current->GetWorldZoneById(zoneId)) return zone;
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Registered();
    if (!scenes) return nullptr;
    for (const Ref<GameScene>& scene : scenes->LoadedGameScenes().Snapshot()) {
        // The current scene had its turn above. Without one, the comparison is false for each
        // non-null scene, so none is passed over.
        if (!scene || scene == current) continue;
        if (const Ref<WorldZone> zone = scene->GetWorldZoneById(zoneId)) return zone;
    }
    return nullptr;
}

bool FightingLevelSystem::TryGetExistingWorldZone(std::string_view zoneId, Ref<WorldZone>& zone) const {
    zone = GetWorldZoneById(zoneId);
    return static_cast<bool>(zone);
}

// Answers at once for a loaded level. Otherwise it loads from the existing record or adds a new
// one to the scene that owns the content.
bool FightingLevelSystem::TryEnsureFightingLevelLoaded(std::string levelId) {
    if (levelId.empty()) return false;
    if (GetFightingLevel(levelId)) return true;
    Ref<GameSceneData> owner;
    if (!TryResolveOwnerSceneForLevel(levelId, owner)) {
        Log::Error(std::string(NO_SCENE_DATA_FOR_LEVEL) + levelId);
        return false;
    }
    if (const Ref<FightingLevelData> record = owner->FindFightingLevelData(levelId)) {
        LoadLevel(record, owner, false);
    } else {
        // Nothing is loaded directly on this branch: the load has to come from the scene's added
        // event, so the scene must have been bound by PrepareForGame.
        owner->AddFightingLevelData(levelId);
    }
    // The load paths return nothing and only log their failures, so the map is asked whether the
    // level really arrived.
    return static_cast<bool>(GetFightingLevel(levelId));
}

// The id is taken by value, so it stays valid even when the caller passes the string of the record
// being removed. True means that the removal was requested, not that a record existed.
bool FightingLevelSystem::TryRemoveFightingLevelData(std::string levelId) {
    if (levelId.empty()) return false;
    Ref<GameSceneData> owner;
    if (!TryResolveOwnerSceneForLevel(levelId, owner)) {
        Log::Error(std::string(NO_SCENE_DATA_FOR_LEVEL) + levelId);
        return false;
    }
    owner->RemoveFightingLevelData(levelId);
    return true;
}

Ref<WorldZone> FightingLevelSystem::SpawnWorldZoneFromData(const Ref<GameSceneConfig>& config,
                                                           const Ref<WorldZoneData>& worldZoneData,
                                                           const Ref<SceneWgoContentPart>& preferredContentPart) {
    if (!worldZoneData) return nullptr;
    Ref<Transform> parent;
    Ref<SceneObject> content;
    // The parent is chosen in order: the given content part, the loaded content that the zone's
    // record names, then the loaded scene with the record's scene id. If none fits, the zone is
    // spawned with a null parent.
    if (preferredContentPart) {
        parent = preferredContentPart->GetTransform();
    } else if (config && config->TryGetLoadedContent(worldZoneData->contentPartName, content) &&
               ContentPartOf(content)) {
        parent = ContentPartOf(content)->GetTransform();
    } else if (const Ref<GameSceneManager> scenes = GameSceneManager::Registered()) {
        const Ref<GameScene> owner = scenes->LoadedGameScenes().Find(
            [&](const Ref<GameScene>& scene) { return scene && scene->Id() == worldZoneData->gameSceneId; });
        if (owner) parent = owner->GetTransform();
    }
    return WorldZone::Spawn(worldZoneData, parent);
}

Ref<GameSceneConfig> FightingLevelSystem::ResolveGameSceneConfig(std::string_view sceneId) {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game) return nullptr;
    return game->gameSceneConfigs.Find(
        [&](const Ref<GameSceneConfig>& config) { return config && config->Name() == sceneId; });
}

bool FightingLevelSystem::TryResolveOwnerSceneForLevel(std::string_view levelId, Ref<GameSceneData>& sceneData) {
    // Cleared first, so that without world data the caller gets null and not its old handle.
    sceneData = nullptr;
    const Ref<WorldData> world = MainGame::GetWorldData();
    Ref<GameSceneConfig> config;
    return world && world->TryGetGameSceneDataForContent(std::string(levelId), sceneData, config);
}

bool FightingLevelSystem::ContainsBakedZoneId(const List<Ref<WorldZoneBakedData>>& bakedZones,
                                              std::string_view zoneId) {
    return bakedZones.Any([&](const Ref<WorldZoneBakedData>& zone) { return zone && zone->id == zoneId; });
}

}  // namespace hollowmere
