/*
 * Feeds navigation mesh cuts from four kinds of source: a box collider, a sphere collider, a mesh
 * filter and the baked planner mesh of a part. Bakable sources switch their object off on creation
 * and are switched on again by OnCustomNavMeshCutSpawn. Sources inside a temporary preview keep
 * their cut disabled. The planner variant also listens to the part's state changes and rebuilds
 * its cut from a mesh cached per state hash.
 */
#include "game/navigation/graphs/CustomNavMeshCutBakeSourceBase.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

REFLECT_ENUM(NavMeshCutMeshFilter::NavMeshCutMeshFilterMode);

REFLECT(CustomNavMeshCutBakeSourceBase, Behaviour, ICustomNavMeshCut) { FIELD(bakable); }

REFLECT(NavMeshCutBoxCustom, CustomNavMeshCutBakeSourceBase) {
    FIELD(navmeshCut);
    FIELD(boxCollider);
    FIELD(dontUseCut);
    FIELD(radiusExpansionMode);
}

REFLECT(NavMeshCutSphereCustom, CustomNavMeshCutBakeSourceBase) {
    FIELD(navmeshCut);
    FIELD(sphereCollider);
    FIELD(dontUseCut);
}

REFLECT(NavMeshCutMeshFilter, CustomNavMeshCutBakeSourceBase) {
    FIELD(mode);
    FIELD(navmeshCut);
    FIELD(meshFilter);
    FIELD(editableMesh);
}

// The mesh cache and the subscription are not listed, as they are runtime state that is built up
// again while the component lives.
REFLECT(NavMeshCutPlannerMesh, CustomNavMeshCutBakeSourceBase) {
    FIELD(navmeshCut);
    FIELD(wgoPart);
    FIELD(dontUseCut);
}

namespace {

// Looks the component up on the same object only when the field is empty, then stores it, so an
// assigned cut takes precedence. The result is null when neither exists.
template <class Cut>
Ref<NavMeshCut> FindCut(Cut& source) {
    if (!source.navmeshCut) source.navmeshCut = source.template GetComponent<NavMeshCut>();
    return source.navmeshCut.Get();
}

// Copies positions and triangle indices into lists that the cut takes over, so the source mesh is
// left untouched. A null mesh clears the cut instead of leaving the previous outline in place.
void SetCutMesh(const Ref<NavMeshCut>& cut, const Ref<Mesh>& mesh) {
    if (!mesh) {
        cut->ClearMesh();
        return;
    }
    const MeshData& data = mesh->Data();
    List<Vector3> vertices;
    for (Vector3 vertex : data.positions) vertices.Add(vertex);
    List<int> triangles;
    for (int index : data.Triangles()) triangles.Add(index);
    cut->SetMesh(std::move(vertices), std::move(triangles));
}

}  // namespace

void CustomNavMeshCutBakeSourceBase::OnCreate() {
    // A bakable source lives on in the part's baked data and comes back as a spawned cut.
    if (bakable) GetSceneObject()->SetActive(false);
}

bool CustomNavMeshCutBakeSourceBase::IsUnderTempPreview() {
    // Inactive parents are included because the base OnCreate may just have switched this very
    // object off.
    const Ref<Wgo> wgo = GetComponentInParent<Wgo>(Inactive::Include);
    return wgo && wgo->Data() && wgo->Data()->isTempObject;
}

void CustomNavMeshCutBakeSourceBase::OnCustomNavMeshCutSpawn(Ref<WgoData>, Ref<WgoPartData>) {
    if (!GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(true);
}

void NavMeshCutBoxCustom::OnCreate() {
    CustomNavMeshCutBakeSourceBase::OnCreate();
    // Only switches the cut on or off. The collider's measurements reach it through
    // UpdateNavMeshCut.
    if (const Ref<NavMeshCut> cut = FindCut(*this)) cut->SetEnabled(!dontUseCut && !IsUnderTempPreview());
}

void NavMeshCutBoxCustom::UpdateNavMeshCut() {
    const Ref<NavMeshCut> cut = FindCut(*this);
    if (!cut || !boxCollider) return;
    const Vector3 size = boxCollider->Size();
    // The cut is laid out on the ground plane: a collider of size (2, 3, 4) centred at (1, 1.5, 0)
    // gives centre (1, 0, 0), rectangle (2, 4) and height 3.
    cut->center = boxCollider->Center().WithY(0);
    cut->rectangleSize = Vector2(size.x, size.z);
    cut->height = size.y;
    cut->radiusExpansionMode = radiusExpansionMode;
    // Comes after all the fields are written, so the update covers the complete shape.
    cut->ForceUpdate();
}

void NavMeshCutSphereCustom::OnCreate() {
    CustomNavMeshCutBakeSourceBase::OnCreate();
    if (const Ref<NavMeshCut> cut = FindCut(*this)) cut->SetEnabled(!dontUseCut && !IsUnderTempPreview());
}

void NavMeshCutSphereCustom::UpdateNavMeshCut() {
    const Ref<NavMeshCut> cut = FindCut(*this);
    if (!cut || !sphereCollider) return;
    cut->shape = CutShape::Circle;
    cut->center = sphereCollider->Center().WithY(0);
    cut->circleRadius = sphereCollider->Radius();
    // The height is the full diameter: radius 1.5 gives a circle of radius 1.5 and a height of 3.
    cut->height = sphereCollider->Radius() * 2;
    cut->ForceUpdate();
}

// Does not fall back to the other filter: if the one the mode picks is missing, the result is
// null.
Ref<Mesh> NavMeshCutMeshFilter::ChosenMesh() const {
    const Weak<MeshFilter>& source = mode == NavMeshCutMeshFilterMode::EditableMesh ? editableMesh : meshFilter;
    return source ? source->mesh : nullptr;
}

void NavMeshCutMeshFilter::OnFirstFrame() {
    const Ref<NavMeshCut> cut = FindCut(*this);
    if (!cut) {
        Log::Error("NavMeshCutMeshFilter is missing a required component: " + GetSceneObject()->Name());
        return;
    }
    // Checked before the mesh, so a preview without a mesh is disabled quietly instead of logging
    // an error.
    if (IsUnderTempPreview()) {
        cut->SetEnabled(false);
        return;
    }
    const Ref<Mesh> mesh = ChosenMesh();
    if (!mesh) {
        Log::Error("NavMeshCutMeshFilter is missing a required component: " + GetSceneObject()->Name());
        cut->SetEnabled(false);
        return;
    }
    // The mesh is copied this once; nothing in this class copies it again if the filter's mesh
    // changes later.
    SetCutMesh(cut, mesh);
    cut->shape = CutShape::Mesh;
    cut->SetEnabled(true);
    cut->ForceUpdate();
}

void NavMeshCutPlannerMesh::OnCreate() {
    CustomNavMeshCutBakeSourceBase::OnCreate();
    // Has to come before SyncNavMeshCut, which reads navmeshCut directly and does nothing while
    // that is empty.
    TryResolveReferences();
    SyncNavMeshCut(CURRENT_STATE_HASH);
}

void NavMeshCutPlannerMesh::OnEnable() {
    TryResolveReferences();
    TrySubscribe();
    SyncNavMeshCut(CURRENT_STATE_HASH);
}

void NavMeshCutPlannerMesh::OnDisable() { TryUnsubscribe(); }

// Keeps trying each frame until there is part data to listen to, since the part may have none yet
// when this component is enabled. Once subscribed, it returns at once.
void NavMeshCutPlannerMesh::OnFrame() {
    if (subscribedData) return;
    TryResolveReferences();
    TrySubscribe();
}

void NavMeshCutPlannerMesh::TryResolveReferences() {
    FindCut(*this);
    if (!wgoPart) wgoPart = GetComponentInParent<WgoPart>(Inactive::Include);
}

void NavMeshCutPlannerMesh::TrySubscribe() {
    const Ref<WgoPartData> part = wgoPart ? wgoPart->GetWgoPartData() : nullptr;
    // A set subscribedData blocks a second handler, so one state change does not rebuild the cut
    // twice.
    if (subscribedData || !part) return;
    part->OnStateChange.Add(this, &NavMeshCutPlannerMesh::HandleWgoPartStateChanged);
    subscribedData = part;
}

void NavMeshCutPlannerMesh::TryUnsubscribe() {
    if (!subscribedData) return;
    // Must be removed from the same part data it was added to, which is why that object is
    // remembered rather than looked up again through wgoPart.
    subscribedData->OnStateChange.Remove(this, &NavMeshCutPlannerMesh::HandleWgoPartStateChanged);
    subscribedData = nullptr;
}

void NavMeshCutPlannerMesh::HandleWgoPartStateChanged(std::string variationId, int rotationIndex) {
    // The hash comes from the event's arguments, so the cut follows the announced state without
    // relying on what the part currently reports.
    SyncNavMeshCut(WgoPartData::GetStateHash(variationId, rotationIndex));
}

void NavMeshCutPlannerMesh::OnCustomNavMeshCutSpawn(Ref<WgoData> wgoData, Ref<WgoPartData> wgoPartData) {
    CustomNavMeshCutBakeSourceBase::OnCustomNavMeshCutSpawn(wgoData, wgoPartData);
    // A spawned shape is rebuilt by its unit when the part changes, so it only reads the part.
    subscribedData = wgoPartData;
    TryResolveReferences();
    // Does nothing when part data was passed in, as subscribedData is then already set. With null
    // it binds to the data of the parent part, if there is any.
    TrySubscribe();
    SyncNavMeshCut(CURRENT_STATE_HASH);
}

// The remembered data wins over the parent's, so a spawned shape uses the part it was handed.
Ref<WgoPartData> NavMeshCutPlannerMesh::PartData() const {
    if (subscribedData) return subscribedData;
    return wgoPart ? wgoPart->GetWgoPartData() : nullptr;
}

std::string NavMeshCutPlannerMesh::MeshNamePrefix() const {
    const Ref<WgoPartData> part = wgoPart ? wgoPart->GetWgoPartData() : nullptr;
    return part ? part->id : GetSceneObject()->Name();
}

// Brings the cut in line with one state of the part. CURRENT_STATE_HASH asks the part for its
// present hash; other values are used as given. Without a cut it does nothing, and in a preview it
// only disables the cut.
void NavMeshCutPlannerMesh::SyncNavMeshCut(int stateHash) {
    const Ref<NavMeshCut> cut = navmeshCut.Get();
    if (!cut) return;
    if (IsUnderTempPreview()) {
        cut->SetEnabled(false);
        return;
    }
    cut->shape = CutShape::Mesh;
    cut->center = Vector3::ZERO;
    cut->meshScale = 1;
    cut->SetEnabled(!dontUseCut);

    const Ref<WgoPartData> part = PartData();
    const Ref<WgoPartBakedData> baked = part ? part->BakedData() : nullptr;
    // The mesh is cleared as well as the cut disabled, so no outline of an earlier state stays
    // behind. The cut remains enabled but empty when only the baked data is missing.
    if (dontUseCut || !baked) {
        cut->ClearMesh();
        cut->ForceUpdate();
        return;
    }
    const int hash = stateHash == CURRENT_STATE_HASH ? part->GetStateHash() : stateHash;
    Ref<WgoPartBakedData::PlannerMeshData> planner;
    // A state with no baked planner mesh is a normal case: it cuts nothing.
    if (!baked->TryGetPlannerMeshData(hash, planner)) {
        cut->ClearMesh();
        cut->ForceUpdate();
        return;
    }
    Ref<Mesh> mesh;
    // Each state's mesh is built on first use and then reused, so turning a part back to an
    // earlier rotation builds nothing new. If the mesh is still null after TryCreateMesh, that
    // null is cached too, and SetCutMesh turns it into a cleared cut.
    if (!cachedMeshesByHash.TryGet(hash, mesh)) {
        WgoPartBakedData::TryCreateMesh(planner, Format("PlannerMesh_{0}_{1}", MeshNamePrefix(), hash), mesh);
        cachedMeshesByHash.Set(hash, mesh);
    }
    SetCutMesh(cut, mesh);
    cut->ForceUpdate();
}

}  // namespace hollowmere
