#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace engine {
class SceneObject;
class Image;
class RectTransform;
class Slider;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class FlyingTechPoint;
class MoneyWidget;
class MoneyWidgetData;
class MultiInventoryWidget;
class MultiInventoryWidgetData;
class UIWorkerIcon;
class Vendor;
class VendorDealInventoryWidget;

using ItemPriceDelegate = InventoryWidgetCore::ItemPriceDelegate;

// What one opening of the trade window shows and does; the deal fills it, the window sets `OnHappinessRewardGranted`
// and `OnRedraw` itself.
class UIVendorWindowData : public MireWidgetDataBase {
public:
    Ref<hollowmere::Vendor> Vendor;
    Ref<MultiInventoryWidgetData> PlayerMultiInventoryWidgetData;
    // The stock, then up to two previews of coming tiers.
    Ref<MultiInventoryWidgetData> VendorMultiInventoryWidgetData;
    Ref<MoneyWidgetData> PlayerMoneyWidgetData;
    Ref<MoneyWidgetData> VendorMoneyWidgetData;
    Ref<MoneyWidgetData> DealMoneyWidgetData;
    Ref<InventoryWidgetData> DealBuyInventoryWidgetData;
    Ref<InventoryWidgetData> DealSellInventoryWidgetData;
    Callback<> OnApplyDealBtnClicked;
    Callback<> OnCancelBtnClicked;
    Callback<bool()> ApplyButtonInteractableCondition;
    Callback<bool()> CancelButtonInteractableCondition;
    Callback<bool()> EnoughMoneyCondition;
    Callback<bool()> EnoughHappinessCondition;
    Callback<bool()> PlayerInventoryCanAcceptBuyItemsCondition;
    // The text id of what keeps the deal from being accepted, empty when nothing does.
    Callback<std::string()> GetDealRefusalLocId;
    Callback<float()> GetTotalHappinessDealDelegate;
    Callback<int(std::string)> GetPendingHappinessSoldCount;
    Callback<void(int)> OnHappinessRewardGranted;
    ItemPriceDelegate PlayerInvPriceDelegate;
    ItemPriceDelegate VendorInvPriceDelegate;
    ItemPriceDelegate SellInvPriceDelegate;
    ItemPriceDelegate BuyInvPriceDelegate;
    Callback<> OnRedraw;
    Callback<> OnWindowClosed;
    // Keeps the deal alive for as long as the window shows this record.
    Ref<Object> owner;

private:
    REFLECTED(UIVendorWindowData);
};

// A deal basket: a fixed set of cells from the template, one per slot; goods beyond them are not drawn.
class VendorDealInventoryWidget : public InventoryWidget {
public:
    void Redraw() override;
    const List<Ref<UIItemCell>>& Cells() const override { return cells; }
    void UpdatePrices(ItemPriceDelegate priceDelegate, int countModificator) override;
    // Cells of one id are priced along the stock, the first at the far end.
    static int GetDealCellPriceCountModificator(int baseCountModificator, int indexAmongSameId, int sameIdCount);

private:
    REFLECTED(VendorDealInventoryWidget);

    void DrawCell(const Ref<UIItemCell>& cell, const Ref<Item>& item);
    void DrawUnusedCell(const Ref<UIItemCell>& cell);

    List<Ref<UIItemCell>> cells;
};

class VendorProgressWidgetData : public MireWidgetDataBase {
public:
    float Progress = 0;

private:
    REFLECTED(VendorProgressWidgetData);
};

class VendorProgressWidget : public MireWidget<VendorProgressWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(VendorProgressWidget);

    Weak<Slider> progressBar;
};

// Trading with one vendor: the player's pockets on the left, the stock and the coming tiers on the right, the two
// deal baskets between them.
class UIVendorWindow : public MireWindow<UIVendorWindowData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;
    void Init() override;
    void Open(Ref<UIVendorWindowData> record) override;
    void RedrawLite();
    void HideWindow() override;
    void OnApplyDealBtnClicked();
    void OnCancelDealBtnClicked();
    void PlayHappinessReward(int amount);
    bool OnItemMovePressed();
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> focusedItem) override;
    void TestDraw() override;
    void TestTownVendorDraw();

    Ref<MultiInventoryWidget> PlayerInventoryWidget() const { return playerInventoryWidget; }
    Ref<MultiInventoryWidget> VendorInventoryWidget() const { return vendorInventoryWidget; }
    Ref<VendorDealInventoryWidget> SellDealInventoryWidget() const { return sellDealInventoryWidget; }
    Ref<VendorDealInventoryWidget> BuyDealInventoryWidget() const { return buyDealInventoryWidget; }
    Ref<MireButton> ApplyDealBtn() const { return applyDealBtn; }
    Ref<MireButton> CancelDealBtn() const { return cancelDealBtn; }
    Ref<TextLabel> HappinessResultLabel() const { return happinessResultLabel; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIVendorWindow);

    void DrawVendor();
    void UpdatePrices();
    void UpdateButtons();
    void UpdateDealMoneyStyle();
    void UpdateHappiness();
    void UpdateHappinessBar(float deal, float used);
    void UpdateHappinessStatusIcons();
    void UpdateDecoration();
    void UpdateGamepadHint();
    void UpdateDealRefusal();
    bool ShowsDealRefusal() const;
    void UpdateNavigationGroups();
    void CompletePendingFlights();
    Vector3 HappinessFlightStart() const;

    Weak<TextLabel> headerlLeft;
    Weak<TextLabel> headerlRight;
    Weak<MultiInventoryWidget> playerInventoryWidget;
    Weak<MultiInventoryWidget> vendorInventoryWidget;
    Weak<MoneyWidget> playerMoneyWidget;
    Weak<MoneyWidget> vendorMoneyWidget;
    Weak<MoneyWidget> dealMoneyWidget;
    Ref<TextStyle> enoughMoneyStyle;
    Ref<TextStyle> notEnoughMoneyStyle;
    Weak<VendorDealInventoryWidget> sellDealInventoryWidget;
    Weak<VendorDealInventoryWidget> buyDealInventoryWidget;
    Weak<MireButton> cancelDealBtn;
    Weak<MireButton> applyDealBtn;
    Weak<Image> vendorIcon;
    Color toReplace = {1, 1, 1, 0};
    Weak<UIWorkerIcon> playerIcon;
    Weak<TextLabel> happinessResultLabel;
    Weak<TextLabel> happinessVendorLabel;
    Weak<Slider> happinessProgressBar;
    Weak<RectTransform> green;
    Weak<RectTransform> red;
    float greenStart = -1;  // where the template puts the overlay, the left end of the bar
    Weak<SceneObject> dealDecor;
    Weak<SceneObject> inventoryFullGamepadHint;
    Weak<TextLabel> dealRefusalLabel;  // says in words why the deal can't be accepted
    int moneyBefore = 0;
    List<Weak<FlyingTechPoint>> pendingHappinessFlights;
};

}  // namespace hollowmere
