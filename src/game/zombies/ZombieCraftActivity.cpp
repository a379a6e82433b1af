#include "game/zombies/ZombieCraftActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieCraftActivity, Object) {
    FIELD(oneTickAnimationProgress);
    FIELD(wgoUniqueId);
    FIELD(zombieUniqueId);
}

void ZombieCraftActivity::Construct(Ref<WgoData> wgo, Ref<ZombieWgoData> worker) {
    wgoData = wgo;
    zombie = worker;
    wgoUniqueId = wgo ? wgo->UniqueId() : SGuid{};
    zombieUniqueId = worker ? worker->UniqueId() : SGuid{};
}

void ZombieCraftActivity::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    OnActiveStateChanged();
}

}  // namespace hollowmere
