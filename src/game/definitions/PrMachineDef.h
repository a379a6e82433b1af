#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"
#include "game/foundation/GameRes.h"

namespace hollowmere {

// An option of the panic reduction machine.
class PrMachineDef : public BalanceBaseObject {
public:
    enum class PrMachineInteractionType { None = -1, Load = 0, Upgrade = 1 };

    PrMachineInteractionType interactionType = PrMachineInteractionType::None;
    std::string itemId;
    int dayIncreasePerItem = 0;
    GameRes needRes;  // the cost of an upgrade
    List<Ref<MireExpression>> expressionsOnSelect;
    int newZombieLimit = 0;
};

}  // namespace hollowmere
