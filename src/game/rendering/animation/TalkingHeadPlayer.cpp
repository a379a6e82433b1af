/*
 * Steps through the head frames of a clip on a timer that Tick runs down. When the timer ends,
 * Advance moves on: from a frame to its optional closed-mouth pause, then to the next frame, and
 * after the last one OnClipFinished stops or, in a series, begins another random clip. Construct
 * comes first: without a preset PlaySeries does nothing, and without a living owner Tick keeps the
 * mouth closed.
 */
#include "game/rendering/animation/TalkingHeadPlayer.h"

#include "engine/reflect/Reflect.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {
namespace {

constexpr int CLOSED_MOUTH = 1;

bool HasFrames(const TalkingHeadClipData& clip) { return !clip.frames.IsEmpty(); }

}  // namespace

REFLECT_ENUM(HeadFrame);

REFLECT(TalkingHeadFrameData) {
    FIELD(frame);
    FIELD(duration);
    FIELD(pauseAfter);
}

REFLECT(TalkingHeadClipData) { FIELD(frames); }

REFLECT(TalkingHeadPreset, Asset) {
    FIELD(pauseBetweenClips);
    FIELD(clips);
}

// Two frames of 0.08 seconds, one with a pause of 0.1, make 0.26. The pause between clips isn't
// counted.
float TalkingHeadClipData::TotalTime() const {
    float total = 0;
    for (const TalkingHeadFrameData& frame : frames) total += frame.duration + frame.pauseAfter;
    return total;
}

void TalkingHeadPlayer::Construct(const Ref<AnimationComponentBase>& owner, const Ref<SkinChangerHM2>& changer,
                                  const Ref<TalkingHeadPreset>& headPreset) {
    animationComponent = owner;
    skinChanger = changer;
    preset = headPreset;
}

void TalkingHeadPlayer::Play(const TalkingHeadClipData& clip) {
    if (!HasFrames(clip)) return;
    isPlaying = true;
    isSeries = false;
    // The copy is what currentClip points to, so the caller's clip needn't outlive this call.
    singleClip = clip;
    BeginClip(&*singleClip);
}

void TalkingHeadPlayer::PlaySeries() {
    if (!preset || preset->clips.IsEmpty()) return;
    isPlaying = true;
    isSeries = true;
    BeginClip(PickRandomClip());
}

void TalkingHeadPlayer::Stop() {
    // The pointer is cleared along with singleClip because it may point into it.
    currentClip = nullptr;
    singleClip.reset();
    isPlaying = false;
    isPaused = false;
    isSeries = false;
    frameIndex = 0;
    timer = 0;
    phase = Phase::None;
    ShowFrame(CLOSED_MOUTH);
}

void TalkingHeadPlayer::Pause() {
    if (!isPlaying || isPaused) return;
    isPaused = true;
    if (currentFrame != CLOSED_MOUTH) ShowFrame(CLOSED_MOUTH);
}

// The phase goes on with the time it had left; the mouth stays closed until the next frame is entered.
void TalkingHeadPlayer::Resume() { isPaused = false; }

void TalkingHeadPlayer::Tick(float deltaTime) {
    if (!isPlaying || isPaused) return;
    // The timer stands still here, so the clip goes on from the same phase once the owner may
    // talk.
    if (!OwnerMayTalk()) {
        if (currentFrame != CLOSED_MOUTH) ShowFrame(CLOSED_MOUTH);
        return;
    }
    // Overshoot isn't carried over and a tick advances once at most: a tick of 0.1 seconds ends a
    // frame of 0.08, and the next one still gets its full duration.
    timer -= deltaTime;
    if (timer <= 0) {
        Advance();
    } else {
        ShowFrame(currentFrame);
    }
}

// Working, fighting or fishing, a character keeps its mouth shut and the series waits.
bool TalkingHeadPlayer::OwnerMayTalk() const {
    const Ref<AnimationComponentBase> owner = animationComponent;
    if (!owner) return false;
    const AnimationState state = owner->CurrentAnimationState();
    return state == AnimationState::Idle || state == AnimationState::Walk;
}

void TalkingHeadPlayer::BeginClip(const TalkingHeadClipData* clip) {
    if (!clip || !HasFrames(*clip)) {
        Stop();
        return;
    }
    currentClip = clip;
    frameIndex = 0;
    EnterFrame();
}

const TalkingHeadClipData* TalkingHeadPlayer::PickRandomClip() const {
    if (!preset || preset->clips.IsEmpty()) return nullptr;
    const int count = preset->clips.Count();
    const int start = Random::Range(0, count);
    // Walks on from the random start, wrapping round, to skip clips without frames: with 4 clips
    // and a start of 3 it tries 3, 0, 1, 2. If none has frames, the null result makes BeginClip
    // stop playback.
    for (int step = 0; step < count; ++step) {
        const TalkingHeadClipData& clip = preset->clips[(start + step) % count];
        if (HasFrames(clip)) return &clip;
    }
    return nullptr;
}

void TalkingHeadPlayer::EnterFrame() {
    const TalkingHeadFrameData& frame = currentClip->frames[frameIndex];
    phase = Phase::Frame;
    ShowFrame(static_cast<int>(frame.frame));
    timer = std::max(frame.duration, MIN_FRAME_DURATION);
}

void TalkingHeadPlayer::Advance() {
    // This phase must be handled first: frameIndex already lies past the last frame, so reading
    // that frame's pause below would go out of range.
    if (phase == Phase::SeriesPause) {
        BeginClip(PickRandomClip());
        return;
    }
    if (!currentClip || currentClip->frames.IsEmpty()) {
        Stop();
        return;
    }
    const float pauseAfter = currentClip->frames[frameIndex].pauseAfter;
    // Testing the phase lets the pause happen once; when it runs out, the phase is PauseAfter and
    // the next frame follows.
    if (phase == Phase::Frame && pauseAfter > 0) {
        phase = Phase::PauseAfter;
        timer = pauseAfter;
        ShowFrame(CLOSED_MOUTH);
        return;
    }
    ++frameIndex;
    if (frameIndex < currentClip->frames.Count()) {
        EnterFrame();
    } else {
        OnClipFinished();
    }
}

void TalkingHeadPlayer::OnClipFinished() {
    if (!isSeries) {
        Stop();
        return;
    }
    if (preset->pauseBetweenClips > 0) {
        phase = Phase::SeriesPause;
        timer = preset->pauseBetweenClips;
        ShowFrame(CLOSED_MOUTH);
        return;
    }
    BeginClip(PickRandomClip());
}

void TalkingHeadPlayer::ShowFrame(int frame) {
    currentFrame = frame;
    if (const Ref<SkinChangerHM2> changer = skinChanger) changer->SetHeadFrameOverride(frame);
}

}  // namespace hollowmere
