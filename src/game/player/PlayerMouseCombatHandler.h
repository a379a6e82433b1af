#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class PlayerController;
class PlayerPhysicalBody;

// Aims the weapon at the mouse and starts attacks by its buttons.
class PlayerMouseCombatHandler : public Object {
public:
    void Construct(const Ref<PlayerController>& controller) { playerController = controller; }

    void Update();

private:
    bool IsMouseCombatPossible() const;
    bool IsInFocusedState() const;
    void HandleMelee();
    void HandleRanged();
    bool CanPerformAttack() const;
    void ApplyAim() const;

    Weak<PlayerController> playerController;
};

// Where the mouse points in the world.
namespace MouseAimHelper {

// A cursor this close to the player, squared, gives no direction.
inline constexpr float WorldDeadZoneSqr = 0.04f;

// The unit direction on the ground from the player to the point under the cursor.
bool TryGetAimDirection(Vector3 playerWorldPos, Vector2& direction);
bool IsPointerOverUI();
// Turns the body towards the cursor; false without a body or a direction.
bool TryApplyAim(const Ref<PlayerPhysicalBody>& body);

}  // namespace MouseAimHelper
}  // namespace hollowmere
