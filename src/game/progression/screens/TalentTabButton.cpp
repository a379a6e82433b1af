/*
 * Draws the tabs of talent branches and passes a press on to the owner's callback. UpdateState is
 * the entry point for a change of state: it stores isActive, which the drawing and sorting helpers
 * then read, and blocks presses on the current tab. The hover handlers swap sprites between these
 * updates. The inspiration variant replaces UpdateState with its own sequence and adds icons, a
 * mastery number and action marks.
 */
#include "game/progression/screens/TalentTabButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/progression/Progression.h"
#include "game/progression/screens/TalentIcon.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(TalentTabButton, UIBehaviour) {
    FIELD(button);
    FIELD(icon);
    FIELD(canvas);
    FIELD(backgroundImage);
    FIELD(activeBackSprite);
    FIELD(inactiveBackSprite);
    FIELD(inactiveBackSpriteSelected);
}

REFLECT(TalentTabViewData) {
    FIELD(sprite);
    FIELD(talentId);
}

REFLECT(TalentTabButtonInspirationWindow, TalentTabButton) {
    FIELD(imageIcons);
    FIELD(viewDataList);
    FIELD(valueLabels);
    FIELD(activeObject);
    FIELD(inactiveObject);
    FIELD(actionIndicators);
    FIELD(inactiveImage);
    FIELD(inactiveIconMaterial);
}

void TalentTabButton::Init(std::string id, Callback<> onPress) {
    talentId = std::move(id);
    onPressAction = std::move(onPress);
    if (!button) return;
    button->onDown.Add(this, &TalentTabButton::HandlePress);
    // Clearing first keeps a repeated Init from stacking hover handlers, but also drops handlers
    // that others have added to these two events.
    button->onExit.Clear();
    button->onExit.Add(this, &TalentTabButton::OnDeselect);
    button->onEnter.Clear();
    button->onEnter.Add(this, &TalentTabButton::OnSelect);
}

void TalentTabButton::HandlePress() {
    MireAudio::PlayAndForget("tab_click");
    if (onPressAction) onPressAction();
}

void TalentTabButton::UpdateState(bool active, const Ref<Canvas>& parentCanvas) {
    // Must be stored first, as DrawTalentIcon and UpdateSorting read it.
    isActive = active;
    if (backgroundImage) backgroundImage->SetSprite(active ? activeBackSprite : inactiveBackSprite);
    DrawTalentIcon();
    // The current tab cannot be pressed again until another one takes its place.
    SetInteractable(!active);
    UpdateSorting(parentCanvas);
}

void TalentTabButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void TalentTabButton::UpdateSorting(const Ref<Canvas>& parentCanvas) {
    if (!canvas || !parentCanvas) return;
    canvas->SetOverrideSorting(true);
    // With a parent order of 10 the current tab gets 11 and the others 9, which puts the page
    // between them.
    canvas->SetSortingOrder(parentCanvas->SortingOrder() + (isActive ? 1 : -1));
}

void TalentTabButton::DrawTalentIcon() {
    if (icon) icon->Draw(talentId, isActive);
}

void TalentTabButton::OnDisable() {
    // The current tab is not interactable and is passed over here, because OnDeselect would give
    // it the inactive sprite.
    if (button && button->Interactable()) OnDeselect();
}

void TalentTabButton::OnSelect() {
    if (backgroundImage) backgroundImage->SetSprite(inactiveBackSpriteSelected);
}

void TalentTabButton::OnDeselect() {
    if (backgroundImage) backgroundImage->SetSprite(inactiveBackSprite);
}

// Repeats the base steps instead of calling them, so a change to the base sequence has to be made
// here as well.
void TalentTabButtonInspirationWindow::UpdateState(bool active, const Ref<Canvas>& parentCanvas) {
    isActive = active;
    // The container sets the mark just before it updates the tab, so this call has the last word
    // and the current tab shows none.
    if (active) SetActionIndicatorState(false);
    if (backgroundImage) {
        backgroundImage->SetSprite(active ? activeBackSprite : inactiveBackSprite);
        // The native size follows the sprite, so this has to come after the sprite is set.
        backgroundImage->SetNativeSize();
    }
    if (activeObject) activeObject->SetActive(active);
    if (inactiveObject) inactiveObject->SetActive(!active);
    DrawTalentIcon();
    SetInteractable(!active);
    UpdateSorting(parentCanvas);
    // Null takes the inactive material off the icons again.
    SetIconsMaterial(active ? nullptr : inactiveIconMaterial);
}

void TalentTabButtonInspirationWindow::DrawTalentIcon() {
    const TalentTabViewData view =
        viewDataList.Find([this](const TalentTabViewData& entry) { return entry.talentId == talentId; });
    for (const Weak<Image>& image : imageIcons) {
        if (image) image->SetSprite(view.sprite);
    }
    // The number is refreshed together with the icon, so UpdateState updates both.
    DrawMasteryValue();
}

void TalentTabButtonInspirationWindow::SetActionIndicatorState(bool on) { ShowAll(actionIndicators, on); }

void TalentTabButtonInspirationWindow::DrawMasteryValue() {
    // Without a save or a player the labels keep their previous text.
    if (!Progression::Save()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return;
    const std::string mastery = Format("{0}", player->GetMasteryLevelForTalentBranch(talentId));
    for (const Weak<TextLabel>& label : valueLabels) {
        if (label) label->SetText(mastery);
    }
}

void TalentTabButtonInspirationWindow::OnSelect() {
    // Hovering is shown on inactiveImage here, not on backgroundImage; without that image the
    // icons keep their material too.
    if (!inactiveImage) return;
    inactiveImage->SetSprite(inactiveBackSpriteSelected);
    SetIconsMaterial(nullptr);
}

void TalentTabButtonInspirationWindow::OnDeselect() {
    if (!inactiveImage) return;
    inactiveImage->SetSprite(inactiveBackSprite);
    SetIconsMaterial(inactiveIconMaterial);
}

void TalentTabButtonInspirationWindow::OnDisable() { OnDeselect(); }

void TalentTabButtonInspirationWindow::SetIconsMaterial(const Ref<Material>& material) {
    for (const Weak<Image>& image : imageIcons) {
        if (image) image->SetMaterial(material);
    }
}

void TalentTabButtonInspirationWindow::ShowAll(const List<Weak<SceneObject>>& objects, bool shown) {
    for (const Weak<SceneObject>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace hollowmere
