#include "engine/reflect/Reflect.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"

namespace hollowmere {

REFLECT(UIVendorOrderWidgetData, MireWidgetDataBase) {
    FIELD(VendorOrderData);
    FIELD(Vendor);
    FIELD(IsEmpty);
    FIELD(IndexInOrders);
    FIELD(IsRenewableGreen);
    FIELD(IsPopulationLocked);
    FIELD(PopulationCurrent);
    FIELD(PopulationRequired);
}

REFLECT(UIVendorOrderWidget, MireWidgetBase) {
    FIELD(btnGrey);
    FIELD(btnGreen);
    FIELD(itemCell);
    FIELD(decorTop);
    FIELD(decorBot);
    FIELD(completedCheckbox);
    FIELD(lockedObject);
    FIELD(urgentObject);
    FIELD(repeatableObject);
    FIELD(repeatableGrey);
    FIELD(repeatableYellow);
    FIELD(rewardLabel);
    FIELD(plusObj);
    FIELD(tierIcons);
    FIELD(tierIcon);
    FIELD(populationLockLabel);
}

void UIVendorOrderWidget::Redraw() { PENDING(); }

void UIVendorOrderWidget::TestDraw() { PENDING(); }

}  // namespace hollowmere
