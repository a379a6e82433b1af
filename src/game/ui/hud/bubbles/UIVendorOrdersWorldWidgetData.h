#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class WgoData;

// The orders of a vendor, shown over its crates.
class UIVendorOrdersWorldWidgetData : public MireWidgetDataBase {
public:
    static bool IsDisplayWgo(std::string_view wgoId);
    // False when the crates have no vendor with orders.
    static bool TryCreate(const Ref<WgoData>& crates, Ref<UIVendorOrdersWorldWidgetData>& data);

private:
    REFLECTED(UIVendorOrdersWorldWidgetData);
};

}  // namespace hollowmere
