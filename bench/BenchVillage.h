/*
 * Sets up the least game state that a benchmark needs without booting the whole game, and starts
 * crafts in it. StartVillageGame comes first, since it puts in place the balance, the game
 * instance, the player data and the save that later code reaches through static accessors. The
 * caller passes in the reference that receives the game and fills the returned scene itself.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Yaml.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"

namespace hollowmere {

// A running game of one empty scene, "Village", on the given balance rows, for benchmarks to fill.
inline Ref<GameSceneData> StartVillageGame(std::string_view balanceRows, Ref<MainGame>& game) {
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(balanceRows, "rows.yaml")));
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    game = New<MainGame>();
    MainGame::SetInstance(game);
    MainGame::SetPlayerData(NewBare<PlayerData>());
    game->gameSave = New<GameSave>();
    const Ref<WorldData> world = game->gameSave->worldData;
    // The scene is added before PrepareForGame, so the world already holds it when it is prepared.
    // The lookup below must use the same id as this text.
    world->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Village}")));
    world->PrepareForGame();
    return world->GetGameSceneDataById("Village");
}

// Queues one craft at the station and starts it at once, needs aside.
inline void StartCraftAt(const Ref<WgoData>& station, const std::string& craftId) {
    const auto params = New<CraftParamsData>(craftId, station, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The element asks for one craft with an empty list of needs. It has to be queued first,
    // because the next call starts work from the queue. The station must have a craft component,
    // since the result is used directly.
    craft->AddToQueue(New<CraftElement>(craftId, 1, List<Ref<NeedItemData>>{}, params));
    craft->TryContinueFromQueue(true);
}

}  // namespace hollowmere
