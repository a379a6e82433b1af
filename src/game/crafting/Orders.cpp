/*
 * Carries out the work that a station or a crafter zombie asks for, by moving items between an
 * executor and a craft inventory. An order keeps only ids and its own copy of the item, and looks
 * its target up anew each time, so a target that is gone shows up as null. CanBeTakenBy asks
 * whether a zombie suits the job, CanOrderBeExecuted whether it can be done now, and
 * TryExecuteOrder runs that check right before ExecuteOrder. Where a check returns false with an
 * empty reason, the refusal is silent. Plant and gather orders pass their check and move nothing
 * here.
 */
#include "game/crafting/Orders.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/IOrderExecutor.h"
#include "game/definitions/CraftDefBase.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(OrderBase, Object) {
    FIELD(uniqueId);
    FIELD(targetWgoUniqueId);
    FIELD(item);
    FIELD(executorUniqueId);
}

REFLECT(FinishCraftOrder, OrderBase) {}
REFLECT(StartCraftOrder, OrderBase) {}
REFLECT(DeliveryOrder, OrderBase) {}
REFLECT(PickupOrder, OrderBase) {}
REFLECT(PlantOrder, OrderBase) { FIELD(isStarGroupItem); }
REFLECT(GatherOrder, OrderBase) {}

namespace {

constexpr const char* NOT_ENOUGH_ITEMS = "player_talk_not_enough_items";
constexpr const char* NOT_ENOUGH_SPACE = "player_talk_not_enough_space";

// Null for an executor that is not a zombie, such as the player; callers use this to tell the two
// apart.
Ref<ZombieWgoData> ExecutingZombie(IOrderExecutor& executor) {
    const auto* zombieExecutor = dynamic_cast<IZombieOrderExecutor*>(&executor);
    return zombieExecutor ? zombieExecutor->Zombie() : nullptr;
}

Ref<Inventory> CraftInventoryOf(const Ref<WgoData>& station) {
    return station ? station->CraftableObjectCraftInventory() : nullptr;
}

Ref<CraftComponent> CraftOf(const Ref<WgoData>& station) { return station ? station->GetCraftComponent() : nullptr; }

// Carries over the id and count alone, so changes made to the copy by an inventory never reach the
// order's item or the stack it came from.
Ref<Item> CopyOf(const Ref<Item>& item, int count) { return New<Item>(item->id, count); }

// What the station's order placer still misses of the item; 0 without a station or a placer.
int MissingAtStation(const Ref<WgoData>& station, std::string_view itemId) {
    const Ref<AutoCrafterOrderPlacer> placer = station ? station->GetAutoCrafterOrderPlacer() : nullptr;
    return placer ? placer->GetMissingCount(itemId) : 0;
}

bool IsReadyToFinishAutoCraft(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = CraftOf(station);
    return craft && craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft;
}

// The current element waits to be started, and is an automatic craft.
bool IsWaitingAutoCraft(const Ref<WgoData>& station) {
    const Ref<CraftComponent> craft = CraftOf(station);
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    return current && !current->IsStarted() && current->Def() && current->Def()->isAuto;
}

// A pickup that empties a station whose craft waits for its worker to take the output finishes that craft.
void FinishCraftWaitingForPickUp(const Ref<WgoData>& crafter) {
    const Ref<CraftComponent> craft = CraftOf(crafter);
    // An ordinary pickup during any other status must leave the craft alone, so only this one
    // status goes on to finish it.
    if (!craft || craft->Status() != CraftComponentStatus::WaitingForWorkerPickUp) return;
    craft->TryFinishCurCraft();
    WgoDrops::DropStoredTechPoints(*crafter);
}

}  // namespace

// The base

void OrderBase::Construct(SGuid target, const Ref<Item>& orderedItem) {
    uniqueId = SGuid::NewGuid();
    targetWgoUniqueId = target;
    // Copying keeps the order's count fixed when the caller's stack later changes. Orders built
    // without an item get the empty item, which lets the methods below read GetItem() without a
    // null check.
    item = orderedItem ? New<Item>(orderedItem->id, orderedItem->Count()) : Item::Empty();
}

Ref<WgoData> OrderBase::TargetWgoData() const { return WgoDataHelpers::FindWgo(targetWgoUniqueId); }

// A station lies in the world; a zombie may lie there too, or only in the registry while it is stored.
Ref<ZombieWgoData> OrderBase::GetZombieWgoData() const {
    const Ref<WgoData> target = TargetWgoData();
    // For a station the cast gives null, and the registry is not asked: it matters only when the
    // world does not know the id.
    if (target) return As<ZombieWgoData>(target);
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save && save->zombieSystemData ? save->zombieSystemData->GetZombie(targetWgoUniqueId) : nullptr;
}

Ref<WgoData> OrderBase::GetRelatedWgoData() const {
    // A zombie attached to nothing yields null here, not the zombie itself.
    if (const Ref<ZombieWgoData> zombie = GetZombieWgoData()) return zombie->AttachedWgoData();
    return TargetWgoData();
}

bool OrderBase::IsTargetServicedBy(const Ref<ZombieWgoData>& zombie) const {
    if (!zombie) return false;
    // A crafter zombie is served by caretakers alone, while for a station the order placer decides
    // which types of zombie may operate it.
    if (GetZombieWgoData()) return zombie->GetZombieType() == ZombieType::Caretaker;
    return AutoCrafterOrderPlacer::CanBeOperatedBy(TargetWgoData(), zombie->GetZombieType());
}

bool OrderBase::TryExecuteOrder(IOrderExecutor& executor, std::string& reasonIfNot) {
    // Executing relies on this check having just passed: a delivery to a crafter, for example,
    // removes the item without asking again whether the executor has it.
    const bool canBeExecuted = CanOrderBeExecuted(executor, reasonIfNot);
    if (canBeExecuted) ExecuteOrder(executor);
    return canBeExecuted;
}

void OrderBase::ExecuteOrder(IOrderExecutor&) { Log::Error("ExecuteOrder is not implemented"); }

bool OrderBase::CanOrderBeExecuted(IOrderExecutor&, std::string& reasonIfNot) {
    reasonIfNot = "CanOrderBeExecuted is not implemented";
    Log::Error(reasonIfNot);
    return false;
}

std::string OrderBase::GetInteractionHint() const {
    Log::Error("GetInteractionHint is not implemented");
    return {};
}

std::string OrderBase::GetStatusIcon() const {
    Log::Error("GetStatusIcon is not implemented");
    return {};
}

// Finishing an automatic craft

bool FinishCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const {
    return IsTargetServicedBy(zombie) && IsReadyToFinishAutoCraft(TargetWgoData());
}

bool FinishCraftOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    reasonIfNot.clear();
    // Leaves the reason empty: the craft is not ready, which is no shortage on the executor's
    // side.
    if (!IsReadyToFinishAutoCraft(TargetWgoData())) return false;
    // Tests the order's own item only. The real outputs may be more or different, so ExecuteOrder
    // asks again for each of them.
    if (executor.CanAddItem(GetItem())) return true;
    reasonIfNot = NOT_ENOUGH_SPACE;
    return false;
}

// What the executor cannot carry stays in the station, with a pickup order of its own.
void FinishCraftOrder::ExecuteOrder(IOrderExecutor& executor) {
    const Ref<WgoData> station = TargetWgoData();
    if (!station) return;
    // Finishing comes first, so that whatever it puts into the craft inventory is seen by the loop
    // below.
    station->GetCraftComponent()->TryFinishCurCraft();
    WgoDrops::DropStoredTechPoints(*station, ExecutingZombie(executor));

    const Ref<Inventory> craftInventory = CraftInventoryOf(station);
    if (!craftInventory) return;
    // The loop removes from the inventory it reads, hence the snapshot. Each stack moves whole or
    // not at all: with stacks of 3 and 2 and room for the first only, the executor gets 3 and a
    // pickup order is placed for the 2.
    for (const Ref<Item>& output : craftInventory->Data()->GetInventory().Snapshot()) {
        if (output->IsEmpty()) continue;
        if (executor.CanAddItem(output)) {
            executor.AddItem(CopyOf(output, output->Count()));
            craftInventory->RemoveItemById(output->id, output->Count());
        } else if (const Ref<WorldZoneData> zone = station->GetWorldZoneData()) {
            // A station outside any zone gets no order, and the output simply stays in it.
            zone->PlaceNewOrder(New<PickupOrder>(station->UniqueId(), output));
        }
    }
}

// Starting an automatic craft

bool StartCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const {
    return IsTargetServicedBy(zombie) && CanBeStartedBy(zombie);
}

bool StartCraftOrder::CanBeStartedBy(const Ref<ZombieWgoData>& zombie) const {
    const Ref<WgoData> station = TargetWgoData();
    if (!station || !zombie || !IsWaitingAutoCraft(station)) return false;
    const Ref<AutoCrafterOrderPlacer> placer = station->GetAutoCrafterOrderPlacer();
    // The craft may start only when the placer misses nothing, so open deliveries hold this order
    // back.
    if (!placer || placer->HasMissingIngredients()) return false;
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // The start is judged for this particular zombie, so one may be refused where another is
    // accepted.
    return craft->GetStartCraftStatusFor(zombie, station->GetCraftableMultiInventory()) == CraftStatus::OK;
}

bool StartCraftOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    reasonIfNot.clear();
    const Ref<ZombieWgoData> zombie = ExecutingZombie(executor);
    // An executor that is not a zombie is refused without a reason, so the player cannot start a
    // craft through this order.
    return zombie && CanBeStartedBy(zombie);
}

void StartCraftOrder::ExecuteOrder(IOrderExecutor& executor) {
    if (const Ref<CraftComponent> craft = CraftOf(TargetWgoData()))
        craft->TryStartCurCraft(true, ExecutingZombie(executor));
}

// Delivering

bool DeliveryOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const { return IsTargetServicedBy(zombie); }

// Goes stale when the station is gone, its craft has started or is no longer automatic, its placer
// is gone, or the item is no longer missing. A delivery to a crafter zombie never counts as stale.
bool DeliveryOrder::IsStaleWorkbenchDelivery() const {
    if (GetZombieWgoData()) return false;
    const Ref<WgoData> station = TargetWgoData();
    if (!station) return true;
    if (!IsWaitingAutoCraft(station) || !station->GetAutoCrafterOrderPlacer()) return true;
    return MissingAtStation(station, GetItem()->id) < 1;
}

bool DeliveryOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    reasonIfNot.clear();
    // Asks for the order's full count, even if the station by now needs less.
    if (!executor.HasItem(GetItem())) {
        reasonIfNot = NOT_ENOUGH_ITEMS;
        return false;
    }
    // The item is only taken once it is known to have somewhere to go.
    if (const Ref<ZombieWgoData> crafter = GetZombieWgoData())
        return static_cast<bool>(CraftInventoryOf(crafter->AttachedWgoData()));
    if (IsStaleWorkbenchDelivery()) return false;

    const Ref<WgoData> station = TargetWgoData();
    // With 5 ordered and 3 still missing, 3 are needed; an order for 2 with 3 missing gives 2.
    const int needed = Math::Min(GetItem()->Count(), MissingAtStation(station, GetItem()->id));
    const Ref<ZombieWgoData> zombie = ExecutingZombie(executor);
    // A caretaker must also hold the goods as its portable item, with the same id and at least the
    // needed count: carrying 2 when 3 are needed is refused.
    if (zombie && zombie->GetZombieType() == ZombieType::Caretaker) {
        const Ref<Item> carried = zombie->CaretakerPortableItem();
        if (!carried || carried->IsEmpty() || carried->id != GetItem()->id || carried->Count() < needed) {
            reasonIfNot = NOT_ENOUGH_ITEMS;
            return false;
        }
    }
    const Ref<Inventory> craftInventory = CraftInventoryOf(station);
    // A station without room refuses silently, since the reason for lack of space speaks of the
    // executor.
    return craftInventory && craftInventory->CanAddItemToInventory(GetItem()->id, needed);
}

// A station is given no more than it still misses.
void DeliveryOrder::ExecuteOrder(IOrderExecutor& executor) {
    if (const Ref<ZombieWgoData> crafter = GetZombieWgoData()) {
        const Ref<Inventory> craftInventory = CraftInventoryOf(crafter->AttachedWgoData());
        if (!craftInventory) return;
        executor.RemoveItem(GetItem());
        // Adding takes what fits out of this copy, so afterwards it holds the remainder. Passing
        // GetItem() instead would let the inventory alter the order itself.
        const Ref<Item> delivered = CopyOf(GetItem(), GetItem()->Count());
        craftInventory->AddItemToInventory(delivered);
        // What the crafter's station has no room for stays with the one who brought it.
        if (!delivered->IsEmpty()) executor.AddItem(delivered);
        return;
    }
    const Ref<WgoData> station = TargetWgoData();
    // Worked out before anything moves and used for both sides, so the count taken equals the
    // count offered. A station that is gone misses 0, which ends the method before the executor
    // loses anything.
    const int needed = Math::Min(GetItem()->Count(), MissingAtStation(station, GetItem()->id));
    const Ref<Inventory> craftInventory = CraftInventoryOf(station);
    if (needed < 1 || !craftInventory) return;
    // Removing and adding get separate copies, so neither call can change the count the other one
    // sees.
    executor.RemoveItem(CopyOf(GetItem(), needed));
    craftInventory->AddItemToInventory(CopyOf(GetItem(), needed));
}

// Picking up

bool PickupOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const { return IsTargetServicedBy(zombie); }

bool PickupOrder::IsStaleWorkbenchPickup() const {
    if (GetZombieWgoData()) return false;
    const Ref<Inventory> craftInventory = CraftInventoryOf(TargetWgoData());
    // A single piece left is enough to keep the order alive, even when it asks for more;
    // ExecuteOrder copes with the shortfall.
    return !craftInventory || craftInventory->Data()->GetTotalCountInInventory(GetItem()->id) < 1;
}

bool PickupOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    reasonIfNot.clear();
    // Space is tested before staleness, so a full executor hears of the lack of space even when
    // the order is stale. A stale order alone is refused without a reason.
    if (executor.CanAddItem(GetItem())) return !IsStaleWorkbenchPickup();
    reasonIfNot = NOT_ENOUGH_SPACE;
    return false;
}

void PickupOrder::ExecuteOrder(IOrderExecutor& executor) {
    const Ref<Item> wanted = GetItem();
    // For a crafter the goods leave the station it is attached to, and it is that station's craft,
    // not anything on the zombie, that may be finished afterwards.
    if (const Ref<ZombieWgoData> zombie = GetZombieWgoData()) {
        executor.AddItem(CopyOf(wanted, wanted->Count()));
        const Ref<WgoData> crafter = zombie->AttachedWgoData();
        if (const Ref<Inventory> craftInventory = CraftInventoryOf(crafter))
            craftInventory->RemoveItemById(wanted->id, wanted->Count());
        FinishCraftWaitingForPickUp(crafter);
        return;
    }

    const Ref<WgoData> station = TargetWgoData();
    const Ref<Inventory> craftInventory = CraftInventoryOf(station);
    if (!craftInventory) return;
    // Hands over what really came out, not what was asked for: with 5 wanted and pieces of 2 and 1
    // removed, the executor gets 3.
    const List<Ref<Item>> removed = craftInventory->RemoveItemById(wanted->id, wanted->Count());
    if (removed.IsEmpty()) return;
    int total = 0;
    std::string takenId;
    for (const Ref<Item>& piece : removed) {
        if (piece->IsEmpty()) continue;
        total += piece->Count();
        // The id is read from the removed pieces, the last non-empty one deciding, so the merged
        // stack assumes that they share one id.
        takenId = piece->id;
    }
    if (total < 1) return;
    executor.AddItem(New<Item>(takenId, total));
    // Reached only after something was taken and handed over; an empty station returns earlier and
    // its craft keeps waiting.
    FinishCraftWaitingForPickUp(station);
}

// Garden work: the gardener plants and gathers by its own activity.

void PlantOrder::Construct(SGuid target, const Ref<Item>& seeds, bool anyQuality) {
    // Sets the ids and the item copy. The name must be qualified, because this overload hides the
    // base one.
    OrderBase::Construct(target, seeds);
    isStarGroupItem = anyQuality;
}

bool PlantOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const {
    // Looks at the zombie's type alone and never at the target, unlike the orders for stations.
    return zombie && zombie->GetZombieType() == ZombieType::Gardener;
}

bool PlantOrder::CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) {
    // The reason only informs here: without seeds it is set, yet the result is still true, so
    // callers must go by the returned value and not by the text.
    reasonIfNot = executor.HasItem(GetItem()) ? "" : NOT_ENOUGH_ITEMS;
    return true;
}

bool GatherOrder::CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const {
    return zombie && zombie->GetZombieType() == ZombieType::Gardener;
}

bool GatherOrder::CanOrderBeExecuted(IOrderExecutor&, std::string& reasonIfNot) {
    reasonIfNot.clear();
    // Always passes, and since ExecuteOrder is empty for this order, a successful TryExecuteOrder
    // does not mean that anything was harvested.
    return true;
}

}  // namespace hollowmere
