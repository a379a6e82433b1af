#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace hollowmere {

class Item;
class UIItemCell;
enum class ItemType;

// A slot that takes one item, marked when the player lacks the tool that the work needs.
class UIInsertItemCell : public UIBehaviour {
public:
    void Draw(const Ref<Item>& item, bool hasRequiredTool, ItemType requiredTool);
    void DrawEmpty(bool hasRequiredTool, ItemType requiredTool);
    void UpdateRequiredToolIcon(bool hasRequiredTool, ItemType requiredTool);

    Ref<UIItemCell> ItemCell() const { return itemCell; }

private:
    REFLECTED(UIInsertItemCell);

    Weak<UIItemCell> itemCell;
    Weak<Image> emptySlotImage;
    Weak<Image> backgroundImage;
    Ref<Sprite> backgroundEmpty;
    Ref<Sprite> backgroundFilled;
    Weak<Image> requiredToolImage;
};

}  // namespace hollowmere
