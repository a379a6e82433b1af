#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Base of the definitions. Clones of a record share its definitions.
class BalanceBaseObject : public Object {
public:
    std::string id;  // unique within its list
};

}  // namespace MirelightTechnology
