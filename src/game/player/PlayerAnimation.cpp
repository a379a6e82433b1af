/*
 * Drives the player's sprites from three sides: the skin changer applies a preset and redraws it
 * after each frame, a routine blinks the eyes while the blinking flags allow it, and clip events
 * spend stamina, start attacks and play sounds. The blinking handler and the routine share the
 * eyes layer's weight, which has to be back at 0 whenever no blink is running. Death ends either
 * in a callback set from outside or in a dialog whose closing revives the player.
 */
#include "game/player/PlayerAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/StaminaSystem.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace hollowmere {
namespace {

constexpr int EYES_LAYER = 17;
constexpr float BLINK_WAIT_LIMIT = 10;  // seconds

// Counts the frame times, so that a paused game does not end the wait early.
Wait WaitAtMost(float limit, std::function<bool()> done) {
    // Shared, because the predicate outlives this call and any copy of it must add to the same
    // total.
    auto waited = std::make_shared<float>(0);
    return Until([done = std::move(done), waited, limit] {
        *waited += Time::DeltaTime();
        return done() || *waited >= limit;
    });
}

}  // namespace

REFLECT_ENUM(EyesBlinkingReason);

REFLECT(PlayerAnimation, AnimationComponentBase) {
    FIELD(spriteRenderers);
    FIELD(isCustomizationCharacter);
    METHOD(OnSwordAttack);
    METHOD(OnClimbStep);
}

// The carried-item view stays hidden until something is carried.
void PlayerAnimation::Init(const Ref<SkinPresetHM2>& preset) {
    if (isInitialized) return;
    CreateSkinChanger();
    InitInternal(preset);
}

void PlayerAnimation::CreateSkinChanger() {
    skinChanger = New<SkinChangerHM2>(GetSceneObject(), spriteRenderers, isCustomizationCharacter);
    isInitialized = true;
}

void PlayerAnimation::ChangeSkinPreset(const Ref<SkinPresetHM2>& preset) {
    // A preset may arrive before Init has run, so the changer is made here when it is still
    // missing.
    if (!isInitialized || !skinChanger) CreateSkinChanger();
    skinPreset = preset;
    skinChanger->ApplySkin(preset);
}

namespace {

Ref<SkinPresetPartHM2> PartOfType(const SkinPresetHM2& preset, CustomizablePartType type) {
    switch (type) {
        case CustomizablePartType::Hair: return preset.hairstyle;
        case CustomizablePartType::Beard: return preset.beard;
        case CustomizablePartType::Body: return preset.body;
        case CustomizablePartType::Arms: return preset.arms;
        case CustomizablePartType::Head: return preset.head;
    }
    // Reached only by a value outside the five cases above; a new part type needs its own case.
    throw std::invalid_argument("Unknown customizable part type");
}

}  // namespace

void PlayerAnimation::ApplyPlayerColors(const Ref<Texture>& palette, const List<CustomizablePartType>& partTypes,
                                        const Ref<SkinPresetHM2>& preset) {
    const Ref<SkinPresetHM2> target = preset ? preset : PlayerSkinHelper::CurrentPreset();
    if (!target) return;
    for (const CustomizablePartType type : partTypes) {
        // The palette is set on the preset's own part, not on a copy, so whoever else holds that
        // part sees it too. Parts the preset lacks are skipped.
        if (const Ref<SkinPresetPartHM2> part = PartOfType(*target, type)) part->palette = palette;
    }
    if (skinChanger) skinChanger->ApplyShaderParameters();
}

// The animators have drawn the base skin by now.
void PlayerAnimation::OnAfterFrame() {
    if (skinChanger) skinChanger->CustomLateUpdate();
}

void PlayerAnimation::OnFirstFrame() {
    eyesBlinkingMultiflag.Init({this, &PlayerAnimation::HandleEyesBlinkingChanged}, true);
    // Applies the starting result by hand, so that blinking begins even if no flag changes
    // afterwards.
    HandleEyesBlinkingChanged(eyesBlinkingMultiflag.ResultFlag());
}

void PlayerAnimation::HandleEyesBlinkingChanged(bool isActive) {
    isEyesLayerActive = isActive;
    if (isActive) {
        // The handle is tested so that a repeated activation does not start a second routine
        // beside the first.
        if (!blinkRoutine) blinkRoutine = StartRoutine(BlinkEyes());
        return;
    }
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
    // A routine stopped in the middle of a blink never reaches its own reset, so the layer is
    // hidden here.
    SetLayerWeight(EYES_LAYER, 0);
}

// Once every few seconds the eyes blink once, or now and then twice.
Routine PlayerAnimation::BlinkEyes() {
    while (isEyesLayerActive) {
        co_await Seconds(Random::Range(3.0f, 7.0f));
        if (!isEyesLayerActive) break;
        // Seven times in ten this gives one blink, otherwise two. The pause falls only between
        // them: with two blinks, 0 + 1 < 2 waits and 1 + 1 < 2 does not.
        const int blinks = Random::Value() < 0.7f ? 1 : 2;
        const float pause = Random::Range(0.1f, 0.25f);
        SetLayerWeight(EYES_LAYER, 1);
        for (int blink = 0; blink < blinks && isEyesLayerActive; blink++) {
            // Fetched anew for each blink; the lambdas below hold their own reference to it
            // through the waits.
            const Ref<Animator> animator = GetAnimator();
            if (!animator) break;
            // Lets a running transition on the layer end before the next trigger is set. The limit
            // keeps an animator that never settles from holding the routine here with the layer
            // shown.
            co_await WaitAtMost(BLINK_WAIT_LIMIT, [animator] { return !animator->IsInTransition(EYES_LAYER); });
            SetTrigger(eyesBlinkTriggerId);
            // The animator takes the trigger in its next update; until then the layer still shows the open eyes.
            co_await NextFrame();
            // A normalized time of 1 means that the state has played through once.
            co_await WaitAtMost(BLINK_WAIT_LIMIT,
                                [animator] { return animator->GetCurrentStateInfo(EYES_LAYER).normalizedTime >= 1; });
            if (blink + 1 < blinks) co_await Seconds(pause);
        }
        SetLayerWeight(EYES_LAYER, 0);
    }
    SetLayerWeight(EYES_LAYER, 0);
}

void PlayerAnimation::OnSwordAttack() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // True here and for the spear, but false when a bow is drawn: there the delay before
    // regeneration begins with the shot.
    if (player) player->staminaSystem->ConsumeStamina(true);
    MireAudio::PlayAtGameObject("sword_attack", GetTransform(), SpatialType::sound3D, true);
}

void PlayerAnimation::OnSpearAttack() {
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) player->staminaSystem->ConsumeStamina(true);
    AnimationComponentBase::OnSpearAttack();
}

// The stamina stays spent while the bow is drawn, and comes back only after the shot.
void PlayerAnimation::OnBowAimStart() {
    if (const Ref<PlayerData> player = MainGame::GetPlayerData()) player->staminaSystem->ConsumeStamina(false);
    AnimationComponentBase::OnBowAimStart();
}

void PlayerAnimation::OnBowAimShot() {
    AnimationComponentBase::OnBowAimShot();
    if (const Ref<PlayerData> player = MainGame::GetPlayerData())
        player->staminaSystem->BeginRegenerationDelayIfSuspended();
    if (const Ref<AttackComponent> attacks = AttackComponentAbove())
        attacks->PerformAttack(false, Vector2::ZERO, false, {}, {}, true);
}

Ref<AttackComponent> PlayerAnimation::AttackComponentAbove() {
    // Searched for again once the weak reference has expired. The result is null when no parent
    // has the component, so the caller checks it.
    if (!attackComponent) attackComponent = GetComponentInParent<AttackComponent>();
    return attackComponent.Get();
}

// The death dialog gives the control back; fights put their own ending in its place.
void PlayerAnimation::OnDeathAnimationFinished() {
    // With a callback set, neither the dialog nor the revival below happens. The callback is kept,
    // so it also answers later deaths until another is set.
    if (customDeathAnimationFinishedCallback) {
        customDeathAnimationFinishedCallback();
        return;
    }
    // The button only closes the window; the revival hangs on the callback passed to Open.
    const Ref<UIDialogWindowData> dialog = New<UIDialogWindowData>(
        MireLocBase::L("ui_death"), MireLocBase::L("ui_youre_dead"),
        UIDialogWindowData::ButtonData({this, [] { MireUI::GetWindow<UIDialogWindow>()->Close(); }},
                                       MireLocBase::L("btn_ok"), {}, true, GameKey::Select));
    MireUI::GetWindow<UIDialogWindow>()->Open(dialog, {this, [this](Ref<UIDialogWindowData>) { ReviveAfterDeath(); }});
}

void PlayerAnimation::ReviveAfterDeath() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Returns the control that PlayerController took under the same type when the hit points
    // reached zero.
    player->SetControlTakenType(TakenControlType::ByDeath, true);
    player->PhysicalBody()->SetCurrentAnimationState(AnimationState::Idle);
    SetTrigger(PlayerDeathExitTriggerId());
    // A step of zero length lets the animator act on the trigger now, without moving any clip
    // forward.
    if (const Ref<Animator> animator = GetAnimator()) animator->Update(0);
}

// One step sound for each pass of the climbing clip.
void PlayerAnimation::OnClimbStep() {
    const Ref<Animator> animator = GetAnimator();
    if (!animator) return;
    // The whole passes are dropped: 0.25 and 2.25 both give 0.25. A call that finds the same
    // fraction as the last one plays nothing, while the starting value of -1, which no fraction
    // equals, lets the first step sound.
    const float pass = std::fmod(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f);
    if (Math::Abs(pass - lastClimbStepNormalizedTime) <= 0.00001f) return;
    lastClimbStepNormalizedTime = pass;
    PlaySound("ladder_climb");
}

}  // namespace hollowmere
