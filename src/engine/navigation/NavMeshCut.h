#pragma once

#include "engine/navigation/GraphModifier.h"

namespace engine {

// Only the outline seen from above is cut, so the three round shapes differ in nothing but their height.
enum class CutShape { Box, Circle, Sphere, Capsule, Mesh };

enum class RadiusExpansionMode { DontExpand, ExpandByAgentRadius };

// Takes a shape out of the navigation meshes, on the floor that it stands on or hangs low over.
class NavMeshCut : public GraphModifier {
public:
    CutShape shape = CutShape::Box;
    Vector2 rectangleSize{1, 1};  // x and z
    float circleRadius = 1;
    float height = 1;
    float meshScale = 1;
    RadiusExpansionMode radiusExpansionMode = RadiusExpansionMode::ExpandByAgentRadius;

    // Three indices make a triangle; one that names no vertex throws.
    void SetMesh(List<Vector3> vertices, List<int> triangles);
    void ClearMesh() { SetMesh({}, {}); }

protected:
    Settings CurrentSettings() const override;
    detail::Stamp MakeStamp(const Matrix4& pose) const override;

private:
    REFLECTED(NavMeshCut);

    std::vector<detail::Footprint> MakeFootprints(const Matrix4& pose) const;
    std::vector<detail::Footprint> MakeMeshFootprints(const Matrix4& pose) const;

    List<Vector3> meshVertices;
    List<int> meshTriangles;
    int meshRevision = 0;
};

}  // namespace engine
