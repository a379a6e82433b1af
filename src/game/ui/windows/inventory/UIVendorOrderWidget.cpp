/*
 * Draws one order card and answers the pointer and presses on it. Redraw first splits off
 * population-locked slots, then resets the shared parts and draws either an empty slot or an
 * order, and last applies the forced button state from the record. The order path reads the
 * vendor's tier, the order's state and the goods lying on the delivery palettes. Init ties both
 * buttons to OnPress, OnOver and OnOut; a press is handed to the action in the record, while
 * hovering picks the tooltip that fits the state. A card can be drawn again with another record,
 * so each draw has to undo what the last one left.
 */
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {
namespace {

// The goods of an order are left on the town palettes of these two zones.
constexpr const char* DELIVERY_ZONES[] = {"warehouse", "warehouse_cellar"};

// A missing part is skipped, so a template may leave out parts that are switched only through
// these helpers.
void SetShown(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Switches the whole scene object that holds the component, not just the component, so its
// children go with it.
void SetShown(const Ref<Component>& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

// Adds up the item over both delivery zones: 3 in the first and 2 in the second give 5. A zone the
// world does not have adds nothing, and without a game, save, world or item id the result is 0.
int CountOnDeliveryPalettes(const std::string& itemId) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    const Ref<WorldData> world = save ? save->worldData : nullptr;
    if (!world || itemId.empty()) return 0;
    int total = 0;
    for (const char* zoneId : DELIVERY_ZONES) {
        if (const Ref<WorldZoneData> zone = world->GetWorldZoneDataById(zoneId))
            total += zone->CountItemsOnTownPalettes(itemId);
    }
    return total;
}

}  // namespace

// OnPress and ForcedInteractableState are not listed, so reflection does not see them; they come
// from the constructors or from code that sets them directly.
REFLECT(UIVendorOrderWidgetData, MireWidgetDataBase) {
    FIELD(VendorOrderData);
    FIELD(Vendor);
    FIELD(IsEmpty);
    FIELD(IndexInOrders);
    FIELD(IsRenewableGreen);
    FIELD(IsPopulationLocked);
    FIELD(PopulationCurrent);
    FIELD(PopulationRequired);
}

// The types are written with their namespace because the members Vendor and VendorOrderData hide
// the classes of the same name inside this class.
UIVendorOrderWidgetData::UIVendorOrderWidgetData(Ref<hollowmere::Vendor> vendor,
                                                 Ref<hollowmere::VendorOrderData> vendorOrderData, bool isEmpty,
                                                 std::pair<bool, bool> forcedInteractableState, PressAction onPress,
                                                 int indexInOrders, bool isRenewableGreen)
    : VendorOrderData(std::move(vendorOrderData)),
      Vendor(std::move(vendor)),
      IsEmpty(isEmpty),
      OnPress(std::move(onPress)),
      ForcedInteractableState(forcedInteractableState),
      IndexInOrders(indexInOrders),
      IsRenewableGreen(isRenewableGreen) {}

// Vendor, VendorOrderData and OnPress stay unset here, so a press on such a slot does nothing and
// code that reads the order has to check IsPopulationLocked or the pointer first.
UIVendorOrderWidgetData::UIVendorOrderWidgetData(int indexInOrders, int populationCurrent, int populationRequired)
    : IsEmpty(true),
      ForcedInteractableState(true, false),
      IndexInOrders(indexInOrders),
      IsRenewableGreen(true),
      IsPopulationLocked(true),
      PopulationCurrent(populationCurrent),
      PopulationRequired(populationRequired) {}

REFLECT(UIVendorOrderWidget, MireWidgetBase) {
    FIELD(btnGrey);
    FIELD(btnGreen);
    FIELD(itemCell);
    FIELD(decorTop);
    FIELD(decorBot);
    FIELD(completedCheckbox);
    FIELD(lockedObject);
    FIELD(urgentObject);
    FIELD(repeatableObject);
    FIELD(repeatableGrey);
    FIELD(repeatableYellow);
    FIELD(rewardLabel);
    FIELD(plusObj);
    FIELD(tierIcons);
    FIELD(tierIcon);
    FIELD(populationLockLabel);
}

void UIVendorOrderWidget::Init() {
    // Init may be called each time a card is drawn again, as the selection list does. Without this
    // guard the handlers would be added once more and one press would run the action several
    // times.
    if (isInitialized) return;
    isInitialized = true;
    MireWidget::Init();
    for (const Ref<MireButton>& button : {Ref<MireButton>(btnGrey), Ref<MireButton>(btnGreen)}) {
        if (!button) continue;
        button->onClick.Add(this, &UIVendorOrderWidget::OnPress);
        // A locked card still explains itself under the pointer.
        button->onEnter.Add(this, &UIVendorOrderWidget::OnOver);
        // A button that is not interactable reports through its own set of events, so both sets
        // are tied to the same handlers.
        button->onNotInteractableEnter.Add(this, &UIVendorOrderWidget::OnOver);
        button->onExit.Add(this, &UIVendorOrderWidget::OnOut);
        button->onNotInteractableExit.Add(this, &UIVendorOrderWidget::OnOut);
        // Pressed, a card that takes no press says again why, where the press was made.
        button->onNotInteractableClick.Add(this, &UIVendorOrderWidget::OnOver);
        button->SetCallbacksIntoGamepadNavigationItem();
    }
}

void UIVendorOrderWidget::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    // This path returns before ResetParts and before the forced state is applied, so
    // DrawPopulationLocked sets the parts and turns the buttons off by itself.
    if (data->IsPopulationLocked) {
        DrawPopulationLocked();
        return;
    }
    ResetParts();
    if (data->IsEmpty || !data->VendorOrderData)
        DrawEmptySlot();
    else
        DrawOrder();
    // A card emptied under the pointer, by the press that took its reward, no longer speaks of its order.
    if (!OffersTooltip() && UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
    // The top decoration gives way to the reward text. The text is empty for a free slot and for a
    // tier-locked order, and there the decoration stays. This must come after the drawing, which
    // sets the text.
    if (!rewardLabel->Text().empty()) SetShown(decorTop, false);
    // Runs after the drawing so that it wins over the state chosen there: (true, false) turns both
    // buttons off, while (false, false) leaves them as drawn.
    if (data->ForcedInteractableState.first) SetButtonsInteractable(data->ForcedInteractableState.second);
    itemCell->GetMireButton()->SetInteractable(false);
}

// Brings back the parts that one state changes and another does not touch, such as the tier badge,
// the population label or a grey button turned off by a locked tier. It must run before
// DrawEmptySlot or DrawOrder; the checkbox, the lock, the urgent and repeatable marks and the plus
// are left to those two.
void UIVendorOrderWidget::ResetParts() {
    SetShown(populationLockLabel, false);
    SetSlotNavigationEnabled(true);
    SetShown(itemCell, true);
    SetShown(tierIcon, false);
    SetShown(btnGrey, false);
    SetShown(btnGreen, false);
    SetShown(decorTop, true);
    SetShown(decorBot, true);
    SetButtonsInteractable(true);
}

void UIVendorOrderWidget::DrawEmptySlot() {
    SetShown(btnGrey, true);
    SetShown(completedCheckbox, false);
    SetShown(lockedObject, false);
    SetShown(urgentObject, false);
    SetShown(repeatableObject, false);
    rewardLabel->SetText("");
    itemCell->DrawEmptyWithState(ItemRelatedWidgetState::Default);
    SetShown(plusObj, true);
}

// The reward text is set before DrawOrderButtons because that method blanks it again for a locked
// tier; in the other order a locked card would show its reward.
void UIVendorOrderWidget::DrawOrder() {
    const Ref<VendorOrderData> order = data->VendorOrderData;
    const Ref<VendorOrderDef> definition = order->Definition();
    const bool locked = IsTierLocked();
    const bool finished = order->state == VendorOrderState::Finished;
    const bool finishedThisWeek = order->isFinishedThisWeek;

    repeatableObject->SetSprite(order->isFinishedOnce ? repeatableGrey : repeatableYellow);
    const float reward = definition ? definition->happinessReward->EvaluateFloat() : 0;
    rewardLabel->SetText(Format("{0}+{1}", UIExtensions::FontIcon("happiness"), reward));
    // The counter is shown just for an order still to be filled; once finished, for good or for
    // this week, the cell shows the item without it.
    DrawOrderItem(!finished && !finishedThisWeek);
    SetShown(completedCheckbox, finished || finishedThisWeek);
    SetShown(repeatableObject, definition && definition->isRenewable && !locked);
    DrawOrderButtons(locked, finished, finishedThisWeek);
    SetShown(plusObj, false);
}

// The wanted item carries the amount the order asks for, and DeliveredCount gives the amount
// already there. An order without a definition gets an empty cell.
void UIVendorOrderWidget::DrawOrderItem(bool showCounter) {
    const Ref<VendorOrderDef> definition = data->VendorOrderData->Definition();
    if (!definition) {
        itemCell->DrawEmptyWithState(ItemRelatedWidgetState::Default);
        return;
    }
    const Ref<Item> wanted = New<Item>(definition->itemId, definition->count);
    const bool isNeedItem = true;
    const int multiplier = 1;
    const bool drawAsNonInteractable = false;
    const int noPrice = 0;
    itemCell->Draw(wanted, isNeedItem, DeliveredCount(), false, multiplier, drawAsNonInteractable, noPrice,
                   showCounter);
}

// The first state that fits wins: finished, then finished this week, then open or locked.
// ResetParts has hidden both buttons, so each branch shows just the one it needs.
void UIVendorOrderWidget::DrawOrderButtons(bool locked, bool finished, bool finishedThisWeek) {
    const Ref<VendorOrderDef> definition = data->VendorOrderData->Definition();
    const bool renewable = definition && definition->isRenewable;
    const bool urgent = definition && definition->isUrgent;
    if (finished) {
        SetShown(lockedObject, false);
        SetShown(urgentObject, false);
        // A finished order that does not repeat is green in any case. A renewable one is green
        // only if the record says so: with IsRenewableGreen false, as in the selection lists, it
        // is grey.
        const bool green = !renewable || data->IsRenewableGreen;
        SetShown(green ? btnGreen : btnGrey, true);
        return;
    }
    if (finishedThisWeek) {
        SetShown(btnGreen, true);
        SetShown(lockedObject, false);
        SetShown(urgentObject, false);
        return;
    }
    SetShown(btnGrey, true);
    SetShown(lockedObject, locked);
    // The empty reward text also makes Redraw keep the top decoration. The grey button stays
    // visible but turned off, so hovering still reaches OnOver, which explains the lock.
    if (locked) {
        rewardLabel->SetText("");
        ShowTierBadge(data->VendorOrderData->tier);
        btnGrey->SetInteractable(false);
    }
    SetShown(urgentObject, !locked && urgent);
    if (urgent) SetShown(decorBot, false);
}

// Tiers start at 1; a tier the template has no badge for shows none.
void UIVendorOrderWidget::ShowTierBadge(int tier) {
    // Tier 1 takes badge 0. With three badges, tier 3 takes badge 2, while tier 4 gives 3 and tier
    // 0 gives -1, and both leave the icon hidden as ResetParts set it.
    const int badge = tier - 1;
    if (badge < 0 || badge >= tierIcons.Count()) return;
    tierIcon->SetSprite(tierIcons[badge]);
    SetShown(tierIcon, true);
}

void UIVendorOrderWidget::DrawPopulationLocked() {
    SetShown(tierIcon, false);
    SetShown(btnGrey, true);
    SetShown(btnGreen, false);
    SetButtonsInteractable(false);
    SetShown(decorTop, true);
    SetShown(decorBot, true);
    SetShown(completedCheckbox, false);
    SetShown(lockedObject, false);
    SetShown(urgentObject, false);
    SetShown(repeatableObject, false);
    rewardLabel->SetText("");
    SetShown(plusObj, false);
    SetShown(itemCell, false);
    // The keys stop on a locked place too, so that its tooltip can say what opens it.
    SetSlotNavigationEnabled(true);
    // The label is optional; without it the slot is drawn as locked all the same, just without
    // numbers.
    if (!populationLockLabel) return;
    SetShown(populationLockLabel, true);
    // The icon stands on the first line and the progress on the second, such as 12/20 when the
    // town has 12 of the 20 needed.
    populationLockLabel->SetText(Format("{0}\n{1}/{2}", UIExtensions::FontIcon("reputation-citizens"),
                                        data->PopulationCurrent, data->PopulationRequired));
    if (const Ref<TextStyleComponent> style = populationLockLabel->GetComponent<TextStyleComponent>())
        style->ApplyStyle();
}

void UIVendorOrderWidget::SetButtonsInteractable(bool interactable) {
    if (btnGrey) btnGrey->SetInteractable(interactable);
    if (btnGreen) btnGreen->SetInteractable(interactable);
}

// The navigation item sits on the grey button, so a template without that button or without the
// item has nothing to switch.
void UIVendorOrderWidget::SetSlotNavigationEnabled(bool enabled) {
    if (!btnGrey) return;
    if (const Ref<GamepadNavigationItem> navigation = btnGrey->GetComponent<GamepadNavigationItem>())
        navigation->SetActive(enabled);
}

// An order is locked while the vendor's tier is below its own: at vendor tier 2 an order of tier 3
// is locked and one of tier 2 is open. Without an order or a vendor the answer is false, so
// callers must not take false to mean that an order exists.
bool UIVendorOrderWidget::IsTierLocked() const {
    const Ref<VendorOrderData> order = data ? data->VendorOrderData : nullptr;
    if (!order || !data->Vendor) return false;
    return data->Vendor->curTier < order->tier;
}

// Adds the goods on the palettes to the count kept in the order: 4 lying there and 2 in the order
// give 6. It needs an order with a definition, which DrawOrderItem checks before calling.
int UIVendorOrderWidget::DeliveredCount() const {
    const Ref<VendorOrderDef> definition = data->VendorOrderData->Definition();
    return CountOnDeliveryPalettes(definition->itemId) + data->VendorOrderData->count;
}

void UIVendorOrderWidget::OnPress() {
    if (!data || !data->OnPress) return;
    // The action may redraw the board or give this card another record: keep our own copy while it runs.
    const UIVendorOrderWidgetData::PressAction action = data->OnPress;
    action(this);
}

// Shared by OnOver, to decide whether to show the order's tooltip, and by Redraw, to drop one that
// no longer fits the new record.
bool UIVendorOrderWidget::OffersTooltip() const {
    if (!data || data->IsEmpty || data->IsPopulationLocked || !data->VendorOrderData) return false;
    return !IsTierLocked();
}

void UIVendorOrderWidget::OnOver() {
    if (data && data->IsPopulationLocked) {
        UIMouseTooltip::TryShow(GetRectTransform(), "tt_order_slot_locked", {}, {});
        return;
    }
    if (data && data->IsEmpty) {
        UIMouseTooltip::TryShow(GetRectTransform(), "tt_order_slot_free", {}, {});
        return;
    }
    // True only when the record, its vendor and its order are all there, which is what
    // TierLockTextId needs to build its text id.
    if (IsTierLocked()) {
        UIMouseTooltip::TryShow(GetRectTransform(), TierLockTextId(), {}, {});
        return;
    }
    if (OffersTooltip()) UITooltip::ShowOrderWidget(this);
}

// Each tier of a trader has its own text for what brings it; a tier without one falls back to the plain words.
std::string UIVendorOrderWidget::TierLockTextId() const {
    // For a vendor with id smith and an order of tier 2 this looks up
    // tt_order_locked_smith_tier_2.
    const std::string perTier = Format("tt_order_locked_{0}_tier_{1}", data->Vendor->id, data->VendorOrderData->tier);
    return MireLocBase::HasL(perTier) ? perTier : std::string("tt_order_locked");
}

// The keys' light going out takes no tooltip of a card that the pointer rests on, this one or the next.
void UIVendorOrderWidget::OnOut() {
    if (UIExtensions::IsUnderThePointer(GetTransform())) return;
    UIMouseTooltip::HideIfShowingAt(GetRectTransform(), false);
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::Hide();
}

void UIVendorOrderWidget::OnDisable() {
    MireWidget::OnDisable();
    // The target check leaves alone a tooltip that by now belongs to another card.
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
}

void UIVendorOrderWidget::TestDraw() {}

}  // namespace hollowmere
