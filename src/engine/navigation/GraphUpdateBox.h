#pragma once

#include "engine/navigation/GraphModifier.h"

namespace engine {

// Changes the walkability, penalty or tag of the ground in a box, on every kind of graph. Disabling it takes the change
// back. Where boxes overlap, penalties add up, and otherwise the box enabled last decides.
class GraphUpdateBox : public GraphModifier {
public:
    Vector3 size{1, 1, 1};
    bool modifyWalkability = false;
    bool setWalkability = true;
    int penaltyDelta = 0;
    bool modifyTag = false;
    int setTag = 0;
    bool updatePhysics = false;  // meshes scan the colliders here again whenever the box comes, changes or goes

protected:
    Settings CurrentSettings() const override;
    detail::Stamp MakeStamp(const Matrix4& pose) const override;

private:
    REFLECTED(GraphUpdateBox);
};

}  // namespace engine
