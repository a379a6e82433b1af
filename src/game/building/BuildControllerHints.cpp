/*
 * Shows two kinds of help while a building is placed: markers on the preview's dock points and
 * conveyor connectors, and tinted ghosts on free build areas that a full-cover building can fill.
 * Markers are rebuilt as a whole, taken from a pool where there is one and given back when
 * cleared. Ghosts are kept per area: the matching areas of the zone are searched once and cached,
 * then each pointer update tests them, creates or destroys ghosts and hides the one under the
 * preview. ClearFullCoverSoftBuildAreaHints resets all of that state, and the next update in this
 * mode searches again.
 */
#include "engine/navigation/NavMeshCut.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildPointer.h"
#include "game/building/WgoBuildPointer.h"
#include "game/conveyors/building/ConveyorConnectorHint.h"
#include "game/conveyors/building/ConveyorWorkbenchBuildConnector.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointHint.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

// The markers around the preview and the green ghosts on the free areas that a full-cover building fits onto.

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;
namespace Layers = MireConsts::Layers;

// Slack for float error when the footprint and an area share the same edges.
constexpr float CONTAINS_EPSILON = 0.001f;
constexpr int FREE_TEST_BUFFER = 64;
// Taken off each half extent in the free test, so that neighbours merely touching the area's edge
// do not occupy it. On x the tested box ends up 0.02 narrower in total.
const Vector3 FREE_TEST_SHRINK{0.01f, 0.0166667f, 0.0125f};
const Color GHOST_TINT{0, 1, 0, 1};
constexpr float GHOST_TINT_AMOUNT = 0.35f;

// None when there is no pointer or when it holds another kind of object, so callers use it to ask
// whether a Wgo is being placed.
Ref<WgoBuildPointer> PlacementPointerOf(const Ref<BuildPointer>& pointer) {
    return pointer ? As<WgoBuildPointer>(pointer->PointerObject()) : nullptr;
}

// Ghosts are spawned into the scene the player is in; without a player there is no scene and so no
// ghost.
Ref<GameScene> PlayerGameScene() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->CurrentGameScene() : nullptr;
}

// Neither blocks, nor cuts paths, nor can be clicked.
void SwitchOffCollidersAndCuts(const Ref<Wgo>& view) {
    // Inactive children are included so that each collider's own object is switched off too, and
    // stays off if a parent is activated later.
    for (const Ref<Collider>& collider : view->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include))
        collider->GetSceneObject()->SetActive(false);
    for (const Ref<NavMeshCut>& cut : view->GetSceneObject()->GetComponentsInChildren<NavMeshCut>(Inactive::Include))
        cut->GetSceneObject()->SetActive(false);
}

}  // namespace

// Dock points and connectors

void BuildController::UpdateDockPointsHints(bool force) {
    if (!force) return;
    // Clearing comes first: it hands the old markers back to the pools, where the two calls below
    // can pick them up again.
    ClearDockPointsHints();
    ClearConveyorConnectorHints();
    ShowDockPointsHints();
    ShowConveyorConnectorHints();
}

void BuildController::ShowDockPointsHints() {
    const Ref<DockPointHint> hintTemplate = dockPointHintTemplate;
    const Ref<WgoBuildPointer> placing = PlacementPointerOf(buildPointer);
    const Ref<Wgo> preview = placing ? placing->Target() : nullptr;
    // The template is required even when a pool supplies the markers, so leaving it unset turns
    // these hints off.
    if (!hintTemplate || !preview || !preview->DockPoints()) return;
    const Ref<Transform> parent = dockPointHintPoolParent ? Ref<Transform>(dockPointHintPoolParent) : GetTransform();
    for (const Ref<DockPoint> dockPoint : *preview->DockPoints()) {
        if (!dockPoint || !dockPoint->GetSceneObject()->IsActiveInHierarchy()) continue;
        // Dock points with either flag get no marker, even though they are active on the preview.
        if (dockPoint->hideInFighting || dockPoint->isForZombie) continue;
        const Ref<DockPointHint> hint = dockPointHintsPool ? dockPointHintsPool->GetOrCreateObject<DockPointHint>()
                                                           : Instantiate(hintTemplate, parent);
        if (!hint) continue;
        // A pooled marker may come back inactive or under another parent, so both are set before
        // it is displayed. It also enters the list before Display, which lets the clear method
        // find it.
        hint->GetTransform()->SetParent(parent);
        hint->GetSceneObject()->SetActive(true);
        displayedDockPointHints.Add(hint);
        hint->Display(dockPoint);
    }
}

void BuildController::ClearDockPointsHints() {
    for (const Ref<DockPointHint> hint : displayedDockPointHints) {
        // The list holds weak references, so a marker destroyed elsewhere reads as none here and
        // is skipped.
        if (!hint) continue;
        hint->Remove();
        if (dockPointHintsPool) {
            dockPointHintsPool->ReleaseObject(hint);
        } else {
            Destroy(hint->GetSceneObject());
        }
    }
    displayedDockPointHints.Clear();
}

void BuildController::ShowConveyorConnectorHints() {
    const Ref<ConveyorConnectorHint> hintTemplate = conveyorConnectorHintTemplate;
    const Ref<WgoBuildPointer> placing = PlacementPointerOf(buildPointer);
    const Ref<Wgo> preview = placing ? placing->Target() : nullptr;
    if (!hintTemplate || !preview) return;
    const Ref<Transform> parent = dockPointHintPoolParent ? Ref<Transform>(dockPointHintPoolParent) : GetTransform();
    const auto connectors =
        preview->GetSceneObject()->GetComponentsInChildren<ConveyorWorkbenchBuildConnector>(Inactive::Include);
    for (const Ref<ConveyorWorkbenchBuildConnector>& connector : connectors) {
        if (!connector || !connector->GetSceneObject()->IsActiveInHierarchy()) continue;
        // Only connectors with a single way of flow and a known direction get a marker.
        if (connector->ConnectionType() == ConveyorConnectionType::InOut) continue;
        if (connector->GetDirection() == Direction::None) continue;
        const Ref<ConveyorConnectorHint> hint =
            conveyorConnectorHintsPool ? conveyorConnectorHintsPool->GetOrCreateObject<ConveyorConnectorHint>()
                                       : Instantiate(hintTemplate, parent);
        if (!hint) continue;
        hint->GetTransform()->SetParent(parent);
        hint->GetSceneObject()->SetActive(true);
        displayedConveyorConnectorHints.Add(hint);
        hint->Display(connector);
    }
}

void BuildController::ClearConveyorConnectorHints() {
    // Works like ClearDockPointsHints, but with the connectors' own pool, so the two kinds of
    // marker never mix.
    for (const Ref<ConveyorConnectorHint> hint : displayedConveyorConnectorHints) {
        if (!hint) continue;
        hint->Remove();
        if (conveyorConnectorHintsPool) {
            conveyorConnectorHintsPool->ReleaseObject(hint);
        } else {
            Destroy(hint->GetSceneObject());
        }
    }
    displayedConveyorConnectorHints.Clear();
}

// Full-cover ghosts

bool BuildController::IsFullCoverSoftMode() const {
    // Requires a definition of the full-cover type, an area id to look for and a Wgo pointer. The
    // methods below rely on this: once it holds, they use currentBuildData, its definition and the
    // pointer object without testing them again.
    const Ref<BuildingDef> definition = currentBuildData ? currentBuildData->definition : nullptr;
    return definition && definition->chooseCustomBuildAreaType == AreaType::FullCoverSoft &&
           !definition->customBuildAreaId.empty() && PlacementPointerOf(buildPointer);
}

void BuildController::EnsureFullCoverSoftBuildAreasCacheBuilt() {
    if (fullCoverSoftCacheBuilt) return;
    // Set before the search and its early exits, so that an empty result is remembered as well and
    // the physics query does not run on each pointer move. Only ClearFullCoverSoftBuildAreaHints
    // lifts it.
    fullCoverSoftCacheBuilt = true;
    fullCoverSoftBuildAreasCache.Clear();
    const Ref<WorldZone> zone = currentWorldZone;
    const Ref<BoxCollider> zoneCollider = zone ? zone->ZoneCollider() : nullptr;
    if (!IsFullCoverSoftMode() || !zoneCollider) return;
    const std::string& wantedId = currentBuildData->definition->customBuildAreaId;
    const Bounds bounds = zoneCollider->GetBounds();
    const QueryFilter areas(Layers::BUILD_AREA_MASK, Triggers::Collide);
    for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, bounds.extents, {}, areas)) {
        const Ref<BuildArea> area = hit->GetComponent<BuildArea>();
        // An object with several colliders is hit several times and yields the same area each
        // time, hence the duplicate check.
        if (area && area->Id() == wantedId && !fullCoverSoftBuildAreasCache.Contains(area))
            fullCoverSoftBuildAreasCache.Add(area);
    }
}

void BuildController::UpdateFullCoverSoftBuildAreaHints() {
    if (!IsFullCoverSoftMode()) {
        // Outside this mode the method still runs on pointer moves, so it clears only when a ghost
        // or a covered area is left over.
        if (!fullCoverSoftHintWgos.IsEmpty() || currentFullCoverSoftHintArea) ClearFullCoverSoftBuildAreaHints();
        return;
    }
    EnsureFullCoverSoftBuildAreasCacheBuilt();
    if (fullCoverSoftBuildAreasCache.IsEmpty()) return;

    const Ref<BuildPointer> pointer = buildPointer;
    const Bounds footprint = pointer->PointerObject()->GetWorldRoundedBounds();
    currentFullCoverSoftHintArea = nullptr;
    for (const Ref<BuildArea> area : fullCoverSoftBuildAreasCache) {
        const Ref<Collider> collider = area ? GetBuildAreaCollider(area) : nullptr;
        // The footprint must cover the area, not the other way round. The first covered area in
        // cache order wins.
        if (collider && FullyContainsXZ(footprint, collider->GetBounds(), CONTAINS_EPSILON)) {
            currentFullCoverSoftHintArea = area;
            break;
        }
    }
    for (const Ref<BuildArea> area : fullCoverSoftBuildAreasCache) {
        const Ref<Collider> collider = area ? GetBuildAreaCollider(area) : nullptr;
        if (!collider) continue;
        // An area that became occupied loses its ghost along with the stored bounds; once it is
        // free again, both are made anew.
        if (!IsFullCoverSoftBuildAreaFree(area)) {
            if (const Ref<Wgo> ghost = fullCoverSoftHintWgos.GetOrDefault(area)) Destroy(ghost->GetSceneObject());
            fullCoverSoftHintWgos.Remove(area);
            fullCoverSoftHintBounds.Remove(area);
            continue;
        }
        const Ref<Wgo> ghost = GetOrCreateFullCoverSoftHint(area);
        if (!ghost) continue;
        const Bounds areaBounds = collider->GetBounds();
        Vector3 place;
        if (const Bounds* stored = fullCoverSoftHintBounds.Find(area)) {
            // The ghost was measured at the world origin, so its stored centre is the offset from
            // its pivot to the middle of its build area. With the area's centre at x = 12 and a
            // stored centre of 1.5, the pivot goes to 10.5. Height comes from the area's
            // transform, not from its bounds.
            place = {areaBounds.center.x - stored->center.x, area->GetTransform()->Position().y,
                     areaBounds.center.z - stored->center.z};
        }
        // The record and the view are both moved, so that they agree on where the ghost stands.
        ghost->Data()->SetPosition(place);
        ghost->GetTransform()->SetPosition(place);
        // The area under the preview hides its ghost, because the two would overlap. The ghost is
        // kept and returns when the preview moves off.
        ghost->GetSceneObject()->SetActive(area != Ref<BuildArea>(currentFullCoverSoftHintArea));
    }
}

Ref<Wgo> BuildController::GetOrCreateFullCoverSoftHint(const Ref<BuildArea>& buildArea) {
    // An existing ghost is returned as it is: the preview's variation and rotation are read only
    // on creation. Changing them on ghosts already shown takes a clear first.
    if (const Ref<Wgo> existing = fullCoverSoftHintWgos.GetOrDefault(buildArea)) return existing;
    const Ref<GameScene> scene = PlayerGameScene();
    const Ref<BuildingDef> definition = currentBuildData ? currentBuildData->definition : nullptr;
    // A preview object named by the definition takes precedence over the building's own id.
    std::string wgoId = definition && !definition->customWgoPlacePreview.empty() ? definition->customWgoPlacePreview
                                                                                 : currentBuildData->WgoId();
    if (!scene || wgoId.empty()) return {};

    // The record starts at the world origin, which is what lets the bounds measured below serve as
    // offsets from the pivot.
    const Ref<WgoData> record = New<WgoData>(wgoId, Vector3(), scene->Id(), std::string(), true);
    if (const Ref<WgoBuildPointer> placing = PlacementPointerOf(buildPointer)) {
        const Ref<Wgo> preview = placing->Target();
        const Ref<WgoPartData> previewPart = preview && preview->Data() ? preview->Data()->MainWgoPartData() : nullptr;
        record->TryCreateMainWgoPartData();
        if (const Ref<WgoPartData> part = record->MainWgoPartData(); part && previewPart) {
            part->variationId = previewPart->variationId;
            // A rotation demanded by the area overrides the one the player has chosen. Both values
            // are set before the spawn, so the ghost is built and measured with them.
            part->rotationIndex =
                buildArea->HasRotationRequirement() ? buildArea->RotationRequirement() : previewPart->rotationIndex;
        }
    }
    const Ref<Wgo> ghost = Wgo::Spawn(record, scene->GetTransform(), false, true, false, false);
    ghost->UpdateChunkVisibility(true, false);
    Bounds bounds;
    // Must come before the colliders are switched off, since only active ones are measured, and
    // before the caller moves the ghost away from the origin.
    if (TryGetWgoBuildAreaBounds(ghost, bounds)) fullCoverSoftHintBounds.Set(buildArea, bounds);
    SwitchOffCollidersAndCuts(ghost);
    ghost->SetSelectionTint(GHOST_TINT, GHOST_TINT_AMOUNT);
    fullCoverSoftHintWgos.Set(buildArea, ghost);
    return ghost;
}

// Tells whether nothing stands on the area that would stop the current building. It looks for a
// reason to refuse among the overlapping colliders and returns true when none is found; an area
// without a collider counts as not free.
bool BuildController::IsFullCoverSoftBuildAreaFree(const Ref<BuildArea>& buildArea) {
    const Ref<Collider> collider = buildArea ? GetBuildAreaCollider(buildArea) : nullptr;
    if (!collider) return false;
    const Ref<Wgo> owner = buildArea->GetComponentInParent<Wgo>(Inactive::Include);
    const Ref<BuildingDef> placingDef = currentBuildData ? currentBuildData->definition : nullptr;
    const Bounds bounds = collider->GetBounds();
    // Stops a very thin area from getting a negative size: a half extent of 0.005 less 0.01
    // becomes 0.
    const Vector3 halfExtents = Vector3::Max(bounds.extents - FREE_TEST_SHRINK, Vector3::ZERO);
    const QueryFilter filter(Layers::OBSTACLES_MASK | Layers::DROP_MASK | Layers::BUILD_AREA_MASK, Triggers::Collide,
                             FREE_TEST_BUFFER);
    for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, halfExtents, {}, filter)) {
        // The mask includes the build area layer, so the query also finds the tested area itself;
        // areas and module slots are places to build on, not obstacles.
        if (!hit || hit->GetComponent<BuildArea>() || hit->GetComponent<ModuleSlotArea>()) continue;
        // A blocking area decides by its own rule for this definition. When it does not block, its
        // collider is skipped and its Wgo is not tested through it.
        if (hit->GetComponent<PlacementBlockingArea>()) {
            if (PlacementBlockingArea::IsBlockingFor(hit, placingDef, nullptr)) return false;
            continue;
        }
        const Ref<Wgo> other = hit->GetComponentInParent<Wgo>(Inactive::Include);
        if (!other) {
            // Without a Wgo, only colliders on the obstacle and drop layers block; one on the
            // build area layer does not.
            if (hit->Layer() == Layers::OBSTACLES || hit->Layer() == Layers::DROP) return false;
            continue;
        }
        // The object that carries the area, such as one with a place to build on it, must not
        // block its own area.
        if (other == owner) continue;
        const Ref<WgoData> record = other->Data();
        // Temporary objects take up no room, and neither do views that have no record.
        if (!record || record->isTempObject) continue;
        const Ref<WGODef> definition = record->Definition();
        const std::string group = definition ? definition->wgoGroup : std::string();
        // The building's definition can name groups it may overlap. Whatever is left after this
        // test occupies the area.
        if (placingDef && placingDef->ShouldIgnoreWgoGroupAsObstacle(group)) continue;
        return false;
    }
    return true;
}

void BuildController::ClearFullCoverSoftBuildAreaHints() {
    // Call this before the building or the zone changes, as the cached areas depend on both and
    // the ghosts on the building. Views are destroyed before the map is emptied, since the map is
    // what leads to them here.
    for (const auto& [area, weakGhost] : fullCoverSoftHintWgos) {
        if (const Ref<Wgo> ghost = weakGhost) Destroy(ghost->GetSceneObject());
    }
    fullCoverSoftHintWgos.Clear();
    fullCoverSoftHintBounds.Clear();
    fullCoverSoftBuildAreasCache.Clear();
    currentFullCoverSoftHintArea = nullptr;
    fullCoverSoftCacheBuilt = false;
}

// Area helpers

Ref<Collider> BuildController::GetBuildAreaCollider(const Ref<BuildArea>& area) {
    return area ? area->GetCollider() : nullptr;
}

Vector3 BuildController::GetColliderCenterWorld(const Ref<Collider>& collider) {
    if (!collider) return {};
    // These three kinds have a centre in local space, which the transform turns into a world
    // point. Other kinds fall back to the middle of their world bounds, and no collider gives the
    // zero vector.
    if (Is<BoxCollider>(collider) || Is<SphereCollider>(collider) || Is<CapsuleCollider>(collider))
        return collider->GetTransform()->TransformPoint(collider->Center());
    return collider->GetBounds().center;
}

// Joins the world bounds of the active colliders on the build area layer. Returns false and leaves
// the caller's bounds untouched when there are none.
bool BuildController::TryGetWgoBuildAreaBounds(const Ref<Wgo>& wgo, Bounds& bounds) {
    if (!wgo) return false;
    bool found = false;
    for (const Ref<Collider>& collider : wgo->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (!collider->GetSceneObject()->IsActiveInHierarchy() || collider->Layer() != Layers::BUILD_AREA) continue;
        const Bounds colliderBounds = collider->GetBounds();
        Log::Message("col: {0}, bounds: {1}", collider->GetSceneObject()->Name(), colliderBounds);
        if (found) {
            bounds.Encapsulate(colliderBounds);
        } else {
            // The first collider replaces the passed value instead of extending it; otherwise the
            // caller's default box would stretch the result towards the origin.
            bounds = colliderBounds;
            found = true;
        }
    }
    return found;
}

// Seen from above: height is ignored, and a point right on an edge counts as inside.
bool BuildController::ContainsXZ(const Bounds& bounds, Vector3 point) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    return point.x >= min.x && point.x <= max.x && point.z >= min.z && point.z <= max.z;
}

// Also ignores height. Each side may stick out by up to eps: with eps 0.001 and a container ending
// at x = 2, an inner end at 2.0005 passes and one at 2.002 fails.
bool BuildController::FullyContainsXZ(const Bounds& container, const Bounds& inner, float eps) {
    const Vector3 outerMin = container.Min();
    const Vector3 outerMax = container.Max();
    const Vector3 innerMin = inner.Min();
    const Vector3 innerMax = inner.Max();
    return innerMin.x >= outerMin.x - eps && innerMin.z >= outerMin.z - eps && innerMax.x <= outerMax.x + eps &&
           innerMax.z <= outerMax.z + eps;
}

}  // namespace hollowmere
