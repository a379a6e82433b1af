#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace engine {
class Image;
}  // namespace engine

namespace hollowmere {

// A slot that holds one kind of item: the tool belt's, and the organ and equipment slots of bodies.
class UIFixedTypeItemCell : public Behaviour {
public:
    void Draw(const Ref<Item>& item, ItemRelatedWidgetState customState, bool drawAsInteractable);
    void DrawEmpty();
    void DrawEmptyInteractable();
    void UpdateWidgetBackgroundSprite(const Ref<Sprite>& sprite);
    // A body's organ that the player has not learned about yet shows a mark instead of its item.
    void TryUpdateUnknownOrgan();
    // Such a mark tells, hovered or lit, how the keeper comes to know the organ. Set after the owner's callbacks,
    // which a draw forgets.
    void LetAnUnknownOrganTellWhy();

    Ref<UIItemCell> ItemCell() const { return itemCell; }
    ItemType GetItemType() const { return itemType; }
    bool IsEmpty() const { return isEmpty; }
    Ref<GamepadNavigationItem> GetGamepadNavigationItem() const;
    // Whether the keeper knows any main organ too little to tell it in a body: such slots show a question mark.
    static bool IsAnyMainOrganUnknown();

private:
    REFLECTED(UIFixedTypeItemCell);

    bool IsUnknownOrgan() const;
    void ShowWhyUnknown(Ref<UIItemCell> cell);
    void SetEmptySlotArtShown(bool shown);

    Weak<UIItemCell> itemCell;
    ItemType itemType = ItemType::None;
    Weak<Image> emptySlotImage;
    Weak<Image> unknownImage;
    Weak<Image> background;
    bool isEmpty = true;
};

}  // namespace hollowmere
