/*
 * Shows alchemy entries as a book with one page per tab, listing formulas on some pages and
 * ingredients on the others. Open sets which tab buttons are active from the record, chooses a
 * first page and passes it to DisplayTab, where tab clicks and the page keys also end up.
 * DisplayTab adds one small data record per entry to the scroll list, and the list gets its
 * widgets through two callbacks that borrow them from a shared pool and return them. Init has to
 * run before Open, because it hands over those callbacks. The page on show is kept in currentTab,
 * and the static lastOpenedTab carries it over to the next opening.
 */
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UIFolioWindowTab.h"

namespace hollowmere {

namespace {

constexpr float WHEEL_STEP = 41;

}  // namespace

// The entry

REFLECT(UIAlchemyFormulaWidget, MireWidgetBase) {
    FIELD(itemCell);
    FIELD(nameLabel);
    FIELD(runesLabel);
}

// The name and icon come from the display item, while the rune text comes from the record, which
// answers for the item or the formula, whichever it holds.
void UIAlchemyFormulaWidget::Redraw() {
    MireWidget::Redraw();
    const Ref<ItemDef> item = data ? data->GetDisplayItemDef() : nullptr;
    // A null data pointer ends here too, which is why data can be used below without another
    // check.
    if (!item) return;
    if (const Ref<TextLabel> label = nameLabel) label->SetText(MireLocBase::L(item->id));
    if (const Ref<TextLabel> label = runesLabel) label->SetText(data->GetRunesAsString());
    if (const Ref<UIItemCell> cell = itemCell) cell->Draw(New<Item>(item->id, 1));
}

void UIAlchemyFormulaWidget::TestDraw() {
    const Ref<UIAlchemyFormulaWidgetData> sample = New<UIAlchemyFormulaWidgetData>();
    // If the balance has no such formula the record holds null, GetDisplayItemDef then gives null
    // and Redraw leaves the widget alone.
    sample->AlchemyFormulaDef = GameBalance::Me()->GetDataOrNull<AlchemyFormulaDef>("heal_potion");
    Draw(sample);
}

// The window

REFLECT(UIAlchemyFolioWindow, MireWindowBase) {
    FIELD(scrollRect);
    FIELD(tabs);
    FIELD(tabsRunes);
    FIELD(emptyObject);
    FIELD(tabsParent);
}

void UIAlchemyFolioWindow::Init() {
    MireWindow::Init();
    lastOpenedTab.reset();  // a new run of the game starts on the first page
    for (const Weak<UIFolioWindowTab>& each : tabs) {
        if (const Ref<UIFolioWindowTab> tab = each) {
            tab->Init({this, &UIAlchemyFolioWindow::OnTabButtonClicked});
            tab->GetSceneObject()->SetActive(true);
        }
    }
    // Rune tabs start hidden and formula tabs shown, but this is just a starting state: Open sets
    // both groups from the record.
    for (const Weak<UIFolioWindowTab>& each : tabsRunes) {
        if (const Ref<UIFolioWindowTab> tab = each) {
            tab->Init({this, &UIAlchemyFolioWindow::OnTabButtonClicked});
            tab->GetSceneObject()->SetActive(false);
        }
    }
    const Ref<MireScrollRect> scroll = scrollRect;
    if (!scroll) return;
    // Entries are added to the list as plain data, and it asks for a widget or gives one back
    // through these two callbacks.
    scroll->Init({this, &UIAlchemyFolioWindow::GetFormulaWidget}, {this, &UIAlchemyFolioWindow::ReleaseWidgetForParent},
                 GetGamepadNavigationController());
    SmoothMouseWheelScroll::EnsureForItem(Ref<ScrollRect>(scroll), WHEEL_STEP);
}

// Formula tabs come before rune tabs and expired references are skipped. GetVisibleTabs inherits
// this order, so the page keys step through the tabs in it as well.
void UIAlchemyFolioWindow::ForEachTab(const std::function<void(const Ref<UIFolioWindowTab>&)>& action) const {
    for (const Weak<UIFolioWindowTab>& each : tabs) {
        if (const Ref<UIFolioWindowTab> tab = each) action(tab);
    }
    for (const Weak<UIFolioWindowTab>& each : tabsRunes) {
        if (const Ref<UIFolioWindowTab> tab = each) action(tab);
    }
}

// The rune tabs are moved behind the formula tabs, in their own order.
void UIAlchemyFolioWindow::Open(Ref<UIAlchemyFolioWindowData> record) {
    // The lines below read data and not record, so the base call has to come first.
    MireWindow::Open(record);
    // A null record counts as a book without pages: the notice is shown, the tab row is hidden and
    // DisplayTab, which uses data unchecked, is not reached.
    const bool hasPages = data && data->HasAnyTabs();
    if (const Ref<SceneObject> empty = emptyObject) empty->SetActive(!hasPages);
    if (const Ref<SceneObject> parent = tabsParent) parent->SetActive(hasPages);
    // DisplayTab clears the list as well, but it does not run for an empty book, which would
    // otherwise keep the entries of the last opening.
    HideCurrentElements();
    for (const Weak<UIFolioWindowTab>& each : tabs) {
        if (const Ref<UIFolioWindowTab> tab = each) tab->GetSceneObject()->SetActive(data && data->HasTab(tab->Tab()));
    }
    for (const Weak<UIFolioWindowTab>& each : tabsRunes) {
        const Ref<UIFolioWindowTab> tab = each;
        if (!tab) continue;
        tab->GetSceneObject()->SetActive(data && data->HasTab(tab->Tab()));
        tab->GetTransform()->SetAsLastSibling();
    }
    // The tab buttons must have their active state by now, since GetInitialTab may fall back on
    // the first visible one and PrintTips counts them.
    if (hasPages) DisplayTab(GetInitialTab());
    PrintTips();
    FitFootToItsTips();
    // Opened by the keys, the page's first entry is lit, so the first key acts on it.
    LightFirstItemWithKeyboard();
}

List<Ref<UIFolioWindowTab>> UIAlchemyFolioWindow::GetVisibleTabs() const {
    List<Ref<UIFolioWindowTab>> visible;
    ForEachTab([&](const Ref<UIFolioWindowTab>& tab) {
        if (tab->GetSceneObject()->IsActiveSelf()) visible.Add(tab);
    });
    return visible;
}

// Needs a record with at least one page. The page seen last wins if it still has a list, then the
// first visible button, then the first key of a map.
AlchemyFormulaTab UIAlchemyFolioWindow::GetInitialTab() const {
    if (lastOpenedTab && data->HasTab(*lastOpenedTab)) return *lastOpenedTab;
    const List<Ref<UIFolioWindowTab>> visible = GetVisibleTabs();
    if (!visible.IsEmpty()) return visible[0]->Tab();
    // Reached when no button is active for any page. One of the two maps must hold a key here,
    // which Open makes sure of through HasAnyTabs.
    return data->Data.IsEmpty() ? data->RuneItems.Keys()[0] : data->Data.Keys()[0];
}

void UIAlchemyFolioWindow::DisplayTab(AlchemyFormulaTab tab) {
    // Set before the buttons are updated, because the lambda below compares each button with
    // currentTab.
    currentTab = tab;
    lastOpenedTab = tab;
    ForEachTab([&](const Ref<UIFolioWindowTab>& button) { button->SetState(button->Tab() == currentTab); });
    HideCurrentElements();
    int index = 0;
    // An entry gets either an item or a formula, and the record's own methods use the one that is
    // set to choose what to show.
    if (AlchemyFormulaTabExtensions::IsRuneTab(tab)) {
        for (const Ref<ItemDef>& item : data->RuneItems.GetOrDefault(tab)) {
            const Ref<UIAlchemyFormulaWidgetData> entry = New<UIAlchemyFormulaWidgetData>();
            entry->ItemDef = item;
            AddFormulaElement(entry, index++);
        }
    } else {
        for (const Ref<AlchemyFormulaDef>& formula : data->Data.GetOrDefault(tab)) {
            const Ref<UIAlchemyFormulaWidgetData> entry = New<UIAlchemyFormulaWidgetData>();
            entry->AlchemyFormulaDef = formula;
            AddFormulaElement(entry, index++);
        }
    }
    // The layout is rebuilt first so that the visibility check works with the new page's
    // positions. Relighting comes last, as the first entry can be found only once it has a widget.
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
    if (const Ref<MireScrollRect> scroll = scrollRect) scroll->CheckVisibility();
    RelightThePage();
}

// A page turned while the keys hold the light keeps it on the list: the new page's first entry is lit afresh, and
// explains itself as the first entry does at opening.
void UIAlchemyFolioWindow::RelightThePage() {
    // A gamepad always gets its items set up again, the keyboard only while navigation is enabled.
    // With neither, nothing is lit and a mouse user sees no change.
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (MireInput::IsGamepadActive()) {
        navigation->ReinitItems(true);
    } else if (navigation->IsEnabled()) {
        LightPreferredItem();
    }
}

// Gives the first entry that has a widget, or null on an empty page.
Ref<GamepadNavigationItem> UIAlchemyFolioWindow::GetFocusedNavigationItem() {
    const List<Ref<UIAlchemyFormulaWidget>> shown = ShownEntries();
    return shown.IsEmpty() ? nullptr : shown.First()->GetComponentInChildren<GamepadNavigationItem>();
}

void UIAlchemyFolioWindow::AddFormulaElement(const Ref<UIAlchemyFormulaWidgetData>& entry, int index) {
    const Ref<MireScrollRect> scroll = scrollRect;
    if (!scroll) return;
    const Ref<MireScrollableElement> element = scroll->AddScrollableElement(entry);
    // The index counts from 0 on each page, so the entries stand in the order of the record's list
    // wherever the scroll list first placed the element.
    element->GetTransform()->SetSiblingIndex(index);
}

void UIAlchemyFolioWindow::HideCurrentElements() {
    if (const Ref<MireScrollRect> scroll = scrollRect) scroll->ClearDisplayingScrollableElements();
}

// Elements without a formula widget are left out, so the result can be shorter than the page's
// list of records.
List<Ref<UIAlchemyFormulaWidget>> UIAlchemyFolioWindow::ShownEntries() const {
    List<Ref<UIAlchemyFormulaWidget>> shown;
    const Ref<MireScrollRect> scroll = scrollRect;
    if (!scroll) return shown;
    for (const Ref<MireScrollableElement>& element : scroll->DisplayingElements()) {
        if (const Ref<UIAlchemyFormulaWidget> widget = As<UIAlchemyFormulaWidget>(element->Widget())) shown.Add(widget);
    }
    return shown;
}

Ref<MireWidgetBase> UIAlchemyFolioWindow::GetFormulaWidget(Ref<MireScrollableElement> element) {
    const Ref<UIAlchemyFormulaWidget> widget =
        UITemplatesPooler::Instance()->GetElementFromPool<UIAlchemyFormulaWidget>(element->GetTransform());
    // A pooled widget has been through DeInit when it was last released, so it is set up again
    // before it draws the element's record.
    widget->Init();
    widget->Draw(As<UIAlchemyFormulaWidgetData>(element->Data()));
    return widget;
}

void UIAlchemyFolioWindow::ReleaseWidgetForParent(Ref<MireScrollableElement> element) {
    if (const Ref<UIAlchemyFormulaWidget> widget = As<UIAlchemyFormulaWidget>(element->Widget()))
        ReleaseCommonWidget(widget);
}

void UIAlchemyFolioWindow::ReleaseCommonWidget(const Ref<UIAlchemyFormulaWidget>& widget) {
    // Undoes GetFormulaWidget: the widget is shut down and hidden before the pool can lend it to
    // another element.
    widget->DeInit();
    widget->Hide();
    UITemplatesPooler::Instance()->ReleaseElementToPool(widget);
}

// Tabs

void UIAlchemyFolioWindow::OnTabButtonClicked(Ref<UIFolioWindowTab> tabButton) {
    // A click on the open page is ignored, so its list is not rebuilt.
    if (tabButton && tabButton->Tab() != currentTab) DisplayTab(tabButton->Tab());
}

// A current page without a visible button counts as index 0, so a step forward from it leads to
// the second visible tab.
int UIAlchemyFolioWindow::GetCurrentVisibleTabIndex(const List<Ref<UIFolioWindowTab>>& visibleTabs) const {
    const int index = visibleTabs.FindIndex([&](const Ref<UIFolioWindowTab>& tab) { return tab->Tab() == currentTab; });
    return index < 0 ? 0 : index;
}

bool UIAlchemyFolioWindow::StepTab(int step) {
    const List<Ref<UIFolioWindowTab>> visible = GetVisibleTabs();
    // Also keeps the remainder below from dividing by zero.
    if (visible.IsEmpty()) return false;
    const int count = visible.Count();
    // Adding count keeps the sum from going negative, since % in C++ keeps the sign. With 5 tabs,
    // a step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives (4 + 1 + 5) % 5 =
    // 0.
    const int next = (GetCurrentVisibleTabIndex(visible) + step + count) % count;
    DisplayTab(visible[next]->Tab());
    return true;
}

bool UIAlchemyFolioWindow::OnPressedNextTab() { return StepTab(1); }

bool UIAlchemyFolioWindow::OnPressedPrevTab() { return StepTab(-1); }

GameKeyDelegates UIAlchemyFolioWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys, so the page keys are added to them and do not replace
    // the whole set.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::NextTab, {this, &UIAlchemyFolioWindow::OnPressedNextTab});
    keys.Set(GameKey::PrevTab, {this, &UIAlchemyFolioWindow::OnPressedPrevTab});
    return keys;
}

// The keys that turn the pages are named while there is more than one page to turn to.
void UIAlchemyFolioWindow::PrintTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (GetVisibleTabs().Count() > 1) {
        tips.Add({GameKey::PrevTab, "key_prev_tab", true, false});
        tips.Add({GameKey::NextTab, "key_next_tab", true, false});
    }
    // The way back is named whatever the number of pages.
    tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

}  // namespace hollowmere
