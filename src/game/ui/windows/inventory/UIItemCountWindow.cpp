/*
 * Lets the player pick a count with a slider, shows the total price in vendor mode and passes the
 * chosen count to the caller's callback. Opening fills the cell, sets the slider's range and then
 * draws what depends on it: the lot label, the price and the key tips. The slider holds the count
 * and the lot size, and its change callback redraws the price. The confirm key goes through the OK
 * button, which reports the count and closes the window.
 */
#include "game/ui/windows/inventory/UIItemCountWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/town/Trading.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/SmartSlider.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UIItemCountWindowData, MireWidgetDataBase) {}

// The two callbacks are not listed as fields; they come from the record at each opening.
REFLECT(UIItemCountWindow, MireWindowBase) {
    FIELD(headerLabel);
    FIELD(itemCell);
    FIELD(slider);
    FIELD(okBtn);
    FIELD(backBtn);
    FIELD(moneyStyle);
    FIELD(price);
    FIELD(lotLabel);
    FIELD(priceWindowSize);
    FIELD(noPriceWindowSize);
    FIELD(windowRect);
}

void UIItemCountWindow::Init() {
    if (slider) slider->Init();
    MireWindow::Init();
}

void UIItemCountWindow::Open(Ref<UIItemCountWindowData> record) {
    MireWindow::Open(record);
    // Taken before the slider opens, because the slider is given RedrawPrice as its callback and
    // that needs the price function.
    priceCalculateDel = record->priceCalculateDel;
    DrawItem(record->item);
    if (windowRect) {
        // Only the height changes, to make room for the price line; by default it is 150 with a
        // price and 124 without.
        const float height = record->isForVendor ? priceWindowSize : noPriceWindowSize;
        windowRect->SetSizeDelta(Vector2(windowRect->SizeDelta().x, height));
    }
    if (slider) {
        // With a range of 1 to 25, a vendor window starts at 1 and any other at 25.
        const int start = record->isForVendor ? 1 : record->max;
        slider->Open(start, record->min, record->max, {this, [this](int) { RedrawPrice(); }}, true, true, 1,
                     record->snapStep);
    }
    onConfirm = record->onConfirm;
    // DrawLot and RedrawPrice read the slider's step and value, so they come after it has been
    // opened with this record.
    DrawButtons();
    DrawLot();
    RedrawPrice();
    UpdateGamepadDependentStuff();
    // Runs once the texts and the visibility of the labels are settled, since the fitted size
    // depends on them.
    UIExtensions::RefreshContentFitter(GetSceneObject()->GetTransform());
    // At the keyboard too the count is lit from the start, so the frame shows what the arrows step.
    if (!MireInput::IsGamepadActive()) LightPreferredItem();
}

// Focus goes to the slider, not to a button, so the direction keys change the count. Without a
// slider nothing is offered for focus.
Ref<GamepadNavigationItem> UIItemCountWindow::GetFocusedNavigationItem() {
    return slider ? slider->GetComponent<GamepadNavigationItem>() : nullptr;
}

void UIItemCountWindow::DrawItem(const Ref<Item>& item) {
    if (itemCell) {
        itemCell->Draw(item, false, -1, false, 1, false, 0, true, false, false, ItemRelatedWidgetState::NotSet, false);
        // The picture only shows what is being counted.
        itemCell->ClearCallbacks();
    }
    // A null item, or one without a definition, gives an empty header, so no title from an earlier
    // opening remains.
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (headerLabel) headerLabel->SetText(definition ? definition->GetHeader() : std::string());
}

void UIItemCountWindow::DrawButtons() {
    // Works on a copy, so the record keeps its own data. A press action set there is replaced:
    // confirming goes through onConfirm.
    UIDialogWindowData::ButtonData ok = data->okBtnData;
    ok.onPressed = {this, &UIItemCountWindow::OnConfirm};
    if (okBtn) okBtn->Draw(ok);
    if (!backBtn) return;
    // Whether backBtnData is present decides alone if the button shows. Its press action is
    // replaced as well, by one that closes the window.
    backBtn->GetSceneObject()->SetActive(data->backBtnData.has_value());
    if (!data->backBtnData) return;
    UIDialogWindowData::ButtonData back = *data->backBtnData;
    back.onPressed = {this, [this] { Close(); }};
    backBtn->Draw(back);
}

// Counts as single pieces when there is no slider.
int UIItemCountWindow::LotSize() const { return slider ? slider->SnapStep() : 1; }

void UIItemCountWindow::DrawLot() {
    const Ref<TextLabel> label = lotLabel;
    if (!label) return;
    const int lot = LotSize();
    // A lot of 1 needs no explanation and hides the label; a lot of 4 shows it with 4 put into the
    // localized text.
    label->GetSceneObject()->SetActive(lot > 1);
    if (lot > 1) label->SetText(Format(MireLocBase::L("count_dialog_lot"), lot));
}

std::string UIItemCountWindow::StepText(char sign) const {
    const int lot = LotSize();
    return lot > 1 ? Format("{0}{1}", sign, lot) : std::string(1, sign);
}

std::string UIItemCountWindow::FastStepText(char sign) const {
    // The slider knows its fast step for the current lot size; the constant stands in only when
    // there is no slider.
    return Format("{0}{1}", sign, slider ? slider->FastStep() : SmartSlider::GAMEPAD_FAST_SLIDER_CHANGE_VALUE);
}

// Without a slider this is 0, and confirming would report 0.
int UIItemCountWindow::ChosenCount() const { return slider ? slider->Value() : 0; }

void UIItemCountWindow::OnConfirm() {
    // Closing may reopen this window from a callback: keep the action and the count first.
    const Callback<void(int)> confirm = onConfirm;
    const int count = ChosenCount();
    // A record without a confirm action is allowed; the window then simply closes.
    if (confirm) confirm(count);
    Close();
}

void UIItemCountWindow::RedrawPrice() {
    if (!price) return;
    // The text is cleared and not left alone, so that a price from an earlier vendor opening does
    // not show when pieces are only moved.
    if (!data || !data->isForVendor || !priceCalculateDel) {
        price->SetText({});
        return;
    }
    // The function gets the whole count and returns the total, so nothing is multiplied here: for
    // a count of 3 it is called once with 3.
    const std::string money =
        Trading::FormatMoney(priceCalculateDel(ChosenCount()), false, " ", GameResIconType::MoneyBig);
    // The style covers only the amount; the caption before it keeps the label's own look.
    const std::string styled = moneyStyle ? moneyStyle->ApplyStyleToString(money) : money;
    price->SetText(MireLocBase::L("price_dialog_total") + "\n " + styled);
}

bool UIItemCountWindow::OnConfirmKeyPressed() {
    const Ref<MireButton> button = okBtn ? okBtn->GetMireButton() : nullptr;
    // Going through the button means that a disabled OK button blocks the key too, and false is
    // returned without confirming.
    if (!button || !button->Interactable()) return false;
    button->ForceOnClick();
    return true;
}

bool UIItemCountWindow::OnPressedBack() {
    const Ref<MireButton> button = backBtn ? backBtn->GetMireButton() : nullptr;
    // A window opened without a Cancel button closes directly, so the back key works in both
    // cases.
    if (data && data->backBtnData && button) {
        button->ForceOnClick();
    } else {
        Close();
    }
    return true;
}

GameKeyDelegates UIItemCountWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    // The slider reads these itself; taking them here keeps the pad's focus and Select where they are.
    for (GameKey key :
         {GameKey::Select, GameKey::Left, GameKey::Right, GameKey::DpadLeft, GameKey::DpadRight, GameKey::IncSlider,
          GameKey::DecSlider, GameKey::ItemCountWindow_Increase, GameKey::ItemCountWindow_Decrease,
          GameKey::ItemCountWindow_IncreaseFast, GameKey::ItemCountWindow_DecreaseFast}) {
        keys.Add(key, {this, [] { return false; }});
    }
    keys.Add(GameKey::ItemCountWindow_Apply, {this, &UIItemCountWindow::OnConfirmKeyPressed});
    keys.Add(GameKey::ItemCountWindow_Cancel, {this, &UIItemCountWindow::OnPressedBack});
    return keys;
}

void UIItemCountWindow::PrintTips() {
    if (!mireButtonTips || !data) return;
    // The answers' keys first. The keys step the count by one with the left and right keys, which the pad has for
    // moving the focus.
    const bool pad = MireInput::IsGamepadActive();
    // The steps name Increase and Decrease for the pad and Right and Left for the keyboard, while
    // the fast steps use the same keys for both.
    mireButtonTips->Print({
        MireGameKeyTip{GameKey::ItemCountWindow_Apply, "btn_ok", true, false},
        MireGameKeyTip{GameKey::ItemCountWindow_Cancel, "btn_cancel", true, false},
        MireGameKeyTip::StepRight(pad ? GameKey::ItemCountWindow_Increase : GameKey::Right, StepText('+'), true, false),
        MireGameKeyTip::StepLeft(pad ? GameKey::ItemCountWindow_Decrease : GameKey::Left, StepText('-'), true, false),
        MireGameKeyTip{GameKey::ItemCountWindow_IncreaseFast, FastStepText('+'), true, false, false},
        MireGameKeyTip{GameKey::ItemCountWindow_DecreaseFast, FastStepText('-'), true, false, false},
    });
}

// Opens as a vendor window at 1 of 25 apples. The price function ignores the count, so the total
// stays 11111 as the slider moves, and the default step of 1 keeps the lot label hidden.
void UIItemCountWindow::TestDraw() {
    const Ref<UIItemCountWindowData> record = New<UIItemCountWindowData>();
    record->item = New<Item>("apple", 25);
    record->min = 1;
    record->max = 25;
    record->isForVendor = true;
    record->priceCalculateDel = {Unowned, [](int) { return 11111; }};
    record->onConfirm = {Unowned, [](int) {}};
    record->okBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    record->backBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back);
    Open(record);
}

}  // namespace hollowmere
