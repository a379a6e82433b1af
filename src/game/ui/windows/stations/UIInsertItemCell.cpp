/*
 * Draws one item slot in either of two looks, filled or empty, and marks it when the needed tool
 * is missing. Draw and DrawEmpty each set the inner cell, the empty-slot picture and the
 * background, then both end in UpdateRequiredToolIcon for the tool mark. Every widget reference is
 * checked before use, so a template may leave some out.
 */
#include "game/ui/windows/stations/UIInsertItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/definitions/ItemType.h"
#include "game/items/Item.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

REFLECT(UIInsertItemCell, UIBehaviour) {
    FIELD(itemCell);
    FIELD(emptySlotImage);
    FIELD(backgroundImage);
    FIELD(backgroundEmpty);
    FIELD(backgroundFilled);
    FIELD(requiredToolImage);
}

void UIInsertItemCell::Draw(const Ref<Item>& item, bool hasRequiredTool, ItemType requiredTool) {
    if (itemCell) {
        // A missing tool disables the cell even though it holds an item.
        const ItemRelatedWidgetState state =
            hasRequiredTool ? ItemRelatedWidgetState::NotSet : ItemRelatedWidgetState::Disabled;
        itemCell->Draw(item, false, -1, false, 1, false, 0, true, false, false, state, false);
    }
    if (emptySlotImage) emptySlotImage->GetSceneObject()->SetActive(false);
    if (requiredToolImage) requiredToolImage->GetSceneObject()->SetActive(false);
    if (backgroundImage) {
        backgroundImage->SetSprite(backgroundFilled);
        // Full white leaves the filled sprite in its own colours, whatever tint the image had
        // before.
        backgroundImage->SetColor(Color(1, 1, 1, 1));
    }
    UpdateRequiredToolIcon(hasRequiredTool, requiredTool);
}

// Without the tool the slot cannot be used: it is drawn disabled, and its mark names the tool.
void UIInsertItemCell::DrawEmpty(bool hasRequiredTool, ItemType requiredTool) {
    if (itemCell) {
        if (hasRequiredTool) {
            itemCell->SetWidgetState(ItemRelatedWidgetState::Default);
            itemCell->DrawEmpty(false, false);
        } else {
            itemCell->DrawEmpty(true, true);
        }
        // Set after either DrawEmpty call, so the final state depends on the tool alone: NotSet
        // with it, Disabled without.
        itemCell->SetWidgetState(hasRequiredTool ? ItemRelatedWidgetState::NotSet : ItemRelatedWidgetState::Disabled);
    }
    if (emptySlotImage) emptySlotImage->GetSceneObject()->SetActive(true);
    if (backgroundImage) backgroundImage->SetSprite(backgroundEmpty);
    UpdateRequiredToolIcon(hasRequiredTool, requiredTool);
}

void UIInsertItemCell::UpdateRequiredToolIcon(bool hasRequiredTool, ItemType requiredTool) {
    if (!requiredToolImage) return;
    requiredToolImage->GetSceneObject()->SetActive(!hasRequiredTool);
    // With the tool present the mark is already hidden, so no icon is looked up.
    if (hasRequiredTool) return;
    requiredToolImage->SetSprite(
        CraftStatusIconHelper::GetCraftStatusIcon(CraftStatus::DoesntHaveRequiredTool, requiredTool, {}));
}

}  // namespace hollowmere
