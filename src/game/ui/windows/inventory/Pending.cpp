#include "engine/reflect/Reflect.h"
#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIItemCell, UIBehaviour) {}

void UIItemCell::PreparePooledOptionalParts() { PENDING(); }

void UIItemCell::Draw(Ref<Item>, bool, int, bool, int, bool, int, bool, bool, bool, ItemRelatedWidgetState, bool) {
    PENDING();
}

void UIItemCell::DrawEmpty(bool, bool, bool) { PENDING(); }

void UIItemCell::SetWidgetState(ItemRelatedWidgetState) { PENDING(); }

void UIItemCell::ClearCallbacks() { PENDING(); }

}  // namespace hollowmere
