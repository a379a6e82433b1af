#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class GDPoint;

// The saved state of a named navigation point.
class GDPointData : public Object {
public:
    void Construct(const Ref<GDPoint>& point, std::string gameSceneDataId, Vector3 offset, bool isWaypoint);

    Event<bool> OnActiveStateChanged;  // with the new enabled state

    const std::string& Id() const { return id; }
    Vector3 Position() const { return position; }
    bool Enabled() const { return enabled; }
    std::string GameSceneDataId() const;
    Direction GetDirection() const;

private:
    REFLECTED(GDPointData);

    std::string id;
    Vector3 position;
    bool enabled = true;
};

}  // namespace hollowmere
