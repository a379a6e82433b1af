/*
 * Supplies the scalar rounding, blending and wrapping that the curve, colour and box code builds
 * on. Conversions to integers go through Saturate, and the angle and ping-pong helpers through
 * Repeat, so a change to either reaches them all.
 */
#include "engine/core/math/Math.h"

#include "engine/core/math/Vector2.h"

namespace engine::Math {

namespace {

template <typename Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Casting a double that does not fit is undefined. The largest int64_t rounds up to 2^63 as a
    // double, so the test must include equality.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A scaled value that overflows is returned unrounded. Negative decimals work too: 1234 with
    // -2 gives 1200.
    return std::isfinite(scaled) ? std::nearbyint(scaled) / scale : value;
}

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// The first test lets equal infinities match, since their difference is NaN.
bool Approximately(float a, float b) { return a == b || Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), EPSILON * 8); }

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative `maxDelta` moves away from the target.
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector2 alongX(velocity, 0);
    const Vector2 next = Vector2::SmoothDamp({current, 0}, {target, 0}, alongX, smoothTime, maxSpeed, deltaTime);
    velocity = alongX.x;
    return next.x;
}

float Repeat(float value, float length) {
    // Floor lifts negative values: -1 in 360 gives 359. Rounding can still produce `length`
    // itself.
    return length == 0 ? 0 : Clamp(value - Floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) { return length - Abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

}  // namespace engine::Math
