/*
 * Plays a list of logos under a fading cover and steps a caller's work in the frames between. Run
 * starts two routines: one takes each logo through fade in, showing and fade out, the other does
 * the work and rests while a video or animation runs. They meet in preloaderSequence, which the
 * work routine clears when done and the logo routine can wait on before it calls back. Timing is
 * held as due times on the scaled clock, so late frames do not add up. A separate loader at the
 * end starts assets by address and counts those still loading.
 */
#include "game/gameflow/startup/MirePreloader.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"

namespace MirelightTechnology {

REFLECT_ENUM(MireLogoData::ShowLengthMode);
REFLECT_ENUM(MireLogoData::ObjectMode);
REFLECT(VideoPlayer, Behaviour) {}

REFLECT(MireLogoData, Object) {
    FIELD(fadeOutTime);
    FIELD(fadeInTime);
    FIELD(showLengthMode);
    FIELD(showingTime);
    FIELD(objectMode);
    FIELD(logo);
    FIELD(videoClip);
    FIELD(onBeginShowing);
    FIELD(onEndShowing);
}

REFLECT(MirePreloader, Behaviour) {
    FIELD(fadingSprite);
    FIELD(videoPlayer);
    FIELD(logoList);
}

REFLECT(MirePreloaderController, Behaviour) {
    METHOD(OnAnimationStarted);
    METHOD(OnAnimationStopped);
}

// Has to run before PlayVideo, which gives up when no player is set. Hiding here also fires
// onEndShowing before the logo was ever shown, so listeners must accept an end without a
// beginning.
void MireLogoData::Initialize(const Ref<VideoPlayer>& player) {
    videoPlayer = player;
    Hide();
}

void MireLogoData::Show() {
    SetShown(true);
    onBeginShowing();
}

void MireLogoData::Hide() {
    SetShown(false);
    onEndShowing();
}

// A video logo has no object to switch, since PlayVideo handles the player itself, so that mode
// passes through without effect.
void MireLogoData::SetShown(bool isShown) {
    if (objectMode == ObjectMode::SceneObject) {
        logo->SetActive(isShown);
    } else if (objectMode != ObjectMode::Video) {
        throw ArgumentOutOfRangeException("objectMode");
    }
}

Routine MireLogoData::DoProcess() {
    if (showLengthMode == ShowLengthMode::TimeLimited) {
        co_await Seconds(showingTime);
    } else if (showLengthMode == ShowLengthMode::SyncedToVideo) {
        co_await PlayVideo();
    } else {
        throw ArgumentOutOfRangeException("showLengthMode");
    }
}

Routine MireLogoData::PlayVideo() {
    if (!videoPlayer) {
        Log::Error("VideoPlayer is null during MirePreloader. Please call Initialize(videoPlayer).");
        co_return;
    }
    // Listen before playing: a clip may end within its first frame.
    isVideoPlaying = true;
    videoPlayer->OnLoopPointReached.Add(this, [this] { isVideoPlaying = false; });
    videoPlayer->SetEnabled(true);
    videoPlayer->clip = videoClip;
    videoPlayer->time = 0;
    videoPlayer->isLooping = false;
    videoPlayer->Play();
    co_await NextFrame();

    // Makes RunPreloaderSequence rest during the clip. If the clip ended within the frame above,
    // isVideoPlaying is already false and there is nothing left to wait for.
    MirePreloader::OnAnimationStarted();
    co_await While([this] { return isVideoPlaying; });
    // A listener is added at each play, so it has to be removed here or they would pile up.
    videoPlayer->OnLoopPointReached.RemoveAll(this);
    videoPlayer->SetEnabled(false);
    videoPlayer->clip = nullptr;
    // Must follow each OnAnimationStarted, or the preloading work would rest for good and a caller
    // that waits for it would never get its callback.
    MirePreloader::OnAnimationStopped();
}

void MirePreloader::OnCreate() {
    instance = this;
    for (const Ref<MireLogoData>& logo : logoList) logo->Initialize(videoPlayer);
}

// Without a preloadStep no work routine starts, and waitUntilPreloaded then has no effect, because
// the wait also tests preloaderSequence.
void MirePreloader::Run(Callback<> onFinished, PreloadStep preloadStep, bool waitUntilPreloaded) {
    onFinishedCallback = std::move(onFinished);
    preloaderSequence = std::move(preloadStep);
    waitUntilPreloaderSequenceEnded = waitUntilPreloaded;
    StartRoutine(RunLogoSequence());
    if (preloaderSequence) StartRoutine(RunPreloaderSequence());
}

float MirePreloader::AuthoredSeconds() const {
    float seconds = 0;
    for (const Ref<MireLogoData>& logo : logoList) {
        if (logo->showLengthMode != MireLogoData::ShowLengthMode::TimeLimited) continue;
        // A fade in of 1, a showing time of 2 and a fade out of 1 add 4 seconds.
        seconds += logo->fadeInTime + logo->showingTime + logo->fadeOutTime;
    }
    return seconds;
}

double MirePreloader::SecondsLeft() const {
    // Also 0 before the sequence has started. The clamp covers a slow frame that runs past
    // sequenceEnd while the last logo is still up.
    return isSequenceRunning ? std::max(sequenceEnd - Time::NowAsDouble(), 0.0) : 0;
}

std::optional<double> MirePreloader::SecondsPastTheDueEnd() const {
    if (!hasEndedOnTime) return std::nullopt;
    // Measured from the due time, not from the frame that ended the logos: due at 10.0 and ended
    // by a frame at 10.1, it starts at 0.1.
    return std::max(Time::NowAsDouble() - sequenceEnd, 0.0);
}

void MirePreloader::OnAnimationStarted() { instance->isAnimationRunning = true; }

void MirePreloader::OnAnimationStopped() { instance->isAnimationRunning = false; }

Routine MirePreloader::RunLogoSequence() {
    phaseEnd = Time::NowAsDouble();
    sequenceEnd = phaseEnd + AuthoredSeconds();
    isSequenceRunning = true;
    for (const Ref<MireLogoData>& logo : logoList) {
        logo->Show();
        co_await DoFadeSequence(logo->fadeInTime, true);
        co_await ShowFor(logo);
        co_await DoFadeSequence(logo->fadeOutTime, false);
        logo->Hide();
    }
    isSequenceRunning = false;
    // Has to be decided before the wait below. Once that wait is over its condition is false, so
    // the same test would report every sequence as on time.
    hasEndedOnTime = !(waitUntilPreloaderSequenceEnded && preloaderSequence);
    // When the caller did not ask to wait, the callback comes as soon as the logos end, and the
    // work may go on after it.
    co_await While([this] { return waitUntilPreloaderSequenceEnded && preloaderSequence; });
    onFinishedCallback();
}

// A set time counts from when the fade before it was due to end, as the fades do, not from the frame that ended it.
Routine MirePreloader::ShowFor(Ref<MireLogoData> logo) {
    if (logo->showLengthMode == MireLogoData::ShowLengthMode::TimeLimited) {
        // If the fade was due to end at 1.0 but the frame came at 1.2, a showing time of 2 still
        // ends at 3.0.
        phaseEnd += logo->showingTime;
        while (Time::NowAsDouble() < phaseEnd) co_await NextFrame();
        co_return;
    }
    co_await logo->DoProcess();
    // A video takes as long as it takes; the fade after it starts from its end.
    const double overrun = std::max(Time::NowAsDouble() - phaseEnd, 0.0);
    // phaseEnd is still the due end of the fade in. If that was 1.0 and the video ends at 6.0, the
    // overrun is 5: phaseEnd becomes 6.0 and sequenceEnd moves by the same 5.
    phaseEnd += overrun;
    sequenceEnd += overrun;
}

// The first frame is the logo's own; the work starts in the next.
Routine MirePreloader::RunPreloaderSequence() {
    // After this frame at most one step is done per frame, and none while an animation runs, since
    // the step is called only when that flag is false.
    co_await NextFrame();
    while (isAnimationRunning || preloaderSequence()) co_await NextFrame();
    // Clearing the callback is the signal that RunLogoSequence waits for.
    preloaderSequence = nullptr;
}

// Each phase is counted from when it was due to start, so time lost in a slow frame comes off the phases after it
// instead of lengthening the sequence.
Routine MirePreloader::DoFadeSequence(float duration, bool fadeIn) {
    // The alpha is that of the cover, so a logo fades in as it goes from 1 to 0.
    const float startAlpha = fadeIn ? 1 : 0;
    const float endAlpha = 1 - startAlpha;
    const double start = phaseEnd;
    phaseEnd = start + duration;
    // A duration of 0 never enters the loop, because the phase before has already reached start;
    // this also avoids dividing by zero. With a start of 10 and a duration of 2, progress at 10.5
    // is 0.25.
    while (Time::NowAsDouble() < phaseEnd) {
        const auto progress = static_cast<float>((Time::NowAsDouble() - start) / duration);
        SetCoverAlpha(Math::Lerp(startAlpha, endAlpha, progress));
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so the final value has to be set here.
    SetCoverAlpha(endAlpha);
}

void MirePreloader::SetCoverAlpha(float alpha) {
    if (fadingSprite) fadingSprite->color.a = alpha;
}

void MireAssetPreloader::Load(std::string name, const TypeInfo& type) {
    Log::Message("Loading asset: {0}", name);
    // Counted before the load starts, and the handle is stored before the callback is attached, so
    // a load that reports at once finds both in place.
    ++loadingAssetsCount;
    assetHandles.Add(Assets::LoadAsync(name, type));
    assetHandles.Last().OnCompleted({this, [this, name](AssetHandle handle) { OnLoaded(name, handle); }});
}

void MireAssetPreloader::OnLoaded(std::string_view name, const AssetHandle& handle) {
    // Failures count down as well, so a missing asset cannot keep WaitUntilLoaded waiting.
    --loadingAssetsCount;
    if (handle.Succeeded()) {
        Log::Message("Loading asset complete: {0}", name);
    } else {
        Log::Error("Error loading asset: {0}, result: {1}, exception: {2}", name, handle.Status(), handle.Error());
    }
}

int MireAssetPreloader::GetPercentLoaded() const {
    if (assetHandles.IsEmpty()) return 0;
    // Finished handles stay in the list and keep counting: one at 1 and one at 0.5 give 75.
    const float loaded = assetHandles.Sum([](const AssetHandle& handle) { return handle.PercentComplete(); });
    return Math::FloorToInt(loaded / assetHandles.Count() * 100);
}

Routine MireAssetPreloader::WaitUntilLoaded() {
    co_await While([this] { return IsLoading(); });
}

}  // namespace MirelightTechnology
