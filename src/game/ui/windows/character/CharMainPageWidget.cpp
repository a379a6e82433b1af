/*
 * Draws the character window's main page: item grids, tool belt, bag, perks, buffs, money and the
 * mastery row. Redraw hands each part its piece of the record and then subscribes once to the
 * player's tool belt and item events, which redraw the tool row. Hide undoes that while the record
 * is still there. Opening a bag switches the pad to bag mode, where numbered navigation groups
 * link the grids and the bag. Closing it puts the single group and the other lists back.
 */
#include "game/ui/windows/character/CharMainPageWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/screens/TalentWidget.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/PerksWidget.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/ToolBeltInventoryWidget.h"

namespace hollowmere {

REFLECT(CharMainPageWidget, MireWidgetBase) {
    FIELD(multiInventoryWidget);
    FIELD(toolBeltInventoryWidget);
    FIELD(bagInventoryWidget);
    FIELD(bagStateShading);
    FIELD(closeBagButton);
    FIELD(perksWidget);
    FIELD(buffsWidget);
    FIELD(perksFooter);
    FIELD(moneyWidget);
    // Paired by index with talents: widget i shows the mastery of talent i, so both lists must
    // keep the same order.
    FIELD(talentWidgets);
    FIELD(talents);
}

namespace {

constexpr float PERKS_WHEEL_STEP = 48;

void SetNavigationGroup(const Ref<InventoryWidget>& grid, int group) {
    for (const Ref<UIItemCell>& cell : grid->Cells()) {
        // A cell may have no navigation item, and such a cell is skipped.
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->group = group;
    }
}

// Returns a cell only if it can be used and holds a real item. Empty or locked cells give null, so
// GetTips offers no item actions for them.
Ref<UIItemCell> FocusedItemCell(const Ref<GamepadNavigationItem>& item) {
    if (!item) return {};
    const Ref<UIItemCell> cell = item->GetComponent<UIItemCell>();
    if (!cell || !cell->IsInteractable() || !cell->DisplayingItem() || cell->DisplayingItem()->IsEmpty()) return {};
    return cell;
}

}  // namespace

// Looked up at each call instead of being stored. It can be null, and the callers here test for
// that.
Ref<CharacterWindow> CharMainPageWidget::GetCharacterWindow() { return MireUI::GetWindow<CharacterWindow>(); }

void CharMainPageWidget::Init() {
    MireWidget::Init();
    if (perksWidget) {
        // The scroll list is an ancestor of the perks widget, not a field of the page. Without one
        // the wheel step is not set up.
        if (const Ref<ScrollRect> list = perksWidget->GetComponentInParent<ScrollRect>()) {
            SmoothMouseWheelScroll::EnsureForItem(list, PERKS_WHEEL_STEP);
        }
    }
    if (closeBagButton) closeBagButton->onClick.Add(this, &CharMainPageWidget::OnCloseBagBtnPressed);
    for (const Weak<PerksWidget>& list : {perksWidget, buffsWidget}) {
        // Perks and buffs change height with their content, so the page's layout has to be fitted
        // again each time.
        if (list) list->onContentChanged.Add(this, &CharMainPageWidget::RefreshContentFitter);
    }
}

void CharMainPageWidget::Redraw() {
    MireWidget::Redraw();
    if (multiInventoryWidget) multiInventoryWidget->Draw(data->multiInventoryWidgetData);
    if (toolBeltInventoryWidget) toolBeltInventoryWidget->Draw(data->toolBeltInventoryWidgetData);
    if (bagInventoryWidget) {
        if (data->IsBagShown()) {
            bagInventoryWidget->Draw(data->GetBagInventoryWidgetData());
        } else {
            // Redraw can run with no bag open, and a bag drawn earlier must not stay visible then.
            bagInventoryWidget->Hide();
        }
    }
    if (perksWidget) perksWidget->Draw(data->perksWidgetData);
    if (buffsWidget) buffsWidget->Draw(data->buffsWidgetData);
    if (moneyWidget) moneyWidget->Draw(data->moneyWidgetData);
    if (perksFooter) perksFooter->SetActive(!data->perksWidgetData->perks.IsEmpty());
    DrawTalentToolRowWidgets();
    EnsureMasteryLevelsTooltip();
    // Runs on every redraw, but its flag lets only the first one after a Hide subscribe.
    TrySubscribe();
    if (multiInventoryWidget) {
        // Set on each redraw because Hide clears it. It is an assignment, so repeating it replaces
        // the handler and doesn't add a second one.
        multiInventoryWidget->OnMoveAllSimilarBtnInteractableChanged = {
            this, &CharMainPageWidget::OnMoveAllSimilarBtnInteractableChanged};
    }
}

void CharMainPageWidget::DrawTalentToolRowWidgets() {
    // Without a loaded save the player isn't asked for, and every widget shows mastery 0.
    const Ref<PlayerController> player = Progression::Save() ? MainGame::GetPlayerController() : nullptr;
    // Stops at the shorter list: with 4 widgets and 3 talents, the fourth widget is not drawn.
    for (int i = 0; i < talentWidgets.Count() && i < talents.Count(); ++i) {
        if (!talentWidgets[i]) continue;
        const int mastery = player ? player->GetMasteryLevelForTalentBranch(talents[i]) : 0;
        talentWidgets[i]->Draw(New<TalentWidgetData>(talents[i], mastery));
    }
}

// One hover over the whole mastery row explains what the numbers are.
void CharMainPageWidget::EnsureMasteryLevelsTooltip() {
    if (talentWidgets.IsEmpty() || !talentWidgets[0]) return;
    const Ref<Transform> first = talentWidgets[0]->GetTransform();
    // Climbs three levels from the first widget, testing the first two on the way. The hover area
    // is placed there, so changing the depth of the mastery row in the layout moves it or removes
    // it.
    const Ref<Transform> ancestor =
        first->Parent() && first->Parent()->Parent() ? first->Parent()->Parent()->Parent() : nullptr;
    const Ref<RectTransform> parent = As<RectTransform>(ancestor);
    if (!parent) return;
    // Created once and kept, while its size and position are worked out again on each call below.
    if (!masteryLevelsHoverArea) {
        masteryLevelsHoverArea = UIMouseTooltip::GetOrCreateOverlay(parent, "MasteryLevelsHoverArea");
    }
    List<Ref<RectTransform>> targets;
    for (const Weak<TalentWidget>& widget : talentWidgets) {
        if (widget) targets.Add(widget->GetRectTransform());
    }
    // Fits one area around all the live widgets, so it follows the row when the layout changes.
    UIMouseTooltip::FitOverlayToWorldRects(masteryLevelsHoverArea, targets);
    masteryLevelsHoverArea->SetAsLastSibling();
    UIMouseTooltip::Attach(masteryLevelsHoverArea->GetSceneObject(), "tt_your_mastery_levels", {}, true, false, {}, {},
                           {});
}

// Needs data with its playerData, tool belt and grid record set, as none of them is tested here.
void CharMainPageWidget::TrySubscribe() {
    if (subscribed) return;
    const Ref<Inventory> toolBelt = data->playerData->toolBeltInventory;
    toolBelt->OnItemsAdd.Add(this, &CharMainPageWidget::OnToolbeltItemsChanged);
    toolBelt->OnItemsRemove.Add(this, &CharMainPageWidget::OnToolbeltItemsChanged);
    data->playerData->OnItemUsed.Add(this, &CharMainPageWidget::OnPlayerItemUsed);
    // This callback has a single slot and is assigned, while the events above keep a list of
    // listeners. That is why TryUnsubscribe empties it instead of calling RemoveAll.
    data->multiInventoryWidgetData->OnSelectedWidgetChanged = {this,
                                                               &CharMainPageWidget::OnPlayerSelectedInventoryChanged};
    subscribed = true;
}

void CharMainPageWidget::TryUnsubscribe() {
    if (!subscribed) return;
    // Reaches the tool belt through the current record, so the record must be the one that was
    // subscribed. Hide the page before giving it another.
    const Ref<Inventory> toolBelt = data->playerData->toolBeltInventory;
    toolBelt->OnItemsAdd.RemoveAll(this);
    toolBelt->OnItemsRemove.RemoveAll(this);
    data->playerData->OnItemUsed.RemoveAll(this);
    data->multiInventoryWidgetData->OnSelectedWidgetChanged = {};
    subscribed = false;
}

void CharMainPageWidget::OnToolbeltItemsChanged(const List<Ref<Item>>&) { RedrawToolRow(); }

void CharMainPageWidget::OnPlayerItemUsed(Ref<Item>) { RedrawToolRow(); }

// Another tool changes the mastery that the row shows.
void CharMainPageWidget::RedrawToolRow() {
    DrawTalentToolRowWidgets();
    if (toolBeltInventoryWidget) toolBeltInventoryWidget->Draw(data->toolBeltInventoryWidgetData);
}

void CharMainPageWidget::OnPlayerSelectedInventoryChanged() {
    // Another selected grid can change what the bag's record says, so the bag is drawn again, but
    // only while it is open.
    if (data->IsBagShown() && bagInventoryWidget) bagInventoryWidget->Draw(data->GetBagInventoryWidgetData());
}

void CharMainPageWidget::OnMoveAllSimilarBtnInteractableChanged() {
    // GetTips shows the move tip only while that button can be pressed, so the window has to ask
    // for the tips again.
    if (const Ref<CharacterWindow> window = GetCharacterWindow()) window->RefreshGamepadTips();
}

void CharMainPageWidget::RefreshContentFitter() { UIExtensions::RefreshContentFitter(GetTransform()); }

bool CharMainPageWidget::IsBagModeEnabled() const {
    return data && multiInventoryWidget && multiInventoryWidget->IsBagSelected();
}

void CharMainPageWidget::OnAllToChestPressed() {
    // The key does nothing unless the bag is selected and the record has a move handler. The
    // handler may be empty, and calling it then would fail.
    if (!IsBagModeEnabled() || !data->onMoveAllSimilarItemFromPlayerToBag) return;
    data->onMoveAllSimilarItemFromPlayerToBag();
}

void CharMainPageWidget::OnCloseBagBtnPressed() {
    // Only asks the record to close the bag. The page's own clean-up is in OnBagHide.
    if (data) data->HideBag();
}

// The tool belt and perks leave navigation first, and the redraw handlers are attached before
// anything is drawn, so a redraw caused by the steps below already reaches ApplyBagModeNavigation.
void CharMainPageWidget::OnBagShown(Ref<Item> bag) {
    SetToolBeltAndPerksNavigation(false);
    SubscribeBagNavigationRefresh();
    if (bagInventoryWidget) bagInventoryWidget->Draw(data->GetBagInventoryWidgetData());
    if (bagStateShading) bagStateShading->SetActive(true);
    if (multiInventoryWidget) {
        multiInventoryWidget->EnableBagMode(bag, data->onMoveAllSimilarItemFromPlayerToBag);
    }
    // Called directly as well, so the groups are set even if no redraw event was raised above.
    ApplyBagModeNavigation();
    if (bagInventoryWidget) UIExtensions::RefreshContentFitter(bagInventoryWidget->GetTransform());
    MireAudio::PlayAndForget("bag_open");
    // Not awaited: this method returns while the second layout pass waits for the end of the
    // frame.
    RebuildAfterBagShownNextFrame();
}

void CharMainPageWidget::OnBagHide(Ref<Item> bag) {
    // Detached first, so a redraw caused by the steps below can't put the bag groups back after
    // they have been reset.
    UnsubscribeBagNavigationRefresh();
    ResetInventoryNavigationGroups();
    SetToolBeltAndPerksNavigation(true);
    if (bagInventoryWidget) bagInventoryWidget->Hide();
    if (bagStateShading) bagStateShading->SetActive(false);
    if (multiInventoryWidget) multiInventoryWidget->DisableBagMode(bag);
    MireAudio::PlayAndForget("bag_close");
}

// Out of bag mode the tool belt and the perk lists take the pad's focus; in it only the grids and the bag do.
void CharMainPageWidget::SetToolBeltAndPerksNavigation(bool active) {
    if (toolBeltInventoryWidget) {
        for (const Ref<GamepadNavigationItem>& item :
             toolBeltInventoryWidget->GetComponentsInChildren<GamepadNavigationItem>(Inactive::Include)) {
            item->SetActive(active);
        }
    }
    for (const Weak<PerksWidget>& list : {perksWidget, buffsWidget}) {
        if (!list) continue;
        if (active) {
            list->EnableGamepadNavigation();
        } else {
            list->DisableGamepadNavigation();
        }
    }
}

void CharMainPageWidget::ResetInventoryNavigationGroups() {
    if (multiInventoryWidget) {
        // Group 0 for every grid makes them one group again, so the pad moves between them without
        // rules.
        for (const Ref<InventoryWidget>& grid : multiInventoryWidget->DrawnInventories()) SetNavigationGroup(grid, 0);
    }
    if (const Ref<CharacterWindow> window = GetCharacterWindow()) {
        // The rules belong to the window's controller, not to this page, so they would otherwise
        // outlive bag mode.
        window->GetGamepadNavigationController()->navigationGroupSources.Clear();
    }
}

void CharMainPageWidget::SubscribeBagNavigationRefresh() {
    // Opening a second bag without closing the first must not add the onRedraw handler twice.
    if (bagNavigationRefreshSubscribed) return;
    if (bagInventoryWidget) bagInventoryWidget->onRedraw.Add(this, &CharMainPageWidget::ApplyBagModeNavigation);
    if (multiInventoryWidget) {
        multiInventoryWidget->OnAnyInventoryRedraw = {this, &CharMainPageWidget::ApplyBagModeNavigation};
    }
    bagNavigationRefreshSubscribed = true;
}

void CharMainPageWidget::UnsubscribeBagNavigationRefresh() {
    if (!bagNavigationRefreshSubscribed) return;
    if (bagInventoryWidget) bagInventoryWidget->onRedraw.RemoveAll(this);
    if (multiInventoryWidget) multiInventoryWidget->OnAnyInventoryRedraw = {};
    bagNavigationRefreshSubscribed = false;
}

// Grid i sits in group i: right leads to the bag, up and down to the grids beside it; left from the bag leads back.
void CharMainPageWidget::ApplyBagModeNavigation() {
    const Ref<CharacterWindow> window = GetCharacterWindow();
    if (!data || !data->IsBagShown() || !window || !multiInventoryWidget || !bagInventoryWidget) return;
    List<GamepadNavigationController::NavigationGroupSource>& rules =
        window->GetGamepadNavigationController()->navigationGroupSources;
    // Without this, each redraw would add another copy of every rule.
    rules.Clear();
    const List<Ref<InventoryWidget>>& grids = multiInventoryWidget->DrawnInventories();
    GamepadNavigationController::NavigationGroupSource fromBag{BAG_NAVIGATION_GROUP, {}};
    for (int i = 0; i < grids.Count(); ++i) {
        // With two grids, grid 0 points up to -1 and down to 1, and grid 1 points up to 0 and down
        // to 2. No grid has group -1 or 2, so those directions lead to no other grid.
        // BAG_NAVIGATION_GROUP must stay clear of the grid indices, or the bag and a grid would
        // share a group.
        rules.Add(
            {i, {{BAG_NAVIGATION_GROUP, GUIDirection::Right}, {i - 1, GUIDirection::Up}, {i + 1, GUIDirection::Down}}});
        SetNavigationGroup(grids[i], i);
        // Every grid becomes a left target of the bag, in drawing order, so the rule can only be
        // added once the loop is done.
        fromBag.groupTargets.Add({i, GUIDirection::Left});
    }
    rules.Add(fromBag);
    SetNavigationGroup(bagInventoryWidget, BAG_NAVIGATION_GROUP);
}

Task<void> CharMainPageWidget::RebuildAfterBagShownNextFrame() {
    // Waits so that the fit below works on the frame's finished changes. The token ties the wait
    // to the game's shutdown.
    co_await EndOfFrame(GameShutdown::Token());
    // Tested again here because the weak reference may have died during the wait.
    if (multiInventoryWidget) UIExtensions::RefreshContentFitter(multiInventoryWidget->GetTransform());
}

void CharMainPageWidget::Hide() {
    if (multiInventoryWidget) multiInventoryWidget->OnMoveAllSimilarBtnInteractableChanged = {};
    if (data) {
        // Comes before HideBag, so a selection change caused by closing the bag no longer redraws
        // it through this page.
        TryUnsubscribe();
        data->HideBag();
    }
    if (multiInventoryWidget) multiInventoryWidget->Hide();
    if (toolBeltInventoryWidget) toolBeltInventoryWidget->Hide();
    if (bagInventoryWidget && data && data->IsBagShown()) bagInventoryWidget->Hide();
    for (const Weak<PerksWidget>& list : {perksWidget, buffsWidget}) {
        if (list) list->Hide();
    }
    if (moneyWidget) moneyWidget->Hide();
    MireWidget::Hide();
}

List<MireGameKeyTip> CharMainPageWidget::GetTips(Ref<GamepadNavigationItem> item) {
    List<MireGameKeyTip> tips;
    if (const Ref<UIItemCell> cell = FocusedItemCell(item)) {
        // A tip appears only if its press has a listener, so the player is never told of a key
        // that does nothing on this cell.
        if (cell->OnItemCellPress.HasListeners()) tips.Add(MireGameKeyTip::Select(true, false));
        if (cell->OnItemCellPress2.HasListeners()) tips.Add({GameKey::ItemMove, "tip_item_action", true, false});
    }
    const bool bagMode =
        data && data->multiInventoryWidgetData->WidgetSelectionMode == MultiInventoryWidgetMode::BagMode;
    if (bagMode && multiInventoryWidget && multiInventoryWidget->IsMoveAllSimilarBtnInteractable()) {
        // Depends on the mode and the button, not on the focused cell, so it is offered even when
        // no item has the focus.
        tips.Add({GameKey::MoveAllItemsFromPlayer, "tip_move_similar_items", true, false});
    }
    return tips;
}

// Builds a record from the loaded save and draws it by the usual path.
void CharMainPageWidget::TestDraw() { Draw(New<CharMainPageWidgetData>(Progression::Save())); }

}  // namespace hollowmere
