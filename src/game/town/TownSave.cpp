/*
 * Looks up the running game's save and its world afresh on each call, giving null when a link is
 * missing.
 */
#include "game/town/TownSave.h"

#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"

namespace hollowmere::TownSave {

Ref<GameSave> Running() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->GetGameSave() : nullptr;
}

Ref<WorldData> World() {
    const Ref<GameSave> save = Running();
    return save ? save->worldData : nullptr;
}

}  // namespace hollowmere::TownSave
