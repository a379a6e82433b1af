/*
 * Sorts the balance's talents, level-ups and inspirations into maps by id or talent, and creates
 * the running inspiration objects. It is a single shared instance that must be cleared before it
 * is filled again.
 */
#include "game/progression/TalentSystemCache.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/TalentLevelUpDef.h"

namespace hollowmere {

Ref<TalentSystemCache> TalentSystemCache::Instance() {
    // Created on the first call and kept until the program ends.
    static const Ref<TalentSystemCache> instance = New<TalentSystemCache>();
    return instance;
}

Ref<InspirationData> TalentSystemCache::FindInspiration(std::string_view inspirationId) {
    return Instance()->inspirations.GetOrDefault(inspirationId);
}

void TalentSystemCache::CreateCache() {
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<TalentDef>& talent : balance->talentDefs) talents.Add(talent->id, talent);
    for (const Ref<TalentLevelUpDef>& levelUp : balance->talentLevelUpDefs) AddLevelUp(levelUp);
    for (const Ref<InspirationLevelData>& levels : balance->inspirationLevels) AddInspiration(levels);

    // Runs after the loops above, whose maps it reads. Only inspirations of a known talent get a
    // running object; a talent without inspirations yields an empty list.
    for (const std::string& talentId : talents.Keys()) {
        for (const Ref<InspirationLevelData>& levels : inspirationsByTalentId.GetOrDefault(talentId)) {
            inspirations.Add(levels->id, New<InspirationData>(levels->id));
        }
    }
}

// Drops the cache's own references; a prepared branch still holds its inspirations until it is
// prepared again.
void TalentSystemCache::ClearCache() {
    talents.Clear();
    levelUpsByTalentId.Clear();
    inspirations.Clear();
    inspirationsByTalentId.Clear();
}

void TalentSystemCache::AddLevelUp(const Ref<TalentLevelUpDef>& levelUp) {
    levelUpsByTalentId.GetOrAdd(levelUp->talentId).Add(levelUp);
}

void TalentSystemCache::AddInspiration(const Ref<InspirationLevelData>& levels) {
    inspirationsByTalentId.GetOrAdd(levels->talentId).Add(levels);
}

}  // namespace hollowmere
