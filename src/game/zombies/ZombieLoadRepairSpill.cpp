/*
 * Puts what a zombie carries on the ground as drops, drops the zombie's own item, and moves the
 * zombie out of the scene into the list of dropped zombies. The spill starts by settling one scene
 * and position, then picks the slots to empty by zombie type. Both slots and cargo bags go through
 * TryDropCarriedItem, whose answer decides whether the zombie lets go of the stack or keeps it.
 * Missing systems and caught exceptions are logged and end the step at hand, so a failed drop
 * leaves the load running.
 */
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieLoadRepair.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// Entries with this id are passed over when cargo is spilled: they are neither dropped nor counted
// as a failure.
constexpr std::string_view PORTER_SLOT_FILLER = "fake_porter_slot_filler";

// The leading space lets the text follow straight after the zombie's description in the log
// formats.
std::string Failure(const std::exception& exception) { return Format(" exception [{0}]", exception.what()); }

// Null when there is no game instance or it has no drop system, so callers check the result before
// dropping.
Ref<DropSystem> Drops() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->dropSystem : Ref<DropSystem>();
}

}  // namespace

// Where the zombie stands; a zombie that stands in no scene spills at its station.
void ZombieLoadRepair::TrySpillCarriedItemsAfterFailedLoad(const Ref<WgoData>& station) {
    std::string sceneId = zombie.WorldId();
    Vector3 at = zombie.Position();
    // Scene and position change together, so the point belongs to the scene it is used in. If the
    // station has no scene either, the id stays empty and TryDropCarriedItem refuses the stacks,
    // which then stay on the zombie.
    if (sceneId.empty() && station && !station->WorldId().empty()) {
        sceneId = station->WorldId();
        at = station->Position();
    }
    switch (zombie.zombieType) {
        case ZombieType::Caretaker:
        case ZombieType::Quarryman:
            // The quarryman carries in the caretaker's slot; a stack left there would be lost on its next conversion.
            return SpillPortableItem(zombie.caretakerPortableItem, sceneId, at, "carried item");
        case ZombieType::Porter: return SpillCargo(zombie.porterInventory, sceneId, at, "porter cargo");
        case ZombieType::Gardener:
            // A gardener can hold both a single stack and a cargo bag, so this case goes on to the
            // second spill.
            SpillPortableItem(zombie.caretakerPortableItem, sceneId, at, "carried item");
            return SpillCargo(zombie.gardenerCargoInventory, sceneId, at, "gardener cargo");
        case ZombieType::ConveyorTransporter:
            return SpillPortableItem(zombie.conveyorTransporterPortableItem, sceneId, at, "carried item");
        default: return;
    }
}

// The slot is taken by reference and emptied only after the drop succeeded; on a refusal or an
// exception the zombie still holds the stack.
void ZombieLoadRepair::SpillPortableItem(Ref<Item>& item, const std::string& sceneId, Vector3 at,
                                         std::string_view label) {
    if (!item) return;
    try {
        if (!item->IsEmpty() && TryDropCarriedItem(item, sceneId, at, label)) item = Item::Empty();
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to drop {0}. {1}{2}", label, zombie.DescribeForLoadLog(), Failure(exception));
    }
}

void ZombieLoadRepair::SpillCargo(Ref<Inventory>& cargo, const std::string& sceneId, Vector3 at,
                                  std::string_view label) {
    if (!cargo) return;
    try {
        const Ref<Item> bag = cargo->Data();
        // Without an item list nothing can be spilled, and the cargo reference is left as it was.
        if (!bag) {
            Log::Error("Zombie load: {0} has no item list. {1}", label, zombie.DescribeForLoadLog());
            return;
        }
        bool allHandled = true;
        // The loop walks a snapshot because stacks are removed from the bag on the way. With two
        // real stacks and one filler, both stacks are dropped and removed, the filler is skipped,
        // and the cargo is then released.
        const List<Ref<Item>> entries = bag->GetInventory().Snapshot();
        for (int index = entries.Count() - 1; index >= 0; --index) {
            const Ref<Item> entry = entries[index];
            if (!entry || entry->IsEmpty() || entry->id == PORTER_SLOT_FILLER) continue;
            if (!TryDropCarriedItem(entry, sceneId, at, label)) {
                allHandled = false;
                // One refused stack doesn't stop the others from being dropped; it only keeps the
                // bag on the zombie at the end.
                continue;
            }
            // An empty result means that nothing was taken out of the bag, so the stack counts as
            // not handled.
            if (bag->RemoveItemFromInventoryByUID(entry->UniqueId())->IsEmpty()) {
                Log::Error("Zombie load: {0} was dropped but stayed in the bag. {1} item [{2}]", label,
                           zombie.DescribeForLoadLog(), entry->id);
                allHandled = false;
            }
        }
        // Also true for a bag with nothing to drop, so an empty cargo is released too.
        if (allHandled) {
            cargo = nullptr;
        } else {
            Log::Error("Zombie load: {0} remains on the zombie because a drop failed. {1}", label,
                       zombie.DescribeForLoadLog());
        }
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to drop {0}. {1}{2}", label, zombie.DescribeForLoadLog(), Failure(exception));
    }
}

// True means that the caller may let go of the item, which is why a null or empty one succeeds. An
// exception from the drop becomes false here, so it can't cut short the loop over a cargo bag.
bool ZombieLoadRepair::TryDropCarriedItem(const Ref<Item>& item, const std::string& sceneId, Vector3 at,
                                          std::string_view label) {
    if (!item || item->IsEmpty()) return true;
    const Ref<DropSystem> drops = Drops();
    if (!drops || sceneId.empty()) {
        Log::Error("Zombie load: could not drop {0}. {1} item [{2}] world [{3}]", label, zombie.DescribeForLoadLog(),
                   item->id, sceneId);
        return false;
    }
    try {
        if (drops->DropItem(item, sceneId, at)) return true;
        Log::Error("Zombie load: DropItem returned false for {0}. {1} item [{2}]", label, zombie.DescribeForLoadLog(),
                   item->id);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to drop {0}. {1} item [{2}] exception [{3}]", label,
                   zombie.DescribeForLoadLog(), item->id, exception.what());
    }
    return false;
}

bool ZombieLoadRepair::TryDropZombieItem(const Ref<WgoData>& station) {
    if (!zombie.zombieItem) {
        Log::Error("Zombie load: zombie item is null. {0}", zombie.DescribeForLoadLog());
        return false;
    }
    const Ref<DropSystem> drops = Drops();
    if (!drops) {
        Log::Error("Zombie load: drop system is null. {0} item [{1}]", zombie.DescribeForLoadLog(),
                   zombie.zombieItem->id);
        return false;
    }
    std::string sceneId = zombie.WorldId();
    Vector3 at = zombie.Position();
    // Here the station's scene comes before the zombie's own, while carried items use the station
    // only when the zombie has no scene.
    if (station) {
        if (!station->WorldId().empty()) sceneId = station->WorldId();
        try {
            at = WgoDrops::GetDropPos(*station, zombie.zombieItem);
        } catch (const std::exception& exception) {
            Log::Error("Zombie load: drop position failed, using workstation position. {0}{1}",
                       zombie.DescribeForLoadLog(), Failure(exception));
            // A failed search for a drop position costs only the better spot; the drop still goes
            // ahead at the station itself.
            at = station->Position();
        }
    }
    // An item without a count, an id or a scene is refused before it reaches the drop system.
    if (sceneId.empty() || zombie.zombieItem->Count() <= 0 || zombie.zombieItem->id.empty()) {
        Log::Error("Zombie load: zombie item cannot be dropped. {0} item [{1}] count [{2}] world [{3}]",
                   zombie.DescribeForLoadLog(), zombie.zombieItem->id, zombie.zombieItem->Count(), sceneId);
        return false;
    }
    try {
        drops->DropItemAsDropView(zombie.zombieItem, sceneId, at);
        // Success here means that the call returned without throwing.
        return true;
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: DropItem failed. {0} item [{1}] exception [{2}]", zombie.DescribeForLoadLog(),
                   zombie.zombieItem->id, exception.what());
        return false;
    }
}

// The scene removal comes first and is checked before the lists change, so a zombie that is still
// on the scene is not also recorded as dropped.
void ZombieLoadRepair::TryMoveZombieOffScene() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<ZombieSystemData> zombies = game ? MainGame::GetZombieSystemData() : nullptr;
    const Ref<WorldData> world = game ? MainGame::GetWorldData() : nullptr;
    if (!zombies || !world) {
        Log::Error("Zombie load: could not move zombie off the scene. {0} zombieSystemNull [{1}] worldDataNull [{2}]",
                   zombie.DescribeForLoadLog(), !zombies, !world);
        return;
    }
    try {
        // A zombie that is already off the scene skips the removal and still gets its place in the
        // lists. An exception doesn't end the method; the lookup that follows decides whether to
        // go on.
        if (world->GetWgoData(zombie.UniqueId())) world->RemoveWgoDataFromGameScene(zombie.UniqueId());
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to remove zombie from the scene. {0}{1}", zombie.DescribeForLoadLog(),
                   Failure(exception));
    }
    if (world->GetWgoData(zombie.UniqueId())) {
        Log::Error("Zombie load: zombie is still on the scene after remove. {0}", zombie.DescribeForLoadLog());
        return;
    }
    try {
        // The check keeps a second run from listing the same zombie twice. If adding throws, the
        // id stays among those on the scene.
        if (!zombies->zombieDrops.Contains(&zombie)) zombies->zombieDrops.Add(&zombie);
        zombies->zombieOnSceneWgoIds.Remove(zombie.UniqueId());
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to store dropped zombie. {0}{1}", zombie.DescribeForLoadLog(),
                   Failure(exception));
    }
}

}  // namespace hollowmere
