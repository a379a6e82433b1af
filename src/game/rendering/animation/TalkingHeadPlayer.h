#pragma once

#include "game/rendering/animation/TalkingHeadPreset.h"

namespace hollowmere {

class AnimationComponentBase;
class SkinChangerHM2;

// Moves a character's mouth by telling its skin changer which head frame to show, clip by clip, while the character
// stands or walks. Its owner ticks it after every frame.
class TalkingHeadPlayer : public Object {
public:
    static constexpr float MIN_FRAME_DURATION = 0.001f;

    void Construct(const Ref<AnimationComponentBase>& owner, const Ref<SkinChangerHM2>& changer,
                   const Ref<TalkingHeadPreset>& headPreset);

    bool IsPlaying() const { return isPlaying; }
    bool IsPaused() const { return isPaused; }
    int CurrentFrame() const { return currentFrame; }

    // One clip, once.
    void Play(const TalkingHeadClipData& clip);
    // Random clips of the preset, one after another, until stopped.
    void PlaySeries();
    void Stop();
    void Pause();
    void Resume();
    void Tick(float deltaTime);

private:
    enum class Phase { None, Frame, PauseAfter, SeriesPause };

    void BeginClip(const TalkingHeadClipData* clip);
    const TalkingHeadClipData* PickRandomClip() const;
    void EnterFrame();
    void Advance();
    void OnClipFinished();
    void ShowFrame(int frame);
    bool OwnerMayTalk() const;

    Weak<AnimationComponentBase> animationComponent;
    Weak<SkinChangerHM2> skinChanger;
    Ref<TalkingHeadPreset> preset;
    bool isPlaying = false;
    bool isPaused = false;
    bool isSeries = false;
    // A single clip is kept by value; a series points into the preset, which the player holds.
    std::optional<TalkingHeadClipData> singleClip;
    const TalkingHeadClipData* currentClip = nullptr;
    int frameIndex = 0;
    float timer = 0;
    Phase phase = Phase::None;
    int currentFrame = 1;
};

}  // namespace hollowmere
