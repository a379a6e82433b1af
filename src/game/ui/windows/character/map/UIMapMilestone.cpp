/*
 * Draws one map marker in either of two states and turns a press on it into a single stored
 * action. Both draw methods keep the milestone's record and world object and go through
 * SetInteractable, which also refreshes the navigation item. Focus does not switch the frame
 * directly; it is reported to UIMapWindow, and only while that window is shown. A click runs the
 * action only on an interactable marker.
 */
#include "game/ui/windows/character/map/UIMapMilestone.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIMapWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIMapMilestoneData) {
    FIELD(wgoId);
    FIELD(hasCustomMapPos);
    FIELD(customMapPos);
    FIELD(isNeedApplyPreset);
    FIELD(presetNameToApply);
    FIELD(mireExpressionOnTeleporting);
}

REFLECT(UIMapMilestone, UIBehaviour) {
    FIELD(activated);
    FIELD(notActivated);
    FIELD(selection);
    FIELD(navigationRect);
    FIELD(navigationItem);
    METHOD(OnClick);
}

namespace {

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIMapMilestone::DrawAsActivated(const UIMapMilestoneData& milestone, Ref<hollowmere::WgoData> record,
                                     bool interactable, ClickAction action) {
    SetActive(activated, true);
    SetActive(notActivated, false);
    milestoneData = milestone;
    wgoData = std::move(record);
    SetInteractable(interactable);
    onClick = std::move(action);
}

// The action is dropped as well as the interactable flag, so a marker that was drawn as activated
// before keeps no click from that earlier draw.
void UIMapMilestone::DrawAsNotActivated(const UIMapMilestoneData& milestone, Ref<hollowmere::WgoData> record) {
    SetActive(notActivated, true);
    SetActive(activated, false);
    milestoneData = milestone;
    wgoData = std::move(record);
    onClick = {};
    SetInteractable(false);
}

void UIMapMilestone::OnCreate() {
    if (const Ref<GamepadNavigationItem> item = navigationItem) {
        item->SetCallbacks({this, &UIMapMilestone::OnFocused}, {this, &UIMapMilestone::OnUnfocused},
                           {this, &UIMapMilestone::OnClick});
    }
}

void UIMapMilestone::SetInteractable(bool interactable) {
    isInteractable = interactable;
    UpdateNavigationItem();
}

// The input mode is read only at this moment, so the call has to be repeated when a pad is picked
// up or put down; otherwise the item keeps its old state.
void UIMapMilestone::UpdateNavigationItem() {
    if (const Ref<GamepadNavigationItem> item = navigationItem) {
        item->SetActive(isInteractable && !MireInput::IsGamepadActive());
    }
}

void UIMapMilestone::OnFocused() {
    const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>();
    if (window && window->IsShown()) window->OnEnterMapMilestone(this);
}

void UIMapMilestone::OnUnfocused() {
    const Ref<UIMapWindow> window = MireUI::GetWindow<UIMapWindow>();
    if (window && window->IsShown()) window->OnExitMapMilestone(this);
}

void UIMapMilestone::OnClick() {
    if (TryInvokeClick()) MireAudio::PlayAndForget("gui_click");
}

// An activated marker given an empty action also answers false, so OnClick plays no sound for it.
bool UIMapMilestone::TryInvokeClick() {
    if (!isInteractable || !onClick) return false;
    onClick(this);
    return true;
}

void UIMapMilestone::OnEnter() {
    if (!isInteractable) return;
    SetActive(selection, true);
    MireAudio::PlayAndForget("gui_hover_light");
}

// Unlike OnEnter this does not ask for isInteractable, so the frame goes away even when the marker
// was redrawn as not activated while selected.
void UIMapMilestone::OnExit() { SetActive(selection, false); }

Ref<RectTransform> UIMapMilestone::Rect() const { return GetComponent<RectTransform>(); }

bool UIMapMilestone::IsActivatedShown() const { return activated && activated->IsActiveSelf(); }

bool UIMapMilestone::IsSelectionShown() const { return selection && selection->IsActiveSelf(); }

}  // namespace hollowmere
