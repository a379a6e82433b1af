#pragma once

#include "engine/navigation/GraphMask.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace engine {
class Mesh;
class NavMeshCut;
}  // namespace engine

namespace hollowmere {

// One pooled cut of the navigation meshes: a box, a sphere or a baked outline.
class GraphCutUnit : public Behaviour {
public:
    static constexpr float Y_SIZE = 0.1f;

    void Assign(SGuid value) { holder = value; }
    SGuid Holder() const { return holder; }

    void UpdateParameters(GraphMask graphMask, Vector3 center, Vector2 size);
    void UpdateParameters(Vector3 center, Vector2 size);
    void UpdateParameters(GraphMask graphMask, Vector3 center, float radius);
    void UpdateParameters(Vector3 center, float radius);
    void UpdateParameters(GraphMask graphMask, Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    // Keeps the previous shape when the outline cannot be made into a mesh.
    void UpdateParameters(Vector3 center, const Ref<WgoPartBakedData::PlannerMeshData>& mesh);
    void ClearCustomMesh();
    void Release();

private:
    REFLECTED(GraphCutUnit);

    Ref<NavMeshCut> Cut();
    void ApplyShape(Vector3 center);

    Ref<Mesh> customCutMesh;  // the outline made for the cut, owned by this unit
    Weak<NavMeshCut> cut;
    SGuid holder;
};

}  // namespace hollowmere
