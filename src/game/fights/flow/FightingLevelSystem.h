#pragma once

#include <map>

#include "game/Prelude.h"

namespace hollowmere {

class FightingLevel;
class FightingLevelData;
class GameSceneData;
class WorldZone;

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

    void PrepareForGame();
    // Stops listening and forgets the loaded levels and the spawned zones; their views are left to the scenes.
    void UnPrepareFromGame();
    Ref<FightingLevel> GetFightingLevel(std::string_view id) const;
    bool TryGetExistingWorldZone(std::string_view zoneId, Ref<WorldZone>& zone) const;

private:
    void HandleFightingLevelDataChanged(Ref<FightingLevelData> levelData);
};

}  // namespace hollowmere
