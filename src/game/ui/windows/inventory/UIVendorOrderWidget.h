#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class UIItemCell;
class UIVendorOrderWidget;
class Vendor;
class VendorOrderData;

// One order of a vendor, or one slot of the orders board, and what pressing its card does.
class UIVendorOrderWidgetData : public MireWidgetDataBase {
public:
    using PressAction = Callback<void(Ref<UIVendorOrderWidget>)>;

    UIVendorOrderWidgetData() = default;
    UIVendorOrderWidgetData(Ref<hollowmere::Vendor> vendor, Ref<hollowmere::VendorOrderData> vendorOrderData,
                            bool isEmpty, std::pair<bool, bool> forcedInteractableState, PressAction onPress,
                            int indexInOrders, bool isRenewableGreen);
    // A board slot that the town's population has not unlocked yet.
    UIVendorOrderWidgetData(int indexInOrders, int populationCurrent, int populationRequired);

    Ref<hollowmere::VendorOrderData> VendorOrderData;  // none for an empty or population-locked slot
    Ref<hollowmere::Vendor> Vendor;
    bool IsEmpty = false;
    PressAction OnPress;
    std::pair<bool, bool> ForcedInteractableState;  // (force, value) for both buttons after drawing
    int IndexInOrders = -1;                         // the board slot, -1 in the selection lists
    bool IsRenewableGreen = false;
    bool IsPopulationLocked = false;
    int PopulationCurrent = 0;
    int PopulationRequired = 0;

private:
    REFLECTED(UIVendorOrderWidgetData);
};

// The card of one order in every state: empty, locked, open, finished or done this week.
class UIVendorOrderWidget : public MireWidget<UIVendorOrderWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void DrawPopulationLocked();
    void TestDraw() override;
    void SetSlotNavigationEnabled(bool enabled);
    void OnPress();
    void OnOver();
    void OnOut();

    Ref<MireButton> BtnGrey() const { return btnGrey; }
    Ref<UIVendorOrderWidgetData> Data() const { return data; }

protected:
    void OnDisable() override;

private:
    REFLECTED(UIVendorOrderWidget);

    void ResetParts();
    void DrawEmptySlot();
    void DrawOrder();
    void DrawOrderButtons(bool locked, bool finished, bool finishedThisWeek);
    void DrawOrderItem(bool showCounter);
    void ShowTierBadge(int tier);
    void SetButtonsInteractable(bool interactable);
    bool IsTierLocked() const;
    bool OffersTooltip() const;
    std::string TierLockTextId() const;
    int DeliveredCount() const;

    Weak<MireButton> btnGrey;
    Weak<MireButton> btnGreen;
    Weak<UIItemCell> itemCell;
    Weak<SceneObject> decorTop;
    Weak<SceneObject> decorBot;
    Weak<SceneObject> completedCheckbox;
    Weak<SceneObject> lockedObject;
    Weak<SceneObject> urgentObject;
    Weak<Image> repeatableObject;
    Ref<Sprite> repeatableGrey;
    Ref<Sprite> repeatableYellow;
    Weak<TextLabel> rewardLabel;
    Weak<SceneObject> plusObj;
    List<Ref<Sprite>> tierIcons;
    Weak<Image> tierIcon;
    Weak<TextLabel> populationLockLabel;  // optional

    bool isInitialized = false;
};

}  // namespace hollowmere
