#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIDialogWindowButton;
class UIVendorOrderWidget;
class UIVendorOrderWidgetData;
class Vendor;
class VendorOrderData;

class UIVendorOrdersWindowData : public MireWidgetDataBase {
private:
    REFLECTED(UIVendorOrdersWindowData);
};

// The town's chalk board: a card for each of the five order slots, open, empty, finished or still waiting for the
// town to grow.
class UIVendorOrdersWindow : public MireWindow<UIVendorOrdersWindowData> {
public:
    using MireWindow::Open;
    void Open(Ref<UIVendorOrdersWindowData> record) override;
    void Init() override;
    void ShowWindow() override;
    void HideWindow() override;
    void Redraw() override;
    void TestDraw() override;

    void OnTownQualityChanged();
    Ref<UIVendorOrderWidget> GetOrCreateWidget();
    // Browsing only: every card of the lists stays off.
    void OpenSelectionWindow();
    // Picks an order for the slot of this card.
    void OpenSelectionWindow(Ref<UIVendorOrderWidget> card);
    void OnGetOrderRewardPress(Ref<UIVendorOrderWidget> card);

    const List<Ref<UIVendorOrderWidget>>& DrawnWidgets() const { return drawnWidgets; }

private:
    REFLECTED(UIVendorOrdersWindow);

    void DrawTradersButton();
    void DrawSlot(int slot, const List<std::pair<Ref<VendorOrderData>, Ref<Vendor>>>& orders, int unlockedCount,
                  int townQuality, bool boardEnabled);
    Ref<UIVendorOrderWidgetData> SlotRecord(int slot, const std::pair<Ref<VendorOrderData>, Ref<Vendor>>& pair,
                                            bool boardEnabled);
    Ref<UIVendorOrderWidgetData> EmptySlotRecord(int slot, bool boardEnabled);
    void FlyHappinessPoints(int points);
    void OnSlotOrderSelected(Weak<UIVendorOrderWidget> card);

    Weak<TextLabel> helperLabel;
    Ref<TextStyle> helperStyleGrey;
    Ref<TextStyle> helperStyleRed;
    Weak<UIDialogWindowButton> tradersButton;
    Weak<UIVendorOrderWidget> cardTemplate;
    List<Ref<UIVendorOrderWidget>> drawnWidgets;
    bool isSubscribedToQuality = false;
};

// Helpers the board and the selection window share.
namespace VendorOrdersBoard {

// The player's "chalk_board_enabled" as a whole number.
int ChalkBoardEnabled();
// The hint line: its text, and red while the board is locked. Lists opened only to look at say so once
// commerce is open, since picking happens from a free place on the board.
void DrawHelperLine(const Ref<TextLabel>& label, const Ref<TextStyle>& grey, const Ref<TextStyle>& red,
                    bool browsingOnly = false);

}  // namespace VendorOrdersBoard

}  // namespace hollowmere
