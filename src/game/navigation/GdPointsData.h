#pragma once

#include "game/navigation/GDPointData.h"

namespace hollowmere {

class GameSceneConfig;

// All navigation points of a world.
class GdPointsData : public Object {
public:
    void PrepareForGame(const List<Ref<GameSceneConfig>>& configs);
    void AddScenePoint(Ref<GDPointData> point);
    Ref<GDPointData> GetGDPointDataByView(const Ref<GDPoint>& view) const;
};

}  // namespace hollowmere
