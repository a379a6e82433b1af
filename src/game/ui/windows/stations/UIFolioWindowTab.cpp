/*
 * Keeps a tab's three pictures in step with two flags, active and highlighted. Init wires the
 * button, SetState and the pointer handlers change the flags, and RefreshVisuals turns them into
 * what is shown.
 */
#include "game/ui/windows/stations/UIFolioWindowTab.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(UIFolioWindowTab, UIBehaviour) {
    FIELD(button);
    FIELD(activeObj);
    FIELD(inactiveObj);
    FIELD(highlightedObj);
    FIELD(tab);
}

void UIFolioWindowTab::Init(Callback<void(Ref<UIFolioWindowTab>)> onPressAction) {
    if (button) {
        // Clearing first lets Init run again without one click firing several actions.
        button->onClick.Clear();
        button->onEnter.Clear();
        button->onExit.Clear();
        button->onClick.Add(this, [this, onPressAction] { onPressAction(this); });
        if (highlightedObj) {
            button->onEnter.Add(this, &UIFolioWindowTab::OnEnter);
            button->onExit.Add(this, &UIFolioWindowTab::OnExit);
        }
    }
    if (highlightedObj) highlightedObj->SetActive(false);
    isHighlighted = false;
}

void UIFolioWindowTab::SetState(bool active) {
    isActive = active;
    isHighlighted = false;
    RefreshVisuals();
    // The active tab takes no clicks, so it cannot be chosen twice.
    if (button) button->SetInteractable(!active);
}

void UIFolioWindowTab::RefreshVisuals() {
    // Being active beats the highlight, and the highlight replaces the inactive picture.
    const bool highlighted = !isActive && isHighlighted && highlightedObj;
    if (highlightedObj) highlightedObj->SetActive(highlighted);
    if (activeObj) activeObj->SetActive(isActive);
    if (inactiveObj) inactiveObj->SetActive(!isActive && !highlighted);
}

void UIFolioWindowTab::OnEnter() {
    if (isActive || !highlightedObj) return;
    isHighlighted = true;
    RefreshVisuals();
}

void UIFolioWindowTab::OnExit() {
    if (!highlightedObj) return;
    isHighlighted = false;
    RefreshVisuals();
}

// A tab disabled under the pointer must not come back lit.
void UIFolioWindowTab::OnDisable() { OnExit(); }

}  // namespace hollowmere
