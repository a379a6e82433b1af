#include "game/fights/agents/AttackComponent.h"

#include "game/fights/agents/attacks/BowWeapon.h"

namespace hollowmere {

MireConsts::Fighting::TeamType AttackComponent::GetTeamType() const { return teamType; }

bool AttackComponent::IsRangedWeapon() const { return Is<BowWeapon>(weapon.Get()); }

}  // namespace hollowmere
