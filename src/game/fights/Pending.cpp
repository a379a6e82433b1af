#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AttackComponent.h"

namespace hollowmere {

Ref<ItemDef> Weapon::GetItemDef() const {
    PENDING();
    return {};
}

bool MilitaryBaseData::MercenariesHaveCombatPower() const {
    PENDING();
    return {};
}

bool MilitaryBaseData::ContainsFighter(const Ref<WgoData>&, bool) const {
    PENDING();
    return {};
}

}  // namespace hollowmere
