/*
 * Follows a quarryman from a finished cut to the wait for storage. The tests hand it the craft's
 * output and then signal the end of the craft, the two steps after which it looks for somewhere to
 * put its stone. They pin down that it carries one stone at a time, that it stays on the scaffold
 * while it cannot deliver, and that this wait survives a save.
 */
#include "game/items/drops/DropData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/roles/ZombieQuarrymanRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {

namespace {

using State = ZombieQuarrymanState;

// A quarry with a scaffold place and a foot in the yard, and the yard's chests to store into. The bare yard has no
// walkable graph, so every walk fails as it starts; the test stands in for the walk.
class ZombieQuarrymanTest : public ZombieWorkFixture {
protected:
    void SetUp() override {
        std::string balance = WorkBalance();
        // The numbers 9 and 11 are the lengths of the headings with their line breaks, and the new
        // text repeats the heading it replaces. If a heading were not found, replace would throw
        // out_of_range.
        balance.replace(balance.find("wgoDefs:\n"), 9,
                        "wgoDefs:\n  - {id: quarry, interactionType: ZombieCarrier, craftInventorySize: 4}\n");
        balance.replace(
            balance.find("craftDefs:\n"), 11,
            "craftDefs:\n  - {id: stone_cut, craftsIn: [quarry], outputItems: stone, duration: 2, talentLock: 0}\n");
        // A length of 0 replaces nothing, so the stone row is inserted before the wood row.
        balance.replace(balance.find("  - {id: wood, stackCount: 5}\n"), 0, "  - {id: stone, stackCount: 20}\n");
        StartWorld(balance);
        bench = Home()->AddWgoData("workbench", {4, 0, 4});
        quarry = Home()->AddWgoData("quarry", {6, 0, 6});
        chest = Home()->AddWgoData("chest", {2, 0, 8});
    }

    Ref<ZombieWgoData> MakeQuarryman() {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        zombie->AttachToQuarryWgoData(quarry->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }

    Ref<WgoData> quarry;
    Ref<WgoData> chest;
};

TEST_F(ZombieQuarrymanTest, AUnitOfTwoStonesIsCarriedAndTheSecondFallsAtTheFoot) {
    const Ref<ZombieWgoData> quarryman = MakeQuarryman();
    ASSERT_EQ(quarryman->QuarrymanState(), State::Mining);
    // Stone stacks up to 20, so it is not the stack size that limits the load to one.
    quarryman->QuarrymanTakeCraftOutput({New<Item>("stone", 1), New<Item>("stone", 1)});
    EXPECT_EQ(quarryman->CaretakerPortableItem()->Count(), 1);
    int dropped = 0;
    // Counts drops and not the items in them; the second stone makes one drop.
    for (const List<Ref<DropData>>* drops : {&Home()->droppedItems, &Home()->queuedDrops}) dropped += drops->Count();
    EXPECT_EQ(dropped, 1);
}

TEST_F(ZombieQuarrymanTest, WithItsOnlyStorageFullOrNoFootToClimbDownToItWaitsUpThere) {
    const Ref<ZombieWgoData> quarryman = MakeQuarryman();
    // Asks the chest itself when to stop, so the test holds for any chest size. The chest must be
    // full before the craft ends, or the quarryman would find room.
    while (chest->GetInventory()->CanAddItemToInventory("stone", 1))
        chest->GetInventory()->AddItemToInventory(New<Item>("stone", 1));
    quarryman->QuarrymanTakeCraftOutput({New<Item>("stone", 1)});
    quarryman->QuarrymanOnAttachedWgoCraftEnd({});
    EXPECT_EQ(quarryman->QuarrymanState(), State::WaitingForStorage);
    EXPECT_TRUE(quarryman->ShouldShowNoStorageIcon());

    // The bare quarry has no foot to climb down to, so room alone does not bring it down.
    chest->GetInventory()->RemoveItemById("stone", 5);
    // The role object is a short-lived wrapper made afresh for each call; the state it works on
    // lives in the zombie, which is why the next wrapper sees it too.
    ZombieQuarrymanRole(*quarryman).QuarrymanUpdateBehaviour(1.1f);
    EXPECT_EQ(quarryman->QuarrymanState(), State::WaitingForStorage);
    EXPECT_TRUE(ZombieQuarrymanRole(*quarryman).QuarrymanIsOnScaffold());
}

TEST_F(ZombieQuarrymanTest, AfterSaveAndContinueAQuarrymanWaitingWithItsStoneStillWaitsWithIt) {
    const Ref<ZombieWgoData> quarryman = MakeQuarryman();
    while (chest->GetInventory()->CanAddItemToInventory("stone", 1))
        chest->GetInventory()->AddItemToInventory(New<Item>("stone", 1));
    quarryman->QuarrymanTakeCraftOutput({New<Item>("stone", 1)});
    quarryman->QuarrymanOnAttachedWgoCraftEnd({});
    const SGuid zombieId = quarryman->UniqueId();

    SaveAndLoad();
    Zombies()->PrepareForGame();
    // The zombie from before the load belongs to the old save, so the checks go to the record
    // found by id.
    const Ref<ZombieWgoData> loaded = Zombies()->GetZombie(zombieId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetZombieType(), ZombieType::Quarryman);
    EXPECT_EQ(loaded->QuarrymanState(), State::WaitingForStorage);
    ASSERT_TRUE(loaded->CaretakerPortableItem());
    EXPECT_EQ(loaded->CaretakerPortableItem()->id, "stone");
}

}  // namespace
}  // namespace hollowmere
