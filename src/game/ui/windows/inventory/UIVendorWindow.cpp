/*
 * Shows a trade between the player and a vendor: both stocks, the goods laid out on either side of
 * the deal, the money and, for town vendors, the happiness it earns. The rules of the deal are not
 * here: prices, conditions and button actions are delegates in the opened record, and the window
 * only asks them and paints the answers. Open draws everything and hooks RedrawLite and
 * PlayHappinessReward into the record, so that its owner can ask for a repaint or a reward flight.
 * HideWindow ends what Open began: it completes the flights, reports closing, lifts the silence on
 * notifications and announces the net change in money.
 */
#include "game/ui/windows/inventory/UIVendorWindow.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/FlyingTechPoint.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/town/VendorTierData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/widgets/MoneyWidget.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"

namespace hollowmere {

REFLECT(UIVendorWindowData, MireWidgetDataBase) {}

REFLECT(UIVendorWindow, MireWindowBase) {
    FIELD(headerlLeft);
    FIELD(headerlRight);
    FIELD(playerInventoryWidget);
    FIELD(vendorInventoryWidget);
    FIELD(playerMoneyWidget);
    FIELD(vendorMoneyWidget);
    FIELD(dealMoneyWidget);
    FIELD(enoughMoneyStyle);
    FIELD(notEnoughMoneyStyle);
    FIELD(sellDealInventoryWidget);
    FIELD(buyDealInventoryWidget);
    FIELD(cancelDealBtn);
    FIELD(applyDealBtn);
    FIELD(vendorIcon);
    FIELD(toReplace);
    FIELD(playerIcon);
    FIELD(happinessResultLabel);
    FIELD(happinessVendorLabel);
    FIELD(happinessProgressBar);
    FIELD(green);
    FIELD(red);
    FIELD(dealDecor);
    FIELD(inventoryFullGamepadHint);
    FIELD(dealRefusalLabel);
}

namespace {

constexpr std::string_view HAPPINESS = "happiness";

// False for a missing vendor or definition, which leaves the happiness panel hidden.
bool IsTownVendor(const Ref<Vendor>& vendor) {
    const Ref<VendorDef> definition = vendor ? vendor->Definition() : nullptr;
    return definition && definition->townVendor;
}

template <class Element>
void SetActive(const Weak<Element>& element, bool active) {
    if (element) element->GetSceneObject()->SetActive(active);
}

// "1.25" for 1.257: at most two decimals, no trailing zeros.
std::string TwoDecimals(float value) {
    // Rounds down, so 0.999 reads 0.99 and not 1. The cut below handles a quotient printed with
    // more digits than two; a whole number has no point and stays as it is.
    std::string text = Format("{0}", std::floor(value * 100) / 100);
    const size_t point = text.find('.');
    if (point != std::string::npos && text.size() > point + 3) text.resize(point + 3);
    return text;
}

}  // namespace

// The buttons are bound once, to methods that look up the record's callbacks at the moment of the
// click, so opening with a new record needs no new binding.
void UIVendorWindow::Init() {
    MireWindow::Init();
    if (applyDealBtn) {
        applyDealBtn->onClick.Add(this, &UIVendorWindow::OnApplyDealBtnClicked);
        applyDealBtn->SetCallbacksIntoGamepadNavigationItem();
    }
    if (cancelDealBtn) {
        cancelDealBtn->onClick.Add(this, &UIVendorWindow::OnCancelDealBtnClicked);
        cancelDealBtn->SetCallbacksIntoGamepadNavigationItem();
    }
    if (happinessProgressBar) UIMouseTooltip::Attach(happinessProgressBar->GetSceneObject(), "tt_trade_hap_bar");
    if (happinessVendorLabel) {
        if (const Ref<Transform> parent = happinessVendorLabel->GetTransform()->Parent()) {
            UIMouseTooltip::Attach(parent->GetSceneObject(), "tt_trade_hap_likes");
        }
    }
}

void UIVendorWindow::Open(Ref<UIVendorWindowData> record) {
    // Read before UpdateHappinessBar first moves green, because that method places green relative
    // to this resting position.
    if (green && greenStart < 0) greenStart = green->AnchoredPosition().x;
    MireWindow::Open(record);
    record->OnHappinessRewardGranted = {this, &UIVendorWindow::PlayHappinessReward};
    // HideWindow compares against this sum: 100 here and 130 at closing announces a gain of 30.
    moneyBefore = Trading::PlayerMoney();
    // The flag is static and outlives the window, so HideWindow has to clear it again.
    UINotificator::isSilent = true;
    record->OnRedraw = {this, &UIVendorWindow::RedrawLite};

    if (playerInventoryWidget) playerInventoryWidget->Draw(record->PlayerMultiInventoryWidgetData);
    if (vendorInventoryWidget) vendorInventoryWidget->Draw(record->VendorMultiInventoryWidgetData);
    if (playerMoneyWidget) playerMoneyWidget->Draw(record->PlayerMoneyWidgetData);
    if (vendorMoneyWidget) vendorMoneyWidget->Draw(record->VendorMoneyWidgetData);
    if (dealMoneyWidget) dealMoneyWidget->Draw(record->DealMoneyWidgetData);
    // The sum starts out in the enough-money style; EnoughMoneyCondition is first asked for it in
    // RedrawLite.
    if (dealMoneyWidget && enoughMoneyStyle) enoughMoneyStyle->ApplyStyle(dealMoneyWidget->MoneyLabel());
    if (sellDealInventoryWidget) sellDealInventoryWidget->Draw(record->DealSellInventoryWidgetData);
    if (buyDealInventoryWidget) buyDealInventoryWidget->Draw(record->DealBuyInventoryWidgetData);
    DrawVendor();

    UpdatePrices();
    UpdateButtons();
    // Has to come before the happiness and decoration updates, since both read the refusal label's
    // active state. Decoration comes after happiness for the same kind of reason: it checks
    // whether the happiness label is on.
    UpdateDealRefusal();
    UpdateHappiness();
    UpdateHappinessStatusIcons();
    UpdateDecoration();
    UpdateGamepadHint();
    if (MireInput::IsGamepadActive()) {
        GetGamepadNavigationController()->ReinitItems(true);
        UpdateGamepadDependentStuff();
    } else {
        // Cells drawn anew belong to no side yet, and the arrow keys would wander across the window from them.
        UpdateNavigationGroups();
        // Opened at the keyboard, the first thing in the pockets is lit, so that the first key already acts.
        LightFirstItemWithKeyboard();
    }
    // Left until last, because the updates above change texts and switch panels on and off, which
    // alters the layout.
    UIExtensions::RefreshContentFitter(GetTransform());
}

// A vendor without a definition gets an empty heading and a disabled portrait, so nothing from an
// earlier vendor stays on show.
void UIVendorWindow::DrawVendor() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    if (playerIcon && player) playerIcon->ShowWithoutTalent(player, player->CurrentSkinPreset());
    const Ref<VendorDef> definition = data->Vendor ? data->Vendor->Definition() : nullptr;
    if (headerlLeft) headerlLeft->SetText(MireLocBase::L("ui_player"));
    if (headerlRight) headerlRight->SetText(definition ? MireLocBase::L(definition->id) : std::string());
    if (!vendorIcon) return;
    const Ref<Sprite> portrait = definition ? definition->Icon() : nullptr;
    vendorIcon->SetEnabled(static_cast<bool>(portrait));
    if (!portrait) return;
    vendorIcon->SetSprite(portrait);
    vendorIcon->SetPreserveAspect(true);
    ImageExtensions::BlueColorReplace(vendorIcon, toReplace);
}

// The repaint the record asks for through OnRedraw. It redraws the player's grids and the money;
// the vendor's stock and the deal grids are not redrawn here, but do get new prices and happiness
// icons.
void UIVendorWindow::RedrawLite() {
    if (!data) return;
    if (playerInventoryWidget) playerInventoryWidget->Redraw();
    if (playerMoneyWidget) playerMoneyWidget->Redraw();
    if (vendorMoneyWidget) vendorMoneyWidget->Redraw();
    if (dealMoneyWidget) dealMoneyWidget->Redraw();
    UpdateDealMoneyStyle();
    UpdatePrices();
    UpdateButtons();
    UpdateDealRefusal();
    UpdateHappiness();
    UpdateHappinessStatusIcons();
    UpdateDecoration();
    UpdateGamepadHint();
    if (MireInput::IsGamepadActive()) {
        UpdateGamepadDependentStuff();
    } else {
        UpdateNavigationGroups();
    }
}

// Each grid is priced by its own delegate. The player's pockets and the goods being bought are
// passed modifier 1, the vendor's stock and the goods being sold 0.
void UIVendorWindow::UpdatePrices() {
    const auto priceGrids = [](const Ref<MultiInventoryWidget>& grids, const ItemPriceDelegate& price, int modifier) {
        if (!grids) return;
        for (const Ref<InventoryWidget>& grid : grids->DrawnInventories()) grid->UpdatePrices(price, modifier);
    };
    priceGrids(playerInventoryWidget, data->PlayerInvPriceDelegate, 1);
    if (sellDealInventoryWidget) sellDealInventoryWidget->UpdatePrices(data->SellInvPriceDelegate, 0);
    priceGrids(vendorInventoryWidget, data->VendorInvPriceDelegate, 0);
    if (buyDealInventoryWidget) buyDealInventoryWidget->UpdatePrices(data->BuyInvPriceDelegate, 1);
}

// The foot's accept and cancel follow the deal's buttons.
void UIVendorWindow::UpdateButtons() {
    // Both conditions are called without a test for being set, so the record must bring them along
    // when the window is opened.
    if (cancelDealBtn) cancelDealBtn->SetInteractable(data->CancelButtonInteractableCondition());
    if (applyDealBtn) applyDealBtn->SetInteractable(data->ApplyButtonInteractableCondition());
    PrintTips();
    // Tips are switched only while the window is shown, and follow whether it is the top one.
    if (isShown) ChangeTipsState(IsTop());
}

// Applies one of two styles by the record's condition; with no style assigned, the label keeps the
// look it had.
void UIVendorWindow::UpdateDealMoneyStyle() {
    if (!dealMoneyWidget || !dealMoneyWidget->MoneyLabel()) return;
    const Ref<TextStyle> style = data->EnoughMoneyCondition() ? enoughMoneyStyle : notEnoughMoneyStyle;
    if (style) style->ApplyStyle(dealMoneyWidget->MoneyLabel());
}

void UIVendorWindow::UpdateHappiness() {
    // The reason a deal can't be made takes the happiness panel's place: what it would earn matters no more.
    const bool town = IsTownVendor(data->Vendor) && !ShowsDealRefusal();
    SetActive(happinessResultLabel, town);
    SetActive(happinessVendorLabel, town);
    // The bar's parent is switched rather than the bar, so whatever else sits under that parent
    // goes with it.
    if (happinessProgressBar) {
        if (const Ref<Transform> parent = happinessProgressBar->GetTransform()->Parent()) {
            parent->GetSceneObject()->SetActive(town);
        }
    }
    if (!town) return;
    // A negative total is shown as +0, and the bar never runs backwards.
    const float deal = std::max(0.0f, data->GetTotalHappinessDealDelegate());
    const std::string icon = UIExtensions::FontIcon(HAPPINESS);
    if (happinessResultLabel) happinessResultLabel->SetText("+" + icon + TwoDecimals(deal));
    const Ref<VendorTierData> tier = data->Vendor->CurrentTierData();
    const int cap = tier ? tier->happinessCap->EvaluateInt() : 0;
    const float used = data->Vendor->usedHappinessThisWeek;
    // Shows what is left of the vendor's cap, counting only whole points as used: a cap of 20 with
    // 7.6 used leaves 13. The started point shows on the bar instead.
    if (happinessVendorLabel) happinessVendorLabel->SetText(icon + Format("{0}", cap - Math::ToInt(std::trunc(used))));
    UpdateHappinessBar(deal, used);
    // The money styles serve here too, chosen by the happiness condition instead of the money one.
    const Ref<TextStyle> style = data->EnoughHappinessCondition() ? enoughMoneyStyle : notEnoughMoneyStyle;
    if (style && happinessResultLabel) style->ApplyStyle(happinessResultLabel);
}

// The bar shows the fraction of the current point; green marks the part this deal adds.
void UIVendorWindow::UpdateHappinessBar(float deal, float used) {
    if (!happinessProgressBar) return;
    const float fraction = used - std::floor(used);
    // The bar covers a single point. With 7.25 used, a deal of 0.5 fills it to 0.75; a deal of 2
    // would pass the end and is held at 1.
    const float value = std::clamp(deal + fraction, 0.0f, 1.0f);
    happinessProgressBar->SetValue(value);
    // Forces the layout through before the width is read below; the panel may have been switched
    // on only a moment ago and its rectangle could still be out of date.
    Canvas::ForceUpdateCanvases();
    const Ref<RectTransform> fill = happinessProgressBar->FillRect();
    const Ref<RectTransform> fillArea = fill ? fill->ParentRect() : nullptr;
    const float width = fillArea ? fillArea->GetRect().width : 0;
    // Only the width is set to zero; the height stays.
    if (red) red->SetSizeDelta({0, red->SizeDelta().y});
    if (!green) return;
    // The share of the filled part that this deal adds, laid over the end of the fill.
    const float share = value > 0 ? std::clamp((value - fraction) / value, 0.0f, 1.0f) : 0.0f;
    // With 7.25 used, a deal of 0.5 and a width of 200, the fill is 150 long and the deal's share
    // of it is two thirds. Green becomes 100 wide and moves 50 to the right of greenStart, exactly
    // where the earlier 0.25 ends.
    const float filled = value * width;
    green->SetSizeDelta({share * filled, green->SizeDelta().y});
    green->SetAnchoredPosition({greenStart + filled - share * filled, green->AnchoredPosition().y});
}

// Every grid gets the same deal total and the same delegate for pending counts, so the icons in
// the stocks also take account of goods already laid out. Vendors outside the town are skipped.
void UIVendorWindow::UpdateHappinessStatusIcons() {
    if (!IsTownVendor(data->Vendor)) return;
    const float extra = data->GetTotalHappinessDealDelegate ? data->GetTotalHappinessDealDelegate() : 0.0f;
    const auto markGrids = [this, extra](const Ref<MultiInventoryWidget>& grids) {
        if (!grids) return;
        for (const Ref<InventoryWidget>& grid : grids->DrawnInventories()) {
            grid->UpdateHappinessStatusIcons(data->Vendor, data->GetPendingHappinessSoldCount, extra);
        }
    };
    markGrids(playerInventoryWidget);
    markGrids(vendorInventoryWidget);
    for (const Weak<VendorDealInventoryWidget>& deal : {sellDealInventoryWidget, buyDealInventoryWidget}) {
        if (deal) deal->UpdateHappinessStatusIcons(data->Vendor, data->GetPendingHappinessSoldCount, extra);
    }
}

// The ornament fills the middle only when nothing else does: no deal sum, no happiness label and
// no refusal. It reads what the other updates left on the labels, so it has to run after them.
void UIVendorWindow::UpdateDecoration() {
    if (!dealDecor) return;
    const bool noDealMoney =
        !dealMoneyWidget || !dealMoneyWidget->MoneyLabel() || dealMoneyWidget->MoneyLabel()->Text().empty();
    const bool noHappiness = !happinessVendorLabel || !happinessVendorLabel->GetSceneObject()->IsActiveSelf();
    dealDecor->SetActive(noDealMoney && noHappiness && !ShowsDealRefusal());
}

// With a pad, pockets too full for the goods taken are told by the pad's own hint.
void UIVendorWindow::UpdateDealRefusal() {
    if (!dealRefusalLabel) return;
    std::string refusal = data->GetDealRefusalLocId ? data->GetDealRefusalLocId() : std::string();
    // Only this one reason is dropped, and only when a pad is in use and the hint exists to tell
    // it. The label then goes off and the happiness panel may return.
    if (refusal == "trade_why_no_room" && inventoryFullGamepadHint && MireInput::IsGamepadActive()) refusal.clear();
    dealRefusalLabel->SetText(refusal.empty() ? std::string() : MireLocBase::L(refusal));
    // This active state is also the flag that ShowsDealRefusal reads; no separate field holds it.
    dealRefusalLabel->GetSceneObject()->SetActive(!refusal.empty());
}

bool UIVendorWindow::ShowsDealRefusal() const {
    return dealRefusalLabel && dealRefusalLabel->GetSceneObject()->IsActiveSelf();
}

void UIVendorWindow::UpdateGamepadHint() {
    if (!inventoryFullGamepadHint) return;
    const Callback<bool()>& fits = data->PlayerInventoryCanAcceptBuyItemsCondition;
    // Without the delegate the hint stays off, as if everything fitted.
    inventoryFullGamepadHint->SetActive(MireInput::IsGamepadActive() && fits && !fits());
}

void UIVendorWindow::OnApplyDealBtnClicked() {
    if (data && data->OnApplyDealBtnClicked) data->OnApplyDealBtnClicked();
}

void UIVendorWindow::OnCancelDealBtnClicked() {
    if (data && data->OnCancelBtnClicked) data->OnCancelBtnClicked();
}

// Shows earned happiness as flying points. In a small window the spawner releases them at the
// player; otherwise one flight per point rises from the result label, and each is tracked until it
// lands.
void UIVendorWindow::PlayHappinessReward(int amount) {
    if (amount < 1) return;
    const Ref<GUIElements> elements = GUIElements::Instance();
    if (elements && elements->GetUIWindowSizeType() == UIWindowSizeType::Small) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        if (player) TechPointsSpawner::CreateSpawner(player->MovablePosition(), 0, 0, 0, amount);
        return;
    }
    const Vector3 start = HappinessFlightStart();
    const int sorting = canvas ? canvas->SortingOrder() + 1 : -1;
    for (int point = 0; point < amount; ++point) {
        // The point is known only once launched, so its arrival looks it up through this slot.
        const auto slot = std::make_shared<Weak<FlyingTechPoint>>();
        // The callback and the loop share the slot, which is filled after the launch, so on
        // arrival the flight can find and remove its own entry. The slot holds it weakly and
        // doesn't keep it alive.
        const Callback<> arrived{this, [this, slot] { pendingHappinessFlights.Remove(*slot); }};
        const Ref<FlyingTechPoint> flight =
            FlyingTechPoint::DropFromUI({start.x, start.y}, std::string(HAPPINESS), arrived, sorting);
        // A launch that yields nothing is neither tracked nor heard, and the remaining points
        // still go.
        if (!flight) continue;
        *slot = flight;
        pendingHappinessFlights.Add(*slot);
        MireAudio::PlayAndForget("tech_point_collect");
    }
}

// The centre of the happiness icon in the result label, where the points rise from.
Vector3 UIVendorWindow::HappinessFlightStart() const {
    if (!happinessResultLabel) return GetTransform()->Position();
    const Ref<TextLabel> label = happinessResultLabel;
    // The label reads like "+", icon, "1.25", so the first visible sprite is the happiness icon.
    // Its centre is in the label's own space and is converted to world space before it is
    // returned.
    for (const CharacterInfo& character : label->Characters()) {
        if (!character.isSprite || !character.isVisible) continue;
        const Vector2 centre = character.bounds.Center();
        return label->GetTransform()->TransformPoint({centre.x, centre.y, 0});
    }
    // Reached when the label has no visible sprite; the points then start from the label itself.
    return label->GetTransform()->Position();
}

// Finishes the points still in the air at once. Completing one may run its arrival callback, which
// removes from the pending list, so the loop walks a copy and the list is cleared beforehand.
void UIVendorWindow::CompletePendingFlights() {
    const List<Weak<FlyingTechPoint>> flights = pendingHappinessFlights.Snapshot();
    pendingHappinessFlights.Clear();
    for (const Weak<FlyingTechPoint>& flight : flights) {
        if (flight) flight->CompleteImmediately();
    }
}

void UIVendorWindow::HideWindow() {
    if (!data) return;
    // Done first, so that the points still in flight are completed before the owner hears that the
    // window closed.
    CompletePendingFlights();
    // Unhooked before the closing callback, so a reward granted from there can't start flights in
    // a window on its way out.
    data->OnHappinessRewardGranted = {};
    // Copied before the call, so the callback stays whole even if its handler changes the record.
    const Callback<> closed = data->OnWindowClosed;
    closed();
    if (playerInventoryWidget) playerInventoryWidget->Hide();
    if (vendorInventoryWidget) vendorInventoryWidget->Hide();
    if (sellDealInventoryWidget) sellDealInventoryWidget->Hide();
    if (buyDealInventoryWidget) buyDealInventoryWidget->Hide();
    UINotificator::isSilent = false;
    // Taken after the closing callback, so money it moves is counted as well. Several deals give
    // one notice with the net sum, and a net of zero gives none. The silence is lifted above,
    // before the notice is shown.
    const int moneyChange = Trading::PlayerMoney() - moneyBefore;
    if (moneyChange != 0) {
        if (const Ref<UINotificator> notificator = UINotificator::Instance()) {
            notificator->ShowMoneyNotification(moneyChange);
        }
    }
    // The base hides last, after the work that still needs the record.
    MireWindow::HideWindow();
}

}  // namespace hollowmere
