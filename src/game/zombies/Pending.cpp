#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

Ref<ZombieWgoData> ZombieSystemData::GetZombie(const SGuid&) const {
    PENDING();
    return {};
}

}  // namespace hollowmere
