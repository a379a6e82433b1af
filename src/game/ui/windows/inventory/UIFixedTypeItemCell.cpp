/*
 * Wraps an item cell for a slot with a fixed item type, adding art for the empty slot and a mark
 * for a main organ the player does not know yet. Each draw lets the inner cell draw first, then
 * notes whether the slot is empty, and ends with TryUpdateUnknownOrgan, which may wipe the cell
 * again and put the mark in place of the item.
 */
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/definitions/MireConsts.h"
#include "game/localization/MireLoc.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

REFLECT(UIFixedTypeItemCell, Behaviour) {
    FIELD(itemCell);
    FIELD(itemType);
    FIELD(emptySlotImage);
    FIELD(unknownImage);
    FIELD(background);
}

void UIFixedTypeItemCell::Draw(const Ref<Item>& item, ItemRelatedWidgetState customState, bool drawAsInteractable) {
    if (!itemCell) return;
    // A cell drawn as not interactable takes the disabled state, so customState counts only when
    // drawAsInteractable is true.
    itemCell->Draw(item, false, -1, false, 1, !drawAsInteractable, 0, true, false, false, customState);
    isEmpty = false;
    SetEmptySlotArtShown(false);
    TryUpdateUnknownOrgan();
}

void UIFixedTypeItemCell::DrawEmpty() {
    if (!itemCell) return;
    // The second argument resets the cell's widget state, whereas DrawEmptyInteractable leaves it
    // at the default state.
    itemCell->DrawEmpty(false, true, false);
    isEmpty = true;
    SetEmptySlotArtShown(true);
    TryUpdateUnknownOrgan();
}

void UIFixedTypeItemCell::DrawEmptyInteractable() {
    if (!itemCell) return;
    itemCell->DrawEmptyInteractable();
    isEmpty = true;
    SetEmptySlotArtShown(true);
    TryUpdateUnknownOrgan();
}

void UIFixedTypeItemCell::UpdateWidgetBackgroundSprite(const Ref<Sprite>& sprite) {
    if (background) background->SetSprite(sprite);
}

Ref<GamepadNavigationItem> UIFixedTypeItemCell::GetGamepadNavigationItem() const {
    return itemCell ? itemCell->GetGamepadNavigationItem() : nullptr;
}

void UIFixedTypeItemCell::SetEmptySlotArtShown(bool shown) {
    if (emptySlotImage) emptySlotImage->GetSceneObject()->SetActive(shown);
}

namespace {

// With no knowledge system at hand every organ counts as unknown.
bool IsOrganKnown(ItemType type) {
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    return knowledge && knowledge->unlockedOrgans.Contains(type);
}

}  // namespace

bool UIFixedTypeItemCell::IsUnknownOrgan() const {
    return MireConsts::MAIN_ORGANS_TYPES.Contains(itemType) && !IsOrganKnown(itemType);
}

bool UIFixedTypeItemCell::IsAnyMainOrganUnknown() {
    return MireConsts::MAIN_ORGANS_TYPES.Any([](ItemType type) { return !IsOrganKnown(type); });
}

// Runs in both directions: once the organ is known, the mark goes and the button works again.
void UIFixedTypeItemCell::TryUpdateUnknownOrgan() {
    const Ref<MireButton> button = itemCell ? itemCell->GetMireButton() : nullptr;
    if (!IsUnknownOrgan()) {
        if (unknownImage) unknownImage->GetSceneObject()->SetActive(false);
        if (button) button->SetInteractable(true);
        return;
    }
    if (unknownImage) {
        unknownImage->GetSceneObject()->SetActive(true);
        // A slot with an item under the mark shows it at full strength, an empty one at half.
        // isEmpty is not touched here, so IsEmpty still tells whether an item was drawn, although
        // the inner cell is emptied below.
        unknownImage->SetColor(Color::WHITE.WithAlpha(isEmpty ? 0.5f : 1));
    }
    if (button) button->SetInteractable(false);
    SetEmptySlotArtShown(false);
    // Wipes the item just drawn, and with it the inner cell's callbacks. That is why owners attach
    // theirs after the draw, and LetAnUnknownOrganTellWhy comes last.
    if (itemCell) itemCell->DrawEmpty(true, true, false);
}

void UIFixedTypeItemCell::LetAnUnknownOrganTellWhy() {
    const Ref<UIItemCell> cell = itemCell;
    if (cell && IsUnknownOrgan()) cell->CustomTooltipShowAction = {this, &UIFixedTypeItemCell::ShowWhyUnknown};
}

void UIFixedTypeItemCell::ShowWhyUnknown(Ref<UIItemCell> cell) {
    UITooltip::ShowSimpleInfo(cell, MireLoc::L("ui_organs_unknown"));
}

}  // namespace hollowmere
