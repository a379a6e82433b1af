/*
 * Covers what the player knows: techs with their states and costs, hidden and revealed entries,
 * organs, phrases and the pool of zombie names. Begin starts a game on the shipped balance or on a
 * few YAML rows, and Reload takes the saved state through preparation again, optionally against
 * changed rows. Most expectations are therefore about lists that must come out right, and without
 * duplicates, when save and balance disagree.
 */
#include "game/definitions/ItemType.h"
#include "game/definitions/TechDef.h"
#include "support/TemporaryListener.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class KnowledgeTest : public ProgressionTest {
protected:
    // Looks the definition up at each call, so a test holds none across a Reload.
    static Ref<TechDef> Tech(std::string_view id) { return GameBalance::Me()->GetData<TechDef>(id); }
};

TEST_F(KnowledgeTest, BuyingATechTakesPointsAndOpensWhatFollows) {
    Begin();
    // The two unlocks take 15 of these 16 points together, which leaves the 1 checked after the
    // reload.
    player->SetRes("tech_red", 16);
    EXPECT_EQ(Tech("joinery")->GetTechState(), TechState::Visible);
    Tech("woodworking")->Unlock();
    EXPECT_EQ(Tech("joinery")->GetTechState(), TechState::Available);
    EXPECT_TRUE(knowledge->IsInspirationHidden("joiner"));

    Tech("joinery")->Unlock();
    Reload();
    EXPECT_EQ(player->GetResInt("tech_red"), 1);
    EXPECT_TRUE(knowledge->unlockedCrafts.Contains("plank_thrifty"));
    EXPECT_FALSE(knowledge->IsInspirationHidden("joiner"));
}

TEST_F(KnowledgeTest, AReputationTechIsAnnouncedOnceItIsWithinReach) {
    Begin();
    Ids announced;
    // Declared after the list it writes to, so the listener is destroyed first and cannot write to
    // a dead list.
    const TemporaryListener noteAnnounced(PlayerData::OnReputationTechEnoughRep,
                                          [&](std::string id) { announced.Add(id); });
    // The tech comes within reach at 10, so 9 has to stay silent and the next point announces it.
    player->AddNPCRep("village_REP", 9);
    EXPECT_TRUE(announced.IsEmpty());
    player->AddNPCRep("village_REP", 1);
    EXPECT_EQ(announced, Ids{"good_neighbour"});
}

TEST_F(KnowledgeTest, RevealingReachesDescendantsFirstAndRestoresSuppressedPurchases) {
    // The parents form a ring: bought follows root, leaf follows bought, and root follows leaf.
    // Walking down the descendants has to stop at a tech it has already met.
    Begin(R"(
        techDefs:
          - {id: root, hiddenAtStart: true, parents: [leaf]}
          - {id: bought, hiddenAtStart: true, parents: [root], redSpheresPrice: 5}
          - {id: leaf, hiddenAtStart: true, parents: [bought]}
    )");
    // Marks the tech as purchased while hidden, so revealing it has to put it back among the
    // unlocked techs.
    knowledge->hiddenPurchasedTechs = Ids{"bought"};
    Ids revealed;
    const TemporaryListener noteRevealed(KnowledgeSystem::OnTechRevealed, [&](std::string id) { revealed.Add(id); });

    knowledge->RevealTech("root");
    // The walk goes from root through bought to leaf and reports on the way back. The restored
    // purchase is not announced as revealed.
    EXPECT_EQ(revealed, (Ids{"leaf", "root"}));
    EXPECT_EQ(knowledge->unlockedTechs, Ids{"bought"});
    // The player has no points and the tech costs 5, so a restored purchase is not charged again.
    EXPECT_EQ(player->GetResInt("tech_red"), 0);

    knowledge->HideTech("bought");
    // Hiding follows the same ring down from bought and enters each tech once.
    EXPECT_EQ(knowledge->hiddenTechs, (Ids{"bought", "leaf", "root"}));
}

TEST_F(KnowledgeTest, PreparationCatchesUpWithANewerBalance) {
    Begin(R"(
        questDefs: [{id: done}]
        techDefs: [{id: owned, availableAtStart: true}, {id: seen, hiddenAtStart: true}, {id: opened, hiddenAtStart: true}]
        talentLevelUpDefs: [{id: gone, isHidden: true}, {id: found, isHidden: true}]
    )");
    // The quest is completed while it has no finish rules. The newer rows give it some, and
    // preparation has to run them; the one with an empty id must do no harm.
    quests->CompleteQuest("done");
    knowledge->RevealTech("seen");
    knowledge->RevealTalentLevelUp("found");

    Reload(R"yaml(
        questDefs: [{id: done, execExpressionsFinish: ['RevealTech("")', 'RevealTech("reward")']}]
        techDefs:
          - {id: owned, availableAtStart: true, craftsAfterUnlock: [nail]}
          - {id: seen, hiddenAtStart: true}
          - {id: child, hiddenAtStart: true, parents: [seen]}
          - {id: opened}
          - {id: reward, hiddenAtStart: true}
          - {id: secret, hiddenAtStart: true, parents: [owned]}
        talentLevelUpDefs: [{id: found, isHidden: true}, {id: added, isHidden: true, isUnknown: true}]
    )yaml");
    // A revealed parent brings its new child along, opened is no longer hidden at the start, and
    // the quest's rule reveals reward. The tech secret stays hidden, since its parent owned was
    // available from the start and was not revealed.
    EXPECT_EQ(knowledge->hiddenTechs, Ids{"secret"});
    EXPECT_EQ(knowledge->unlockedCrafts, Ids{"nail"});
    // The row gone left the balance and leaves the list, found stays revealed, and the new row
    // added comes in hidden.
    EXPECT_EQ(knowledge->hiddenTalentLevelUps, Ids{"added"});
    EXPECT_EQ(knowledge->unknownTalentLevelUps, Ids{"added"});
}

// A save whose tech was marked learnt without its rules having run gets the organs they unlock, and nothing else.
TEST_F(KnowledgeTest, PreparationGivesALearntTechItsOrgansAndRunsNoOtherRuleAgain) {
    Begin(R"yaml(
        techDefs:
          - {id: learnt, expressionsAfterUnlock: ['UnlockOrgan(16)', 'UnlockCraft("nail")', 'UnlockOrgan(13)']}
          - {id: unlearnt, expressionsAfterUnlock: ['UnlockOrgan(14)']}
    )yaml");
    // The true marks the tech as learnt without running its rules, as the empty organ list
    // confirms.
    knowledge->UnlockTech("learnt", true);
    ASSERT_TRUE(knowledge->unlockedOrgans.IsEmpty());

    Reload();
    // The organs come in the order of the rules, 16 before 13. Number 14 belongs to a tech that
    // was not learnt.
    EXPECT_EQ(knowledge->unlockedOrgans, (List<ItemType>{static_cast<ItemType>(16), static_cast<ItemType>(13)}));
    EXPECT_TRUE(knowledge->unlockedCrafts.IsEmpty()) << "a rule other than an organ's is not run again";
    Reload();
    EXPECT_EQ(knowledge->unlockedOrgans.Count(), 2) << "each organ once";
}

TEST_F(KnowledgeTest, ASaveWithoutTheRevealedListsKeepsWhatWasOnShow) {
    Begin("{techDefs: [{id: seen, hiddenAtStart: true}], talentLevelUpDefs: [{id: found, isHidden: true}]}");
    knowledge->hiddenTechs.Clear();
    knowledge->hiddenTalentLevelUps.Clear();
    // reset makes the list absent, which is not the same as empty: preparation then takes what is
    // not hidden as already revealed.
    knowledge->revealedTechs.reset();
    knowledge->revealedTalentLevelUps.reset();

    Reload();
    EXPECT_TRUE(knowledge->IsTechRevealed("seen"));
    EXPECT_TRUE(knowledge->hiddenTechs.IsEmpty());
    EXPECT_TRUE(knowledge->hiddenTalentLevelUps.IsEmpty());
}

TEST_F(KnowledgeTest, OnlyNamesFromThePoolGoBackIntoIt) {
    Begin();
    // With a single name in the pool, the second request has to get its name from elsewhere.
    knowledge->freeZombieNames = {"zombie_name_7"};
    bool isFirstRandomed = true;
    bool isSecondRandomed = false;
    const std::string first = knowledge->GetZombieName(isFirstRandomed);
    const std::string second = knowledge->GetZombieName(isSecondRandomed);

    // The flag filled in by GetZombieName goes back with the same name, as it tells whether that
    // name belongs in the pool.
    knowledge->ReturnZombieName(second, isSecondRandomed);
    EXPECT_TRUE(knowledge->freeZombieNames.IsEmpty());
    knowledge->ReturnZombieName(first, isFirstRandomed);
    EXPECT_EQ(knowledge->freeZombieNames, Ids{"zombie_name_7"});
}

}  // namespace
}  // namespace hollowmere
