/*
 * Derives every random value from NextBits, which advances the state, so each draw shifts all
 * later ones. The functions in Random draw from one generator, which Shared creates from Entropy
 * on first use and SetSeed replaces.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

// SplitMix64.
uint64_t RandomGenerator::NextBits() {
    state += 0x9E3779B97F4A7C15;
    uint64_t bits = state;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// A double holds 53 bits exactly, so the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

float RandomGenerator::Value() {
    constexpr float LARGEST_24_BITS = 0xFFFFFF;
    return static_cast<float>(NextBits() >> 40) / LARGEST_24_BITS;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    // The span of two ints can overflow an int. Range(5, 2) has span -3 and offsets 0 to 2, giving
    // 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    const int64_t offset = NextBits() % Math::Abs(span);
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    // In floats the sum could round to just beyond an end.
    return static_cast<float>(min + (double{max} - min) * Value());
}

void Random::SetSeed(uint64_t seed) { Shared() = RandomGenerator(seed); }

RandomGenerator& Random::Shared() {
    static RandomGenerator generator(Entropy());
    return generator;
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::PI);
    // Area grows with the radius squared; without the root, points would crowd the centre.
    return Vector2(Math::Cos(angle), Math::Sin(angle)) * Math::Sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so a uniform height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::PI);
    const float radius = Math::Sqrt(1 - height * height);
    return {radius * Math::Cos(angle), height, radius * Math::Sin(angle)};
}

uint64_t Random::Entropy() {
    thread_local std::random_device device;
    return uint64_t{device()} << 32 | device();
}

}  // namespace engine
