/*
 * Hands out the inventories a zombie works with and passes its named resource values on to the
 * GameRes methods. Goods go through the gardener's own cargo or through the craft inventory of the
 * attached station; WorkerInventory makes that choice, and GetCraftableMultiInventory builds on
 * it.
 */
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr std::string_view TOOL_BELT_ID = "toolBeltInventory";
constexpr int TOOL_BELT_SLOTS = 2;

// Puts a new item with the same id and a count of one on the belt, so the equipped item itself
// stays where it is.
void AddToolCopy(const Ref<Inventory>& belt, const Ref<Item>& equipped) {
    if (equipped->IsEmpty() || !equipped->Definition()) return;
    belt->AddItemToInventory(New<Item>(equipped->id, 1));
}

}  // namespace

Ref<MultiInventory> ZombieWgoData::WorkerMultiInventory() { return New<MultiInventory>(OwnInventory()); }

Ref<Inventory> ZombieWgoData::WorkerInventory() {
    // Tested before the station, so a gardener gets its cargo even while attached to one; other
    // types get null without a station.
    if (zombieType == ZombieType::Gardener) return GardenerCargo();
    const Ref<WgoData> station = AttachedWgoData();
    return station ? station->CraftInventory() : nullptr;
}

Ref<Inventory> ZombieWgoData::WorkerToolInventory() const {
    const Ref<Inventory> belt = New<Inventory>(std::string(TOOL_BELT_ID), TOOL_BELT_SLOTS);
    AddToolCopy(belt, Hand());
    AddToolCopy(belt, Armor());
    return belt;
}

Ref<Inventory> ZombieWgoData::CraftableObjectCraftInventory() {
    const Ref<WgoData> station = AttachedWgoData();
    return station ? station->CraftInventory() : nullptr;
}

Ref<MultiInventory> ZombieWgoData::GetCraftableMultiInventory(bool) {
    const Ref<Inventory> inventory = WorkerInventory();
    // With no inventory the caller still gets an object, built on an empty list, rather than null.
    return inventory ? New<MultiInventory>(inventory) : New<MultiInventory>(List<Ref<Inventory>>());
}

void ZombieWgoData::AddRes(std::string_view type, float value) { AddGameRes(std::string(type), value); }

void ZombieWgoData::MultiplyRes(std::string_view type, float factor) { MultiplyGameRes(std::string(type), factor); }

void ZombieWgoData::SetRes(std::string_view type, float value) { SetGameRes(std::string(type), value); }

float ZombieWgoData::GetRes(std::string_view type, float) const { return GetGameRes(type); }

Ref<Inventory> ZombieWgoData::GardenerCargo() {
    if (!gardenerCargoInventory) gardenerCargoInventory = Inventory::Create(GARDENER_CARGO_SLOTS);
    return gardenerCargoInventory;
}

}  // namespace hollowmere
