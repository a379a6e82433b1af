/*
 * Condenses a zone's scene objects into an asset of plain values that can be read without loading
 * the zone. SetFrom reads through the zone's accessors, which also work on a template, and hands
 * the hole colliders to a step of its own. The prebuilt parameters are not touched by this; they
 * are looked up by object id across a list of zones.
 */
#include "game/world/data/zones/WorldZoneBakedData.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/world/data/content/SceneWgoContentPart.h"
#include "game/world/data/zones/WorldZone.h"

namespace hollowmere {

REFLECT(WorldZonePrebuiltWgoParams, Object) {
    FIELD(wgoUniqueId);
    FIELD(execExpressionAfterBuilding);
}

REFLECT(WorldZoneBakedData, Asset) {
    FIELD(id);
    FIELD(contentPartName);
    FIELD(pos);
    FIELD(worldZoneType);
    FIELD(navigationGraph);
    FIELD(additionalMovementGraphs);
    FIELD(wholeZoneRect);
    FIELD(prebuiltWgoParams);
    FIELD(elevationAreas);
    FIELD(navigationHoles);
    FIELD(processingPriority);
}

void WorldZoneBakedData::SetFrom(const Ref<WorldZone>& zone) {
    if (!zone) return;

    id = zone->Id();
    worldZoneType = zone->GetWorldZoneType();
    navigationGraph = zone->NavigationGraph();
    processingPriority = zone->ProcessingPriority();
    additionalMovementGraphs = zone->AdditionalMovementGraphs();
    contentPartName = ResolveContentPartName(zone->GetTransform());
    pos = zone->GetTransform()->Position();
    if (const Ref<BoxCollider> collider = zone->ZoneCollider()) wholeZoneRect = GroundRectOf(*collider);
    elevationAreas = zone->BakeElevationAreas();
    // Runs after the id has been set, because the warning about a skipped collider names the zone
    // by it.
    BakeNavigationHoles(*zone);
}

void WorldZoneBakedData::BakeNavigationHoles(const WorldZone& zone) {
    // Emptied first, so baking the same asset again does not list the holes twice.
    navigationHoles.Clear();
    for (const Ref<Collider> collider : zone.NavigationHoleColliders()) {
        // A hole is stored as centre, size and rotation, which describes only a box. Other shapes
        // are skipped with a warning, and expired references without one.
        if (const Ref<BoxCollider> box = As<BoxCollider>(collider)) {
            navigationHoles.Add(WorldZoneNavigationHoleBakedData::FromBoxCollider(box));
        } else if (collider) {
            Log::Warning("WorldZone [{}] navigation hole [{}] is not a BoxCollider and was skipped during bake.", id,
                         collider->GetSceneObject()->Name());
        }
    }
}

std::string WorldZoneBakedData::ResolveContentPartName(const Ref<Transform>& transform) {
    constexpr std::string_view SUFFIX = "Data";
    const Ref<SceneWgoContentPart> part = transform->GetComponentInParent<SceneWgoContentPart>(Inactive::Include);
    if (!part) return {};

    std::string name = part->GetSceneObject()->Name();
    // "SwampData" becomes "Swamp", while "Swamp" and "DataSwamp" stay whole because only an ending
    // is cut.
    if (name.ends_with(SUFFIX)) name.resize(name.size() - SUFFIX.size());
    return name;
}

bool WorldZoneBakedData::TryGetPrebuiltWgoParams(const List<Ref<WorldZoneBakedData>>& zones, const SGuid& wgoUniqueId,
                                                 Ref<WorldZonePrebuiltWgoParams>& params) {
    params = nullptr;
    // An empty id is refused before the search, so it cannot match an entry whose own id was left
    // empty.
    if (wgoUniqueId.IsEmpty()) return false;

    for (const Ref<WorldZoneBakedData>& zone : zones) {
        if (!zone) continue;
        // The first match in list order wins. Each zone's search overwrites the result, so it is
        // none again after a complete miss.
        params = zone->prebuiltWgoParams.Find([&](const auto& listed) { return listed->wgoUniqueId == wgoUniqueId; });
        if (params) return true;
    }
    return false;
}

}  // namespace hollowmere
