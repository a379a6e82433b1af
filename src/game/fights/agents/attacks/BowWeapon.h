#pragma once

#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/Weapon.h"

namespace hollowmere {

// A bow: launches arrows from its emitters and passes on what they hit and miss.
class BowWeapon : public Weapon, public IDamageDealer {
public:
    void Activate(AttackContext context) override;
    void Cancel() override {}

private:
    REFLECTED(BowWeapon);
};

}  // namespace hollowmere
