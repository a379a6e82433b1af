/*
 * Passes draws on to an inner item cell and shows the empty-slot art only after the empty draws,
 * doing nothing when the cell is missing.
 */
#include "game/ui/windows/inventory/UIGroupsItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace hollowmere {

REFLECT(UIGroupsItemCell, Behaviour) {
    FIELD(itemCell);
    FIELD(itemGroups);
    FIELD(emptySlotImage);
}

void UIGroupsItemCell::Draw(const Ref<Item>& item, ItemRelatedWidgetState customState) {
    if (!itemCell) return;
    // The cell is never drawn as non-interactable here, so customState alone decides its look.
    itemCell->Draw(item, false, -1, false, 1, false, 0, true, false, false, customState);
    SetEmptySlotArtShown(false);
}

void UIGroupsItemCell::DrawEmpty() {
    if (!itemCell) return;
    // Emptying the inner cell also clears its callbacks.
    itemCell->DrawEmpty(false, true, false);
    SetEmptySlotArtShown(true);
}

void UIGroupsItemCell::DrawEmptyInteractable() {
    if (!itemCell) return;
    itemCell->DrawEmptyInteractable();
    SetEmptySlotArtShown(true);
}

void UIGroupsItemCell::SetEmptySlotArtShown(bool shown) {
    if (emptySlotImage) emptySlotImage->GetSceneObject()->SetActive(shown);
}

}  // namespace hollowmere
