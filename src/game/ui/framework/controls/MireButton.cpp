/*
 * Extends the engine's button with events and sounds for pointer actions, and with sprites and
 * text styles that follow its selection state. Each pointer handler picks the interactable or the
 * non-interactable event and sound, then hands the pointer event on to the base class. State
 * changes pass through DoStateTransition, which applies the icons and texts after the base look.
 * Pad navigation enters through the Force methods, which build a pointer event and run the same
 * handlers, so focus and select sound and look like a pointer.
 */
#include "game/ui/framework/controls/MireButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"

namespace MirelightTechnology {

namespace {

void PlaySound(const std::string& id) {
    if (!id.empty()) MireAudio::PlayAndForget(id);
}

void Announce(const MireUIEvent& event, const std::string& soundId) {
    // Listeners run before the sound starts.
    event();
    PlaySound(soundId);
}

// The looks come in the order of the states.
template <class T>
Ref<T> LookFor(SelectionState state, std::initializer_list<Ref<T>> looks) {
    // The state is used as an index, so a caller has to list one look for each state in the order
    // default, highlighted, pressed, selected, disabled. The look is returned by value because the
    // list ends with the caller's expression.
    return looks.begin()[static_cast<int>(state)];
}

}  // namespace

REFLECT(IconTransition) {
    FIELD(targetImage);
    FIELD(defaultSprite);
    FIELD(highlightedSprite);
    FIELD(pressedSprite);
    FIELD(selectedSprite);
    FIELD(disabledSprite);
}

REFLECT(TextTransition) {
    FIELD(targetLabel);
    FIELD(defaultStyle);
    FIELD(highlightedStyle);
    FIELD(pressedStyle);
    FIELD(selectedStyle);
    FIELD(disabledStyle);
}

REFLECT(MireButton, Button, IMireUIElementWithId) {
    FIELD(id);
    FIELD(keepPressed);
    FIELD(iconTransitions);
    FIELD(textTransitions);
    FIELD(onDown);
    FIELD(onNotInteractableDown);
    FIELD(onUp);
    FIELD(onNotInteractableUp);
    FIELD(onEnter);
    FIELD(onNotInteractableEnter);
    FIELD(onExit);
    FIELD(onNotInteractableExit);
    FIELD(onNotInteractableClick);
    FIELD(onDownSound);
    FIELD(onNotInteractableDownSound);
    FIELD(onUpSound);
    FIELD(onNotInteractableUpSound);
    FIELD(onEnterSound);
    FIELD(onNotInteractableEnterSound);
    FIELD(onExitSound);
    FIELD(onNotInteractableExitSound);
    FIELD(onClickSound);
    FIELD(onNotInteractableClickSound);
}

void MireButton::OnCreate() {
    Button::OnCreate();
    if (!id.empty()) MireUIElementManager::TryRegisterElement(this);
}

void MireButton::OnDisable() {
    Button::OnDisable();
    // A button disabled in mid-press may get no release, so the hold is dropped here; otherwise it
    // would still count as held when enabled again. Frame -1 stands for no press.
    pointerHeld = false;
    pointerDownFrame = -1;
}

void MireButton::OnDestroy() {
    Button::OnDestroy();
    if (!id.empty()) MireUIElementManager::TryUnregisterElement(this);
}

void MireButton::SetKeepPressed(bool value) {
    keepPressed = value;
    // Applies the new look at once instead of at the next change of state.
    DoStateTransition(CurrentSelectionState(), true);
}

void MireButton::RefreshTextTransitions() { ApplyTextTransitions(CurrentSelectionState()); }

void MireButton::RefreshAll() {
    for (const Ref<MireButton>& button : Scenes::FindComponents<MireButton>()) button->RefreshTextTransitions();
}

void MireButton::DoStateTransition(SelectionState state, bool instant) {
    // Replaced before the base call, so that the base look, icons and texts all show the pressed
    // state.
    if (keepPressed) state = SelectionState::Pressed;
    Button::DoStateTransition(state, instant);
    ApplyIconTransitions(state);
    ApplyTextTransitions(state);
}

void MireButton::ApplyIconTransitions(SelectionState state) {
    for (const IconTransition& icon : iconTransitions) {
        const Ref<Sprite> sprite = LookFor(state, {icon.defaultSprite, icon.highlightedSprite, icon.pressedSprite,
                                                   icon.selectedSprite, icon.disabledSprite});
        if (!icon.targetImage || !sprite) continue;
        icon.targetImage->SetOverrideSprite(nullptr);
        icon.targetImage->SetSprite(sprite);
        // The image takes the size of the new sprite, so a size set by hand does not outlast a
        // transition that has a sprite.
        icon.targetImage->SetNativeSize();
    }
}

void MireButton::ApplyTextTransitions(SelectionState state) {
    for (const TextTransition& text : textTransitions) {
        const Ref<TextStyle> style = LookFor(state, {text.defaultStyle, text.highlightedStyle, text.pressedStyle,
                                                     text.selectedStyle, text.disabledStyle});
        if (text.targetLabel && style) style->ApplyStyle(text.targetLabel);
    }
}

// Pressed and released within frame 120, the flag is already false, but the frame number still
// makes it held in 120 and no longer in 121.
bool MireButton::IsPointerHeld() const { return pointerHeld || WasPointerPressedThisFrame(); }

bool MireButton::WasPointerPressedThisFrame() const { return pointerDownFrame == Time::FrameCount(); }

void MireButton::OnPointerDown(const PointerEvent& event) {
    if (Interactable()) {
        // Set before the event, so that a listener asking IsPointerHeld already sees the press. A
        // press on a non-interactable button never counts as held.
        pointerHeld = true;
        pointerDownFrame = Time::FrameCount();
        Announce(onDown, onDownSound);
    } else {
        Announce(onNotInteractableDown, onNotInteractableDownSound);
    }
    Button::OnPointerDown(event);
}

void MireButton::OnPointerUp(const PointerEvent& event) {
    // Cleared whether interactable or not, since the button may have stopped being interactable
    // while it was pressed.
    pointerHeld = false;
    if (Interactable()) {
        Announce(onUp, onUpSound);
    } else {
        Announce(onNotInteractableUp, onNotInteractableUpSound);
    }
    Button::OnPointerUp(event);
}

void MireButton::OnPointerEnter(const PointerEvent& event) {
    if (Interactable()) {
        Announce(onEnter, onEnterSound);
    } else {
        Announce(onNotInteractableEnter, onNotInteractableEnterSound);
    }
    Button::OnPointerEnter(event);
}

void MireButton::OnPointerExit(const PointerEvent& event) {
    // An exit that is not full is dropped entirely: no event, no sound, and the base class keeps
    // its hover.
    if (!event.fullyExited) return;
    if (Interactable()) {
        Announce(onExit, onExitSound);
    } else {
        Announce(onNotInteractableExit, onNotInteractableExitSound);
    }
    Button::OnPointerExit(event);
}

void MireButton::OnPointerClick(const PointerEvent& event) {
    if (Interactable()) {
        // For an interactable button only the sound is handled here, and it starts before the base
        // class gets the click.
        PlaySound(onClickSound);
    } else {
        PlaySound(onNotInteractableClickSound);
        onNotInteractableClick();
    }
    Button::OnPointerClick(event);
}

void MireButton::ForceOnEnter() { OnPointerEnter({.hoveredObject = GetSceneObject()}); }

// The keys let go of a button that the pointer has just come onto: the pointer's hover stays, with what it shows.
void MireButton::ForceOnExit() {
    if (IsUnderThePointer()) return;
    // The exit has to be marked as full, or OnPointerExit would ignore it.
    OnPointerExit({.fullyExited = true, .hoveredObject = GetSceneObject()});
}

bool MireButton::IsUnderThePointer() const {
    const Ref<SceneObject> hovered = EventSystem::HoveredObject();
    // The pointer may be over a part of the button, such as its label, so the parents of the
    // hovered object are checked.
    return hovered && hovered->GetTransform()->IsChildOf(GetTransform());
}

void MireButton::ForceOnClick() {
    OnPointerClick({.hoveredObject = GetSceneObject(), .pressedObject = GetSceneObject()});
}

void MireButton::SetCallbacksIntoGamepadNavigationItem() {
    if (const Ref<GamepadNavigationItem> item = GetComponent<GamepadNavigationItem>()) {
        // Focus acts as enter, unfocus as exit and select as click. SetCallbacks replaces
        // listeners, so any added to the item earlier are lost.
        item->SetCallbacks({this, &MireButton::ForceOnEnter}, {this, &MireButton::ForceOnExit},
                           {this, &MireButton::ForceOnClick});
    }
}

}  // namespace MirelightTechnology
