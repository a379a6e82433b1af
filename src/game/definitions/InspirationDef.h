#pragma once

#include "engine/reflect/Reflected.h"
#include "game/foundation/BalanceBaseObject.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

// One level of an inspiration.
class InspirationDef : public BalanceBaseObject {
public:
    std::string idWithoutLvl;
    int lvl = 0;
    int lvlFrame = 0;
    std::string talentId;
    int completionPrice = 0;
    int completionGoalValue = 0;
    int completionExp = 0;
    // What must be done before it shows.
    List<std::string> inpsirationLocks;
    List<std::string> techLocks;
    List<std::string> questLocks;

    // Levels count from 1. None for a level or an inspiration that does not exist.
    static Ref<InspirationDef> GetDataForLevel(std::string_view inspirationId, int level);

    Ref<Sprite> Icon() const;

private:
    REFLECTED(InspirationDef);

    void FillDerivedFields();

    std::string icon;
};

// All levels of one inspiration, and the locks of them all.
class InspirationLevelData : public Object {
public:
    std::string id;
    std::string talentId;
    List<Ref<InspirationDef>> levels;
    List<std::string> inspirationLocks;
    List<std::string> techLocks;
    List<std::string> questLocks;

    Ref<InspirationDef> GetDataForLevel(int level) const;
};

}  // namespace hollowmere
