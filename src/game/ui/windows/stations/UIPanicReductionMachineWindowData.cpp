/*
 * Fills the machine window's record and carries out its two actions, upgrading and loading.
 * Construct binds the callbacks and runs Recompute, which derives the displayed texts, flags and
 * numbers from the machine's id, the player's resources, the current day and the definitions. A
 * load goes from the item picker through the count dialog to OnResourcePicked, which removes the
 * pieces, adds the days and runs the definition's expressions. A successful action changes the
 * game state first, then recomputes, then redraws, because the window shows the record's stored
 * fields.
 */
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PrMachineDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Completed with the machine's current level, so level "2" looks up "upgrade_pr_machine_2".
constexpr char UPGRADE_PREFIX[] = "upgrade_pr_machine_";

Ref<PlayerData> Player() { return MainGame::GetPlayerData(); }

// Null when there is no running game or no save, so callers test it before reading the day or the
// time.
Ref<EnvironmentData> Environment() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->GetGameSave() ? game->GetGameSave()->environmentData : nullptr;
}

// Without an environment the answer is false, which shows the machine as closed for loading.
bool IsLoadDay() {
    const Ref<EnvironmentData> environment = Environment();
    return environment && environment->CurrentDayNumber() == ConstDef::Get("day_gluttony")->IntValue();
}

// Needs a non-null upgrade; Recompute calls it only when HasUpgrade is true.
std::string UpgradeCostOf(const Ref<PrMachineDef>& upgrade) {
    const Param::Pattern iconThenWhole = [](const std::string& icon, const std::string& amount) {
        return icon + " " + amount;
    };
    return Param::ToFormattedString(upgrade->needRes, false, iconThenWhole);
}

}  // namespace

REFLECT(UIPanicReductionMachineWindowData, MireWidgetDataBase) {}

void UIPanicReductionMachineWindowData::Construct(Ref<hollowmere::WgoData> machine) {
    WgoData = std::move(machine);
    CollectAllowedItems();
    OnUpgradePressedAction = {this, &UIPanicReductionMachineWindowData::UpgradePrMachine};
    OnLoadResourcesPressedAction = {this, &UIPanicReductionMachineWindowData::OnResourcePickerPressed};
    // Must be bound before the call below, which makes the first computation through it.
    onUpdateDataAction = {this, &UIPanicReductionMachineWindowData::Recompute};
    onUpdateDataAction();
}

// The definitions hold upgrades as well as loads, so only entries of the Load kind may add their
// item to the picker's filter.
void UIPanicReductionMachineWindowData::CollectAllowedItems() {
    for (const Ref<PrMachineDef>& option : GameBalance::Me()->prMachineDefs) {
        if (option->interactionType == PrMachineDef::PrMachineInteractionType::Load) allowedItemIds.Add(option->itemId);
    }
}

std::string UIPanicReductionMachineWindowData::GetWgoLevel(const Ref<hollowmere::WgoData>& wgo) {
    const std::string& id = wgo ? wgo->id : std::string();
    // An id ending in "_3" gives "3". An id without an underscore, or a null machine, gives an
    // empty level, and Recompute then skips the upgrade lookup.
    const size_t cut = id.rfind('_');
    return cut == std::string::npos ? std::string() : id.substr(cut + 1);
}

Ref<PrMachineDef> UIPanicReductionMachineWindowData::FindLoadDef(std::string_view itemId) {
    return GameBalance::Me()->prMachineDefs.Find([&](const Ref<PrMachineDef>& option) {
        return option->interactionType == PrMachineDef::PrMachineInteractionType::Load && option->itemId == itemId;
    });
}

// Expects a current player. Run it after anything that changes the machine's id or the player's
// resources, since the fields are not updated in any other way.
void UIPanicReductionMachineWindowData::Recompute() {
    WgoLevel = GetWgoLevel(WgoData);
    UpgradePrMachineDef =
        WgoLevel.empty() ? nullptr : GameBalance::Me()->GetDataOrNull<PrMachineDef>(UPGRADE_PREFIX + WgoLevel);
    LeftDays = Math::ToInt(Player()->GetRes(DAYS_LEFT));
    HasUpgrade = UpgradePrMachineDef != nullptr;
    CanUpgrade = HasUpgrade && Player()->IsEnoughRes(UpgradePrMachineDef->needRes);
    CanLoadResources = IsLoadDay();
    // The + binds tighter than the ?:, so the day icon is added only to the text for days when
    // loading is closed.
    LoadDescriptionText = CanLoadResources ? MireLocBase::L("pr_machine_load_increases_time")
                                           : MireLocBase::L("pr_machine_can_load_only_on_day") + " " +
                                                 UIExtensions::FontIcon("day_gluttony");
    LeftDaysText = MireLocBase::L("pr_machine_left_days") + " ";
    UpgradeText = HasUpgrade ? MireLocBase::L("pr_machine_zombie_limit_increased_to") + " "
                             : MireLocBase::L("pr_machine_max_upgraded");
    UpgradeCostText = HasUpgrade ? UpgradeCostOf(UpgradePrMachineDef) : std::string();
    UpgradedLimitValue = HasUpgrade ? UpgradePrMachineDef->newZombieLimit : 0;
}

std::string UIPanicReductionMachineWindowData::WhatALoadTakes() const {
    std::string names;
    for (const std::string& itemId : allowedItemIds) {
        if (!names.empty()) names += ", ";
        names += MireLocBase::L(itemId);
    }
    return MireLocBase::L("pr_machine_load_takes", names);
}

bool UIPanicReductionMachineWindowData::IsItemAllowed(const Ref<Item>& item) const {
    return item && allowedItemIds.Contains(item->id);
}

// Upgrading: the button and the key are live only while the cost can be paid; the expressions do the rest.
void UIPanicReductionMachineWindowData::UpgradePrMachine() {
    if (!UpgradePrMachineDef) return;
    // Recompute has to wait until this loop ends, because it reassigns UpgradePrMachineDef, whose
    // list is being walked here.
    for (const Ref<MireExpression>& rule : UpgradePrMachineDef->expressionsOnSelect) rule->Evaluate(WgoData);
    onUpdateDataAction();
    RedrawWindow();
}

// Loading

void UIPanicReductionMachineWindowData::OnResourcePickerPressed() {
    // Kept until the count is confirmed, because TakeLoad searches these same stores for the
    // picked stack.
    loadSourceInventory = New<MultiInventory>(Player(), true);
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(New<UIMultiInventoryWindowData>(
        Player(), ItemCellAction{this, &UIPanicReductionMachineWindowData::OpenItemCountWindow},
        ItemCondition{this, [this](Ref<Item> item) { return IsItemAllowed(item); }}, true));
}

void UIPanicReductionMachineWindowData::OpenItemCountWindow(Ref<UIItemCell> cell) {
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    if (!picked) return;
    MireAudio::Play("item_put");
    const Ref<UIItemCountWindowData> choice = New<UIItemCountWindowData>();
    // A separate single item stands for the choice in the dialog; the real stack only sets the
    // upper limit.
    choice->item = New<Item>(picked->id, 1);
    choice->min = 1;
    choice->max = picked->Count();
    choice->isForVendor = false;
    choice->okBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    choice->backBtnData =
        UIDialogWindowData::ButtonData({Unowned, [] {}}, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back);
    const Ref<UIItemCell> pickedCell = cell;
    // The cell is captured rather than its item, so OnResourcePicked reads what the cell holds at
    // the moment of confirming.
    choice->onConfirm = {this, [this, pickedCell](int count) { OnResourcePicked(pickedCell, count); }};
    MireUI::GetWindow<UIItemCountWindow>()->Open(choice);
}

void UIPanicReductionMachineWindowData::OnResourcePicked(Ref<UIItemCell> cell, int count) {
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    const Ref<PrMachineDef> load = picked ? FindLoadDef(picked->id) : nullptr;
    // Capped again at the stack's present size: 5 asked with 3 left gives 3. A missing item gives
    // 0, which fails the test below.
    const int pieces = picked ? Math::Min(count, picked->Count()) : 0;
    // TakeLoad stands last because it removes items; with no pieces or no load definition, nothing
    // leaves the inventory.
    if (pieces >= 1 && load && TakeLoad(picked, pieces)) {
        const int days = DaysFor(pieces, load);
        const Ref<PlayerData> player = Player();
        // Read before the days are added, as afterwards the machine would no longer look idle.
        const bool wasIdle = player->GetRes(DAYS_LEFT) < 1;
        const Ref<WorldZoneData> zone = MainGame::GetWorldData()->GetWorldZoneDataById(RAISED_ZONE);
        // The raise is added once per working period. With a raise of 5 and a zone at 10, the load
        // that starts the machine makes it 15, and a top-up while days remain leaves it at 15.
        if (wasIdle && zone)
            zone->SetAdditionalQuality(zone->AdditionalQuality() + player->GetResInt(ZOMBIE_CAP_RAISE));
        player->SetRes(DAYS_LEFT, player->GetRes(DAYS_LEFT) + static_cast<float>(days));
        Wgo::RedrawPanicReductionMachineWidgets();
        for (const Ref<MireExpression>& rule : load->expressionsOnSelect) rule->Evaluate(WgoData);
        onUpdateDataAction();
    }
    // Reached after a refused load too, so the picker closes in either case.
    RedrawWindow();
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
}

// The pieces leave by the picked stack's own identity, from the first store that holds it.
bool UIPanicReductionMachineWindowData::TakeLoad(const Ref<Item>& picked, int pieces) {
    if (!loadSourceInventory) return false;
    for (const Ref<Inventory>& inventory : loadSourceInventory->inventoryList) {
        // Stops at the first store that gives up the pieces, so they are not removed twice. If
        // none does, the caller adds no days.
        if (inventory->RemoveItemFromInventoryByUID(picked, pieces)) return true;
    }
    return false;
}

int UIPanicReductionMachineWindowData::DaysFor(int count, const Ref<PrMachineDef>& load) {
    int days = count * load->dayIncreasePerItem;
    const Ref<EnvironmentData> environment = Environment();
    const Ref<PlayerData> player = Player();
    // Three pieces at 2 days each give 6 days. At time 0.95 with the flag at 0 they give 7 and set
    // the flag, so a second late load of the same size gives 6 until the flag is back at zero.
    if (environment && environment->TimeOfDay() > LATE_LOAD_TIME && player->GetRes(EXTRA_DAY_ADDED) <= 0) {
        player->SetRes(EXTRA_DAY_ADDED, 1);
        ++days;
    }
    return days;
}

void UIPanicReductionMachineWindowData::RedrawWindow() {
    const Ref<UIPanicReductionMachineWindow> window = MireUI::GetWindow<UIPanicReductionMachineWindow>();
    // A hidden window is left alone; the record keeps its new values either way.
    if (window && window->IsShown()) window->Redraw();
}

}  // namespace hollowmere
