/*
 * Aligns the techs, inspirations, crafts and talent level-ups of a save with its quest progress.
 * Callers pass the ids; a function checks the quest or the current state, edits the knowledge data
 * or unlocks through the tech definition, and in many cases logs the change. The last step works
 * the other way round: it counts completed quests, raises a player resource to that count and may
 * start the quest that follows.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/definitions/TechDef.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"

// The repairs of what the player knows: techs, inspirations, crafts, buildings and the quests that unlock them.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view DARK_FINAL_BATTLE_RES = "dark_final_battle";
constexpr std::string_view DARK_FINAL_BATTLE_QUESTS[] = {"157_base_palace_home", "158_astrologer_palace_help_dark",
                                                         "159_crossroad_palace_help_dark",
                                                         "160_linda_palace_help_dark"};

// Dereferences without a check, so the functions that use it need a save that holds a knowledge
// system.
KnowledgeSystem& Knowledge(SaveFixContext& ctx) { return *ctx.GameSave()->knowledgeSystem; }

bool IsQuestIn(SaveFixContext& ctx, std::string_view questId, QuestStatus status) {
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    return quests && quests->IsQuestInStatus(questId, status);
}

// An unloaded balance and an unknown id give the same logged error and a null result, on which
// callers stop without a change.
Ref<TechDef> TechOrError(std::string_view techId) {
    Ref<GameBalance> balance = GameBalance::Me();
    Ref<TechDef> tech = balance ? balance->GetDataOrNull<TechDef>(techId) : Ref<TechDef>();
    if (!tech) SaveFixContext::LogError("Missing TechDef [" + std::string(techId) + "]");
    return tech;
}

}  // namespace

// Works in both directions: while the quest is not completed the tech is hidden, whatever its
// present state, and afterwards it is unlocked unless it already is.
void UnlockOrHideTechByQuest(SaveFixContext& ctx, std::string_view techId, std::string_view unlockQuestId) {
    Ref<TechDef> tech = TechOrError(techId);
    if (!tech) return;
    if (!IsQuestCompleted(ctx, unlockQuestId)) {
        Knowledge(ctx).HideTech(std::string(techId));
    } else if (!Knowledge(ctx).IsTechUnlocked(techId)) {
        tech->Unlock(true);
    }
}

void CopyUnlockedTutorialsToViewed(SaveFixContext& ctx) {
    KnowledgeSystem& knowledge = Knowledge(ctx);
    // Walks a snapshot, so the loop does not depend on what the call does to the knowledge lists.
    for (const std::string& tutorial : knowledge.unlockedTutorials.Snapshot()) knowledge.AddViewedTutorial(tutorial);
}

void HideInspiration(SaveFixContext& ctx, std::string_view inspirationId) {
    Knowledge(ctx).hiddenInspirations.AddUnique(std::string(inspirationId));
}

void UnlockOrHideInspirationByQuest(SaveFixContext& ctx, std::string_view inspirationId,
                                    std::string_view unlockQuestId) {
    if (!IsQuestCompleted(ctx, unlockQuestId)) {
        HideInspiration(ctx, inspirationId);
        return;
    }
    // An inspiration that is not hidden is left alone, so repeated runs neither reveal it again
    // nor log it.
    if (!Knowledge(ctx).IsInspirationHidden(inspirationId)) return;
    Knowledge(ctx).RevealInspiration(std::string(inspirationId));
    ctx.Log("Revealed inspiration [" + std::string(inspirationId) + "] from completed quest [" +
            std::string(unlockQuestId) + "]");
}

void UnlockTechIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view techId) {
    // These checks come before the definition lookup, so a missing definition is reported only
    // when the tech was really due to be unlocked.
    if (!IsQuestCompleted(ctx, questId) || Knowledge(ctx).IsTechUnlocked(techId)) return;
    Ref<TechDef> tech = TechOrError(techId);
    if (!tech) return;
    tech->Unlock(true);
    ctx.Log("Unlocked tech [" + std::string(techId) + "] from completed quest [" + std::string(questId) + "]");
}

void HideTech(SaveFixContext& ctx, std::string_view techId) {
    if (!TechOrError(techId)) return;
    Knowledge(ctx).HideTech(std::string(techId));
    ctx.Log("Hid tech [" + std::string(techId) + "]");
}

void UnlockBuildingIfTechUnlocked(SaveFixContext& ctx, std::string_view techId, std::string_view buildingId) {
    if (Knowledge(ctx).IsTechUnlocked(techId)) Knowledge(ctx).UnlockBuilding(std::string(buildingId));
}

// Takes the id out of the revealed list and puts it in the hidden one, so that it does not stand
// in both. The revealed list may be absent and is then skipped, while AddUnique keeps repeated
// runs from adding the id twice.
void ForceHideTalentLevelUp(SaveFixContext& ctx, std::string_view talentLevelUpId) {
    KnowledgeSystem& knowledge = Knowledge(ctx);
    const std::string id(talentLevelUpId);
    if (knowledge.revealedTalentLevelUps) knowledge.revealedTalentLevelUps->Remove(id);
    knowledge.hiddenTalentLevelUps.AddUnique(id);
}

void RevokeUnlockedCraft(SaveFixContext& ctx, std::string_view craftId) {
    // Leaves early when the craft is not unlocked, so the log names only crafts that were taken
    // away.
    if (!Knowledge(ctx).unlockedCrafts.Contains(std::string(craftId))) return;
    Knowledge(ctx).RemoveUnlockedCraft(std::string(craftId));
    ctx.Log("Revoked unlocked craft [" + std::string(craftId) + "]");
}

void RevealTechIfQuestInProgress(SaveFixContext& ctx, std::string_view questId, std::string_view techId) {
    // Needs the quest to be in progress at this moment; a completed quest does not reveal the tech
    // here.
    if (!IsQuestIn(ctx, questId, QuestStatus::InProgress) || !Knowledge(ctx).IsTechHidden(techId)) return;
    if (!TechOrError(techId)) return;
    Knowledge(ctx).RevealTech(std::string(techId));
    ctx.Log("Revealed tech [" + std::string(techId) + "] from in-progress quest [" + std::string(questId) + "]");
}

// Starts a quest only from the available status, so one that is already running or completed is
// not started again.
void StartQuestIfAvailable(SaveFixContext& ctx, std::string_view questId) {
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    if (!quests || questId.empty() || !quests->IsQuestInStatus(questId, QuestStatus::Available)) return;
    quests->StartQuest(std::string(questId), 0);
    ctx.Log("Started quest [" + std::string(questId) + "]");
}

// The resource is raised to the number of completed quests and never lowered: with two completed,
// a stored 1 becomes 2 and a stored 3 stays. Without player data this part is skipped, but the
// quest start below is still considered.
void CatchUpDarkFinalBattleApproach(SaveFixContext& ctx) {
    int completed = 0;
    for (std::string_view questId : DARK_FINAL_BATTLE_QUESTS) completed += IsQuestCompleted(ctx, questId) ? 1 : 0;
    const Ref<PlayerData>& player = ctx.GameSave()->playerData;
    if (player) {
        const int current = player->GetResInt(DARK_FINAL_BATTLE_RES);
        if (current < completed) {
            player->SetRes(DARK_FINAL_BATTLE_RES, static_cast<float>(completed));
            ctx.Log(Format("Set dark_final_battle {0} -> {1}", current, completed));
        }
    }
    const bool allHelped = completed == std::ssize(DARK_FINAL_BATTLE_QUESTS);
    // Two ways lead to the approach quest: all four listed quests completed, or just
    // "151_base_90yes_god" together with "157_base_palace_home". In the second case the count may
    // still be as low as 1.
    if (allHelped || (IsQuestCompleted(ctx, "151_base_90yes_god") && IsQuestCompleted(ctx, "157_base_palace_home"))) {
        StartQuestIfAvailable(ctx, "126_pre-C1-fights_approach");
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
