/*
 * Turns a row of world points into a textured band of quads. The derived classes say where the
 * points are: the line takes them from its stored positions, the trail from marks that it drops
 * after a frame and lets expire. Bounds and drawing both ask for the points afresh, so no geometry
 * is cached that could go stale.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/pipeline/DrawList.h"

namespace engine {
namespace {

// For each point, the share of the whole length that lies before it.
std::vector<float> SharesOfLength(const std::vector<Vector3>& points) {
    // Adds up the distances from the first point on. Points at 0, 1 and 4 along a line give 0, 1
    // and 4, which the division turns into 0, 0.25 and 1.
    std::vector<float> shares{0};
    for (size_t index = 1; index < points.size(); ++index) {
        shares.push_back(shares.back() + Vector3::Distance(points[index - 1], points[index]));
    }
    // The lower limit avoids a division by zero when the points coincide.
    const float length = std::max(shares.back(), Math::VECTOR_TOLERANCE);
    for (float& share : shares) share /= length;
    return shares;
}

// An inner point takes the direction from the point before it to the one after, so the two quads
// that meet there share an edge. The first and last point use their one neighbour.
Vector3 DirectionAt(const std::vector<Vector3>& points, size_t index) {
    return points[std::min(index + 1, points.size() - 1)] - points[std::max<size_t>(index, 1) - 1];
}

}  // namespace

REFLECT(RibbonRenderer, Renderer) {
    FIELD(startWidth);
    FIELD(endWidth);
    FIELD(startColor);
    FIELD(endColor);
}

REFLECT(LineRenderer, RibbonRenderer) {
    FIELD(positions);
    FIELD(useWorldSpace);
    FIELD(loop);
}

REFLECT(TrailRenderer, RibbonRenderer) {
    FIELD(time);
    FIELD(minVertexDistance);
    FIELD(emitting);
}

Bounds RibbonRenderer::GetBounds() const {
    const std::vector<Vector3> points = WorldPoints();
    Bounds bounds(points.empty() ? GetTransform()->Position() : points.front(), Vector3::ZERO);
    for (const Vector3 point : points) bounds.Encapsulate(point);
    bounds.Expand(std::max(startWidth, endWidth));
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list) {
    const std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    const std::vector<float> shares = SharesOfLength(points);
    const Vector3 normal = -list.GetView().forward;

    // `side` is 0 for one edge of the band and 1 for the other.
    const auto vertexAt = [&](size_t index, float side) {
        const float share = shares[index];
        // At right angles to both the path and the view, which turns the flat side to the camera.
        // A width of 0.2 then puts the edges at -0.1 and 0.1 from the point.
        const Vector3 across = Vector3::Cross(DirectionAt(points, index), normal).Normalized();
        const Vector3 position = points[index] + across * (Math::Lerp(startWidth, endWidth, share) * (side - 0.5f));
        return gl::WorldVertex{position, normal, Color::Lerp(startColor, endColor, share), {share, side}};
    };
    list.BeginQuads(this, nullptr, points[points.size() / 2]);
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        list.AddQuad({vertexAt(index, 0), vertexAt(index, 1), vertexAt(index + 1, 1), vertexAt(index + 1, 0)});
    }
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    for (const Vector3 position : positions.Items()) {
        points.push_back(useWorldSpace ? position : GetTransform()->TransformPoint(position));
    }
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    if (emitting) points.push_back(GetTransform()->Position());
    // Read from newest to oldest, so that the start width and colour stay at the object.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) points.push_back(mark->position);
    return points;
}

void TrailRenderer::OnAfterFrame() {
    // Marks expire even while nothing is emitted, so a trail that stops emitting still runs out.
    std::erase_if(marks, [this](const Mark& mark) { return Time::Now() - mark.madeAt > time; });
    const Vector3 position = GetTransform()->Position();
    if (emitting && (marks.empty() || Vector3::Distance(marks.back().position, position) >= minVertexDistance)) {
        marks.push_back({position, Time::Now()});
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

}  // namespace engine
