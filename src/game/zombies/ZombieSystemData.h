#pragma once

#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Item;
class PlayerData;
class ZombieWgoData;

// The saved registry of all zombies. A zombie is stored (its record here, its body carried, lying or in a chest) or
// placed (a world object of a game scene, its id listed here), never both.
class ZombieSystemData : public Object {
public:
    static constexpr std::string_view DEFAULT_SKIN_ID = "zmb_01_00_worker";
    static constexpr std::string_view ASSISTANT_ID = "zombie_assistant";
    static constexpr std::string_view COMMON_ID = "zombie";

    List<Ref<ZombieWgoData>> zombieDrops;  // the stored zombies, in the order they were stored
    List<SGuid> zombieOnSceneWgoIds;       // the placed zombies, in the order they were placed

    // Every zombie by its unique id, built on first use; building it drops repeats and ids that name nothing.
    const OrderedMap<SGuid, Ref<ZombieWgoData>>& Cache();
    Ref<ZombieWgoData> GetZombie(const SGuid& uniqueId) const;
    // The name of the zombie that a body item stands for, or the body's own name where no zombie is known by it.
    std::string ShownNameOf(const Ref<Item>& zombieItem) const;

    // A stored zombie made from a body item; the caller hands the body to the player, a chest or the ground.
    Ref<ZombieWgoData> CreateZombieDrop(std::string id, float x, float y, float z, std::string gameSceneId,
                                        Ref<Item> zombieItem, std::string collarId, bool rollSkin);
    // The role must be released first.
    void PutZombieFromGameSceneToStore(const Ref<ZombieWgoData>& zombie);
    void PutZombieFromGameSceneToStoreForPlayer(Ref<PlayerData> player, const Ref<ZombieWgoData>& zombie);
    Ref<ZombieWgoData> PutZombieFromStoreToGameScene(SGuid uniqueId, std::string gameSceneId, float x, float y, float z,
                                                     Direction direction);
    // The given body, or else the zombie that the player carries last, or else whatever he carries last.
    static Ref<Item> ResolveOverheadZombieItem(const Ref<PlayerData>& player, const Ref<Item>& zombieItem);
    // These take the body out of the player's hands. Without an item they take the one he carries.
    Ref<ZombieWgoData> PutZombieFromStoreToGameSceneFromPlayer(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                               std::string gameSceneId, float x, float y, float z,
                                                               Direction direction);
    Ref<ZombieWgoData> PutZombieFromStoreToGameSceneAsAssistant(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                                std::string gameSceneId, float x, float y, float z,
                                                                Direction direction);
    Ref<ZombieWgoData> PutZombieFromStoreToGameSceneAsCommon(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                             std::string gameSceneId, float x, float y, float z,
                                                             Direction direction);
    Ref<ZombieWgoData> PutZombieFromStoreToGameSceneAsGardener(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                               std::string gameSceneId, float x, float y, float z,
                                                               Direction direction);
    void RemoveZombie(SGuid uniqueId);
    // Registers a zombie that a stored layout brings into the world.
    void AddPlacedZombie(const Ref<ZombieWgoData>& zombie);

    // After a load: builds the cache and prepares every stored zombie.
    void PrepareForGame();
    void ResumeCrafterWorkAfterLoad();

private:
    REFLECTED(ZombieSystemData);

    void BuildCache();
    void AddStoredToCache();
    void AddPlacedToCache();
    Ref<ZombieWgoData> PlaceConverted(Ref<PlayerData> player, Ref<Item> body, bool asAssistant, std::string gameSceneId,
                                      float x, float y, float z, Direction direction);

    std::optional<OrderedMap<SGuid, Ref<ZombieWgoData>>> cache;
};

}  // namespace hollowmere
