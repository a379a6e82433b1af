#pragma once

#include "engine/core/List.h"

namespace engine {

// The tangents are slopes, in value per unit of time. An infinite one makes its segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// What a curve does outside the times of its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

// A value over time: cubic segments through keys.
struct Curve {
    List<Keyframe> keys;  // by rising time
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // A curve without keys gives 0.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.IsEmpty(); }
    float EndTime() const { return keys.LastOrDefault().time; }

    // Both return the key's index, or -1 when there is a key at that time already. The second form smooths the
    // tangents of the key and its neighbours.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);

    // Gives a key the slope of the line between its neighbours.
    void SmoothTangents(int index);

    bool operator==(const Curve&) const = default;
};

}  // namespace engine
