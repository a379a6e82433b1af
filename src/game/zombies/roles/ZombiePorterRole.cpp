/*
 * Runs a porter's round trip as a chain of path completions. PorterSetOut starts the outbound
 * walk, PorterOnPathComplete picks the arrival handler, the target handler unloads and starts the
 * walk home, and the station handler tries to load and leave again. Two flags on the record hold
 * the phase: staying is 1 at the station, moving-out is 1 on the outbound leg, and both are 0 on
 * the way home. A departure changes them only after its walk has started, so a refused start
 * leaves the phase as it was.
 */
#include "game/zombies/roles/ZombiePorterRole.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PorterStationDef.h"
#include "game/definitions/WGODef.h"
#include "game/definitions/WorldZoneDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieRoleHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

// A porter carries a backpack of what its station lists from the zone's storages to another zone, along the point
// graph, and comes back. Two values of its record say where it is: waiting at the station, and on the way out.

namespace {

using StartResult = MovementComponent::StartPathResult;
using Completion = MovementComponent::CompletionState;

constexpr float PORTER_SPEED = 1.5f;
constexpr int BACKPACK_SLOTS = 4;
constexpr int BACKPACK_LAYER = 4;
// PorterCheckDeliveryStart spells this key out as a literal in the loading code, so the two
// strings have to change together.
constexpr std::string_view STAYING_AT_STATION = "is_staying_at_porter_station";
constexpr std::string_view MOVING_OUT = "is_moving_to_target_world_zone";
constexpr std::string_view STATION_POINT = "zombie_porter_station_gd_point";
// The loading code adds fillers under this same id. If the two constants differed, unloading would
// offer fillers to the receivers and would not free their slots.
constexpr std::string_view PORTER_SLOT_FILLER = "fake_porter_slot_filler";

// An empty id gives null without a lookup, and callers treat null as a route that cannot be
// walked.
Ref<GDPointData> GraphPoint(const std::string& pointId) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world && !pointId.empty() ? world->gdPointsData->GetGDPointDataById(pointId) : nullptr;
}

Ref<WorldZoneDef> ZoneDefOf(const Ref<WgoData>& record) {
    const Ref<WorldZoneData> zone = record ? record->GetWorldZoneData() : nullptr;
    return zone ? zone->Definition() : nullptr;
}

// An id without a definition counts as not big, so no filler is removed for it.
bool IsBig(std::string_view itemId) {
    const Ref<ItemDef> def = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
    return def && def->itemSize == ItemSize::Big;
}

// The four known results pass and are left to the caller. A value outside them throws here, before
// the caller has changed a flag.
void ThrowOnUnknownStart(StartResult result) {
    switch (result) {
        case StartResult::Started:
        case StartResult::AlreadyAtDestinationPoint:
        case StartResult::IncorrectMovementType:
        case StartResult::FailedToFindPath: return;
    }
    throw ArgumentOutOfRangeException(Format("StartPathResult {0}", static_cast<int>(result)));
}

}  // namespace

// Attaching

void ZombieWgoData::AttachToPorterStation(SGuid uniqueId, Ref<Item> zombie, Ref<DockPointData> dockPointData) {
    // The attachment is set first because the next line reads the station back through it. The id
    // has to resolve to a record, since station is used without a null test.
    SetAttachment(ZombieType::Porter, uniqueId, std::move(zombie));
    const Ref<WgoData> station = AttachedWgoData();
    station->TrySetWorker(this, std::move(dockPointData));
    SetGameRes(std::string(STAYING_AT_STATION), 1);
    porterInventory = Inventory::Create(BACKPACK_SLOTS);
    station->SetTriggerToAnimator("with_zombie");
    SetIsInteractable(false);
}

// Setting out

bool ZombiePorterRole::PorterSetOut() {
    const Ref<WorldZoneDef> zoneDef = ZoneDefOf(&zombie);
    const Ref<GDPointData> start = zoneDef ? GraphPoint(zoneDef->porterStartPoint) : nullptr;
    const Ref<GDPointData> end = zoneDef ? GraphPoint(zoneDef->porterEndPoint) : nullptr;
    // Both ends are resolved before anything changes, so a zone without a route leaves the porter
    // where it is.
    if (!start || !end) return false;
    // The walk runs on the point graph, so the porter is first put on the route's start point.
    zombie.SetPosition(start->Position());
    const StartResult result = zombie.GetMovementComponent()->StartPath(
        end->Position(), zombie.WorldId(), zombie.WorldId(), MovementType::GDGraph, PORTER_SPEED);
    ThrowOnUnknownStart(result);
    if (result != StartResult::Started) return false;  // the load stays in the backpack for the next check
    // With the station flag at 0, PorterCheckDeliveryStart answers false, so the porter cannot
    // load again while it is on the road.
    zombie.SetGameRes(std::string(STAYING_AT_STATION), 0);
    zombie.SetGameRes(std::string(MOVING_OUT), 1);
    if (const Ref<WgoData> station = zombie.AttachedWgoData()) station->SetTriggerToAnimator("path_anim");
    zombie.SetLayerWeightToAnimator(BACKPACK_LAYER, 1);
    zombie.SetIsInteractable(true);
    return true;
}

// A failed or cancelled walk leaves the porter where it stands, in the phase it was in.
void ZombiePorterRole::PorterOnPathComplete(Ref<MovementComponent> component) {
    if (!component || component->Completion() != Completion::Success) return;
    // The flag is still 1 on arrival at the target. PorterStartWalkBack clears it, so the next
    // successful walk is read as the arrival home.
    if (zombie.GetGameResInt(MOVING_OUT) == 1) return PorterOnCameToTargetWorldZone();
    PorterOnCameToStationWorldZone();
}

// Unloading

void ZombiePorterRole::PorterOnCameToTargetWorldZone() {
    const Ref<PorterStationDef> def = PorterStationDefinition();
    if (!def) return;
    bool toTownPalette = false;
    List<Ref<Inventory>> receivers;
    const Ref<WorldData> world = MainGame::GetWorldData();
    // Custom targets replace the target zone and are not added to it: the zone's storages are used
    // only when the list is empty.
    if (def->customTargets.IsEmpty()) {
        const Ref<WorldZoneData> target = world->GetWorldZoneDataById(def->targetWorldZone);
        if (target) {
            for (const Ref<WgoData>& storage : target->MultiInventoryWgoDatas()) {
                if (const Ref<Inventory> inventory = storage ? storage->GetInventory() : nullptr)
                    receivers.Add(inventory);
            }
        }
    } else {
        for (const std::string& targetId : def->customTargets) {
            const Ref<WgoData> target = world->GetWgoData(std::string_view(targetId));
            if (!target || !target->GetInventory()) continue;
            receivers.Add(target->GetInventory());
            const Ref<WGODef> targetDef = target->Definition();
            // One palette in the list sets the flag for the whole unloading, whichever receiver
            // the goods end up in.
            if (targetDef && targetDef->interactionType == WGODef::InteractionType::TownPalette) toTownPalette = true;
            if (targetId == "crates_small") {
                if (const Ref<WgoData> crane = world->GetWgoData(std::string_view("warehouse_crane")))
                    crane->SetTriggerToAnimator("Work");
            }
        }
    }
    // Without receivers the porter walks home still loaded, and the check at the station then
    // sends it out again because the backpack is not empty.
    if (!receivers.IsEmpty()) PorterUnloadInto(receivers, toTownPalette);
    PorterStartWalkBack();
}

// Every stack is offered first; only then does the backpack give up what was placed, with a filler for each big
// item.
void ZombiePorterRole::PorterUnloadInto(const List<Ref<Inventory>>& receivers, bool toTownPalette) {
    OrderedMap<std::string, int> placed;
    for (const Ref<Item>& stack : zombie.porterInventory->Data()->GetInventory().Snapshot()) {
        if (!stack || stack->id == PORTER_SLOT_FILLER || stack->Count() < 1) continue;
        // A copy is offered, so the backpack's own stack keeps its count until the removal below.
        // What does not fit stays in the backpack and travels home.
        const int count = ZombieRoleHelpers::TryAddItemPreferringSameItem(receivers, Item::Copy(stack));
        // Stacks with the same id are summed: two stacks of 10, of which 10 and 4 were placed,
        // lead to one removal of 14.
        if (count > 0) placed.GetOrAdd(stack->id) += count;
    }
    for (const auto& [itemId, count] : placed) {
        zombie.porterInventory->RemoveItemById(itemId, count);
        // Loading added one filler for each big item, so placing two big items also takes out two
        // fillers and frees four slots in all.
        if (IsBig(itemId)) zombie.porterInventory->RemoveItemById(PORTER_SLOT_FILLER, count);
    }
    if (toTownPalette && !placed.IsEmpty()) MainGame::Instance()->GetGameSave()->vendorSystem->TryResolveOrders();
}

void ZombiePorterRole::PorterStartWalkBack() {
    // The zone comes from the station here, not from the porter as in PorterSetOut, because the
    // porter now stands at the other end of its route.
    const Ref<WorldZoneDef> zoneDef = ZoneDefOf(zombie.AttachedWgoData());
    const Ref<GDPointData> start = zoneDef ? GraphPoint(zoneDef->porterStartPoint) : nullptr;
    if (!start) return;
    const StartResult result = zombie.GetMovementComponent()->StartPath(
        start->Position(), zombie.WorldId(), zombie.WorldId(), MovementType::GDGraph, PORTER_SPEED);
    ThrowOnUnknownStart(result);
    // Cleared only once the walk runs. If a refused start cleared it too, a later completion would
    // be taken for the arrival home.
    if (result == StartResult::Started) zombie.SetGameRes(std::string(MOVING_OUT), 0);
}

// Back at the station: off again at once when there is a load, else it waits by the post with its backpack off.
void ZombiePorterRole::PorterOnCameToStationWorldZone() {
    // This must come before the check, which answers false unless the flag is 1. PorterSetOut sets
    // it back to 0 when the porter leaves.
    zombie.SetGameRes(std::string(STAYING_AT_STATION), 1);
    if (PorterCheckDeliveryStart()) return;
    const Ref<WgoData> station = zombie.AttachedWgoData();
    // The position is set after the check, because a refused PorterSetOut may already have moved
    // the porter to the route's start.
    if (const Ref<GDPointData> point = station ? station->GetGDPointData(STATION_POINT) : nullptr)
        zombie.SetPosition(point->Position());
    zombie.SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Down));
    if (station) station->SetTriggerToAnimator("with_zombie");
    zombie.SetIsInteractable(false);
    zombie.SetLayerWeightToAnimator(BACKPACK_LAYER, 0);
}

// The view and the load repair

void ZombiePorterRole::SyncPorterBackpackLayer() {
    if (zombie.zombieType != ZombieType::Porter) return;
    // The weight is rebuilt from the stored flag: 1 gives weight 0, and any other value gives 1,
    // so the backpack shows on both legs.
    zombie.SetLayerWeightToAnimator(BACKPACK_LAYER, zombie.GetGameResInt(STAYING_AT_STATION) == 1 ? 0.0f : 1.0f);
}

// With the flag at 0 no delivery can start. An exception is logged and goes no further, so the
// caller can carry on with its work.
void ZombiePorterRole::TryClearPorterStationFlag() {
    try {
        zombie.SetGameRes(std::string(STAYING_AT_STATION), 0);
    } catch (const std::exception& exception) {
        Log::Error("Zombie load: failed to clear porter station flag. {0} exception [{1}]", zombie.DescribeForLoadLog(),
                   exception.what());
    }
}

// The record's entries

void ZombieWgoData::SyncPorterBackpackLayer() { ZombiePorterRole(*this).SyncPorterBackpackLayer(); }

}  // namespace hollowmere
