#pragma once

#include "game/foundation/SGuid.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

class VendorOrderData;
class VendorSystem;
class WgoData;
class WorldZoneData;

// The town's current orders as lines of delivered over required, over the supply crates.
class UIVendorOrdersWorldWidgetData : public MireWidgetDataBase {
public:
    struct Line {
        int Delivered = 0;
        int Required = 0;
    };

    List<Line> Lines;

    static bool IsDisplayWgo(std::string_view wgoId);
    // False when no order is open, or when the game has no vendors yet.
    static bool TryCreate(Ref<UIVendorOrdersWorldWidgetData>& data);
    static bool TryCreate(const Ref<WgoData>& crates, Ref<UIVendorOrdersWorldWidgetData>& data) {
        return TryCreate(data);
    }
    static Ref<VendorOrderData> FindOrder(const Ref<VendorSystem>& vendorSystem, const SGuid& orderId);
    static int CountOnPalettes(const Ref<WorldZoneData>& zone, const std::string& itemId);
    static std::string FormatLine(int delivered, int required);

private:
    REFLECTED(UIVendorOrdersWorldWidgetData);
};

// The board of the town's orders over the supply crates.
class UIVendorOrdersWorldWidget : public MireWidget<UIVendorOrdersWorldWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    // The crates redraw their bubbles after the orders changed.
    static void RefreshViews();

private:
    REFLECTED(UIVendorOrdersWorldWidget);

    void SyncRows(const List<UIVendorOrdersWorldWidgetData::Line>& lines);

    Weak<TextLabel> rowTemplate;
    List<Weak<TextLabel>> rows;
};

}  // namespace hollowmere
