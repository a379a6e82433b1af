#pragma once

#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class NeedItemData;

// What a station's porters carry, and where to.
class PorterStationDef : public BalanceBaseObject {
public:
    List<Ref<NeedItemData>> items;
    std::string targetWorldZone;
    List<std::string> customTargets;  // objects other than the zone's storage
};

}  // namespace hollowmere
