/*
 * Ties a zone's scene object to its data record. Spawn loads the template by id, places a copy and
 * binds it through Init; from then on the record's events drive the list of member views, their
 * widgets and the active state, until OnDestroy takes the handlers off. The elevation areas below
 * a zone turn their boxes into ground rectangles with a height, which serve both the building
 * queries and the bake. Where the view gives no answer, those queries turn to the areas held in
 * the record.
 */
#include "game/world/data/zones/WorldZone.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildElevationArea.h"
#include "game/definitions/VisualConsts.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/streaming/chunks/EditorOnlyComponentStripper.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/zones/WorldZoneBakedData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(WorldZone, Behaviour) {
    FIELD(id);
    FIELD(worldZoneType);
    FIELD(zoneCollider);
    FIELD(bakedData);
    FIELD(navigationGraph);
    FIELD(additionalMovementGraphs);
    FIELD(navigationHoleColliders);
    FIELD(processingPriority);
}

REFLECT(WorldZoneElevationArea, Behaviour) {
    FIELD(footprintCollider);
    FIELD(elevationReference);
    FIELD(showGrid);
    FIELD(showGroundFootprint);
}

REFLECT(WorldZonePrebuiltWgo, Behaviour) {}

namespace {

constexpr float DEPTH_PER_HEIGHT = 0.75f;
constexpr float FOOTPRINT_THICKNESS = 0.01f;
constexpr float MAX_FOOTPRINT_THICKNESS = 0.02f;

// Gives none when the object has no view at the moment, so the handlers check the result before
// using it.
Ref<Wgo> ViewOf(const Ref<WgoData>& wgoData) { return GameScene::GetWgoViewGlobal(wgoData->UniqueId()); }

List<Ref<WorldZoneElevationArea>> ElevationAreasOf(const WorldZone& zone) {
    return zone.GetComponentsInChildren<WorldZoneElevationArea>(Inactive::Include);
}

// Unlike the collider's own bounds, these also exist in a template and under a hidden parent.
Bounds WorldBoundsOf(const BoxCollider& box) {
    return Bounds(box.Center(), box.Size()).Transformed(box.GetTransform()->LocalToWorld());
}

}  // namespace

Ref<WorldZone> WorldZone::LoadTemplate(const std::string& zoneId) {
    Ref<WorldZone> zoneTemplate = Assets::Load<WorldZone>(std::string(TEMPLATE_FOLDER) + zoneId);
    if (!zoneTemplate) Log::Error("WorldZone [{}] not found", zoneId);
    return zoneTemplate;
}

Ref<WorldZone> WorldZone::Spawn(const Ref<WorldZoneData>& data, const Ref<Transform>& parent) {
    const Ref<WorldZone> zoneTemplate = LoadTemplate(data->id);
    if (!zoneTemplate) return {};
    EditorOnlyComponentStripper::StripCreated(zoneTemplate->GetSceneObject());

    Ref<WorldZone> zone = Instantiate(zoneTemplate, parent);
    EditorOnlyComponentStripper::StripCreated(zone->GetSceneObject());
    // Placed first, because the navigation points below it take their positions when it is bound.
    zone->GetTransform()->SetPosition(data->pos);
    zone->Init(data);
    // By now the record has its zone type and this view's handlers, so events raised while it
    // takes the collider would already arrive here.
    data->Init(zone->ZoneCollider());
    return zone;
}

void WorldZone::OnCreate() {
    zoneCollider = ZoneCollider();
    if (zoneCollider) {
        // As a trigger the box marks the zone's extent without blocking movement.
        zoneCollider->SetTrigger(true);
    } else {
        Log::Error("WorldZone [{}] must have zoneCollider", id);
    }
}

void WorldZone::OnDestroy() {
    // A view that was never bound has no handlers to take off. For other views the calls also
    // cover events that Init left alone because the zone is no container.
    if (!worldZoneData) return;
    worldZoneData->OnWgoDataAdded.RemoveAll(this);
    worldZoneData->OnWgoDataToCustomQualityAdded.RemoveAll(this);
    worldZoneData->OnWgoDataFromCustomQualityRemoved.RemoveAll(this);
    worldZoneData->OnWgoDataRemoved.RemoveAll(this);
    worldZoneData->OnWgoDataChanged.RemoveAll(this);
    worldZoneData->OnActiveStateChanged.RemoveAll(this);
}

// Also works on a template, where OnCreate has not filled in the field.
Ref<BoxCollider> WorldZone::ZoneCollider() const {
    if (zoneCollider) return zoneCollider;
    return GetComponent<BoxCollider>();
}

void WorldZone::Init(const Ref<WorldZoneData>& data) {
    worldZoneData = data;
    data->worldZoneType = worldZoneType;
    // Only a container follows its members; other zones react to the active state alone.
    if (data->IsContainer()) {
        data->OnWgoDataAdded.Add(this, &WorldZone::HandleWgoDataAdded);
        data->OnWgoDataToCustomQualityAdded.Add(this, &WorldZone::HandleWgoDataCustomQualityZoneAdded);
        data->OnWgoDataFromCustomQualityRemoved.Add(this, &WorldZone::HandleWgoDataCustomQualityZoneRemoved);
        data->OnWgoDataRemoved.Add(this, &WorldZone::HandleWgoDataRemoved);
        data->OnWgoDataChanged.Add(this, &WorldZone::RedrawWgosWidgets);
    }
    data->OnActiveStateChanged.Add(this, &WorldZone::ApplyActiveState);
    // Subscribing does not bring the view up to date, so the present state is applied once by
    // hand.
    ApplyActiveState(data->IsActive());
    InitGDPoints();
    DisableNavigationHoleColliders();
}

void WorldZone::InitGDPoints() {
    // Inactive objects are included because ApplyActiveState may just have switched off the whole
    // zone, and its points must be bound all the same.
    for (const Ref<GDPoint>& point : GetComponentsInChildren<GDPoint>(Inactive::Include)) {
        const Ref<GdPointsData> registry = MainGame::GetWorldData()->gdPointsData;
        // A point already in the registry takes its active state from there. A new one is
        // registered and keeps the state it was authored with.
        if (const Ref<GDPointData> known = registry->GetGDPointDataByView(point)) {
            point->Init(known);
            point->GetSceneObject()->SetActive(known->Enabled());
        } else {
            const bool isWaypoint = false;
            const Ref<GDPointData> fresh = New<GDPointData>(point, worldZoneData->gameSceneId, Vector3(), isWaypoint);
            registry->AddScenePoint(fresh);
            point->Init(fresh);
        }
    }
}

void WorldZone::DisableNavigationHoleColliders() {
    for (const Weak<Collider>& collider : navigationHoleColliders) {
        // The whole scene object is switched off, so other components on it stop as well. A
        // reference whose collider is gone is passed over.
        if (collider) collider->GetSceneObject()->SetActive(false);
    }
}

void WorldZone::ApplyActiveState(bool isActive) { GetSceneObject()->SetActive(isActive); }

void WorldZone::OnNavGraphChanged() {
    if (worldZoneData) worldZoneData->navigationGraph = navigationGraph;
}

void WorldZone::AddWgosOnGameSceneStart() {
    // Members that joined before Init subscribed raised no event here, so they go through the same
    // handler now. Its duplicate check makes a repeated call harmless.
    for (const Ref<WgoData>& member : worldZoneData->FindMembers()) HandleWgoDataAdded(member);
}

void WorldZone::HandleWgoDataAdded(Ref<WgoData> wgoData) {
    const Ref<Wgo> view = ViewOf(wgoData);
    if (!view || wgos.Contains(view)) return;

    // Without custom quality zones, any member with a view gets the widgets. With them, its
    // position must lie in one of those zones. The view is listed in both cases, so membership
    // does not depend on the widgets.
    const bool counts = !worldZoneData->HasCustomQualityZones() ||
                        worldZoneData->ContainsCustomQualityZonePrecisely(wgoData->Position());
    if (counts) view->SetWorldZoneWidgets(worldZoneData);
    wgos.Add(view);
    ++wgosVersion;
}

void WorldZone::HandleWgoDataRemoved(Ref<WgoData> wgoData) {
    const Ref<Wgo> view = ViewOf(wgoData);
    if (view) view->SetWorldZoneWidgets(nullptr);

    // The data is compared too, because the view may no longer be found by id while the list still
    // holds it. Expired references are swept out in the same pass, so the version can grow even
    // when this object was not listed.
    const int removed = wgos.RemoveAll(
        [&](const Weak<Wgo>& listed) { return !listed || listed == view || wgoData->Equals(listed->Data()); });
    if (removed > 0) ++wgosVersion;
}

// The object stays a member of the zone, so only its widgets change; the list and its version are
// left alone.
void WorldZone::HandleWgoDataCustomQualityZoneAdded(Ref<WgoData> wgoData) {
    if (const Ref<Wgo> view = ViewOf(wgoData)) view->SetWorldZoneWidgets(worldZoneData);
}

void WorldZone::HandleWgoDataCustomQualityZoneRemoved(Ref<WgoData> wgoData) {
    if (const Ref<Wgo> view = ViewOf(wgoData)) view->SetWorldZoneWidgets(nullptr);
}

void WorldZone::RedrawWgosWidgets() {
    for (const Weak<Wgo>& view : wgos) {
        if (view) view->DrawWidgets();
    }
}

void WorldZone::HideWgosWorldZoneWidgets() {
    for (const Weak<Wgo>& view : wgos) {
        if (view) view->HideWorldZoneWidgets();
    }
}

float WorldZone::GroundPlaneY() const { return GetTransform()->Position().y; }

Vector3 WorldZone::GetBuildPos() const {
    return VisualConsts::GetRoundedPosXZ(GetTransform()->Position(), BuildConsts::BUILD_GRID_SIZE);
}

List<BuildElevationArea> WorldZone::GetBuildElevationAreas() const {
    const List<Ref<WorldZoneElevationArea>> authored = ElevationAreasOf(*this);
    List<BuildElevationArea> areas;
    for (const Ref<WorldZoneElevationArea>& area : authored) {
        if (area->FootprintCollider()) areas.Add({area->GetXZRect(), area->ElevationY(), area->GroundPlaneY()});
    }
    // The record's areas are used only when the view has no area component at all. A single area
    // without a footprint is enough to rule them out, though it adds nothing itself.
    if (authored.IsEmpty() && worldZoneData) {
        for (const auto& baked : worldZoneData->elevationAreas)
            areas.Add({baked.xzRect, baked.elevationY, GroundPlaneY()});
    }
    return areas;
}

bool WorldZone::TryGetBuildElevationY(float x, float z, float& elevationY) const {
    // The choice is made per point: a spot outside the authored areas still gets a second chance
    // in the record, even when the view has areas of its own.
    if (WorldZoneElevationAreaBakedData::TryGetHighest(BakeElevationAreas(), x, z, elevationY)) return true;
    return worldZoneData && worldZoneData->TryGetBuildElevationY(x, z, elevationY);
}

List<WorldZoneElevationAreaBakedData> WorldZone::BakeElevationAreas() const {
    return ElevationAreasOf(*this).Map([](const auto& area) { return area->ToBakedData(); });
}

void WorldZoneElevationArea::OnCreate() {
    footprintCollider = FootprintCollider();
    if (!footprintCollider) return;

    footprintCollider->SetTrigger(true);
    const Vector3 size = footprintCollider->Size();
    // A box 2 high is flattened to 0.01, while one of 0.015 stays as it is. The centre does not
    // move, so ElevationY gives the same height before and after.
    if (size.y > MAX_FOOTPRINT_THICKNESS) footprintCollider->SetSize(size.WithY(FOOTPRINT_THICKNESS));
}

Ref<BoxCollider> WorldZoneElevationArea::FootprintCollider() const {
    if (footprintCollider) return footprintCollider;
    return GetComponent<BoxCollider>();
}

float WorldZoneElevationArea::ElevationY() const {
    const Ref<BoxCollider> footprint = FootprintCollider();
    // The raised ground lies at the middle of the box, not at its top. Without a box the object's
    // own position decides.
    return footprint ? WorldBoundsOf(*footprint).center.y : GetTransform()->Position().y;
}

float WorldZoneElevationArea::GroundPlaneY() const {
    // Inactive parents count too, so the ground is found in a hidden zone or a template. An area
    // outside a zone measures from height 0.
    const Ref<WorldZone> zone = GetComponentInParent<WorldZone>(Inactive::Include);
    return zone ? zone->GroundPlaneY() : 0;
}

Rect WorldZoneElevationArea::GetXZRect() const {
    const Ref<BoxCollider> footprint = FootprintCollider();
    if (!footprint) return {};

    const Bounds bounds = WorldBoundsOf(*footprint);
    // The rectangle moves along z by three quarters of the height above the zone's ground. A box
    // centred 4 above it at z 10 is shifted by 3 and covers the ground around z 13; its size stays
    // the same.
    const Vector2 shift{0, (bounds.center.y - GroundPlaneY()) * DEPTH_PER_HEIGHT};
    return Rect::FromCenter(bounds.center.XZ() + shift, bounds.Size().XZ());
}

// Only the mark is destroyed; the object that carries it stays.
void WorldZonePrebuiltWgo::OnCreate() { Destroy(this); }

}  // namespace hollowmere
