/*
 * Shows the grids of several inventories in one window and lets the player pick an item that meets
 * the caller's condition. The data object turns the stores into grid data and keeps the condition,
 * which the window asks again when it chooses the first focus, prints the key tips and decides
 * whether to say that nothing fits. Redraw draws the grids first, since all of this searches their
 * cells. A later redraw of a grid rebuilds the gamepad navigation through a callback.
 */
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/inventory/InventoryWidgetDataHelper.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIMultiInventoryWindowData, MireWidgetDataBase) {}

REFLECT(UIMultiInventoryWindow, MireWindowBase) {
    FIELD(multiInventoryWidget);
    FIELD(nothingToPickLabel);
}

namespace {

// The cell is not used; the parameter is there to fit the hover callback of the grids.
void PlayHover(Ref<UIItemCell>) { MireAudio::PlayAndForget("gui_hover_light"); }

}  // namespace

void UIMultiInventoryWindowData::Construct(const Ref<PlayerData>& playerData, ItemCellAction onCellClicked,
                                           ItemCondition itemsAvailableCondition, bool addCurrentPlayerWorldZone,
                                           std::string customHeaderId,
                                           Callback<std::string(Ref<Item>)> extraRedTooltipLocIdProvider) {
    // Gathers the player's stores and leaves the rest to the other overload, so both ways of
    // construction give the same grids.
    Construct(New<MultiInventory>(playerData, addCurrentPlayerWorldZone), std::move(onCellClicked),
              std::move(itemsAvailableCondition), std::move(customHeaderId), std::move(extraRedTooltipLocIdProvider));
}

void UIMultiInventoryWindowData::Construct(Ref<MultiInventory> stores, ItemCellAction onCellClicked,
                                           ItemCondition itemsAvailableCondition, std::string customHeaderId,
                                           Callback<std::string(Ref<Item>)> extraRedTooltipLocIdProvider) {
    multiInventoryWidgetData = New<MultiInventoryWidgetData>(MultiInventoryWidgetMode::Default);
    multiInventory = std::move(stores);
    // Copied before the condition is moved into the grids below; taken afterwards, it could be
    // empty, and CanPick would then accept every item.
    canPick = itemsAvailableCondition;
    // The action is captured by value because the press outlives this call. The click sounds after
    // the action, and also when no action was given.
    const ItemCellAction press{Unowned, [onCellClicked](Ref<UIItemCell> cell) {
                                   if (onCellClicked) onCellClicked(cell);
                                   MireAudio::PlayAndForget("gui_click");
                               }};
    List<Ref<InventoryWidgetData>> grids = InventoryWidgetDataHelper::GetWidgetsDataForMultiInventory(
        multiInventory, {Unowned, &PlayHover}, {}, press, {}, {}, std::move(itemsAvailableCondition), true, false,
        ItemRelatedWidgetState::Default, ItemRelatedWidgetState::Default);
    // An empty id keeps the header that the widget data already has.
    if (!customHeaderId.empty()) multiInventoryWidgetData->HeaderLocaleId = std::move(customHeaderId);
    if (extraRedTooltipLocIdProvider) {
        // Every grid gets the same provider, so the extra tooltip line does not depend on the
        // store an item lies in.
        for (const Ref<InventoryWidgetData>& grid : grids)
            grid->ExtraRedTooltipLocIdProvider = extraRedTooltipLocIdProvider;
    }
    multiInventoryWidgetData->AddRange(grids);
}

bool UIMultiInventoryWindowData::CanPick(const Ref<Item>& item) const {
    // Empty cells are refused before the condition runs, so a caller's condition never sees a null
    // or empty item from here.
    if (!item || item->IsEmpty()) return false;
    // Without a condition, every real item can be picked.
    return !canPick || canPick(item);
}

// Lit as it opens on the first cell that can be taken; where none can, on the first item shown, whose tooltip says
// why it is refused. An empty picker stays unlit and says what it wants.
void UIMultiInventoryWindow::Open(Ref<UIMultiInventoryWindowData> record) {
    MireWindow::Open(record);
    if (GetFocusedNavigationItem()) LightPreferredItem();
}

void UIMultiInventoryWindow::Redraw() {
    MireWindow::Redraw();
    if (!multiInventoryWidget || !data) return;
    // Detached while the grids draw, so that none of them rebuilds the navigation while others are
    // still undone. It is attached again afterwards, and the navigation is rebuilt once below.
    multiInventoryWidget->OnAnyInventoryRedraw = {};
    multiInventoryWidget->Draw(data->GetMultiInventoryWidgetData());
    multiInventoryWidget->OnAnyInventoryRedraw = {this, &UIMultiInventoryWindow::UpdateGamepadNavigation};
    // Looks through the drawn cells, so it must follow the drawing. It may also show or hide the
    // label, so it comes before the fitting.
    DrawNothingToPick();
    UIExtensions::RefreshContentFitter(GetTransform());
    UpdateGamepadNavigation();
    // Printed after the navigation update, because the tips depend on which cell has the focus;
    // the foot is then fitted to the tips just printed.
    PrintTips();
    FitFootToItsTips();
}

// Return is named only where it picks: on a good the keys light that can be taken, or, with nothing lit, while
// there is something to pick at all.
void UIMultiInventoryWindow::PrintTips() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // A disabled controller counts as nothing lit, even if it still has a focused item.
    PrintTips(navigation && navigation->IsEnabled() ? navigation->FocusedItem() : nullptr);
}

void UIMultiInventoryWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (ReturnPicks(item)) tips.Add(MireGameKeyTip::Select(true, false));
    // Back is named only when the window has a close button.
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

bool UIMultiInventoryWindow::ReturnPicks(const Ref<GamepadNavigationItem>& litItem) const {
    const Ref<UIItemCell> cell = litItem ? litItem->GetComponent<UIItemCell>() : nullptr;
    // A lit control that is not an item cell is treated like nothing lit. With no data the search
    // below finds nothing, so the answer is false.
    if (!cell || !data) return OffersAnything();
    // The lit cell alone decides: on a refused item Select is not named, even if the next cell
    // could be picked.
    return data->CanPick(cell->DisplayingItem());
}

// An empty grid alone would leave the player guessing, so the picker that knows says what it wants.
void UIMultiInventoryWindow::DrawNothingToPick() {
    if (!nothingToPickLabel) return;
    // The label stays hidden for a picker without a text id, and as soon as one item can be
    // picked.
    const bool says = !data->NothingToPickTextId().empty() && !OffersAnything();
    nothingToPickLabel->GetSceneObject()->SetActive(says);
    if (says) nothingToPickLabel->SetText(MireLoc::L(data->NothingToPickTextId()));
}

bool UIMultiInventoryWindow::OffersAnything() const { return static_cast<bool>(FirstPickableCell()); }

Ref<UIItemCell> UIMultiInventoryWindow::FirstPickableCell() const {
    // The predicate reads data without a check of its own, because FirstCellWhere returns before
    // calling it when data is null.
    return FirstCellWhere([this](const Ref<Item>& item) { return data->CanPick(item); });
}

// Searches the grids in drawn order and each grid's cells in theirs. If the first grid holds only
// refused items and the second has a match in its third cell, that cell is returned. Predicates
// get whatever the cell displays, so they must handle a null item, as both callers here do.
Ref<UIItemCell> UIMultiInventoryWindow::FirstCellWhere(const std::function<bool(const Ref<Item>&)>& holds) const {
    if (!multiInventoryWidget || !data) return nullptr;
    for (const Ref<InventoryWidget>& grid : multiInventoryWidget->DrawnInventories()) {
        const Ref<UIItemCell> cell =
            grid->Cells().Find([&](const Ref<UIItemCell>& candidate) { return holds(candidate->DisplayingItem()); });
        if (cell) return cell;
    }
    return nullptr;
}

Ref<GamepadNavigationItem> UIMultiInventoryWindow::GetFocusedNavigationItem() {
    Ref<UIItemCell> cell = FirstPickableCell();
    if (!cell) cell = FirstCellWhere([](const Ref<Item>& item) { return item && !item->IsEmpty(); });
    // Null when no cell shows an item, which Open takes as a sign to light nothing.
    return cell ? cell->GetGamepadNavigationItem() : nullptr;
}

void UIMultiInventoryWindow::Hide() {
    // Detached first, so that a grid redrawn during hiding cannot rebuild the navigation of a
    // closing window.
    if (multiInventoryWidget) multiInventoryWidget->OnAnyInventoryRedraw = {};
    // The groups describe this window's grids and must not remain in the controller after it.
    GetGamepadNavigationController()->navigationGroupSources.Clear();
    MireWindow::Hide();
    if (multiInventoryWidget) multiInventoryWidget->Hide();
}

void UIMultiInventoryWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // Builds the groups when the player changes to the pad; at the keyboard the call returns at
    // once.
    UpdateGamepadNavigation();
}

// Grid i is group i; Up and Down lead to the grids above and below it.
void UIMultiInventoryWindow::UpdateGamepadNavigation() {
    if (!MireInput::IsGamepadActive() || !multiInventoryWidget) return;
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // Remembered before the items are collected again, since that may change the focus.
    const Ref<GamepadNavigationItem> remembered = navigation->FocusedItem();
    navigation->ReinitItems(false);
    // Cleared before the loop adds one entry per grid; otherwise each redraw would add the same
    // groups again.
    navigation->navigationGroupSources.Clear();
    const List<Ref<InventoryWidget>>& grids = multiInventoryWidget->DrawnInventories();
    for (int i = 0; i < grids.Count(); ++i) {
        // With three grids, grid 0 names -1 above and 1 below, and grid 2 names 1 above and 3
        // below. No grid has the number -1 or 3, so these links lead nowhere.
        navigation->navigationGroupSources.Add({i, {{i - 1, GUIDirection::Up}, {i + 1, GUIDirection::Down}}});
        for (const Ref<UIItemCell>& cell : grids[i]->Cells()) {
            if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = i;
        }
    }
    // Nothing to do if the focus survived. Two nulls are equal as well, so the second test sends
    // that case on to the first active item.
    if (navigation->FocusedItem() == remembered && remembered) return;
    // The old item may have become unavailable in the redraw; the focus then falls back to the
    // first active one.
    if (remembered && remembered->IsAvailable()) {
        navigation->SetFocusedItem(remembered);
    } else {
        navigation->FocusOnFirstActive();
    }
}

// The condition refuses everything, so Open lights the first item shown, if there is one, and
// Select is not named. Without player data nothing opens.
void UIMultiInventoryWindow::TestDraw() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    Open(New<UIMultiInventoryWindowData>(player, ItemCellAction(),
                                         ItemCondition{Unowned, [](Ref<Item>) { return false; }}, true));
}

}  // namespace hollowmere
