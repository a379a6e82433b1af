/*
 * Takes a crafter off its station through one shared routine, whose flag selects the order of
 * steps for a quarry or an auto-crafter. Both orders cut the craft handler, zone orders and
 * activity first, and choose the drop position while the station is still attached. They differ in
 * when the waiting craft is finished and when the body falls.
 */
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

// Old saves put crafters on quarries and on zombie-served auto-crafters, which no crafter works any more. Each such
// crafter is taken off its station, laid beside it as its body and stored.

namespace {

constexpr float DROP_HEIGHT = 0.1f;

// True just for a result that waits to be picked up; a craft that IsRemovingDestroyCraft reports
// is left unfinished even in that status.
bool ShouldFinishBeforeLeaving(const Ref<CraftComponent>& craft) {
    return craft && !craft->IsRemovingDestroyCraft() && craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp;
}

void DropAt(const Ref<Item>& item, const std::string& sceneId, Vector3 at) {
    if (item && !item->IsEmpty()) MainGame::Instance()->dropSystem->DropItem(item, sceneId, at);
}

}  // namespace

void ZombieWgoData::MigrateCrafterFromAutoCrafterWorkbench() { MigrateCrafterOffStation(false); }

void ZombieWgoData::MigrateCrafterFromQuarry() { MigrateCrafterOffStation(true); }

// A quarry's waiting output and the crafter's body fall beside it before the quarry lets the crafter go.
void ZombieWgoData::MigrateCrafterOffStation(bool fromQuarry) {
    const Ref<WgoData> station = AttachedWgoData();
    const Ref<CraftComponent> craft = station ? station->GetCraftComponent() : nullptr;
    // Decided once, up front, because the steps below can change the craft's status and the quarry
    // branch still needs the original answer.
    const bool finish = ShouldFinishBeforeLeaving(craft);
    // An auto-crafter's craft is finished while the crafter's handler is still attached; a
    // quarry's has to wait until its output has been dropped.
    if (finish && !fromQuarry) craft->TryFinishCurCraft();

    if (craft) UnsubscribeCrafterCraft(craft);
    if (const Ref<WorldZoneData> zone = GetWorldZoneData()) {
        UnsubscribeZoneOrders();
        zone->ClearOrders(crafterOrders.Snapshot());
    }
    ZombieCrafterRole(*this).CrafterStopCraftActivity();
    crafterOrderedCraftId.clear();
    crafterOrders.Clear();

    const Vector3 dropAt = GetMigrationBodyDropPosition(station, uniqueId);
    if (fromQuarry && finish) {
        // finish implies a craft and with it a station, so neither is tested again here.
        const Ref<Inventory> output = station->CraftableObjectCraftInventory();
        // The stacks are listed before Clear empties the inventory, then dropped from that list.
        // Finishing the craft comes last, when the output has already left the inventory.
        const List<Ref<Item>> stacks = output ? output->Data()->GetInventory().Snapshot() : List<Ref<Item>>();
        if (output) output->Clear();
        for (const Ref<Item>& stack : stacks) DropAt(stack, WorldId(), dropAt);
        craft->TryFinishCurCraft();
    }
    if (fromQuarry) DropAt(zombieItem, WorldId(), dropAt);
    if (station) station->ClearWorker();
    ClearAttachment();
    // Here the body falls only after the station and the crafter have let go of each other.
    if (!fromQuarry) DropAt(zombieItem, WorldId(), dropAt);

    SetPosition(dropAt);
    MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStore(this);
}

// Beside the station: its free dock point nearest to its middle, a little above the ground.
Vector3 ZombieWgoData::GetMigrationBodyDropPosition(const Ref<WgoData>& station, SGuid occupantId) {
    const Vector3 lift{0, DROP_HEIGHT, 0};
    // With no station there is no place to measure from, so the result is the lift alone, (0, 0.1,
    // 0). A station at (4, 0, 7) without a suitable dock point gives (4, 0.1, 7).
    if (!station) return lift;
    const Ref<WgoPartData> part = station->MainWgoPartData();
    if (!part) return station->Position() + lift;
    const Ref<DockPointData> occupied = part->GetOccupiedDockPointBy(occupantId);
    const auto targetable = [](const Ref<DockPointData>& dock, Vector3) {
        return dock->BakedData() && !dock->BakedData()->DisableTargetingForCaretaker();
    };
    const auto freeOfOccupant = [&](const Ref<DockPointData>& dock, Vector3 from) {
        return targetable(dock, from) && dock != occupied;
    };
    using Availability = DockPointData::Availability;
    using Filter = DockPointData::Filter;
    Ref<DockPointData> dock =
        part->GetNearestDockPoint(station, station->Position(), Availability::All, Filter::All, freeOfOccupant);
    // The first search leaves out the crafter's own dock point; this one admits it, for a station
    // where no other point qualifies.
    if (!dock)
        dock = part->GetNearestDockPoint(station, station->Position(), Availability::All, Filter::All, targetable);
    return (dock ? station->GetDockPointDataWorldPosition(dock) : station->Position()) + lift;
}

}  // namespace hollowmere
