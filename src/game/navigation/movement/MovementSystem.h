#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class MovementComponent;
class MovementSystemData;

// Steps every mover that is walking, once a frame.
class MovementSystem : public Object, public ICustomUpdatable {
public:
    // The running game's list; none without a running game.
    static Ref<MovementSystemData> GetMovementSystemData();
    static void AddMovingObject(const Ref<MovementComponent>& movingObject);
    static void RemoveMovingObject(const Ref<MovementComponent>& movingObject);

    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
