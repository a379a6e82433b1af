/*
 * Declares the order selection window and the per-vendor list it is made of, each with the record
 * it is drawn from. The window's record holds the vendors and the closing callback, and the window
 * passes each vendor on to a list together with its own press handler. Both widgets remember what
 * they took from the pool, so that it can be given back before the next draw.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class UICraftsTabSeparatorWidget;
class UIVendorOrderWidget;
class Vendor;
class VendorOrderData;

class UIVendorOrdersListWidgetData : public MireWidgetDataBase {
public:
    using ElementPressed = Callback<void(Ref<UIVendorOrderWidget>)>;

    UIVendorOrdersListWidgetData() = default;
    UIVendorOrdersListWidgetData(Ref<hollowmere::Vendor> vendor, ElementPressed onElementPressed,
                                 bool isAllNotInteractable);

    Ref<hollowmere::Vendor> Vendor;
    // Handed on unchanged to the cards as their press action, so it receives the card and not the
    // order.
    ElementPressed OnElementPressed;
    // Turns off the buttons of all the cards, for lists opened just to look at.
    bool IsAllNotInteractable = false;

private:
    REFLECTED(UIVendorOrdersListWidgetData);
};

// One vendor's portrait and every order it posts, in the selection window.
class UIVendorOrdersListWidget : public MireWidget<UIVendorOrdersListWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    // Can be called again at any time; with no cards drawn it does nothing.
    void ReleaseDrawnOrders();
    void OnOver();
    void OnOut();

    const List<Ref<UIVendorOrderWidget>>& DrawnOrders() const { return drawnOrders; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    REFLECTED(UIVendorOrdersListWidget);

    void DrawOrderCard(const Ref<VendorOrderData>& order);
    void DrawPortrait();

    Weak<Image> vendorIcon;
    Weak<RectTransform> elementsContent;
    Color toReplace{1, 1, 1, 0};
    Weak<MireButton> characterIconBtn;  // optional
    // Cards on loan from the pool, in the order of the vendor's orders; emptied only by
    // ReleaseDrawnOrders.
    List<Ref<UIVendorOrderWidget>> drawnOrders;
};

class UIVendorOrdersSelectionWindowData : public MireWidgetDataBase {
public:
    UIVendorOrdersSelectionWindowData() = default;
    // Lists every town vendor that is open for orders and posts any.
    UIVendorOrdersSelectionWindowData(Callback<> onClosed, bool isAllNotInteractable);

    static bool HasOrdersInTierData(const Ref<hollowmere::Vendor>& vendor);

    // Filled once by the constructor, in the order of the vendor system; vendors unlocked later
    // need a new record.
    List<Ref<hollowmere::Vendor>> VendorsToDraw;
    // Called by Close before the lists are released, so SelectedWidget and its record can still be
    // read in it.
    Callback<> OnClosed;
    bool IsAllNotInteractable = false;

private:
    REFLECTED(UIVendorOrdersSelectionWindowData);
};

// The orders of every town vendor, vendor by vendor; a pick fills the board's slot.
class UIVendorOrdersSelectionWindow : public MireWindow<UIVendorOrdersSelectionWindowData> {
public:
    using MireWindow::Open;
    void Open(Ref<UIVendorOrdersSelectionWindowData> record) override;
    void Init() override;
    void Redraw() override;
    void Close() override;
    void Hide() override;
    void TestDraw() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void ReleaseDrawnWidgets();
    // Closes the window only if the order can be taken; otherwise the press changes nothing.
    void OnElementPressed(Ref<UIVendorOrderWidget> card);

    // The card picked last, or null after a redraw. Its record is sure to be the picked one only
    // until the cards return to the pool.
    Ref<UIVendorOrderWidget> SelectedWidget() const { return selectedWidget; }
    const List<Ref<UIVendorOrdersListWidget>>& DrawnListWidgets() const { return drawnListWidgets; }

private:
    REFLECTED(UIVendorOrdersSelectionWindow);

    void DrawVendor(const Ref<Vendor>& vendor, const Ref<Transform>& content);
    bool ReturnTakesOrder(const Ref<GamepadNavigationItem>& litItem) const;

    Weak<ScrollRect> vendorsScrollView;
    Weak<TextLabel> helperLabel;
    Ref<TextStyle> helperStyleGrey;
    Ref<TextStyle> helperStyleRed;
    // May be the same scroll area as vendorsScrollView; this is the one that Redraw sends back to
    // its start.
    Weak<ScrollRect> scrollRect;
    List<Ref<UIVendorOrdersListWidget>> drawnListWidgets;
    Ref<UIVendorOrderWidget> selectedWidget;
    List<Ref<UICraftsTabSeparatorWidget>> displayedTabSeparators;
};

}  // namespace hollowmere
