/*
 * Covers what a single zombie's record knows and how it passes into another form. The first tests
 * read values off a stored zombie: talents, name, skulls, equipment, assignment and plain
 * resources. The conversion test then takes one zombie through assistant, common zombie and
 * fighter, and checks which parts are shared, which are copied and which stay behind. The last
 * test shows that a rolled look is written to the record and that the preset is built from there.
 */
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/customization/SkinPresetPartHM2.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "support/LogCapture.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

class ZombieRecordTest : public ZombieFixture {
protected:
    // Returns the live list in the save, so an assignment to it changes the pool that new zombies
    // draw from.
    List<std::string>& FreeNames() const { return game->gameSave->knowledgeSystem->freeZombieNames; }
};

TEST_F(ZombieRecordTest, ANewZombieStudiesTheZombieLevelUpsThatComeAtTheStart) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    // Two talents are indexed below, hence an ASSERT that stops the test if they are not there.
    ASSERT_EQ(zombie->talentData->Count(), 2);
    const Ref<ZombieTalentData> red = (*zombie->talentData)[0];
    EXPECT_EQ(red->id, "talent_red");
    EXPECT_EQ(red->studiedLevelUps, (List<std::string>{"red_start"})) << "a player's level-up is no zombie's";
    EXPECT_EQ(red->curTalentValue, 2);
    EXPECT_TRUE(zombie->HasPerk("perk_quick"));
    EXPECT_EQ((*zombie->talentData)[1]->curTalentValue, 1);
}

TEST_F(ZombieRecordTest, NamesComeFromThePoolAndOnlyPooledNamesGoBack) {
    // One name in the pool is enough for the first zombie and leaves none for the second, which
    // has to make one up.
    FreeNames() = {"zombie_name_3"};
    const Ref<ZombieWgoData> pooled = MakeStored();
    EXPECT_EQ(pooled->name, "zombie_name_3");
    EXPECT_FALSE(pooled->nameRandomed);
    EXPECT_TRUE(FreeNames().IsEmpty());

    const Ref<ZombieWgoData> madeUp = MakeStored();
    EXPECT_TRUE(madeUp->nameRandomed);
    EXPECT_TRUE(madeUp->name.starts_with("zombie_name_"));
    // The prefix zombie_name_ is 12 characters long, so zombie_name_17 leaves 17. The made-up
    // number has to lie between 1 and 40.
    const int number = std::stoi(madeUp->name.substr(12));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 40);

    madeUp->SetName("zombie_name_9", false);
    EXPECT_TRUE(FreeNames().IsEmpty()) << "a made-up name never enters the pool";
    // Renaming returns the old name, not the new one: zombie_name_3 came from the pool and goes
    // back there.
    pooled->SetName("zombie_name_5", false);
    EXPECT_EQ(FreeNames(), (List<std::string>{"zombie_name_3"}));
    // Puts the name that the zombie still bears into the pool by hand. The next renaming gives
    // back zombie_name_5, finds it listed already and leaves the list at two names.
    FreeNames().Add("zombie_name_5");
    pooled->SetName("zombie_name_7", false);
    EXPECT_EQ(FreeNames(), (List<std::string>{"zombie_name_3", "zombie_name_5"})) << "no name is listed twice";
}

TEST_F(ZombieRecordTest, SkullSumsStayBetweenZeroAnd999) {
    EXPECT_EQ(MakeStored({"heart", "brain", "eye"})->RedSkulls(), 5);
    EXPECT_EQ(MakeStored({"heart", "brain", "eye"})->WhiteSkulls(), 1);
    // The two ends of the range: a pair of big hearts reads as the upper limit, and rot beside a
    // heart reads as zero and not as a negative sum.
    EXPECT_EQ(MakeStored({"big_heart", "big_heart"})->RedSkulls(), 999);
    EXPECT_EQ(MakeStored({"rot", "heart"})->RedSkulls(), 0);
}

TEST_F(ZombieRecordTest, OnlyAPikeOrABowAttacksAndArmorGivesItsQuality) {
    const struct {
        const char* weapon;
        int attack;
    } cases[] = {{"sword", 0}, {"pike", 9}, {"bow", 4}};
    for (const auto& [weapon, attack] : cases) {
        const Ref<ZombieWgoData> zombie = MakeStored();
        List<Ref<Item>> added;
        zombie->zombieItem->AddItemToInventory(New<Item>(weapon, 1), added);
        // A slot refers to an item by its unique id, taken here from the list of what was actually
        // added to the body. Writing the slot directly also leaves out whether the weapon may be
        // equipped, so the sword's 0 comes from AttackValue.
        zombie->equippedWeapon = added[0]->UniqueId();
        EXPECT_EQ(zombie->AttackValue(), attack) << weapon;
    }
    const Ref<ZombieWgoData> zombie = MakeStored();
    EXPECT_EQ(zombie->ArmorValue(), 0);
    // An empty hand is an empty item and not a null reference, so callers can ask it without a
    // check.
    EXPECT_TRUE(zombie->Hand()->IsEmpty());
    List<Ref<Item>> added;
    zombie->zombieItem->AddItemToInventory(New<Item>("leather_armor", 1), added);
    zombie->equippedArmor = added[0]->UniqueId();
    EXPECT_EQ(zombie->ArmorValue(), 3);
}

TEST_F(ZombieRecordTest, AssignmentCountsByStationOrByAWorkingRole) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    // Three cases: a caretaker counts without any station, a fighter without one does not, and a
    // fighter with a station id does. The id names no record, so having one is enough.
    zombie->zombieType = ZombieType::Caretaker;
    EXPECT_TRUE(zombie->IsAssignedToWorkstation());
    zombie->zombieType = ZombieType::Fighter;
    EXPECT_FALSE(zombie->IsAssignedToWorkstation());
    zombie->attachedWgoDataUniqueId = SGuid::NewGuid();
    EXPECT_TRUE(zombie->IsAssignedToWorkstation());
}

TEST_F(ZombieRecordTest, AMissingValueReadsZeroWhateverTheDefault) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    // The 5 passed as a default is ignored. Adding to an absent value starts from zero, so energy
    // goes to 2 and then, times 3, to 6.
    EXPECT_EQ(zombie->GetRes("nothing_here", 5), 0);
    zombie->AddRes("energy", 2);
    zombie->MultiplyRes("energy", 3);
    EXPECT_EQ(zombie->GetRes("energy"), 6);
}

TEST_F(ZombieRecordTest, TheToolBeltHoldsCopiesOfHandAndArmor) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    List<Ref<Item>> added;
    zombie->zombieItem->AddItemToInventory(New<Item>("hammer", 1), added);
    zombie->EquipItemToMatchingSlot(added[0]);
    const Ref<Inventory> belt = zombie->WorkerToolInventory();
    // The hammer is counted once in the belt and once in the body: equipping it moves nothing out.
    EXPECT_EQ(belt->Data()->GetTotalCountInInventory("hammer"), 1);
    EXPECT_EQ(zombie->zombieItem->GetTotalCountInInventory("hammer"), 1) << "the body keeps its own";
}

TEST_F(ZombieRecordTest, AConversionTakesOverTheBodyTalentsAndSwitchedOffLevelUps) {
    const Ref<ZombieWgoData> stored = MakeStored();
    stored->disabledTalentLevelUps = {"red_start"};
    stored->techRed = 4;
    // Set to a value other than the assistant's own 1002, to show that the conversion overwrites
    // it.
    stored->SetGameRes("zombie_body_id", 1050);
    stored->GetGameResStr().Set("skin", "blue");
    // Kept to compare by identity: the same inventory object must pass from form to form, while
    // the stored record answers with another one afterwards.
    const Ref<Inventory> cargo = stored->GardenerCargo();
    cargo->AddItemToInventory(New<Item>("hammer", 1));

    const Ref<ZombieWgoData> assistant = stored->CreateAssistantFromThis({1, 0, 1}, "Home", Direction::Left);
    EXPECT_EQ(assistant->GardenerCargo(), cargo) << "the garden cargo goes with the zombie";
    EXPECT_EQ(assistant->GardenerCargo()->Data()->GetTotalCountInInventory("hammer"), 1);
    EXPECT_NE(stored->GardenerCargo(), cargo) << "the stored form keeps no hold on it";
    EXPECT_EQ(assistant->id, "zombie_assistant");
    EXPECT_EQ(assistant->zombieItem, stored->zombieItem);
    // A body carries the id of the zombie it belongs to. The assistant has a new id and shares the
    // body object, so the conversion must give the body that id as well.
    EXPECT_EQ(assistant->zombieItem->UniqueId(), assistant->UniqueId());
    EXPECT_NE(assistant->UniqueId(), stored->UniqueId());
    EXPECT_EQ(assistant->talentData, stored->talentData) << "the talents are shared, not copied";
    EXPECT_EQ(assistant->name, stored->name);
    EXPECT_EQ(assistant->techRed, 4);
    EXPECT_EQ(assistant->GetGameResInt("zombie_body_id"), 1002);
    EXPECT_EQ(assistant->GetGameResStr().Get("skin"), "blue");
    EXPECT_EQ(assistant->disabledTalentLevelUps, (List<std::string>{"red_start"}));
    EXPECT_EQ(assistant->zombieType, ZombieType::Free);

    const Ref<ZombieWgoData> common = assistant->CreateCommonZombieFromThis({1, 0, 1}, "Home", Direction::Left);
    EXPECT_EQ(common->id, "zombie");
    EXPECT_EQ(common->GardenerCargo(), cargo);
    EXPECT_FALSE(common->GetGameRes().Has("zombie_body_id")) << "an assistant's body look stays behind";
    EXPECT_EQ(common->GetGameResStr().Get("skin"), "blue") << "the skin's colours go with every form";
    EXPECT_EQ(common->disabledTalentLevelUps, (List<std::string>{"red_start"}));
    EXPECT_EQ(common->zombieItem->UniqueId(), common->UniqueId());

    // Unlike the two conversions above, this one makes a copy next to the zombie: the body is
    // shared, but it keeps the common zombie's id.
    const Ref<ZombieWgoData> fighter = common->CreateFighterFromThis({3, 0, 3}, "Home");
    EXPECT_EQ(fighter->id, "zmb_wild_mob_allie");
    EXPECT_EQ(fighter->GetGameResStr().Get("skin"), "blue");
    EXPECT_EQ(fighter->zombieItem, common->zombieItem);
    EXPECT_EQ(common->zombieItem->UniqueId(), common->UniqueId()) << "the copy leaves the zombie its identity";
    EXPECT_EQ(fighter->disabledTalentLevelUps, (List<std::string>{"red_start"}));
}

TEST_F(ZombieRecordTest, ToStringNamesTheZombie) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    zombie->name = "zombie_name_2";
    EXPECT_EQ(zombie->ToString(), Format("[Zombie: id=zombie, uniqueId={0}, type=Free, name=zombie_name_2, item={1}]",
                                         zombie->UniqueId().Id(), zombie->zombieItem->ToString()));
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

// An unnamed namespace opened again in the same file is the same namespace, so the fixture
// declared above is still in reach.
TEST_F(ZombieRecordTest, ARolledLookIsKeptInTheRecordAndBuildsItsPreset) {
    const Ref<ZombieWgoData> zombie = MakeStored();
    ZombieSkinHelper::RollAndApplyZombieSkinToWgoData(zombie, "zombie_worker");
    EXPECT_EQ(zombie->GetGameResInt("zombie_body_id"), 1001);
    // The head is random among nine ids, 1050 to 1058, so it is read once from the record and the
    // preset is compared with that value. A preset that rolled again would usually differ.
    const int head = zombie->GetGameResInt("zombie_head_id");
    EXPECT_GE(head, 1050);
    EXPECT_LE(head, 1058);
    const Ref<SkinPresetHM2> preset = ZombieSkinHelper::GetPresetForWgoData(zombie, "zombie_worker");
    EXPECT_EQ(preset->body->id, 1001);
    EXPECT_EQ(preset->head->id, head);
    EXPECT_EQ(preset->hairstyle->id, 0);
    // An unknown kind gives a look with body 0 and does not fail.
    EXPECT_EQ(ZombieSkinHelper::RollZombie("no_such_kind").body, 0);
}

}  // namespace
}  // namespace hollowmere
