#include "game/zombies/ZombieWorkActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieWorkActivity, Object) {
    FIELD(oneTickAnimationProgress);
    FIELD(wgoUniqueId);
    FIELD(zombieUniqueId);
}

void ZombieWorkActivity::Construct(Ref<WgoData> wgo, Ref<ZombieWgoData> worker) {
    wgoData = wgo;
    zombie = worker;
    wgoUniqueId = wgo ? wgo->UniqueId() : SGuid{};
    zombieUniqueId = worker ? worker->UniqueId() : SGuid{};
}

void ZombieWorkActivity::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    OnActiveStateChanged();
}

Ref<WgoData> ZombieWorkActivity::GetWgoData() {
    if (!wgoData) wgoData = WgoDataHelpers::FindWgo(wgoUniqueId);
    return wgoData;
}

Ref<ZombieWgoData> ZombieWorkActivity::Zombie() {
    if (zombie) return zombie;
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    if (save && save->zombieSystemData) zombie = save->zombieSystemData->GetZombie(zombieUniqueId);
    if (!zombie && !zombieUniqueId.IsEmpty()) zombie = As<ZombieWgoData>(WgoDataHelpers::FindWgo(zombieUniqueId));
    return zombie;
}

}  // namespace hollowmere
