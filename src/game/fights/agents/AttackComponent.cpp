#include "game/fights/agents/AttackComponent.h"

namespace hollowmere {

void AttackComponent::UnequipWeapon() {
    if (!HasEquippedWeapon()) return;
    weapon->GetSceneObject()->SetActive(false);
    weapon = nullptr;
    OnWeaponChanged();
}

}  // namespace hollowmere
