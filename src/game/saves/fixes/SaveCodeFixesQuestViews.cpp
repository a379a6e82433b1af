/*
 * Brings quest visibility, prayer writer progress and map day icons into line with quest statuses
 * and balance definitions. Status checks widen from completed, to started, to started or canceled,
 * and decide whether a repair applies. Definitions are fetched through one helper that logs a
 * missing one, after which the caller stops. The day icons are driven by a table whose rows carry
 * their own status check, so another icon takes a row and no new branch.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/progression/InspirationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemCache.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"

// The repairs of how quests show, of inspiration progress and of the day icons of the map.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view PRAYER_WRITER = "prayer_writer";

// One rule: the icon is unlocked when passed accepts the quest. The function pointer lets a row
// choose how far its quest must have come.
struct DayIconQuest {
    std::string_view iconId;
    std::string_view questId;
    bool (*passed)(const Ref<QuestSystemData>&, std::string_view);
};

// Missing quest data counts as not completed, so callers may pass a null reference.
bool IsCompletedIn(const Ref<QuestSystemData>& quests, std::string_view questId) {
    return quests && quests->IsQuestInStatus(questId, QuestStatus::Completed);
}

// Three rows need a completed quest. The last is looser: day_pride also opens while its quest is
// in progress or after it was canceled.
constexpr DayIconQuest DAY_ICON_QUESTS[] = {
    {"day_gluttony", "76_astrologer_press_ceremony", IsCompletedIn},
    {"day_envy_morgue", "0_tut_resurrect_start", IsCompletedIn},
    {"day_wrath_church", "19_base_ceremony_sermon", IsCompletedIn},
    {"day_pride", "58_port_supplies_order", HasQuestRunStart},
};

// A missing balance is reported in the same way as a missing definition; in both cases the caller
// gets null and has to stop.
Ref<QuestDef> QuestDefOrError(std::string_view questId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    Ref<QuestDef> quest = balance ? balance->GetDataOrNull<QuestDef>(questId) : Ref<QuestDef>();
    if (!quest) SaveFixContext::LogError("Missing QuestDef [" + std::string(questId) + "]");
    return quest;
}

// The first prayer writer record, with the talent that holds it.
Ref<InspirationProgressData> FindPrayerWriter(const Ref<TalentSystemData>& talents, Ref<TalentData>& owner) {
    if (!talents) return {};
    for (const Ref<TalentData>& talent : talents->talentData) {
        if (!talent) continue;
        for (const Ref<InspirationProgressData>& progress : talent->inspirationsProgression) {
            if (!progress || progress->id != PRAYER_WRITER) continue;
            // Written only on a match, so an owner that was null stays null when nothing is found.
            owner = talent;
            return progress;
        }
    }
    return {};
}

}  // namespace

bool IsQuestCompleted(SaveFixContext& ctx, std::string_view questId) {
    return IsCompletedIn(ctx.GameSave()->questSystemData, questId);
}

// A canceled quest does not count here. HasQuestRunStart adds that case for callers who only need
// to know that the quest once ran.
bool WasQuestStarted(const Ref<QuestSystemData>& quests, std::string_view questId) {
    return quests && (quests->IsQuestInStatus(questId, QuestStatus::InProgress) ||
                      quests->IsQuestInStatus(questId, QuestStatus::Completed));
}

bool HasQuestRunStart(const Ref<QuestSystemData>& quests, std::string_view questId) {
    return WasQuestStarted(quests, questId) || (quests && quests->IsQuestInStatus(questId, QuestStatus::Canceled));
}

void AddInspirationIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view inspirationId,
                                    int value) {
    const Ref<TalentSystemData>& talents = ctx.GameSave()->talentSystemData;
    // Without talent data or with the quest not completed, the inspiration is left alone and
    // nothing is logged.
    if (!talents || !IsQuestCompleted(ctx, questId)) return;
    talents->AddToInspiration(std::string(inspirationId), value);
}

void ResyncQuestVisualisation(SaveFixContext& ctx, std::string_view questId) {
    const Ref<QuestDef> definition = QuestDefOrError(questId);
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    if (!definition || !quests) return;
    bool hidden = definition->isHidden;
    // A quest with a position in the balance must be visible once started, even if its definition
    // hides it. Such a quest in progress ends with hidden=false, whereas a canceled one keeps the
    // definition's hidden=true.
    if (definition->hasPosInBalance && WasQuestStarted(quests, questId)) hidden = false;
    quests->ChangeQuestHiddenState(questId, hidden);
    quests->ChangeQuestUnknownState(questId, definition->isUnknown);
    ctx.Log(Format("Resynced visualisation of quest [{0}]: hidden={1}, unknown={2}", questId, hidden,
                   definition->isUnknown));
}

void CompleteVisualQuestIfQuestCompleted(SaveFixContext& ctx, std::string_view questId,
                                         std::string_view visualQuestId) {
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    // A visual quest that is already completed is not completed a second time.
    if (!IsCompletedIn(quests, questId) || IsCompletedIn(quests, visualQuestId)) return;
    const Ref<QuestDef> visualQuest = QuestDefOrError(visualQuestId);
    if (!visualQuest) return;
    quests->CompleteQuest(std::string(visualQuestId), 0);
    // Only a quest with a position is forced visible; otherwise this step leaves the hidden state
    // alone.
    if (visualQuest->hasPosInBalance) quests->ChangeQuestHiddenState(visualQuestId, false);
    ctx.Log("Completed visual quest [" + std::string(visualQuestId) + "] because [" + std::string(questId) +
            "] is completed");
}

// Translates an old purchase sum to the new scale; other sums come back unchanged with false. It
// is meant for a single pass over a save, because 51 is both a result and an input: 101 becomes
// 51, and a second pass would turn that into 31.
bool TryMapPrayerWriterGoalSum(int purchasedGoalSum, int& updated) {
    switch (purchasedGoalSum) {
        case 21: updated = 16; return true;
        case 51: updated = 31; return true;
        case 101: updated = 51; return true;
        default: updated = purchasedGoalSum; return false;
    }
}

// PrepareForGame is called only for a talent whose id the cache knows. With no cache, or with a
// null, unnamed or unknown talent, nothing happens.
void RebuildTalentInspirations(const Ref<TalentData>& talent) {
    const Ref<TalentSystemCache> cache = TalentSystemCache::Instance();
    if (!talent || talent->id.empty() || !cache || !cache->inspirationsByTalentId.Contains(talent->id)) return;
    talent->PrepareForGame();
}

void RemapPrayerWriterPurchasedGoalSum(SaveFixContext& ctx) {
    Ref<TalentData> talent;
    const Ref<InspirationProgressData> progress = FindPrayerWriter(ctx.GameSave()->talentSystemData, talent);
    if (!progress) return;
    const int old = progress->completionGoalValue;
    int mapped = old;
    // An unmapped sum ends the repair here, with no write, no log and no rebuild.
    if (!TryMapPrayerWriterGoalSum(old, mapped)) return;
    progress->completionGoalValue = mapped;
    ctx.Log(Format("[{0}] purchased goal sum {1} → {2}", PRAYER_WRITER, old, mapped));
    // Comes after the new sum is stored, so that the rebuild works on the talent with its new
    // value.
    RebuildTalentInspirations(talent);
}

// The knowledge system is dereferenced without a test, so the caller must make sure it exists, as
// UnlockMapDayIconsFromPassedQuests does.
void TryUnlockMapDayIcon(SaveFixContext& ctx, std::string_view questId, std::string_view iconId) {
    KnowledgeSystem& knowledge = *ctx.GameSave()->knowledgeSystem;
    // Icons that are already open are passed over, which keeps the log to real unlocks.
    if (knowledge.IsMapDayIconUnlocked(iconId)) return;
    knowledge.UnlockMapDayIcon(std::string(iconId));
    ctx.Log("Unlocked map day icon [" + std::string(iconId) + "]: [" + std::string(questId) + "] already passed");
}

void UnlockMapDayIconsFromPassedQuests(SaveFixContext& ctx) {
    // May be null here: both checks used in the table answer false for it, and no icon is
    // unlocked.
    const Ref<QuestSystemData>& quests = ctx.GameSave()->questSystemData;
    if (!ctx.GameSave()->knowledgeSystem) return;
    for (const DayIconQuest& rule : DAY_ICON_QUESTS) {
        if (rule.passed(quests, rule.questId)) TryUnlockMapDayIcon(ctx, rule.questId, rule.iconId);
    }
}

}  // namespace hollowmere::SaveCodeFixes_Helper
