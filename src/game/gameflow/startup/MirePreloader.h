#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace MirelightTechnology {

// Plays the clip of a video logo. This one has no decoder and reports the end at once; a platform derives its own.
class VideoPlayer : public Behaviour {
public:
    Event<> OnLoopPointReached;
    Ref<Asset> clip;
    float time = 0;
    bool isLooping = false;

    virtual void Play() { OnLoopPointReached(); }
};

// One logo of the opening sequence. Times are in seconds; a fade of 0 is a cut.
class MireLogoData : public Object {
public:
    enum class ShowLengthMode { TimeLimited, SyncedToVideo };
    enum class ObjectMode { SceneObject, Video };

    float fadeOutTime = 1;
    float fadeInTime = 1;
    ShowLengthMode showLengthMode = ShowLengthMode::TimeLimited;
    float showingTime = 0;
    ObjectMode objectMode = ObjectMode::SceneObject;
    Weak<SceneObject> logo;
    Ref<Asset> videoClip;
    AuthoredEvent<> onBeginShowing;
    AuthoredEvent<> onEndShowing;

    void Initialize(const Ref<VideoPlayer>& player);
    void Show();
    void Hide();
    // Lasts as long as the logo stays on screen.
    Routine DoProcess();

private:
    void SetShown(bool isShown);
    Routine PlayVideo();

    Weak<VideoPlayer> videoPlayer;
    bool isVideoPlaying = false;
};

// Plays the logos of the first scene, and meanwhile steps a caller's preloading work.
class MirePreloader : public Behaviour {
public:
    // Does one step of the work, and tells whether there is another.
    using PreloadStep = Callback<bool()>;

    void Run(Callback<> onFinished, PreloadStep preloadStep = {}, bool waitUntilPreloaded = false);
    // How long the logos that show for a set time take, fades and all.
    float AuthoredSeconds() const;
    // In scaled time, until the logos are due to end; 0 once they have.
    double SecondsLeft() const;
    // In scaled time, how long ago the logos were due to end, once they have; none when the work behind them held them
    // up past that.
    std::optional<double> SecondsPastTheDueEnd() const;

    // The preloading work rests in between, so that it cannot make a video or an animation stutter.
    static void OnAnimationStarted();
    static void OnAnimationStopped();

private:
    REFLECTED(MirePreloader);

    void OnCreate() override;

    Routine RunLogoSequence();
    Routine ShowFor(Ref<MireLogoData> logo);
    Routine RunPreloaderSequence();
    Routine DoFadeSequence(float duration, bool fadeIn);
    void SetCoverAlpha(float alpha);

    static inline Weak<MirePreloader> instance;

    Weak<SpriteRenderer> fadingSprite;  // covers the screen
    Weak<VideoPlayer> videoPlayer;
    List<Ref<MireLogoData>> logoList;

    Callback<> onFinishedCallback;
    PreloadStep preloaderSequence;
    bool waitUntilPreloaderSequenceEnded = false;
    bool isAnimationRunning = false;
    double phaseEnd = 0;     // when the running phase of the sequence is due to end, by the authored times
    double sequenceEnd = 0;  // when the last logo is due to end, likewise
    bool isSequenceRunning = false;
    bool hasEndedOnTime = false;
};

// For the events of a logo's animation.
class MirePreloaderController : public Behaviour {
public:
    void OnAnimationStarted() { MirePreloader::OnAnimationStarted(); }
    void OnAnimationStopped() { MirePreloader::OnAnimationStopped(); }
};

// Starts loads by address and tells how far they all are.
class MireAssetPreloader : public Object {
public:
    template <class T>
    void LoadAssetAsync(std::string name) {
        Load(std::move(name), TypeOf<T>());
    }

    bool IsLoading() const { return loadingAssetsCount > 0; }
    int GetPercentLoaded() const;
    Routine WaitUntilLoaded();

private:
    void Load(std::string name, const TypeInfo& type);
    void OnLoaded(std::string_view name, const AssetHandle& handle);

    List<AssetHandle> assetHandles;
    int loadingAssetsCount = 0;
};

}  // namespace MirelightTechnology
