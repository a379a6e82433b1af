/*
 * Turns a stored worker id back into the live worker, so that callers need not know whether it is
 * the player or a zombie.
 */
#include "game/crafting/IWorker.h"

#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

Ref<IWorker> IWorker::FromId(SGuid id) {
    // Settled first, so the empty id never reaches the player data or the zombie registry.
    if (id.IsEmpty()) return {};
    if (id == MainGame::GetPlayerData()->GetGuid()) return MainGame::GetPlayerController();
    return MainGame::GetZombieSystemData()->GetZombie(id);
}

}  // namespace hollowmere
