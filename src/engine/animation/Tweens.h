#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class SpriteRenderer;
class Transform;

// Makes and finds tweens. The first argument of a maker is the tween's target; a tween for none does nothing.
namespace Tweens {

// Any value. These have no target until they are given one.
Ref<Tween> Value(float from, float to, float seconds, Callback<void(float)> set);
Ref<Tween> Value(Vector2 from, Vector2 to, float seconds, Callback<void(Vector2)> set);
Ref<Tween> Value(Vector3 from, Vector3 to, float seconds, Callback<void(Vector3)> set);
Ref<Tween> Value(Color from, Color to, float seconds, Callback<void(Color)> set);
// From whatever `get` gives when the tween starts.
Ref<Tween> To(Callback<float()> get, Callback<void(float)> set, float to, float seconds);

// Runs on scaled time unless `SetUnscaled` follows.
Ref<Tween> DelayedCall(float seconds, Callback<> callback);
Ref<Sequence> NewSequence();

Ref<Tween> Move(const Ref<Transform>& transform, Vector3 to, float seconds);
Ref<Tween> LocalMove(const Ref<Transform>& transform, Vector3 to, float seconds);
Ref<Tween> LocalMoveX(const Ref<Transform>& transform, float to, float seconds);
Ref<Tween> LocalMoveY(const Ref<Transform>& transform, float to, float seconds);
// Each angle takes the shorter way.
Ref<Tween> Scale(const Ref<Transform>& transform, Vector3 to, float seconds);
Ref<Tween> Scale(const Ref<Transform>& transform, float to, float seconds);

Ref<Tween> AnchoredMove(const Ref<RectTransform>& rect, Vector2 to, float seconds);
Ref<Tween> AnchoredMoveY(const Ref<RectTransform>& rect, float to, float seconds);
Ref<Tween> SizeDelta(const Ref<RectTransform>& rect, Vector2 to, float seconds);

// A graphic is an image or a text label.
Ref<Tween> Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Ref<Tween> Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Ref<Tween> Fade(const Ref<SpriteRenderer>& renderer, float alpha, float seconds);
Ref<Tween> Colorize(const Ref<Graphic>& graphic, Color to, float seconds);
Ref<Tween> Colorize(const Ref<SpriteRenderer>& renderer, Color to, float seconds);
Ref<Tween> FillAmount(const Ref<Image>& image, float to, float seconds);
Ref<Tween> SliderValue(const Ref<Slider>& slider, float to, float seconds);
// To a normalized position.
Ref<Tween> Scroll(const Ref<ScrollRect>& scroll, Vector2 to, float seconds);
Ref<Tween> ScrollHorizontally(const Ref<ScrollRect>& scroll, float to, float seconds);
Ref<Tween> ScrollVertically(const Ref<ScrollRect>& scroll, float to, float seconds);

// These take a tween, or a target to reach all of its tweens. None is harmless.
void Kill(const Ref<Object>& tweenOrTarget, bool complete = false);
void Complete(const Ref<Object>& tweenOrTarget);
void Pause(const Ref<Object>& tweenOrTarget);
void Play(const Ref<Object>& tweenOrTarget);
bool IsTweening(const Ref<Object>& tweenOrTarget);

// These reach the tweens that exist now; one made after `PauseAll` runs.
void PauseAll();
void PlayAll();

// For the main loop.
void Update(float deltaTime, float unscaledDeltaTime);

}  // namespace Tweens

}  // namespace engine
