#include "game/fights/agents/AttackComponent.h"

namespace hollowmere {

Ref<ItemDef> Weapon::GetItemDef() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
