/*
 * Paints a tab of the building window and passes its presses on to the callback given to Init.
 * Init hooks the button's events, and UpdateState then sets the look, the button's interactable
 * flag and the canvas order from one active flag. Between those calls, pointer enter and exit swap
 * an inactive tab between its plain and its highlighted look. The active flag is stored before
 * UpdateSorting runs, because the sorting step depends on it.
 */
#include "game/ui/windows/stations/BuildingWindowTab.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {
namespace {

constexpr int ACTIVE_SORTING_STEP = 6;
constexpr int INACTIVE_SORTING_STEP = 4;

}  // namespace

REFLECT(BuildingWindowTab, UIBehaviour) {
    FIELD(button);
    FIELD(canvas);
    FIELD(activeObject);
    FIELD(inactiveObject);
    FIELD(imageIcons);
    FIELD(backgroundImages);
    FIELD(activeBackSprite);
    FIELD(inactiveBackSprite);
    FIELD(inactiveBackSpriteSelected);
}

void BuildingWindowTab::Init(std::string id, Callback<void(Ref<BuildingWindowTab>)> onPress) {
    tabId = std::move(id);
    onPressAction = std::move(onPress);
    // A repeated Init replaces only the id and the callback; hooking the events again would add
    // HandlePress to onDown a second time.
    if (isInitialized) return;
    isInitialized = true;
    const Ref<MireButton> tabButton = button;
    if (!tabButton) return;
    tabButton->onDown.Add(this, &BuildingWindowTab::HandlePress);
    tabButton->onExit.Clear();
    tabButton->onExit.Add(this, &BuildingWindowTab::OnDeselect);
    tabButton->onEnter.Clear();
    tabButton->onEnter.Add(this, &BuildingWindowTab::OnSelect);
}

void BuildingWindowTab::UpdateState(bool active, const Ref<Canvas>& parentCanvas) {
    isActive = active;
    SetBackgrounds(active ? activeBackSprite : inactiveBackSprite);
    SetIcons(active ? "_active" : "_inactive");
    if (const Ref<MireButton> tabButton = button) tabButton->SetInteractable(!active);
    UpdateSorting(parentCanvas);
}

void BuildingWindowTab::UpdateSorting(const Ref<Canvas>& parentCanvas) {
    const Ref<Canvas> own = canvas;
    if (!own || !parentCanvas) return;
    own->SetOverrideSorting(true);
    // With the parent at order 10, the active tab gets 16 and an inactive one 14, so the active
    // tab draws over its neighbours.
    own->SetSortingOrder(parentCanvas->SortingOrder() + (isActive ? ACTIVE_SORTING_STEP : INACTIVE_SORTING_STEP));
}

void BuildingWindowTab::HandlePress() {
    if (onPressAction) onPressAction(this);
}

void BuildingWindowTab::OnSelect() {
    SetBackgrounds(inactiveBackSpriteSelected);
    SetIcons("_active");
}

void BuildingWindowTab::OnDeselect() {
    SetBackgrounds(inactiveBackSprite);
    SetIcons("_inactive");
}

void BuildingWindowTab::OnDisable() {
    const Ref<MireButton> tabButton = button;
    // UpdateState leaves only inactive tabs interactable, so a highlight is dropped here while the
    // active tab keeps its look.
    if (tabButton && tabButton->Interactable()) OnDeselect();
}

void BuildingWindowTab::SetIcons(std::string_view suffix) {
    const Ref<Sprite> sprite = Sprite::Find(tabId + std::string(suffix));
    for (const Ref<Image> icon : imageIcons) {
        if (!icon) continue;
        icon->SetSprite(sprite);
        icon->SetNativeSize();
    }
}

void BuildingWindowTab::SetBackgrounds(const Ref<Sprite>& sprite) {
    for (const Ref<Image> background : backgroundImages) {
        if (background) background->SetSprite(sprite);
    }
}

}  // namespace hollowmere
