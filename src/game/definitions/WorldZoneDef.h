/*
 * Holds the settings of a world zone: how its quality is shown, where porters start and end, and
 * which expressions go with entering, leaving and raising its maximum quality.
 */
#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class WorldZoneDef : public BalanceBaseObject {
public:
    // Hidden is -1, so zero is None, which is also the default.
    enum class DisplayType { Hidden = -1, None = 0, Sum = 1 };

    std::string builderId;
    bool hasCustomQualityZones = false;  // quality counts by custom rectangles
    DisplayType displayType = DisplayType::None;
    std::string qualityIcon;
    std::string buildDeskIcon;
    std::string stringFormat;  // of the zone's quality text
    std::string porterStartPoint;
    std::string porterEndPoint;
    List<Ref<MireExpression>> onEnterExpressions;
    List<Ref<MireExpression>> onExitExpressions;
    List<Ref<MireExpression>> expressionsOnMaxQualityIncreased;
};

}  // namespace hollowmere
