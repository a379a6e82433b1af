#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class BagInventoryWidgetData;
class Item;
class MultiInventoryWidgetData;
class PlayerData;
class UIItemCell;

// What a press on one of the player's cells does: equip, use, open a bag and the rest.
class PlayerInventoryUIItemOpHandler : public Object {
public:
    void Construct(Ref<PlayerData> player, Ref<MultiInventoryWidgetData> multiInventoryWidgetData = {});

    void OnPlayerInvItemPressed(Ref<UIItemCell> cell);
    void OnPlayerInvItemPressed2(Ref<UIItemCell> cell);
    void OnPlayerInventoryPressedDown(Ref<UIItemCell> cell);
    void ShowBag(Ref<UIItemCell> cell);
    void HideBag();
    bool IsShownBag(Ref<Item> item) const;
    bool PlayerItemsAvailabilityCondition(Ref<Item> item) const;
    bool ShownBagItemsAvailabilityCondition(Ref<Item> item) const;
    bool ToolBeltItemsAvailabilityCondition(Ref<Item> item) const;
    void TryUnEquipItem(Ref<UIItemCell> cell);

    bool IsBagShown() const { return isBagShown; }
    Ref<BagInventoryWidgetData> GetBagInventoryWidgetData() const { return bagInventoryWidgetData; }

    Callback<void(Ref<Item>)> onBagHide;
    Callback<void(Ref<Item>)> onBagShow;

private:
    Ref<PlayerData> playerData;
    Ref<MultiInventoryWidgetData> playerMultiInventoryWidgetData;
    bool isBagShown = false;
    Ref<BagInventoryWidgetData> bagInventoryWidgetData;
    Ref<Item> shownBag;
};

}  // namespace hollowmere
