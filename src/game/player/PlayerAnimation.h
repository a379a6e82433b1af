#pragma once

#include "game/foundation/MultiFlag.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

// Why the player's eyes may blink; each reason must allow it.
enum class EyesBlinkingReason { ControlValue, ArmorEquippedEquippedState, EnabledState };

// Animates the player's sprites: eye blinking, the sounds of climbing and of the sword, and the end of the death
// animation.
class PlayerAnimation : public AnimationComponentBase {
public:
    static constexpr std::string_view EYES_BLINK_TRIGGER = "do_eyes_blink";
    static constexpr std::string_view PLAYER_DEATH_EXIT_TRIGGER = "player_death_exit";

    MultiFlagAND<EyesBlinkingReason>& EyesBlinkingMultiflag() { return eyesBlinkingMultiflag; }
    void SetCustomDeathAnimationFinishedCallback(Callback<> callback) {
        customDeathAnimationFinishedCallback = std::move(callback);
    }

    // Called by the events of the player's clips.
    void OnSwordAttack();
    void OnClimbStep();
    void OnDeathAnimationFinished() override;

private:
    REFLECTED(PlayerAnimation);

    void OnFirstFrame() override;
    void HandleEyesBlinkingChanged(bool isActive);
    Routine BlinkEyes();

    bool isCustomizationCharacter = false;  // the copy shown in the customization window
    bool isEyesLayerActive = false;
    RoutineHandle blinkRoutine;
    MultiFlagAND<EyesBlinkingReason> eyesBlinkingMultiflag;
    float lastClimbStepNormalizedTime = -1;
    Callback<> customDeathAnimationFinishedCallback;
};

}  // namespace hollowmere
