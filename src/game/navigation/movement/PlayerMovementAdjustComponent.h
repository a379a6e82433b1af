#pragma once

#include "game/navigation/movement/MovementAdjustComponentBase.h"

namespace hollowmere {

class PlayerController;

// Keeps the player's view on the ground while a script or a station walks him.
class PlayerMovementAdjustComponent : public MovementAdjustComponentBase {
public:
    void Init(Ref<IMovable> movable) override;
    void DeInit() override;
    void UpdatePosIfMoving(Vector3 newPos) override;

protected:
    void OnDestroy() override;

private:
    REFLECTED(PlayerMovementAdjustComponent);

    Weak<PlayerController> player;
};

}  // namespace hollowmere
