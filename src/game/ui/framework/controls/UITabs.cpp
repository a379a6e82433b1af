/*
 * Shows a tab button as selected by its sprite and by a sorting order of its own. A click selects
 * the button first and then passes its id to the callback given to Init, while OnAfterFrame keeps
 * a selected button's canvas one above the enclosing one.
 */
#include "game/ui/framework/controls/UITabs.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(UITabs, Behaviour) { FIELD(tabsParent); }

REFLECT(UITabButton, Behaviour) {
    FIELD(button);
    FIELD(canvas);
    FIELD(buttonImage);
    FIELD(unselectedSprite);
    FIELD(selectedSprite);
    FIELD(id);
}

void UITabButton::OnCreate() { button->onClick.Add(this, &UITabButton::OnClicked); }

void UITabButton::OnClicked() {
    if (isSelected) return;
    SetSelected(true);
    onButtonClicked(id);
}

void UITabButton::SetSelected(bool value) {
    isSelected = value;
    buttonImage->SetSprite(isSelected ? selectedSprite : unselectedSprite);
    canvas->SetOverrideSorting(isSelected);
}

// A window's order changes from opening to opening, and the selected tab has to stay just above it.
void UITabButton::OnAfterFrame() {
    if (!isSelected) return;
    // The button's own canvas also overrides sorting while selected, so it is skipped; otherwise
    // its order could grow by one each frame.
    const auto setsOrder = [this](const Ref<Canvas>& outer) { return outer != canvas && outer->OverrideSorting(); };
    if (const Ref<Canvas> window = GetComponentsInParent<Canvas>().Find(setsOrder)) {
        canvas->SetSortingOrder(window->SortingOrder() + 1);
    }
}

}  // namespace hollowmere
