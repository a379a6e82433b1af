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

// Finds points by id or custom tag, as data from the world's registry or as views in the loaded
// scenes. The three settings choose the ports and the caption. The point found last is kept
// together with its key, so that the position can be read without another search.
class Flow_FindGdPoint final : public HMCustomFlowNode {
    REFLECTED(Flow_FindGdPoint);

public:
    std::string Name() const override {
        // With getList and findByCustomTag on and getView off this gives "Find GD Point Data List
        // By Tag"; with all three off, "Find GD Point Data".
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
            // Several points have no single position, so list mode ends here without the pos
            // output.
            return;
        }
        AddValueOutput("gdPointData", [this] { return FindData(); });
        if (getView) AddValueOutput("gdPoint", [this] { return FindView(); });
        AddValueOutput("pos", [this] { return Position(); });
    }

    std::string KeyText(const std::string& wanted) const {
        return Format(findByCustomTag ? "customTag: [{0}]" : "ID: [{0}]", wanted);
    }

    // The setting that picks the registry lookup also picks the field here, so data and view
    // searches go by the same kind of key. The match is exact.
    bool Matches(const GDPoint& point, const std::string& wanted) const {
        return (findByCustomTag ? point.CustomTag() : point.Id()) == wanted;
    }

    Ref<GDPointData> FindData() {
        const std::string wanted = key.Value();
        const Ref<GdPointsData> registry = WorldData()->gdPointsData;
        foundGdPointData =
            findByCustomTag ? registry->GetGDPointDataByCustomTag(wanted) : registry->GetGDPointDataById(wanted);
        // The key is noted even after a failed search, so Position does not rely on it alone but
        // also tests the point.
        foundKey = wanted;
        if (!foundGdPointData) Log::Error("[Flow_FindGdPoint]: not found GDPointData by {0}", KeyText(wanted));
        return foundGdPointData;
    }

    List<Ref<GDPointData>> FindDataList() {
        const std::string wanted = key.Value();
        const Ref<GdPointsData> registry = WorldData()->gdPointsData;
        foundGdPointDataList =
            findByCustomTag ? registry->GetGDPointsDataByCustomTag(wanted) : registry->GetGDPointsDataById(wanted);
        if (foundGdPointDataList.IsEmpty())
            Log::Error("[Flow_FindGdPoint]: not found GDPointsData by {0}", KeyText(wanted));
        return foundGdPointDataList;
    }

    // Only the points of loaded scenes can be answered: the registry knows no views.
    List<Ref<GDPoint>> LoadedPoints(const std::string& wanted, bool firstOnly) const {
        List<Ref<GDPoint>> points;
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
            for (const Ref<GDPoint>& point : scene->SceneGdPoints()) {
                if (!point || !Matches(*point, wanted)) continue;
                points.Add(point);
                // One match is enough for FindView; which one it gets depends on the order of the
                // loaded scenes and their points.
                if (firstOnly) return points;
            }
        }
        return points;
    }

    Ref<GDPoint> FindView() const {
        const std::string wanted = key.Value();
        const Ref<GDPoint> point = LoadedPoints(wanted, true).FirstOrDefault();
        // Can happen for a point whose data was found, when its scene is not loaded.
        if (!point) Log::Error("[Flow_FindGdPoint]: not found GDPoint by {0}", KeyText(wanted));
        return point;
    }

    List<Ref<GDPoint>> FindViewList() const {
        const std::string wanted = key.Value();
        List<Ref<GDPoint>> points = LoadedPoints(wanted, false);
        if (points.IsEmpty()) Log::Error("[Flow_FindGdPoint]: not found GDPoints by {0}", KeyText(wanted));
        return points;
    }

    // A point found for another id or tag than the one asked now is not the answer any more.
    Vector3 Position() {
        // If "a" was found and the key is still "a", the kept point answers; once the key reads
        // "b", a new search runs. A failed search keeps no point, so the next read searches, and
        // logs, again.
        if (!foundGdPointData || foundKey != key.Value()) FindData();
        // The zero vector stands for no point and looks the same as a point at the origin; only
        // the log entry from FindData tells them apart.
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

class Flow_GetGdPos final : public HMCustomFlowNode {
    REFLECTED(Flow_GetGdPos);

public:
    enum class InfoType { Position = 0, Direction = 1, Id = 2 };

    std::string Name() const override {
        switch (infoType) {
            case InfoType::Direction: return "Get GD Point Data Direction";
            case InfoType::Id: return "Get GD Point Data Id";
            default: return "Get GD Point Data Pos";
        }
    }

private:
    void RegisterPorts() override {
        point = AddValueInput<Ref<GDPointData>>("GDPointData");
        // Only the output for the chosen kind exists, so changing infoType changes the port's name
        // and type alike.
        switch (infoType) {
            case InfoType::Position: AddValueOutput("Pos", [this] { return PointPosition(); }); break;
            case InfoType::Direction: AddValueOutput("Direction", [this] { return PointDirection(); }); break;
            case InfoType::Id: AddValueOutput("Id", [this] { return PointId(); }); break;
        }
    }

    // This reader and the two below log nothing on an empty input and answer with a neutral value:
    // the zero vector, None, or an empty text.
    Vector3 PointPosition() const {
        const Ref<GDPointData> given = point.Value();
        return given ? given->Position() : Vector3();
    }

    Direction PointDirection() const {
        const Ref<GDPointData> given = point.Value();
        return given ? given->GetDirection() : Direction::None;
    }

    std::string PointId() const {
        const Ref<GDPointData> given = point.Value();
        return given ? given->Id() : std::string();
    }

    InfoType infoType = InfoType::Position;
    ValueInput<Ref<GDPointData>> point;
};
REFLECT_ENUM(Flow_GetGdPos::InfoType);
REFLECT(Flow_GetGdPos, HMCustomFlowNode) { FIELD(infoType); }

class Flow_SetGdPointState final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { Apply(); }, "in", "out");
        point = AddValueInput<Ref<GDPointData>>("gdPoint");
        enabled = AddValueInput<bool>("enabled");
    }

    void Apply() const {
        const Ref<GDPointData> given = point.Value();
        // An empty input is logged and changes nothing; the enabled port is then not even read.
        if (!given) {
            Log::Error("Flow_SetGdPointState: no GD point given");
            return;
        }
        // Acts on the point's data, so the step needs no view of the point.
        given->SetEnabled(enabled.Value());
    }

    ValueInput<Ref<GDPointData>> point;
    ValueInput<bool> enabled;
};
REFLECT(Flow_SetGdPointState, HMCustomFlowNode) {}

}  // namespace hollowmere
