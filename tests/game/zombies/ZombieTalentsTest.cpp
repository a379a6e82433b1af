/*
 * Follows a zombie's talent level-ups through buying, switching off, refunding and loading.
 * Studied level-ups are kept for each talent colour, while the switched-off ones share one list on
 * the zombie, and each colour's current value has to agree with both. Organs supply the red skulls
 * that limit how many level-ups can be active, so the tests change organs or edit these lists and
 * then read values and perks back.
 */
#include "game/definitions/TalentLevelUpDef.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

class ZombieTalentsTest : public ZombieFixture {
protected:
    static Ref<TalentLevelUpDef> LevelUp(std::string_view id) {
        return GameBalance::Me()->GetDataOrNull<TalentLevelUpDef>(id);
    }
    // Colours are found by position, red at 0 and green at 1, so the order of the talents matters
    // here. The reference leads to the zombie's own data, and some tests write through it.
    static const Ref<ZombieTalentData>& Red(const Ref<ZombieWgoData>& zombie) { return (*zombie->talentData)[0]; }
    static const Ref<ZombieTalentData>& Green(const Ref<ZombieWgoData>& zombie) { return (*zombie->talentData)[1]; }
};

TEST_F(ZombieTalentsTest, ALevelUpNeedsEveryPricedColourParentsAndAFreeRedSkull) {
    using State = TalentLevelUpDef::State;
    const Ref<ZombieWgoData> zombie = MakeStored({"heart", "brain"});  // 5 red skulls, 2 used
    const Ref<TalentLevelUpDef> green = LevelUp("green_bought");
    zombie->techRed = 1;
    EXPECT_EQ(zombie->GetLevelUpState(green), State::Visible) << "red alone does not pay for red and blue";
    zombie->techBlue = 2;
    EXPECT_EQ(zombie->GetLevelUpState(green), State::Available);
    // With false the purchase is paid for: the 1 red and 2 blue points set above are both gone
    // afterwards.
    zombie->PurchaseTalentLevelUp(green, false);
    EXPECT_EQ(zombie->GetLevelUpState(green), State::Unlocked);
    EXPECT_EQ(zombie->techRed, 0);
    EXPECT_EQ(zombie->techBlue, 0) << "no colour goes below zero";
    EXPECT_EQ(Green(zombie)->curTalentValue, 5);

    EXPECT_EQ(zombie->GetLevelUpState(LevelUp("any_of_none")), State::Visible) << "Any of no parents is never met";
    const Ref<ZombieWgoData> poor = MakeStored({"eye"});
    // Plenty of points, so that the missing red skull is what holds the level-up back.
    poor->techRed = 9;
    EXPECT_EQ(poor->GetLevelUpState(LevelUp("red_bought")), State::Visible) << "no red skull is free";
}

TEST_F(ZombieTalentsTest, LosingRedSkullsSwitchesTheNewestLevelUpsOffAndGainingThemSwitchesThemOn) {
    const Ref<ZombieWgoData> zombie = MakeStored({"heart", "brain"});
    // With true the level-up is studied without the test giving the zombie any points first.
    zombie->PurchaseTalentLevelUp(LevelUp("red_bought"), true);
    zombie->PurchaseTalentLevelUp(LevelUp("green_bought"), true);
    // The two purchases bring the 2 skulls in use up to 4, within the 5 that heart and brain give.
    ASSERT_EQ(zombie->GetUsedPerksCount(), 4);
    ASSERT_TRUE(zombie->HasPerk("perk_strong"));

    const Ref<Item> brain = zombie->zombieItem->GetLastItemInInventory("brain");
    // The organ leaves the inventory before OnRemoveOrgan is called, so the skulls are counted
    // without it.
    zombie->zombieItem->RemoveItemFromInventoryByUID(brain->UniqueId());
    zombie->OnRemoveOrgan(brain);  // 2 red skulls for 4 level-ups
    // Two level-ups too many, and both come from red, the bought one before the start one it
    // builds on. Red falls from 5 to 0 and loses its perks, while green keeps its 5.
    EXPECT_EQ(zombie->disabledTalentLevelUps, (List<std::string>{"red_bought", "red_start"}));
    EXPECT_EQ(Red(zombie)->curTalentValue, 0);
    EXPECT_FALSE(zombie->HasPerk("perk_strong"));
    EXPECT_FALSE(zombie->HasPerk("perk_quick"));
    EXPECT_EQ(Green(zombie)->curTalentValue, 5);

    // The same order as for removal: the organ is back in the inventory before OnAddOrgan counts
    // the skulls.
    zombie->zombieItem->AddItemToInventory(brain);
    zombie->OnAddOrgan(brain);
    EXPECT_EQ(zombie->disabledTalentLevelUps, (List<std::string>{}));
    EXPECT_EQ(Red(zombie)->curTalentValue, 5);
    EXPECT_TRUE(zombie->HasPerk("perk_quick"));
}

TEST_F(ZombieTalentsTest, AResetRefundsBoughtLevelUpsOnlyAndSwitchedOffOnesOnce) {
    const Ref<ZombieWgoData> zombie = MakeStored({"heart", "brain"});
    zombie->PurchaseTalentLevelUp(LevelUp("red_bought"), true);
    zombie->PurchaseTalentLevelUp(LevelUp("green_bought"), true);
    // Sets up by hand what switching off would do: the name goes into the list and its 4 points
    // leave the value, 5 - 4 = 1. The reset must not take the 4 away again, which would leave
    // green at -3.
    zombie->disabledTalentLevelUps.Add("green_bought");
    Green(zombie)->curTalentValue -= 4;

    List<std::string> rewards;
    const auto record = [&](Ref<WgoData>, Ref<ZombieWgoData>, std::string key, int amount) {
        rewards.Add(Format("{0}={1}", key, amount));
    };
    const decltype(ZombieWgoData::OnTechPointsAddedToZombie)::Listener listener{Unowned, record};
    // The event is static and the listener writes into the local rewards list, so it has to be
    // removed before the test ends.
    ZombieWgoData::OnTechPointsAddedToZombie.Add(listener);
    zombie->RespecSpentTalents({});
    // One reward for each colour of points, summed over both purchases; the switched-off level-up
    // is paid back too.
    EXPECT_EQ(rewards, (List<std::string>{"tech_red=3", "tech_blue=2"}));
    EXPECT_EQ(Red(zombie)->studiedLevelUps, (List<std::string>{"red_start"}));
    // Red goes from 5 to 2, as the 3 from red_bought are taken off and the start level-up stays.
    EXPECT_EQ(Red(zombie)->curTalentValue, 2);
    EXPECT_EQ(Green(zombie)->curTalentValue, 1);
    EXPECT_TRUE(zombie->disabledTalentLevelUps.IsEmpty());
    EXPECT_FALSE(zombie->HasPerk("perk_strong"));
    EXPECT_TRUE(zombie->HasPerk("perk_quick"));
    ZombieWgoData::OnTechPointsAddedToZombie.Remove(listener);
}

TEST_F(ZombieTalentsTest, MasteryAddsToolBonusPerksAndBranch) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch("talent_red"), 2);
    List<Ref<Item>> added;
    zombie->zombieItem->AddItemToInventory(New<Item>("hammer", 1), added);
    // Equips the item reported back in the added list, so the hammer is already in the zombie's
    // inventory when it goes into its slot.
    zombie->EquipItemToMatchingSlot(added[0]);
    // The tool brings 5 on top of the 2 the zombie has without it.
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch("talent_red"), 7);
    EXPECT_EQ(zombie->GetMasteryLevelForTalentBranch(""), 0);
}

TEST_F(ZombieTalentsTest, ALoadStudiesNewStartLevelUpsAndForgetsUnknownOnes) {
    const Ref<ZombieWgoData> zombie = MakeStored({"eye"});  // no red skull at all
    // Gives the zombie data as an older save might hold it: both names are absent from the
    // balance, and red_start is not studied yet.
    Red(zombie)->studiedLevelUps = {"gone_from_balance"};
    Red(zombie)->curTalentValue = 0;
    zombie->disabledTalentLevelUps = {"also_gone"};
    zombie->SyncTalentLevelUpsFromBalance();
    EXPECT_EQ(Red(zombie)->studiedLevelUps, (List<std::string>{"red_start"}));
    EXPECT_EQ(zombie->disabledTalentLevelUps, (List<std::string>{"red_start"}))
        << "a start level-up beyond the red skulls is switched off at once";
    // Studying the start level-up and switching it off must cancel out; a value left at 2 would
    // count a level-up that is not active.
    EXPECT_EQ(Red(zombie)->curTalentValue, 0);
}

}  // namespace
}  // namespace hollowmere
