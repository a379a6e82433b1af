/*
 * Runs two scenarios from an order at the workbench to a finished item in the chest. Each test
 * puts one zombie at the bench and one at the supplier station by carrying it there and pressing
 * interaction, queues a craft, then lets game time pass in one-second slices until the product
 * shows up or 120 slices are spent. The checks compare item counts in the stores and confirm that
 * the crafter's orders are empty at the end, so both delivery and clean-up are covered.
 */
#include "engine/input/KeyCode.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

// The yard at work: a zombie hammers at the workbench, and a caretaker from the post by the chest brings it wood
// and carries its sticks away.
using ZombieWorkPlayTest = ZombieYardPlayTest;

TEST_F(ZombieWorkPlayTest, ACaretakerFeedsTheBenchsZombieFromTheChestAndStoresWhatItMakes) {
    const Ref<WgoData> bench = Record("workbench");
    const Ref<WgoData> chest = Record("chest");
    const Ref<WgoData> post = Record("zombie_supplier_station");
    ASSERT_TRUE(bench && chest && post);
    chest->GetInventory()->AddItemToInventory(New<Item>("wood", 2));  // the starter chest may have room for one only
    // Both counts are taken after the top-up, so wood that found no room is not counted and the
    // later sums hold whatever the chest started with.
    const int woodBefore = Held(chest, "wood");
    const int sticksBefore = Held(chest, "stick");
    ASSERT_GE(woodBefore, 1);

    const Ref<ZombieWgoData> crafter = CarryNewZombie("hammer");
    ASSERT_TRUE(StandAt("workbench"));
    PressInteraction();
    ASSERT_EQ(crafter->GetZombieType(), ZombieType::Crafter);

    // The sticks are queued while the post has no worker, so the wood order stays open and both
    // indications can be checked before the caretaker arrives.
    QueueSticks(bench);
    ASSERT_EQ(ZombieCrafterRole(*crafter).CrafterOrders().Count(), 1) << "the crafter asks for its wood";
    EXPECT_TRUE(ZombieDeliveryIndication::IsCraftStalledWithoutCaretaker(bench));
    EXPECT_TRUE(ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(post));
    ViewOf("workbench")->DrawWidgets();
    RunFor(0.5f);
    Screenshot("workbench-without-caretaker");

    CarryNewZombie();
    ASSERT_TRUE(StandAt("zombie_supplier_station"));
    PressInteraction();
    // The caretaker works in its assistant form, a new record of the same zombie.
    const Ref<ZombieWgoData> caretaker = As<ZombieWgoData>(post->Worker());
    ASSERT_TRUE(caretaker);
    ASSERT_EQ(caretaker->GetZombieType(), ZombieType::Caretaker);
    // The same two indications must now be off, though no wood has been delivered yet: having a
    // worker at the post is enough to clear them.
    EXPECT_FALSE(ZombieDeliveryIndication::IsCraftStalledWithoutCaretaker(bench));
    EXPECT_FALSE(ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(post));
    player->SetPosition(post->Position() + Vector3(1.5f, 0, -1.5f), true, true);
    Step(2);
    Screenshot("caretaker-leaving-post");

    bool sawItCarryWood = false;
    // Stops early once three sticks have been stored: with 2 at the start, the loop ends when the
    // chest holds 5. If that never happens, the limit ends the loop and the count check below
    // fails, printing the caretaker's state.
    for (int second = 0; second < 120 && Held(chest, "stick") < sticksBefore + 3; ++second) {
        RunFor(1);
        const Ref<Item> carried = caretaker->CaretakerPortableItem();
        // The load is sampled once a second, and the flag limits this to a single picture. No
        // check depends on it.
        if (!sawItCarryWood && carried && carried->id == "wood" && !carried->IsEmpty()) {
            sawItCarryWood = true;
            player->SetPosition(caretaker->Position() + Vector3(1.5f, 0, -1), true, true);
            RunFor(0.2f);
            Screenshot("caretaker-carrying-wood");
        }
    }
    EXPECT_EQ(Held(chest, "stick"), sticksBefore + 3)
        << "caretaker state " << static_cast<int>(caretaker->CaretakerState());
    EXPECT_EQ(Held(chest, "wood"), woodBefore - 1) << "one piece of wood went into the three sticks";
    EXPECT_TRUE(ZombieCrafterRole(*crafter).CrafterOrders().IsEmpty());
}

// The woodpile opens to no one, so what the bench makes, a tool that is no wood, goes where the keeper can take it.
TEST_F(ZombieWorkPlayTest, ACaretakerStoresTheBenchsToolInTheChestAndNotOnTheWoodpile) {
    const Ref<WgoData> bench = Record("workbench");
    const Ref<WgoData> chest = Record("chest");
    const Ref<WgoData> woodpile = Record("woodpile");
    ASSERT_TRUE(bench && chest && woodpile);
    chest->GetInventory()->AddItemToInventory(New<Item>("stick", 2));
    woodpile->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
    // The pair of checks belongs together: the pile still has room for wood, so it refuses the
    // pickaxe because of what it is and not because the pile is full.
    EXPECT_FALSE(woodpile->GetInventory()->CanAddItemToInventory(New<Item>("pickaxe", 1)));
    EXPECT_TRUE(woodpile->GetInventory()->CanAddItemToInventory(New<Item>("wood", 1)));

    const Ref<ZombieWgoData> crafter = CarryNewZombie("hammer");
    ASSERT_TRUE(StandAt("workbench"));
    PressInteraction();
    CarryNewZombie();
    ASSERT_TRUE(StandAt("zombie_supplier_station"));
    PressInteraction();
    const auto params = New<CraftParamsData>("pickaxe", bench, CraftParamsData::CraftParamsType::Common, -1);
    // The needs come from the game's own definition, so the test follows the recipe if the balance
    // changes.
    const List<Ref<NeedItemData>> needs = GameBalance::GetCraftDefBase("pickaxe")->needItems;
    // Both zombies are already in place when this craft is queued, so there is no stalled phase as
    // in the first test.
    bench->GetCraftComponent()->AddToQueue(New<CraftElement>("pickaxe", 1, needs, params));

    for (int second = 0; second < 120 && Held(chest, "pickaxe") == 0; ++second) RunFor(1);
    EXPECT_EQ(Held(chest, "pickaxe"), 1);
    EXPECT_EQ(Held(woodpile, "pickaxe"), 0);
    EXPECT_TRUE(ZombieCrafterRole(*crafter).CrafterOrders().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
