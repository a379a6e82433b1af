/*
 * Follows quests from waiting through start to completion, failure or cancellation, driven by
 * global triggers, direct calls and delays. The first test plays the shipped story and reloads
 * between its steps; the others begin with small YAML balances that isolate one rule. Fire sends a
 * flow trigger, PassSeconds lets delays run, and StatusOf reads the result. The last tests cover
 * the answers built from a quest's requirements and the dialogue tables.
 */
#include "game/definitions/QuestDef.h"
#include "game/definitions/TechDef.h"
#include "game/progression/AnswerData.h"
#include "game/progression/DialogDataContainer.h"
#include "game/progression/PerkData.h"
#include "game/progression/QuestCheck.h"
#include "game/progression/QuestSystem.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

using enum QuestStatus;

class QuestTest : public ProgressionTest {
protected:
    // Reads the cache at each call, so the data is that of the current game even after a Reload.
    Ref<QuestData> Quest(std::string_view id) const { return quests->questCollection->questsCache[id]; }
    QuestStatus StatusOf(std::string_view id) const { return Quest(id)->status; }
    static void Fire(std::string_view id) { GlobalEventsSystem::FireTrigger(Trigger::CustomFlowTrigger, id); }

    // A day is 300 seconds.
    void PassSeconds(int seconds) const {
        // At 300 seconds a day, a delay of 0.02 days is over after 6 of these steps.
        for (int i = 0; i < seconds; ++i) game->questSystem->CustomUpdate(1);
    }

    Ref<SceneObject> clock = Spawn("EnvironmentEngine: {}");
};

TEST_F(QuestTest, TheShippedStoryGoesOnAfterAReloadAtEveryStep) {
    Begin();
    quests->AwaitQuest("arrival");
    Reload();
    // The first quest starts the opening script, whose manager lives in the main scene that this test has not.
    log.ExpectError("Cannot find instance GlobalScriptsManager On Scene.");
    GlobalEventsSystem::FireTrigger(Trigger::StartNewGame);
    EXPECT_EQ(Quest("arrival")->ViewStatus(), QuestViewStatus::Revealed);
    Reload();
    EXPECT_TRUE(knowledge->IsCharTabLocked(CharPage::Map));
    GlobalEventsSystem::FireTrigger(Trigger::CraftFinish, "plank");
    Reload();

    Give("plank", 3);
    // The pedlar's quest needs 4 planks: 3 are too few, and the next one makes it ready.
    EXPECT_FALSE(quests->WgoHasReadyToFinishQuest("pedlar"));
    Give("plank", 1);
    EXPECT_TRUE(quests->WgoHasReadyToFinishQuest("pedlar"));
    EXPECT_FALSE(quests->WgoHasReadyToFinishQuest("workbench"));
    quests->RaiseCustomQuestTrigger("pedlar_shares_supper");
    EXPECT_TRUE(perks->HasPerk("well_fed"));

    // Checked before the answer is given, so that the reveal below is known to come from the
    // answer.
    EXPECT_TRUE(knowledge->IsTechHidden("crop_lore"));
    GlobalEventsSystem::FireTrigger(Trigger::MultiAnswerSay, "pedlar_here_are_planks");
    EXPECT_EQ(GameBalance::Me()->GetData<TechDef>("sowing")->GetTechState(), TechState::Available);
    EXPECT_FALSE(knowledge->IsTechHidden("crop_lore"));
    EXPECT_FALSE(knowledge->IsInspirationHidden("gardener"));

    // The follow-up starts after a delay that has to survive the reload: 20 + 9 = 29 seconds are
    // too few and 31 are enough.
    PassSeconds(20);
    Reload();
    PassSeconds(9);
    EXPECT_EQ(StatusOf("first_furrow"), Available);
    PassSeconds(2);
    EXPECT_EQ(StatusOf("first_furrow"), InProgress);
}

TEST_F(QuestTest, AFiringCompletesThenFailsThenStartsAndTakesOneSoloCheck) {
    Begin(R"yaml(
        perkDefs: [{id: completed}, {id: failed}, {id: started}]
        questDefs:
          - id: solo
            startCheck: {triggerType: CustomFlowTrigger, triggerId: bell, runModificator: TriggerSolo}
            finishCheck: {triggerType: CustomFlowTrigger, triggerId: bell}
            execExpressionsStart: ['AddPerk("started")']
          - id: second_solo
            startCheck: {triggerType: CustomFlowTrigger, triggerId: bell, runModificator: TriggerSolo}
          - id: plain
            startCheck: {triggerType: CustomFlowTrigger, triggerId: bell}
          - id: failing
            startCheck: {triggerType: CustomFlowTrigger, triggerId: bell, condExpressions: [1 > 2]}
            execExpressionsStartFail: ['AddPerk("failed")']
          - id: running
            finishCheck: {triggerType: CustomFlowTrigger, triggerId: bell, runModificator: TriggerSolo}
            execExpressionsFinish: ['AddPerk("completed")']
    )yaml");
    // The quests are registered in this order, and solo stands before second_solo, which decides
    // who gets the one solo start.
    for (const char* id : {"solo", "second_solo", "plain", "failing"}) quests->AwaitQuest(id);
    quests->StartQuest("running");
    // Trigger ids are case-sensitive, so this reaches no quest.
    Fire("Bell");
    EXPECT_TRUE(perks->activePerks.IsEmpty());

    // One firing completes running, then fails failing because 1 > 2 is false, then starts solo
    // and plain. The solo finish check of running does not use up the solo start.
    Fire("bell");
    EXPECT_EQ(perks->activePerks.Map([](const auto& perk) { return perk->id; }),
              (Ids{"completed", "failed", "started"}));
    // Solo waits for the same bell to finish, but completions were handled before it started, so
    // it needs another firing.
    EXPECT_EQ(StatusOf("solo"), InProgress);
    EXPECT_EQ(StatusOf("second_solo"), Awaiting);
    EXPECT_EQ(StatusOf("plain"), InProgress);

    // Solo now completes. As it no longer waits to start, second_solo takes the solo start of this
    // firing.
    Fire("bell");
    EXPECT_EQ(StatusOf("solo"), Completed);
    EXPECT_EQ(StatusOf("second_solo"), InProgress);

    // The start check of failing did not pass, so it is still listening and is the last one
    // registered for this trigger. Resetting it has to take the registration away too.
    GlobalEventsSystem::EventsById events;
    EXPECT_TRUE(GlobalEventsSystem::GetEvents(Trigger::CustomFlowTrigger, events));
    quests->ResetQuestToAvailable("failing");
    EXPECT_FALSE(GlobalEventsSystem::GetEvents(Trigger::CustomFlowTrigger, events));
}

TEST_F(QuestTest, ALaterDelayKeepsTheTargetAndNoDelayDropsIt) {
    Begin("questDefs: [{id: late}, {id: hurried}, {id: canceled, finishCheck: {phrase: done}}]");
    // Each start is due after 0.02 * 300 = 6 seconds.
    for (const char* id : {"late", "hurried", "canceled"}) quests->StartQuest(id, 0.02f);
    // The longer delay of 0.05 * 300 = 15 seconds moves the pending start back without turning it
    // into a completion. So the quest is still available at 10 seconds and in progress at 16.
    quests->CompleteQuest("late", 0.05f);
    // This falls due after 1.5 seconds, ahead of the pending start, so completion takes its place.
    quests->CompleteQuest("hurried", 0.005f);
    // Canceling without a delay acts at once and drops the pending start, which would otherwise
    // revive the quest at 6 seconds.
    quests->CancelQuest("canceled");

    PassSeconds(10);
    EXPECT_EQ(StatusOf("late"), Available);
    PassSeconds(6);
    EXPECT_EQ(StatusOf("late"), InProgress);
    EXPECT_EQ(StatusOf("hurried"), Completed);
    EXPECT_EQ(StatusOf("canceled"), Canceled);
    // The phrase that would have finished the canceled quest is blacklisted along with it.
    EXPECT_EQ(knowledge->blackListPhrases, Ids{"done"});
}

TEST_F(QuestTest, AStartedQuestTakesOverTheCellOfACompletedOne) {
    // Old and new share a cell. Starting new reveals it and hides the completed old, while beside,
    // one cell on, stays as it was.
    Begin("questDefs: [{id: old, posX: 1}, {id: beside, posX: 2}, {id: new, posX: 1, isHidden: true}]");
    quests->CompleteQuest("old");
    quests->CompleteQuest("beside");
    quests->StartQuest("new");

    EXPECT_EQ(Quest("old")->ViewStatus(), QuestViewStatus::Hidden);
    EXPECT_EQ(Quest("beside")->ViewStatus(), QuestViewStatus::Completed);
    EXPECT_EQ(Quest("new")->ViewStatus(), QuestViewStatus::Revealed);

    log.ExpectError("Quest with id old can't be started because quest status is already: Completed");
    quests->StartQuest("old");
    log.ExpectError("Quest wasn't found by id: unheard_of");
    quests->AwaitQuest("unheard_of");
}

TEST_F(QuestTest, ASaveSurvivesQuestsComingAndGoingInTheBalance) {
    Begin("questDefs: [{id: dropped, finishCheck: {triggerType: AfterSleep}}]");
    quests->StartQuest("dropped");
    // The error comes from the reload itself, so it has to be expected before that call.
    log.ExpectError("Quest definition not found for quest: dropped");
    Reload("questDefs: [{id: added, posX: 0, isUnknown: true}]");

    quests->CompleteQuest("dropped");
    // Without a definition the quest stays in the save, and a call to complete it changes nothing.
    EXPECT_EQ(StatusOf("dropped"), InProgress);
    EXPECT_EQ(Quest("added")->ViewStatus(), QuestViewStatus::Unknown);
}

TEST_F(QuestTest, RequirementsBecomeTheAnswerWithoutChangingTheDefinition) {
    Begin(R"(
        constDefs: [{id: day_pride, intValue: 1}, {id: day_sloth, intValue: 6}]
        questDefs:
          - id: trade
            finishCheck:
              phraseReqs:
                - {requirement: Price, entity: GameResAtom, gameResAtom: {coins: 5}}
                - {requirement: Price, entity: GameResAtom, gameResAtom: {coins: 2}}
                - {requirement: Lock, entity: GameResAtom, gameResAtom: {fame: 1}}
                - {requirement: Day, entity: Day, dayNumber: day_pride}
    )");
    const Ref<QuestFinishCheck> check = Quest("trade")->Definition()->finishCheck;
    // Called once and the result dropped. If the sums were kept in the definition, the second call
    // would give 14 coins and not 5 + 2 = 7.
    check->GetAnswerDataByReqs();
    const Ref<AnswerData> answer = check->GetAnswerDataByReqs();
    EXPECT_EQ(answer->costRes->gameRes, GameRes("coins", 7));
    EXPECT_EQ(answer->lockRes->gameRes, GameRes("fame", 1));
    EXPECT_EQ(answer->dayNumber, "day_pride") << "a new game begins on day 1, the day of pride";

    player->SetRes("coins", 7);
    // The price is covered, but the lock on fame is not, and both have to hold.
    EXPECT_FALSE(check->IsReadyToFinish());
    player->SetRes("fame", 1);
    EXPECT_TRUE(check->IsReadyToFinish());
    // The new game is on day 1 and this constant is 6, so the check fails on the day alone. It
    // also shows that the requirements are read anew at each check.
    check->phraseReqs.Last()->dayNumber = "day_sloth";
    EXPECT_FALSE(check->IsReadyToFinish());
}

TEST_F(QuestTest, AHiddenAnswerIsOfferedBetweenItsUnlockAndItsBlackListing) {
    Begin();
    const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
    answer->id = "ask";
    answer->hiddenByDefault = true;
    EXPECT_FALSE(answer->IsOffered());
    knowledge->UnlockPhrase("ask");
    EXPECT_TRUE(answer->IsOffered());
    // The phrase has been unlocked, and blacklisting it still wins.
    knowledge->AddPhraseToBlackList("ask");
    EXPECT_FALSE(answer->IsOffered());
}

TEST_F(QuestTest, TheDialogueTablesAreFoundAtTheirAddresses) {
    EXPECT_TRUE(DialogDataContainer::IsVoiceOverMuted("pedlar_here_are_planks"));
    EXPECT_FALSE(DialogDataContainer::IsVoiceOverMuted("pedlar_thanks_for_planks"));
    std::string wgoId;
    EXPECT_TRUE(SpeakerIdAliases::TryGetWgoId("wisp", wgoId));
    EXPECT_EQ(wgoId, "player_wisp");

    log.ExpectError("Cannot find DialogData for localeKey [unsaid].");
    EXPECT_FALSE(DialogDataContainer::Get("unsaid"));
    // An unknown speaker is reported and answered with false, so a caller must look at the result
    // before using wgoId.
    log.ExpectError("there's no value for key 'nobody'");
    EXPECT_FALSE(SpeakerIdAliases::TryGetWgoId("nobody", wgoId));
}

}  // namespace
}  // namespace hollowmere
