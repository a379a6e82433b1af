#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// What a finished sermon has earned.
class SermonResultData : public Object {
public:
    int Money() const;
};

}  // namespace hollowmere
