/*
 * Gives the repairs their common ground: finding world objects in all scenes, handing items to the
 * player, and cutting the links to an object that leaves the world. Items go to the inventory as
 * far as they fit, and the remainder goes through the running game's drop system to a spot in
 * front of the player. Searches skip null scenes and null objects, so their callers receive usable
 * references. The clean-up functions edit the lists held by the save in place, which is why they
 * walk them from the end.
 */
#include <algorithm>

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

// The routines that several repairs of the code fix pass share.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

// In front of the player: the facing's x goes to x and its y to z.
Vector3 InFrontOfPlayer(const Ref<PlayerData>& player) {
    const Vector2 facing = player->GetDirection();
    const Vector3 position = player->Position();
    return {position.x + facing.x, position.y, position.z + facing.y};
}

void DropLeftover(const Ref<PlayerData>& player, std::string_view itemId, int leftover) {
    const Ref<DropSystem> drops = RunningDropSystem();
    // Without a running drop system the leftover has nowhere to go, so it is reported with its id
    // and count and nothing is created.
    if (!drops) {
        SaveFixContext::LogWarning(Format("No drop system, leftover [{0} x{1}] was not dropped", itemId, leftover));
        return;
    }
    drops->DropItem(New<Item>(std::string(itemId), leftover), player->currentGameSceneId, InFrontOfPlayer(player));
    SaveFixContext::Log(Format("Dropped leftover [{0} x{1}] (inventory full)", itemId, leftover));
}

}  // namespace

// Empty while no game instance exists, so callers test the result before they drop anything.
Ref<DropSystem> RunningDropSystem() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->dropSystem : Ref<DropSystem>();
}

// An item object that is present but empty does not count as a body.
bool HasBodyItem(const Ref<ZombieWgoData>& zombie) {
    return zombie && zombie->ZombieItem() && !zombie->ZombieItem()->IsEmpty();
}

// Makes no check for room or for a null inventory; GiveItem settles both before it calls this.
void AddItemsToInventory(const Ref<Inventory>& inventory, std::string_view itemId, int count) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<ItemDef> definition = balance ? balance->GetDataOrNull<ItemDef>(itemId) : Ref<ItemDef>();
    // A definition with a stack size of one needs a separate item per unit: a count of 3 makes
    // three adds of 1. Other stack sizes, and ids for which no definition is found, go in as one
    // item that carries the whole count.
    if (definition && definition->stackCount == 1) {
        for (int i = 0; i < count; ++i) inventory->AddItemToInventory(New<Item>(std::string(itemId), 1));
        return;
    }
    inventory->AddItemToInventory(New<Item>(std::string(itemId), count));
}

// Splits the count between inventory and ground. With a count of 12 and room for 5, 5 are added
// and 7 are dropped; without an inventory nothing fits and all 12 are dropped. A count below 1 or
// a save without a player does nothing.
void GiveItem(SaveFixContext& ctx, std::string_view itemId, int count) {
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (count < 1 || !player) return;
    const Ref<Inventory> inventory = player->GetInventory();
    int fitting = 0;
    if (inventory) {
        const Ref<Item> probe = New<Item>(std::string(itemId), count);
        // The clamp keeps the result between 0 and count, so the leftover worked out below can be
        // neither negative nor larger than what was asked for.
        fitting = std::clamp(inventory->Data()->CanAddItemCountToInventory(probe, count, true), 0, count);
    }
    if (fitting > 0) {
        AddItemsToInventory(inventory, itemId, fitting);
        ctx.Log(Format("Gave [{0} x{1}]", itemId, fitting));
    }
    if (count - fitting >= 1) DropLeftover(player, itemId, count - fitting);
}

// Returns a list of its own, so a repair can remove objects from the scenes while it walks the
// result.
List<Ref<WgoData>> AllWgos(const Ref<GameSave>& save) {
    List<Ref<WgoData>> wgos;
    if (!save || !save->worldData) return wgos;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            if (wgo) wgos.Add(wgo);
        }
    }
    return wgos;
}

// Searches the scenes directly instead of through AllWgos, so it can stop at the first match
// without building a list.
bool HasAnyWgoWithId(const Ref<GameSave>& save, std::span<const std::string_view> wgoIds) {
    if (!save || !save->worldData || wgoIds.empty()) return false;
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            if (wgo && ContainsWgoId(wgo->id, wgoIds)) return true;
        }
    }
    return false;
}

bool ContainsWgoId(std::string_view wgoId, std::span<const std::string_view> wgoIds) {
    return std::ranges::find(wgoIds, wgoId) != wgoIds.end();
}

// Only ever raises the value. With a target of 2, a current 1 becomes 2, while a current 3 stays
// and nothing is logged.
void SetResAtLeast(SaveFixContext& ctx, const Ref<PlayerData>& player, std::string_view resId, float target) {
    if (!player) return;
    const float current = player->GetRes(resId);
    if (current >= target) return;
    player->SetRes(resId, target);
    ctx.Log(Format("[{0}] {1} -> {2}", resId, current, target));
}

bool TryGetGuid(const SGuid& id, Guid& guid) {
    // The output is written even when the function returns false, so the caller's earlier value is
    // gone either way.
    guid = id.GetGuid();
    return !guid.IsEmpty();
}

float DistanceXzSq(Vector3 a, Vector3 b) { return SaveFixContext::DistanceXzSq(a, b); }

bool IsInWgoGroup(const Ref<WgoData>& wgo, std::string_view wgoGroup) {
    if (!wgo) return false;
    const Ref<GameBalance> balance = GameBalance::Me();
    // Either source is enough: the group table of the balance, or the group named in the object's
    // own definition, which is also used when no balance is loaded.
    if (balance && balance->HasWgoIdByGroup(wgoGroup, wgo->id)) return true;
    const Ref<WGODef> definition = wgo->Definition();
    return definition && definition->wgoGroup == wgoGroup;
}

void RemoveDelayedSpawnReferences(SaveFixContext& ctx, SGuid uniqueId) {
    const Ref<WgoDelayedSpawnSystemData>& delayedSpawns = ctx.GameSave()->wgoDelayedSpawnSystemData;
    if (!delayedSpawns) return;
    List<Ref<SpawnDelayedObject>>& entries = delayedSpawns->spawnDelayedObjects;
    // Walking backwards keeps the index valid, since a removal shifts only the entries that were
    // already visited.
    for (int i = entries.Count() - 1; i >= 0; --i) {
        const Ref<SpawnDelayedObject> entry = entries[i];
        // Null entries are removed along the way, whichever id was asked for.
        if (!entry) {
            entries.RemoveAt(i);
            continue;
        }
        SGuid target = entry->wgoUniqueId;
        // An entry may carry the object's data without an id of its own, so the id is then taken
        // from that data.
        if (target.IsEmpty() && entry->wgoData) target = entry->wgoData->UniqueId();
        if (target == uniqueId) entries.RemoveAt(i);
    }
}

void RemoveDelayedEventReferences(SaveFixContext& ctx, SGuid uniqueId) {
    const Ref<WgoDelayedEventSystemData>& delayedEvents = ctx.GameSave()->wgoDelayedEventSystemData;
    if (!delayedEvents) return;
    List<SGuid>& ids = delayedEvents->wgoUniqueIds;
    for (int i = ids.Count() - 1; i >= 0; --i) {
        if (ids[i] == uniqueId) ids.RemoveAt(i);
    }
}

void RemoveDelayedEventReference(SaveFixContext& ctx, SGuid uniqueId) { RemoveDelayedEventReferences(ctx, uniqueId); }

void RemoveZombieOnSceneReferences(SaveFixContext& ctx, SGuid uniqueId) {
    const Ref<ZombieSystemData>& zombies = ctx.GameSave()->zombieSystemData;
    if (!zombies) return;
    List<SGuid>& ids = zombies->zombieOnSceneWgoIds;
    for (int i = ids.Count() - 1; i >= 0; --i) {
        if (ids[i] == uniqueId) ids.RemoveAt(i);
    }
}

// Needs a non-null object. The dangling reference check comes last, so that it runs on lists from
// which the three removals have already taken this id.
void ForgetRemovedWgoReferences(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    RemoveDelayedSpawnReferences(ctx, wgo->UniqueId());
    RemoveDelayedEventReferences(ctx, wgo->UniqueId());
    RemoveZombieOnSceneReferences(ctx, wgo->UniqueId());
    ctx.WarnAboutDanglingReferences(wgo->UniqueId(), wgo->id);
}

}  // namespace hollowmere::SaveCodeFixes_Helper
