/*
 * Drives one NavMeshCut component from the three kinds of shape a cut can have. Each
 * UpdateParameters overload first sets the shape's own fields and then goes through ApplyShape,
 * which places, enables and refreshes the cut. Release switches the component off but keeps it, so
 * the unit can be used again.
 */
#include "game/navigation/graphs/GraphCutUnit.h"

#include "engine/navigation/NavMeshCut.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace hollowmere {

REFLECT(GraphCutUnit, Behaviour) { FIELD(cut); }

// Uses the remembered component, then one already on the object, and adds one only if both are
// absent.
Ref<NavMeshCut> GraphCutUnit::Cut() {
    if (!cut) cut = GetComponent<NavMeshCut>();
    if (!cut) cut = GetSceneObject()->AddComponent<NavMeshCut>();
    return cut.Get();
}

void GraphCutUnit::ApplyShape(Vector3 center) {
    const Ref<NavMeshCut> navMeshCut = Cut();
    GetTransform()->SetPosition(center);
    // The transform carries the position; a centre offset as well would shift the cut twice.
    navMeshCut->center = Vector3::ZERO;
    navMeshCut->height = Y_SIZE;
    navMeshCut->SetEnabled(true);
    // Has to stay last, so that the refresh sees the complete shape.
    navMeshCut->ForceUpdate();
}

void GraphCutUnit::UpdateParameters(GraphMask graphMask, Vector3 center, Vector2 size) {
    // Set before delegating, because the other overload ends with the refresh.
    Cut()->graphMask = graphMask;
    UpdateParameters(center, size);
}

void GraphCutUnit::UpdateParameters(Vector3 center, Vector2 size) {
    ClearCustomMesh();
    Cut()->shape = CutShape::Box;
    Cut()->rectangleSize = size;
    ApplyShape(center);
}

void GraphCutUnit::UpdateParameters(GraphMask graphMask, Vector3 center, float radius) {
    Cut()->graphMask = graphMask;
    UpdateParameters(center, radius);
}

void GraphCutUnit::UpdateParameters(Vector3 center, float radius) {
    ClearCustomMesh();
    Cut()->shape = CutShape::Sphere;
    Cut()->circleRadius = radius;
    ApplyShape(center);
}

void GraphCutUnit::UpdateParameters(GraphMask graphMask, Vector3 center,
                                    const Ref<WgoPartBakedData::PlannerMeshData>& mesh) {
    Cut()->graphMask = graphMask;
    UpdateParameters(center, mesh);
}

void GraphCutUnit::UpdateParameters(Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& plannerMeshData) {
    Ref<Mesh> outline;
    // The name includes the holder, so Assign has to come before this call.
    const std::string meshName = Format("PlannerCut_{0}_{1}", holder, plannerMeshData ? plannerMeshData->hash : 0);
    if (!WgoPartBakedData::TryCreateMesh(plannerMeshData, meshName, outline)) return;

    // The old outline goes only once the new mesh exists, which is what preserves the shape on
    // failure.
    ClearCustomMesh();
    const Ref<NavMeshCut> navMeshCut = Cut();
    const MeshData& data = outline->Data();
    List<Vector3> vertices;
    for (Vector3 vertex : data.positions) vertices.Add(vertex);
    List<int> triangles;
    for (int index : data.Triangles()) triangles.Add(index);
    navMeshCut->SetMesh(std::move(vertices), std::move(triangles));
    customCutMesh = outline;
    navMeshCut->shape = CutShape::Mesh;
    navMeshCut->meshScale = 1;
    ApplyShape(center);
}

void GraphCutUnit::ClearCustomMesh() {
    // A set customCutMesh marks that the cut holds an outline, so boxes and spheres skip the
    // clearing.
    if (!customCutMesh) return;
    customCutMesh = nullptr;
    Cut()->ClearMesh();
}

void GraphCutUnit::Release() {
    holder = SGuid::Empty();
    ClearCustomMesh();
    Cut()->SetEnabled(false);
}

}  // namespace hollowmere
