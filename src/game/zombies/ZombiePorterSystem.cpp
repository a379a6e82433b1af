#include "game/zombies/ZombiePorterSystem.h"

#include "game/gameflow/MainGame.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombiePorterRole.h"

namespace hollowmere {

// Every porter waiting at its station looks for a load; the others are on their way and are left alone.
void ZombiePorterSystem::CustomUpdate(float) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    if (!zombies) return;
    for (const SGuid zombieId : zombies->zombieOnSceneWgoIds) {
        const Ref<ZombieWgoData> zombie = zombies->GetZombie(zombieId);
        if (zombie && zombie->GetZombieType() == ZombieType::Porter)
            ZombiePorterRole(*zombie).PorterCheckDeliveryStart();
    }
}

}  // namespace hollowmere
