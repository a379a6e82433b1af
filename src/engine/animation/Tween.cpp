/*
 * Moves a position along a line of time and turns it into eased progress for Apply, which
 * subclasses use to set values. Advance deals with the delay, MoveTo with state and callbacks, and
 * Show with loops. A sequence is itself a tween: its Apply turns progress back into time and calls
 * MoveTo on its children directly, so they have no clock of their own. Callbacks may kill, restart
 * or reverse a tween, so its state is tested again after them.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Tween::Tween(float duration) : loopDuration(Math::Max(duration, 0.0f)) {}

Ref<Tween> Tween::SetEase(Ease value) {
    ease = value;
    // ProgressAt prefers a curve, so an old one must go for the ease to count.
    easeCurve = {};
    return this;
}

Ref<Tween> Tween::SetEase(Curve value) {
    easeCurve = std::move(value);
    return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
    delay = Math::Max(seconds, 0.0f);
    return this;
}

Ref<Tween> Tween::SetLoops(int count, LoopType type) {
    // A count of 0 becomes 1; any negative count means endless.
    loops = count < 0 ? FOREVER : Math::Max(count, 1);
    loopType = type;
    return this;
}

Ref<Tween> Tween::SetUnscaled(bool value) {
    unscaled = value;
    return this;
}

Ref<Tween> Tween::CountFrom(double time) {
    countFrom = time;
    return this;
}

Ref<Tween> Tween::SetAutoKill(bool value) {
    autoKill = value;
    return this;
}

Ref<Tween> Tween::SetTarget(const Ref<Object>& value) {
    target = value;
    return this;
}

Ref<Tween> Tween::KillOnDisable(const Ref<SceneElement>& element) {
    link = element ? element->GetSceneObject() : nullptr;
    return this;
}

Ref<Tween> Tween::OnStart(Callback<> callback) {
    onStart = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnUpdate(Callback<> callback) {
    onUpdate = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnRewind(Callback<> callback) {
    onRewind = std::move(callback);
    return this;
}

Ref<Tween> Tween::OnKill(Callback<> callback) {
    onKill = std::move(callback);
    return this;
}

// A completed tween has nowhere to go but back.
void Tween::Play() { playing = backwards || !completed; }

void Tween::Pause() { playing = false; }

void Tween::PlayForward() {
    backwards = false;
    Play();
}

void Tween::PlayBackwards() {
    backwards = true;
    Play();
}

void Tween::Restart() {
    if (DropIfTargetIsGone()) return;
    // Play refuses a completed tween, so the state is reset first. The delay is waited for again.
    ReturnToStart();
    PlayForward();
}

void Tween::Seek(float seconds, bool andPlay) {
    // Set before the move, because MoveTo clears it when the jump lands on the end.
    playing = andPlay;
    waited = delay;
    MoveTo(seconds);
}

void Tween::Complete() {
    if (completed || loops == FOREVER) return;
    backwards = false;
    MoveTo(Duration());
}

void Tween::Kill(bool complete) {
    if (complete) Complete();
    // Complete may already have killed the tween through autoKill; OnKill must not follow twice.
    if (DropIfTargetIsGone()) return;
    // Retire clears the callbacks, so this one is copied first. It runs when the tween already
    // tests as inactive.
    const Callback<> report = onKill;
    Retire();
    Guarded(report);
}

float Tween::Duration() const { return loops == FOREVER ? Math::INFINITE : loopDuration * static_cast<float>(loops); }

void Tween::Advance(float seconds) {
    // The delay counts only on the way forward.
    if (backwards) return MoveTo(position - seconds);
    // What is left of the frame after the delay is played: with a delay of 1, 0.9 waited and a
    // frame of 0.25, 0.1 goes to the delay and 0.15 to the position.
    const float wait = Math::Min(seconds, Math::Max(delay - waited, 0.0f));
    const bool isDelayed = waited + seconds < delay;
    waited = isDelayed ? waited + seconds : delay;
    if (!isDelayed) MoveTo(position + seconds - wait);
}

// Any callback may kill the tween. That clears the others, so none of them comes afterwards.
void Tween::MoveTo(float time) {
    if (DropIfTargetIsGone()) return;
    if (!std::exchange(started, true)) {
        // The starting value is read on the first move, after the delay, and only once, even if
        // the tween is restarted.
        Begin();
        Guarded(onStart);
        if (!IsActive()) return;
    }
    position = Math::Clamp(time, 0.0f, Duration());
    const bool rewinds = backwards && position <= 0;
    // A tween of no length is at both ends at once; going backwards, the start wins.
    const bool wasComplete = std::exchange(completed, !rewinds && position >= Duration());
    if (rewinds || (completed && !backwards)) playing = false;

    Show();
    Guarded(onUpdate);
    if (rewinds) Guarded(onRewind);
    // OnComplete belongs to the moment of arrival, so a tween that was complete before does not
    // report again. The update callback may also have restarted it.
    if (wasComplete || !completed || DropIfTargetIsGone()) return;
    Guarded(onComplete);
    // A tween that OnComplete restarted or reversed lives on.
    if (completed && autoKill && !backwards) Kill();
}

// A loop that was left is shown to its end first, so that a sequence misses none of its callbacks.
void Tween::Show() {
    if (loopDuration <= 0) return Apply(backwards ? 0.0f : 1.0f);
    // At the end the division gives one loop too many: 3 loops of 2 seconds end at 6, and 6 / 2 is
    // 3, but the last loop is number 2.
    const int loop = completed ? loops - 1 : Math::FloorToInt(position / loopDuration);
    if (const int left = std::exchange(shownLoop, loop); loop > left) {
        Apply(ProgressAt(left, loopDuration));
        // Back to the start before the next loop, which lets a sequence rewind its children so
        // that they can play again. Yoyo goes on from where the loop ended.
        if (IsActive() && loopType == LoopType::Restart) Apply(0);
    }
    const float time = completed ? loopDuration : position - static_cast<float>(loop) * loopDuration;
    if (IsActive()) Apply(ProgressAt(loop, time));
}

void Tween::ReturnToStart() {
    waited = 0;
    position = 0;
    shownLoop = 0;
    completed = false;
    // Before the first move no starting value has been read, so there is nothing to show.
    if (started) Apply(0);
}

float Tween::ProgressAt(int loop, float time) const {
    // Odd loops run back: 0.5 seconds into loop 1 of a 2-second yoyo is 1 - 0.25 = 0.75.
    const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = returning ? 1 - time / loopDuration : time / loopDuration;
    // Progress is stretched over the curve's own time: 0.5 on a curve that ends at 4 reads it at
    // 2.
    return easeCurve.IsEmpty() ? EvaluateEase(ease, progress) : easeCurve.Evaluate(progress * easeCurve.EndTime());
}

// True for any tween that is over.
bool Tween::DropIfTargetIsGone() {
    // The identity tells a target that was destroyed from one that was never set.
    if (IsActive() && target.Identity() != 0 && !target) Retire();
    return !IsActive();
}

void Tween::Retire() {
    MarkDestroyed();
    onStart = onUpdate = onComplete = onRewind = onKill = nullptr;
}

// Children have their own eases. A linear one here keeps progress * loopDuration equal to the time
// played.
Sequence::Sequence() { ease = Ease::Linear; }

Ref<Sequence> Sequence::Append(const Ref<Tween>& tween) {
    lastAppendTime = loopDuration;
    return Insert(lastAppendTime, tween);
}

Ref<Sequence> Sequence::Join(const Ref<Tween>& tween) { return Insert(lastAppendTime, tween); }

Ref<Sequence> Sequence::Insert(float time, const Ref<Tween>& tween) {
    if (!tween) return this;
    if (started || tween->nested || tween->loops == FOREVER) {
        throw InvalidOperationException(
            "A sequence takes only free tweens that have an end, and only before it starts");
    }
    tween->nested = true;
    // A child must outlive its completion, because loops and backward play use it again.
    tween->autoKill = false;
    // The sequence never calls Advance on a child, so the child's delay is added to its start
    // instead.
    const float start = Math::Max(time, 0.0f) + tween->delay;
    // Behind entries with the same start, so those run in the order they were added.
    entries.insert(std::ranges::upper_bound(entries, start, {}, &Entry::start), {start, tween});
    loopDuration = Math::Max(loopDuration, start + tween->Duration());
    return this;
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    lastAppendTime = loopDuration;
    loopDuration += Math::Max(seconds, 0.0f);
    return this;
}

Ref<Sequence> Sequence::AppendCallback(Callback<> callback) {
    lastAppendTime = loopDuration;
    return InsertCallback(lastAppendTime, std::move(callback));
}

Ref<Sequence> Sequence::InsertCallback(float time, Callback<> callback) {
    // A callback is a tween of no length that completes as soon as the time reaches it.
    return Insert(time, New<Tween>()->OnComplete(std::move(callback)));
}

void Sequence::Apply(float progress) {
    // Equal progress goes forward, so that entries at time 0 run on the first frame.
    if (progress < std::exchange(shownProgress, progress)) {
        MoveBackTo(progress * loopDuration);
    } else {
        MoveForwardTo(progress * loopDuration);
    }
}

void Sequence::MoveForwardTo(float time) {
    const float progress = shownProgress;
    for (const auto& [start, tween] : entries) {
        // A child's callback can move the whole sequence. The outer pass then works with an old
        // time and must end.
        const bool movedByCallback = shownProgress != progress;
        if (start > time || movedByCallback) return;
        if (tween->completed) continue;
        tween->backwards = false;
        // The exact duration is passed on, since time - start can round to just below it and leave
        // the child incomplete.
        tween->MoveTo(time >= start + tween->Duration() ? tween->Duration() : time - start);
    }
}

// Later tweens go back first, so that the earliest one on a value has the last word.
void Sequence::MoveBackTo(float time) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        Tween& tween = *entry->tween;
        // A tween of no length stays at position 0, so only its completed flag shows that it ran.
        const bool hasMoved = tween.position > 0 || tween.completed;
        if (!hasMoved || time > entry->start + tween.Duration()) continue;
        tween.backwards = true;
        // For a child from 1 to 3, time 2 moves it to 1. Time 0.5 gives -0.5, which MoveTo clamps
        // to 0: the child rewinds and can complete again.
        tween.MoveTo(time - entry->start);
    }
}

void Sequence::Retire() {
    Tween::Retire();
    for (const Entry& entry : entries) entry.tween->Retire();
}

}  // namespace engine
