/*
 * Describes a static structure by its id and town quality, and finds its replacement config on
 * first request, keeping it for later calls.
 */
#pragma once

#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class ConstructorPartReplacementConfig;

// A kind of static structure.
class WSODef : public BalanceBaseObject {
public:
    std::string replacementConfigId;
    int townQuality = 0;

    void Construct(std::string structureId) { id = std::move(structureId); }

    Ref<ConstructorPartReplacementConfig> ReplacementConfig();

private:
    Ref<ConstructorPartReplacementConfig> cachedReplacementConfig;
};

}  // namespace hollowmere
