#pragma once

#include "game/progression/InspirationData.h"

namespace hollowmere {

class TalentDef;
class TalentLevelUpDef;

// The talent rows sorted by branch, and the running game's inspirations, which the branches share with it.
class TalentSystemCache : public Object {
public:
    OrderedMap<std::string, Ref<TalentDef>> talents;
    OrderedMap<std::string, List<Ref<TalentLevelUpDef>>> levelUpsByTalentId;  // zombie perks too
    OrderedMap<std::string, Ref<InspirationData>> inspirations;
    OrderedMap<std::string, List<Ref<InspirationLevelData>>> inspirationsByTalentId;

    static Ref<TalentSystemCache> Instance();
    static Ref<InspirationData> FindInspiration(std::string_view inspirationId);

    // Fills an empty cache; every inspiration starts without progress.
    void CreateCache();
    void ClearCache();
    void AddLevelUp(const Ref<TalentLevelUpDef>& levelUp);
    void AddInspiration(const Ref<InspirationLevelData>& levels);
};

}  // namespace hollowmere
