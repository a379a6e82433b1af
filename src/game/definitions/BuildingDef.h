#pragma once

#include "game/expressions/MireExpression.h"
#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

class BuildData;
class NeedItemData;
class OutputItems;
class Wgo;

// One entry of the building menus: what it places, moves or removes, at what cost and where.
class BuildingDef : public BalanceBaseObject {
public:
    enum class BuildingMode {
        None = 0,
        Place = 1,
        Remove = 2,
        ConveyorPlace = 3,
        FightingPlace = 4,
        FightBuilding = 5,
        Script = 6,
        Upgrade = 7,
        Move = 8,
    };
    enum class MoveMod { None = 0, DoNotMove = 1, ForceMove = 2 };
    enum class BuildAreaChoosingType { None = -1, Soft = 0, Strict = 1, FullCoverWithCount = 2, FullCoverSoft = 3 };

    std::string wgoId;
    BuildingMode buildingMode = BuildingMode::None;
    bool deleteInstantly = false;
    std::string tab;
    std::string startCraft = "destroy_basic";  // started on the object to remove it
    bool isNeedsUnlock = false;
    MoveMod moveMod = MoveMod::None;
    int customGridStep = 1;
    BuildAreaChoosingType chooseCustomBuildAreaType = BuildAreaChoosingType::Soft;
    std::string customBuildAreaId;
    List<std::string> excludeWgoGroups;  // no obstacles to it
    std::string customWgoPlacePreview;
    List<std::string> buildsIn;  // ids of the builders that offer it
    List<Ref<NeedItemData>> needItems;
    Ref<OutputItems> outputItems;
    List<Ref<MireExpression>> expressionAfterBuilding;
    Ref<MireExpression> currentLimitExpression = New<MireExpression>();  // how many there are now
    int limitMax = 0;
    List<std::string> alwaysBlockedByWgoGroups;
    int fullCoveringCount = 0;

    BuildingDef();

    // What the builder offers right now.
    static List<Ref<BuildData>> GetBuildingsInBuilder(const Ref<Wgo>& builder);

    std::string BuildResultIcon() const;
    bool HasLimits() const { return limitMax > 0; }
    bool IsAlwaysBlockedByWgoGroup(std::string_view wgoGroup) const;
    bool ShouldIgnoreWgoGroupAsObstacle(std::string_view wgoGroup) const;
    std::string GetHeader() const;
    std::string GetHeaderPrefix() const;
    std::string GetLimitsString() const;

private:
    REFLECTED(BuildingDef);

    bool ReadRow(const Document& row, ReadContext& context);

    std::string buildResultIcon;
};

}  // namespace hollowmere
