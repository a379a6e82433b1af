#pragma once

#include <cstdint>

#include "engine/core/math/Vector3.h"

namespace engine {

// A sequence of random numbers that depends only on its seed, on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t NextBits();

    // At least 0 and below 1.
    double NextDouble();

    // From 0 to 1, both included.
    float Value();

    // An int range leaves out `max`, and gives `min` when it is empty. A float range includes both ends. Either may
    // run downwards.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t state;
};

// The shared source, for the main thread. It starts differently in every run unless it is given a seed.
namespace Random {

void SetSeed(uint64_t seed);
RandomGenerator& Shared();

inline float Value() { return Shared().Value(); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

// Bits from the operating system, which no seed repeats. Any thread may ask.
uint64_t Entropy();

}  // namespace Random
}  // namespace engine
