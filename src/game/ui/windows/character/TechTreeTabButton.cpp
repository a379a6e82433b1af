/*
 * Switches a tab button between an active and an inactive look, and gives the inactive one a hover
 * look. Init stores the tab and the press callback and hooks the button's enter, exit and click
 * events; SetState then picks the look, and the events turn the hover parts on and off. The
 * callback receives the button itself, so its receiver can ask which tab was chosen. Widget
 * references are checked before use, so an unbound part is skipped.
 */
#include "game/ui/windows/character/TechTreeTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/definitions/TechDef.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/CharacterWindow.h"

namespace hollowmere {

REFLECT(TechTreeTabButton, Behaviour) {
    FIELD(button);
    FIELD(activeLook);
    FIELD(inactiveLook);
    FIELD(iconActive);
    FIELD(iconInactive);
    FIELD(localizedLabel);
    FIELD(frameImageInactive);
    FIELD(inactiveFrame);
    FIELD(inactiveFrameSelected);
    FIELD(inactiveOver);
    FIELD(canvas);
    FIELD(inactiveIconMaterial);
    FIELD(techTreeTab);
}

namespace {

// Above the window's own canvas, so that the shown tab overlaps the page's frame and its neighbours.
constexpr int ACTIVE_SORTING_OFFSET = 3;
constexpr int INACTIVE_SORTING_OFFSET = 1;

// Falls back to 0 when the window or its canvas is missing, so the offsets then count from zero.
int WindowSortingOrder() {
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    const Ref<Canvas> windowCanvas = window ? window->GetCanvas() : nullptr;
    return windowCanvas ? windowCanvas->SortingOrder() : 0;
}

}  // namespace

// Init sets only the resting look of the inactive parts; SetState has to follow to choose between
// the two looks.
void TechTreeTabButton::Init(TechTreeTab tab, Ref<Sprite> sprite, std::string langToken,
                             Callback<void(Ref<TechTreeTabButton>)> onPress) {
    Deselect();
    techTreeTab = tab;
    onPressed = std::move(onPress);
    if (button) {
        button->onEnter.Add(this, &TechTreeTabButton::Select);
        button->onExit.Add(this, &TechTreeTabButton::Deselect);
        button->onClick.Add(this, &TechTreeTabButton::OnClicked);
    }
    if (localizedLabel) {
        localizedLabel->langToken = std::move(langToken);
        localizedLabel->Localize();
    }
    if (iconActive) iconActive->SetSprite(sprite);
    if (iconInactive) iconInactive->SetSprite(sprite);
}

void TechTreeTabButton::OnClicked() {
    if (onPressed) onPressed(this);
    Deselect();
}

// The active tab's button stops being interactable, so it cannot be pressed again while its tab is
// shown.
void TechTreeTabButton::SetState(bool active) {
    isActive = active;
    if (frameImageInactive) frameImageInactive->SetSprite(inactiveFrame);
    SetShown(activeLook, active);
    SetShown(inactiveLook, !active);
    if (button) button->SetInteractable(!active);
    if (canvas) {
        canvas->SetOverrideSorting(true);
        // With the window at order 10, the active tab gets 13 and the others get 11.
        canvas->SetSortingOrder(WindowSortingOrder() + (active ? ACTIVE_SORTING_OFFSET : INACTIVE_SORTING_OFFSET));
    }
    SetShown(inactiveOver, false);
    if (iconInactive) iconInactive->SetMaterial(active ? nullptr : inactiveIconMaterial);
}

void TechTreeTabButton::Select() {
    if (iconInactive) iconInactive->SetMaterial(nullptr);
    if (frameImageInactive) frameImageInactive->SetSprite(inactiveFrameSelected);
    SetShown(inactiveOver, true);
}

void TechTreeTabButton::Deselect() {
    if (iconInactive) iconInactive->SetMaterial(inactiveIconMaterial);
    if (frameImageInactive) frameImageInactive->SetSprite(inactiveFrame);
    SetShown(inactiveOver, false);
}

// A tab hidden under the pointer would otherwise keep its hover look.
void TechTreeTabButton::OnDisable() {
    if (button && button->Interactable()) Deselect();
}

void TechTreeTabButton::SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace hollowmere
