#pragma once

#include <vector>

#include "engine/core/List.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Document;
class ReadContext;

struct SplinePoint {
    Vector3 position;
    float t = 0;
    float distance = 0;  // from the point that was asked about
};

// A smooth line through knots. Its parameter runs from 0 to 1 at an even pace along the line.
class Spline {
public:
    Spline() = default;
    explicit Spline(List<Vector3> knots, bool closed = false);

    const List<Vector3>& Knots() const { return knots; }
    int KnotCount() const { return knots.Count(); }
    bool IsClosed() const { return closed; }

    float Length() const { return samples.empty() ? 0 : samples.back().distance; }
    Vector3 EvaluatePosition(float t) const;
    // Of length 1; zero on a line without length.
    Vector3 EvaluateTangent(float t) const;
    SplinePoint NearestPoint(Vector3 point) const;

private:
    REFLECTED(Spline);

    struct Sample {
        Vector3 position;
        float distance;  // along the line
    };

    bool ReadKnots(const Document& node, ReadContext& context);
    void Measure();
    Vector3 Knot(int index) const;
    Vector3 PositionInKnots(float place) const;
    float PlaceOf(float t) const;

    List<Vector3> knots;
    bool closed = false;
    std::vector<Sample> samples;
};

// Splines in the local space of an object. Its operations are in world space; a bad index throws.
class SplineContainer : public Behaviour {
public:
    const List<Spline>& Splines() const { return splines; }
    int SplineCount() const { return splines.Count(); }

    float CalculateLength(int index = 0) const { return InWorld(index).Length(); }
    Vector3 EvaluatePosition(int index, float t) const { return InWorld(index).EvaluatePosition(t); }
    Vector3 EvaluateTangent(int index, float t) const { return InWorld(index).EvaluateTangent(t); }
    SplinePoint NearestPoint(int index, Vector3 point) const { return InWorld(index).NearestPoint(point); }

private:
    REFLECTED(SplineContainer);

    const Spline& InWorld(int index) const;

    List<Spline> splines;
    mutable List<Spline> worldSplines;
    mutable uint32_t worldVersion = 0;
};

}  // namespace engine
