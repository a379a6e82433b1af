#pragma once

#include "engine/reflect/Reflected.h"
#include "game/navigation/graphs/GDPointData.h"

namespace hollowmere {

class GDPoint;
class GameScene;
class GameSceneConfig;

// Every GD point of a world, saved with it: the waypoints of the scene configurations and the points that views,
// world objects and other callers add.
class GdPointsData : public Object {
public:
    // Lookup maps, rebuilt when a game is prepared.
    class Cache {
    public:
        OrderedMap<std::string, List<Ref<GDPointData>>> allPointsByIdCache;
        OrderedMap<std::string, List<Ref<GDPointData>>> allPointsByCustomTagCache;
        OrderedMap<int, Ref<GDPointData>> allPointsByInstanceIdCache;  // the first point keeps its id

        void AddToCache(const Ref<GDPointData>& point);
        void RemoveFromCache(const Ref<GDPointData>& point);
        void Clear();
    };

    // Waypoints first, then scene points.
    List<Ref<GDPointData>> Points() const;

    void PrepareForGame(const List<Ref<GameSceneConfig>>& configs);
    void InitDataFromConfig(const Ref<GameSceneConfig>& config);
    void UpdateLinkGraphData();
    void InitScenePointsFromGameScene(const Ref<GameScene>& gameScene, const List<Ref<GDPoint>>& scenePoints);

    Ref<GDPointData> GetGDPointDataByView(const Ref<GDPoint>& view) const;
    void AddScenePoints(const List<Ref<GDPointData>>& points);
    void AddScenePoint(Ref<GDPointData> point);
    void RemoveScenePoints(const List<Ref<GDPointData>>& points);

    // These warn when nothing is found.
    Ref<GDPointData> GetGDPointDataById(std::string_view id) const;
    Ref<GDPointData> GetGDPointDataByCustomTag(std::string_view tag) const;
    // Copies, so that a caller cannot change the cache.
    List<Ref<GDPointData>> GetGDPointsDataById(std::string_view id) const;
    List<Ref<GDPointData>> GetGDPointsDataByCustomTag(std::string_view tag) const;
    Ref<GDPointData> GetGDPointDataByInstanceId(int instanceId) const;

private:
    REFLECTED(GdPointsData);

    List<Ref<GDPointData>> scenePoints;
    List<Ref<GDPointData>> waypoints;
    Cache cache;
};

}  // namespace hollowmere
