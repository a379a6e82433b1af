/*
 * Declares a talent definition whose only own field is a string.
 */
#pragma once

#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class TalentDef : public BalanceBaseObject {
public:
    std::string dbg_color;
};

}  // namespace hollowmere
