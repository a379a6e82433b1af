#pragma once

#include <map>

#include "game/Prelude.h"

namespace hollowmere {

class FightingLevel;
class FightingLevelData;
class GameSceneConfig;
class GameSceneData;
class SceneWgoContentPart;
class WorldZone;
class WorldZoneBakedData;
class WorldZoneData;

// Loads and unloads the levels on which fights take place.
class FightingLevelSystem : public Object {
public:
    using LevelDataHandler = Event<Ref<FightingLevelData>>::Listener;

    // The handlers listening to one scene record, kept so that they can be taken off again.
    struct SceneFightingLevelBindings {
        Ref<GameSceneData> SceneData;
        LevelDataHandler OnAdded;
        LevelDataHandler OnRemoved;
    };

    std::map<std::string, Ref<FightingLevel>, std::less<>> fightingLevelsById;
    List<Weak<WorldZone>> spawnedWorldZones;  // in the order they were spawned
    List<SceneFightingLevelBindings> sceneBindings;
    bool isSubscribedToStageChanges = false;

    // Loads the levels of every scene record and follows the records from then on.
    void PrepareForGame();
    // Stops listening and forgets the loaded levels and the spawned zones; their views are left to the scenes.
    void UnPrepareFromGame();
    Ref<FightingLevel> GetFightingLevel(std::string_view id) const;
    // The zones this system spawned first, then those of the loaded game scenes.
    Ref<WorldZone> GetWorldZoneById(std::string_view zoneId) const;
    bool TryGetExistingWorldZone(std::string_view zoneId, Ref<WorldZone>& zone) const;
    // Adds the level's record to its scene when it is missing.
    bool TryEnsureFightingLevelLoaded(std::string levelId);
    // Removes the level's record from its scene, which unloads the level.
    bool TryRemoveFightingLevelData(std::string levelId);

    static Ref<WorldZone> SpawnWorldZoneFromData(const Ref<GameSceneConfig>& config,
                                                 const Ref<WorldZoneData>& worldZoneData,
                                                 const Ref<SceneWgoContentPart>& preferredContentPart);
    static Ref<GameSceneConfig> ResolveGameSceneConfig(std::string_view sceneId);
    static bool TryResolveOwnerSceneForLevel(std::string_view levelId, Ref<GameSceneData>& sceneData);
    static bool ContainsBakedZoneId(const List<Ref<WorldZoneBakedData>>& bakedZones, std::string_view zoneId);

private:
    void HandleFightingLevelDataChanged(Ref<FightingLevelData> levelData);
    void BindScene(const Ref<GameSceneData>& sceneData);
    void LoadLevelsOf(const Ref<GameSceneData>& sceneData);
    void LoadLevel(const Ref<FightingLevelData>& levelData, Ref<GameSceneData> sceneData, bool addToSceneData);
    void LoadLevelFromConfig(const Ref<FightingLevelData>& levelData, const Ref<GameSceneConfig>& config,
                             const Ref<GameSceneData>& sceneData, bool addToSceneData);
    void UnloadLevel(const Ref<FightingLevelData>& levelData, const Ref<GameSceneData>& sceneData);
    void SpawnMissingWorldZones(const Ref<SceneWgoContentPart>& part, const Ref<GameSceneConfig>& config,
                                const Ref<GameSceneData>& sceneData);
    void DespawnZonesOf(const Ref<SceneWgoContentPart>& part);
    Ref<GameSceneConfig> ConfigForLevel(std::string_view levelId, Ref<GameSceneData>& sceneData) const;
};

}  // namespace hollowmere
