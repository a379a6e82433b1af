#pragma once

#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Item;
class PlayerData;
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
    // Takes the stored zombie of the item out of the player's hands and places it in the scene, as a common zombie.
    Ref<ZombieWgoData> PutZombieFromStoreToGameSceneAsCommon(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                             std::string gameSceneId, float x, float y, float z,
                                                             Direction direction);
};

}  // namespace hollowmere
