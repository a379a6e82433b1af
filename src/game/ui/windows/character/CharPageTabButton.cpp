/*
 * Runs one tab of the character window: the window gives it a name and a press action through
 * Init, then tells it through UpdateState whether its page is the open one. Hovering lends a
 * closed tab the selected label style until the pointer leaves. The open tab is made
 * non-interactable, and OnDisable reads that same flag to leave its look alone.
 */
#include "game/ui/windows/character/CharPageTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UITabs.h"

namespace hollowmere {

REFLECT(CharPageTabButton, Behaviour) {
    FIELD(button);
    FIELD(label);
    FIELD(normalLabelStyle);
    FIELD(selectedLabelStyle);
    FIELD(actionIndicator);
    FIELD(activeMarker);
    FIELD(rightSeparator);
    FIELD(selection);
    FIELD(tabName);
}

void CharPageTabButton::Init(std::string name, Callback<> onPressAction, bool isLastTab) {
    tabName = std::move(name);
    if (button) {
        button->onClick.Add(this, std::move(onPressAction));
        button->onEnter.Add(this, &CharPageTabButton::OnEnter);
        button->onExit.Add(this, &CharPageTabButton::OnExit);
    }
    SetLabel();
    SetShown(rightSeparator, !isLastTab);
}

// The window activates a cloned tab before it calls Init, so OnEnable can come here with no name
// yet; the label is then left as it is until Init calls again.
void CharPageTabButton::SetLabel() {
    if (label && !tabName.empty()) label->SetText(MireLocBase::L(tabName));
}

void CharPageTabButton::UpdateActionIndicatorStatus(bool hasAction) { SetShown(actionIndicator, hasAction); }

// The tab's picture follows the open page too: a click alone would leave the clicked tab's picture raised after the
// keys had turned to another page.
void CharPageTabButton::UpdateState(bool isActive) {
    SetShown(activeMarker, isActive);
    if (const Ref<UITabButton> picture = GetComponent<UITabButton>()) picture->SetSelected(isActive);
    if (isActive) {
        // The hover mark goes out, since the open tab shows the active marker instead.
        SetShown(selection, false);
        ApplyLabelStyle(selectedLabelStyle);
    } else {
        ApplyLabelStyle(normalLabelStyle);
    }
    if (button) button->SetInteractable(!isActive);
}

void CharPageTabButton::OnEnter() {
    SetShown(selection, true);
    ApplyLabelStyle(selectedLabelStyle);
}

void CharPageTabButton::OnExit() {
    SetShown(selection, false);
    ApplyLabelStyle(normalLabelStyle);
}

void CharPageTabButton::OnEnable() { SetLabel(); }

// A tab hidden under the pointer would otherwise keep its hover look.
void CharPageTabButton::OnDisable() {
    // Only a tab that can be pressed is reset: OnExit on the open page's tab would give it the
    // normal label style.
    if (button && button->Interactable()) OnExit();
}

void CharPageTabButton::ApplyLabelStyle(const Ref<TextStyle>& style) {
    if (style && label) style->ApplyStyle(label);
}

void CharPageTabButton::SetShown(const Weak<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace hollowmere
