/*
 * Tracks whether a control is hovered, pressed and selected, and shows the resulting state as a
 * tint or a sprite on its target graphic. Pointer and selection handlers only set a flag and call
 * `RefreshState`, which picks one state and passes it to the virtual `DoStateTransition`.
 * Selection itself belongs to the `EventSystem`: `Select` asks for it there, and `isSelected`
 * follows in `OnSelect` and `OnDeselect`.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

// Serves colours and sprites alike. `normal` is passed separately because `StateSprites` has no
// such member.
template <class Looks, class Look>
Look LookOf(SelectionState state, const Looks& looks, Look normal) {
    switch (state) {
        case SelectionState::Highlighted: return looks.highlighted;
        case SelectionState::Pressed: return looks.pressed;
        case SelectionState::Selected: return looks.selected;
        case SelectionState::Disabled: return looks.disabled;
        case SelectionState::Normal: break;
    }
    return normal;
}

}  // namespace

REFLECT_ENUM(SelectionState);
REFLECT_ENUM(StateTransition);

REFLECT(StateColors) {
    FIELD(normal);
    FIELD(highlighted);
    FIELD(pressed);
    FIELD(selected);
    FIELD(disabled);
}

REFLECT(StateSprites) {
    FIELD(highlighted);
    FIELD(pressed);
    FIELD(selected);
    FIELD(disabled);
}

REFLECT(Selectable, UIBehaviour) {
    FIELD(interactable);
    FIELD(targetGraphic);
    FIELD(transition);
    FIELD(colors);
    FIELD(sprites);
}

void Selectable::SetInteractable(bool value) {
    if (!Change(interactable, value)) return;
    // An object that can't be used must not stay selected.
    if (!interactable && isSelected) EventSystem::SetSelectedObject({});
    RefreshState();
}

bool Selectable::IsUsable() const { return interactable && CanvasGroup::AllowsInteraction(*GetRectTransform()); }

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetGraphic ? Ref<Graphic>(targetGraphic) : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& value) {
    // Has to come before the assignment, while `TargetGraphic` still finds the former graphic, or
    // that one would keep the tint of the last state.
    if (const Ref<Graphic> former = TargetGraphic()) former->SetTint(Color::WHITE);
    targetGraphic = value;
    RefreshState();
}

StateTransition Selectable::Transition() const {
    // One sprite is enough: with only `pressed` set, the control swaps sprites and no state is
    // tinted.
    const bool hasSprites = sprites.highlighted || sprites.pressed || sprites.selected || sprites.disabled;
    return transition.value_or(hasSprites ? StateTransition::SpriteSwap : StateTransition::ColorTint);
}

void Selectable::SetSprites(const StateSprites& value) {
    sprites = value;
    RefreshState();
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order decides when several flags are set: an unusable control looks disabled even while
    // it is held, and a selected one doesn't show hovering.
    if (!IsUsable()) return SelectionState::Disabled;
    if (isPressed) return SelectionState::Pressed;
    if (isSelected) return SelectionState::Selected;
    return isHovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState() {
    // Flags that change while the control is inactive are shown by `OnEnable`.
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::Select() {
    if (IsActiveAndEnabled()) EventSystem::SetSelectedObject(GetSceneObject());
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    isPressed = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    isPressed = false;
    RefreshState();
}

void Selectable::OnSelect() {
    isSelected = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    isSelected = false;
    RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic) return;
    const StateTransition kind = Transition();
    // Kinds other than tinting put the tint back to white, so a change of kind leaves no old
    // colour behind.
    graphic->SetTint(kind == StateTransition::ColorTint ? LookOf(state, colors, colors.normal) : Color::WHITE);
    if (kind != StateTransition::SpriteSwap) return;
    if (const Ref<Image> image = As<Image>(graphic)) image->SetOverrideSprite(LookOf(state, sprites, Ref<Sprite>()));
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return event.button == PointerButton::Left && IsActiveAndEnabled() && IsUsable();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
    if (isSelected) EventSystem::SetSelectedObject({});
    // Cleared by hand, so that the control doesn't come back hovered or pressed when it is enabled
    // again.
    isHovered = isPressed = isSelected = false;
    // Called directly, because `RefreshState` does nothing on an inactive control. The qualified
    // name also keeps an override in a derived class from running here.
    Selectable::DoStateTransition(SelectionState::Normal, true);
}

}  // namespace engine
