/*
 * Builds a world in memory from balance rows and one scene's YAML, held by a main game object that
 * stays inactive. StartWorld must come first, since the other methods reach everything through
 * that game's save.
 */
#include "support/game/WorldDataTest.h"

#include "engine/reflect/Serializer.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {

void WorldDataTest::StartWorld(std::string_view balance, std::string_view scene) {
    UseBalance(balance);
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    game = Spawn("{active: false, MainGame: {}}")->GetComponent<MainGame>();
    MainGame::SetInstance(game);
    MainGame::SetPlayerData(NewBare<PlayerData>());

    game->gameSave = New<GameSave>();
    World()->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml(scene)));
    World()->PrepareForGame();
}

void WorldDataTest::SaveAndLoad() {
    // The save is replaced by a new object graph, so references to the world or its scenes taken
    // earlier still point at the old records; fetch them again.
    game->gameSave = DeserializeGraph<GameSave>(SerializeGraph(game->gameSave));
    StepFrames();
    World()->PrepareForGame();
}

Ref<WorldData> WorldDataTest::World() const { return game->gameSave->worldData; }

Ref<GameSceneData> WorldDataTest::Home() const { return World()->GetGameSceneDataById("Home"); }

}  // namespace hollowmere
