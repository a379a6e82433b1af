/*
 * Turns knots into a smooth curve and measures it, so that positions can be asked for by share of
 * its length. `Measure` samples the curve and stores the distance covered at each sample; it must
 * run again whenever the knots change. `PlaceOf` uses that table to turn an even parameter into a
 * place among the knots, which `PositionInKnots` evaluates. The container keeps world-space copies
 * of its splines and answers from those.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

constexpr int SAMPLES_PER_SEGMENT = 24;
constexpr float TANGENT_STEP = 0.01f;  // of a segment

Vector3 NearestOnSegment(Vector3 start, Vector3 end, Vector3 point) {
    const Vector3 line = end - start;
    const float squaredLength = line.SqrMagnitude();
    // Coinciding ends would divide by zero.
    return squaredLength > 0 ? Vector3::Lerp(start, end, Vector3::Dot(point - start, line) / squaredLength) : start;
}

}  // namespace

REFLECT(Spline) {
    FIELD(knots);
    FIELD(closed);
    READ_WITH(ReadKnots);
    AFTER_LOAD(Measure);
}

Spline::Spline(List<Vector3> knots, bool closed) : knots(std::move(knots)), closed(closed) { Measure(); }

// A bare list is taken as the knots; for any other node nothing is read and the result is false.
bool Spline::ReadKnots(const Document& node, ReadContext& context) {
    if (node.IsList()) ReadInto(node, knots, context);
    return node.IsList();
}

Vector3 Spline::EvaluatePosition(float t) const {
    return samples.empty() ? knots.FirstOrDefault() : PositionInKnots(PlaceOf(t));
}

Vector3 Spline::EvaluateTangent(float t) const {
    if (samples.empty()) return {};
    // Measures the direction across a small step to both sides. At an end, one side falls just
    // outside the line, where the clamped segment's curve simply continues.
    const float place = PlaceOf(t);
    return (PositionInKnots(place + TANGENT_STEP) - PositionInKnots(place - TANGENT_STEP)).Normalized();
}

SplinePoint Spline::NearestPoint(Vector3 point) const {
    SplinePoint nearest{.position = knots.FirstOrDefault(),
                        .distance = Vector3::Distance(knots.FirstOrDefault(), point)};
    // Searches the straight pieces between samples, so the result lies on a chord close to the
    // curve. On a tie the earlier piece stays.
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample& start = samples[i - 1];
        const Vector3 position = NearestOnSegment(start.position, samples[i].position, point);
        const float distance = Vector3::Distance(position, point);
        if (distance >= nearest.distance) continue;
        const float along = start.distance + Vector3::Distance(start.position, position);
        nearest = {position, Math::InverseLerp(0, Length(), along), distance};
    }
    return nearest;
}

void Spline::Measure() {
    samples.clear();
    if (KnotCount() < 2) return;
    const int segments = closed ? KnotCount() : KnotCount() - 1;
    samples.push_back({knots.First(), 0});
    // Three open knots give 2 segments and 49 samples; closed, they give 3 segments and 73, the
    // last one back at the first knot.
    for (int i = 1; i <= segments * SAMPLES_PER_SEGMENT; ++i) {
        const Vector3 position = PositionInKnots(static_cast<float>(i) / SAMPLES_PER_SEGMENT);
        samples.push_back({position, Length() + Vector3::Distance(samples.back().position, position)});
    }
}

// A closed line goes round; an open one goes on straight beyond its ends.
Vector3 Spline::Knot(int index) const {
    const int last = KnotCount() - 1;
    // Adding the count first keeps index -1 from going negative: with 4 knots it gives 3.
    if (closed) return knots[(index + KnotCount()) % KnotCount()];
    if (index < 0) return knots[0] * 2 - knots[1];
    return index > last ? knots[last] * 2 - knots[last - 1] : knots[index];
}

// `place` counts knots: 1.5 is halfway from the second to the third. A handle is a third as long as its own segment, so
// a short segment beside a long one makes no loop.
Vector3 Spline::PositionInKnots(float place) const {
    // The end of the line belongs to the last segment, with t = 1, instead of starting one that
    // does not exist.
    const int segment = Math::Clamp(Math::FloorToInt(place), 0, KnotCount() - (closed ? 1 : 2));
    const Vector3 start = Knot(segment);
    const Vector3 end = Knot(segment + 1);
    const float handleLength = Vector3::Distance(start, end) / 3;
    const Vector3 startHandle = start + (end - Knot(segment - 1)).Normalized() * handleLength;
    const Vector3 endHandle = end - (Knot(segment + 2) - start).Normalized() * handleLength;

    const float t = place - static_cast<float>(segment);
    const float rest = 1 - t;
    return start * (rest * rest * rest) + startHandle * (3 * rest * rest * t) + endHandle * (3 * rest * t * t) +
           end * (t * t * t);
}

float Spline::PlaceOf(float t) const {
    const float distance = Math::Clamp01(t) * Length();
    // Leaving out the first and last sample keeps `next` and `previous` valid even at distance 0
    // or the full length. Halfway between samples 36 and 37 the place is 36.5 / 24, about 1.52.
    const auto next = std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::distance);
    const auto previous = next - 1;
    const float fraction = Math::InverseLerp(previous->distance, next->distance, distance);
    return (static_cast<float>(previous - samples.begin()) + fraction) / SAMPLES_PER_SEGMENT;
}

REFLECT(SplineContainer, Behaviour) { FIELD(splines); }

const Spline& SplineContainer::InWorld(int index) const {
    const Ref<Transform> transform = GetTransform();
    // Rebuilt only when the transform's version has changed. The knots are transformed and
    // measured anew, because an uneven scale changes lengths by different amounts along the line.
    if (worldVersion != transform->Version()) {
        const auto toWorld = [&](Vector3 knot) { return transform->TransformPoint(knot); };
        worldSplines =
            splines.Map([&](const Spline& local) { return Spline(local.Knots().Map(toWorld), local.IsClosed()); });
        worldVersion = transform->Version();
    }
    return worldSplines[index];
}

}  // namespace engine
