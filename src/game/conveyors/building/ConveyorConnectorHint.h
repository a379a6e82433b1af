#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

class BuildConnector;

// The in or out marker shown at a workbench's conveyor connector while the workbench is being placed.
class ConveyorConnectorHint : public Behaviour {
public:
    Weak<SpriteRenderer> icon;
    float yOffset = 0.1f;

    void Display(const Ref<BuildConnector>& connector);
    void Remove();
    void UpdatePos();
    static Direction GetOppositeSide(Direction direction);

protected:
    void OnAfterFrame() override;

private:
    REFLECTED(ConveyorConnectorHint);

    Weak<Transform> followTarget;
};

}  // namespace hollowmere
