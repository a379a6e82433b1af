/*
 * Keeps the registry of navigation points and finds them by id, custom tag or instance id.
 * Waypoints are copied from scene configurations, scene points are added while the game runs, and
 * both go into one cache. Each change to the scene points updates the cache first and then links
 * all points again, because linking looks its targets up there.
 */
#include "game/navigation/graphs/GdPointsData.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/navigation/graphs/GDPoint.h"

namespace hollowmere {

// Waypoints and the cache are not listed, since PrepareForGame builds them anew from the
// configurations and the scene points.
REFLECT(GdPointsData, Object) { FIELD(scenePoints); }

namespace {

// Compared with a squared distance, so the limit is about 0.03 units: points 0.03 apart (0.0009)
// match, points 0.04 apart (0.0016) do not.
constexpr float SAME_PLACE_SQR_DISTANCE = 0.001f;

void RemoveFromKeyedList(OrderedMap<std::string, List<Ref<GDPointData>>>& map, const std::string& key,
                         const Ref<GDPointData>& point) {
    List<Ref<GDPointData>>* list = map.Find(key);
    if (!list) return;
    list->Remove(point);
    // A key goes with its last point, so the map does not gather empty lists.
    if (list->IsEmpty()) map.Remove(key);
}

}  // namespace

void GdPointsData::Cache::AddToCache(const Ref<GDPointData>& point) {
    allPointsByIdCache.GetOrAdd(point->Id()).Add(point);
    if (!point->CustomTag().empty()) allPointsByCustomTagCache.GetOrAdd(point->CustomTag()).Add(point);
    allPointsByInstanceIdCache.TryAdd(point->InstanceId(), point);
}

void GdPointsData::Cache::RemoveFromCache(const Ref<GDPointData>& point) {
    RemoveFromKeyedList(allPointsByIdCache, point->Id(), point);
    if (!point->CustomTag().empty()) RemoveFromKeyedList(allPointsByCustomTagCache, point->CustomTag(), point);
    allPointsByInstanceIdCache.Remove(point->InstanceId());
}

void GdPointsData::Cache::Clear() {
    allPointsByIdCache.Clear();
    allPointsByCustomTagCache.Clear();
    allPointsByInstanceIdCache.Clear();
}

// Builds a new list that shares the records, so a caller may loop over it while points are added
// or removed.
List<Ref<GDPointData>> GdPointsData::Points() const {
    List<Ref<GDPointData>> points = waypoints;
    points.AddRange(scenePoints);
    return points;
}

void GdPointsData::PrepareForGame(const List<Ref<GameSceneConfig>>& configs) {
    cache = {};
    waypoints = {};
    for (const Ref<GameSceneConfig>& config : configs) InitDataFromConfig(config);
    // Scene points go in after the waypoints. Lookups that take the first match, and instance ids
    // claimed by two points, are therefore settled in favour of the waypoint.
    for (const Ref<GDPointData>& point : scenePoints) cache.AddToCache(point);
    // Linking comes last, since a point may lead to one from a later configuration.
    UpdateLinkGraphData();
}

void GdPointsData::InitDataFromConfig(const Ref<GameSceneConfig>& config) {
    if (!config) return;
    for (const Ref<GDPointData>& record : config->GdPointsData()) {
        if (!record) continue;
        // The game changes its points, for example their enabled flag, so it works on copies and
        // leaves the configuration's records alone. The copies still have to be linked by the
        // caller.
        const Ref<GDPointData> copy = New<GDPointData>(record);
        waypoints.Add(copy);
        cache.AddToCache(copy);
    }
}

void GdPointsData::UpdateLinkGraphData() {
    for (const Ref<GDPointData>& point : Points()) point->LinkNextGdPointsData();
}

void GdPointsData::InitScenePointsFromGameScene(const Ref<GameScene>& gameScene,
                                                const List<Ref<GDPoint>>& scenePointViews) {
    const Ref<GameSceneConfig> config = gameScene->GetGameSceneConfig();
    const Vector3 sceneOffset = config ? config->sceneGlobalPosition : Vector3::ZERO;
    List<Ref<GDPointData>> fresh;
    for (const Ref<GDPoint>& view : scenePointViews) {
        Ref<GDPointData> record = GetGDPointDataByView(view);
        if (!record) {
            record = New<GDPointData>(view, gameScene->Id(), sceneOffset, /*isWaypoint=*/false);
            // New records are held back until the loop ends. If they were registered at once, a
            // second new view with the same id would find the first one's record and share it.
            fresh.Add(record);
        }
        view->Init(record);
        view->GetSceneObject()->SetActive(record->Enabled());
    }
    AddScenePoints(fresh);
}

Ref<GDPointData> GdPointsData::GetGDPointDataByView(const Ref<GDPoint>& view) const {
    const List<Ref<GDPointData>>* sameId = cache.allPointsByIdCache.Find(view->Id());
    if (!sameId || sameId->IsEmpty()) return nullptr;
    const Vector3 viewPosition = view->GetTransform()->Position();
    const Ref<GDPointData> samePlace = sameId->Find([viewPosition](const Ref<GDPointData>& point) {
        return (point->Position() - viewPosition).SqrMagnitude() < SAME_PLACE_SQR_DISTANCE;
    });
    // Several points may share an id, so the record in the same place is preferred. If none is
    // there, the first with that id is taken, which lets a view that has moved keep its record.
    return samePlace ? samePlace : sameId->First();
}

void GdPointsData::AddScenePoints(const List<Ref<GDPointData>>& points) {
    for (const Ref<GDPointData>& point : points) {
        scenePoints.Add(point);
        cache.AddToCache(point);
    }
    // Links every point again, not just the new ones, because older points may have been waiting
    // for these ids. Adding many points in one call does this once.
    UpdateLinkGraphData();
}

void GdPointsData::AddScenePoint(Ref<GDPointData> point) {
    scenePoints.Add(point);
    cache.AddToCache(point);
    UpdateLinkGraphData();
}

void GdPointsData::RemoveScenePoints(const List<Ref<GDPointData>>& points) {
    for (const Ref<GDPointData>& point : points) {
        scenePoints.Remove(point);
        // Must come before the linking below, which would otherwise find the removed points again.
        cache.RemoveFromCache(point);
    }
    UpdateLinkGraphData();
}

Ref<GDPointData> GdPointsData::GetGDPointDataById(std::string_view pointId) const {
    const List<Ref<GDPointData>>* points = cache.allPointsByIdCache.Find(pointId);
    if (points && !points->IsEmpty()) return points->First();
    Log::Warning("Can't find gd point with Id [" + std::string(pointId) + "]");
    return nullptr;
}

Ref<GDPointData> GdPointsData::GetGDPointDataByCustomTag(std::string_view tag) const {
    const List<Ref<GDPointData>>* points = cache.allPointsByCustomTagCache.Find(tag);
    if (points && !points->IsEmpty()) return points->First();
    Log::Warning("Can't find gd point with customTag [" + std::string(tag) + "]");
    return nullptr;
}

List<Ref<GDPointData>> GdPointsData::GetGDPointsDataById(std::string_view pointId) const {
    return cache.allPointsByIdCache.GetOrDefault(pointId);
}

List<Ref<GDPointData>> GdPointsData::GetGDPointsDataByCustomTag(std::string_view tag) const {
    return cache.allPointsByCustomTagCache.GetOrDefault(tag);
}

// Gives null without a warning, unlike the single lookups by id and tag; linking counts on this
// for ids not registered yet.
Ref<GDPointData> GdPointsData::GetGDPointDataByInstanceId(int instanceId) const {
    return cache.allPointsByInstanceIdCache.GetOrDefault(instanceId);
}

}  // namespace hollowmere
