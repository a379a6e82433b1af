#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Scalar helpers. Angles are in degrees, except for the plain trigonometric functions, which work in radians.
namespace engine::Math {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float INFINITE = std::numeric_limits<float>::infinity();
inline constexpr float MAX_FLOAT = std::numeric_limits<float>::max();
inline constexpr float MIN_FLOAT = std::numeric_limits<float>::lowest();
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();  // the smallest float above zero
inline constexpr int MAX_INT = std::numeric_limits<int>::max();
inline constexpr int MIN_INT = std::numeric_limits<int>::min();

// Vectors closer than this are equal, and one shorter than this has no direction.
inline constexpr float VECTOR_TOLERANCE = 1e-5f;

template <typename A, typename B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a < b ? a : b;
}

template <typename A, typename B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a > b ? a : b;
}

// Unlike std::clamp this is defined for min > max: the lower limit is tested first.
template <typename T, typename Low, typename High>
constexpr std::common_type_t<T, Low, High> Clamp(T value, Low min, High max) {
    if (value < min) return min;
    return value > max ? max : value;
}

template <typename T>
constexpr T Abs(T value) {
    return value <= 0 ? T{} - value : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

inline float Sqrt(float value) { return std::sqrt(value); }
inline float Pow(float base, float exponent) { return std::pow(base, exponent); }
inline float Exp(float exponent) { return std::exp(exponent); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float value) { return std::asin(value); }
inline float Acos(float value) { return std::acos(value); }
inline float Atan(float value) { return std::atan(value); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

inline float Floor(float value) { return std::floor(value); }
inline float Ceil(float value) { return std::ceil(value); }

// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
double Round(double value, int decimals);

// Drops the fraction. NaN gives zero, and what does not fit gives the nearest limit.
int ToInt(double value);
int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Equal within a millionth of the larger value.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

// A critically damped spring that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Wraps into 0..length, negative values included.
float Repeat(float value, float length);
float PingPong(float value, float length);

// The shortest turn from one angle to the other, above -180 and up to 180.
float DeltaAngle(float from, float to);

}  // namespace engine::Math
