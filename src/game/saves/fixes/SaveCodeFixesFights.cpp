/*
 * Brings fighting level stages, and the mercenary contract ids of the military base, back in line
 * with the quests done and the balance loaded. A stage repair first asks the quest statuses
 * whether to act, then finds the scene that holds the level, checks its current stage and lets
 * that scene apply the new one. Another group deletes levels whose quest is completed and unloads
 * their scene content. The contract repair stands apart: it looks at no quest and compares stored
 * ids with the balance.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/FightingLevelData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/InteractionEvent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"
#include "game/world/data/WorldData.h"

// The repairs of fighting levels whose stage no longer matches the quests the player has done.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view FIGHT_A4 = "fight_A4_1";
constexpr std::string_view EARLY_A4_QUEST = "49_pre_A4_fights_before_1";
constexpr std::string_view WON_A4_QUEST = "49_pre_A4_fights_win_1";
constexpr int A4_WON_STAGE = 6;
constexpr int PRE_BATTLE_STAGE = 2;

// Ties a quest to the fighting level that leaves the save once that quest is completed.
struct SewrenaFight {
    std::string_view questId;
    std::string_view fightingLevelId;
};

constexpr SewrenaFight SEWRENA_FIGHTS[] = {
    {"59_town_sewrena_AR1", "fight_AR1_1"},   {"59_town_sewrena_AR2", "fight_AR2_1"},
    {"59_town_sewrena_AR4", "fight_AR4_1"},   {"59_town_sewrena_AR5", "fight_AR5_1"},
    {"59_town_sewrena_AR6", "fight_AR6_1"},   {"59_town_sewrena_AR7", "fight_AR7_1"},
    {"59_town_sewrena_AR10", "fight_AR10_1"},
};

// A save without quest data answers false for any status, so a true result also proves that the
// quest data exists.
bool IsQuestIn(SaveFixContext& ctx, std::string_view questId, QuestStatus status) {
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    return quests && quests->IsQuestInStatus(questId, status);
}

// Hands back the level and, through `scene`, its owner, because stages are applied through the
// scene and not on the level itself. `scene` is overwritten in any case and is null when no scene
// holds the level.
Ref<FightingLevelData> FindFightingLevel(SaveFixContext& ctx, std::string_view fightingLevelId,
                                         Ref<GameSceneData>& scene) {
    scene = FindSceneWithFightingLevel(ctx, fightingLevelId);
    return scene ? scene->FindFightingLevelData(fightingLevelId) : Ref<FightingLevelData>();
}

bool IsPreBattleOrBattle(int stage) { return stage == 2 || stage == 3 || stage == 4; }

bool IsBattle(int stage) { return stage == 3 || stage == 4; }

// Repeats the removal until no event with this id is left, so duplicates go too. The loop ends
// only if each call takes at least one match away.
void RemoveAllInteractionEvents(const Ref<WgoData>& wgo, const std::string& eventId) {
    auto holds = [&] {
        return wgo->EventsIfMade().Any([&](const Ref<InteractionEvent>& event) { return event->str == eventId; });
    };
    while (holds()) WgoEvents::RemoveInteractionEvent(*wgo, eventId);
}

// An empty id does not count as removed, so a field with no contract in it stays empty. The
// balance must be loaded before this is called.
bool IsRemovedContract(const std::string& paymentId) {
    return !paymentId.empty() && !GameBalance::Me()->GetDataOrNull<MercenariesDef>(paymentId);
}

}  // namespace

// The first scene in list order that knows the level wins, and null entries are skipped.
Ref<GameSceneData> FindSceneWithFightingLevel(SaveFixContext& ctx, std::string_view fightingLevelId) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    if (!world) return {};
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        if (scene && scene->FindFightingLevelData(fightingLevelId)) return scene;
    }
    return {};
}

// Does nothing, without a message, when the world, the scene or the running game is absent, when
// no config bears the scene's id as its name, or when the content is not loaded. The level id also
// serves as the name of the content to unload.
void TryUnloadFightingLevelContent(SaveFixContext& ctx, const Ref<GameSceneData>& ownerScene,
                                   std::string_view fightingLevelId) {
    const Ref<WorldData>& world = ctx.GameSave()->worldData;
    const Ref<MainGame> game = MainGame::Instance();
    if (!world || !ownerScene || !game) return;
    const Ref<GameSceneConfig> config = game->gameSceneConfigs.Find(
        [&](const Ref<GameSceneConfig>& candidate) { return candidate && candidate->Name() == ownerScene->id; });
    if (!config || !config->IsSceneContentDataLoaded(fightingLevelId)) return;
    world->UnloadContentData(config, ownerScene, std::string(fightingLevelId));
}

bool TryRemoveFightingLevelFromSave(SaveFixContext& ctx, std::string_view fightingLevelId) {
    // The scene is looked up before the removal, since a search by level id relies on the data
    // that the next step deletes. The result tells whether level data was found and removed, not
    // whether content was unloaded.
    const Ref<GameSceneData> scene = FindSceneWithFightingLevel(ctx, fightingLevelId);
    if (!scene) return false;
    scene->RemoveFightingLevelData(std::string(fightingLevelId));
    TryUnloadFightingLevelContent(ctx, scene, fightingLevelId);
    return true;
}

void DespawnFightingLevelIfQuestCompleted(SaveFixContext& ctx, std::string_view questId,
                                          std::string_view fightingLevelId) {
    if (!ctx.GameSave()->questSystemData || questId.empty() || fightingLevelId.empty()) return;
    // The second operand does the removal itself. Short-circuiting keeps it from running while the
    // quest is open, and the log line is reached only when a level was really taken out.
    if (!IsQuestCompleted(ctx, questId) || !TryRemoveFightingLevelFromSave(ctx, fightingLevelId)) return;
    ctx.Log("Despawned fighting level [" + std::string(fightingLevelId) + "] because quest [" + std::string(questId) +
            "] is completed");
}

void DespawnSewrenaFightingLevelsForCompletedQuests(SaveFixContext& ctx) {
    for (const SewrenaFight& fight : SEWRENA_FIGHTS) {
        DespawnFightingLevelIfQuestCompleted(ctx, fight.questId, fight.fightingLevelId);
    }
}

// The A4 fight could be opened before the A2 fight was cleared.
void RollBackEarlyFightA4Start(SaveFixContext& ctx) {
    // Acts on one combination: 48 is completed, 47 is not, and the early quest is in progress. If
    // 47 is completed as well, the start was in order and nothing is touched.
    if (!IsQuestCompleted(ctx, "48_pre_A3_fights_clean") || IsQuestCompleted(ctx, "47_pre_A2_fights_clean") ||
        !IsQuestIn(ctx, EARLY_A4_QUEST, QuestStatus::InProgress)) {
        return;
    }
    Ref<GameSceneData> scene;
    const Ref<FightingLevelData> level = FindFightingLevel(ctx, FIGHT_A4, scene);
    if (!level) {
        ctx.LogWarning(
            "[49_pre_A4_fights_before_1] started early, but fighting level [fight_A4_1] is missing, skip "
            "rollback");
        return;
    }
    // Both guards come before the first change, so the quest, stage, map icon and gate event are
    // left as they are when the level is missing or has moved on. A level at stage 3, for example,
    // gets a warning and keeps its running quest.
    if (level->CurStageId() != PRE_BATTLE_STAGE) {
        ctx.LogWarning(Format("[{0}] started early, but [{1}] is at stage {2}, skip rollback", EARLY_A4_QUEST, FIGHT_A4,
                              level->CurStageId()));
        return;
    }
    // The quest data needs no null check here because IsQuestIn has just returned true through it.
    // In the same way the world data below is known to exist, as the level was found in it.
    ctx.GameSave()->questSystemData->ResetQuestToAvailable(std::string(EARLY_A4_QUEST));
    scene->ApplyStageForFightingLevel(FIGHT_A4, 1);
    ctx.GameSave()->knowledgeSystem->LockMapFightIcon("icon_A4_1");
    if (const Ref<WgoData> gate = ctx.GameSave()->worldData->GetWgoDataByCustomTag(FIGHT_A4)) {
        RemoveAllInteractionEvents(gate, "49_pre_A4_fights_1");
    }
    ctx.Log(
        "Rolled back early start of [49_pre_A4_fights_before_1]: [48_pre_A3_fights_clean] is completed, "
        "[47_pre_A2_fights_clean] is not");
}

void RestoreWonFightA4Stage(SaveFixContext& ctx) {
    if (!IsQuestCompleted(ctx, WON_A4_QUEST)) return;
    Ref<GameSceneData> scene;
    const Ref<FightingLevelData> level = FindFightingLevel(ctx, FIGHT_A4, scene);
    // A level already at stage 6 is skipped, so the repair can run again without applying the
    // stage twice.
    if (!level || level->CurStageId() == A4_WON_STAGE) return;
    const int oldStage = level->CurStageId();
    scene->ApplyStageForFightingLevel(FIGHT_A4, A4_WON_STAGE);
    ctx.Log(
        Format("Restored [{0}] stage {1} → {2}: [{3}] is completed", FIGHT_A4, oldStage, A4_WON_STAGE, WON_A4_QUEST));
}

// Puts a fight back to stage 2 when its opening quest is completed, its win quest is not, and its
// stage lies outside 2 to 4. With "120_pre_B2_fights_herbert" completed and
// "120_pre_B2_2_fights_win" open, "fight_B2_1" at stage 1 goes to 2, while at stage 3 it is left
// alone.
void RestoreChainedFightPreBattleStage(SaveFixContext& ctx, std::string_view openQuestId, std::string_view winQuestId,
                                       std::string_view fightId, std::string_view followUpFightId) {
    if (!IsQuestCompleted(ctx, openQuestId) || IsQuestCompleted(ctx, winQuestId)) return;
    Ref<GameSceneData> scene;
    const Ref<FightingLevelData> fight = FindFightingLevel(ctx, fightId, scene);
    if (!fight || IsPreBattleOrBattle(fight->CurStageId())) return;
    Ref<GameSceneData> followUpScene;
    const Ref<FightingLevelData> followUp = FindFightingLevel(ctx, followUpFightId, followUpScene);
    // A follow-up fight at stage 3 or 4 blocks the repair, so the first fight is not reopened
    // during the second one. A follow-up that is missing or still at stage 2 does not block it.
    if (followUp && IsBattle(followUp->CurStageId())) return;
    const int oldStage = fight->CurStageId();
    scene->ApplyStageForFightingLevel(fightId, PRE_BATTLE_STAGE);
    ctx.Log(Format("Restored [{0}] stage {1} → {2}: [{3}] is completed, [{4}] is not", fightId, oldStage,
                   PRE_BATTLE_STAGE, openQuestId, winQuestId));
}

void RestoreChainedFightPreBattleStage(SaveFixContext& ctx) {
    RestoreChainedFightPreBattleStage(ctx, "120_pre_B2_fights_herbert", "120_pre_B2_2_fights_win", "fight_B2_1",
                                      "fight_B2_2");
    RestoreChainedFightPreBattleStage(ctx, "121_pre_B3_fights_herbert", "121_pre_B3_2_fights_win", "fight_B3_1",
                                      "fight_B3_2");
}

// A contract that is gone is offered no more: the town guard asks for the first one the balance has, as in a new game,
// and a payment made under it counts as made under that one.
void ForgetRemovedMercenaryContracts(SaveFixContext& ctx) {
    const Ref<MilitaryBaseData>& base = ctx.GameSave()->militaryBaseData;
    const List<Ref<MercenariesDef>>& contracts = GameBalance::Me()->mercenariesDefs;
    // An empty contract list ends the repair here, which is what makes the calls to First() below
    // valid.
    if (!base || contracts.IsEmpty()) return;
    // Pointers to the two fields let one loop rewrite them in place. Each is judged on its own, so
    // one may be replaced while the other stays.
    for (std::string* paymentId : {&base->mercenariesPaymentId, &base->mercenariesPaidPaymentId}) {
        if (!IsRemovedContract(*paymentId)) continue;
        // Logged before the assignment, because the message still needs the old id.
        ctx.Log(Format("Mercenary contract [{0}] is gone, [{1}] stands for it", *paymentId, contracts.First()->id));
        *paymentId = contracts.First()->id;
    }
    // This id is cleared and not mapped to the first contract. The empty value no longer counts as
    // removed, so a later run passes it by.
    if (IsRemovedContract(base->mercenariesItemPaymentId)) {
        ctx.Log(Format("Mercenary contract [{0}] is gone", base->mercenariesItemPaymentId));
        base->mercenariesItemPaymentId.clear();
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
