#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCellOptionalParts.h"

namespace hollowmere {

namespace {

// Only the right button or the pad's second key sends the secondary press; any other still touches the grid.
void PressSecondary(UIItemCell& cell, bool bySecondaryInput) {
    if (cell.WidgetState() == ItemRelatedWidgetState::Disabled) return;
    cell.OnWidgetPress();
    if (cell.IsInteractable() && bySecondaryInput) cell.OnItemCellPress2(&cell);
}

void PressDown(UIItemCell& cell, bool byPrimaryInput) {
    if (!cell.IsInteractable() || cell.WidgetState() == ItemRelatedWidgetState::Disabled) return;
    if (byPrimaryInput) cell.OnItemCellDown(&cell);
}

}  // namespace

void UIItemCell::StartSelectionBlinking() {
    StopSelectionBlinking();
    if (noSelectionFrames || !optionalParts->EnsurePart(UIItemCellOptionalParts::Kind::Selection)) return;
    blinkCancellation.emplace();
    BlinkSelection(blinkCancellation->Token());
}

Task<> UIItemCell::BlinkSelection(CancellationToken token) {
    const Weak<UIItemCell> self = this;
    for (int i = 0; i < SELECTION_BLINK_COUNT; ++i) {
        if (token.IsCancellationRequested() || !self || !selection) co_return;
        ShowSelection();
        co_await Seconds(SELECTION_BLINK_DELAY, token);
        if (token.IsCancellationRequested() || !self || !selection) co_return;
        HideSelection();
        if (i + 1 < SELECTION_BLINK_COUNT) co_await Seconds(SELECTION_BLINK_DELAY, token);
    }
}

// Whether or not a blink ran, the frame is left as the selection says.
void UIItemCell::StopSelectionBlinking() {
    if (blinkCancellation) {
        blinkCancellation->Cancel();
        blinkCancellation.reset();
    }
    if (isSelected) {
        RefreshFrames();
    } else {
        HideSelection();
    }
}

void UIItemCell::SetTooltipPlacementPriority(TooltipPlacementPriority value) {
    if (value == tooltipPlacementPriority) return;
    tooltipPlacementPriority = value;
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::ShowItemCell(this);
}

void UIItemCell::ShowUITooltip() {
    isHovered = true;
    UITooltip::ShowItemCell(this);
}

void UIItemCell::HideUITooltip(bool immediately) {
    isHovered = false;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

// ---- Pointer and pad ----

void UIItemCell::OnOver() {
    StopSelectionBlinking();
    if (!noSelectionFrames) {
        if (MireInput::IsGamepadActive() || showMouseSelectionFrame) {
            if (optionalParts->IsPartShown(UIItemCellOptionalParts::Kind::NonInteractable)) {
                ShowSelectionNonInteractable();
            } else {
                ShowSelection();
            }
        }
        if (icon && colors) icon->SetColor(colors->HighlightedColorMouse());
    }
    isHovered = true;
    UITooltip::ShowItemCell(this);
    OnItemCellOver(this);
}

void UIItemCell::OnOut() {
    if (icon && colors) icon->SetColor(colors->NormalColor());
    isHovered = false;
    UITooltip::Hide();
    RefreshFrames();
    OnItemCellOut(this);
}

void UIItemCell::OnPress() {
    if (widgetState == ItemRelatedWidgetState::Disabled) return;
    OnWidgetPress();
    if (isInteractable) OnItemCellPress(this);
}

void UIItemCell::OnPress2() {
    PressSecondary(*this, MireInput::IsGamepadActive() || Input::WasPressed(KeyCode::Mouse1));
}

void UIItemCell::OnDown() { PressDown(*this, MireInput::IsGamepadActive() || Input::WasPressed(KeyCode::Mouse0)); }

void UIItemCell::OnGamepadOver() {
    if (widgetState != ItemRelatedWidgetState::Disabled) OnWidgetPress();
    OnOver();
}

void UIItemCell::OnGamepadOut() { OnOut(); }

void UIItemCell::OnGamepadPress() { OnPress(); }

void UIItemCell::OnGamepadPress2() { OnPress2(); }

void UIItemCell::OnPointerEnter(const PointerEvent&) { OnOver(); }

void UIItemCell::OnPointerExit(const PointerEvent&) { OnOut(); }

// The secondary press comes with the right button's down, the primary one with the left button's click.
void UIItemCell::OnPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::Left) PressDown(*this, true);
    if (event.button == PointerButton::Right) PressSecondary(*this, true);
}

void UIItemCell::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) OnPress();
}

}  // namespace hollowmere
