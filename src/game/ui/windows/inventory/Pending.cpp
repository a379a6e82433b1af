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

void UIItemCell::DrawCraftOutput(const Ref<OutputPreview>&, int, CraftStatus, ItemType, int, ItemRelatedWidgetState,
                                 bool) {
    PENDING();
}

void UIItemCell::UpdateStatusIcon(CraftStatus, ItemType) { PENDING(); }

void UIItemCell::UpdateStatusIcon(const Ref<Sprite>&, std::optional<Vector2>) { PENDING(); }

bool UIItemCell::IsStatusIconShown() const {
    PENDING();
    return false;
}

void UIItemCell::UpdateQualityIcon(int) { PENDING(); }

void UIItemCell::SetNativeSizeForIcon() { PENDING(); }

}  // namespace hollowmere
