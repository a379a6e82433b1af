/*
 * Declares the behaviour, clip asset and track behind world label captions: the asset keeps the
 * authored settings, and the playables it hands out carry the runtime state in the private
 * members.
 */
#pragma once

#include "engine/animation/Timeline.h"
#include "engine/core/math/Curve.h"
#include "game/Prelude.h"

namespace engine {
class WorldText;
}

namespace hollowmere {

class CinematicsTextWidget;
class CinematicsTextWidgetData;

// A localized caption shown over the world label bound to its track, fading in and out.
class TimelineTextBehaviour : public ClipBehaviour {
public:
    std::string localeId;
    // The alpha is the caption's full strength, which fade and clip weight then scale.
    Color color = Color::WHITE;
    float fadeDuration = 0.5f;  // seconds
    Curve fadeInEase = Curve::Linear(0, 0, 1, 1);
    Curve fadeOutEase = Curve::Linear(0, 1, 1, 0);

    float GetFadeMultiplier(const ClipFrame& frame) const;
    void ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) override;
    void OnBehaviourPause(const ClipFrame&) override;
    // Unlike a pause, a stop cleans up even when no caption was shown.
    void OnGraphStop() override { CleanupUiWidget(); }

private:
    REFLECTED(TimelineTextBehaviour);

    void ProcessFrameUi(Color fadedColor);
    bool EnsureUiWidget();
    void SyncWorldLayoutToData();
    void CleanupUiWidget();
    void HideBoundWorldText();

    bool isInitialized = false;
    // Weak, so neither the label nor the widget is kept alive from here, and each use has to check
    // for null.
    Weak<WorldText> boundText;
    Weak<CinematicsTextWidget> uiWidget;
    // Shared with the widget drawn from it, and dropped together with it.
    Ref<CinematicsTextWidgetData> uiWidgetData;
};

class TimelineTextClip : public ClipAsset {
public:
    Ref<ClipBehaviour> CreatePlayable(const Ref<TimelineDirector>& director) override;

private:
    REFLECTED(TimelineTextClip);

    Ref<TimelineTextBehaviour> behaviour;
};

// Binds its clips to a world text label.
class TimelineTextTrack : public TimelineTrack {
public:
    const TypeInfo* BindingType() const override;

private:
    REFLECTED(TimelineTextTrack);
};

}  // namespace hollowmere
