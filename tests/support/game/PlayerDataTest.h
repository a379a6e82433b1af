/*
 * Assembles a player by hand in a fixed order: the balance first, then the game object with its
 * controller, then the save and the player data. The save, MainGame and the controller all end up
 * holding the same PlayerData, so a change made through one shows in the others.
 */
#pragma once

#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "support/SceneTest.h"

namespace hollowmere {

// A new, prepared player on the shipped balance, in a game that has not booted and has no world.
class PlayerDataTest : public SceneTest {
protected:
    void SetUp() override {
        GameBalance::LoadGameBalance();
        const Ref<SceneObject> root = Spawn(R"(
            active: false
            MainGame: {}
            children:
              Player: {extends: main/player}
        )");
        game = root->GetComponent<MainGame>();
        // The whole tree is spawned inactive, so the search has to include inactive objects.
        game->playerController = root->GetComponentInChildren<PlayerController>(Inactive::Include);
        MainGame::SetInstance(game);
        game->playerController->Initialize();

        player = PlayerData::CreatePlayerData();
        game->SetGameSave(New<GameSave>());
        game->gameSave->playerData = player;
        MainGame::SetPlayerData(player);
        player->PrepareForGame();
        game->playerController->SetPlayerData(player);
    }

    Ref<MainGame> game;
    Ref<PlayerData> player;
};

}  // namespace hollowmere
