#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

void UIItemCell::PreparePooledOptionalParts() { PENDING(); }

void UIItemCell::Draw(Ref<Item>, bool, int, bool, int, bool, int, bool, bool, bool, ItemRelatedWidgetState, bool) {
    PENDING();
}

}  // namespace hollowmere
