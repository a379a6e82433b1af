/*
 * Evaluates curves through keys and keeps those keys in order. Evaluate first brings an outside
 * time into the range of the keys, then finds the two keys around it and blends them with their
 * tangents. That search relies on rising times, which AddKey keeps up; code that edits `keys`
 * directly must do the same.
 */
#include "engine/core/math/Curve.h"

#include "engine/core/EnumNames.h"
#include "engine/core/math/Math.h"

namespace engine {

REFLECT_ENUM(CurveWrap);

namespace {

// With keys from 0 to 2, time 2.5 becomes 0.5 under Loop, 1.5 under PingPong and 2 under Clamp.
float Wrapped(float time, float start, float end, CurveWrap wrap) {
    if (wrap == CurveWrap::Loop) return start + Math::Repeat(time - start, end - start);
    if (wrap == CurveWrap::PingPong) return start + Math::PingPong(time - start, end - start);
    return Math::Clamp(time, start, end);
}

// Cubic Hermite interpolation.
float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // Checked first, as an infinite tangent would spoil the sum below. The earlier value holds
    // until the next key's time.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float duration = to.time - from.time;
    const float t = (time - from.time) / duration;
    // SmoothStep is the curve with flat tangents; this adds what the tangents contribute, and
    // `duration` turns slopes per unit of time into slopes per segment.
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * to.inTangent);
    return Math::SmoothStep(from.value, to.value, t) + bend * duration;
}

// Equal times give a flat slope rather than a division by zero, as for a lone key that stands in
// for both its neighbours.
float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

Curve Curve::Constant(float startTime, float endTime, float value) { return Linear(startTime, value, endTime, value); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::Evaluate(float time) const {
    if (keys.IsEmpty()) return 0;
    const float start = keys.First().time;
    const float end = keys.Last().time;
    // The end time itself is not wrapped, so a looping curve gives its last value there and starts
    // over just after.
    if (time < start || time > end) time = Wrapped(time, start, end, time < start ? preWrap : postWrap);

    // Strictly later, so a time right on a key starts that key's segment, and a step changes
    // exactly at its key.
    const int next = keys.FindIndex([&](const Keyframe& key) { return key.time > time; });
    if (next < 0) return keys.Last().value;
    return next == 0 ? keys.First().value : Interpolate(keys[next - 1], keys[next], time);
}

int Curve::AddKey(Keyframe key) {
    const int index = keys.CountIf([&](const Keyframe& other) { return other.time < key.time; });
    if (keys.HasIndex(index) && keys[index].time == key.time) return -1;
    keys.Insert(index, key);
    return index;
}

int Curve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    // Only these keys have a new neighbour. Both tangents of each are overwritten, so a step next
    // to the new key becomes smooth.
    for (const int touched : {index - 1, index, index + 1}) {
        if (keys.HasIndex(touched)) SmoothTangents(touched);
    }
    return index;
}

void Curve::SmoothTangents(int index) {
    const float slope = Slope(keys[Math::Max(index - 1, 0)], keys[Math::Min(index + 1, keys.Count() - 1)]);
    keys[index].inTangent = slope;
    keys[index].outTangent = slope;
}

}  // namespace engine
