/*
 * Declares the set of navigation point records for a world: filled singly, by list, from configs
 * or from a scene, and looked up by view or by id.
 */
#pragma once

#include "game/navigation/GDPointData.h"

namespace hollowmere {

class GDPoint;
class GameScene;
class GameSceneConfig;

// All navigation points of a world.
class GdPointsData : public Object {
public:
    void PrepareForGame(const List<Ref<GameSceneConfig>>& configs);
    void AddScenePoint(Ref<GDPointData> point);
    Ref<GDPointData> GetGDPointDataByView(const Ref<GDPoint>& view) const;
    Ref<GDPointData> GetGDPointDataById(std::string_view id) const;
    void AddScenePoints(const List<Ref<GDPointData>>& points);
    // Takes the same list type as AddScenePoints, so a caller that keeps its list can hand it back
    // here.
    void RemoveScenePoints(const List<Ref<GDPointData>>& points);

    void InitScenePointsFromGameScene(const Ref<GameScene>& gameScene, const List<Ref<GDPoint>>& scenePoints);
};

}  // namespace hollowmere
