#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class GDPoint;
class GDPointBakedData;
class GDPointNode;

// A named navigation point of the world: where characters go to, stand and face, and enter and leave scenes. Points
// link one way to next points by instance id.
class GDPointData : public Object {
public:
    Event<bool> OnActiveStateChanged;

    void Construct(std::string id, std::string customTag, int instanceId, Vector3 position, Direction direction,
                   std::string gameSceneDataId, bool isWaypoint, bool enabled);
    // Scenes and world zones pass false for isWaypoint.
    void Construct(const Ref<GDPoint>& view, std::string gameSceneDataId, Vector3 offset, bool isWaypoint = true);
    // The caller sets the links afterwards.
    void Construct(const Ref<GDPointBakedData>& bakedData, std::string gameSceneDataId, Vector3 worldPosition,
                   Vector3 sceneOffset, int syntheticInstanceId);
    void Construct(const Ref<GDPointData>& other);

    const std::string& Id() const { return id; }
    int InstanceId() const { return instanceId; }
    const std::string& CustomTag() const { return customTag; }
    Vector3 Position() const { return position; }
    Direction GetDirection() const { return direction; }
    bool IsWaypoint() const { return isWaypoint; }
    const std::string& GameSceneDataIdToTransit() const { return worldIdToTransit; }
    const std::string& GameSceneDataId() const { return gameSceneDataId; }
    bool IsTransitPoint() const { return isTransitPoint; }
    const std::string& TransitToGdPointId() const { return transitToGdPointId; }
    // The resolved links; callers must not change the list. They are weak, since points lead to each other both ways
    // and the registry owns them all.
    const List<Weak<GDPointData>>& NextPointData() const { return nextGdPointsData; }
    const List<int>& NextNodeInstanceIds() const { return nextNodesInstanceId; }

    bool Enabled() const { return enabled; }
    // Rescans the point graph at once for a waypoint, and tells the view.
    void SetEnabled(bool value);
    void SetEnabledStateSilent(bool value) { enabled = value; }

    void AddNextNodeInstanceId(int nextInstanceId);
    void RemoveNextNodeInstanceId(int nextInstanceId);
    void SetNextNodeInstanceIds(List<int> ids);
    void LinkNextGdPointsData();

    float Distance(const Ref<GDPointData>& to) const;
    static float Distance(const Ref<GDPointData>& from, const Ref<GDPointData>& to);

    // The point graph's state, rebuilt by every scan.
    Ref<GDPointNode> Node() const { return node; }
    bool IsGraphPoint() const { return isGraphPoint; }
    void SetIsGraphPoint(bool value) { isGraphPoint = value; }
    void ResetGraphState();
    void InitNode();
    void DeInitNode();
    void TryCreateOutsideConnections();

private:
    REFLECTED(GDPointData);

    std::string id;
    std::string customTag;
    int instanceId = 0;
    List<int> nextNodesInstanceId;
    Vector3 position;
    Direction direction = Direction::Down;
    bool isTransitPoint = false;
    std::string transitToGdPointId;
    std::string worldIdToTransit;
    std::string gameSceneDataId;
    bool enabled = true;
    bool isWaypoint = false;

    List<Weak<GDPointData>> nextGdPointsData;
    Ref<GDPointNode> node;
    bool nodeInited = false;
    bool isGraphPoint = false;
};

}  // namespace hollowmere
