#include "engine/animation/Ease.h"

#include "engine/core/EnumNames.h"
#include "engine/core/math/Math.h"

namespace engine {

REFLECT_ENUM(Ease);

namespace {

// From `InSine` on, the eases come in threes: in, out and in-out of one shape.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int SIDE_COUNT = 3;

constexpr float BACK_OVERSHOOT = 1.70158f;  // swings a tenth past the end
constexpr float ELASTIC_PERIOD = 0.3f;

// A fall and three hops, each half as long as the one before.
float BounceOut(float t) {
    constexpr float SPAN = 2.75f;  // in units of the first fall
    const float x = t * SPAN;
    const auto hop = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 0.5f);
    if (x < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

float EaseIn(Shape shape, float t) {
    switch (shape) {
        case Shape::Sine: return 1 - Math::Cos(t * Math::PI / 2);
        case Shape::Quad: return t * t;
        case Shape::Cubic: return t * t * t;
        case Shape::Quart: return Math::Pow(t, 4);
        case Shape::Quint: return Math::Pow(t, 5);
        case Shape::Expo: return Math::Pow(2, 10 * (t - 1));
        case Shape::Circ: return 1 - Math::Sqrt(1 - t * t);
        case Shape::Elastic: return EaseIn(Shape::Expo, t) * Math::Cos((t - 1) * 2 * Math::PI / ELASTIC_PERIOD);
        case Shape::Back: return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
        case Shape::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1 || ease == Ease::Linear) return Math::Clamp01(progress);
    if (ease == Ease::Default) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / SIDE_COUNT);
    const auto side = static_cast<Side>(index % SIDE_COUNT);
    if (side == Side::In) return EaseIn(shape, progress);
    if (side == Side::Out) return 1 - EaseIn(shape, 1 - progress);
    return progress < 0.5f ? EaseIn(shape, 2 * progress) / 2 : 1 - EaseIn(shape, 2 - 2 * progress) / 2;
}

}  // namespace engine
