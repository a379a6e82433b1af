/*
 * Draws one slot of a garden bed in one of four states: a fertilizer, a seed, empty or locked.
 * Each Draw method replaces the perk and the press action and sets the back picture, the
 * navigation and the mastery label again, so a slot can go straight from one state to another. A
 * press travels from the item cell through OnCellPressed to the onPress callback, while hovering
 * and pad focus go through the button to the shared tooltip.
 */
#include "game/ui/windows/stations/UIGardenBedSlot.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/PerkDef.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/PerkData.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

// The press action and the perk are not reflected: the Draw methods set them while the window is
// in use.
REFLECT(UIGardenBedSlot, UIBehaviour) {
    FIELD(itemCell);
    FIELD(backLocked);
    FIELD(backEmpty);
    FIELD(button);
    FIELD(gamepadNavigationItem);
    FIELD(masteryLabel);
    FIELD(statusImage);
    FIELD(slotIndex);
}

namespace {

constexpr std::string_view GARDENING_TALENT = "talent_green";

}  // namespace

void UIGardenBedSlot::OnCreate() {
    UIBehaviour::OnCreate();
    if (button) {
        button->onEnter.Add(this, &UIGardenBedSlot::OnOver);
        button->onExit.Add(this, &UIGardenBedSlot::OnOut);
    }
    // Pad focus is handed to the button as a forced enter and exit, so both parts must be present.
    if (gamepadNavigationItem && button) {
        gamepadNavigationItem->OnFocus().Add(this, [this] { button->ForceOnEnter(); });
        gamepadNavigationItem->OnUnfocus().Add(this, [this] { button->ForceOnExit(); });
    }
}

// The shared tooltip must not stay at a slot that is gone.
void UIGardenBedSlot::OnDisable() {
    // Only a tooltip showing at this slot is hidden; one that is open at another target stays.
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::Hide();
    UIBehaviour::OnDisable();
}

void UIGardenBedSlot::OnOver() { UITooltip::ShowGardenFertilizerSlot(this); }

void UIGardenBedSlot::OnOut() { UITooltip::Hide(); }

void UIGardenBedSlot::OnCellPressed(Ref<UIItemCell>) {
    if (onPress) onPress(this);
}

void UIGardenBedSlot::SetNavigable(bool active, bool interactable) {
    if (gamepadNavigationItem) gamepadNavigationItem->SetActive(active);
    if (button) button->SetInteractable(interactable);
}

// A null back hides the picture; the hidden image keeps its old sprite until another back is
// given.
void UIGardenBedSlot::ShowStatus(const Ref<Sprite>& back) {
    if (!statusImage) return;
    statusImage->GetSceneObject()->SetActive(static_cast<bool>(back));
    if (back) statusImage->SetSprite(back);
}

void UIGardenBedSlot::ShowMastery(bool shown) {
    if (masteryLabel) masteryLabel->GetSceneObject()->SetActive(shown);
}

void UIGardenBedSlot::DrawFertilizerSlot(Ref<hollowmere::PerkData> perk, PressAction press, bool allowInteraction) {
    perkData = std::move(perk);
    // Without interaction the action is dropped here, which also makes TakesPress false.
    onPress = allowInteraction ? std::move(press) : PressAction{};
    // A missing perk or definition still draws the slot, with an empty icon id and a bonus of 0.
    const Ref<PerkDef> definition = perkData ? perkData->Definition() : nullptr;
    if (itemCell) {
        itemCell->ClearCallbacks();
        itemCell->DrawCustom(definition ? definition->IconId() : std::string(), 1, true, !allowInteraction);
        itemCell->CustomTooltipShowAction = {this, [this](Ref<UIItemCell>) { OnOver(); }};
        if (allowInteraction) itemCell->OnItemCellPress.Add(this, &UIGardenBedSlot::OnCellPressed);
    }
    ShowStatus(nullptr);
    // The slot stays navigable even when presses are not allowed, so that its tooltip can still be
    // reached by focus.
    SetNavigable(true, true);
    ShowMastery(true);
    if (!masteryLabel) return;
    const int bonus = definition ? definition->craftMasteryBonus : 0;
    masteryLabel->SetText(Format("+<space=1px>{0}<space=2px>{1}", TooltipLines::Icon(GARDENING_TALENT), bonus));
    UIMouseTooltip::Attach(masteryLabel->GetSceneObject(), "tt_garden_3_add");
}

// A seed is only looked at: onPress is emptied and no press handler is added, yet the slot can
// still take focus.
void UIGardenBedSlot::DrawSeedSlot(const Ref<Item>& seed) {
    perkData = nullptr;
    onPress = {};
    if (itemCell) {
        itemCell->ClearCallbacks();
        itemCell->Draw(seed, false, -1, false, 1, false, 0, true, false, false, ItemRelatedWidgetState::NotSet, true);
        itemCell->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomRight);
    }
    ShowStatus(nullptr);
    SetNavigable(true, true);
    ShowMastery(false);
}

void UIGardenBedSlot::DrawEmpty(PressAction press, bool allowInteraction) {
    perkData = nullptr;
    onPress = allowInteraction ? std::move(press) : PressAction{};
    if (itemCell) {
        itemCell->ClearCallbacks();
        itemCell->DrawEmpty(!allowInteraction, true, !allowInteraction);
        if (allowInteraction) {
            itemCell->CustomTooltipShowAction = {this, [this](Ref<UIItemCell>) { OnOver(); }};
            itemCell->OnItemCellPress.Add(this, &UIGardenBedSlot::OnCellPressed);
        }
    }
    // The empty picture marks a slot that can be filled; without interaction the slot has no back
    // and leaves the navigation.
    ShowStatus(allowInteraction ? backEmpty : nullptr);
    SetNavigable(allowInteraction, allowInteraction);
    ShowMastery(false);
}

// After this OnCellPressed finds no action to call, even if an earlier drawing had connected the
// cell.
void UIGardenBedSlot::DrawLocked() {
    perkData = nullptr;
    onPress = {};
    if (itemCell) itemCell->DrawEmpty(true, true, true);
    ShowStatus(backLocked);
    SetNavigable(false, false);
    ShowMastery(false);
}

}  // namespace hollowmere
