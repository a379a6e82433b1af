#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class ZombieWgoData;

// The saved registry of all zombies.
class ZombieSystemData : public Object {
public:
    void PrepareForGame();
    List<SGuid> zombieOnSceneWgoIds;

    Ref<ZombieWgoData> GetZombie(const SGuid& uniqueId) const;
    // Every zombie by its unique id, built on first use.
    const OrderedMap<SGuid, Ref<ZombieWgoData>>& Cache();

    void ResumeCrafterWorkAfterLoad();
    void PutZombieFromGameSceneToStore(const Ref<ZombieWgoData>& zombie);
};

}  // namespace hollowmere
