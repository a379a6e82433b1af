#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class PlayerController;

// Aims the weapon at the mouse and starts attacks by its buttons.
class PlayerMouseCombatHandler : public Object {
public:
    void Construct(const Ref<PlayerController>& controller) { playerController = controller; }

    void Update();

private:
    Weak<PlayerController> playerController;
};

// Where the mouse points in the world.
namespace MouseAimHelper {

bool IsPointerOverUI();

}  // namespace MouseAimHelper
}  // namespace hollowmere
