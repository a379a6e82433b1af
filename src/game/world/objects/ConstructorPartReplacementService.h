#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ConstructorPartReplacementConfig;

class ConstructorPartReplacementService {
public:
    // None for an empty or unknown id.
    static Ref<ConstructorPartReplacementConfig> GetReplacementConfig(std::string_view configId);
};

}  // namespace hollowmere
