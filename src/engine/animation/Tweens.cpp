/*
 * Makes the ready-made tweens and drives those that run by themselves. The factory functions
 * reduce to StartValue, which wraps a getter and a setter in a ValueTween, or to a plain tween or
 * sequence; TweenRunner::Add then puts the result on one shared list. Update steps through that
 * list on the scaled or unscaled clock and afterwards drops what was killed or taken over by a
 * sequence. The functions that act on a tween or target look it up through Matching and work on a
 * separate list, so callbacks may start or kill tweens meanwhile.
 */
#include "engine/animation/Tweens.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"

namespace engine {

// Keeps the tweens that run by themselves, in the order they were made.
class TweenRunner {
public:
    template <class T>
    static Ref<T> Add(const Ref<T>& tween) {
        Running().Add(tween);
        return tween;
    }

    static List<Ref<Tween>> All() { return Running().FindAll(IsFree); }

    static List<Ref<Tween>> Matching(const Ref<Object>& tweenOrTarget) {
        // Many tweens have no target, and a null must not match them.
        if (!tweenOrTarget) return {};
        // A tween given directly is returned even if it is nested in a sequence; the search by
        // target finds only free ones.
        if (const Ref<Tween> tween = As<Tween>(tweenOrTarget)) return {tween};
        return Running().FindAll(
            [&](const Ref<Tween>& tween) { return IsFree(tween) && tween->target == tweenOrTarget; });
    }

    static void Update(float deltaTime, float unscaledDeltaTime) {
        const int count = Running().Count();  // those made by a callback wait for the next update
        for (int i = 0; i < count; ++i) {
            // A reference of its own, since a callback may add to the list and move its elements,
            // or let go of the last other handle.
            const Ref<Tween> tween = Running()[i];
            // An earlier callback in this same pass may have killed the tween or put it in a
            // sequence.
            if (!IsFree(tween)) continue;
            const bool succeeded = Guarded([&] { Step(*tween, tween->unscaled ? unscaledDeltaTime : deltaTime); });
            // A tween that fails is ended without OnKill; otherwise it would fail again in each
            // update.
            if (!succeeded) tween->Retire();
        }
        // Removed only after the pass, so that the indices above stay valid.
        Running().RemoveAll(std::not_fn(IsFree));
    }

private:
    static List<Ref<Tween>>& Running() {
        // Never deleted, so the list is still there for code that runs while static objects are
        // destroyed.
        static auto& running = *new List<Ref<Tween>>;
        return running;
    }

    static bool IsFree(const Ref<Tween>& tween) { return tween && !tween->nested; }

    static void Step(Tween& tween, float seconds) {
        // The target comes first: if it is gone the tween ends silently, while a link that became
        // inactive ends it with OnKill. Both are tested for paused tweens too.
        if (tween.DropIfTargetIsGone()) return;
        // The identity is 0 for a tween that was never linked, which must not be taken for one
        // whose object is gone.
        if (tween.link.Identity() != 0 && !(tween.link && tween.link->IsActiveInHierarchy())) return tween.Kill();
        if (tween.playing) tween.Advance(SecondsToAdvance(tween, seconds));
    }

    static float SecondsToAdvance(Tween& tween, float frameSeconds) {
        if (!tween.countFrom) return frameSeconds;
        const double now = tween.unscaled ? Time::UnscaledTimeAsDouble() : Time::NowAsDouble();
        // Used up by the first step; later ones count the frame time. A tween that counts from 10
        // and is first stepped at 10.4 gets 0.4 seconds, however short the frame was.
        const double since = now - *std::exchange(tween.countFrom, std::nullopt);
        // A moment still to come would give a negative step, so it counts as 0.
        return static_cast<float>(std::max(since, 0.0));
    }
};

namespace {

template <class T>
T Between(T from, T to, float progress) {
    return from + (to - from) * progress;
}

// Reads its start through one callback and writes through the other. Because the read waits for
// the first move, a tween later in a sequence begins at the value that the one before it left.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(Callback<T()> get, Callback<void(T)> set, T to, float seconds)
        : Tween(seconds), get(std::move(get)), set(std::move(set)), to(to) {}

private:
    void Begin() override { from = get(); }
    // The end value is set as given, since from + (to - from) can miss it by rounding. An ease
    // that goes beyond 1 is passed through and overshoots.
    void Apply(float progress) override { set(progress == 1 ? to : Between(from, to, progress)); }

    Callback<T()> get;
    Callback<void(T)> set;
    T from{};
    T to;
};

template <class T>
Ref<Tween> StartValue(Callback<T()> get, Callback<void(T)> set, T to, float seconds) {
    return TweenRunner::Add<Tween>(New<ValueTween<T>>(std::move(get), std::move(set), to, seconds));
}

template <class T>
Ref<Tween> StartFrom(T from, T to, float seconds, Callback<void(T)> set) {
    // The start is fixed when the tween is made, unlike that of a property, which is read when it
    // begins.
    return StartValue<T>({Unowned, [from] { return from; }}, std::move(set), to, seconds);
}

// `get` and `set` are methods of the target, or functions that take it first.
template <class Target, class Get, class Set, class T>
Ref<Tween> StartProperty(const Ref<Target>& target, Get get, Set set, T to, float seconds) {
    if (!target) {
        // A killed tween instead of null lets callers chain setters without a test. It is never
        // put on the list, so callbacks set on it do not run.
        const Ref<Tween> nothing = New<Tween>();
        nothing->Kill();
        return nothing;
    }
    // A bare pointer, so a tween does not keep its target alive. This relies on SetTarget below:
    // MoveTo ends the tween when the target is gone, before it reads or writes.
    Target* object = target.Get();
    // std::invoke takes a method, a data member or a function alike, which is why a plain field
    // such as SpriteRenderer::color can be given as the getter.
    const auto read = [object, get] { return std::invoke(get, *object); };
    const auto write = [object, set](T value) { std::invoke(set, *object, value); };
    return StartValue<T>({object, read}, {object, write}, to, seconds)->SetTarget(target);
}

// One axis of a vector property; the others stay free for other tweens.
template <class Target, class Get, class Set>
Ref<Tween> StartAxis(const Ref<Target>& target, Get get, Set set, int axis, float to, float seconds) {
    const auto read = [=](Target& object) -> float { return std::invoke(get, object)[axis]; };
    const auto write = [=](Target& object, float value) {
        // The vector is read anew for each write. If x is set to 5 while another tween has brought
        // y to 7, the result is (5, 7) and not an old y.
        auto vector = std::invoke(get, object);
        vector[axis] = value;
        std::invoke(set, object, vector);
    };
    return StartProperty(target, read, write, to, seconds);
}

constexpr int X = 0;
constexpr int Y = 1;

}  // namespace

namespace Tweens {

// The Value functions set no target, so the functions below find these tweens only by their handle
// unless the caller adds one with SetTarget.
Ref<Tween> Value(float from, float to, float seconds, Callback<void(float)> set) {
    return StartFrom(from, to, seconds, std::move(set));
}

Ref<Tween> Value(Vector2 from, Vector2 to, float seconds, Callback<void(Vector2)> set) {
    return StartFrom(from, to, seconds, std::move(set));
}

Ref<Tween> Value(Vector3 from, Vector3 to, float seconds, Callback<void(Vector3)> set) {
    return StartFrom(from, to, seconds, std::move(set));
}

Ref<Tween> Value(Color from, Color to, float seconds, Callback<void(Color)> set) {
    return StartFrom(from, to, seconds, std::move(set));
}

Ref<Tween> To(Callback<float()> get, Callback<void(float)> set, float to, float seconds) {
    return StartValue(std::move(get), std::move(set), to, seconds);
}

Ref<Tween> DelayedCall(float seconds, Callback<> callback) {
    // The wait is the tween's duration and not its delay, so Complete makes the call at once, and
    // Kill without completing drops it.
    return TweenRunner::Add(New<Tween>(seconds))->OnComplete(std::move(callback));
}

// It starts with the next update and takes no more tweens from then on, so it has to be filled
// before that. An empty one completes and is killed there.
Ref<Sequence> NewSequence() { return TweenRunner::Add(New<Sequence>()); }

Ref<Tween> Move(const Ref<Transform>& transform, Vector3 to, float seconds) {
    return StartProperty(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Ref<Tween> LocalMove(const Ref<Transform>& transform, Vector3 to, float seconds) {
    return StartProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Ref<Tween> LocalMoveX(const Ref<Transform>& transform, float to, float seconds) {
    // Can run together with LocalMoveY on the same transform, but not with LocalMove, which writes
    // both axes.
    return StartAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, X, to, seconds);
}

Ref<Tween> LocalMoveY(const Ref<Transform>& transform, float to, float seconds) {
    return StartAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, Y, to, seconds);
}

Ref<Tween> Scale(const Ref<Transform>& transform, Vector3 to, float seconds) {
    return StartProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Ref<Tween> Scale(const Ref<Transform>& transform, float to, float seconds) {
    // The same factor on each axis: 2 becomes (2, 2, 2).
    return Scale(transform, Vector3::ONE * to, seconds);
}

Ref<Tween> AnchoredMove(const Ref<RectTransform>& rect, Vector2 to, float seconds) {
    return StartProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Ref<Tween> AnchoredMoveY(const Ref<RectTransform>& rect, float to, float seconds) {
    return StartAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Y, to, seconds);
}

Ref<Tween> SizeDelta(const Ref<RectTransform>& rect, Vector2 to, float seconds) {
    return StartProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Ref<Tween> Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
    return StartProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Ref<Tween> Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return StartProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Ref<Tween> Fade(const Ref<SpriteRenderer>& renderer, float alpha, float seconds) {
    const auto get = [](SpriteRenderer& object) { return object.color.a; };
    // Only the alpha is written, so other changes to the color are kept.
    const auto set = [](SpriteRenderer& object, float value) { object.color.a = value; };
    return StartProperty(renderer, get, set, alpha, seconds);
}

Ref<Tween> Colorize(const Ref<Graphic>& graphic, Color to, float seconds) {
    return StartProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Ref<Tween> Colorize(const Ref<SpriteRenderer>& renderer, Color to, float seconds) {
    // Writes the whole color with its alpha. Next to a Fade on the same renderer, the tween made
    // later has the last word in each update.
    const auto set = [](SpriteRenderer& object, Color value) { object.color = value; };
    return StartProperty(renderer, &SpriteRenderer::color, set, to, seconds);
}

Ref<Tween> FillAmount(const Ref<Image>& image, float to, float seconds) {
    return StartProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Ref<Tween> SliderValue(const Ref<Slider>& slider, float to, float seconds) {
    return StartProperty(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

Ref<Tween> Scroll(const Ref<ScrollRect>& scroll, Vector2 to, float seconds) {
    const auto get = [](ScrollRect& object) { return object.NormalizedPosition(); };
    const auto set = [](ScrollRect& object, Vector2 value) { object.SetNormalizedPosition(value); };
    return StartProperty(scroll, get, set, to, seconds);
}

Ref<Tween> ScrollHorizontally(const Ref<ScrollRect>& scroll, float to, float seconds) {
    return StartProperty(scroll, &ScrollRect::HorizontalNormalizedPosition,
                         &ScrollRect::SetHorizontalNormalizedPosition, to, seconds);
}

Ref<Tween> ScrollVertically(const Ref<ScrollRect>& scroll, float to, float seconds) {
    return StartProperty(scroll, &ScrollRect::VerticalNormalizedPosition, &ScrollRect::SetVerticalNormalizedPosition,
                         to, seconds);
}

void Kill(const Ref<Object>& tweenOrTarget, bool complete) {
    // A tween that an earlier callback in this loop has killed is still held by the list, and
    // killing it again does nothing. An endless one is killed without completing even if complete
    // is true.
    for (const Ref<Tween>& tween : TweenRunner::Matching(tweenOrTarget)) tween->Kill(complete);
}

void Complete(const Ref<Object>& tweenOrTarget) {
    // Tweens with autoKill are also killed by this; endless ones stay as they are.
    for (const Ref<Tween>& tween : TweenRunner::Matching(tweenOrTarget)) tween->Complete();
}

void Pause(const Ref<Object>& tweenOrTarget) {
    for (const Ref<Tween>& tween : TweenRunner::Matching(tweenOrTarget)) tween->Pause();
}

void Play(const Ref<Object>& tweenOrTarget) {
    for (const Ref<Tween>& tween : TweenRunner::Matching(tweenOrTarget)) tween->Play();
}

bool IsTweening(const Ref<Object>& tweenOrTarget) {
    // A tween still waiting for its delay counts as playing, a paused one does not.
    return TweenRunner::Matching(tweenOrTarget).Any([](const Ref<Tween>& tween) { return tween->IsPlaying(); });
}

void PauseAll() {
    // Reaches only the tweens that exist now; those made later run.
    for (const Ref<Tween>& tween : TweenRunner::All()) tween->Pause();
}

void PlayAll() {
    // Also resumes tweens that were paused one by one. Completed ones stay at rest unless they are
    // set to go backwards.
    for (const Ref<Tween>& tween : TweenRunner::All()) tween->Play();
}

void Update(float deltaTime, float unscaledDeltaTime) { TweenRunner::Update(deltaTime, unscaledDeltaTime); }

}  // namespace Tweens

}  // namespace engine
