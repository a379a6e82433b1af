#include <utility>

#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCellOptionalParts.h"

namespace hollowmere {

namespace {

// A pad sends the cell's presses from its focus, the mouse only with the button's own down.
bool WentDownThisFrame(KeyCode mouseButton) { return MireInput::IsGamepadActive() || Input::WasPressed(mouseButton); }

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

void UIItemCell::OnOut() { Leave(true); }

void UIItemCell::Leave(bool hidesTheTooltip) {
    if (icon && colors) icon->SetColor(colors->NormalColor());
    isHovered = false;
    if (hidesTheTooltip && !TooltipBelongsToWhatThePointerRestsOn()) UITooltip::Hide();
    RefreshFrames();
    OnItemCellOut(this);
}

// When the keys' light leaves a cell because the mouse moved onto another control, such as a greyed button that
// tells why it is greyed, the tooltip now up is that control's and stays.
bool UIItemCell::TooltipBelongsToWhatThePointerRestsOn() const {
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    if (!tooltip || !hovered || !tooltip->GetSceneObject()->IsActiveInHierarchy()) return false;
    const Ref<RectTransform> target = tooltip->Target();
    if (!target || target->GetTransform()->IsChildOf(GetTransform())) return false;
    return hovered->GetTransform()->IsChildOf(target->GetTransform());
}

bool UIItemCell::PointerHoversAnotherCell() const {
    const Ref<UIItemCell> pointed = pointedAtByThePointer;
    return pointed && pointed.Get() != this && pointed->isHovered;
}

// A greyed cell whose tooltip says why it is refused says it again where it was pressed, even once the tooltip
// has gone.
void UIItemCell::OnPress() {
    if (widgetState == ItemRelatedWidgetState::Disabled) {
        if (!ExtraRedTooltipLocId.empty()) UITooltip::ShowItemCell(this);
        return;
    }
    OnWidgetPress();
    if (isInteractable) OnItemCellPress(this);
}

// Only the right button or the pad's second key sends the secondary press; any other still touches the grid.
void UIItemCell::OnPress2() { PressSecondly(WentDownThisFrame(KeyCode::Mouse1)); }

void UIItemCell::PressSecondly(bool pressed) {
    if (widgetState == ItemRelatedWidgetState::Disabled) return;
    OnWidgetPress();
    if (isInteractable && pressed) OnItemCellPress2(this);
}

void UIItemCell::OnDown() {
    if (!isInteractable || widgetState == ItemRelatedWidgetState::Disabled) return;
    if (WentDownThisFrame(KeyCode::Mouse0)) OnItemCellDown(this);
}

void UIItemCell::OnGamepadOver() {
    litByTheKeys = this;
    if (widgetState != ItemRelatedWidgetState::Disabled) OnWidgetPress();
    OnOver();
}

// The pointer moved onto another cell takes the lead from the keys: the cell they lit goes out without taking that
// cell's tooltip with it. Moved onto the lit cell itself, the pointer keeps it hovered with its tooltip.
void UIItemCell::OnGamepadOut() {
    if (litByTheKeys == this) litByTheKeys = nullptr;
    if (pointedAtByThePointer == this) return;
    Leave(!PointerHoversAnotherCell());
}

void UIItemCell::OnGamepadPress() { OnPress(); }

bool UIItemCell::TakesAPress(const Ref<GamepadNavigationItem>& item) {
    if (!item) return false;
    const Ref<UIItemCell> cell = item->GetComponent<UIItemCell>();
    return !cell || (cell->IsInteractable() && cell->OnItemCellPress.HasListeners());
}

// The pad's and the keyboard's key for the lit cell: no mouse button went down.
void UIItemCell::OnGamepadPress2() { PressSecondly(true); }

bool UIItemCell::KeysLightAnotherCell() const {
    const Ref<UIItemCell> lit = litByTheKeys;
    return lit && lit.Get() != this && lit->GetSceneObject()->IsActiveInHierarchy();
}

// A window closed over a resting pointer, as the count window of a trade, brings the cell under it without the hand
// moving. While the keys light another cell, that one keeps its tooltip: the resting pointer is no hover until it
// moves on.
void UIItemCell::OnPointerEnter(const PointerEvent& event) {
    isUnderARestingPointer = event.delta == Vector2() && KeysLightAnotherCell();
    if (isUnderARestingPointer) return;
    pointedAtByThePointer = this;
    OnOver();
}

void UIItemCell::OnPointerExit(const PointerEvent&) {
    if (std::exchange(isUnderARestingPointer, false)) return;
    if (pointedAtByThePointer == this) pointedAtByThePointer = nullptr;
    OnOut();
}

// The secondary press comes with the right button's down, the primary one with the left button's click. Both
// downs still ask the device whether their button went down in this frame.
void UIItemCell::OnPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::Left) OnDown();
    if (event.button == PointerButton::Right) OnPress2();
}

void UIItemCell::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) OnPress();
}

}  // namespace hollowmere
