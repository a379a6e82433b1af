#pragma once

#include "game/Prelude.h"
#include "game/rendering/FollowingMarker.h"

namespace hollowmere {

class DockPoint;

// The marker that shows a dock point in building mode.
class DockPointHint : public FollowingMarker {
public:
    DockPointHint() { yOffset = 0.02f; }

    void Display(const Ref<DockPoint>& dockPoint);
    void Remove() override;
    Ref<DockPoint> TargetDockPoint() const { return targetDockPoint; }

private:
    REFLECTED(DockPointHint);

    Weak<DockPoint> targetDockPoint;
};

}  // namespace hollowmere
