/*
 * Covers the life of perks: adding, ticking, adding again, running out and being removed by rules.
 * Perks are added through the fixture's perk data and time is moved by PassSeconds, which drives
 * the perk system in steps of one second. The effects are read back as player resources, so a rule
 * that ran twice or not at all shows up in a number.
 */
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystem.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class PerkTest : public ProgressionTest {
protected:
    // Advances in single seconds, so no tick or end of a duration is jumped over by one large
    // step.
    void PassSeconds(int seconds) const {
        for (int i = 0; i < seconds; ++i) game->perkSystem->CustomUpdate(1);
    }
};

TEST_F(PerkTest, ATimedBuffTicksCountsOnAfterAReloadAndUndoesItself) {
    Begin(R"(
        perkDefs:
          - {id: haste, duration: 11, tickRate: 5, addGameResPerTick: {steps: 1}, setGameResOnAdd: {pace: 3},
             setGameResOnRemove: {pace: 0}, addGameResOnAdd: {luck: 2}, addGameResOnRemove: {luck: -2}}
          - {id: lasting}
    )");
    // The last id has no definition, and adding it must leave no perk behind.
    for (const char* id : {"haste", "lasting", "undefined"}) perks->AddPerk(id);
    PassSeconds(4);
    Reload();
    // The 4 seconds before the reload and these 6 make 10, so the tick rate of 5 has struck twice.
    // Counting anew after the reload would give a single step.
    PassSeconds(6);
    EXPECT_EQ(player->GetResInt("steps"), 2);
    EXPECT_EQ(player->GetResInt("pace"), 3);
    EXPECT_EQ(player->GetResInt("luck"), 2);

    // The 11th second ends haste: pace is set to 0 and luck goes from 2 back to 0.
    PassSeconds(1);
    ASSERT_EQ(perks->activePerks.Count(), 1);
    EXPECT_TRUE(perks->HasPerk("lasting"));
    EXPECT_EQ(player->GetResInt("pace"), 0);
    EXPECT_EQ(player->GetResInt("luck"), 0);
}

TEST_F(PerkTest, AddingAgainRestartsExtendsOrDoubles) {
    Begin(R"(
        perkDefs:
          - {id: update, duration: 70}
          - {id: sum, duration: 70, perkAddType: Sum}
          - {id: twin, duration: 70, perkAddType: AsNew}
    )");
    const auto timesLeft = [&] {
        return perks->activePerks.Map(
            [](const Ref<PerkData>& perk) { return PerkSystemData::GetFormattedDuration(perk->currentDuration); });
    };
    Ids reapplied;  // the buff bar flashes the icon of each
    perks->OnPerkReapplied.Add(Unowned, [&](Ref<PerkData> perk) { reapplied.Add(perk->id); });
    for (const char* id : {"update", "sum", "twin"}) perks->AddPerk(id);
    PassSeconds(5);
    EXPECT_EQ(reapplied, Ids{}) << "a first add starts the perk";
    for (const char* id : {"update", "sum", "twin"}) perks->AddPerk(id);
    // After 5 seconds 65 of the 70 are left. Update starts again at 70, or 1:10; sum makes 65 + 70
    // = 135, or 2:15; twin keeps its 1:05 and gains a second perk at 1:10.
    EXPECT_EQ(timesLeft(), (Ids{"1:10", "2:15", "1:05", "1:10"}));
    EXPECT_EQ(reapplied, (Ids{"update", "sum"})) << "a twin is a perk of its own";

    perks->OnPerkRemoved.Add(Unowned, [](Ref<PerkData>) { ADD_FAILURE() << "A silent removal was announced"; });
    // Takes away one twin, the older, and the true keeps the removal from being announced.
    perks->RemovePerk("twin", true);
    EXPECT_EQ(timesLeft(), (Ids{"1:10", "2:15", "1:10"}));
}

TEST_F(PerkTest, RulesThatRemovePerksDuringAStepRepeatNothing) {
    // Cure removes a perk that stands before it in the list during the step, and spark removes
    // itself in the very second its duration ends.
    Begin(R"yaml(
        perkDefs:
          - {id: poison}
          - {id: cure, duration: 10, tickRate: 1, onPerTickExpressions: ['RemovePerk("poison", false)']}
          - {id: spark, duration: 1, tickRate: 1, onPerTickExpressions: ['RemovePerk("spark", false)'],
             addGameResOnRemove: {ash: 1}}
    )yaml");
    for (const char* id : {"poison", "cure", "spark"}) perks->AddPerk(id);
    PassSeconds(1);

    ASSERT_EQ(perks->activePerks.Count(), 1);
    // One second off 10 shows that the shortened list did not make cure step twice. Spark's reward
    // of 1 shows a single removal.
    EXPECT_EQ(perks->activePerks.First()->currentDuration, 9);
    EXPECT_EQ(player->GetResInt("ash"), 1);
}

TEST_F(PerkTest, AStartPerkAffectsTheNewPlayerAndNotThePreviousOne) {
    // Puts new player data into the save, while the fixture's player still points at the earlier
    // data. The start perk's luck has to land in the former.
    game->gameSave->playerData = PlayerData::CreatePlayerData();
    Begin(R"(
        talentDefs: [{id: talent_red}]
        talentLevelUpDefs: [{id: born_lucky, talentId: talent_red, availableAtStart: true, linkedPerk: lucky}]
        perkDefs: [{id: lucky, addGameResOnAdd: {luck: 2}}]
    )");
    EXPECT_EQ(game->gameSave->playerData->GetResInt("luck"), 2);
    EXPECT_EQ(player->GetResInt("luck"), 0);
}

}  // namespace
}  // namespace hollowmere
