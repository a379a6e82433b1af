/*
 * Draws the town's order board and carries out what a press on one of its cards does. Redraw reads
 * the orders, the unlocked slots and the town's quality from the running save, then turns each
 * slot into a record whose press action decides what the card can do. A press either opens the
 * selection window, whose closing callback writes the choice into the slot, or collects the reward
 * of a finished order. The orders themselves live in the save's vendor system; the window keeps
 * only its pool of cards and its subscription to quality changes.
 */
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/ui/windows/inventory/UIVendorOrdersSelectionWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

// Both go into the same argument of a card's record: FORCED_OFF with an empty slot on a locked
// board, which also gets no press action, and NOT_FORCED with the other records built from an
// order or an empty slot.
constexpr std::pair<bool, bool> FORCED_OFF{true, false};
constexpr std::pair<bool, bool> NOT_FORCED{false, false};
constexpr char HAPPINESS_POINT[] = "happiness";

// Null both when no save is running and when the save has no vendor system, so callers test only
// the result.
Ref<VendorSystem> RunningVendors() {
    const Ref<GameSave> save = TownSave::Running();
    return save ? save->vendorSystem : nullptr;
}

int TownQuality() {
    const Ref<GameSave> save = TownSave::Running();
    return save && save->townSystem ? save->townSystem->Quality() : 0;
}

// Stores an order id in a slot of the save, padding the list with empty ids first. With one entry
// and slot 3 it adds three empty ids, which makes index 3 valid, and then overwrites that one. A
// negative slot or a missing vendor system changes nothing.
void WriteSlot(int slot, const SGuid& orderId) {
    const Ref<VendorSystem> vendors = RunningVendors();
    if (!vendors || slot < 0) return;
    while (vendors->currentOrders.Count() <= slot) vendors->currentOrders.Add(SGuid::Empty());
    vendors->currentOrders[slot] = orderId;
    // Comes after the write, so that the views are refreshed from the new id.
    UIVendorOrdersWorldWidget::RefreshViews();
}

}  // namespace

namespace VendorOrdersBoard {

// Gives 0 without a save or player data, which callers take as locked: 1 or more opens the board.
int ChalkBoardEnabled() {
    const Ref<GameSave> save = TownSave::Running();
    return save && save->playerData ? save->playerData->GetResInt(MireConsts::CHULK_BOARD_ENABLED_RES_NAME) : 0;
}

void DrawHelperLine(const Ref<TextLabel>& label, const Ref<TextStyle>& grey, const Ref<TextStyle>& red,
                    bool browsingOnly) {
    if (!label) return;
    // Once commerce is open the line stops saying that orders wait for it.
    const bool isOpen = ChalkBoardEnabled() >= 1;
    // browsingOnly matters only on an open board; a locked one gets the same line and the red
    // style either way.
    const char* openLine = browsingOnly ? "ui_order_browse_only" : "ui_order_possible_days_open";
    const char* line = isOpen ? openLine : "ui_order_possible_days";
    label->SetText(MireLocBase::L(line, UIExtensions::FontIcon("day_pride")));
    const Ref<TextStyle>& style = isOpen ? grey : red;
    if (style) style->ApplyStyle(label);
}

}  // namespace VendorOrdersBoard

REFLECT(UIVendorOrdersWindowData, MireWidgetDataBase) {}

// drawnWidgets and isSubscribedToQuality are not listed: GetOrCreateWidget and ShowWindow fill
// them while the game runs.
REFLECT(UIVendorOrdersWindow, MireWindowBase) {
    FIELD(helperLabel);
    FIELD(helperStyleGrey);
    FIELD(helperStyleRed);
    FIELD(tradersButton);
    FIELD(cardTemplate);
}

void UIVendorOrdersWindow::Init() {
    MireWindow::Init();
    // The template serves only as the pattern for clones and is never drawn itself, so it is kept
    // out of sight.
    if (cardTemplate) cardTemplate->GetSceneObject()->SetActive(false);
}

// Opened by the keys, the first place is lit, so the first Return picks an order for it.
void UIVendorOrdersWindow::Open(Ref<UIVendorOrdersWindowData> record) {
    MireWindow::Open(record);
    LightFirstItemWithKeyboard();
}

void UIVendorOrdersWindow::ShowWindow() {
    MireWindow::ShowWindow();
    // Dropping an earlier subscription first keeps a single handler when the window is shown twice
    // without being hidden; otherwise one quality change would redraw the board twice.
    if (isSubscribedToQuality) TownSystem::OnQualityChanged.Remove({this, &UIVendorOrdersWindow::OnTownQualityChanged});
    TownSystem::OnQualityChanged.Add(this, &UIVendorOrdersWindow::OnTownQualityChanged);
    isSubscribedToQuality = true;
}

void UIVendorOrdersWindow::HideWindow() {
    if (isSubscribedToQuality) TownSystem::OnQualityChanged.Remove({this, &UIVendorOrdersWindow::OnTownQualityChanged});
    isSubscribedToQuality = false;
    MireWindow::HideWindow();
}

// A change of quality can alter which slots are unlocked, so the whole board is drawn again. While
// hidden it does nothing.
void UIVendorOrdersWindow::OnTownQualityChanged() {
    if (IsShown()) Redraw();
}

void UIVendorOrdersWindow::TestDraw() { Open(New<UIVendorOrdersWindowData>()); }

void UIVendorOrdersWindow::Redraw() {
    MireWindow::Redraw();
    DrawTradersButton();
    // Switching the cards off hands them back to GetOrCreateWidget, which takes an inactive card
    // as free. Without this, every redraw would clone a new set next to the old one.
    for (const Ref<UIVendorOrderWidget>& card : drawnWidgets) card->GetSceneObject()->SetActive(false);
    const int boardEnabled = VendorOrdersBoard::ChalkBoardEnabled();
    VendorOrdersBoard::DrawHelperLine(helperLabel, helperStyleGrey, helperStyleRed);
    const Ref<VendorSystem> vendors = RunningVendors();
    // Without a vendor system the list is empty and the unlocked count is 0, so every slot is
    // drawn as locked.
    const List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>> orders =
        vendors ? vendors->GetCurrentOrders() : List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>>();
    const int unlockedCount = vendors ? vendors->GetUnlockedOrderSlotCount() : 0;
    const int townQuality = TownQuality();
    for (int slot = 0; slot < VendorSystem::MaxOrderSlots; ++slot)
        DrawSlot(slot, orders, unlockedCount, townQuality, boardEnabled >= 1);
    // DrawHelperLine sets text and style but not visibility; here the line shows only while the
    // board is locked.
    if (helperLabel) helperLabel->GetSceneObject()->SetActive(boardEnabled < 1);
    UIExtensions::RefreshContentFitter(GetTransform());
    // Cards may just have been created or switched off, so the pad's list of items is rebuilt
    // after the last slot is drawn.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
}

void UIVendorOrdersWindow::DrawTradersButton() {
    if (!tradersButton) return;
    const bool replaceForGamepad = true;
    tradersButton->Draw({Callback<>{this, [this] { OpenSelectionWindow(); }},
                         MireLocBase::L("ui_traders"),
                         {},
                         replaceForGamepad,
                         GameKey::OrderWindowTraders});
}

// With two slots unlocked, slots 0 and 1 show an order or an empty place, and those from 2 on show
// the town quality they need.
void UIVendorOrdersWindow::DrawSlot(int slot, const List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>>& orders,
                                    int unlockedCount, int townQuality, bool boardEnabled) {
    const Ref<UIVendorOrderWidget> card = GetOrCreateWidget();
    if (!card) return;
    card->Init();
    // Being active marks the card as taken, so this must happen before the next slot asks for one.
    card->GetSceneObject()->SetActive(true);
    if (slot >= unlockedCount) {
        card->Draw(New<UIVendorOrderWidgetData>(slot, townQuality, VendorSystem::GetSlotQualityRequirement(slot)));
        return;
    }
    // The list of orders may be shorter than the unlocked count. With three slots unlocked and one
    // order, slots 1 and 2 get a null pair, which SlotRecord turns into an empty place.
    const std::pair<Ref<VendorOrderData>, Ref<Vendor>> pair =
        slot < orders.Count() ? orders[slot] : std::pair<Ref<VendorOrderData>, Ref<Vendor>>();
    card->Draw(SlotRecord(slot, pair, boardEnabled));
}

// Chooses the record by the order's state: no order or an empty id gives an empty place, a
// finished order offers its reward, and any other can be exchanged through the selection window.
Ref<UIVendorOrderWidgetData> UIVendorOrdersWindow::SlotRecord(int slot,
                                                              const std::pair<Ref<VendorOrderData>, Ref<Vendor>>& pair,
                                                              bool boardEnabled) {
    const Ref<VendorOrderData>& order = pair.first;
    if (!order || order->guid.IsEmpty()) return EmptySlotRecord(slot, boardEnabled);
    const bool isRenewableGreen = true;
    const bool isEmpty = false;
    // Tested without regard to boardEnabled, so a finished order can still be collected while the
    // board is locked.
    if (order->state == VendorOrderState::Finished) {
        const UIVendorOrderWidgetData::PressAction takeReward{
            this, [this](Ref<UIVendorOrderWidget> pressed) { OnGetOrderRewardPress(pressed); }};
        return New<UIVendorOrderWidgetData>(pair.second, order, isEmpty, NOT_FORCED, takeReward, slot,
                                            isRenewableGreen);
    }
    // Stays blank on a locked board: the running order is still shown, but its record carries no
    // press action.
    UIVendorOrderWidgetData::PressAction choose;
    if (boardEnabled) choose = {this, [this](Ref<UIVendorOrderWidget> pressed) { OpenSelectionWindow(pressed); }};
    return New<UIVendorOrderWidgetData>(pair.second, order, isEmpty, NOT_FORCED, choose, slot, isRenewableGreen);
}

Ref<UIVendorOrderWidgetData> UIVendorOrdersWindow::EmptySlotRecord(int slot, bool boardEnabled) {
    const bool isEmpty = true;
    const bool isRenewableGreen = true;
    if (!boardEnabled)
        return New<UIVendorOrderWidgetData>(nullptr, nullptr, isEmpty, FORCED_OFF,
                                            UIVendorOrderWidgetData::PressAction(), slot, isRenewableGreen);
    const UIVendorOrderWidgetData::PressAction choose{
        this, [this](Ref<UIVendorOrderWidget> pressed) { OpenSelectionWindow(pressed); }};
    return New<UIVendorOrderWidgetData>(nullptr, nullptr, isEmpty, NOT_FORCED, choose, slot, isRenewableGreen);
}

// Reuses the first inactive card and clones the template only when all are in use. The caller has
// to activate the card before asking again, or it may be given the same one. Null when a clone is
// needed and there is no template.
Ref<UIVendorOrderWidget> UIVendorOrdersWindow::GetOrCreateWidget() {
    for (const Ref<UIVendorOrderWidget>& card : drawnWidgets) {
        if (!card->GetSceneObject()->IsActiveSelf()) return card;
    }
    if (!cardTemplate) return nullptr;
    const Ref<UIVendorOrderWidget> card =
        Instantiate(Ref<UIVendorOrderWidget>(cardTemplate), cardTemplate->GetTransform()->Parent());
    drawnWidgets.Add(card);
    return card;
}

// Passes an empty closing callback, so nothing is written back to a slot after browsing.
void UIVendorOrdersWindow::OpenSelectionWindow() {
    const bool isAllNotInteractable = true;
    MireUI::GetWindow<UIVendorOrdersSelectionWindow>()->Open(
        New<UIVendorOrdersSelectionWindowData>(Callback<>(), isAllNotInteractable));
}

void UIVendorOrdersWindow::OpenSelectionWindow(Ref<UIVendorOrderWidget> card) {
    // Asked again at the moment of the press, since the card's action was set at an earlier draw.
    if (VendorOrdersBoard::ChalkBoardEnabled() <= 0) return;
    // Held weakly, so the waiting callback doesn't keep the card alive; OnSlotOrderSelected checks
    // that it still exists.
    const Weak<UIVendorOrderWidget> slotCard = card;
    const bool isAllNotInteractable = false;
    const Callback<> onClosed{this, [this, slotCard] { OnSlotOrderSelected(slotCard); }};
    MireUI::GetWindow<UIVendorOrdersSelectionWindow>()->Open(
        New<UIVendorOrdersSelectionWindowData>(onClosed, isAllNotInteractable));
}

// Runs when the selection window closes. If the board's card or the selected one is gone or has no
// record, the slot keeps its order.
void UIVendorOrdersWindow::OnSlotOrderSelected(Weak<UIVendorOrderWidget> slotCard) {
    const Ref<UIVendorOrderWidget> card = slotCard;
    const Ref<UIVendorOrderWidget> selected = MireUI::GetWindow<UIVendorOrdersSelectionWindow>()->SelectedWidget();
    if (!card || !card->Data() || !selected || !selected->Data()) return;
    const Ref<UIVendorOrderWidgetData> picked = selected->Data();
    // The slot number comes from the board's card; only the vendor and the order are taken from
    // the picked one.
    const int slot = card->Data()->IndexInOrders;
    const UIVendorOrderWidgetData::PressAction choose{
        this, [this](Ref<UIVendorOrderWidget> pressed) { OpenSelectionWindow(pressed); }};
    const bool isEmpty = false;
    const bool isRenewableGreen = true;
    card->Draw(New<UIVendorOrderWidgetData>(picked->Vendor, picked->VendorOrderData, isEmpty, NOT_FORCED, choose, slot,
                                            isRenewableGreen));
    if (picked->VendorOrderData) WriteSlot(slot, picked->VendorOrderData->guid);
}

// Pays out a finished order and frees its slot. The state is checked again here, so a press on any
// other order grants nothing.
void UIVendorOrdersWindow::OnGetOrderRewardPress(Ref<UIVendorOrderWidget> card) {
    const Ref<UIVendorOrderWidgetData> record = card ? card->Data() : nullptr;
    const Ref<VendorOrderData> order = record ? record->VendorOrderData : nullptr;
    if (!order || order->state != VendorOrderState::Finished) return;
    order->MarkFinishedThisWeek();
    order->SetCount(0);
    const int slot = record->IndexInOrders;
    WriteSlot(slot, SGuid::Empty());
    const Ref<VendorOrderDef> definition = order->Definition();
    // Without a definition the reward is 0 and no points fly, but the order is still closed and
    // its slot cleared.
    const int reward = definition ? definition->happinessReward->EvaluateInt() : 0;
    if (const Ref<AchievementsSystem> achievements = AchievementsSystem::Instance()) {
        achievements->Unlock(AchievementsSystem::FIRST_TOWN_ORDER_ID);
        achievements->TriggerCountable(AchievementsSystem::ORDER_DONE_TRIGGER, 1);
    }
    // A renewable order leaves the Finished state here, so it can't be collected again as it
    // stands.
    if (definition && definition->isRenewable) order->SetState(VendorOrderState::Default);
    FlyHappinessPoints(reward);
    // Only this card is redrawn, as an empty place that takes a new order at once if the board is
    // open.
    card->Draw(EmptySlotRecord(slot, VendorOrdersBoard::ChalkBoardEnabled() >= 1));
    // With a pad, focus moves to the grey button of the card just emptied, so the player stays at
    // the same slot.
    if (!MireInput::IsGamepadActive() || !card->BtnGrey()) return;
    if (const Ref<GamepadNavigationItem> item = card->BtnGrey()->GetComponent<GamepadNavigationItem>())
        GetGamepadNavigationController()->SetFocusedItem(item);
}

// The points credit the happiness as they arrive.
void UIVendorOrdersWindow::FlyHappinessPoints(int points) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Vector3 start = player ? player->MovablePosition() : Vector3();
    // One above the window's own canvas, so that the points are drawn over it; -1 is passed when
    // there is no canvas.
    const int sorting = canvas ? canvas->SortingOrder() + 1 : -1;
    // One flight and one sound for each point: a reward of 3 drops three. Zero or less drops none.
    for (int point = 0; point < points; ++point) {
        FlyingTechPoint::Drop(start, HAPPINESS_POINT, {}, sorting);
        MireAudio::PlayAndForget("tech_point_collect");
    }
}

}  // namespace hollowmere
