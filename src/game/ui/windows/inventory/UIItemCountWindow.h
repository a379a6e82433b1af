#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class Item;
class SmartSlider;
class UIDialogWindowButton;
class UIItemCell;

// The total price of a count of pieces.
using PriceCalculateDelegate = Callback<int(int)>;

class UIItemCountWindowData : public MireWidgetDataBase {
public:
    Ref<Item> item;  // drawn in the cell; its definition names the window
    int min = 0;
    int max = 0;
    int snapStep = 1;
    Callback<void(int)> onConfirm;
    PriceCalculateDelegate priceCalculateDel;
    // Shows the total price and starts at one piece in place of all of them.
    bool isForVendor = false;
    UIDialogWindowData::ButtonData okBtnData;
    // Without a press action the Cancel button is hidden.
    std::optional<UIDialogWindowData::ButtonData> backBtnData;

private:
    REFLECTED(UIItemCountWindowData);
};

// The count picker: how many pieces of an item to move, sell or buy.
class UIItemCountWindow : public MireWindow<UIItemCountWindowData> {
public:
    using MireWindow::Open;
    void Init() override;
    void Open(Ref<UIItemCountWindowData> record) override;
    void TestDraw() override;
    bool OnPressedBack() override;
    void PrintTips() override;
    void OnConfirm();
    void RedrawPrice();
    bool OnConfirmKeyPressed();
    int ChosenCount() const;

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIItemCountWindow);

    void DrawItem(const Ref<Item>& item);
    void DrawButtons();
    // How many pieces one step of the count moves: more than one for what comes only in lots.
    int LotSize() const;
    void DrawLot();
    // "+" and "-", or "+4" and "-4" where the count steps by a lot of four.
    std::string StepText(char sign) const;
    // "+10" and "-10", or the whole lots nearest ten, such as "+12" for lots of four.
    std::string FastStepText(char sign) const;

    Weak<TextLabel> headerLabel;
    Weak<UIItemCell> itemCell;
    Weak<SmartSlider> slider;
    Weak<UIDialogWindowButton> okBtn;
    Weak<UIDialogWindowButton> backBtn;
    Ref<TextStyle> moneyStyle;
    Weak<TextLabel> price;
    Weak<TextLabel> lotLabel;
    float priceWindowSize = 150;
    float noPriceWindowSize = 124;
    Weak<RectTransform> windowRect;

    Callback<void(int)> onConfirm;
    PriceCalculateDelegate priceCalculateDel;
};

}  // namespace hollowmere
