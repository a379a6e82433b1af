#pragma once

#include "game/ui/windows/inventory/UIItemCell.h"

namespace engine {
class Image;
}  // namespace engine

namespace hollowmere {

// A slot that takes items of some groups, such as a body's equipment slot; the window that owns it reads which.
class UIGroupsItemCell : public Behaviour {
public:
    void Draw(const Ref<Item>& item, ItemRelatedWidgetState customState);
    void DrawEmpty();
    void DrawEmptyInteractable();

    Ref<UIItemCell> ItemCell() const { return itemCell; }
    const List<std::string>& ItemGroups() const { return itemGroups; }

private:
    REFLECTED(UIGroupsItemCell);

    void SetEmptySlotArtShown(bool shown);

    Weak<UIItemCell> itemCell;
    List<std::string> itemGroups;  // group ids
    Weak<Image> emptySlotImage;
};

}  // namespace hollowmere
