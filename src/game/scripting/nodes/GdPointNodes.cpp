// Nodes that find the named points of the scenes.

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/navigation/graphs/GDPoint.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

class Flow_FindGdPoint final : public HMCustomFlowNode {
    REFLECTED(Flow_FindGdPoint);

public:
    std::string Name() const override {
        std::string caption = "Find GD Point";
        if (!getView) caption += " Data";
        if (getList) caption += " List";
        if (findByCustomTag) caption += " By Tag";
        return caption;
    }

private:
    void RegisterPorts() override {
        key = AddValueInput<std::string>(findByCustomTag ? "customTag" : "id");
        if (getList) {
            AddValueOutput("gdPointDataList", [this] { return FindDataList(); });
            if (getView) AddValueOutput("gdPointList", [this] { return FindViewList(); });
            return;
        }
        AddValueOutput("gdPointData", [this] { return FindData(); });
        if (getView) AddValueOutput("gdPoint", [this] { return FindView(); });
        AddValueOutput("pos", [this] { return Position(); });
    }

    bool Matches(const GDPoint& point, const std::string& wanted) const {
        return (findByCustomTag ? point.CustomTag() : point.Id()) == wanted;
    }

    Ref<GDPointData> FindData() {
        const std::string wanted = key.Value();
        const Ref<GdPointsData> registry = WorldData()->gdPointsData;
        foundGdPointData =
            findByCustomTag ? registry->GetGDPointDataByCustomTag(wanted) : registry->GetGDPointDataById(wanted);
        foundKey = wanted;
        if (!foundGdPointData) Log::Error("[Flow_FindGdPoint]: not found GDPointData by {0}", wanted);
        return foundGdPointData;
    }

    List<Ref<GDPointData>> FindDataList() {
        const std::string wanted = key.Value();
        const Ref<GdPointsData> registry = WorldData()->gdPointsData;
        foundGdPointDataList =
            findByCustomTag ? registry->GetGDPointsDataByCustomTag(wanted) : registry->GetGDPointsDataById(wanted);
        if (foundGdPointDataList.IsEmpty()) Log::Error("[Flow_FindGdPoint]: not found GDPointsData by {0}", wanted);
        return foundGdPointDataList;
    }

    // Only the points of loaded scenes can be answered: the registry knows no views.
    List<Ref<GDPoint>> LoadedPoints(const std::string& wanted, bool firstOnly) const {
        List<Ref<GDPoint>> points;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
            for (const Ref<GDPoint>& point : scene->SceneGdPoints()) {
                if (!point || !Matches(*point, wanted)) continue;
                points.Add(point);
                if (firstOnly) return points;
            }
        }
        return points;
    }

    Ref<GDPoint> FindView() const {
        const std::string wanted = key.Value();
        const Ref<GDPoint> point = LoadedPoints(wanted, true).FirstOrDefault();
        if (!point) Log::Error("[Flow_FindGdPoint]: not found GDPoint by {0}", wanted);
        return point;
    }

    List<Ref<GDPoint>> FindViewList() const {
        const std::string wanted = key.Value();
        List<Ref<GDPoint>> points = LoadedPoints(wanted, false);
        if (points.IsEmpty()) Log::Error("[Flow_FindGdPoint]: not found GDPoints by {0}", wanted);
        return points;
    }

    // A point found for another id or tag than the one asked now is not the answer any more.
    Vector3 Position() {
        if (!foundGdPointData || foundKey != key.Value()) FindData();
        return foundGdPointData ? foundGdPointData->Position() : Vector3();
    }

    bool getList = false;
    bool getView = false;
    bool findByCustomTag = false;
    ValueInput<std::string> key;
    Ref<GDPointData> foundGdPointData;
    std::string foundKey;
    List<Ref<GDPointData>> foundGdPointDataList;
};
REFLECT(Flow_FindGdPoint, HMCustomFlowNode) {
    FIELD(getList);
    FIELD(getView);
    FIELD(findByCustomTag);
}

}  // namespace hollowmere
