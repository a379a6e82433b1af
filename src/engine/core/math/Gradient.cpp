/*
 * Samples colour and opacity from two separate key lists with one shared search, then joins them.
 * Both lists must rise in time, since the search stops at the first key that is not earlier than
 * the time asked for.
 */
#include "engine/core/math/Gradient.h"

#include "engine/core/EnumNames.h"

namespace engine {

REFLECT_ENUM(GradientMode);

namespace {

template <typename Key, typename Value>
Value Sample(const List<Key>& keys, Value Key::* value, float time, GradientMode mode) {
    const int next = keys.FindIndex([&](const Key& key) { return key.time >= time; });
    if (next < 0) return keys.LastOrDefault().*value;
    const Key& to = keys[next];
    // Times before the first key take its value. Fixed, with keys at 0 and 1, gives the key at 1
    // for time 0.3.
    if (next == 0 || mode == GradientMode::Fixed) return to.*value;
    const Key& from = keys[next - 1];
    return from.*value + (to.*value - from.*value) * Math::InverseLerp(from.time, to.time, time);
}

}  // namespace

Gradient Gradient::Between(Color start, Color end) {
    return {.colorKeys = {{start, 0}, {end, 1}}, .alphaKeys = {{start.a, 0}, {end.a, 1}}};
}

Color Gradient::Evaluate(float time) const {
    const Color color = Sample(colorKeys, &GradientColorKey::color, time, mode);
    return color.WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, mode));
}

}  // namespace engine
