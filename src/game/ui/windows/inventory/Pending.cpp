/*
 * Registers the vendor window, its data and its two widgets for reflection and gives their methods
 * bodies that call `PENDING()`. No body reads its arguments or changes any state, so there is no
 * order of calls to keep.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/windows/inventory/UIVendorWindow.h"

namespace hollowmere {

REFLECT(UIVendorWindowData, MireWidgetDataBase) {}
// `Progress` and the other names inside `FIELD` must match members of the class, so renaming a
// member means changing its entry here as well.
REFLECT(VendorProgressWidgetData, MireWidgetDataBase) { FIELD(Progress); }
REFLECT(VendorDealInventoryWidget, InventoryWidget) { FIELD(cells); }
REFLECT(VendorProgressWidget, MireWidgetBase) { FIELD(progressBar); }
REFLECT(UIVendorWindow, MireWindowBase) {}

void VendorDealInventoryWidget::Redraw() { PENDING(); }
void VendorDealInventoryWidget::UpdatePrices(ItemPriceDelegate, int) { PENDING(); }
// The return type demands a value after the macro; 0 is a constant and does not depend on the
// three unnamed arguments.
int VendorDealInventoryWidget::GetDealCellPriceCountModificator(int, int, int) {
    PENDING();
    return 0;
}
void VendorDealInventoryWidget::DrawCell(const Ref<UIItemCell>&, const Ref<Item>&) { PENDING(); }
void VendorDealInventoryWidget::DrawUnusedCell(const Ref<UIItemCell>&) { PENDING(); }
void VendorProgressWidget::Redraw() { PENDING(); }
void VendorProgressWidget::TestDraw() { PENDING(); }
void UIVendorWindow::Init() { PENDING(); }
void UIVendorWindow::Open(Ref<UIVendorWindowData>) { PENDING(); }
void UIVendorWindow::RedrawLite() { PENDING(); }
void UIVendorWindow::HideWindow() { PENDING(); }
void UIVendorWindow::OnApplyDealBtnClicked() { PENDING(); }
void UIVendorWindow::OnCancelDealBtnClicked() { PENDING(); }
void UIVendorWindow::PlayHappinessReward(int) { PENDING(); }
bool UIVendorWindow::OnItemMovePressed() {
    PENDING();
    return false;
}
bool UIVendorWindow::OnPressedBack() {
    PENDING();
    return false;
}
void UIVendorWindow::UpdateGamepadDependentStuff() { PENDING(); }
void UIVendorWindow::PrintTips(Ref<GamepadNavigationItem>) { PENDING(); }
void UIVendorWindow::TestDraw() { PENDING(); }
void UIVendorWindow::TestTownVendorDraw() { PENDING(); }
// The empty braces build a default `GameKeyDelegates`, with no key bound here.
GameKeyDelegates UIVendorWindow::GetGameKeyDelegates() {
    PENDING();
    return {};
}

}  // namespace hollowmere
