/*
 * Keeps each zombie in one of two lists, stored records or ids of placed world objects, and moves
 * it between them. A cache by unique id spans both lists; it is built on first use, which also
 * repairs the lists, and is then updated alongside them. A body item carries the same unique id as
 * its zombie, which is how the placing methods get from the item in the player's hands to the
 * record. Placing either moves the stored record itself into the world or, through PlaceConverted,
 * replaces it with a new one of another kind.
 */
#include "game/zombies/ZombieSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/scripting/WgoDataScriptsManager.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

namespace {

constexpr std::string_view WORKER_SKIN_GROUP = "zombie_worker";

// Null when there is no world data yet or the id gives no zombie. AddPlacedToCache drops an id on
// a null answer, so the cache must not be built before the world's records are loaded, or the
// placed zombies would be lost from the list.
Ref<ZombieWgoData> PlacedZombie(const SGuid& uniqueId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world ? As<ZombieWgoData>(world->GetWgoData(uniqueId)) : nullptr;
}

bool IsZombieBody(const Ref<Item>& item) {
    if (!item || item->IsEmpty()) return false;
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->IsInGroup("zombie");
}

// Gives the body the gear that the body item was made with.
void AddStartItems(const Ref<ZombieWgoData>& zombie, const Ref<Item>& body) {
    Ref<BodyZombieStartItemsSerializedItemProperty> startItems;
    // A body without the property is logged and left as it is; the zombie is still made, only
    // without start gear.
    if (!body->TryGetProperty(startItems)) {
        Log::Message("Not found body start items property for zombie item: {0}", body->id);
        return;
    }
    List<Ref<Item>> added;
    // The gear goes into the body's inventory first, and the zombie then refers to the item that
    // was really added. An empty id or a failed add leaves the slot alone.
    if (!startItems->handsId.empty() && body->AddItemToInventory(New<Item>(startItems->handsId, 1), added) &&
        !added.IsEmpty()) {
        zombie->EquipItemToMatchingSlot(added[0]);
    }
    // The list is reused, so it is emptied to make sure that added[0] below is the armour and not
    // the hand item.
    added.Clear();
    if (!startItems->armorId.empty() && body->AddItemToInventory(New<Item>(startItems->armorId, 1), added) &&
        !added.IsEmpty()) {
        zombie->equippedArmor = added[0]->UniqueId();
    }
    // Removed once used, so the same body can't hand out its start gear a second time.
    body->RemoveProperty<BodyZombieStartItemsSerializedItemProperty>();
}

}  // namespace

REFLECT(ZombieSystemData, Object) {
    FIELD(zombieDrops);
    FIELD(zombieOnSceneWgoIds);
}

// The cache

const OrderedMap<SGuid, Ref<ZombieWgoData>>& ZombieSystemData::Cache() {
    if (!cache) BuildCache();
    return *cache;
}

// Although const, the first call may build the cache and so remove bad entries from both lists. It
// finds stored and placed zombies alike, and gives null for an unknown id.
Ref<ZombieWgoData> ZombieSystemData::GetZombie(const SGuid& uniqueId) const {
    const auto& map = const_cast<ZombieSystemData*>(this)->Cache();
    const auto found = map.Find(uniqueId);
    return found ? *found : nullptr;
}

std::string ZombieSystemData::ShownNameOf(const Ref<Item>& zombieItem) const {
    if (!zombieItem) return {};
    const Ref<ZombieWgoData> zombie = GetZombie(zombieItem->UniqueId());
    return zombie ? zombie->ShownName() : MireLocBase::L(zombieItem->id);
}

void ZombieSystemData::BuildCache() {
    // The empty map has to exist before the two steps fill it. Stored zombies go in first, so that
    // the placed step can notice one that is in both lists.
    cache.emplace();
    AddStoredToCache();
    AddPlacedToCache();
}

void ZombieSystemData::AddStoredToCache() {
    // The index moves on only when an entry is kept, because a removal slides the next one into
    // its place. With [A, A, B] the second A is removed at index 1, and B is then looked at under
    // the same index.
    for (int index = 0; index < zombieDrops.Count();) {
        const Ref<ZombieWgoData> zombie = zombieDrops[index];
        if (cache->Contains(zombie->UniqueId())) {
            Log::Error("Cache: zombie [{0}] is in zombieDrops more than once, removing the repeat",
                       zombie->UniqueId().Id());
            zombieDrops.RemoveAt(index);
            continue;
        }
        cache->Add(zombie->UniqueId(), zombie);
        ++index;
    }
}

// From the last to the first, so that the first of two repeats is the one removed.
void ZombieSystemData::AddPlacedToCache() {
    // Kept apart from the cache, which already holds the stored zombies: seen finds repeats within
    // this list, while a cache hit on a first sighting means the zombie is also stored.
    OrderedSet<SGuid> seen;
    for (int index = zombieOnSceneWgoIds.Count() - 1; index >= 0; --index) {
        const SGuid uniqueId = zombieOnSceneWgoIds[index];
        const Ref<ZombieWgoData> zombie = PlacedZombie(uniqueId);
        if (!zombie) {
            zombieOnSceneWgoIds.RemoveAt(index);
            continue;
        }
        // With [A, B, A] the A at index 2 is kept, then B, and the A at index 0 is removed,
        // leaving [B, A]. Going backwards, a removal doesn't shift the entries still to be
        // visited.
        if (!seen.Add(uniqueId)) {
            Log::Error("Cache: on-scene id [{0}] is listed more than once, removing the repeat", uniqueId.Id());
            zombieOnSceneWgoIds.RemoveAt(index);
            continue;
        }
        if (const auto stored = cache->Find(uniqueId)) {
            Log::Error("Cache: zombie [{0}] is both on the scene and in zombieDrops, removing it from zombieDrops",
                       uniqueId.Id());
            // The placed zombie wins over the stored one. The stored record is removed before Set
            // below replaces the cache entry that leads to it.
            zombieDrops.Remove(*stored);
        }
        cache->Set(uniqueId, zombie);
    }
}

// Making and removing

Ref<ZombieWgoData> ZombieSystemData::CreateZombieDrop(std::string id, float x, float y, float z,
                                                      std::string gameSceneId, Ref<Item> zombieItem,
                                                      std::string collarId, bool rollSkin) {
    const Ref<ZombieWgoData> zombie = New<ZombieWgoData>(std::move(id), Vector3{x, y, z}, std::move(gameSceneId));
    // Ties the body to the zombie: later the body's id is what GetZombie is asked for when the
    // player puts it down.
    zombieItem->SetUniqueId(zombie->UniqueId());
    // The cache has to be built before the zombie joins zombieDrops; otherwise the build would
    // pick it up and the Add below would enter it twice.
    Cache();
    cache->Add(zombie->UniqueId(), zombie);
    zombieDrops.Add(zombie);
    zombie->zombieItem = zombieItem;

    // Perks come from what the body holds at this point; the collar and the start gear are added
    // afterwards and give none here.
    for (const Ref<Item>& entry : zombieItem->GetInventory()) {
        const Ref<ItemDef> definition = entry ? entry->Definition() : nullptr;
        if (definition && !definition->bodyLinkedPerk.empty()) zombie->AddPerk(definition->bodyLinkedPerk);
    }
    zombieItem->AddItemToInventory(New<Item>(std::move(collarId), 1));
    zombie->equippedCollar = zombieItem->GetItemByType(ItemType::Collar)->UniqueId();
    AddStartItems(zombie, zombieItem);
    if (rollSkin) ZombieSkinHelper::RollAndApplyZombieSkinToWgoData(zombie, WORKER_SKIN_GROUP);
    return zombie;
}

// Works for stored and placed zombies alike, as each step does nothing where the id is absent. The
// id is taken by value, so it outlives the record even if removing that drops its last reference.
void ZombieSystemData::RemoveZombie(SGuid uniqueId) {
    const int stored =
        zombieDrops.FindIndex([&](const Ref<ZombieWgoData>& zombie) { return zombie->UniqueId() == uniqueId; });
    if (stored >= 0) zombieDrops.RemoveAt(stored);
    zombieOnSceneWgoIds.Remove(uniqueId);
    if (cache) cache->Remove(uniqueId);
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (world && world->GetWgoData(uniqueId)) world->RemoveWgoDataFromGameScene(uniqueId);
}

// Storing and placing

void ZombieSystemData::PutZombieFromGameSceneToStore(const Ref<ZombieWgoData>& zombie) {
    // The cache needs no change, because the same record keeps its id and only moves from one list
    // to the other.
    if (const Ref<WorldData> world = MainGame::GetWorldData()) world->RemoveWgoDataFromGameScene(zombie->UniqueId());
    zombieOnSceneWgoIds.Remove(zombie->UniqueId());
    zombieDrops.Add(zombie);
}

void ZombieSystemData::PutZombieFromGameSceneToStoreForPlayer(Ref<PlayerData> player,
                                                              const Ref<ZombieWgoData>& zombie) {
    player->AddOverheadItem(zombie->zombieItem);
    PutZombieFromGameSceneToStore(zombie);
}

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameScene(SGuid uniqueId, std::string gameSceneId, float x,
                                                                   float y, float z, Direction direction) {
    const Ref<ZombieWgoData> zombie = GetZombie(uniqueId);
    // Thrown before either list is touched, so a failed call leaves the registry as it was.
    if (!zombie) throw InvalidOperationException(Format("No stored zombie [{0}] to place", uniqueId.Id()));
    zombieOnSceneWgoIds.Add(uniqueId);
    zombieDrops.Remove(zombie);
    // Scene, position, direction and animation are set before AddWgoData, so the zombie enters the
    // world already in its new place.
    zombie->SetWorldId(std::move(gameSceneId));
    zombie->SetPosition({x, y, z});
    zombie->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(direction));
    zombie->SetDefaultAnimState();
    // The qualified name calls the base class version directly, bypassing any override in
    // ZombieWgoData.
    zombie->WgoData::PrepareForGame();
    MainGame::GetWorldData()->AddWgoData(zombie);
    const Ref<WGODef> definition = zombie->Definition();
    if (definition && !definition->attachedScript.empty()) {
        WgoDataScriptsManager::CreateScript(zombie, definition->attachedScript);
    }
    return zombie;
}

Ref<Item> ZombieSystemData::ResolveOverheadZombieItem(const Ref<PlayerData>& player, const Ref<Item>& zombieItem) {
    if (zombieItem && !zombieItem->IsEmpty()) return zombieItem;
    if (!player) return {};
    const List<Ref<Item>>& carried = player->OverheadItems();
    // Searched from the last carried item down: with a zombie below a log, the log is skipped and
    // the zombie is returned. Only when no zombie is carried does the player's current overhead
    // item serve, whatever it is.
    for (int index = carried.Count() - 1; index >= 0; --index) {
        if (IsZombieBody(carried[index])) return carried[index];
    }
    return player->OverheadItem();
}

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameSceneFromPlayer(Ref<PlayerData> player,
                                                                             Ref<Item> zombieItem,
                                                                             std::string gameSceneId, float x, float y,
                                                                             float z, Direction direction) {
    const Ref<Item> body = ResolveOverheadZombieItem(player, zombieItem);
    if (!body) throw InvalidOperationException("No zombie to place");
    const Ref<ZombieWgoData> zombie =
        PutZombieFromStoreToGameScene(body->UniqueId(), std::move(gameSceneId), x, y, z, direction);
    // The body leaves the player's hands only after the placing succeeded; if that throws, he
    // still carries it.
    if (player) player->RemoveOverheadItem(body);
    return zombie;
}

Ref<ZombieWgoData> ZombieSystemData::PlaceConverted(Ref<PlayerData> player, Ref<Item> body, bool asAssistant,
                                                    std::string gameSceneId, float x, float y, float z,
                                                    Direction direction) {
    // GetZombie also makes sure that the cache exists, which the direct uses of it below rely on.
    const Ref<ZombieWgoData> stored = GetZombie(body->UniqueId());
    if (!stored) throw InvalidOperationException(Format("No stored zombie [{0}] to place", body->UniqueId().Id()));
    zombieDrops.Remove(stored);
    // The old record leaves the list and the cache before its replacement is entered, so the two
    // don't collide even if they share an id.
    cache->Remove(stored->UniqueId());
    const Vector3 position{x, y, z};
    const Ref<ZombieWgoData> placed = asAssistant
                                          ? stored->CreateAssistantFromThis(position, gameSceneId, direction)
                                          : stored->CreateCommonZombieFromThis(position, gameSceneId, direction);
    MainGame::GetWorldData()->AddWgoData(placed);
    // Registered under the id of the new record, which is the one now in the world; the old record
    // is no longer listed.
    cache->Add(placed->UniqueId(), placed);
    zombieOnSceneWgoIds.Add(placed->UniqueId());
    if (player) player->RemoveOverheadItem(body);
    return placed;
}

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameSceneAsAssistant(Ref<PlayerData> player,
                                                                              Ref<Item> zombieItem,
                                                                              std::string gameSceneId, float x, float y,
                                                                              float z, Direction direction) {
    const Ref<Item> body = ResolveOverheadZombieItem(player, zombieItem);
    if (!body) throw InvalidOperationException("No zombie to place");
    return PlaceConverted(player, body, true, std::move(gameSceneId), x, y, z, direction);
}

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameSceneAsCommon(Ref<PlayerData> player, Ref<Item> zombieItem,
                                                                           std::string gameSceneId, float x, float y,
                                                                           float z, Direction direction) {
    const Ref<Item> body = ResolveOverheadZombieItem(player, zombieItem);
    if (!body) throw InvalidOperationException("No zombie to place");
    const Ref<ZombieWgoData> stored = GetZombie(body->UniqueId());
    // A zombie that is already common is placed as the same record, without a conversion. An
    // unknown one goes on to PlaceConverted, which throws for it.
    if (stored && stored->id == COMMON_ID) {
        return PutZombieFromStoreToGameSceneFromPlayer(player, body, std::move(gameSceneId), x, y, z, direction);
    }
    return PlaceConverted(player, body, false, std::move(gameSceneId), x, y, z, direction);
}

Ref<ZombieWgoData> ZombieSystemData::PutZombieFromStoreToGameSceneAsGardener(Ref<PlayerData> player,
                                                                             Ref<Item> zombieItem,
                                                                             std::string gameSceneId, float x, float y,
                                                                             float z, Direction direction) {
    // A gardener is placed exactly like a common zombie; nothing here marks it as a gardener.
    return PutZombieFromStoreToGameSceneAsCommon(std::move(player), std::move(zombieItem), std::move(gameSceneId), x, y,
                                                 z, direction);
}

// After a load

void ZombieSystemData::PrepareForGame() {
    // Builds the cache first, so repeats are gone from zombieDrops and no stored zombie is
    // prepared twice.
    Cache();
    for (const Ref<ZombieWgoData> zombie : zombieDrops) zombie->PrepareForGame();
}

void ZombieSystemData::ResumeCrafterWorkAfterLoad() {
    for (const SGuid uniqueId : zombieOnSceneWgoIds) {
        // The role object is made just for this call on the zombie's record. Ids without a known
        // zombie are skipped.
        if (const Ref<ZombieWgoData> zombie = GetZombie(uniqueId))
            ZombieCrafterRole(*zombie).TryResumeCrafterWorkAfterLoad();
    }
}

void ZombieSystemData::AddPlacedZombie(const Ref<ZombieWgoData>& zombie) {
    // Registering the same zombie again keeps a single id, while Set lets the newest record take
    // over the cache entry. An unbuilt cache is left alone, as the build reads this list anyway.
    if (!zombieOnSceneWgoIds.Contains(zombie->UniqueId())) zombieOnSceneWgoIds.Add(zombie->UniqueId());
    if (cache) cache->Set(zombie->UniqueId(), zombie);
}

}  // namespace hollowmere
