/*
 * Switches a tab between an open and a closed look and passes its press on to the callback given
 * to Init. UpdateState sets sprite, text style, interactability and draw order together, so these
 * agree after each call. Hovering pairs the open tab's text style with a sprite of its own, and
 * leaving puts the closed look back, so the two hover handlers suit a closed tab.
 */
#include "game/ui/windows/character/ZombieWindowTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(ZombieWindowTabButton, Behaviour) {
    FIELD(button);
    FIELD(canvas);
    FIELD(labelCanvas);
    FIELD(label);
    FIELD(actionIndicator);
    FIELD(backgroundImage);
    FIELD(activeBackSprite);
    FIELD(inactiveBackSprite);
    FIELD(inactiveBackSpriteSelected);
    FIELD(activeStyle);
    FIELD(inactiveStyle);
}

namespace {

void ApplyStyle(const Ref<TextStyle>& style, const Weak<TextLabel>& label) {
    if (style && label) style->ApplyStyle(label.Get());
}

void ApplySprite(const Weak<Image>& image, const Ref<Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

}  // namespace

void ZombieWindowTabButton::Init(Callback<> onPressAction) {
    onPress = std::move(onPressAction);
    if (!button) return;
    button->onClick.Add(this, &ZombieWindowTabButton::OnClicked);
    // Both hover events are emptied before this tab's handlers go in, so whatever was attached to
    // them earlier no longer reacts.
    button->onEnter.Clear();
    button->onExit.Clear();
    button->onEnter.Add(this, &ZombieWindowTabButton::OnSelect);
    button->onExit.Add(this, &ZombieWindowTabButton::OnDeselect);
}

void ZombieWindowTabButton::OnClicked() {
    MireAudio::Play("tab_click");
    if (onPress) onPress();
}

void ZombieWindowTabButton::UpdateText(std::string text) {
    if (label) label->SetText(std::move(text));
}

// The open page's tab lies one step above the other, and its label above both.
void ZombieWindowTabButton::UpdateState(bool active, const Ref<Canvas>& windowCanvas) {
    isActive = active;
    ApplyStyle(active ? activeStyle : inactiveStyle, label);
    ApplySprite(backgroundImage, active ? activeBackSprite : inactiveBackSprite);
    // OnDisable reads this flag back to tell a closed tab from the open one.
    if (button) button->SetInteractable(!active);
    const int windowOrder = windowCanvas ? windowCanvas->SortingOrder() : 0;
    // With the window at order 10, a closed tab gets 11 and its label 16, the open tab 12 and 17.
    // Without a window canvas the count starts from 0.
    const int buttonOrder = windowOrder + 1 + (active ? 1 : 0);
    if (canvas) canvas->SetSortingOrder(buttonOrder);
    if (labelCanvas) labelCanvas->SetSortingOrder(buttonOrder + 5);
}

void ZombieWindowTabButton::UpdateActionIndicatorStatus(bool value) {
    if (actionIndicator) actionIndicator->SetActive(value);
}

void ZombieWindowTabButton::OnSelect() {
    ApplySprite(backgroundImage, inactiveBackSpriteSelected);
    ApplyStyle(activeStyle, label);
}

void ZombieWindowTabButton::OnDeselect() {
    ApplySprite(backgroundImage, inactiveBackSprite);
    ApplyStyle(inactiveStyle, label);
}

// A tab hidden under the pointer would otherwise keep its hover look.
void ZombieWindowTabButton::OnDisable() {
    // The open tab is not interactable and is skipped here, since OnDeselect would give it the
    // closed look.
    if (button && button->Interactable()) OnDeselect();
}

}  // namespace hollowmere
