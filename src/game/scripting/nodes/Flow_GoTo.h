#pragma once

#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/movement/MovementType.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"

namespace hollowmere {

class GDPointData;
class WorldZoneData;

// Walks the player or the node's record to a GD point. `OnFinish` comes when the walk ends, at once when it cannot
// start; a walk that is stopped or replaced never reports.
class Flow_GoTo : public HMCustomFlowNodeWithWgoData {
public:
    std::string Name() const override { return movePlayer ? "GoTo Player" : "GoTo Wgo"; }
    float MinWidth() const override { return 200; }

protected:
    static constexpr float DEFAULT_SPEED = 1.5f;

    void RegisterPorts() override;
    virtual void GoTo(Flow flow);
    // The point given, or the first of its id; none, with the registry's warning, for an id it does not know.
    Ref<GDPointData> Target() const;

    FlowOutput out;
    FlowOutput onFinish;
    ValueInput<float> speed;
    ValueInput<MovementType> navigation;
    ValueInput<std::string> fireEventOnFinish;

private:
    REFLECTED(Flow_GoTo);

    // Who walks: the player, or the node's record, with the scene the walk starts in.
    struct Walker {
        Ref<MovementComponent> mover;
        Ref<WgoData> record;
        std::string sceneId;
        Ref<WorldZoneData> zone;
        Ref<PathRequester> seeker;
    };

    std::optional<Walker> FindWalker() const;
    void StartWalk(const Ref<GDPointData>& target, const Flow& flow) const;
    static void MeasurePath(const Walker& walker);
    MovementComponent::StartPathResult Request(const Walker& walker, const Ref<GDPointData>& target,
                                               Callback<> onFinished) const;

    bool movePlayer = false;
    bool useGdDataInsteadId = false;
    bool returnPathLength = false;
    ValueInput<Ref<GDPointData>> gdPointData;
    ValueInput<std::string> gdPointId;
};

}  // namespace hollowmere
