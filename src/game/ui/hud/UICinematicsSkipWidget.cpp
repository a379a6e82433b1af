/*
 * Lets the player skip a cinematic by holding a key until a ring is full. Redraw starts the hint
 * from zero, and OnAfterFrame then adds up the holding time, draws it and asks
 * CinematicsSceneDisplayManager to cancel. The label and the key that is read both depend on
 * UseGamepadPrompt, so the hint names the kind of input that is listened to.
 */
#include "game/ui/hud/UICinematicsSkipWidget.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/rendering/cinematics/CinematicsSceneDisplayManager.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/KeyHintLabel.h"

namespace hollowmere {

REFLECT(UICinematicsSkipWidget, MireWidgetBase) {
    FIELD(fillImage);
    FIELD(labelText);
}

void UICinematicsSkipWidget::Init() {
    MireWidget::Init();
    if (!GetComponent<CanvasGroup>()) GetSceneObject()->AddComponent<CanvasGroup>();
    // Removing before adding keeps a single subscription if Init runs more than once.
    MireInput::OnInputChanged.Remove(this, &UICinematicsSkipWidget::UpdateLabel);
    MireInput::OnInputChanged.Add(this, &UICinematicsSkipWidget::UpdateLabel);
    ResetFill();
    GetSceneObject()->SetActive(false);
}

void UICinematicsSkipWidget::OnDestroy() {
    MireInput::OnInputChanged.Remove(this, &UICinematicsSkipWidget::UpdateLabel);
    MireWidget::OnDestroy();
}

void UICinematicsSkipWidget::ResetFill() {
    holdTime = 0;
    // This is where the latch opens again, so a widget shown for the next cinematic can ask for a
    // skip.
    skipRequested = false;
    if (fillImage) fillImage->SetFillAmount(0);
}

void UICinematicsSkipWidget::Redraw() {
    ResetFill();
    UpdateLabel();
}

void UICinematicsSkipWidget::Hide() {
    ResetFill();
    MireWidget::Hide();
}

bool UICinematicsSkipWidget::UseGamepadPrompt() { return KeyHintLabel::UseGamepadPrompt(); }

bool UICinematicsSkipWidget::TryGetGamepadBackIcon(std::string& icon) {
    return KeyHintLabel::TryGetGamepadBackIcon(icon);
}

void UICinematicsSkipWidget::UpdateLabel() {
    // An inactive widget is left alone when the input changes; Redraw brings its label up to date.
    if (labelText && IsActiveAndEnabled()) KeyHintLabel::Show(labelText, SkipLocaleId, GetTransform());
}

bool UICinematicsSkipWidget::IsSkipHeld() const {
    if (!UseGamepadPrompt()) return Input::IsHeld(KeyCode::Escape);
    return MireInput::GetKey(GameKey::Back);
}

// A cancel that the cinematic refuses leaves the ring full, and is tried again next frame.
void UICinematicsSkipWidget::OnAfterFrame() {
    // After an accepted cancel the ring stays as it is and no second cancel is sent until
    // ResetFill runs.
    if (!data || skipRequested) return;
    // Releasing the key drops the time to 0 instead of draining it. Unscaled time keeps the ring
    // filling at the same pace when the game's time is slowed or stopped. Holding for 1.5 of the 3
    // seconds fills it to 0.5, and the cap keeps the fill at 1 or below.
    holdTime = IsSkipHeld() ? std::min(holdTime + Time::UnscaledDeltaTime(), FillDuration) : 0;
    if (fillImage) fillImage->SetFillAmount(holdTime / FillDuration);
    if (holdTime < FillDuration) return;
    const Ref<CinematicsSceneDisplayManager> cinematics = CinematicsSceneDisplayManager::Instance();
    if (cinematics && cinematics->Cancel()) skipRequested = true;
}

}  // namespace hollowmere
