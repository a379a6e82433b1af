/*
 * Builds the record that the main page draws from: the item operation handler, the grids of the
 * player and of the zone, the tool belt, perks, buffs and money. Presses on the player's cells and
 * the belt go to the handler, which also knows whether a bag is open, so the bag questions asked
 * here are passed on to it. Construct must run first, since the setters need the handler it makes;
 * the bag reads also work before it and answer that no bag is open.
 */
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/PerkDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/windows/character/CharMainPageWidget.h"
#include "game/ui/windows/character/PerksWidget.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/PlayerInventoryUIItemOpHandler.h"
#include "game/ui/windows/inventory/ToolBeltInventoryWidget.h"

namespace hollowmere {

REFLECT(CharMainPageWidgetData, MireWidgetDataBase) {}

namespace {

using Handler = PlayerInventoryUIItemOpHandler;

void PlayHover(Ref<UIItemCell>) { MireAudio::PlayAndForget("gui_hover_light"); }

ItemCellAction HoverSound() { return {Unowned, &PlayHover}; }

}  // namespace

void CharMainPageWidgetData::Construct(const Ref<GameSave>& save) {
    playerData = save->playerData;
    // The handler takes the list of grids while it is still empty, and the grids added below name
    // the handler in their callbacks, so the order to keep is list, handler, grids.
    multiInventoryWidgetData = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default);
    playerInventoryUIItemOpHandler = New<PlayerInventoryUIItemOpHandler>(playerData, multiInventoryWidgetData);
    const Ref<Handler> handler = playerInventoryUIItemOpHandler;

    // The actions go by position and share one type, so two of them swapped would still compile.
    // An empty action gives its slot nothing to call, and two slots lead to the same
    // TryUnEquipItem.
    toolBeltInventoryWidgetData = New<ToolBeltInventoryWidgetData>(
        playerData->toolBeltInventory, HoverSound(), ItemCellAction(),
        ItemCellAction{handler, &Handler::TryUnEquipItem}, ItemCellAction{handler, &Handler::TryUnEquipItem},
        ItemCellAction(), ItemCondition{handler, &Handler::ToolBeltItemsAvailabilityCondition}, ItemCondition(),
        ItemRelatedWidgetState::Default);
    AddPlayerInventories();
    onHideBagPressed = {handler, &Handler::HideBag};
    onMoveAllSimilarItemFromPlayerToBag = {this, &CharMainPageWidgetData::MoveAllSimilarItemsFromPlayerToBag};
    // A question put at the time of the move, not a fixed bag: the answer is the bag open at that
    // moment, or null when none is.
    multiInventoryWidgetData->GetMoveAllSimilarTargetInventory = {this, [this] { return ShownBagInventory(); }};
    // Added after the player's grids, so those stay first in the list.
    AddZoneStorages();

    perksWidgetData = New<PerksWidgetData>(save, List<PerkType>{PerkType::Default});
    buffsWidgetData = New<PerksWidgetData>(save, List<PerkType>{PerkType::Buff});
    moneyWidgetData = New<MoneyWidgetData>();
    // A function rather than a number, so whoever calls it gets the amount the player has at that
    // moment.
    moneyWidgetData->Money = {this, [this] { return playerData->GetResInt("money"); }};
}

void CharMainPageWidgetData::AddPlayerInventories() {
    const Ref<Handler> handler = playerInventoryUIItemOpHandler;
    const List<Ref<InventoryWidgetData>> grids = InventoryWidgetDataHelper::GetWidgetsDataForInventory(
        playerData->inventory, HoverSound(), {}, {handler, &Handler::OnPlayerInvItemPressed},
        {handler, &Handler::OnPlayerInvItemPressed2}, {handler, &Handler::OnPlayerInventoryPressedDown},
        {handler, &Handler::PlayerItemsAvailabilityCondition}, true, false, ItemRelatedWidgetState::Default,
        ItemRelatedWidgetState::Default);
    // The cell of the open bag is drawn as selected.
    if (!grids.IsEmpty()) grids[0]->customItemSelectedCondition = {handler, &Handler::IsShownBag};
    multiInventoryWidgetData->AddRange(grids);
}

// The shared storages of the zone the player stands in follow, to look at but not to touch.
void CharMainPageWidgetData::AddZoneStorages() {
    // Read once, while the record is built. With no zone nothing is added and the page keeps to
    // the player's own grids.
    const Ref<WorldZoneData> zone = playerData->CurrentWorldZoneData();
    if (!zone) return;
    const Ref<Handler> handler = playerInventoryUIItemOpHandler;
    const Ref<MultiInventory> storages = New<MultiInventory>(zone);
    multiInventoryWidgetData->AddRange(InventoryWidgetDataHelper::GetWidgetsDataForMultiInventory(
        storages, {}, {}, {}, {}, {}, {handler, &Handler::PlayerItemsAvailabilityCondition}, true, false,
        ItemRelatedWidgetState::Disabled, ItemRelatedWidgetState::Disabled));
}

// Null stands both for no open bag and for a bag without a record, so callers need a single check.
// The && binds tighter than the ?, so both tests guard the read of bag->inventory.
Ref<Inventory> CharMainPageWidgetData::ShownBagInventory() const {
    const Ref<BagInventoryWidgetData> bag = GetBagInventoryWidgetData();
    return IsBagShown() && bag ? bag->inventory : nullptr;
}

// The open bag takes every stack of a kind it already holds from the grid chosen beside it.
void CharMainPageWidgetData::MoveAllSimilarItemsFromPlayerToBag() {
    const Ref<Inventory> bag = ShownBagInventory();
    const Ref<InventoryWidgetData> source = multiInventoryWidgetData->SelectedWidgetData();
    if (!bag || !source || !source->inventory) return;
    // Through the inventories, so that both grids hear of the move and redraw.
    bag->TakeAllItemsExistingInMeFromOtherInventory(source->inventory, true, true);
}

void CharMainPageWidgetData::HideBag() {
    if (playerInventoryUIItemOpHandler) playerInventoryUIItemOpHandler->HideBag();
}

bool CharMainPageWidgetData::IsBagShown() const {
    return playerInventoryUIItemOpHandler && playerInventoryUIItemOpHandler->IsBagShown();
}

Ref<BagInventoryWidgetData> CharMainPageWidgetData::GetBagInventoryWidgetData() const {
    return playerInventoryUIItemOpHandler ? playerInventoryUIItemOpHandler->GetBagInventoryWidgetData() : nullptr;
}

// Holds a single listener, so a second call replaces the first. CharacterWindow::SetData fills
// this slot and the one for hiding.
void CharMainPageWidgetData::SetOnBagShow(Callback<void(Ref<Item>)> callback) {
    playerInventoryUIItemOpHandler->onBagShow = std::move(callback);
}

void CharMainPageWidgetData::SetOnBagHide(Callback<void(Ref<Item>)> callback) {
    playerInventoryUIItemOpHandler->onBagHide = std::move(callback);
}

}  // namespace hollowmere
