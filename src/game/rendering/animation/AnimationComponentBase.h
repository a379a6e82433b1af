#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/audio/Surfaces.h"
#include "game/foundation/Direction.h"
#include "game/rendering/animation/AnimationState.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
}  // namespace engine

namespace MirelightTechnology {
class SoundHandler;
}

namespace hollowmere {

class AnimationEventReceiver;
class DropViewAtomMesh;
class ToolComponent;
class Item;
class WgoData;
class SkinPresetHM2;
class SteppedRotationPreset;
class ToolAnimationSMB;
enum class ItemType;

// What game code talks to in place of a character's animator: the "State" and "Direction" parameters, layer
// weights, the items carried overhead and the sounds that animation events ask for.
class AnimationComponentBase : public Behaviour {
public:
    enum class SteppedRotationPresetType { BasicNpc, Donkey };

    static constexpr std::string_view ANIM_STATE_ID = "State";
    static constexpr std::string_view MOVEMENT_ANIM_DIRECTION_ID = "Direction";  // the facing angle in degrees
    static constexpr std::string_view WALK_SPEED = "walk_speed";
    // Set by world object views when they knock a character back.
    static constexpr std::string_view ATTACK_BLOCK_TRIGGER = "doBlock";
    // Set by the village life when a villager leaves a point of interest.
    static constexpr std::string_view RESET_TO_IDLE_TRIGGER = "force_static";
    // How far down the ground under a step is looked for.
    static constexpr float RAYCAST_DISTANCE = 1;
    // The layers whose colliders can be walked on: 2, 3 and 11.
    static constexpr int SURFACE_LAYER_MASK = 2060;

    std::string additionalStepSoundId;  // played with every step, such as the clank of armour
    bool useAdditionalStepSound = false;

    // A tool's animation loop started or finished; carries the tool's type.
    Event<ItemType> OnToolLoopStarted;
    Event<ItemType> OnToolLoopFinished;
    // The spear's thrust happened in the animation.
    Event<> SpearAttackFired;

    // None when the object has no animator.
    Ref<Animator> GetAnimator();

    void SetState(AnimationState state);
    // What the animator holds, which may differ from the last state set.
    AnimationState GetState() const;
    AnimationState CurrentAnimationState() const { return animationState; }
    void SetTrigger(std::string_view name);
    void SetWalkAnimationSpeedMultiplier(float speed);

    void SetDirection(Direction direction);
    // Answers the facing angle that the animator took, or 0 without an active animator.
    float SetDirection(Vector2 direction);
    Vector2 GetDirection() const;
    Ref<SteppedRotationPreset> GetSteppedRotationPreset() const;

    static constexpr int TALKING_LAYER = 14;

    void SetLayerWeight(int layerIndex, float weight);
    float GetLayerWeight(int layerIndex) const;
    // A speaker either has a talking layer or talking-head frames.
    bool UseTalkingAnimation() const { return useTalkingAnimation; }
    // Only a character with a skin can have them; see AnimationComponent.
    virtual bool HasTalkingHeadFrames() const { return false; }
    virtual void StartTalkingHead() {}
    virtual void PauseTalkingHead() {}
    virtual void StopTalkingHead() {}
    void ResetArmorLayers();

    // The items carried above the head: the first on the main view, each further one a level higher.
    void SetOverheadItem(const Ref<Item>& item);
    void SetOverheadItems(const List<Ref<Item>>& items);
    void RemoveOverheadItem();
    void EnableDropView() { SetDropViewEnabled(true); }
    void DisableDropView() { SetDropViewEnabled(false); }
    Vector3 OverheadItemWorldPosition() const;

    // Entry points for the events of the animation clips.
    void PlaySound(std::string id);
    void PlaySoundIfVoiceOverNotEnabled(std::string id);
    void PlayToolUseSound(ItemType toolType);
    void OnFishingStart();
    void OnFishingCast();
    virtual void OnSpearAttack();
    virtual void OnBowAimStart();
    virtual void OnBowAimShot();
    void CancelBowAimLoop();
    void OnAllyDeathAnimationStart();
    void OnZombieAttack();
    void StartZombieIdleSound();
    void StopZombieIdleSound();
    void OnPlantingAnimation() {}
    // Once per step: the step sound of the ground underfoot, and the additional one.
    virtual void OnAnimationStepCompleted();
    SurfaceType GetSurfaceType() const;
    // The tool sound of the item that the tool component works with.
    void OnUseToolAnimation(const Ref<ToolComponent>& toolComponent);
    // Puts the pose back: the reset clip, or else the animator's first values.
    void TryPlayResetClip();
    bool HasBlockAnimation() const { return hasBlockAnimation; }
    Ref<AnimationEventReceiver> GetAnimationEventReceiver() const;
    SurfaceType CurrentSurfaceType() const { return currentSurfaceType; }
    void HandleLoopStarted(const Ref<ToolAnimationSMB>& machineBehaviour);
    void HandleLoopFinished(const Ref<ToolAnimationSMB>& machineBehaviour);
    virtual void OnDeathAnimationFinished() {}

    // The look that the character wears now; none before one is given.
    Ref<SkinPresetHM2> SkinPreset() const { return skinPreset; }
    void SetSkinPreset(Ref<SkinPresetHM2> preset) { skinPreset = std::move(preset); }
    // Binds the skin preset of `visualId`, unless a preset was given before; logs when there is none.
    virtual void Init(std::string visualId);
    virtual void Init(const Ref<SkinPresetHM2>& preset);
    // Binds the look of `visualId`, putting on its own skin.
    virtual void InitWithSkinOrApplySkin(std::string visualId);
    // Binds the look of `visualId`, keeping the skin given before.
    virtual void InitWithSkinOrApplyCurrentSkin(std::string visualId);
    // Back to the look of a fresh copy, for a part that returns to its pool: idle, and nobody listening.
    virtual void ResetForPool();
    // The drop view that shows a held item on the character.
    void SetDropViewEnabled(bool enabled);

protected:
    void OnDisable() override;
    // Gives the loaded skin preset back.
    void OnDestroy() override;

    Ref<SkinPresetHM2> skinPreset;
    bool useTalkingAnimation = false;

    // The object the animator lives on, which may lie below this one.
    Ref<Animator> ResolveAnimator() const;
    virtual void InitInternal(const Ref<SkinPresetHM2>& preset);

private:
    REFLECTED(AnimationComponentBase);

    void EnsureExtraOverheadViews(int count);
    static void ShowItemOn(const Ref<DropViewAtomMesh>& view, const Ref<Item>& item);

    SteppedRotationPresetType steppedRotationPresetType = SteppedRotationPresetType::BasicNpc;
    Weak<DropViewAtomMesh> dropView;   // the main overhead view
    Weak<SceneObject> dropViewParent;  // what the drop view switches on and off
    List<Weak<DropViewAtomMesh>> extraOverheadDropViews;
    bool hasBlockAnimation = false;
    Ref<AnimationClip> animatorResetClip;
    bool resetAnimatorOnDisable = false;
    Ref<AnimationClip> cachedResolvedResetClip;
    Weak<AnimatorController> cachedResolvedAgainstController;
    Ref<AnimationClip> cachedResolvedAgainstBaseClip;
    Weak<AnimationEventReceiver> animationEventReceiver;

    Ref<AnimationClip> ResolveResetClip();
    mutable Weak<Animator> animator;  // left empty: looked up once on the same object
    bool keepAnimatorParametersOnDisable = false;
    AnimationState animationState = AnimationState::Idle;
    mutable bool animatorLookupAttempted = false;
    SurfaceType currentSurfaceType = SurfaceType::None;
    std::string stepSoundId;
    int soundTimerId = -1;
    Ref<SoundHandler> bowSoundHandler;
    Ref<SoundHandler> idleSoundHandler;

    Ref<SoundHandler> Play(std::string_view id, bool checkDelay = true);
    void PlayStepSound(bool withAdditional);
    void PlayAdditionalStepSound();
    Ref<WgoData> WorkingWgoData() const;
    static void Cancel(Ref<SoundHandler>& handler);
};

}  // namespace hollowmere
