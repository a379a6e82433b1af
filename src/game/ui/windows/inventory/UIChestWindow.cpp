#include "game/ui/windows/inventory/UIChestWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/windows/inventory/InventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIBaseChestWindowData, MireWidgetDataBase) {}

REFLECT(UIBaseChestWindow, MireWindowBase) {
    FIELD(leftInventoryWidget);
    FIELD(rightInventoryWidget);
    FIELD(headerLeft);
    FIELD(headerRight);
}

REFLECT(UIChestWindow, UIBaseChestWindow) {}
// The conveyor chests' windows are drawn like the plain chest's until they get templates of their own.
REFLECT(UIConveyorChestWindow, UIBaseChestWindow) {}
REFLECT(UIConveyorVegetablesChestWindow, UIBaseChestWindow) {}
REFLECT(UIConveyorWineChestWindow, UIBaseChestWindow) {}

namespace {

constexpr std::string_view HOVER_SOUND = "gui_hover_light";

ItemCellAction PlayHoverSound() {
    return {Unowned, [](Ref<UIItemCell>) { MireAudio::PlayAndForget(HOVER_SOUND); }};
}

bool ShowsItem(const Ref<UIItemCell>& cell) {
    return cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
}

}  // namespace

// ---- Data ----

void UIBaseChestWindowData::Construct(Ref<Inventory> player, Ref<MultiInventory>, Ref<WgoData> wgoData) {
    Chest = std::move(wgoData);
    playerInventory = std::move(player);
    wgoInventory = Chest ? Chest->GetInventory() : nullptr;
    const Ref<Inventory> left = playerInventory;
    const Ref<Inventory> right = wgoInventory;
    moveOpHandler = std::make_shared<InventoryUIItemMoveOpHandler>([left] { return left; }, [right] { return right; });
    const std::shared_ptr<InventoryUIItemMoveOpHandler> handler = moveOpHandler;

    const Weak<UIBaseChestWindowData> self = this;
    const ItemCondition leftAvailable{
        Unowned, [self](Ref<Item> item) { return !self || self->ItemAvailabilityConditionLeft(item); }};
    const ItemCondition rightAvailable{
        Unowned, [self](Ref<Item> item) { return !self || self->ItemAvailabilityConditionRight(item); }};
    FirstInventoryData = New<InventoryWidgetData>(
        playerInventory, New<InventoryHeaderWidgetData>(playerInventory, "comm-header_2-type_icon-main_inventory"),
        PlayHoverSound(), nullptr,
        ItemCellAction{Unowned, [handler](Ref<UIItemCell> cell) { handler->OnInventory1ItemPress1(cell); }},
        ItemCellAction{Unowned, [handler](Ref<UIItemCell> cell) { handler->OnInventory1ItemPress2(cell); }}, nullptr,
        leftAvailable, nullptr, ItemRelatedWidgetState::Default, nullptr);
    SecondInventoryData = New<InventoryWidgetData>(
        wgoInventory, New<InventoryHeaderWidgetData>(wgoInventory, "comm-header_2-type_icon-simple_chest"),
        PlayHoverSound(), nullptr,
        ItemCellAction{Unowned, [handler](Ref<UIItemCell> cell) { handler->OnInventory2ItemPress1(cell); }},
        ItemCellAction{Unowned, [handler](Ref<UIItemCell> cell) { handler->OnInventory2ItemPress2(cell); }}, nullptr,
        rightAvailable, nullptr, ItemRelatedWidgetState::Default, nullptr);

    if (!ChestBlocksPlayer() && wgoInventory && playerInventory) {
        OnMoveAllSimilarItemFromPlayerToChest = {
            Unowned, [left, right] { right->TakeAllItemsExistingInMeFromOtherInventory(left, true, true); }};
    }
}

bool UIBaseChestWindowData::ChestBlocksPlayer() const { return wgoInventory && wgoInventory->BlocksPlayerItemInsert(); }

bool UIBaseChestWindowData::ItemAvailabilityConditionLeft(const Ref<Item>& item) const {
    if (ChestBlocksPlayer()) return false;
    if (!item || !wgoInventory) return true;
    const Ref<ItemDef> definition = item->Definition();
    return !definition || wgoInventory->Data()->Accepts(definition);
}

bool UIBaseChestWindowData::ItemAvailabilityConditionRight(const Ref<Item>&) const { return true; }

// ---- Window ----

void UIBaseChestWindow::Open(Ref<UIBaseChestWindowData> record) {
    MireWindow::Open(record);
    if (headerLeft) headerLeft->SetText(MireLocBase::L("ui_player"));
    if (headerRight) headerRight->SetText(MireLocBase::L("ui_storage"));
}

void UIBaseChestWindow::Redraw() {
    if (!data) return;
    if (leftInventoryWidget) leftInventoryWidget->Draw(data->FirstInventoryData);
    if (rightInventoryWidget) rightInventoryWidget->Draw(data->SecondInventoryData);
    SubscribeGridRedraws();
    if (MireInput::IsGamepadActive()) {
        GetGamepadNavigationController()->ReinitItems(true);
        UpdateGamepadDependentStuff();
    }
}

void UIBaseChestWindow::Hide() {
    UnsubscribeGridRedraws();
    MireWindow::Hide();
    if (leftInventoryWidget) leftInventoryWidget->Hide();
    if (rightInventoryWidget) rightInventoryWidget->Hide();
}

void UIBaseChestWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (!MireInput::IsGamepadActive() || !leftInventoryWidget || !rightInventoryWidget) return;
    ApplyPadGroups();
    PrintTips();
}

// The pockets are group 0 and the chest group 1000, with Right and Left as the ways between them. A cell drawn
// empty loses its group, so the groups are given again after every redraw of a side.
void UIBaseChestWindow::ApplyPadGroups() {
    if (!MireInput::IsGamepadActive() || !leftInventoryWidget || !rightInventoryWidget) return;
    SetPadGroup(leftInventoryWidget, POCKETS_PAD_GROUP);
    SetPadGroup(rightInventoryWidget, CHEST_PAD_GROUP);
    GetGamepadNavigationController()->navigationGroupSources = {
        {POCKETS_PAD_GROUP, {{CHEST_PAD_GROUP, GUIDirection::Right}}},
        {CHEST_PAD_GROUP, {{POCKETS_PAD_GROUP, GUIDirection::Left}}},
    };
}

void UIBaseChestWindow::SetPadGroup(const Ref<InventoryWidget>& grid, int group) {
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = group;
    }
}

void UIBaseChestWindow::SubscribeGridRedraws() {
    for (const Weak<InventoryWidget>& grid : {leftInventoryWidget, rightInventoryWidget}) {
        if (!grid) continue;
        grid->OnRedrawn.Remove(this, &UIBaseChestWindow::ApplyPadGroups);
        grid->OnRedrawn.Add(this, &UIBaseChestWindow::ApplyPadGroups);
    }
}

void UIBaseChestWindow::UnsubscribeGridRedraws() {
    for (const Weak<InventoryWidget>& grid : {leftInventoryWidget, rightInventoryWidget}) {
        if (grid) grid->OnRedrawn.Remove(this, &UIBaseChestWindow::ApplyPadGroups);
    }
}

Ref<GamepadNavigationItem> UIBaseChestWindow::GetFocusedNavigationItem() {
    return GetGamepadNavigationController()->FocusedItem();
}

void UIBaseChestWindow::PrintTips() { PrintTips(GetFocusedNavigationItem()); }

void UIBaseChestWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    const Ref<UIItemCell> cell = item ? item->GetSceneObject()->GetComponent<UIItemCell>() : nullptr;
    if (ShowsItem(cell)) {
        if (cell->OnItemCellPress.HasListeners()) tips.Add(MireGameKeyTip::Select());
        if (cell->IsInteractable() && cell->OnItemCellPress2.HasListeners()) {
            tips.Add(MireGameKeyTip{GameKey::ItemMove, "tip_item_action"});
        }
    }
    if (closeButton) tips.Add(MireGameKeyTip::Back());
    if (data && data->OnMoveAllSimilarItemFromPlayerToChest) {
        tips.Add(MireGameKeyTip{GameKey::MoveAllItemsFromPlayer, "tip_move_similar_items"});
    }
    mireButtonTips->Print(tips);
}

GameKeyDelegates UIBaseChestWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::ItemMove, {this, &UIBaseChestWindow::OnItemPressed2});
    keys.Add(GameKey::MoveAllItemsFromPlayer, {this, &UIBaseChestWindow::OnAllToChestPressed});
    return keys;
}

bool UIBaseChestWindow::OnAllToChestPressed() {
    const Callback<> moveAll = data ? data->OnMoveAllSimilarItemFromPlayerToChest : nullptr;
    if (moveAll) moveAll();
    return true;
}

bool UIBaseChestWindow::OnItemPressed2() {
    if (!MireInput::IsGamepadActive()) return false;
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
    storage->AddItemToInventory(New<Item>("faith", 5));
    storage->AddItemToInventory(New<Item>("stick", 15));
    storage->AddItemToInventory(New<Item>("bag_universal", 1));
    Open(New<UIBaseChestWindowData>(player->GetInventory(), nullptr, chest));
}

}  // namespace hollowmere
