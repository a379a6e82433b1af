#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class NeedItemData;
class OutputItems;

enum class TownBuildingType { Vendor = 0, TownRepair = 1, ConveyorZoneRepair = 2 };

// A building of the town. The balance makes a craft of each, "town_building_craft:" and the id.
class TownBuildingDef : public BalanceBaseObject {
public:
    List<std::string> craftsIn;
    TownBuildingType townBuildingType = TownBuildingType::Vendor;
    bool isNeedsUnlock = false;
    List<Ref<NeedItemData>> needItems;
    List<Ref<MireExpression>> onCraftEndExpressions;
    std::string variationId;
    std::string iconId;
    std::string vendorId;
    std::string lvlUpId;  // the building it upgrades to
    std::string characterId;
    List<Ref<MireExpression>> expressionOnCharCreate;
    bool dontPlaceBuildingOnWgo = false;
    List<ExpressionGameRes> upgradeRequirements;
    Ref<OutputItems> dropItemsOnBuildingFinished;

    TownBuildingDef();

    std::string BuildResultIcon() const;
    std::string GetHeader() const;
    std::string GetHeaderPrefix() const;
};

}  // namespace hollowmere
