#include "game/zombies/ZombieHPActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieHPActivity, Object) {
    FIELD(oneTickAnimationProgress);
    FIELD(wgoUniqueId);
    FIELD(zombieUniqueId);
}

void ZombieHPActivity::Construct(Ref<WgoData> wgo, Ref<ZombieWgoData> worker) {
    wgoData = wgo;
    zombie = worker;
    wgoUniqueId = wgo ? wgo->UniqueId() : SGuid{};
    zombieUniqueId = worker ? worker->UniqueId() : SGuid{};
}

void ZombieHPActivity::SetIsActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    OnActiveStateChanged();
}

}  // namespace hollowmere
