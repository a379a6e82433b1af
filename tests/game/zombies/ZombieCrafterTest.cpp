/*
 * Covers a crafter zombie at its bench: ordering missing ingredients, working the craft once they
 * are delivered, and turning results into pickup orders. Queuing a craft makes the crafter place a
 * delivery order; Deliver plays the caretaker, and the report of the executed order starts the
 * activity. Tests then call the activity's Update by hand and read sub-ticks and progress from the
 * bench. Fuel is not ordered, so tests that want work to start put coal on the bench themselves.
 */
#include "game/crafting/IOrderExecutor.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/roles/ZombieCrafterRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {
namespace {

class ZombieCrafterTest : public ZombieWorkFixture {
protected:
    // What a caretaker's delivery does: the order leaves the zone, its items reach the bench, the crafter hears of it.
    void Deliver(const Ref<ZombieWgoData>& crafter) {
        // Needs at least one open order, as it takes the first. The reference keeps the order
        // alive after the zone has let go of it, for the item and the report below.
        const Ref<OrderBase> order = Yard()->FindOrder(ZombieCrafterRole(*crafter).CrafterOrders()[0]);
        Yard()->RemoveOrder(order->UniqueId());
        // The items must be on the bench before the crafter hears of the order, because that
        // report is what lets it start the craft.
        PutOnBench(order->GetItem()->id, order->GetItem()->Count());
        crafter->CrafterOnOrderExecuted(order);
    }
};

// Carries what it is given in a pocket of its own.
class PocketExecutor : public Object, public IOrderExecutor {
public:
    Ref<Inventory> pocket = Inventory::Create(4);

    bool CanAddItem(const Ref<Item>& item) override { return pocket->CanAddItemToInventory(item); }
    // Compares the total for the id in the whole pocket, so an amount spread over several stacks
    // still counts.
    bool HasItem(const Ref<Item>& item) override { return Count(item->id) >= item->Count(); }
    void AddItem(const Ref<Item>& item) override { pocket->AddItemToInventory(item); }
    void RemoveItem(const Ref<Item>& item) override { pocket->RemoveItemById(item->id, item->Count()); }

    int Count(std::string_view itemId) const { return pocket->Data()->GetTotalCountInInventory(itemId); }
};

TEST_F(ZombieCrafterTest, ACrafterOrdersTheWholeCountOfWhatItsBenchLacksButNoFuel) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    PutOnBench("wood", 3);
    QueuePlank();

    // The bench holds 3 wood and the craft needs 5, yet the order is for 5, not for the missing 2.
    // The coal is missing too, but gets no order.
    EXPECT_EQ(OrderTexts(), (std::vector<std::string>{"Delivery wood=5"}));
    ASSERT_EQ(ZombieCrafterRole(*crafter).CrafterOrders().Count(), 1);
    EXPECT_EQ(crafter->CrafterCurrentOrder()->TargetWgoUniqueId(), crafter->UniqueId());
    EXPECT_EQ(crafter->crafterOrderedCraftId, "plank");
    EXPECT_FALSE(crafter->CurrentActivity()) << "nothing is worked while ingredients are missing";

    QueuePlank();
    EXPECT_EQ(OrderTexts().size(), 1u) << "the same craft is not ordered twice";
}

TEST_F(ZombieCrafterTest, WithEverythingDeliveredTheCrafterWorksTheCraftInSubTicks) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    PutOnBench("coal", 1);
    QueuePlank();
    Deliver(crafter);

    const Ref<ZombieCraftActivity> activity = crafter->GetZombieCraftActivity();
    ASSERT_TRUE(activity);
    EXPECT_TRUE(Crafts()->ZombieCraftActivities().Contains(activity));
    EXPECT_TRUE(crafter->crafterOrderedCraftId.empty());
    ASSERT_TRUE(Bench()->IsStarted()) << "starting the activity continues the queue";
    EXPECT_EQ(OnBench("wood"), 0) << "the craft took its ingredients";

    const int damage = activity->GetActionDamage(Item::Empty());
    const Ref<CraftElementBase> current = Bench()->CurrentCraftElement();
    // With a damage of zero the last check of this test would hold even if the third update made
    // no progress at all.
    ASSERT_GT(damage, 0);
    activity->Update(1);
    activity->Update(1);
    EXPECT_EQ(Bench()->ZombieSubTicks(), 2);
    EXPECT_EQ(current->ProgressTicks(), 0) << "sub-ticks short of a full set only count";
    activity->Update(1);
    // The third update completes the set: the counter goes 1, 2, 0, and the hit is booked as
    // progress, capped at the craft's total for when one hit is worth more than the whole craft.
    EXPECT_EQ(Bench()->ZombieSubTicks(), 0);
    EXPECT_EQ(current->ProgressTicks(), Math::Min(damage, current->TotalProgressTicks()));
}

TEST_F(ZombieCrafterTest, ProgressGrowsByTheToolsSpeedAndMakesOneHitAtMost) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    PutOnBench("coal", 1);
    QueuePlank();
    Deliver(crafter);
    const Ref<ZombieCraftActivity> activity = crafter->GetZombieCraftActivity();
    ASSERT_TRUE(activity);

    activity->Update(0.5f);
    EXPECT_FLOAT_EQ(activity->oneTickAnimationProgress, 0.5f);
    // 0.5 plus 3.25 gives 3.75. Only one hit is made of the three whole units, and the fraction
    // 0.75 is kept for the next update.
    activity->Update(3.25f);
    EXPECT_FLOAT_EQ(activity->oneTickAnimationProgress, 0.75f) << "one hit, the rest of the progress stays";
    EXPECT_EQ(Bench()->ZombieSubTicks(), 1);
}

TEST_F(ZombieCrafterTest, AnOpenOrderOrAWaitingSiteKeepsTheCrafterFromWorking) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    PutOnBench("coal", 1);
    QueuePlank();
    Deliver(crafter);
    const Ref<ZombieCraftActivity> activity = crafter->GetZombieCraftActivity();
    ASSERT_TRUE(activity);

    Bench()->CurrentCraftElement()->ParamsData()->customRes->Set("wait_for_zombie_at_mine", 1);
    activity->Update(1);
    EXPECT_EQ(Bench()->ZombieSubTicks(), 0);
    EXPECT_TRUE(activity->IsActive()) << "a waiting site leaves the active flag alone";

    // The wait flag is cleared first, so that the open order is the only thing left to stop the
    // work.
    Bench()->CurrentCraftElement()->ParamsData()->customRes->Set("wait_for_zombie_at_mine", 0);
    // A fresh id with no order behind it is enough, since it makes the crafter's list of open
    // orders non-empty. Unlike the wait flag, this also turns the activity inactive.
    crafter->crafterOrders.Add(SGuid::NewGuid());
    activity->Update(1);
    EXPECT_FALSE(activity->IsActive());
    EXPECT_EQ(Bench()->ZombieSubTicks(), 0);
}

TEST_F(ZombieCrafterTest, ACraftTakenOffTheQueueGivesBackItsDeliveriesAndWithdrawsTheOrders) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    PutOnBench("wood", 2);
    const Ref<CraftElementBase> queued = QueuePlank();
    ASSERT_EQ(OrderTexts().size(), 1u);

    queued->SetCount(0);  // the queue's minus button lowers the count to nothing first
    Bench()->RemoveFromQueue(queued, false);
    EXPECT_TRUE(OrderTexts().empty());
    EXPECT_TRUE(ZombieCrafterRole(*crafter).CrafterOrders().IsEmpty());
    EXPECT_TRUE(crafter->crafterOrderedCraftId.empty());
    EXPECT_EQ(OnBench("wood"), 0) << "the delivered wood lies on the ground by the crafter";
}

TEST_F(ZombieCrafterTest, OnlyDeliveriesAndPickupsCanBeReportedAsExecuted) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    EXPECT_THROW(crafter->CrafterOnOrderExecuted(New<StartCraftOrder>(crafter->UniqueId())),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(crafter->CrafterOnOrderExecuted(nullptr), ArgumentOutOfRangeException);
}

TEST_F(ZombieCrafterTest, AResultBecomesAPickupOrderWithTheItemKeptOnTheBench) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    // Set by hand in place of a real craft, so that the check below can see the drop clear it.
    crafter->crafterOrderedCraftId = "plank";
    crafter->CrafterAddCraftDrop(New<Item>("plank", 2));
    EXPECT_EQ(OrderTexts(), (std::vector<std::string>{"Pickup plank=2"}));
    EXPECT_EQ(OnBench("plank"), 2);
    EXPECT_TRUE(crafter->crafterOrderedCraftId.empty());
    EXPECT_TRUE(crafter->CrafterHasOrderOfType<PickupOrder>());
}

TEST_F(ZombieCrafterTest, ADeliveryKeepsWithItsBringerWhatTheBenchHasNoRoomFor) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    // The planks take up the bench's space until wood can only go onto the 3 pieces lying there,
    // with room for 2 more. Of the 4 offered, 2 bring the bench to 5 and 2 stay in the pocket.
    for (int stack = 0; stack < 5; ++stack) PutOnBench("plank", 20);
    PutOnBench("wood", 3);
    const Ref<PocketExecutor> caretaker = New<PocketExecutor>();
    caretaker->AddItem(New<Item>("wood", 4));
    const Ref<OrderBase> delivery = New<DeliveryOrder>(crafter->UniqueId(), New<Item>("wood", 4));

    std::string reason;
    // A delivery that fits only in part still counts as executed.
    EXPECT_TRUE(delivery->TryExecuteOrder(*caretaker, reason));
    EXPECT_EQ(OnBench("wood"), 5);
    EXPECT_EQ(caretaker->Count("wood"), 2);
}

}  // namespace
}  // namespace hollowmere
