/*
 * Turns a key press or a click into one StopResting call on the player's energy system. Redraw
 * arms the widget through ResetState; OnAfterFrame then waits until the exit key is up before it
 * watches for a new press. exitRequested blocks further requests until the next reset.
 */
#include "game/ui/hud/UIRestingExitWidget.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "game/gameflow/MainGame.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/KeyHintLabel.h"

namespace hollowmere {

REFLECT(UIRestingExitWidgetData, MireWidgetDataBase) {}
REFLECT(UIRestingExitWidget, MireWidgetBase) { FIELD(labelText); }

void UIRestingExitWidget::Init() {
    MireWidget::Init();
    if (!GetComponent<CanvasGroup>()) GetSceneObject()->AddComponent<CanvasGroup>();
    // Removing first keeps a second Init from subscribing twice.
    MireInput::OnInputChanged.Remove(this, &UIRestingExitWidget::UpdateLabel);
    MireInput::OnInputChanged.Add(this, &UIRestingExitWidget::UpdateLabel);
    ResetState();
    GetSceneObject()->SetActive(false);
}

void UIRestingExitWidget::OnDestroy() {
    MireInput::OnInputChanged.Remove(this, &UIRestingExitWidget::UpdateLabel);
    MireWidget::OnDestroy();
}

void UIRestingExitWidget::ResetState() {
    exitRequested = false;
    waitingForRelease = true;
}

void UIRestingExitWidget::Redraw() {
    ResetState();
    UpdateLabel();
}

void UIRestingExitWidget::Hide() {
    ResetState();
    MireWidget::Hide();
}

void UIRestingExitWidget::UpdateLabel() {
    if (labelText && IsActiveAndEnabled()) KeyHintLabel::Show(labelText, EXIT_LOCALE_ID, GetTransform());
}

bool UIRestingExitWidget::IsExitHeld() {
    // IsExitPressed makes the same choice of device, so that release and press are judged on the
    // same keys.
    if (KeyHintLabel::UseGamepadPrompt()) return MireInput::GetKey(GameKey::Back);
    return Input::IsHeld(KeyCode::E) || Input::IsHeld(KeyCode::Escape);
}

bool UIRestingExitWidget::IsExitPressed() {
    if (KeyHintLabel::UseGamepadPrompt()) return MireInput::GetKeyDown(GameKey::Back);
    return Input::WasPressed(KeyCode::E) || Input::WasPressed(KeyCode::Escape);
}

void UIRestingExitWidget::OnAfterFrame() {
    if (!data || exitRequested) return;
    if (waitingForRelease) {
        // The frame that finds the key up only clears the latch; a press counts from the next
        // frame on.
        waitingForRelease = IsExitHeld();
        return;
    }
    if (IsExitPressed()) RequestExit();
}

void UIRestingExitWidget::OnPointerClick(const PointerEvent&) {
    if (data && !exitRequested && !waitingForRelease && IsActiveAndEnabled()) RequestExit();
}

void UIRestingExitWidget::RequestExit() {
    // Set before the player is looked up, so the widget asks once even when there is no player to
    // wake.
    exitRequested = true;
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    if (player && player->energySystem) player->energySystem->StopResting();
}

}  // namespace hollowmere
