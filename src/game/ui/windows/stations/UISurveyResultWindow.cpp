/*
 * Shows one item definition as a survey result and closes when its button is pressed. The data
 * record carries the definition, and Redraw spreads it over the item cell, the name and the runes
 * line. Redraw also wires the button to OnBtnPressed, so the button has no action of its own
 * before the first full draw.
 */
#include "game/ui/windows/stations/UISurveyResultWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {

REFLECT(UISurveyResultWindowData, MireWidgetDataBase) { FIELD(ItemDef); }

REFLECT(UISurveyResultWindow, MireWindowBase) {
    FIELD(itemCell);
    FIELD(itemNameLabel);
    FIELD(runesLabel);
    FIELD(runesStyle);
    FIELD(windowButton);
}

void UISurveyResultWindow::Redraw() {
    MireWindow::Redraw();
    // Without data or a definition only the base redraw runs, and the cell, the labels and the
    // button stay as they were.
    const Ref<ItemDef> item = data ? data->ItemDef : nullptr;
    if (!item) return;
    // A single piece is created just for the cell to draw; nothing here puts it into an inventory.
    if (const Ref<UIItemCell> cell = itemCell) cell->Draw(New<Item>(item->id, 1));
    if (const Ref<TextLabel> label = itemNameLabel) label->SetText(item->GetHeader());
    if (const Ref<TextLabel> label = runesLabel) {
        std::string runes = item->GetRunesAsString();
        // An item without runes shows a dash, so the heading never ends in a bare colon. The style
        // wraps the runes alone, not the heading before them.
        if (runes.empty()) runes = "-";
        if (runesStyle) runes = runesStyle->ApplyStyleToString(runes);
        label->SetText(MireLocBase::L("ui_survey_complete_runes") + ": " + runes);
    }
    if (const Ref<UIDialogWindowButton> button = windowButton) {
        button->Draw(UIDialogWindowData::ButtonData({this, &UISurveyResultWindow::OnBtnPressed},
                                                    MireLocBase::L("btn_ok"), {}, true, GameKey::Select, ""));
    }
    // This has to follow the new texts, because their lengths may change the size of the window's
    // parts.
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
    LightPreferredItem();
}

Ref<GamepadNavigationItem> UISurveyResultWindow::GetFocusedNavigationItem() {
    return windowButton ? windowButton->NavigationItem() : Ref<GamepadNavigationItem>();
}

void UISurveyResultWindow::OnBtnPressed() { Close(); }

void UISurveyResultWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Print(List<MireGameKeyTip>{});
}

// Select belongs to the OK button: the window itself lets it pass.
GameKeyDelegates UISurveyResultWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

void UISurveyResultWindow::TestDraw() {
    Open(New<UISurveyResultWindowData>(GameBalance::Me()->GetData<ItemDef>("red_mushroom")));
}

}  // namespace hollowmere
