#pragma once

#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "support/game/PlayerDataTest.h"

namespace hollowmere {

// The progression records of a game without a world.
class ProgressionTest : public PlayerDataTest {
protected:
    using Ids = List<std::string>;
    using Trigger = GlobalEventsSystem::Event::Type;

    // Makes a new game's records, from the given rows or else from the shipped balance.
    void Begin(std::string_view rows = {});
    // Writes the records, reads them back and prepares them, after changing to the given rows if there are any.
    void Reload(std::string_view rows = {});

    void Give(std::string itemId, int count) const;
    static void RunRule(std::string_view rule);

    Ref<QuestSystemData> quests;
    Ref<KnowledgeSystem> knowledge;
    Ref<PerkSystemData> perks;
    Ref<TalentSystemData> talents;
    Ref<AchievementsSystem> achievements;

private:
    void Prepare();
};

}  // namespace hollowmere
