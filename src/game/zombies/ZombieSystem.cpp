#include "game/zombies/ZombieSystem.h"

#include "game/gameflow/MainGame.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// Only placed zombies work; the list is walked by index, so a zombie that leaves it is skipped safely.
void ZombieSystem::CustomUpdate(float deltaTime) {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->GetGameSave()) return;
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!zombies) return;
    for (const SGuid uniqueId : zombies->zombieOnSceneWgoIds) {
        if (const Ref<ZombieWgoData> zombie = zombies->GetZombie(uniqueId)) zombie->CustomUpdate(deltaTime);
    }
}

}  // namespace hollowmere
