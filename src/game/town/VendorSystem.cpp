#include "game/town/VendorSystem.h"

#include <cmath>

#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataExtensions.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

// Rounds to the nearest integer, halves to the even one.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

int PlayerIntResource(const std::string& name) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetResInt(name) : 0;
}

Ref<TownSystem> RunningTownSystem() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->townSystem : nullptr;
}

Ref<WorldData> RunningWorld() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->worldData : nullptr;
}

Ref<WorldZoneData> WarehouseZone(std::string_view zoneId) {
    const Ref<WorldData> world = RunningWorld();
    return world ? world->GetWorldZoneDataById(zoneId) : nullptr;
}

// The ids the bank trade looks at, each once: the tier's products first, then whatever else is in stock.
List<std::string> IdsToCheck(const VendorTierData& tier, const Item& stock) {
    List<std::string> ids;
    const auto addOnce = [&ids](const std::string& id) {
        if (!ids.Contains(id)) ids.Add(id);
    };
    for (const Ref<VendorProductData>& product : tier.vendorProducts) addOnce(product->itemId);
    for (const Ref<Item>& stack : stock.GetInventory()) addOnce(stack->id);
    return ids;
}

Ref<VendorProductData> FindProduct(const VendorTierData& tier, std::string_view itemId) {
    for (const Ref<VendorProductData>& product : tier.vendorProducts) {
        if (product->itemId == itemId) return product;
    }
    return nullptr;
}

}  // namespace

struct Vendor::Purchase {
    Ref<ItemDef> item;
    int remaining = 0;
};

Ref<VendorDef> Vendor::Definition() const {
    for (const Ref<VendorDef>& definition : GameBalance::Me()->vendorDefs) {
        if (definition->id == id) return definition;
    }
    return nullptr;
}

Ref<VendorTierData> Vendor::CurrentTier() const {
    const Ref<VendorDef> definition = Definition();
    if (!definition || curTier < 1 || curTier > definition->tierDataList.Count()) return nullptr;
    return definition->tierDataList[curTier - 1];
}

int Vendor::CurBaseCount(const VendorProductData& product) const {
    return product.baseCount + PlayerIntResource(product.itemId + "_base_count_global_mod");
}

int Vendor::CurCount(std::string_view itemId) const {
    return inventory ? inventory->Data()->GetTotalCountInInventory(itemId) : 0;
}

int Vendor::PriceWhenSellingToBank(int basePrice) {
    return RoundHalfToEven(static_cast<float>(basePrice) * BANK_SELL_PRICE_MULTIPLIER);
}

int Vendor::PriceWhenBuyingFromBank(int basePrice) {
    return RoundHalfToEven(static_cast<float>(basePrice) * BANK_BUY_PRICE_MULTIPLIER);
}

int Vendor::CalcPurchaseCountAtTheEndOfDay(int curCount, int curBaseCount, bool isStaticCost) {
    if (curCount == curBaseCount || isStaticCost) return curBaseCount - curCount;
    if (curBaseCount == 0) return static_cast<int>(std::floor(static_cast<float>(curCount) * -0.2f));
    const float ratio = static_cast<float>(curCount) / static_cast<float>(curBaseCount);
    const float base = static_cast<float>(curBaseCount);
    if (ratio <= 0.5f) return RoundHalfToEven(base * END_OF_DAY_EDGE_FRACTION);
    if (ratio >= 1.5f) return RoundHalfToEven(base * -END_OF_DAY_EDGE_FRACTION);
    const float curve = (ratio * ratio - (ratio + ratio)) + 1;
    if (ratio < 1) return static_cast<int>(std::ceil(curve * END_OF_DAY_CURVE_FRACTION * base));
    if (ratio > 1) return static_cast<int>(std::floor(curve * -END_OF_DAY_CURVE_FRACTION * base));
    return 0;
}

void Vendor::OnEndOfDay() {
    const Ref<VendorTierData> tier = CurrentTier();
    if (!tier) return;
    if (!inventory) {
        inventory = New<Inventory>();
        inventory->Construct(Inventory::INVENTORY_ITEM_NAME, 0, true);
    }
    curMoney += tier->dailyMoneyIncome;
    Log::Message("#economy# TradeWithBank:[" + id + "]");

    List<Purchase> shoppingList;
    for (const std::string& itemId : IdsToCheck(*tier, *inventory->Data())) {
        const Ref<ItemDef> item = GameBalance::Me()->GetDataOrNull<ItemDef>(itemId);
        if (!item) continue;
        const Ref<VendorProductData> product = FindProduct(*tier, itemId);
        const int baseCount = product ? CurBaseCount(*product) : 0;
        const int wanted = CalcPurchaseCountAtTheEndOfDay(CurCount(itemId), baseCount, item->isStaticCost);
        if (wanted > 0) shoppingList.Add({item, wanted});
        for (int sold = 0; sold < -wanted; ++sold) {
            inventory->RemoveItemById(itemId, 1);
            curMoney += PriceWhenSellingToBank(item->basePrice);
        }
    }
    BuyFromBank(shoppingList);
}

void Vendor::BuyFromBank(List<Purchase>& shoppingList) {
    bool boughtAny = true;
    while (boughtAny) {
        boughtAny = false;
        for (int index = 0; index < shoppingList.Count(); ++index) {
            Purchase& purchase = shoppingList[index];
            const int price = PriceWhenBuyingFromBank(purchase.item->basePrice);
            if (purchase.remaining <= 0 || price > curMoney) continue;
            --purchase.remaining;
            curMoney -= price;
            const Ref<Item> unit = New<Item>();
            unit->Construct(purchase.item->id, 1);
            inventory->AddItemToInventory(unit);
            boughtAny = true;
        }
    }
}

void VendorSystem::UpdateSystemAtTheEndOfDay(int day) {
    const Ref<ConstDef> prideDay = ConstDef::Get("day_pride");
    if (prideDay && EnvironmentData::GetDayNumberFromDay(day) == prideDay->IntValue()) ResetOrdersFinishedThisWeek();
    UpdateVendorsAtTheEndOfDay();
    TryResolveOrders();
}

void VendorSystem::UpdateVendorsAtTheEndOfDay() {
    for (const Ref<Vendor>& vendor : vendors) vendor->OnEndOfDay();
}

void VendorSystem::ResetOrdersFinishedThisWeek() {
    for (const Ref<Vendor>& vendor : vendors) {
        for (const Ref<VendorOrderData>& order : vendor->orders) order->isFinishedThisWeek = false;
    }
}

int VendorSystem::GetOrderSlotCountForQuality(int townQuality) {
    int count = 0;
    for (const int threshold : SlotQualityThresholds) {
        if (townQuality >= threshold) ++count;
    }
    return count;
}

void VendorSystem::SyncUnlockedOrderSlots(int townQuality) {
    const int wanted = GetOrderSlotCountForQuality(townQuality);
    while (currentOrders.Count() < wanted) currentOrders.Add(SGuid::Empty());
}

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
    if (slot == SGuid::Empty()) return {};
    for (const Ref<Vendor>& vendor : vendors) {
        for (const Ref<VendorOrderData>& order : vendor->orders) {
            if (order->guid == slot) return {order, vendor};
        }
    }
    return {};
}

void VendorSystem::TryResolveOrders() {
    const List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> pairs = GetCurrentOrders();
    for (int slot = pairs.Count() - 1; slot >= 0; --slot) {
        const Ref<VendorOrderData>& order = pairs[slot].first;
        if (order && order->state != VendorOrderState::Finished) TryResolveOrder(order);
    }
    UIVendorOrdersWorldWidget::RefreshViews();
}

void VendorSystem::TryResolveOrder(const Ref<VendorOrderData>& order) {
    const Ref<VendorOrderDef> definition = order->Definition();
    if (!definition) return;
    const int wanted = definition->count;
    const int done = definition->isUrgent ? 0 : order->count;
    if (wanted - done >= 1) {
        const int have = CountOnWarehousePalettes(definition->itemId);
        const int amount = definition->isUrgent ? (have >= wanted ? wanted : 0) : std::min(have, wanted - done);
        if (amount < 1) return;
        const int taken = RemoveOrderItems(order, amount);
        if (done + taken < wanted) {
            if (!definition->isUrgent) order->count += taken;
            return;
        }
    }
    order->state = VendorOrderState::Finished;
    order->isFinishedOnce = true;
    SellFinishedOrder(order);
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
        removed += Item::GetItemsTotalCount(zone->RemoveItemsFromTownPalettes(definition->itemId, amount - removed));
    }
    return removed;
}

void VendorSystem::SellFinishedOrder(const Ref<VendorOrderData>& order) {
    const Ref<VendorOrderDef> definition = order->Definition();
    if (!definition) return;
    const Ref<Item> item = New<Item>();
    item->Construct(definition->itemId, definition->count);
    const Ref<ItemDef> itemDef = item->Definition();
    const int money = itemDef ? itemDef->basePrice * definition->count : 0;
    if (itemDef) {
        for (const Ref<MireExpression>& rule : itemDef->expressionsOnSell) rule->Evaluate(item);
    }
    const Ref<WorldData> world = RunningWorld();
    const Ref<WgoData> chalkBoard = world ? world->GetWgoData(TownSystem::CHALK_BOARD_ID) : nullptr;
    if (money > 0 && chalkBoard) WgoDataExtensions::StorePaletteTradingResult(chalkBoard, money);
    Log::Message("#economy# SoldOrderItems moneyForPalettes:[{0}]", money);
}

}  // namespace hollowmere
