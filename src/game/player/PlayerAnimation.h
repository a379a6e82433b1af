#pragma once

#include "game/foundation/MultiFlag.h"
#include "game/player/customization/CustomizationTypes.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hollowmere {

class AttackComponent;
class SkinChangerHM2;

// Why the player's eyes may blink; each reason must allow it.
enum class EyesBlinkingReason { ControlValue, ArmorEquippedEquippedState, EnabledState };

// Animates the player's sprites: eye blinking, the sounds of climbing and of the sword, and the end of the death
// animation.
class PlayerAnimation : public AnimationComponentBase {
public:
    // Makes the skin changer over the authored renderers; the look itself comes with `ChangeSkinPreset`.
    using AnimationComponentBase::Init;
    void Init(const Ref<SkinPresetHM2>& preset) override;
    void ChangeSkinPreset(const Ref<SkinPresetHM2>& preset);
    Ref<SkinChangerHM2> SkinChanger() const { return skinChanger; }
    // The renderers of the character's parts: body, arms, head, hair and beard.
    const List<Ref<SpriteRenderer>>& PartRenderers() const { return spriteRenderers; }
    // Gives each listed part of the preset, or of the player's current look, the palette.
    void ApplyPlayerColors(const Ref<Texture>& palette, const List<CustomizablePartType>& partTypes,
                           const Ref<SkinPresetHM2>& preset);

    // Brings the player back up once the death dialog has closed.
    static std::string_view PlayerDeathExitTriggerId() { return "player_death_exit"; }

    MultiFlagAND<EyesBlinkingReason>& EyesBlinkingMultiflag() { return eyesBlinkingMultiflag; }
    void SetCustomDeathAnimationFinishedCallback(Callback<> callback) {
        customDeathAnimationFinishedCallback = std::move(callback);
    }

    // Called by the events of the player's clips. Each attack spends stamina.
    void OnSwordAttack();
    void OnSpearAttack() override;
    void OnBowAimStart() override;
    void OnBowAimShot() override;
    void OnClimbStep();
    void OnDeathAnimationFinished() override;

private:
    REFLECTED(PlayerAnimation);

    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void CreateSkinChanger();
    Ref<AttackComponent> AttackComponentAbove();
    void ReviveAfterDeath();
    void HandleEyesBlinkingChanged(bool isActive);
    Routine BlinkEyes();

    List<Ref<SpriteRenderer>> spriteRenderers;
    bool isCustomizationCharacter = false;  // the copy shown in the customization window
    bool isInitialized = false;
    Ref<SkinChangerHM2> skinChanger;
    bool isEyesLayerActive = false;
    RoutineHandle blinkRoutine;
    std::string eyesBlinkTriggerId = "do_eyes_blink";
    MultiFlagAND<EyesBlinkingReason> eyesBlinkingMultiflag;
    float lastClimbStepNormalizedTime = -1;
    Weak<AttackComponent> attackComponent;  // found on first need
    Callback<> customDeathAnimationFinishedCallback;
};

}  // namespace hollowmere
