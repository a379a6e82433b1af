/*
 * Shows two sets of inventory grids side by side, the player's and a chest's, and moves items
 * between them. The data record builds the grids for both sides, decides which items may cross,
 * and ties the sides together so that selecting a grid on one refreshes availability on the other.
 * Cell presses go to a shared move handler, which asks the record for the selected inventories at
 * that moment. The window draws both sides, then rebuilds gamepad groups and key tips after grid
 * redraws. Hiding the side widgets also ends the record's bag subscriptions, so the window must
 * pass its Hide on to them.
 */
#include "game/ui/windows/inventory/UIChestWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/SerializedItemProperty.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIBaseChestWindowData, MireWidgetDataBase) {}

REFLECT(UIBaseChestWindow, MireWindowBase) {
    FIELD(leftMultiInventoryWidget);
    FIELD(rightMultiInventoryWidget);
    FIELD(headerLeft);
    FIELD(headerRight);
    FIELD(playerIcon);
    FIELD(moneyWidget);
}

REFLECT(UIChestWindow, UIBaseChestWindow) {}

namespace {

constexpr std::string_view HOVER_SOUND = "gui_hover_light";

ItemCellAction PlayHoverSound() {
    return {Unowned, [](Ref<UIItemCell>) { MireAudio::PlayAndForget(HOVER_SOUND); }};
}

// A cell can exist with a null or an empty item. Tips and the second press both use this one test,
// so they agree on what counts as an item.
bool ShowsItem(const Ref<UIItemCell>& cell) {
    return cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
}

void SetPadGroup(const Ref<InventoryWidget>& grid, int group) {
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        // Cells without a navigation item are passed over and stay out of the gamepad's groups.
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = group;
    }
}

}  // namespace

// ---- Data ----

namespace {

constexpr const char* BAG_ICON = "comm-header_2-type_icon-simple_bag";
constexpr const char* CHEST_ICON = "comm-header_2-type_icon-simple_chest";

bool NoItemIsAvailable(Ref<Item>) { return false; }

// Needs a non-null bag and item, which both availability conditions check before calling. If
// either definition is missing, the item does not fit.
bool FitsBag(const Ref<Item>& bag, const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return definition && bag->Definition() && definition->CanBeInsertedInBag(bag->Definition());
}

}  // namespace

// The order matters here. Both inventories are set before ChestBlocksPlayer is asked, and the move
// handler exists before the sides are built, because MoveAction copies the pointer it finds at
// that time.
void UIBaseChestWindowData::Construct(Ref<Inventory> player, Ref<MultiInventory> worldZoneMultiInventory,
                                      Ref<WgoData> wgoData) {
    Chest = std::move(wgoData);
    playerInventory = std::move(player);
    wgoInventory = Chest ? Chest->GetInventory() : nullptr;
    // A chest that refuses the player's items gets a player side without the move button. With no
    // chest inventory nothing blocks, so the button mode is chosen.
    const MultiInventoryWidgetMode playerMode = ChestBlocksPlayer() ? MultiInventoryWidgetMode::SelectionWithoutMoveBtn
                                                                    : MultiInventoryWidgetMode::SelectionWithMoveBtn;
    FirstMultiInventoryData = New<MultiInventoryWidgetData>(playerMode);
    SecondMultiInventoryData = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::SelectionWithoutMoveBtn);
    // The record owns the handler that holds these closures. A strong reference inside them would
    // form a circle and keep the record alive, hence the weak one and the test in each closure.
    const Weak<UIBaseChestWindowData> self = this;
    // The inventories are looked up when the handler asks and are not fixed here, so a press
    // follows the selection even after the user has moved from the main grid to a bag.
    moveOpHandler = std::make_shared<InventoryUIItemMoveOpHandler>(
        [self] { return self ? self->SelectedInventory(self->FirstMultiInventoryData) : nullptr; },
        [self] { return self ? self->SelectedInventory(self->SecondMultiInventoryData) : nullptr; });
    BuildPlayerSide(worldZoneMultiInventory);
    BuildChestSide();
    LinkSelections();
    SubscribeBagEvents();
    // The namespace is spelled out because the field of the same name hides the type inside this
    // class.
    MoneyWidgetData = New<hollowmere::MoneyWidgetData>();
    // The amount is read anew whenever the widget asks, and is 0 while there is no player data.
    MoneyWidgetData->Money = {Unowned, [] {
                                  const Ref<PlayerData> player = MainGame::GetPlayerData();
                                  return player ? player->GetResInt("money") : 0;
                              }};
}

Ref<Inventory> UIBaseChestWindowData::SelectedInventory(const Ref<MultiInventoryWidgetData>& side) const {
    const Ref<InventoryWidgetData> selected = side ? side->SelectedWidgetData() : nullptr;
    return selected ? selected->inventory : nullptr;
}

// The bag whose grid is selected on that side, or none while a main grid is.
Ref<Item> UIBaseChestWindowData::SelectedBag(const Ref<MultiInventoryWidgetData>& side) const {
    const Ref<InventoryWidgetData> selected = side ? side->SelectedWidgetData() : nullptr;
    // A bag is recognised by the type of its grid record, and the inventory's Data() is then the
    // bag item itself.
    if (!Is<BagInventoryWidgetData>(selected) || !selected->inventory) return nullptr;
    return selected->inventory->Data();
}

// The closure holds its own share of the handler, so a cell that outlives the record can still be
// pressed. The handler's getters then yield null, as their weak reference is gone.
ItemCellAction UIBaseChestWindowData::MoveAction(void (InventoryUIItemMoveOpHandler::*press)(Ref<UIItemCell>)) const {
    const std::shared_ptr<InventoryUIItemMoveOpHandler> handler = moveOpHandler;
    return {Unowned, [handler, press](Ref<UIItemCell> cell) { (handler.get()->*press)(cell); }};
}

void UIBaseChestWindowData::BuildPlayerSide(const Ref<MultiInventory>& worldZoneMultiInventory) {
    const Weak<UIBaseChestWindowData> self = this;
    const ItemCondition available{Unowned,
                                  [self](Ref<Item> item) { return self && self->ItemAvailabilityConditionLeft(item); }};
    // The player's own grids go in first, which makes them the ones SelectFirstWidget meets when
    // the window is drawn.
    FirstMultiInventoryData->AddRange(InventoryWidgetDataHelper::GetWidgetsDataForInventory(
        playerInventory, PlayHoverSound(), {}, MoveAction(&InventoryUIItemMoveOpHandler::OnInventory1ItemPress1),
        MoveAction(&InventoryUIItemMoveOpHandler::OnInventory1ItemPress2), {}, available, true, false,
        ItemRelatedWidgetState::Default, ItemRelatedWidgetState::Inactive));
    if (!worldZoneMultiInventory) return;
    // The zone's grids are for looking at: the hover sound is their one action, their condition
    // refuses each item, and both of their states are Disabled.
    FirstMultiInventoryData->AddRange(InventoryWidgetDataHelper::GetWidgetsDataForMultiInventory(
        worldZoneMultiInventory, PlayHoverSound(), {}, {}, {}, {}, {Unowned, &NoItemIsAvailable}, true, false,
        ItemRelatedWidgetState::Disabled, ItemRelatedWidgetState::Disabled));
}

void UIBaseChestWindowData::BuildChestSide() {
    // Without a chest inventory the right side stays an empty set of grids, and the player's side
    // still works.
    if (!wgoInventory) return;
    const Weak<UIBaseChestWindowData> self = this;
    // Once the record is gone this condition answers true, while the player's side answers false
    // in the same case.
    const ItemCondition available{
        Unowned, [self](Ref<Item> item) { return !self || self->ItemAvailabilityConditionRight(item); }};
    const List<Ref<InventoryWidgetData>> grids = InventoryWidgetDataHelper::GetWidgetsDataForInventory(
        wgoInventory, PlayHoverSound(), {}, MoveAction(&InventoryUIItemMoveOpHandler::OnInventory2ItemPress1),
        MoveAction(&InventoryUIItemMoveOpHandler::OnInventory2ItemPress2), {}, available, true, false,
        ItemRelatedWidgetState::Default, ItemRelatedWidgetState::Default);
    // The main grid gets the chest icon in place of its default. The type test keeps a bag's
    // header from being changed if a bag comes first.
    if (!grids.IsEmpty() && !Is<BagInventoryWidgetData>(grids[0])) grids[0]->headerData->headerIconId = CHEST_ICON;
    SecondMultiInventoryData->AddRange(grids);
}

void UIBaseChestWindowData::LinkSelections() {
    const Weak<UIBaseChestWindowData> self = this;
    // When the chest blocks the player or an inventory is missing, the move-all callback stays
    // empty, and both the button and the key then have nothing to call.
    if (!ChestBlocksPlayer() && wgoInventory && playerInventory) {
        OnMoveAllSimilarItemFromPlayerToChest = {
            Unowned, [self] {
                if (!self) return;
                // Both ends are the selected grids, so with a bag selected in the chest, similar
                // items go to that bag and not to the chest's main grid.
                const Ref<Inventory> to = self->SelectedInventory(self->SecondMultiInventoryData);
                const Ref<Inventory> from = self->SelectedInventory(self->FirstMultiInventoryData);
                if (to) to->TakeAllItemsExistingInMeFromOtherInventory(from, true, true);
            }};
        FirstMultiInventoryData->OnMoveAllSimilarPressed = OnMoveAllSimilarItemFromPlayerToChest;
        FirstMultiInventoryData->GetMoveAllSimilarTargetInventory = {
            Unowned, [self] { return self ? self->SelectedInventory(self->SecondMultiInventoryData) : nullptr; }};
    }
    // The chest's selection affects the player's side twice: it changes where move-all sends
    // items, and which items fit. If a bag is selected here, player items that cannot go into that
    // bag become unavailable.
    SecondMultiInventoryData->OnSelectedWidgetChanged = {
        Unowned, [self] {
            if (!self) return;
            const Ref<MultiInventoryWidgetData> left = self->FirstMultiInventoryData;
            // The callback is copied before it is tested and called, so a listener that replaces
            // the field does not destroy the function that is running.
            const Callback<> target = left->OnMoveAllSimilarTargetChanged;
            if (target) target();
            const Callback<> items = left->OnItemsAvailabilityChanged;
            if (items) items();
        }};
    // Only the chest's items need another look here, because ItemAvailabilityConditionRight
    // depends on the bag selected on the player's side.
    FirstMultiInventoryData->OnSelectedWidgetChanged = {
        Unowned, [self] {
            if (!self) return;
            const Callback<> items = self->SecondMultiInventoryData->OnItemsAvailabilityChanged;
            if (items) items();
        }};
}

// The subscriptions last until each side's widget hides.
void UIBaseChestWindowData::SubscribeBagEvents() {
    if (playerInventory) {
        playerInventory->OnBagAdded.Add(this, &UIBaseChestWindowData::OnPlayerBagAdded);
        playerInventory->OnBagRemoved.Add(this, &UIBaseChestWindowData::OnPlayerBagRemoved);
        // The hide callback is set only together with the subscriptions, which is why the
        // unsubscribe method can use the inventory without a null test.
        FirstMultiInventoryData->onWidgetHide = {this, &UIBaseChestWindowData::UnsubscribePlayerBagEvents};
    }
    if (wgoInventory) {
        wgoInventory->OnBagAdded.Add(this, &UIBaseChestWindowData::OnChestBagAdded);
        wgoInventory->OnBagRemoved.Add(this, &UIBaseChestWindowData::OnChestBagRemoved);
        SecondMultiInventoryData->onWidgetHide = {this, &UIBaseChestWindowData::UnsubscribeChestBagEvents};
    }
}

// Owner and method must match the pairs given to Add in SubscribeBagEvents, so a change to one
// place has to be made in the other.
void UIBaseChestWindowData::UnsubscribePlayerBagEvents() {
    playerInventory->OnBagAdded.Remove(this, &UIBaseChestWindowData::OnPlayerBagAdded);
    playerInventory->OnBagRemoved.Remove(this, &UIBaseChestWindowData::OnPlayerBagRemoved);
}

void UIBaseChestWindowData::UnsubscribeChestBagEvents() {
    wgoInventory->OnBagAdded.Remove(this, &UIBaseChestWindowData::OnChestBagAdded);
    wgoInventory->OnBagRemoved.Remove(this, &UIBaseChestWindowData::OnChestBagRemoved);
}

// Gives a bag that arrives while the window is open the same hover, presses and condition that
// BuildPlayerSide gave the first grids. Keep the two in step.
void UIBaseChestWindowData::OnPlayerBagAdded(Ref<Item> bag) {
    const Weak<UIBaseChestWindowData> self = this;
    OnBagAdded(bag, FirstMultiInventoryData, playerInventory, PlayHoverSound(), {},
               MoveAction(&InventoryUIItemMoveOpHandler::OnInventory1ItemPress1),
               MoveAction(&InventoryUIItemMoveOpHandler::OnInventory1ItemPress2),
               {Unowned, [self](Ref<Item> item) { return self && self->ItemAvailabilityConditionLeft(item); }});
}

void UIBaseChestWindowData::OnChestBagAdded(Ref<Item> bag) {
    OnBagAdded(bag, SecondMultiInventoryData, wgoInventory, PlayHoverSound(), {},
               MoveAction(&InventoryUIItemMoveOpHandler::OnInventory2ItemPress1),
               MoveAction(&InventoryUIItemMoveOpHandler::OnInventory2ItemPress2), {});
}

void UIBaseChestWindowData::OnPlayerBagRemoved(Ref<Item> bag) { FirstMultiInventoryData->OnBagRemoved(bag); }

void UIBaseChestWindowData::OnChestBagRemoved(Ref<Item> bag) { SecondMultiInventoryData->OnBagRemoved(bag); }

// Wraps a bag in a grid record and hands it to one side. Nothing is added if the bag yields no
// inventory. The new grid starts Inactive, since arriving does not select it.
void UIBaseChestWindowData::OnBagAdded(const Ref<Item>& bag, const Ref<MultiInventoryWidgetData>& targetData,
                                       const Ref<Inventory>& parentInventory, ItemCellAction over, ItemCellAction out,
                                       ItemCellAction press, ItemCellAction press2,
                                       ItemCondition itemsAvailableCondition) {
    const Ref<Inventory> bagInventory = Inventory::GetInventoryFromBag(bag, parentInventory);
    if (!bagInventory || !targetData) return;
    const Ref<BagInventoryWidgetData> record = New<BagInventoryWidgetData>(
        bagInventory, New<InventoryHeaderWidgetData>(bagInventory, BAG_ICON, bag->id, true), std::move(over),
        std::move(out), std::move(press), std::move(press2), ItemCellAction(), std::move(itemsAvailableCondition),
        ItemCondition(), ItemRelatedWidgetState::Inactive, Callback<void(Ref<InventoryWidget>)>());
    // Set before the hand-over, so the parent is already known when the side receives the record.
    record->ParentInventory = parentInventory;
    targetData->OnBagAdded(record);
}

bool UIBaseChestWindowData::ChestBlocksPlayer() const { return wgoInventory && wgoInventory->BlocksPlayerItemInsert(); }

// Decides whether a player's item may go into the chest. The checks that refuse everything come
// before the null test, so a take-only chest answers false even for a null item. With a chest bag
// selected the item must pass two tests: it has to fit the bag, and the chest's own data has to
// accept it.
bool UIBaseChestWindowData::ItemAvailabilityConditionLeft(const Ref<Item>& item) const {
    if (wgoInventory && wgoInventory->Data()->HasProperty<TakeOnlySerializedItemProperty>()) return false;
    if (ChestBlocksPlayer()) return false;
    if (!item || !wgoInventory) return true;
    if (const Ref<Item> bag = SelectedBag(SecondMultiInventoryData); bag && !FitsBag(bag, item)) return false;
    const Ref<ItemDef> definition = item->Definition();
    // An item without a definition gets through here, but it has already been refused if a bag is
    // selected, because FitsBag needs a definition.
    return !definition || wgoInventory->Data()->Accepts(definition);
}

// The player's side sets one limit, the selected bag. With a main grid selected each chest item
// counts as available; free space is not considered here.
bool UIBaseChestWindowData::ItemAvailabilityConditionRight(const Ref<Item>& item) const {
    if (!item) return true;
    const Ref<Item> bag = SelectedBag(FirstMultiInventoryData);
    return !bag || FitsBag(bag, item);
}

// ---- Window ----

void UIBaseChestWindow::Open(Ref<UIBaseChestWindowData> record) {
    MireWindow::Open(record);
    ShowPlayerIcon();
    if (headerLeft) headerLeft->SetText(MireLocBase::L("ui_player"));
    if (headerRight) headerRight->SetText(MireLocBase::L("ui_storage"));
    // Opened by the keys, the pockets' first cell is lit, so the first key acts on it.
    LightFirstItemWithKeyboard();
}

void UIBaseChestWindow::ShowPlayerIcon() {
    if (!playerIcon) return;
    // The game instance is tested before the controller is asked for, so the window can open
    // without a running game and just hides the icon.
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    if (!player) {
        playerIcon->Hide();
        return;
    }
    playerIcon->ShowWithoutTalent(player, player->CurrentSkinPreset());
}

void UIBaseChestWindow::Redraw() {
    if (!data) return;
    const Callback<> onRedraw{this, &UIBaseChestWindow::UpdateGamepadDependentStuff};
    if (leftMultiInventoryWidget) {
        leftMultiInventoryWidget->Draw(data->FirstMultiInventoryData);
        leftMultiInventoryWidget->OnAnyInventoryRedraw = onRedraw;
        leftMultiInventoryWidget->OnMoveAllSimilarBtnInteractableChanged = {
            this, &UIBaseChestWindow::RefreshMoveAllSimilarGamepadTips};
        // Selection comes after the draw and the callbacks, because it needs drawn grids and any
        // redraw it causes should reach the gamepad update.
        leftMultiInventoryWidget->SelectFirstWidget();
    }
    if (rightMultiInventoryWidget) {
        rightMultiInventoryWidget->Draw(data->SecondMultiInventoryData);
        rightMultiInventoryWidget->OnAnyInventoryRedraw = onRedraw;
        rightMultiInventoryWidget->SelectFirstWidget();
    }
    if (moneyWidget) moneyWidget->Draw(data->MoneyWidgetData);
    UIExtensions::RefreshContentFitter(GetTransform());
    // This last pass runs when both sides are drawn. An update set off while the left side was
    // being drawn could not yet see the right side's new grids.
    if (MireInput::IsGamepadActive()) {
        GetGamepadNavigationController()->ReinitItems(true);
        UpdateGamepadDependentStuff();
    }
}

void UIBaseChestWindow::Hide() {
    // Cleared ahead of the base Hide, so a change of the button's state during closing does not
    // print tips for a window that is going away.
    if (leftMultiInventoryWidget) leftMultiInventoryWidget->OnMoveAllSimilarBtnInteractableChanged = {};
    MireWindow::Hide();
    for (const Weak<MultiInventoryWidget>& side : {leftMultiInventoryWidget, rightMultiInventoryWidget}) {
        if (!side) continue;
        // The redraw callback goes before the side hides, so that hiding cannot start another
        // rebuild of the gamepad groups.
        side->OnAnyInventoryRedraw = {};
        side->Hide();
    }
}

// Runs the base step alone, without the navigation and tips that the override adds.
void UIBaseChestWindow::UpdateGamepadDependentStuffBasic() { MireWindow::UpdateGamepadDependentStuff(); }

void UIBaseChestWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (!MireInput::IsGamepadActive() || !leftMultiInventoryWidget || !rightMultiInventoryWidget) return;
    // Navigation goes first because the tips describe the focused cell, and this call may put the
    // focus back on a different one.
    UpdateGamepadNavigation();
    PrintTips();
}

// Left grid i is group i and right grid j group 1000 + j: Right and Left cross to any grid of the other side, Up and
// Down step between the grids of one side. A cell drawn empty loses its group, so this runs after every redraw.
void UIBaseChestWindow::UpdateGamepadNavigation() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // Taken before ReinitItems, which may move the focus. The end of the method returns to this
    // cell if it is still available.
    const Ref<GamepadNavigationItem> remembered = navigation->FocusedItem();
    navigation->ReinitItems(false);
    List<GamepadNavigationController::NavigationGroupSource>& rules = navigation->navigationGroupSources;
    rules.Clear();
    const List<Ref<InventoryWidget>>& left = leftMultiInventoryWidget->DrawnInventories();
    const List<Ref<InventoryWidget>>& right = rightMultiInventoryWidget->DrawnInventories();
    for (int i = 0; i < left.Count(); ++i) {
        GamepadNavigationController::NavigationGroupSource rule{i, {}};
        for (int j = 0; j < right.Count(); ++j) rule.groupTargets.Add({CHEST_PAD_GROUP + j, GUIDirection::Right});
        // Neighbours are not checked against the ends. With two left grids, group 0 names -1 above
        // it and group 1 names 2 below it; no grid carries those numbers, so they lead nowhere.
        rule.groupTargets.Add({i - 1, GUIDirection::Up});
        rule.groupTargets.Add({i + 1, GUIDirection::Down});
        rules.Add(rule);
        SetPadGroup(left[i], i);
    }
    // The mirror of the loop above. With three chest grids the groups are 1000, 1001 and 1002,
    // well apart from the left side's small numbers, so 999 above the first matches no grid in
    // practice.
    for (int j = 0; j < right.Count(); ++j) {
        const int group = CHEST_PAD_GROUP + j;
        GamepadNavigationController::NavigationGroupSource rule{group, {}};
        for (int i = 0; i < left.Count(); ++i) rule.groupTargets.Add({i, GUIDirection::Left});
        rule.groupTargets.Add({group - 1, GUIDirection::Up});
        rule.groupTargets.Add({group + 1, GUIDirection::Down});
        rules.Add(rule);
        SetPadGroup(right[j], group);
    }
    // Focusing a cell again would press its grid again and redraw it, which lands here once more.
    if (remembered && remembered->IsAvailable() && navigation->FocusedItem() != remembered) {
        navigation->SetFocusedItem(remembered);
    }
}

Ref<GamepadNavigationItem> UIBaseChestWindow::GetFocusedNavigationItem() {
    return GetGamepadNavigationController()->FocusedItem();
}

void UIBaseChestWindow::PrintTips() { PrintTips(GetFocusedNavigationItem()); }

// The keyboard's foot names the same keys as the pad's, Return and Escape among them.
void UIBaseChestWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // The navigation item and the cell sit on the same scene object. With no focus the cell is
    // null, and the item tips are left out while the close and move-all tips can still appear.
    const Ref<UIItemCell> cell = item ? item->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
    if (ShowsItem(cell)) {
        if (cell->OnItemCellPress.HasListeners()) tips.Add(MireGameKeyTip::Select(true, false));
        // The second action also requires the cell to be interactable, whereas the select tip
        // depends on a listener alone.
        if (cell->IsInteractable() && cell->OnItemCellPress2.HasListeners()) {
            tips.Add(MireGameKeyTip{GameKey::ItemMove, "tip_item_action", true, false});
        }
    }
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    TryAddMoveAllSimilarItemsTip(tips);
    mireButtonTips->Print(tips, "  ");
}

void UIBaseChestWindow::TryAddMoveAllSimilarItemsTip(List<MireGameKeyTip>& tips) const {
    // The tip follows the button's state on the player's side, so it disappears when the button
    // cannot be pressed.
    if (leftMultiInventoryWidget && leftMultiInventoryWidget->IsMoveAllSimilarBtnInteractable()) {
        tips.Add(MireGameKeyTip{GameKey::MoveAllItemsFromPlayer, "tip_move_similar_items", true, false});
    }
}

void UIBaseChestWindow::RefreshMoveAllSimilarGamepadTips() {
    PrintTips();
    // The printed tips can change in number, so the foot is fitted again after the new text is in
    // place.
    FitFootToItsTips();
}

GameKeyDelegates UIBaseChestWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys, so those keep working beside the two added here.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::ItemMove, {this, &UIBaseChestWindow::OnItemPressed2});
    keys.Add(GameKey::MoveAllItemsFromPlayer, {this, &UIBaseChestWindow::OnAllToChestPressed});
    return keys;
}

bool UIBaseChestWindow::OnAllToChestPressed() {
    const Callback<> moveAll = data ? data->OnMoveAllSimilarItemFromPlayerToChest : nullptr;
    if (moveAll) moveAll();
    // Returns true even when there was no callback and nothing moved, unlike OnItemPressed2, which
    // returns false when no item is focused.
    return true;
}

bool UIBaseChestWindow::OnItemPressed2() {
    const Ref<GamepadNavigationItem> item = GetFocusedNavigationItem();
    const Ref<UIItemCell> cell = item ? item->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
    if (!ShowsItem(cell)) return false;
    cell->OnGamepadPress2();
    return true;
}

void UIBaseChestWindow::TestDraw() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    const Vector3 position = controller ? controller->GetTransform()->Position() : Vector3();
    const Ref<WgoData> chest = New<WgoData>("chest_home", position);
    const Ref<Inventory> storage = chest->GetInventory();
    if (!storage) return;
    // The chest is filled before the record is built, so these items are already there when the
    // grids are made.
    storage->AddItemToInventory(New<Item>("faith", 5));
    storage->AddItemToInventory(New<Item>("stick", 15));
    storage->AddItemToInventory(New<Item>("bag_universal", 1));
    // The null stands for the zone's inventories, so the left side shows the player's own grids
    // alone.
    Open(New<UIBaseChestWindowData>(player->GetInventory(), nullptr, chest));
}

}  // namespace hollowmere
