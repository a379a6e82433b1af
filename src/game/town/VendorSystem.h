#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved vendors and their orders.
class VendorSystem : public Object {
public:
    bool IsOrderFinished(std::string_view orderId) const;
};

}  // namespace hollowmere
