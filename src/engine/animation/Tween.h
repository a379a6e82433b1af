#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/math/Curve.h"

namespace engine {

class SceneElement;
class SceneObject;

enum class LoopType { Restart, Yoyo };

// A change over time, made by one of the functions in Tweens.h. It runs by itself from the next tween update, and reads
// its starting value then. Once it is killed, which by default follows completion, handles to it test false and all
// its operations do nothing.
class Tween : public Object {
public:
    static constexpr int FOREVER = -1;

    explicit Tween(float duration = 0);

    Ref<Tween> SetEase(Ease value);
    Ref<Tween> SetEase(Curve value);
    Ref<Tween> SetDelay(float seconds);
    Ref<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
    Ref<Tween> SetUnscaled(bool value = true);
    // On its own clock (unscaled if it is unscaled): counts from then instead of from the start of the frame before the
    // one that first updates it, so that a fade due to begin at an earlier moment ends when it was due, however long
    // the frames in between took. A moment that is still to come counts from the first update.
    Ref<Tween> CountFrom(double time);
    Ref<Tween> SetAutoKill(bool value);
    // What `Tweens::Kill` finds it by. When the target is destroyed the tween ends without any callback.
    Ref<Tween> SetTarget(const Ref<Object>& value);
    // Kills it at the first update that finds the element's object inactive or destroyed.
    Ref<Tween> KillOnDisable(const Ref<SceneElement>& element);

    Ref<Tween> OnStart(Callback<> callback);
    Ref<Tween> OnUpdate(Callback<> callback);
    Ref<Tween> OnComplete(Callback<> callback);
    // It came back to its start.
    Ref<Tween> OnRewind(Callback<> callback);
    // Also follows `OnComplete` when it kills itself.
    Ref<Tween> OnKill(Callback<> callback);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart();
    // Jumps to a time after the delay.
    void Seek(float seconds, bool andPlay = false);
    // Jumps to the end and completes inside this call. An endless tween has no end.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const { return !IsDestroyed(); }
    bool IsPlaying() const { return IsActive() && playing; }
    bool IsComplete() const { return completed; }
    // With all loops, without the delay.
    float Duration() const;
    float Elapsed() const { return position; }

protected:
    // Before the first `Apply`.
    virtual void Begin() {}
    // Shows an eased progress, normally from 0 to 1.
    virtual void Apply(float progress) {}

    float loopDuration;
    Ease ease = Ease::Default;

private:
    friend class Sequence;
    friend class TweenRunner;

    void Advance(float seconds);
    void MoveTo(float time);
    void Show();
    void ReturnToStart();
    float ProgressAt(int loop, float time) const;
    bool DropIfTargetIsGone();
    virtual void Retire();

    Curve easeCurve;
    float delay = 0;
    float waited = 0;
    float position = 0;
    std::optional<double> countFrom;
    int loops = 1;
    int shownLoop = 0;
    LoopType loopType = LoopType::Restart;

    bool playing = true;
    bool backwards = false;
    bool started = false;
    bool completed = false;
    bool unscaled = false;
    bool autoKill = true;
    bool nested = false;  // a sequence drives it

    Weak<Object> target;
    Weak<SceneObject> link;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onRewind;
    Callback<> onKill;
};

// Tweens, waits and callbacks on one line of time. It takes over the tweens it is given: they follow its clock, and end
// with it. The setters of `Tween` give a plain `Ref<Tween>`, so call them last or on a line of their own.
class Sequence final : public Tween {
public:
    Sequence();

    Ref<Sequence> Append(const Ref<Tween>& tween);
    // Starts together with what was appended last.
    Ref<Sequence> Join(const Ref<Tween>& tween);
    Ref<Sequence> Insert(float time, const Ref<Tween>& tween);
    Ref<Sequence> AppendInterval(float seconds);
    Ref<Sequence> AppendCallback(Callback<> callback);
    Ref<Sequence> InsertCallback(float time, Callback<> callback);

private:
    struct Entry {
        float start;
        Ref<Tween> tween;
    };

    void Apply(float progress) override;
    void Retire() override;
    void MoveForwardTo(float time);
    void MoveBackTo(float time);

    std::vector<Entry> entries;  // by start
    float lastAppendTime = 0;
    float shownProgress = 0;
};

}  // namespace engine
