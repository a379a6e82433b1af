/*
 * Walks the zombies of a save, stored and placed, and repairs those whose work, equipment or cargo
 * no longer fits. Two kinds of traversal feed the repairs: a list of placed zombies gathered
 * beforehand, and a resumable walk that yields stored zombies first and then those in the scenes.
 * Repairs that put things on the ground need the running drop system, and those that sort items
 * need the game balance loaded. Exceptions from a harvest lookup, a gardener's release or a cargo
 * lookup are caught and logged, so one bad record does not stop the pass.
 */
#include <unordered_map>
#include <unordered_set>

#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

// The repairs of zombie workers that an older release left in a state the game can no longer run.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

// The matches go into a list of their own, so a caller can remove objects from the scenes while
// looping over the result.
List<Ref<ZombieWgoData>> PlacedZombies(const Ref<GameSave>& save,
                                       const std::function<bool(const ZombieWgoData&)>& match) {
    List<Ref<ZombieWgoData>> found;
    for (const Ref<WgoData>& wgo : AllWgos(save)) {
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(wgo);
        if (zombie && match(*zombie)) found.Add(zombie);
    }
    return found;
}

// Each zombie once, by the identity of its record.
template <class Visit>
void ForEachDistinctZombie(SaveFixContext& ctx, Visit visit) {
    std::unordered_set<SGuid> met;
    ZombieWalk walk = EnumerateZombies(ctx);
    while (const Ref<ZombieWgoData> zombie = walk.Next()) {
        // Zombies without an id are skipped, since they can't be told apart. Insertion fails for
        // an id already met, and as the walk starts with the stored zombies, a stored record wins
        // over a placed one with the same id.
        if (zombie->UniqueId().IsEmpty() || !met.insert(zombie->UniqueId()).second) continue;
        visit(zombie);
    }
}

// An empty id or a missing world gives an empty result without asking the world.
Ref<WgoData> FindInWorld(SaveFixContext& ctx, SGuid uniqueId) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    return world && !uniqueId.IsEmpty() ? world->GetWgoData(uniqueId) : Ref<WgoData>();
}

// A lookup that throws counts as not found: the error is logged and wgo is cleared, so the caller
// drops the activity just as it would for a missing object.
bool FindsHarvest(SaveFixContext& ctx, const Ref<ZombieHPActivity>& activity, Ref<WgoData>& wgo) {
    try {
        wgo = FindInWorld(ctx, activity->wgoUniqueId);
    } catch (const std::exception& error) {
        ctx.LogWarning(Format("Zombie HP activity wgo [{0}] is unreadable: {1}", activity->wgoUniqueId, error.what()));
        wgo = {};
    }
    return static_cast<bool>(wgo);
}

// The activity has already left the list when this runs. An exception here is only logged, so the
// remaining activities still get checked.
void ReleaseFromBrokenHarvest(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie,
                              const Ref<ZombieHPActivity>& activity) {
    try {
        zombie->AbortFailedGardenerHPWork(activity, false);
    } catch (const std::exception& error) {
        ctx.LogWarning(
            Format("Failed to release gardener [{0}] from a broken harvest: {1}", zombie->UniqueId(), error.what()));
    }
}

// Whether the activity was dropped.
bool DropIfBroken(SaveFixContext& ctx, CraftSystemData& crafts, int index,
                  const std::unordered_map<SGuid, Ref<ZombieWgoData>>& zombies) {
    // This Ref is a copy, because the activity is still needed for the log line and the release
    // after its entry is removed from the list.
    const Ref<ZombieHPActivity> activity = crafts.ZombieHPActivities()[index];
    if (!activity) {
        crafts.RemoveHPActivityAt(index);
        return true;
    }
    const auto zombieEntry = zombies.find(activity->zombieUniqueId);
    const Ref<ZombieWgoData> zombie = zombieEntry != zombies.end() ? zombieEntry->second : Ref<ZombieWgoData>();
    Ref<WgoData> wgo;
    const bool foundWgo = FindsHarvest(ctx, activity, wgo);
    // An activity stays only if all of these hold: its zombie is known, its object is found and
    // has both an HP component and a definition, and the zombie has a body item. One failure is
    // enough to drop it.
    if (zombie && foundWgo && wgo->HpComponent() && wgo->Definition() && HasBodyItem(zombie)) return false;
    crafts.RemoveHPActivityAt(index);
    ctx.Log(Format("Dropped zombie HP activity. zombie [{0}] wgo [{1}] foundZombie [{2}] foundWgo [{3}]",
                   activity->zombieUniqueId, activity->wgoUniqueId, static_cast<bool>(zombie), foundWgo));
    // The zombie may be known even though its target is gone; it then has to be let go of the work
    // that was just removed.
    if (zombie) ReleaseFromBrokenHarvest(ctx, zombie, activity);
    return true;
}

// Only an empty attachment id counts. A transporter whose id is set but leads to no object is not
// matched here.
bool IsOrphanedTransporter(const ZombieWgoData& zombie) {
    return zombie.zombieType == ZombieType::ConveyorTransporter && zombie.attachedWgoDataUniqueId.IsEmpty();
}

void DropCarriedItem(const Ref<ZombieWgoData>& zombie, const Ref<DropSystem>& drops) {
    const Ref<Item> carried = zombie->ConveyorTransporterPortableItem();
    if (!carried || carried->IsEmpty()) return;
    drops->DropItem(carried, zombie->WorldId(), zombie->Position());
    // Emptying the slot after the drop keeps the item from existing both on the ground and in the
    // zombie's hands.
    zombie->SetConveyorTransporterPortableItem(Item::Empty());
}

// Turns a placed transporter into a stored zombie. The world id is checked before anything
// changes, because both drops need it. The zombie is then released and taken out of its scene, and
// only after that do the registry lists change. Returns true only when the whole move went
// through.
bool StoreDroppedTransporter(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, const Ref<DropSystem>& drops) {
    if (zombie->WorldId().empty()) {
        ctx.LogWarning(Format("Orphaned conveyor transporter [{0}] has no world id, skip", zombie->UniqueId()));
        return false;
    }
    DropCarriedItem(zombie, drops);
    // A missing body item is only warned about; the zombie is still released and stored.
    if (!HasBodyItem(zombie))
        ctx.LogWarning(Format("Orphaned conveyor transporter [{0}] has no body item", zombie->UniqueId()));
    else
        drops->DropItem(zombie->ZombieItem(), zombie->WorldId(), zombie->Position());
    zombie->ReleaseOrphanedConveyorTransporter();
    if (!ctx.RemoveWgoData(zombie->UniqueId())) {
        ctx.LogWarning(
            Format("Failed to remove orphaned conveyor transporter [{0}] from the scene", zombie->UniqueId()));
        return false;
    }
    // No null check is needed here, as the calling repair returns early when the save has no
    // zombie system data.
    const Ref<ZombieSystemData>& registry = ctx.GameSave()->zombieSystemData;
    // The id leaves the on-scene list and the record joins the stored ones, so a later walk meets
    // this zombie in its stored part.
    registry->zombieOnSceneWgoIds.Remove(zombie->UniqueId());
    registry->zombieDrops.AddUnique(zombie);
    ctx.Log(Format("Dropped orphaned conveyor transporter [{0}] at [{1}] {2}", zombie->UniqueId(), zombie->WorldId(),
                   zombie->Position()));
    return true;
}

bool IsQuarry(const Ref<WgoData>& station) {
    const Ref<WGODef> definition = station->Definition();
    return definition && definition->interactionType == WGODef::InteractionType::ZombieCarrier;
}

}  // namespace

// Each call returns the next zombie, and an empty Ref means the walk is over. The position lives
// in the walk itself, so a loop can simply call this until it gets nothing.
Ref<ZombieWgoData> ZombieWalk::Next() {
    if (!save) return {};
    if (!storedDone) {
        if (Ref<ZombieWgoData> stored = NextStored()) return stored;
        storedDone = true;
        // Both parts of the walk share this index. Without the reset, the first scene would be
        // entered at the position where the stored list ended, and its first objects would be
        // missed.
        index = 0;
    }
    return NextPlaced();
}

Ref<ZombieWgoData> ZombieWalk::NextStored() {
    const Ref<ZombieSystemData>& registry = save->zombieSystemData;
    if (!registry) return {};
    while (index < registry->zombieDrops.Count()) {
        // The index moves on before the return, so the next call starts after this zombie. Empty
        // entries are passed over.
        if (Ref<ZombieWgoData> zombie = registry->zombieDrops[index++]) return zombie;
    }
    return {};
}

Ref<ZombieWgoData> ZombieWalk::NextPlaced() {
    const Ref<WorldData>& world = save->worldData;
    if (!world) return {};
    // Returning from inside the loop keeps both indexes, so the next call resumes in the same
    // scene. If a scene holds a tree and then a zombie, the zombie is returned with index at 2;
    // the next call finds that scene finished and goes on to the next one from 0.
    for (; sceneIndex < world->gameSceneDataList.Count(); ++sceneIndex, index = 0) {
        const Ref<GameSceneData> scene = world->gameSceneDataList[sceneIndex];
        if (!scene) continue;
        while (index < scene->wgoDataList.Count()) {
            if (Ref<ZombieWgoData> zombie = As<ZombieWgoData>(scene->wgoDataList[index++])) return zombie;
        }
    }
    return {};
}

ZombieWalk EnumerateZombies(SaveFixContext& ctx) { return ZombieWalk(ctx.GameSave()); }

void DropOrphanedConveyorTransporters(SaveFixContext& ctx) {
    const Ref<DropSystem> drops = RunningDropSystem();
    // Checked once up front, so that no transporter is touched unless its items can be dropped and
    // its record can be stored.
    if (!drops || !ctx.GameSave()->worldData || !ctx.GameSave()->zombieSystemData) return;
    int dropped = 0;
    for (const Ref<ZombieWgoData>& zombie : PlacedZombies(ctx.GameSave(), IsOrphanedTransporter)) {
        if (StoreDroppedTransporter(ctx, zombie, drops)) ++dropped;
    }
    if (dropped > 0) ctx.Log(Format("Dropped {0} orphaned conveyor transporter(s)", dropped));
}

void SplitZombieHandIntoToolAndWeapon(SaveFixContext& ctx) {
    if (!ctx.GameSave()) return;
    if (!GameBalance::Me()) {
        ctx.LogError("Game balance is not loaded, skip zombie hand slot split");
        return;
    }
    int moved = 0;
    ForEachDistinctZombie(ctx, [&](const Ref<ZombieWgoData>& zombie) {
        if (!zombie->TryMoveEquippedWeaponOutOfHandSlot()) return;
        // The weapon is read after the move, so this is the one now in the weapon slot; if there
        // is none, the log shows an empty id.
        const Ref<Item> weapon = zombie->Weapon();
        ctx.Log(Format("Zombie [{0}] weapon [{1}] moved from the hand slot to the weapon slot", zombie->UniqueId(),
                       weapon ? weapon->id : std::string()));
        ++moved;
    });
    if (moved > 0) ctx.Log(Format("Moved {0} zombie weapon(s) from the hand slot to the weapon slot", moved));
}

void DropBrokenZombieHPActivities(SaveFixContext& ctx) {
    const Ref<CraftSystemData>& crafts = ctx.GameSave()->craftSystemData;
    if (!crafts || crafts->ZombieHPActivities().IsEmpty()) return;
    std::unordered_map<SGuid, Ref<ZombieWgoData>> zombies;
    ZombieWalk walk = EnumerateZombies(ctx);
    while (const Ref<ZombieWgoData> zombie = walk.Next()) {
        Guid guid;
        // Only ids that parse as a GUID are entered. try_emplace keeps the first zombie met under
        // an id, so again a stored record comes before a placed one.
        if (TryGetGuid(zombie->UniqueId(), guid)) zombies.try_emplace(zombie->UniqueId(), zombie);
    }
    int dropped = 0;
    // Goes from the end because entries are removed on the way. With three activities, removing
    // index 1 moves the last one to index 1, and that one has already been checked.
    for (int i = crafts->ZombieHPActivities().Count() - 1; i >= 0; --i) {
        if (DropIfBroken(ctx, *crafts, i, zombies)) ++dropped;
    }
    if (dropped > 0) ctx.Log(Format("Dropped {0} zombie HP activity(s) that could not harvest", dropped));
}

void MigrateCraftersFromOrderWorkbenchesAndQuarries(SaveFixContext& ctx) {
    const List<Ref<ZombieWgoData>> crafters = PlacedZombies(ctx.GameSave(), [](const ZombieWgoData& zombie) {
        return zombie.zombieType == ZombieType::Crafter && !zombie.attachedWgoDataUniqueId.IsEmpty();
    });
    int fromQuarries = 0;
    int fromWorkbenches = 0;
    for (const Ref<ZombieWgoData>& crafter : crafters) {
        const Ref<WgoData> station = crafter->AttachedWgoData();
        // The attachment id is set but leads to no station, so the crafter is left as it is.
        if (!station) continue;
        // The quarry test comes first, so a station that passes both tests is handled and counted
        // as a quarry. Crafters at any other station keep their place.
        if (IsQuarry(station)) {
            crafter->MigrateCrafterFromQuarry();
            ctx.Log(Format("Migrated crafter [{0}] off quarry [{1}]", crafter->UniqueId(), station->id));
            ++fromQuarries;
        } else if (AutoCrafterOrderPlacer::IsOperatedByZombie(station)) {
            crafter->MigrateCrafterFromAutoCrafterWorkbench();
            ctx.Log(Format("Migrated crafter [{0}] off order workbench [{1}]", crafter->UniqueId(), station->id));
            ++fromWorkbenches;
        }
    }
    if (fromQuarries > 0 || fromWorkbenches > 0) {
        ctx.Log(Format("Migrated {0} quarry crafter(s) and {1} order-workbench crafter(s) to the store", fromQuarries,
                       fromWorkbenches));
    }
}

// Finds a place for cargo a gardener could not take: on the ground beside a zombie that stands in
// the world, otherwise with the player, otherwise only a warning.
void PlaceGardenCargoOverflow(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, const Ref<Item>& item) {
    const Ref<DropSystem> drops = RunningDropSystem();
    bool onScene = false;
    try {
        // A lookup that throws leaves onScene false, so the item goes on to the player instead.
        // Requiring the drop system here is what lets the branch below use it without a check.
        onScene = FindInWorld(ctx, zombie->UniqueId()) && !zombie->WorldId().empty() && drops;
    } catch (const std::exception& error) {
        ctx.LogWarning(
            Format("Garden cargo overflow: could not look up zombie [{0}]: {1}", zombie->UniqueId(), error.what()));
    }
    if (onScene) {
        drops->DropItem(item, zombie->WorldId(), zombie->Position());
        ctx.Log(Format("Dropped garden cargo overflow [{0} x{1}] near zombie [{2}]", item->id, item->Count(),
                       zombie->UniqueId()));
    } else if (ctx.GameSave()->playerData) {
        GiveItem(ctx, item->id, item->Count());
    } else {
        ctx.LogWarning(
            Format("Garden cargo overflow [{0} x{1}] from zombie [{2}] was not placed: zombie is not on a "
                   "scene and there is no player",
                   item->id, item->Count(), zombie->UniqueId()));
    }
}

void MoveGardenItemsFromBodiesToGardenerCargo(SaveFixContext& ctx) {
    if (!ctx.GameSave()) return;
    if (!GameBalance::Me()) {
        ctx.LogError("Game balance is not loaded, skip gardener cargo migration");
        return;
    }
    int moved = 0;
    int overflow = 0;
    ForEachDistinctZombie(ctx, [&](const Ref<ZombieWgoData>& zombie) {
        if (zombie->id == "zmb_wild_mob_allie") return;
        int movedHere = 0;
        // The call fills movedHere and returns the items that did not fit. It runs once, before
        // the first pass of the loop, so movedHere is final even when nothing is handed back.
        for (const Ref<Item>& handedBack : zombie->MoveGardenItemsFromBodyToCargo(movedHere)) {
            if (!handedBack || handedBack->IsEmpty()) continue;
            // Counts pieces, not stacks: two returned items of 3 and 2 pieces add 5.
            overflow += handedBack->Count();
            PlaceGardenCargoOverflow(ctx, zombie, handedBack);
        }
        moved += movedHere;
    });
    if (moved > 0 || overflow > 0) {
        ctx.Log(Format("Moved {0} garden item(s) from zombie bodies into gardener cargo, {1} did not fit", moved,
                       overflow));
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
