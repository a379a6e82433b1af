#pragma once

#include "game/foundation/BalanceBaseObject.h"

namespace hollowmere {

// The experience that each level of one talent takes.
class TalentExpLevelBalanceData : public Object {
public:
    std::string id;
    List<int> expLevels;  // level 1 first

    // Both log an error and give 0 beyond the table.
    int GetExpForLevel(int level) const;
    int GetExpForNextLevel(int curLevel) const;
};

// One level of all five talents; the first row is level 1.
class TalentExpLevelDef : public BalanceBaseObject {
public:
    static constexpr char YELLOW_TALENT_ID[] = "talent_yellow";
    static constexpr char GREEN_TALENT_ID[] = "talent_green";
    static constexpr char RED_TALENT_ID[] = "talent_red";
    static constexpr char ORANGE_TALENT_ID[] = "talent_orange";
    static constexpr char BLUE_TALENT_ID[] = "talent_blue";

    int yellow = 0;
    int green = 0;
    int red = 0;
    int orange = 0;
    int blue = 0;

    // None for an unknown talent.
    static Ref<TalentExpLevelBalanceData> GetTalentLevelData(std::string_view talentId);
};

}  // namespace hollowmere
