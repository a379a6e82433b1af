/*
 * Fills one tab with its label and icons, then recolours the icons as the pointer and the tab's
 * state change. Init keeps the callback and hooks the button's events, and SetState swaps the
 * active and inactive objects. The hover colour goes to the inactive icon alone; a press, a leave
 * and a disable all end in the resting colour.
 */
#include "game/ui/windows/character/QuestTreeTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(QuestTreeTabButton, UIBehaviour) {
    FIELD(button);
    FIELD(activeStateObj);
    FIELD(inactiveStateObj);
    FIELD(iconActive);
    FIELD(iconInactive);
    FIELD(localizedLabel);
    FIELD(activeColor);
    FIELD(inactiveColor);
    FIELD(inactiveColorSelected);
}

void QuestTreeTabButton::Init(std::string tabName, const Ref<Sprite>& sprite, std::string langToken,
                              Callback<void(Ref<MireButton>)> onPressAction) {
    OnDeselect();
    tab = std::move(tabName);
    onPress = std::move(onPressAction);
    if (localizedLabel) {
        localizedLabel->langToken = std::move(langToken);
        localizedLabel->Localize();
    }
    if (iconActive) iconActive->SetSprite(sprite);
    if (iconInactive) iconInactive->SetSprite(sprite);
    // Label and icons are filled by now, so a tab without a button still draws but reacts to
    // nothing.
    if (!button) return;
    button->onExit.Add(this, &QuestTreeTabButton::OnDeselect);
    button->onEnter.Add(this, &QuestTreeTabButton::OnSelect);
    button->onClick.Add(this, &QuestTreeTabButton::OnPressed);
}

void QuestTreeTabButton::OnPressed() {
    if (onPress) onPress(Ref<MireButton>(button));
    OnDeselect();
}

// The active tab's button is made non-interactable, so the tab already open is not pressed again.
void QuestTreeTabButton::SetState(bool active) {
    if (iconActive) ImageExtensions::BlueColorReplace(iconActive, activeColor);
    if (activeStateObj) activeStateObj->SetActive(active);
    if (inactiveStateObj) inactiveStateObj->SetActive(!active);
    if (button) button->SetInteractable(!active);
}

void QuestTreeTabButton::OnSelect() {
    if (iconInactive) ImageExtensions::BlueColorReplace(iconInactive, inactiveColorSelected);
}

void QuestTreeTabButton::OnDeselect() {
    if (iconInactive) ImageExtensions::BlueColorReplace(iconInactive, inactiveColor);
}

// A tab switched off under the pointer would otherwise come back in its hover colour.
void QuestTreeTabButton::OnDisable() { OnDeselect(); }

}  // namespace hollowmere
