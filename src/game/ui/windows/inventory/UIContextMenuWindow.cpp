/*
 * Shows a short list of actions at a screen point and runs the one that is pressed. Opening passes
 * a record to the window, and Redraw turns each option into an entry taken from a pool, then
 * measures the panel and moves it inside the screen. A press travels from the entry's button to
 * the callback in its option data. The entries belong to the pool and are reused, so their look
 * and data hold only until the next Redraw.
 */
#include "game/ui/windows/inventory/UIContextMenuWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/Pool.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"

namespace hollowmere {

REFLECT(UIContextMenuWindowWidgetData, MireWidgetDataBase) {}
REFLECT(UIContextMenuWindowData, MireWidgetDataBase) {}

REFLECT(UIContextMenuWindowWidget, MireWidgetBase) {
    FIELD(button);
    FIELD(label);
    FIELD(selector);
}

REFLECT(UIContextMenuWindow, MireWindowBase) {
    FIELD(content);
    FIELD(backgroundBtn);
    FIELD(entryTemplate);
}

void UIContextMenuWindowWidgetData::Construct(std::string entryName, Callback<> action, bool isEnabled) {
    name = std::move(entryName);
    callback = std::move(action);
    enabled = isEnabled;
}

void UIContextMenuWindowWidget::OnCreate() {
    if (!button) return;
    // Leaves OnClick as the button's one listener, so a press runs the action once.
    button->onClick.Clear();
    button->onClick.Add(this, &UIContextMenuWindowWidget::OnClick);
}

// An entry that is switched off under the pointer may get no exit event, so the light is put out
// here and doesn't return with the entry's next use.
void UIContextMenuWindowWidget::OnDisable() { SetSelectorShown(false); }

void UIContextMenuWindowWidget::Redraw() {
    if (!data) return;
    if (label) label->SetText(data->name);
    // A reused entry starts unlit whatever its last option was.
    SetSelectorShown(false);
    if (button) button->SetInteractable(data->enabled);
}

void UIContextMenuWindowWidget::OnPointerEnter(const PointerEvent&) { SetSelectorShown(true); }

void UIContextMenuWindowWidget::OnPointerExit(const PointerEvent&) { SetSelectorShown(false); }

void UIContextMenuWindowWidget::SetSelectorShown(bool shown) {
    if (selector) selector->SetActive(shown);
}

// The action may close the menu, which hands this entry back to the pool: it runs from a copy.
void UIContextMenuWindowWidget::OnClick() {
    // Without data the copy is empty and the press does nothing.
    const Callback<> action = data ? data->callback : nullptr;
    if (action) action();
}

void UIContextMenuWindow::Init() {
    MireWindow::Init();
    if (entryTemplate && content) {
        pool =
            New<Pool>(Ref<Component>(entryTemplate), content->GetTransform(), 0, Pool::PoolType::ImmediateActivation);
        // The template only serves as the pattern for the pool, so it is hidden and doesn't appear
        // as an extra line.
        entryTemplate->GetSceneObject()->SetActive(false);
    }
    if (backgroundBtn) backgroundBtn->onClick.Add(this, &UIContextMenuWindow::Close);
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController()) {
        navigation->loopVerticalNavigation = true;
    }
}

// Opened by the keys, the first choice is lit, so the first Return takes it.
void UIContextMenuWindow::Open(Ref<UIContextMenuWindowData> record) {
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

void UIContextMenuWindow::Redraw() {
    MireWindow::Redraw();
    if (!pool || !content) return;
    // The old entries go back before new ones are taken, so they can be reused at once, and the
    // list starts empty.
    pool->ReleaseAllObjectsAndClearList(widgets);
    for (int i = 0; i < data->options.Count(); ++i) {
        const Ref<UIContextMenuWindowWidget> entry = pool->GetOrCreateObject<UIContextMenuWindowWidget>();
        entry->GetTransform()->SetParent(content->GetTransform(), Keep::Local);
        entry->Draw(data->options[i]);
        // A pooled entry can come back at another place among its siblings, so its index is set to
        // keep the lines in the order of the options.
        entry->GetTransform()->SetSiblingIndex(i);
        widgets.Add(entry);
    }
    // The panel's size depends on the entries just added, and PlaceContent measures it, so the
    // layout has to be refreshed first.
    UIExtensions::RefreshContentFitter(content->GetTransform());
    PlaceContent();
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
}

// The menu hangs below and to the right of its point, and is pushed back in where that would leave the screen.
void UIContextMenuWindow::PlaceContent() {
    const Ref<Transform> panel = content->GetTransform();
    panel->SetPosition({data->position.x, data->position.y, 0});
    const Rect shown = UIExtensions::GetWorldRect(content);
    const Bounds screen = MireUI::GetScreenBounds();
    const Vector3 low = screen.Min();
    const Vector3 high = screen.Max();
    Vector3 shift;
    // With a right screen edge at 1920, a panel from 1800 to 2100 gets a shift of -180. The left
    // edge is checked afterwards with that shift included, so a panel wider than the screen ends
    // up flush left.
    if (shown.XMax() > high.x) shift.x = high.x - shown.XMax();
    if (shown.x + shift.x < low.x) shift.x = low.x - shown.x;
    // The bottom is handled first and the top last, so a panel taller than the screen keeps its
    // first lines in view and runs off the bottom.
    if (shown.y < low.y) shift.y = low.y - shown.y;
    if (shown.YMax() + shift.y > high.y) shift.y = high.y - shown.YMax();
    panel->SetPosition(panel->Position() + shift);
}

void UIContextMenuWindow::Close() {
    // An option's action may have closed the menu already, so a repeated call does nothing.
    if (IsShown()) MireWindow::Close();
}

bool UIContextMenuWindow::OnPressedBack() {
    Close();
    return true;
}

void UIContextMenuWindow::PrintTips() {
    if (!mireButtonTips) return;
    mireButtonTips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
}

void UIContextMenuWindow::TestDraw() {
    const Ref<UIContextMenuWindowData> record = New<UIContextMenuWindowData>();
    record->options.Add(
        New<UIContextMenuWindowWidgetData>("test1", Callback<>{Unowned, [] { Log::Message("test1 pressed"); }}, true));
    record->options.Add(
        New<UIContextMenuWindowWidgetData>("test2", Callback<>{Unowned, [] { Log::Message("test2 pressed"); }}, true));
    Open(record);
}

}  // namespace hollowmere
