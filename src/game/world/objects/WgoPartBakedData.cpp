/*
 * Keeps the measured data of a part template in lists whose entries carry a state hash, and
 * answers lookups by that hash through maps built on first use. The lists are the source and are
 * listed for reflection; the maps are derived from them and are not. The writers that replace an
 * entry also drop the matching map, so the next lookup builds it again from the current list. Of
 * the two marker behaviours at the end, one turns a box collider into an entry for these lists,
 * and both remove themselves on creation.
 */
#include "game/world/objects/WgoPartBakedData.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace hollowmere {

REFLECT(WgoPartBakedData::WgoPartDockPointsBakedData, Object) {
    FIELD(hash);
    FIELD(dockPoints);
}

REFLECT(WgoPartBakedData::InternalBoundsData) {
    FIELD(hash);
    FIELD(rect);
}

REFLECT(WgoPartBakedData::PlannerMeshData, Object) {
    FIELD(hash);
    FIELD(vertices);
    FIELD(triangles);
}

REFLECT(WgoPartBakedData::GraphUpdateSceneBoxData, Object) {
    FIELD(hash);
    FIELD(localCenter);
    FIELD(size);
    FIELD(setWalkability);
    FIELD(updatePhysics);
    FIELD(penaltyDelta);
}

REFLECT(GDPointBakedData, Object) {
    FIELD(id);
    FIELD(customTag);
    FIELD(direction);
    FIELD(localPosition);
    FIELD(isTransitPoint);
    FIELD(transitToGdPointId);
    FIELD(worldIdToTransit);
    FIELD(enabled);
    FIELD(nextGdPointIds);
}

REFLECT(WgoPartBakedData::GDPointsVariationBakedData, Object) {
    FIELD(hash);
    FIELD(gdPoints);
}

REFLECT(WgoPartBakedData::CustomNavMeshCutPrefabEntryBakedData, Object) {
    FIELD(prefabRef);
    FIELD(localPosition);
    FIELD(localRotation);
    FIELD(localScale);
}

REFLECT(WgoPartBakedData::CustomNavMeshCutPrefabsVariationBakedData, Object) {
    FIELD(hash);
    FIELD(entries);
}

// The optional maps are left out because each can be rebuilt from its list. hasChunkBounds has to
// be listed beside chunkBounds, since it is worked out only in SetChunkBounds and not when the
// bounds are read.
REFLECT(WgoPartBakedData, Object) {
    FIELD(id);
    FIELD(prefabGuid);
    FIELD(pointsList);
    FIELD(boundsData);
    FIELD(plannerMeshesData);
    FIELD(graphUpdateSceneBoxesData);
    FIELD(customNavMeshCutPrefabsBakedData);
    FIELD(moduleBuildingTypes);
    FIELD(radiusSpehereCutter);
    FIELD(chunkBounds);
    FIELD(hasChunkBounds);
    FIELD(gdPointsBakedData);
}

REFLECT(WgoPartBakedDataAsset, Asset) { FIELD(bakedData); }

REFLECT(WgoPartGraphUpdateSceneBoxMarker, Behaviour) {
    FIELD(sourceBoxCollider);
    FIELD(setWalkability);
    FIELD(updatePhysics);
    FIELD(penaltyDelta);
}

// Has no fields: its presence on an object is all it tells.
REFLECT(WgoPartPlannerMeshBakeMarker, Behaviour) {}

namespace {

// Compared with squared lengths, so it stands for a diagonal of 0.01 (0.01 * 0.01 = 0.0001).
constexpr float MIN_CHUNK_BOUNDS_SQR_SIZE = 0.0001f;

template <class Entry>
void RemoveEntriesOfHash(List<Ref<Entry>>& entries, int hash) {
    // Null entries do not match and stay in the list, which is why the readers test for them too.
    entries.RemoveAll([&](const Ref<Entry>& entry) { return entry && entry->hash == hash; });
}

// Later entries of one hash replace earlier ones.
template <class Entry, class Value, class Read>
void IndexByHash(const List<Ref<Entry>>& entries, OrderedMap<int, Value>& index, Read read) {
    // The reader decides what the map holds: the list inside an entry, or the entry itself.
    for (const Ref<Entry>& entry : entries) {
        if (entry) index.Set(entry->hash, read(entry));
    }
}

}  // namespace

void WgoPartBakedData::Construct(std::string partId) { id = std::move(partId); }

// Makes a new record on each call, so a caller that writes into one does not change what another
// caller got.
Ref<WgoPartBakedData> WgoPartBakedData::Empty() { return New<WgoPartBakedData>(std::string()); }

const OrderedMap<int, Rect>& WgoPartBakedData::VariationCollisionBoundsRectDict() {
    if (!variationCollisionBoundsRectDict) {
        variationCollisionBoundsRectDict.emplace();
        // Filled without IndexByHash because these entries are plain values, not references. A
        // repeated hash still ends with its last rect.
        for (const InternalBoundsData& bounds : boundsData)
            variationCollisionBoundsRectDict->Set(bounds.hash, bounds.rect);
    }
    return *variationCollisionBoundsRectDict;
}

const OrderedMap<int, WgoPartBakedData::DockPointList>& WgoPartBakedData::VariationDockPointsDict() {
    if (!variationDockPointsDict) {
        variationDockPointsDict.emplace();
        IndexByHash(pointsList, *variationDockPointsDict, [](const auto& entry) { return entry->dockPoints; });
    }
    return *variationDockPointsDict;
}

// The returned reference points into the cached map. SetGDPointsBakedData destroys that map, so do
// not hold the reference across a write.
const OrderedMap<int, WgoPartBakedData::GDPointList>& WgoPartBakedData::VariationGDPointsDict() {
    if (!variationGDPointsDict) {
        variationGDPointsDict.emplace();
        IndexByHash(gdPointsBakedData, *variationGDPointsDict, [](const auto& entry) { return entry->gdPoints; });
    }
    return *variationGDPointsDict;
}

const OrderedMap<int, WgoPartBakedData::CutEntryList>& WgoPartBakedData::VariationCustomNavMeshCutPrefabsDict() {
    if (!variationCustomNavMeshCutPrefabsDict) {
        variationCustomNavMeshCutPrefabsDict.emplace();
        IndexByHash(customNavMeshCutPrefabsBakedData, *variationCustomNavMeshCutPrefabsDict,
                    [](const auto& entry) { return entry->entries; });
    }
    return *variationCustomNavMeshCutPrefabsDict;
}

// If the list holds nothing but null entries, the map stays empty and is built again on each call;
// the result is the same.
const OrderedMap<int, Ref<WgoPartBakedData::PlannerMeshData>>& WgoPartBakedData::VariationPlannerMeshDict() {
    // Also rebuilt when it came out empty before the list was filled.
    if (!variationPlannerMeshDict || (variationPlannerMeshDict->IsEmpty() && !plannerMeshesData.IsEmpty())) {
        variationPlannerMeshDict.emplace();
        IndexByHash(plannerMeshesData, *variationPlannerMeshDict, [](const auto& entry) { return entry; });
    }
    return *variationPlannerMeshDict;
}

const OrderedMap<int, Ref<WgoPartBakedData::GraphUpdateSceneBoxData>>&
WgoPartBakedData::VariationGraphUpdateSceneBoxDict() {
    if (!variationGraphUpdateSceneBoxDict ||
        (variationGraphUpdateSceneBoxDict->IsEmpty() && !graphUpdateSceneBoxesData.IsEmpty())) {
        variationGraphUpdateSceneBoxDict.emplace();
        IndexByHash(graphUpdateSceneBoxesData, *variationGraphUpdateSceneBoxDict,
                    [](const auto& entry) { return entry; });
    }
    return *variationGraphUpdateSceneBoxDict;
}

bool WgoPartBakedData::TryGetPlannerMeshData(int hash, Ref<PlannerMeshData>& data) {
    // The map never holds a null entry, because IndexByHash skips them, so a null result means
    // that the state has no mesh.
    data = VariationPlannerMeshDict().GetOrDefault(hash);
    return static_cast<bool>(data);
}

bool WgoPartBakedData::TryGetGraphUpdateSceneBoxData(int hash, Ref<GraphUpdateSceneBoxData>& data) {
    data = VariationGraphUpdateSceneBoxDict().GetOrDefault(hash);
    return static_cast<bool>(data);
}

bool WgoPartBakedData::TryGetCustomNavMeshCutPrefabs(int hash, CutEntryList& entries) {
    const auto& index = VariationCustomNavMeshCutPrefabsDict();
    entries = index.GetOrDefault(hash);
    // Asks the map rather than testing the list for emptiness, so a state stored with an empty
    // list still counts as found.
    return index.Contains(hash);
}

bool WgoPartBakedData::TryCreateMesh(const Ref<PlannerMeshData>& data, std::string meshName, Ref<Mesh>& mesh) {
    // Cleared first, so a caller never keeps an older mesh after a failure. Fewer than three
    // indices cannot form a triangle.
    mesh = nullptr;
    if (!data || data->vertices.IsEmpty() || data->triangles.Count() < 3) return false;
    MeshData content;
    content.positions.assign(data->vertices.begin(), data->vertices.end());
    content.subMeshes.emplace_back(data->triangles.begin(), data->triangles.end());
    // The record stores only positions and indices, so the normals have to be derived before the
    // content is moved into the mesh.
    content.RecalculateNormals();
    mesh = New<Mesh>(std::move(content));  // the bounds are computed with the data
    mesh->SetName(std::move(meshName));
    return true;
}

bool WgoPartBakedData::HasDockPointsData(int hash) const {
    return pointsList.Any([&](const Ref<WgoPartDockPointsBakedData>& entry) { return entry && entry->hash == hash; });
}

bool WgoPartBakedData::HasCollisionBoundsRect(int hash) const {
    return boundsData.Any([&](const InternalBoundsData& entry) { return entry.hash == hash; });
}

void WgoPartBakedData::SetChunkBounds(const ChunkBoundsPair& bounds) {
    chunkBounds = bounds;
    // One of the two boxes is enough. A diagonal of 0.02 gives 0.0004 and counts, while 0.005
    // gives 0.000025 and does not; the flag then stays false and WgoPartBaker::Complete measures
    // again.
    hasChunkBounds = bounds.withShadows.Size().SqrMagnitude() > MIN_CHUNK_BOUNDS_SQR_SIZE ||
                     bounds.withoutShadows.Size().SqrMagnitude() > MIN_CHUNK_BOUNDS_SQR_SIZE;
}

// Appends without looking for an older entry of the hash; the baker asks HasCollisionBoundsRect
// first.
void WgoPartBakedData::SetCollisionBoundsRect(Rect rect, int hash) { boundsData.Add({hash, rect}); }

void WgoPartBakedData::SetDockPointsData(const List<Ref<DockPointData::Baked>>& dockPoints, int hash) {
    const Ref<WgoPartDockPointsBakedData> entry = New<WgoPartDockPointsBakedData>();
    entry->hash = hash;
    entry->dockPoints = dockPoints.Snapshot();
    pointsList.Add(entry);
}

void WgoPartBakedData::SetGDPointsBakedData(const GDPointList& points, int hash) {
    // Removal comes before the test for emptiness, so passing an empty list deletes what the state
    // had.
    RemoveEntriesOfHash(gdPointsBakedData, hash);
    if (!points.IsEmpty()) {
        const Ref<GDPointsVariationBakedData> entry = New<GDPointsVariationBakedData>();
        entry->hash = hash;
        entry->gdPoints = points.Snapshot();
        gdPointsBakedData.Add(entry);
    }
    variationGDPointsDict.reset();
}

void WgoPartBakedData::SetPlannerMeshData(const List<Vector3>& vertices, const List<int>& triangles, int hash) {
    // Unlike the writer for navigation points, this leaves the older entry in place when the input
    // is unusable, so an empty mesh does not delete a stored one.
    if (vertices.IsEmpty() || triangles.Count() < 3) return;
    RemoveEntriesOfHash(plannerMeshesData, hash);
    const Ref<PlannerMeshData> entry = New<PlannerMeshData>();
    entry->hash = hash;
    entry->vertices = vertices.Snapshot();
    entry->triangles = triangles.Snapshot();
    plannerMeshesData.Add(entry);
    variationPlannerMeshDict.reset();
}

void WgoPartBakedData::SetGraphUpdateSceneBoxData(const Ref<GraphUpdateSceneBoxData>& box, int hash) {
    // Also takes the null that ToBakedData returns when there is no collider. A box of zero size
    // is ignored, and the older entry stays.
    if (!box || box->size.SqrMagnitude() <= 0) return;
    // The hash is written into the caller's own object, which is then kept in the list, so each
    // state needs a box object of its own.
    box->hash = hash;
    RemoveEntriesOfHash(graphUpdateSceneBoxesData, hash);
    graphUpdateSceneBoxesData.Add(box);
    variationGraphUpdateSceneBoxDict.reset();
}

// An empty list deletes the entry of the state, as it does for the navigation points.
void WgoPartBakedData::SetCustomNavMeshCutPrefabs(const CutEntryList& entries, int hash) {
    RemoveEntriesOfHash(customNavMeshCutPrefabsBakedData, hash);
    if (!entries.IsEmpty()) {
        const Ref<CustomNavMeshCutPrefabsVariationBakedData> entry = New<CustomNavMeshCutPrefabsVariationBakedData>();
        entry->hash = hash;
        entry->entries = entries.Snapshot();
        customNavMeshCutPrefabsBakedData.Add(entry);
    }
    variationCustomNavMeshCutPrefabsDict.reset();
}

// Returns null without a collider. The hash of the result is still 0; SetGraphUpdateSceneBoxData
// fills it in.
Ref<WgoPartBakedData::GraphUpdateSceneBoxData> WgoPartGraphUpdateSceneBoxMarker::ToBakedData(
    const Ref<Transform>& rootTransform, bool mirror) {
    const Ref<BoxCollider> box = sourceBoxCollider ? Ref<BoxCollider>(sourceBoxCollider) : GetComponent<BoxCollider>();
    if (!box) return nullptr;
    const Bounds world = box->GetBounds();
    const Ref<WgoPartBakedData::GraphUpdateSceneBoxData> baked = New<WgoPartBakedData::GraphUpdateSceneBoxData>();
    baked->localCenter = rootTransform->InverseTransformPoint(world.center);
    // Mirrors across the root's own YZ plane, after the change to local space: (2, 0, 1) becomes
    // (-2, 0, 1). The size has no sign and needs no change.
    if (mirror) baked->localCenter.x = -baked->localCenter.x;
    baked->size = world.Size();  // the size in the world, as it is kept
    baked->setWalkability = setWalkability;
    baked->updatePhysics = updatePhysics;
    baked->penaltyDelta = penaltyDelta;
    return baked;
}

void WgoPartGraphUpdateSceneBoxMarker::OnCreate() {
    // Switches off the whole object, including the collider if it sits there; the next line
    // removes just the marker.
    GetSceneObject()->SetActive(false);
    Destroy(this);
}

// Leaves its object active, unlike the box marker.
void WgoPartPlannerMeshBakeMarker::OnCreate() { Destroy(this); }

}  // namespace hollowmere
