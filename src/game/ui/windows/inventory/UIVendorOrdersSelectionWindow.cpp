/*
 * Shows the orders of the town's vendors and lets the player pick one for the board. The window's
 * record gathers the vendors when it is built; Redraw then takes a separator and a list from the
 * pool for each vendor, and each list takes a card for each order. A press travels from the card
 * through the list's callback to OnElementPressed, which checks the order again, keeps the card as
 * the selection and closes the window. Close runs the caller's callback while the cards are still
 * drawn, and Hide or the next Redraw gives them back to the pool.
 */
#include "game/ui/windows/inventory/UIVendorOrdersSelectionWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/VendorDef.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/ui/windows/inventory/UIVendorOrdersWindow.h"
#include "game/ui/windows/stations/UICraftsTabWidget.h"

namespace hollowmere {
namespace {

// Used for both scroll areas in Init, so the wheel moves them alike.
constexpr float WHEEL_ITEM_SIZE = 48;

// Compares by the order's guid. Without a running save or its vendor system no order counts as
// placed.
bool IsInASlot(const Ref<VendorOrderData>& order) {
    const Ref<GameSave> save = TownSave::Running();
    if (!save || !save->vendorSystem) return false;
    return save->vendorSystem->IsOnTheBoard(order->guid);
}

// Finished, done this week, on the board already, or waiting for a higher tier.
bool CannotBePicked(const Ref<VendorOrderData>& order, const Ref<Vendor>& vendor) {
    // OnElementPressed and ReturnTakesOrder both ask this function, so the key tip and the press
    // agree on which orders can be taken. A new reason to refuse an order belongs here. Without a
    // vendor the tier is not checked.
    if (order->state == VendorOrderState::Finished || order->isFinishedThisWeek || IsInASlot(order)) return true;
    return vendor && vendor->curTier < order->tier;
}

void ReleaseToPool(const Ref<Component>& element) {
    if (const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance()) pooler->ReleaseElementToPool(element);
}

}  // namespace

REFLECT(UIVendorOrdersListWidgetData, MireWidgetDataBase) {
    FIELD(Vendor);
    FIELD(IsAllNotInteractable);
}

UIVendorOrdersListWidgetData::UIVendorOrdersListWidgetData(Ref<hollowmere::Vendor> vendor,
                                                           ElementPressed onElementPressed, bool isAllNotInteractable)
    : Vendor(std::move(vendor)),
      OnElementPressed(std::move(onElementPressed)),
      IsAllNotInteractable(isAllNotInteractable) {}

REFLECT(UIVendorOrdersListWidget, MireWidgetBase) {
    FIELD(vendorIcon);
    FIELD(elementsContent);
    FIELD(toReplace);
    FIELD(characterIconBtn);
}

// The portrait button is optional; without it the list simply has no tooltip with the vendor's
// name.
void UIVendorOrdersListWidget::OnCreate() {
    MireWidget::OnCreate();
    if (!characterIconBtn) return;
    characterIconBtn->onEnter.Add(this, &UIVendorOrdersListWidget::OnOver);
    characterIconBtn->onExit.Add(this, &UIVendorOrdersListWidget::OnOut);
}

void UIVendorOrdersListWidget::Redraw() {
    MireWidget::Redraw();
    // The old cards go back before the record is checked, so a list drawn without a vendor ends up
    // empty instead of keeping the last vendor's cards.
    ReleaseDrawnOrders();
    if (!data || !data->Vendor) return;
    for (const Ref<VendorOrderData>& order : data->Vendor->Orders()) DrawOrderCard(order);
    DrawPortrait();
}

void UIVendorOrdersListWidget::DrawOrderCard(const Ref<VendorOrderData>& order) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<UIVendorOrderWidget> card =
        pooler ? pooler->GetElementFromPool<UIVendorOrderWidget>(elementsContent) : nullptr;
    if (!card) return;
    // The tier is not tested here because the card turns itself off for a locked tier. With
    // forcedOff true the pair is (true, false) and both buttons go off; otherwise it is (false,
    // false) and the card keeps the state it chose.
    const bool forcedOff = data->IsAllNotInteractable || order->state == VendorOrderState::Finished ||
                           order->isFinishedThisWeek || IsInASlot(order);
    const bool isEmpty = false;
    const int noSlot = -1;
    const bool isRenewableGreen = false;
    card->Draw(New<UIVendorOrderWidgetData>(data->Vendor, order, isEmpty, std::pair{forcedOff, false},
                                            data->OnElementPressed, noSlot, isRenewableGreen));
    // A card from the pool may have been set up before; its Init returns at once then, so the
    // handlers are not added twice.
    card->Init();
    // Remembered so that ReleaseDrawnOrders can give it back; a card left out of this list would
    // stay in the content after the next redraw.
    drawnOrders.Add(card);
}

void UIVendorOrdersListWidget::DrawPortrait() {
    if (!vendorIcon) return;
    const Ref<VendorDef> definition = data->Vendor->Definition();
    const Ref<Sprite> portrait = definition ? definition->Icon() : nullptr;
    vendorIcon->SetSprite(portrait);
    // A vendor without a definition or an icon gets no image at all, and a later vendor with one
    // turns it on again.
    vendorIcon->SetEnabled(portrait != nullptr);
    vendorIcon->SetPreserveAspect(true);
    ImageExtensions::BlueColorReplace(vendorIcon, toReplace);
}

// Clearing the list at the end makes a second call harmless, which matters because both Redraw and
// Hide call it.
void UIVendorOrdersListWidget::ReleaseDrawnOrders() {
    for (const Ref<UIVendorOrderWidget>& card : drawnOrders) {
        card->Hide();
        ReleaseToPool(card);
    }
    drawnOrders.Clear();
}

void UIVendorOrdersListWidget::Hide() {
    // The cards are returned while the list still knows them, before the list itself is hidden
    // and, from the window, released.
    ReleaseDrawnOrders();
    MireWidget::Hide();
}

void UIVendorOrdersListWidget::OnOver() {
    if (!data || !data->Vendor || !characterIconBtn) return;
    // The vendor's id serves as the text id of its name.
    UITooltip::ShowSimpleInfo(characterIconBtn, MireLocBase::L(data->Vendor->id));
}

void UIVendorOrdersListWidget::OnOut() { UITooltip::Hide(); }

void UIVendorOrdersListWidget::OnDisable() {
    MireWidget::OnDisable();
    if (!characterIconBtn) return;
    // Only a tooltip at this portrait is taken down; one shown elsewhere stays.
    if (UITooltip::IsTooltipShowingAtTarget(characterIconBtn->GetRectTransform())) UITooltip::HideImmediately();
}

void UIVendorOrdersListWidget::TestDraw() {}

REFLECT(UIVendorOrdersSelectionWindowData, MireWidgetDataBase) {
    FIELD(VendorsToDraw);
    FIELD(IsAllNotInteractable);
}

// A vendor is listed if it has a definition marked as a town vendor, is unlocked for orders and
// has at least one order in its tiers. If the save or one of the two systems is missing, the list
// stays empty, but OnClosed is already stored and still runs on closing.
UIVendorOrdersSelectionWindowData::UIVendorOrdersSelectionWindowData(Callback<> onClosed, bool isAllNotInteractable)
    : OnClosed(std::move(onClosed)), IsAllNotInteractable(isAllNotInteractable) {
    const Ref<GameSave> save = TownSave::Running();
    if (!save || !save->vendorSystem || !save->knowledgeSystem) return;
    for (const Ref<hollowmere::Vendor>& vendor : save->vendorSystem->vendors) {
        const Ref<VendorDef> definition = vendor->Definition();
        if (!definition || !definition->townVendor) continue;
        if (!save->knowledgeSystem->IsVendorForOrdersUnlocked(vendor->id)) continue;
        if (HasOrdersInTierData(vendor)) VendorsToDraw.Add(vendor);
    }
}

// Looks through all tiers of the definition, whatever tier the vendor has reached, so a vendor
// whose orders all lie in higher tiers is still listed, with locked cards. One order in one tier
// is enough; a null vendor gives false.
bool UIVendorOrdersSelectionWindowData::HasOrdersInTierData(const Ref<hollowmere::Vendor>& vendor) {
    const Ref<VendorDef> definition = vendor ? vendor->Definition() : nullptr;
    if (!definition) return false;
    for (const Ref<VendorTierData>& tier : definition->tierDataList) {
        if (tier && !tier->orders.IsEmpty()) return true;
    }
    return false;
}

REFLECT(UIVendorOrdersSelectionWindow, MireWindowBase) {
    FIELD(vendorsScrollView);
    FIELD(helperLabel);
    FIELD(helperStyleGrey);
    FIELD(helperStyleRed);
    FIELD(scrollRect);
}

void UIVendorOrdersSelectionWindow::Init() {
    MireWindow::Init();
    if (vendorsScrollView) SmoothMouseWheelScroll::EnsureForItem(vendorsScrollView, WHEEL_ITEM_SIZE);
    const Ref<ScrollRect> other = scrollRect;
    // Both fields may point to the same scroll area, which is then set up only once.
    if (other && other != Ref<ScrollRect>(vendorsScrollView))
        SmoothMouseWheelScroll::EnsureForItem(other, WHEEL_ITEM_SIZE);
}

// Opened by the keys, the first order is lit with its tooltip, so the first Return takes it.
void UIVendorOrdersSelectionWindow::Open(Ref<UIVendorOrdersSelectionWindowData> record) {
    MireWindow::Open(record);
    LightFirstItemWithKeyboard();
}

void UIVendorOrdersSelectionWindow::Redraw() {
    MireWindow::Redraw();
    // Widgets of the last draw go back first; otherwise the vendors would be added below the old
    // ones.
    ReleaseDrawnWidgets();
    // Forgets the last pick, so closing without a press leaves SelectedWidget null and the caller
    // can tell that nothing was chosen.
    selectedWidget = nullptr;
    const bool browsingOnly = data && data->IsAllNotInteractable;
    VendorOrdersBoard::DrawHelperLine(helperLabel, helperStyleGrey, helperStyleRed, browsingOnly);
    const Ref<Transform> content = vendorsScrollView ? vendorsScrollView->Content() : nullptr;
    if (data && content) {
        for (const Ref<Vendor>& vendor : data->VendorsToDraw) DrawVendor(vendor, content);
    }
    // Comes after the vendors are drawn, since the navigation items sit on the cards that were
    // just taken from the pool.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    if (scrollRect) {
        // A scroll animation still running would move the content away again after the reset, so
        // it is stopped first.
        Tweens::Kill(Ref<ScrollRect>(scrollRect));
        UIExtensions::ResetPosition(scrollRect);
    }
}

// The separator is taken before the list so that it stands above its vendor. Each is remembered on
// its own, so a missing separator does not keep the list from being drawn.
void UIVendorOrdersSelectionWindow::DrawVendor(const Ref<Vendor>& vendor, const Ref<Transform>& content) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!pooler) return;
    if (const Ref<UICraftsTabSeparatorWidget> separator =
            pooler->GetElementFromPool<UICraftsTabSeparatorWidget>(content)) {
        separator->Draw(New<UICraftsTabSeparatorWidgetData>());
        displayedTabSeparators.Add(separator);
    }
    const Ref<UIVendorOrdersListWidget> list = pooler->GetElementFromPool<UIVendorOrdersListWidget>(content);
    if (!list) return;
    const UIVendorOrdersListWidgetData::ElementPressed pressed{
        this, [this](Ref<UIVendorOrderWidget> card) { OnElementPressed(card); }};
    list->Draw(New<UIVendorOrdersListWidgetData>(vendor, pressed, data->IsAllNotInteractable));
    drawnListWidgets.Add(list);
}

void UIVendorOrdersSelectionWindow::OnElementPressed(Ref<UIVendorOrderWidget> card) {
    // With a value below 1 the press is ignored and the window stays open.
    if (VendorOrdersBoard::ChalkBoardEnabled() < 1) return;
    const Ref<UIVendorOrderWidgetData> record = card ? card->Data() : nullptr;
    if (!record || !record->VendorOrderData) return;
    // The buttons were set when the cards were drawn; the order is checked again here, at the
    // moment of the press.
    if (CannotBePicked(record->VendorOrderData, record->Vendor)) return;
    // Set before Close, because the callback run there reads the pick through SelectedWidget.
    selectedWidget = card;
    Close();
}

void UIVendorOrdersSelectionWindow::Close() {
    // The board reads the pick before the lists go back to their pools.
    const Callback<> onClosed = data ? data->OnClosed : Callback<>();
    // Runs on every close through this method, with or without a pick. It is called on a copy, so
    // it does not depend on the window's record staying in place meanwhile.
    if (onClosed) onClosed();
    MireWindow::Close();
}

// The selection is not cleared here, though its card has gone back to the pool and may be given
// another order. The pick should therefore be read in OnClosed and not later.
void UIVendorOrdersSelectionWindow::Hide() {
    ReleaseDrawnWidgets();
    MireWindow::Hide();
}

void UIVendorOrdersSelectionWindow::ReleaseDrawnWidgets() {
    for (const Ref<UIVendorOrdersListWidget>& list : drawnListWidgets) {
        // Hiding the list makes it return its own cards, so they are back in the pool before the
        // list follows them.
        list->Hide();
        ReleaseToPool(list);
    }
    drawnListWidgets.Clear();
    for (const Ref<UICraftsTabSeparatorWidget>& separator : displayedTabSeparators) {
        separator->Hide();
        ReleaseToPool(separator);
    }
    displayedTabSeparators.Clear();
}

// The foot names Return only while it takes the lit order: not when the lists were opened to browse, nor on an
// order that is finished, already on the board or waits for a higher tier.
void UIVendorOrdersSelectionWindow::PrintTips() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // Without a controller or a lit item this passes null, which the overload below accepts.
    PrintTips(navigation ? navigation->FocusedItem() : nullptr);
}

void UIVendorOrdersSelectionWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (ReturnTakesOrder(item)) tips.Add(MireGameKeyTip::Select(true, false));
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

// Browsing rules out Return altogether. Otherwise only the order on a lit card can do so: a lit
// item outside the cards, or none at all, keeps the tip.
bool UIVendorOrdersSelectionWindow::ReturnTakesOrder(const Ref<GamepadNavigationItem>& litItem) const {
    if (!data || data->IsAllNotInteractable) return false;
    const Ref<UIVendorOrderWidget> card = litItem ? litItem->GetComponentInParent<UIVendorOrderWidget>() : nullptr;
    const Ref<UIVendorOrderWidgetData> record = card ? card->Data() : nullptr;
    if (!record || !record->VendorOrderData) return true;
    return !CannotBePicked(record->VendorOrderData, record->Vendor);
}

void UIVendorOrdersSelectionWindow::TestDraw() {}

}  // namespace hollowmere
