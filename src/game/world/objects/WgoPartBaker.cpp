/*
 * Measures part templates and writes the results into their baked records. BakeMissing goes
 * through the labelled templates and either completes the known record or bakes a new one; both
 * ways end in Complete, which fills only the gaps, so stored values win over measured ones.
 * Complete works state by state, with the state hash as the key, and measures the chunk bounds
 * once for the whole template. Positions are taken relative to the root's position by subtraction,
 * so the root's rotation and scale are not undone.
 */
#include "game/world/objects/WgoPartBaker.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {
namespace {

Ref<DockPointData::Baked> BakeDockPoint(const DockPoint& point, Vector3 origin) {
    const Ref<DockPointData::Baked> baked = New<DockPointData::Baked>();
    baked->position = point.GetTransform()->Position() - origin;
    baked->direction = point.direction;
    baked->isForZombie = point.isForZombie;
    baked->hideInFighting = point.hideInFighting;
    baked->dockPointTag = point.dockPointTag;
    baked->disableTargetingForCaretaker = point.disableTargetingForCaretaker;
    baked->dontUseForWorkerPlacement = point.dontUseForWorkerPlacement;
    return baked;
}

Ref<GDPointBakedData> BakeGDPoint(const GDPoint& point, Vector3 origin) {
    const Ref<GDPointBakedData> baked = New<GDPointBakedData>();
    baked->id = point.Id();
    baked->customTag = point.CustomTag();
    baked->direction = point.GetDirection();
    baked->localPosition = point.GetTransform()->Position() - origin;
    baked->isTransitPoint = point.IsTransitPoint();
    baked->transitToGdPointId = point.TransitToGdPointId();
    baked->worldIdToTransit = point.WorldIdToTransit();
    // Links are kept as ids, because the record is used without the template's objects. Links
    // whose target is gone are dropped.
    for (const Weak<GDPoint>& next : point.NextGdPoints()) {
        if (next) baked->nextGdPointIds.Add(next->Id());
    }
    return baked;
}

// The first look found above the transform decides. With looks A and B, a box under B belongs to
// state B and not to A, and a box outside both belongs to each. States whose look does not exist
// are passed over.
bool BelongsToState(const Ref<Transform>& transform, const WgoPart& part, const Ref<WgoPartState>& state) {
    for (const Ref<WgoPartState>& other : part.Variations()) {
        const Ref<SceneObject> look = other ? part.LookOf(*other) : nullptr;
        if (!look) continue;
        if (transform->IsChildOf(look->GetTransform())) return other == state;
    }
    return true;  // shared by every state
}

// The obstacles of a state on the ground, relative to the object; y stands for the world's z.
bool TryMeasureGroundRect(const WgoPart& part, const Ref<WgoPartState>& state, Vector3 origin, Rect& rect) {
    bool found = false;
    Bounds area;
    for (const Ref<BoxCollider>& box : part.GetSceneObject()->GetComponentsInChildren<BoxCollider>(Inactive::Include)) {
        if (box->GetSceneObject()->Layer() != MireConsts::Layers::OBSTACLES) continue;
        if (!BelongsToState(box->GetTransform(), part, state)) continue;
        // Templates have no bodies in the physics world, so the box is placed by hand.
        const Bounds bounds = Bounds(box->Center(), box->Size()).Transformed(box->GetTransform()->LocalToWorld());
        // The first box starts the area instead of being added to it, so the default Bounds never
        // counts as an obstacle.
        if (found) {
            area.Encapsulate(bounds);
        } else {
            area = bounds;
            found = true;
        }
    }
    if (!found) return false;
    // With the origin at (10, 0, 5) and an area from (9, 0, 4) of size (2, 1, 3), the rect is x
    // -1, y -1, width 2, height 3. The height of the obstacles is dropped.
    const Vector3 min = area.Min() - origin;
    rect = {min.x, min.z, area.Size().x, area.Size().z};
    return true;
}

// The named points of a state: its own and those that every state shares.
WgoPartBakedData::GDPointList GDPointsOf(const WgoPart& part, const Ref<WgoPartState>& state, Vector3 origin) {
    WgoPartBakedData::GDPointList points;
    for (const Ref<GDPoint>& point : part.GetSceneObject()->GetComponentsInChildren<GDPoint>(Inactive::Include)) {
        if (BelongsToState(point->GetTransform(), part, state)) points.Add(BakeGDPoint(*point, origin));
    }
    return points;
}

ChunkBoundsPair RelativeTo(ChunkBoundsPair bounds, Vector3 origin) {
    // Only the centers move; the sizes do not depend on the origin. The pair is a copy, so the
    // caller's value stays as it was.
    bounds.withShadows.center -= origin;
    bounds.withoutShadows.center -= origin;
    return bounds;
}

}  // namespace

Ref<WgoPartBakedData> WgoPartBaker::Bake(std::string partId, const Ref<Template>& partTemplate) {
    const Ref<WgoPartBakedData> baked = New<WgoPartBakedData>(std::move(partId));
    // Null when the template is missing or its root carries no WgoPart.
    return Complete(baked, partTemplate) ? baked : nullptr;
}

bool WgoPartBaker::Complete(const Ref<WgoPartBakedData>& baked, const Ref<Template>& partTemplate) {
    const Ref<SceneObject> root = partTemplate ? partTemplate->Root() : nullptr;
    const Ref<WgoPart> part = root ? root->GetComponent<WgoPart>() : nullptr;
    if (!part) return false;

    const Vector3 origin = root->GetTransform()->Position();
    for (const Ref<WgoPartState>& state : part->Variations()) {
        if (!state) continue;
        const int hash = WgoPartData::GetStateHash(state->variationId, state->rotationIndex);
        if (!baked->HasDockPointsData(hash)) {
            List<Ref<DockPointData::Baked>> dockPoints;
            // Every state gets all dock points of the part, with no test by BelongsToState. The
            // entry is added even when the list is empty, so the state counts as done.
            for (const Weak<DockPoint>& point : part->DockPoints()) {
                if (point) dockPoints.Add(BakeDockPoint(*point, origin));
            }
            baked->SetDockPointsData(dockPoints, hash);
        }
        // Each write drops the map, so this test sees the entries of the states before it. A state
        // without points gets no entry and is looked at again on the next call.
        if (!baked->VariationGDPointsDict().Contains(hash))
            baked->SetGDPointsBakedData(GDPointsOf(*part, state, origin), hash);
        Rect rect;
        // The rect is filled only on success, so a state without obstacles gets no entry rather
        // than an empty rect.
        if (!baked->HasCollisionBoundsRect(hash) && TryMeasureGroundRect(*part, state, origin, rect))
            baked->SetCollisionBoundsRect(rect, hash);
    }
    if (!baked->HasChunkBounds())
        baked->SetChunkBounds(RelativeTo(ChunkSizeCalculator::CalculateChunkBounds(root), origin));
    return true;
}

List<Ref<WgoPartBakedData>> WgoPartBaker::BakeMissing(const OrderedMap<std::string, Ref<WgoPartBakedData>>& known) {
    List<Ref<WgoPartBakedData>> baked;
    for (const AssetLocation& location : Assets::Locations<Template>(PART_TEMPLATES_LABEL)) {
        const Ref<Template> partTemplate = Assets::Load<Template>(location.id);
        // Records are matched by the location's name, which is also the id given to new ones.
        if (const Ref<WgoPartBakedData> stored = known.GetOrDefault(location.name)) {
            // Changes the stored record in place, so it is not returned. If the template has no
            // part, the record stays as it is.
            Complete(stored, partTemplate);
        } else if (const Ref<WgoPartBakedData> record = Bake(location.name, partTemplate)) {
            baked.Add(record);
        }
    }
    return baked;
}

}  // namespace hollowmere
