/*
 * Covers the way from work to talents: inspiration progress completes levels, bought levels give a
 * branch experience and points, and points buy level-ups that add value and perks. Most tests use
 * the rows below, while the first runs on the shipped balance. Several reload and check that
 * purchases, announcements and start gifts are neither lost nor repeated. Inspirations are found
 * by id without the level number, so deep_digger stands for all three of its levels.
 */
#include "engine/assets/Assets.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/InspirationDef.h"
#include "game/items/Inventory.h"
#include "game/progression/TalentSystemCache.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

using State = TalentLevelUpDef::State;

// Three levels of one inspiration complete at 10, 25 and 50. The miner level is locked behind the
// second of them, and the branch needs 5 and then 3 experience for its next levels.
constexpr char ROWS[] = R"(
    achievementDefs: [{id: inspired, countTrigger: inspiration_unlocked, counter: 9}]
    talentDefs: [{id: talent_red}]
    talentExpLevelDefs: [{id: 1, red: 5}, {id: 2, red: 3}, {id: 3, red: 50}]
    inspirationDefs:
      - {id: deep_digger_1, talentId: talent_red, completionGoalValue: 10, completionExp: 9}
      - {id: deep_digger_2, lvl: 2, talentId: talent_red, completionGoalValue: 25}
      - {id: deep_digger_3, lvl: 3, talentId: talent_red, completionGoalValue: 50}
      - {id: miner_1, talentId: talent_red, completionGoalValue: 1, inpsirationLocks: [deep_digger_2]}
)";

class TalentTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // The audio configuration is bound before the audio object is instantiated.
        MireAudio::BindAudioConfig(Assets::LoadByTypeName<AudioConfig>());
        Instantiate(Assets::Load<SceneObject>("main/audio"));
    }

    static Ref<InspirationData> Inspiration(std::string_view id) { return TalentSystemCache::FindInspiration(id); }
    // Lists the bought levels with the latest first.
    static Ids BoughtLevels(std::string_view id) {
        return Inspiration(id)->PurchasedInspirations().Map([](const auto& level) { return level->id; });
    }
    // Buys the next level and is false when that is not possible. Tests that look at the effects
    // ignore the result.
    bool Buy(std::string_view id) const { return talents->TryPayForInspiration(Inspiration(id)); }

    // Has to be called again after a Reload, whereas completions belongs to the fixture and keeps
    // its entries.
    void RecordCompletions() {
        talents->OnInspirationCompleted.Add(Unowned, [this](std::string id) { completions.Add(id); });
    }

    Ids completions;
};

TEST_F(TalentTest, WorkLeadsToALevelUpWhichARespecTakesBack) {
    Begin();
    const Ref<TalentData> branch = talents->GetTalentBranch("talent_orange");
    const Ref<TalentLevelUpDef> levelUp = GameBalance::Me()->GetData<TalentLevelUpDef>("steady_hands");
    knowledge->LockCharTab(CharPage::Inspiration);
    RunRule(R"(AddInspiration("woodworker", 10))");
    // Progress on woodworker leaves the tab locked; the progress on stoker below opens it.
    EXPECT_TRUE(knowledge->IsCharTabLocked(CharPage::Inspiration));
    EXPECT_FALSE(Buy("stoker"));
    RunRule(R"(AddInspiration("stoker", 2))");
    EXPECT_FALSE(knowledge->IsCharTabLocked(CharPage::Inspiration));

    Give("faith", 1);
    EXPECT_TRUE(Buy("woodworker"));
    // The first purchase used up the one faith, so the next level has to wait for another.
    EXPECT_FALSE(Buy("woodworker"));
    EXPECT_EQ(branch->GetLevelUpState(levelUp), State::Visible);
    Give("faith", 1);
    EXPECT_TRUE(Buy("woodworker"));
    EXPECT_EQ(player->inventory->Data()->GetTotalCountInInventory("faith"), 0);
    EXPECT_EQ(achievements->GetCountProgress("ach_inspirations_5"), 2);
    // The level-up was merely visible after one purchase, and the second makes it available.
    EXPECT_EQ(branch->GetLevelUpState(levelUp), State::Available);

    talents->PurchaseLevel("steady_hands");
    EXPECT_EQ(branch->talentExpPoints, 0);
    EXPECT_EQ(branch->curTalentValue, 1);
    EXPECT_TRUE(perks->HasPerk("diligent"));

    // Brings the value from 1 to 0 before the respec takes the level-up back, so the respec must
    // not push it below 0.
    talents->AddTalentValue("talent_orange", -1);
    RunRule("RespecPlayer()");
    EXPECT_EQ(branch->GetLevelUpState(levelUp), State::Available);
    EXPECT_EQ(branch->curTalentValue, 0);
    EXPECT_FALSE(perks->HasPerk("diligent"));
}

TEST_F(TalentTest, APurchaseRaisesOneLevelAtMost) {
    Begin(ROWS);
    const Ref<TalentData> branch = talents->GetTalentBranch("talent_red");
    // 30 passes the goals of 10 and 25, so two levels are ready to buy.
    talents->AddToInspiration("deep_digger", 30);
    Buy("deep_digger");
    // The 9 experience pays the 5 for level 2 and leaves 4. That would cover the 3 for level 3 as
    // well, but it stays until the next purchase.
    EXPECT_EQ(branch->curTalentLevel, 2);
    EXPECT_EQ(branch->curExp, 4);
    Buy("deep_digger");
    EXPECT_EQ(branch->curTalentLevel, 3);
    EXPECT_EQ(branch->talentExpPoints, 2);
}

TEST_F(TalentTest, EachLevelIsAnnouncedOnceAndAHiddenOneWhenItIsRevealed) {
    Begin(ROWS);
    RecordCompletions();
    // The miner goal is reached here while its lock is still closed, so its completion is held
    // back from the list below.
    talents->AddToInspiration("miner", 1);
    talents->AddToInspiration("deep_digger", 30);
    EXPECT_EQ(completions, (Ids{"deep_digger_1", "deep_digger_2"}));
    talents->GetTalentBranch("talent_red")->BlockInspirationActionIndicator();

    Reload();
    RecordCompletions();
    completions.Clear();
    // The total goes to 31 and passes no new goal. Levels announced before the reload must not be
    // announced again.
    talents->AddToInspiration("deep_digger", 1);
    Buy("deep_digger");
    EXPECT_FALSE(talents->GetTalentBranch("talent_red")->HasAvailableInspirationActionIndicator());
    // This buys deep_digger_2, which opens the lock: the purchase counts, not the completion. The
    // held-back miner level is announced and the blocked indicator returns.
    Buy("deep_digger");
    EXPECT_EQ(completions, Ids{"miner_1"});
    EXPECT_TRUE(talents->GetTalentBranch("talent_red")->HasAvailableInspirationActionIndicator());
}

TEST_F(TalentTest, BoughtLevelsAreRebuiltFromTheSavedSum) {
    Begin(ROWS);
    // 50 completes all three levels, and two are bought before the reload.
    talents->AddToInspiration("deep_digger", 50);
    Buy("deep_digger");
    Buy("deep_digger");
    Reload();
    EXPECT_EQ(BoughtLevels("deep_digger"), (Ids{"deep_digger_2", "deep_digger_1"}));
    // The current goal is that of the third level, the one still to be bought.
    EXPECT_EQ(Inspiration("deep_digger")->completionGoalValue, 50);

    EXPECT_TRUE(Buy("deep_digger"));
    Reload();
    EXPECT_EQ(BoughtLevels("deep_digger").Count(), 3);
    EXPECT_EQ(Inspiration("deep_digger")->curLevel, 3);
    // All three levels are bought, so there is nothing left to pay for.
    EXPECT_FALSE(Buy("deep_digger"));
}

TEST_F(TalentTest, ANewStartLevelUpIsGivenOnceAndADroppedOneGoes) {
    Begin(R"(
        talentDefs: [{id: talent_red}]
        talentLevelUpDefs: [{id: dropped, talentId: talent_red, availableAtStart: true}]
    )");
    // The old start level-up is gone from these rows, and two new ones appear that the save has
    // not seen. The one marked as a zombie perk is not given to the player.
    Reload(R"(
        talentDefs: [{id: talent_red}]
        perkDefs: [{id: tough, perkAddType: AsNew}]
        talentLevelUpDefs:
          - {id: gift, talentId: talent_red, availableAtStart: true, talentValueAdd: 2, linkedPerk: tough}
          - {id: rot, talentId: talent_red, availableAtStart: true, isZombiePerk: true}
    )");
    Reload();
    // A level-up given at the start survives a respec, as it was not purchased.
    talents->RespecPurchasedTalents();

    EXPECT_EQ(talents->GetTalentBranch("talent_red")->studiedLevelUps, Ids{"gift"});
    // Giving the gift twice would make this 4, and the perk type AsNew would then leave two perks
    // below.
    EXPECT_EQ(talents->GetTalentBranch("talent_red")->curTalentValue, 2);
    EXPECT_EQ(perks->activePerks.Count(), 1);
}

}  // namespace
}  // namespace hollowmere
