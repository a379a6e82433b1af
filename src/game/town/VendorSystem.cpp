/*
 * Owns the vendors and the order board, and moves both on when a day ends. Board slots store only
 * order guids; the orders themselves live in the vendors, so reading the board means searching
 * every vendor for each guid. At the end of the day the vendors trade with the bank, and then the
 * open orders on the board draw goods from the palettes of the warehouse and its cellar. A filled
 * order is paid out through the chalk board, not into a vendor's purse. PrepareForGame has to run
 * first, because it creates the vendors that everything else looks up.
 */
#include "game/town/VendorSystem.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

REFLECT_ENUM(VendorOrderState);

REFLECT(VendorOrderData, DefinitionLink) {
    FIELD(guid);
    FIELD(state);
    FIELD(tier);
    FIELD(count);
    FIELD(isFinishedOnce);
    FIELD(isFinishedThisWeek);
}

REFLECT(VendorSystem, Object) {
    FIELD(currentOrders);
    FIELD(vendors);
}

namespace {

Ref<TownSystem> RunningTownSystem() {
    const Ref<GameSave> save = TownSave::Running();
    return save ? save->townSystem : nullptr;
}

Ref<WorldZoneData> WarehouseZone(std::string_view zoneId) {
    const Ref<WorldData> world = TownSave::World();
    return world ? world->GetWorldZoneDataById(zoneId) : nullptr;
}

}  // namespace

Ref<Vendor> VendorSystem::GetVendor(std::string_view vendorId) const {
    for (const Ref<Vendor>& vendor : vendors) {
        if (vendor->id == vendorId) return vendor;
    }
    return nullptr;
}

// Creates a vendor for each definition that has none yet and leaves existing ones untouched, so it
// can run on a filled list without resetting money or stock. Only newly made vendors are unlocked
// for the orders window here.
void VendorSystem::PrepareForGame() {
    const Ref<GameSave> save = TownSave::Running();
    for (const Ref<VendorDef>& definition : GameBalance::Me()->vendorDefs) {
        if (definition->id.empty() || GetVendor(definition->id)) continue;
        const Ref<Vendor> vendor = New<Vendor>();
        vendor->Construct(definition->id, 0);
        vendors.Add(vendor);
        if (!definition->lockedByDefaultInOrdersWindow && save && save->knowledgeSystem) {
            save->knowledgeSystem->UnlockVendorForOrders(definition->id);
        }
        Log::Message("VendorSystem: add vendor [" + definition->id + "]");
    }
    const Ref<TownSystem> town = RunningTownSystem();
    // Without a town the quality counts as 0, which still opens two slots, as the first two
    // thresholds are 0.
    SyncUnlockedOrderSlots(town ? town->Quality() : 0);
}

void VendorSystem::AddMoneyToVendor(std::string vendorId, int money) {
    const Ref<Vendor> vendor = GetVendor(vendorId);
    if (!vendor) {
        Log::Error("Can't add money to vendor:[" + vendorId + "] no such vendor.");
        return;
    }
    vendor->curMoney += money;
}

void VendorSystem::ForceLevelUpVendor(std::string vendorId) {
    const Ref<Vendor> vendor = GetVendor(vendorId);
    if (!vendor) {
        Log::Error("Can't level up vendor:[" + vendorId + "] no such vendor.");
        return;
    }
    vendor->ForceLevelUp();
}

bool VendorSystem::IsOrderFinished(std::string_view orderId) const {
    for (const Ref<Vendor>& vendor : vendors) {
        for (const Ref<VendorOrderData>& order : vendor->orders) {
            // An order that was reopened after being finished still counts, through
            // isFinishedOnce.
            if (order->id == orderId && (order->state == VendorOrderState::Finished || order->isFinishedOnce)) {
                return true;
            }
        }
    }
    return false;
}

void VendorSystem::UpdateSystemAtTheEndOfDay(int day) {
    const Ref<ConstDef> prideDay = ConstDef::Get("day_pride");
    // The reset happens only if the constant exists and the given day falls on that day number.
    if (prideDay && EnvironmentData::GetDayNumberFromDay(day) == prideDay->IntValue()) ResetOrdersFinishedThisWeek();
    UpdateVendorsAtTheEndOfDay();
    TryResolveOrders();
}

void VendorSystem::UpdateVendorsAtTheEndOfDay() {
    for (const Ref<Vendor>& vendor : vendors) vendor->OnEndOfDay();
    // Only a window already made can be showing; asking for one by type would make it.
    for (const Ref<MireWidgetBase>& window : MireUI::GetAllWindows()) {
        const Ref<UIVendorWindow> vendorWindow = As<UIVendorWindow>(window);
        // The cast gives null for windows of other kinds, so those are passed over.
        if (vendorWindow && vendorWindow->IsShown()) vendorWindow->RedrawLite();
    }
}

void VendorSystem::ResetOrdersFinishedThisWeek() {
    for (const Ref<Vendor>& vendor : vendors) {
        for (const Ref<VendorOrderData>& order : vendor->orders) order->isFinishedThisWeek = false;
    }
}

// Counts the thresholds reached, which equals the number of open slots because they are sorted
// upwards: a quality of 45 reaches 0, 0 and 40 and opens three. A negative quality opens none.
int VendorSystem::GetOrderSlotCountForQuality(int townQuality) {
    int count = 0;
    for (const int threshold : SlotQualityThresholds) {
        if (townQuality >= threshold) ++count;
    }
    return count;
}

int VendorSystem::GetSlotQualityRequirement(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= MaxOrderSlots) return 0;
    return SlotQualityThresholds[slotIndex];
}

// Capped because the list is a plain field that may hold more entries than there are slots.
int VendorSystem::GetUnlockedOrderSlotCount() const { return std::min(currentOrders.Count(), MaxOrderSlots); }

void VendorOrderData::SetState(VendorOrderState value) {
    state = value;
    // Going back to Default leaves isFinishedOnce set, so the order's history survives being
    // reopened.
    if (value == VendorOrderState::Finished) isFinishedOnce = true;
}

// Slots are only appended, so an order keeps its index and stays on the board when the quality
// falls. With two slots and a quality of 60, four are wanted and two empty ones are added.
void VendorSystem::SyncUnlockedOrderSlots(int townQuality) {
    const int wanted = GetOrderSlotCountForQuality(townQuality);
    while (currentOrders.Count() < wanted) currentOrders.Add(SGuid::Empty());
}

// Opens due slots first, which is why it is not const. Each slot adds one pair, empty ones too, so
// an index in the result is also the slot's index.
List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> VendorSystem::GetCurrentOrders() {
    const Ref<TownSystem> town = RunningTownSystem();
    SyncUnlockedOrderSlots(town ? town->Quality() : 0);
    List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> pairs;
    for (const SGuid& slot : currentOrders) {
        pairs.Add(FindSlottedOrder(slot));
    }
    return pairs;
}

std::pair<Ref<VendorOrderData>, Ref<Vendor>> VendorSystem::FindSlottedOrder(const SGuid& slot) const {
    // The empty guid marks a free slot. Searching for it could match an order whose own guid has
    // not been set.
    if (slot == SGuid::Empty()) return {};
    for (const Ref<Vendor>& vendor : vendors) {
        for (const Ref<VendorOrderData>& order : vendor->orders) {
            if (order->guid == slot) return {order, vendor};
        }
    }
    return {};
}

// Slots draw on the same palettes one after the other, so a later slot has first claim. If slots 1
// and 4 both want 10 planks and 12 are there, slot 4 takes 10 and slot 1 gets the other 2.
void VendorSystem::TryResolveOrders() {
    const List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> pairs = GetCurrentOrders();
    for (int slot = pairs.Count() - 1; slot >= 0; --slot) {
        const Ref<VendorOrderData>& order = pairs[slot].first;
        if (order && order->state != VendorOrderState::Finished) TryResolveOrder(order);
    }
    UIVendorOrdersWorldWidget::RefreshViews();
}

// An ordinary order collects goods over several days, while an urgent one needs its full count at
// once. An ordinary order for 10 with 4 delivered takes 3 if only 3 are there, moves to 7 and
// stays open; with 8 there it takes 6 and finishes. An urgent order for 10 takes nothing from 8.
void VendorSystem::TryResolveOrder(const Ref<VendorOrderData>& order) {
    const Ref<VendorOrderDef> definition = order->Definition();
    if (!definition) return;
    const int wanted = definition->count;
    const int done = definition->isUrgent ? 0 : order->count;
    // If nothing is lacking, the palettes are left alone and the order goes straight to being
    // finished.
    if (wanted - done >= 1) {
        const int have = CountOnWarehousePalettes(definition->itemId);
        const int amount = definition->isUrgent ? (have >= wanted ? wanted : 0) : std::min(have, wanted - done);
        if (amount < 1) return;
        const int taken = RemoveOrderItems(order, amount);
        // Judged by what was really taken, which decides whether the order closes.
        if (done + taken < wanted) {
            if (!definition->isUrgent) order->count += taken;
            return;
        }
    }
    order->state = VendorOrderState::Finished;
    order->isFinishedOnce = true;
    SellFinishedOrder(order);
}

// Adds up what all open orders lack of an item before subtracting the palettes, so the same goods
// are not counted for two orders. With 10 and 6 planks lacking and 12 lying there, 4 are still
// wanted; checked order by order, the answer would be none.
OrderedMap<std::string, int> VendorSystem::GoodsStillWanted() {
    OrderedMap<std::string, int> lacking;
    for (const auto& [order, vendor] : GetCurrentOrders()) {
        const Ref<VendorOrderDef> definition = order ? order->Definition() : nullptr;
        if (!definition || order->state == VendorOrderState::Finished) continue;
        // Urgent orders keep no partial progress, so their whole count is open.
        const int done = definition->isUrgent ? 0 : order->count;
        const int open = std::max(0, definition->count - done);
        lacking.Set(definition->itemId, lacking.GetOrDefault(definition->itemId, 0) + open);
    }
    OrderedMap<std::string, int> wanted;
    for (const auto& [itemId, open] : lacking) {
        const int missing = open - CountOnWarehousePalettes(itemId);
        if (missing > 0) wanted.Set(itemId, missing);
    }
    return wanted;
}

int VendorSystem::CountOnWarehousePalettes(const std::string& itemId) {
    int count = 0;
    for (const std::string_view zoneId : {WAREHOUSE_ZONE_ID, WAREHOUSE_CELLAR_ID}) {
        if (const Ref<WorldZoneData> zone = WarehouseZone(zoneId)) count += zone->CountItemsOnTownPalettes(itemId);
    }
    return count;
}

int VendorSystem::RemoveOrderItems(const Ref<VendorOrderData>& order, int amount) {
    const Ref<VendorOrderDef> definition = order ? order->Definition() : nullptr;
    if (!definition || amount <= 0) return 0;
    int removed = 0;
    for (const std::string_view zoneId : {WAREHOUSE_ZONE_ID, WAREHOUSE_CELLAR_ID}) {
        const Ref<WorldZoneData> zone = WarehouseZone(zoneId);
        if (!zone || removed >= amount) continue;
        // The cellar is asked only for the rest: of 10 units, if the warehouse gives 7, it is
        // asked for 3.
        removed += Item::GetItemsTotalCount(zone->RemoveItemsFromTownPalettes(definition->itemId, amount - removed));
    }
    return removed;
}

// Pays base price times the full ordered count, so 10 units at 4 make 40, whatever the vendor's
// current price is. The order must already be filled, as nothing here checks it.
void VendorSystem::SellFinishedOrder(const Ref<VendorOrderData>& order) {
    const Ref<VendorOrderDef> definition = order->Definition();
    if (!definition) return;
    // This stack is made only to give the sell rules something to work on; it is not put into an
    // inventory.
    const Ref<Item> item = New<Item>();
    item->Construct(definition->itemId, definition->count);
    const Ref<ItemDef> itemDef = item->Definition();
    const int money = itemDef ? itemDef->basePrice * definition->count : 0;
    if (itemDef) {
        // Each rule runs once for the whole stack, not once per unit, and does so even when no
        // money is due.
        for (const Ref<MireExpression>& rule : itemDef->expressionsOnSell) rule->Evaluate(item);
    }
    const Ref<WorldData> world = TownSave::World();
    const Ref<WgoData> chalkBoard = world ? world->GetWgoData(TownSystem::CHALK_BOARD_ID) : nullptr;
    if (money > 0 && chalkBoard) WgoDataExtensions::StorePaletteTradingResult(chalkBoard, money);
    Log::Message("#economy# SoldOrderItems moneyForPalettes:[{0}]", money);
}

}  // namespace hollowmere
