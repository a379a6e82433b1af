#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

class DockPoint;

// The marker that shows a dock point in building mode.
class DockPointHint : public Behaviour {
public:
    Weak<SpriteRenderer> icon;
    float yOffset = 0.02f;

    void Display(const Ref<DockPoint>& dockPoint);
    void UpdatePos();
    void Remove();
    Ref<DockPoint> TargetDockPoint() const { return targetDockPoint; }

protected:
    void OnAfterFrame() override;

private:
    REFLECTED(DockPointHint);

    Weak<DockPoint> targetDockPoint;
};

}  // namespace hollowmere
