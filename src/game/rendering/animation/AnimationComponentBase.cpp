#include "game/rendering/animation/AnimationComponentBase.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemType.h"
#include "game/foundation/MathUtilities.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/work/ToolAnimationSMB.h"
#include "game/rendering/SteppedRotationPreset.h"
#include "game/rendering/sprites/DonkeySteppedRotationPreset.h"

namespace hollowmere {
namespace {

// The layers that only the armour looks raise.
constexpr int ARMOR_LAYERS[] = {7, 8, 9, 10, 18};

bool IsPlaying(const Ref<Animator>& animator) {
    return animator && animator->IsEnabled() && animator->GetSceneObject()->IsActiveInHierarchy();
}

}  // namespace

REFLECT_ENUM_RANGE(AnimationState, 0, 800);
REFLECT_ENUM(AnimationComponentBase::SteppedRotationPresetType);

REFLECT(AnimationComponentBase, Behaviour) {
    FIELD(steppedRotationPresetType);
    FIELD(animator);
    FIELD(keepAnimatorParametersOnDisable);
    FIELD(useTalkingAnimation);
    FIELD(useAdditionalStepSound);
    FIELD(additionalStepSoundId);
    METHOD(PlaySound);
    METHOD(OnDeathAnimationFinished);
}

Ref<Animator> AnimationComponentBase::ResolveAnimator() const {
    if (!animator && !animatorLookupAttempted) {
        animatorLookupAttempted = true;
        animator = GetComponent<Animator>();
    }
    if (animator) animator->SetKeepStateOnDisable(keepAnimatorParametersOnDisable);
    return animator;
}

Ref<Animator> AnimationComponentBase::GetAnimator() { return ResolveAnimator(); }

void AnimationComponentBase::Init(std::string visualId) {
    if (!skinPreset) skinPreset = SkinPresetHM2::LoadAsset(visualId);
    if (!skinPreset) {
        Log::Error(Format("Failed to load skin preset: {}", visualId));
        return;
    }
    InitInternal(skinPreset);
}

void AnimationComponentBase::Init(const Ref<SkinPresetHM2>& preset) { InitInternal(preset); }

void AnimationComponentBase::InitWithSkinOrApplySkin(std::string visualId) { Init(std::move(visualId)); }

void AnimationComponentBase::InitWithSkinOrApplyCurrentSkin(std::string visualId) { Init(std::move(visualId)); }

void AnimationComponentBase::InitInternal(const Ref<SkinPresetHM2>&) { ResolveAnimator(); }

void AnimationComponentBase::ResetForPool() {
    OnToolLoopStarted.Clear();
    OnToolLoopFinished.Clear();
    SetState(AnimationState::Idle);
}

void AnimationComponentBase::SetState(AnimationState state) {
    animationState = state;
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetInteger(ANIM_STATE_ID, static_cast<int>(state));
}

AnimationState AnimationComponentBase::GetState() const {
    const Ref<Animator> playing = ResolveAnimator();
    return playing ? static_cast<AnimationState>(playing->GetInteger(ANIM_STATE_ID)) : animationState;
}

void AnimationComponentBase::SetTrigger(std::string_view name) {
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetTrigger(name);
}

void AnimationComponentBase::SetWalkAnimationSpeedMultiplier(float speed) {
    if (const Ref<Animator> playing = ResolveAnimator()) playing->SetFloat(WALK_SPEED, speed / 1.5f);
}

Ref<SteppedRotationPreset> AnimationComponentBase::GetSteppedRotationPreset() const {
    if (steppedRotationPresetType == SteppedRotationPresetType::Donkey) return DonkeySteppedRotationPreset::Instance();
    return BasicNpcSteppedRotationPreset::Instance();
}

void AnimationComponentBase::SetDirection(Direction direction) {
    const Ref<Animator> playing = ResolveAnimator();
    if (!IsPlaying(playing)) return;
    playing->SetFloat(MOVEMENT_ANIM_DIRECTION_ID, GetSteppedRotationPreset()->GetSteppedDirection(direction));
}

float AnimationComponentBase::SetDirection(Vector2 direction) {
    const float angle = GetSteppedRotationPreset()->ComputeAngle(direction);
    const Ref<Animator> playing = ResolveAnimator();
    if (!IsPlaying(playing)) return 0;
    playing->SetFloat(MOVEMENT_ANIM_DIRECTION_ID, angle);
    return angle;
}

Vector2 AnimationComponentBase::GetDirection() const {
    const Ref<Animator> playing = ResolveAnimator();
    const float angle = playing ? playing->GetFloat(MOVEMENT_ANIM_DIRECTION_ID) : 0;
    return MathUtilities::AngleToVector2(angle);
}

void AnimationComponentBase::SetLayerWeight(int layerIndex, float weight) {
    const Ref<Animator> playing = ResolveAnimator();
    if (playing && layerIndex >= 0 && layerIndex < playing->LayerCount()) playing->SetLayerWeight(layerIndex, weight);
}

float AnimationComponentBase::GetLayerWeight(int layerIndex) const {
    const Ref<Animator> playing = ResolveAnimator();
    if (!playing || layerIndex < 0 || layerIndex >= playing->LayerCount()) return 0;
    return playing->GetLayerWeight(layerIndex);
}

void AnimationComponentBase::ResetArmorLayers() {
    for (const int layer : ARMOR_LAYERS) SetLayerWeight(layer, 0);
    if (const Ref<Animator> playing = ResolveAnimator()) playing->Update(0);
}

void AnimationComponentBase::PlaySound(std::string id) {
    MireAudio::PlayAtGameObject(id, GetTransform(), SpatialType::sound3D, true);
}

void AnimationComponentBase::HandleLoopStarted(const Ref<ToolAnimationSMB>& machineBehaviour) {
    OnToolLoopStarted(machineBehaviour->itemType);
}

void AnimationComponentBase::HandleLoopFinished(const Ref<ToolAnimationSMB>& machineBehaviour) {
    OnToolLoopFinished(machineBehaviour->itemType);
}

}  // namespace hollowmere
