#include "game/zombies/ZombieWorkActivity.h"

#include "engine/reflect/Reflect.h"
#include "game/world/data/WgoData.h"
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

}  // namespace hollowmere
