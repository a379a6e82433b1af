#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/windows/inventory/InventoryWidget.h"

namespace hollowmere {

// The grid of one bag, which knows the inventory that holds the bag.
class BagInventoryWidgetData : public InventoryWidgetData {
public:
    Ref<Inventory> ParentInventory;

private:
    REFLECTED(BagInventoryWidgetData);
};

// The grid of an open bag, as many columns wide as the bag. It follows both the bag and the inventory that holds it.
class BagInventoryWidget : public InventoryWidget {
public:
    void Redraw() override;
    void TestDraw() override;
    void UpdateItemRelatedWidgetStateForWidget() override;
    void SubscribeToInventoryEvents() override;
    void UnsubscribeFromInventoryEvents() override;
    // The record as a bag's, or none for any other.
    Ref<BagInventoryWidgetData> CastedData() const;

private:
    REFLECTED(BagInventoryWidget);

    Weak<Image> noiseLeft;
    Weak<Image> noiseRight;
    Color noiseColorActive = Color::WHITE;
    Color noiseColorInactive = Color::WHITE;
};

}  // namespace hollowmere
