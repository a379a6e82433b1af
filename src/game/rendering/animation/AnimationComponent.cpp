/*
 * Adds skins, optional layers and a talking head to the base animation. Init, in either form, runs
 * once: it picks a preset, lets InitInternal build the skin changer and the talking-head player,
 * raises the custom layers and sets isInitialized. Later skin changes reuse that skin changer.
 * After each frame the talking head ticks first, then the skin changer does its late update, then
 * the OnLateUpdate listeners run.
 */
#include "game/rendering/animation/AnimationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/rendering/animation/TalkingHeadPlayer.h"
#include "game/rendering/animation/TalkingHeadPreset.h"

namespace hollowmere {

REFLECT_ENUM(AnimationComponent::Layers);

REFLECT(AnimationComponent, AnimationComponentBase) {
    FIELD(isNeedSkinChanger);
    FIELD(setCustomLayersOnInit);
    FIELD(enableLightLayer);
    FIELD(enableBreathLayer);
    FIELD(enableOverheadLayer);
    FIELD(enableBackpackLayer);
    FIELD(enableArmorLayer);
    FIELD(enableArmorWithSwordLayer);
    FIELD(enableArmorWithPikeLayer);
    FIELD(enableArmorWithBowLayer);
    FIELD(enableArmorNoHelmetLayer);
    FIELD(autoInitOnAwake);
    FIELD(direction);
    FIELD(skinPresetDefault);
    FIELD(talkingHeadPreset);
}

// The default preset outranks visualId, which is used when there is no default. The base Init ends
// in the virtual InitInternal, so both routes build the skin changer. Without isNeedSkinChanger
// just the layers are applied.
void AnimationComponent::Init(std::string visualId) {
    if (isInitialized) return;
    if (isNeedSkinChanger) {
        if (skinPresetDefault) {
            InitInternal(skinPresetDefault);
        } else {
            AnimationComponentBase::Init(std::move(visualId));
        }
    }
    ApplyCustomLayers();
    isInitialized = true;
}

void AnimationComponent::Init(const Ref<SkinPresetHM2>& preset) {
    if (isInitialized) return;
    InitInternal(preset);
    ApplyCustomLayers();
    isInitialized = true;
}

void AnimationComponent::InitWithSkinOrApplyCurrentSkin(std::string visualId) {
    if (!isInitialized) {
        Init(std::move(visualId));
        return;
    }
    if (skinChanger && skinPreset) skinChanger->ApplySkin(skinPreset);
}

// Once initialised, the default preset again wins over the id, and an empty id keeps the preset
// already worn. Whichever preset results is then put on again, even if it has not changed.
void AnimationComponent::InitWithSkinOrApplySkin(std::string visualId) {
    if (!isInitialized) {
        Init(std::move(visualId));
        return;
    }
    if (isNeedSkinChanger) {
        if (skinPresetDefault) {
            skinPreset = skinPresetDefault;
        } else if (!visualId.empty()) {
            skinPreset = SkinPresetHM2::LoadAsset(visualId);
        }
    }
    ApplyCurrentSkin();
}

// The skin changer must exist before CreateTalkingHeadPlayer, which makes no player without one.
// The base step comes last; it finds the animator and hides the overhead view.
void AnimationComponent::InitInternal(const Ref<SkinPresetHM2>& preset) {
    skinPreset = preset;
    skinChanger = New<SkinChangerHM2>(GetSceneObject(), false);
    skinChanger->ApplySkin(preset);
    CreateTalkingHeadPlayer();
    AnimationComponentBase::InitInternal(preset);
}

void AnimationComponent::ChangeSkinPreset(std::string_view presetId) {
    if (!isInitialized) {
        Init(std::string(presetId));
        return;
    }
    if (!isNeedSkinChanger) return;
    skinPreset = SkinPresetHM2::LoadAsset(presetId);
    ApplyCurrentSkin();
}

// The armour colour and the custom layers are left as they are on this path.
void AnimationComponent::ChangeSkinPreset(const Ref<SkinPresetHM2>& preset) {
    if (!isInitialized && !skinChanger) {
        InitInternal(preset);
        skinChanger = New<SkinChangerHM2>(GetSceneObject(), false);
        isInitialized = true;
    }
    skinPreset = preset;
    if (skinChanger) skinChanger->ApplySkin(preset);
    // The player is constructed with a skin changer, so it is built anew here to work with the
    // current one.
    CreateTalkingHeadPlayer();
}

void AnimationComponent::UpdateAnimator(float seconds) {
    if (const Ref<Animator> playing = ResolveAnimator()) playing->Update(seconds);
}

void AnimationComponent::ApplyCurrentSkin() {
    if (skinChanger && skinPreset) skinChanger->ApplySkin(skinPreset);
}

// Raises layers to full weight but does not lower those whose switch is off. With just
// enableArmorLayer set, layer 7 gets weight 1 and the others keep theirs.
void AnimationComponent::ApplyCustomLayers() {
    if (!setCustomLayersOnInit) return;
    const std::pair<bool, Layers> switches[] = {
        {enableLightLayer, Layers::Lighting},
        {enableBreathLayer, Layers::Breath},
        {enableOverheadLayer, Layers::Overhead},
        {enableBackpackLayer, Layers::Backpack},
        {enableArmorLayer, Layers::Armor},
        {enableArmorWithSwordLayer, Layers::ArmorWithSword},
        {enableArmorWithPikeLayer, Layers::ArmorWithPike},
        {enableArmorWithBowLayer, Layers::ArmorWithBow},
        {enableArmorNoHelmetLayer, Layers::ArmorNoHelmet},
    };
    for (const auto& [enabled, layer] : switches) {
        if (enabled) SetLayerWeight(static_cast<int>(layer), 1);
    }
}

// A character that talks through its animator, with useTalkingAnimation set, counts as having no
// head frames, so StartTalkingHead leaves it alone.
bool AnimationComponent::HasTalkingHeadFrames() const {
    if (useTalkingAnimation || !talkingHeadPreset) return false;
    return skinChanger && skinChanger->HasCustomHeadFrames();
}

void AnimationComponent::CreateTalkingHeadPlayer() {
    talkingHeadPlayer = nullptr;
    if (talkingHeadPreset && skinChanger)
        talkingHeadPlayer = New<TalkingHeadPlayer>(this, skinChanger, talkingHeadPreset);
}

void AnimationComponent::StartTalkingHead() {
    if (!HasTalkingHeadFrames()) return;
    if (!talkingHeadPlayer) CreateTalkingHeadPlayer();
    if (!talkingHeadPlayer) return;
    // A series already under way carries on from where it was instead of starting over.
    if (talkingHeadPlayer->IsPlaying()) {
        talkingHeadPlayer->Resume();
    } else {
        talkingHeadPlayer->PlaySeries();
    }
}

void AnimationComponent::PauseTalkingHead() {
    if (talkingHeadPlayer) talkingHeadPlayer->Pause();
}

void AnimationComponent::StopTalkingHead() {
    if (talkingHeadPlayer) talkingHeadPlayer->Stop();
}

void AnimationComponent::PlayTalkingHeadClip(int clipIndex) {
    // With 3 clips the valid indexes are 0 to 2; any other index is ignored.
    if (!talkingHeadPreset || clipIndex < 0 || clipIndex >= talkingHeadPreset->clips.Count()) return;
    if (!talkingHeadPlayer) CreateTalkingHeadPlayer();
    if (talkingHeadPlayer) talkingHeadPlayer->Play(talkingHeadPreset->clips[clipIndex]);
}

void AnimationComponent::ResetForPool() {
    // isInitialized and the skin changer outlive the reset, so a later Init on the reused object
    // returns at once. Its skin has to be changed through ChangeSkinPreset or the InitWithSkin
    // methods.
    AnimationComponentBase::ResetForPool();
    OnLateUpdate.Clear();
    OnDeathAnimFinished.Clear();
    StopTalkingHead();
}

void AnimationComponent::OnDeathAnimationFinished() { OnDeathAnimFinished(); }

void AnimationComponent::OnCreate() {
    // Waking binds the component only when a default preset is there; otherwise the owner has to
    // call Init. The direction is set after Init, and None leaves the animator's own.
    if (!isNeedSkinChanger || !autoInitOnAwake || !skinPresetDefault) return;
    Init(skinPresetDefault);
    if (direction != Direction::None) SetDirection(direction);
}

// Layer weights do not survive a disabled animator.
void AnimationComponent::OnEnable() {
    if (isInitialized) ApplyCustomLayers();
}

void AnimationComponent::OnDisable() {
    StopTalkingHead();
    AnimationComponentBase::OnDisable();
}

// The animator has drawn the frame's sprites by now; the skin swaps them for the character's own.
void AnimationComponent::OnAfterFrame() {
    // The player was given the skin changer, so it ticks before the changer's late update, and
    // listeners run when both are done.
    if (talkingHeadPlayer) talkingHeadPlayer->Tick(Time::DeltaTime());
    if (skinChanger) skinChanger->CustomLateUpdate();
    OnLateUpdate();
}

void AnimationComponent::OnDestroy() {
    // The base releases the asset through skinPreset, so the reference may be cleared only
    // afterwards.
    AnimationComponentBase::OnDestroy();
    skinPreset = nullptr;
    OnDeathAnimFinished.Clear();
}

}  // namespace hollowmere
