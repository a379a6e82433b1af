#pragma once

#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {

class SkinChangerHM2;
class TalkingHeadPlayer;
class TalkingHeadPreset;

// The animation of a character drawn from layered sprites: body, head, hair, tools. Its skin preset decides which
// numbered sprites each part wears, and a talking-head preset lets it move its mouth while it speaks.
class AnimationComponent : public AnimationComponentBase {
public:
    // The layers of the character controllers. 16 has no name.
    enum class Layers {
        Default = 0,
        Lighting = 1,
        Breath = 2,
        Overhead = 3,
        Backpack = 4,
        OverheadInteracting = 5,
        WeaponHitBox = 6,
        Armor = 7,
        ArmorWithSword = 8,
        ArmorWithPike = 9,
        ArmorWithBow = 10,
        SwordAttack = 11,
        BowAttack = 12,
        StanceWalk = 13,
        Talking = 14,
        SwordAttackHitbox = 15,
        Eyes = 17,
        ArmorNoHelmet = 18,
    };

    // Raised after the component's own work after each frame.
    Event<> OnLateUpdate;
    Event<> OnDeathAnimFinished;

    bool autoInitOnAwake = false;  // binds itself when it wakes, facing its own direction
    Direction direction = Direction::Down;

    using AnimationComponentBase::Init;
    void Init(std::string visualId) override;
    void Init(const Ref<SkinPresetHM2>& preset) override;
    void InitWithSkinOrApplySkin(std::string visualId) override;
    void InitWithSkinOrApplyCurrentSkin(std::string visualId) override;
    bool IsInitialized() const { return isInitialized; }

    // Puts on the preset of that id; a component that is not initialised yet is initialised with it.
    void ChangeSkinPreset(std::string_view presetId);
    virtual void ChangeSkinPreset(const Ref<SkinPresetHM2>& preset);

    // Raises the layers that the template asks for, when it asks for any.
    void ApplyCustomLayers();

    bool HasTalkingHeadFrames() const override;
    void StartTalkingHead() override;
    void PauseTalkingHead() override;
    void StopTalkingHead() override;
    // Plays one clip of the talking-head preset once.
    void PlayTalkingHeadClip(int clipIndex);

    void ResetForPool() override;
    void OnDeathAnimationFinished() override;

    // Advances the animator by this many seconds, so that a change shows at once.
    void UpdateAnimator(float seconds);
    Ref<SkinChangerHM2> SkinChanger() const { return skinChanger; }
    Ref<TalkingHeadPlayer> GetTalkingHeadPlayer() const { return talkingHeadPlayer; }

protected:
    void InitInternal(const Ref<SkinPresetHM2>& preset) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(AnimationComponent);

    void CreateTalkingHeadPlayer();
    void ApplyCurrentSkin();

    bool isNeedSkinChanger = true;
    bool setCustomLayersOnInit = false;
    bool enableLightLayer = false;
    bool enableBreathLayer = false;
    bool enableOverheadLayer = false;
    bool enableBackpackLayer = false;
    bool enableArmorLayer = false;
    bool enableArmorWithSwordLayer = false;
    bool enableArmorWithPikeLayer = false;
    bool enableArmorWithBowLayer = false;
    bool enableArmorNoHelmetLayer = false;
    Ref<SkinPresetHM2> skinPresetDefault;
    Ref<TalkingHeadPreset> talkingHeadPreset;

    Ref<SkinChangerHM2> skinChanger;
    Ref<TalkingHeadPlayer> talkingHeadPlayer;
    bool isInitialized = false;
};

}  // namespace hollowmere
