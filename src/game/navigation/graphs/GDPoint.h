#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class GDPointData;

// A named navigation point placed in a scene. It shows and hides itself with its record's enabled flag.
class GDPoint : public Behaviour {
public:
    std::string id;  // several points may share one
    std::string customTag;
    Direction direction = Direction::Down;
    List<Weak<GDPoint>> nextGdPoints;
    bool isTransitPoint = false;
    std::string transitToGdPointId;
    std::string worldIdToTransit;  // the scene of the transit target

    const std::string& Id() const { return id; }
    const std::string& CustomTag() const { return customTag; }
    Direction GetDirection() const { return direction; }
    bool IsTransitPoint() const { return isTransitPoint; }
    const List<Weak<GDPoint>>& NextGdPoints() const { return nextGdPoints; }
    const std::string& TransitToGdPointId() const { return transitToGdPointId; }
    const std::string& WorldIdToTransit() const { return worldIdToTransit; }
    Ref<GDPointData> GetGDPointData() const { return gdPointData; }

    // The same number in every run: links between points are saved by it.
    int StableInstanceId() const;

    void Init(const Ref<GDPointData>& record);
    void OnActiveStateChanged(bool state);

protected:
    void OnDestroy() override;

private:
    REFLECTED(GDPoint);

    Ref<GDPointData> gdPointData;
};

}  // namespace hollowmere
