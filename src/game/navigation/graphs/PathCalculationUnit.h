#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class PathRequester;
}

namespace hollowmere {

// A pooled object of the navigation manager that asks for one path, and keeps the last one for drawing.
class PathCalculationUnit : public Behaviour {
public:
    Ref<PathRequester> Seeker();
    const List<Vector3>& VectorPath() const { return vectorPath; }
    void SetVectorPath(List<Vector3> points) { vectorPath = std::move(points); }

private:
    REFLECTED(PathCalculationUnit);

    Weak<PathRequester> seeker;
    List<Vector3> vectorPath;
};

}  // namespace hollowmere
