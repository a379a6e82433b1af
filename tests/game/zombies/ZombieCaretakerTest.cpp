/*
 * Plays a caretaker's rounds step by step: claim an order, fetch the item from a chest or a
 * crafter, deliver it, and go back to the post. Tick advances the behaviour, which chooses targets
 * and waits out pick-ups, and Arrive replaces a walk by placing the caretaker at its target and
 * reporting success. The tests then read the state, the target, the carried item and the stock of
 * the chests. State and target live on the zombie, so a test can also set them directly and begin
 * in the middle of a round. The last test uses the order executor on its own.
 */
#include "game/zombies/ZombieCaretakerOrderExecutor.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/roles/ZombieCaretakerRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {
namespace {

using State = ZombieCaretakerState;

// A caretakers' post beside the bench and two chests further off. The bare yard has no walkable graph, so every
// walk fails as it starts; the test stands in for the walk and says where it ends.
class ZombieCaretakerTest : public ZombieWorkFixture {
protected:
    // The error is announced up front because the walks of these tests fail as they start. From
    // the post the near chest is 4 away and the far one about 8.6, which settles which of them is
    // nearest.
    void SetUp() override {
        ZombieWorkFixture::SetUp();
        log.ExpectError("cannot reach destination");
        post = Home()->AddWgoData("zombie_post", {2, 0, 4});
        nearChest = Home()->AddWgoData("chest", {2, 0, 8});
        farChest = Home()->AddWgoData("chest", {9, 0, 9});
    }

    Ref<ZombieWgoData> MakeCaretaker() {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        zombie->AttachToStationWgoData(post->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }

    // A role is built for the one call and then dropped. That works because what has to last
    // between ticks is kept in the zombie's data.
    static void Tick(const Ref<ZombieWgoData>& caretaker, float seconds) {
        ZombieCaretakerRole(*caretaker).CaretakerUpdateBehaviour(seconds);
    }
    static SGuid TargetOf(const Ref<ZombieWgoData>& caretaker) {
        return ZombieCaretakerRole(*caretaker).CaretakerCurrentTargetUniqueId();
    }

    // The caretaker reaches the object it walks to.
    static void Arrive(const Ref<ZombieWgoData>& caretaker) {
        // A failed assertion leaves this helper but not the test that called it, so the message
        // names the state in which the target was missing.
        const Ref<WgoData> target = ZombieCaretakerRole(*caretaker).CaretakerCurrentTarget();
        ASSERT_TRUE(target) << "the caretaker walks nowhere in " << static_cast<int>(caretaker->CaretakerState());
        // The failed walk has replaced the walking state, and what an arrival does depends on that
        // state. It is put back first, or the success would be reported for a caretaker that is
        // merely waiting to try again.
        if (caretaker->CaretakerState() == State::FailedToFindPath)
            caretaker->SetCaretakerState(caretaker->caretakerPreviousState);
        // The position has to be set before the arrival is handled, since the next choice of a
        // chest can depend on where the caretaker stands.
        caretaker->SetPosition(target->Position());
        ZombieCaretakerRole(*caretaker).CaretakerOnPathSuccess();
    }

    // The state the caretaker walks in, or waits in.
    static State Walking(const Ref<ZombieWgoData>& caretaker) {
        // As a walk fails at once, the state itself usually reads FailedToFindPath here; the
        // remembered one tells where the caretaker was heading.
        const State state = caretaker->CaretakerState();
        return state == State::FailedToFindPath ? caretaker->caretakerPreviousState : state;
    }

    static void Stock(const Ref<WgoData>& chest, std::string itemId, int count) {
        chest->GetInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
    }
    static int Held(const Ref<WgoData>& chest, std::string_view itemId) {
        return chest->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
    // Gives 0 for empty hands, for an empty item and for an item of another kind, so a test need
    // not tell these apart.
    static int Carried(const Ref<ZombieWgoData>& zombie, std::string_view itemId) {
        const Ref<Item> carried = zombie->CaretakerPortableItem();
        return carried && !carried->IsEmpty() && carried->id == itemId ? carried->Count() : 0;
    }

    // Finishes the crafter's craft by its own tool hits.
    void WorkTheBenchToTheEnd(const Ref<ZombieWgoData>& crafter) {
        // Sixty hits are the limit, so a craft that makes no progress ends the loop, and the
        // assertion after it reports how far the craft got.
        for (int hit = 0; hit < 60 && Bench()->Status() != CraftComponentStatus::WaitingForWorkerPickUp; ++hit) {
            // Fetched again for each hit, so a crafter that gave up its work is noticed before the
            // activity is used.
            const Ref<ZombieCraftActivity> activity = crafter->GetZombieCraftActivity();
            ASSERT_TRUE(activity) << "the crafter stopped working after " << hit << " hits";
            activity->Update(1);
            // The craft system's step would finish a craft whose ticks are all done.
            if (Bench()->HasPreFinishUpdate()) Bench()->PreFinishUpdate(CraftComponent::FINISH_HELD_TIME);
        }
        ASSERT_EQ(Bench()->Status(), CraftComponentStatus::WaitingForWorkerPickUp)
            << Bench()->CurrentCraftElement()->ProgressTicks() << " of "
            << Bench()->CurrentCraftElement()->TotalProgressTicks() << " ticks, sub-ticks "
            << Bench()->ZombieSubTicks();
    }

    Ref<WgoData> post;
    Ref<WgoData> nearChest;
    Ref<WgoData> farChest;
};

TEST_F(ZombieCaretakerTest, ACaretakerFeedsTheCrafterFromAChestAndStoresItsPlanks) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(farChest, "wood", 5);
    // This is the test that works the craft to its end. The order does not depend on the coal: it
    // reads the same in a later test that puts none on the bench.
    PutOnBench("coal", 1);
    QueuePlank();
    ASSERT_EQ(OrderTexts(), (std::vector<std::string>{"Delivery wood=5"}));

    // One short tick is enough to claim the order and choose a chest. The near chest is empty, so
    // the far one is the target.
    Tick(caretaker, 0.04f);
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToPickUpOrderItem);
    EXPECT_EQ(TargetOf(caretaker), farChest->UniqueId());
    EXPECT_EQ(Yard()->Orders()[0]->ExecutorUniqueId(), caretaker->UniqueId());

    Arrive(caretaker);
    EXPECT_EQ(Walking(caretaker), State::PickingUpOrderItemFromInventory);
    // Picking up takes longer than 0.3 seconds and is done by 0.6. Until then the hands stay
    // empty.
    Tick(caretaker, 0.3f);
    EXPECT_EQ(Carried(caretaker, "wood"), 0) << "picking up takes its time";
    Tick(caretaker, 0.3f);
    EXPECT_EQ(Carried(caretaker, "wood"), 5);
    EXPECT_EQ(Held(farChest, "wood"), 0);
    EXPECT_EQ(Walking(caretaker), State::GoToZombieToDeliverOrderItem);
    EXPECT_EQ(TargetOf(caretaker), bench->UniqueId()) << "it carries to the crafter's bench";

    // The arrival alone completes the delivery: without another tick the order is gone, the hands
    // are empty, the craft has begun and the caretaker is on its way home.
    Arrive(caretaker);
    EXPECT_TRUE(OrderTexts().empty());
    EXPECT_EQ(Carried(caretaker, "wood"), 0);
    EXPECT_EQ(Walking(caretaker), State::GoToStation);
    ASSERT_TRUE(Bench()->IsStarted()) << "with its wood delivered the crafter starts the craft";
    Arrive(caretaker);
    EXPECT_EQ(caretaker->CaretakerState(), State::OnStation);

    WorkTheBenchToTheEnd(crafter);
    EXPECT_EQ(OrderTexts(), (std::vector<std::string>{"Pickup plank=2"}));
    Tick(caretaker, 0.04f);
    EXPECT_EQ(Walking(caretaker), State::GoToZombieToPickUpOrderItem);
    // Unlike at a chest, the item is taken from the bench on arrival, with no time to wait out.
    Arrive(caretaker);
    EXPECT_EQ(Carried(caretaker, "plank"), 2);
    EXPECT_EQ(OnBench("plank"), 0);
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToDeliverOrderItem);
    Arrive(caretaker);
    // Either chest may have taken the planks, so the two are added up.
    EXPECT_EQ(Held(nearChest, "plank") + Held(farChest, "plank"), 2);
    EXPECT_EQ(Carried(caretaker, "plank"), 0);
    EXPECT_EQ(Walking(caretaker), State::GoToStation);
    Arrive(caretaker);
    EXPECT_EQ(Walking(caretaker), State::OnStation);
}

TEST_F(ZombieCaretakerTest, WhatOneChestCannotTakeGoesToTheNextAndNothingIsCountedTwice) {
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(nearChest, "plank", 1);  // one of the two slots is taken; the other holds a stack of 5 wood
    caretaker->SetCaretakerPortableItem(New<Item>("wood", 5));
    // Set up as if an earlier order had gone: there is wood in the hands, but no order that it
    // belongs to.
    caretaker->SetCaretakerState(State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    caretaker->caretakerCurrentTargetUniqueId = nearChest->UniqueId();
    // Two of a stack of five leave room for three, so of the five carried three go in and two stay
    // in the hands.
    Stock(nearChest, "wood", 2);

    Arrive(caretaker);
    EXPECT_EQ(Held(nearChest, "wood"), 5);
    EXPECT_EQ(Carried(caretaker, "wood"), 2) << "the rest stays in the hands";
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    EXPECT_EQ(TargetOf(caretaker), farChest->UniqueId());

    Arrive(caretaker);
    EXPECT_EQ(Held(farChest, "wood"), 2);
    // The two stocked and the five carried make seven. A transfer that added to the chest without
    // taking from the hands would show up here.
    EXPECT_EQ(Held(nearChest, "wood") + Held(farChest, "wood") + Carried(caretaker, "wood"), 7);
    EXPECT_EQ(Walking(caretaker), State::GoToStation);
}

TEST_F(ZombieCaretakerTest, APartOfTheOrderIsTakenAtEachChestUntilItIsWhole) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    // The chests hold 2 and 3, exactly the five that the order needs, so neither is enough alone.
    Stock(nearChest, "wood", 2);
    Stock(farChest, "wood", 3);
    QueuePlank();

    Tick(caretaker, 0.04f);
    EXPECT_EQ(TargetOf(caretaker), nearChest->UniqueId()) << "none holds 5: the nearest first";
    Arrive(caretaker);
    Tick(caretaker, 1);
    EXPECT_EQ(Carried(caretaker, "wood"), 2);
    // With 2 of 5 in hand the caretaker keeps the order and the same state, but turns to the other
    // chest.
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToPickUpOrderItem);
    EXPECT_EQ(TargetOf(caretaker), farChest->UniqueId());
    Arrive(caretaker);
    Tick(caretaker, 1);
    EXPECT_EQ(Carried(caretaker, "wood"), 5);
    EXPECT_EQ(Walking(caretaker), State::GoToZombieToDeliverOrderItem);
}

TEST_F(ZombieCaretakerTest, AnOrderTheChestsCannotFillAnyMoreIsGivenUpAndTheCarriedPartPutAway) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(nearChest, "wood", 2);
    Stock(farChest, "wood", 3);
    QueuePlank();
    Tick(caretaker, 0.04f);
    Arrive(caretaker);
    Tick(caretaker, 1);
    ASSERT_EQ(Carried(caretaker, "wood"), 2);
    // Now 2 carried and 2 in the chest make 4, one short of the order.
    farChest->GetInventory()->RemoveItemById("wood", 1);  // the player took one meanwhile

    Arrive(caretaker);
    Tick(caretaker, 1);
    EXPECT_FALSE(ZombieCaretakerRole(*caretaker).HasCaretakerExecutingOrder());
    // Giving up releases the claim but leaves the order in the list.
    EXPECT_FALSE(Yard()->Orders()[0]->IsClaimed()) << "the order waits for the next caretaker";
    EXPECT_EQ(Carried(caretaker, "wood"), 0) << "the far chest stood next to it and took the two back";
    // The far chest had 3, lost 1 and received the 2 that were carried: 4. It was put away in the
    // same tick, because the caretaker already stood there.
    EXPECT_EQ(Held(farChest, "wood"), 4);
    EXPECT_EQ(Walking(caretaker), State::GoToStation);
}

TEST_F(ZombieCaretakerTest, WithEveryChestFullTheProductWaitsInTheHandsUntilOneHasRoom) {
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    // Two stacks of 20 coal fill both slots of a chest, and the planks cannot join a stack of
    // coal.
    for (const Ref<WgoData>& chest : {nearChest, farChest}) {
        Stock(chest, "coal", 20);
        Stock(chest, "coal", 20);
    }
    caretaker->SetCaretakerPortableItem(New<Item>("plank", 2));
    caretaker->SetCaretakerState(State::GoToInventoryToDeliverOrderItem);
    caretaker->caretakerCurrentTargetUniqueId = nearChest->UniqueId();

    Arrive(caretaker);
    EXPECT_EQ(Walking(caretaker), State::CanNotPutItemToInventory);
    // Another tick with nothing changed must neither lose the planks nor send the caretaker off.
    Tick(caretaker, 0.04f);
    EXPECT_EQ(Walking(caretaker), State::CanNotPutItemToInventory);
    EXPECT_EQ(Carried(caretaker, "plank"), 2);

    // This empties one slot of the far chest. The next tick finds it, although the caretaker was
    // last sent to the near one.
    farChest->GetInventory()->RemoveItemById("coal", 20);
    Tick(caretaker, 0.04f);
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToDeliverOrderItem);
    EXPECT_EQ(TargetOf(caretaker), farChest->UniqueId());
}

TEST_F(ZombieCaretakerTest, AWithdrawnOrderSendsTheCarriedItemBackToStorage) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(farChest, "wood", 5);
    QueuePlank();
    Tick(caretaker, 0.04f);
    Arrive(caretaker);
    Tick(caretaker, 1);
    ASSERT_EQ(Walking(caretaker), State::GoToZombieToDeliverOrderItem);
    caretaker->SetPosition(bench->Position());

    // The withdrawal reaches the caretaker at once: with no tick in between it has dropped the
    // order and is heading for a chest with the wood.
    Yard()->RemoveOrder(Yard()->Orders()[0]->UniqueId());
    EXPECT_FALSE(ZombieCaretakerRole(*caretaker).HasCaretakerExecutingOrder());
    EXPECT_EQ(Walking(caretaker), State::GoToInventoryToPutPortableItemWithoutExistingOrder);
    Arrive(caretaker);
    EXPECT_EQ(Held(nearChest, "wood") + Held(farChest, "wood"), 5);
    EXPECT_EQ(Walking(caretaker), State::GoToStation);
}

// Wood already in its hands that makes up the whole order is carried straight to the crafter.
TEST_F(ZombieCaretakerTest, ACaretakerThatAlreadyCarriesTheWholeOrderTakesItStraightToTheCrafter) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(farChest, "wood", 5);
    caretaker->SetCaretakerPortableItem(New<Item>("wood", 5));
    QueuePlank();
    // The order asks for all five; what a caretaker happens to carry is not deducted from it.
    ASSERT_EQ(OrderTexts(), (std::vector<std::string>{"Delivery wood=5"}));

    Tick(caretaker, 0.04f);
    EXPECT_EQ(Walking(caretaker), State::GoToZombieToDeliverOrderItem);
    EXPECT_EQ(TargetOf(caretaker), bench->UniqueId());
    Arrive(caretaker);
    EXPECT_TRUE(OrderTexts().empty());
    EXPECT_EQ(Held(farChest, "wood"), 5) << "the chest's wood is left where it is";
}

TEST_F(ZombieCaretakerTest, ASecondCaretakerNearAChestWaitsWhileTheFirstPicksUp) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> first = MakeCaretaker();
    const Ref<ZombieWgoData> second = MakeCaretaker();
    Stock(farChest, "wood", 5);
    // The first caretaker is put straight into its pick-up, with no order behind it, because the
    // second one looks at its state and target.
    first->SetCaretakerState(State::PickingUpOrderItemFromInventory);
    first->caretakerCurrentTargetUniqueId = farChest->UniqueId();
    second->SetCaretakerState(State::GoToInventoryToPutPortableItemWithExistingOrder);
    second->caretakerCurrentTargetUniqueId = farChest->UniqueId();
    // Two units from the chest is close enough for the second one to stop and wait rather than
    // walk on.
    second->SetPosition(farChest->Position() + Vector3{2, 0, 0});

    Tick(second, 0.04f);
    EXPECT_EQ(second->CaretakerState(), State::WaitingOtherCaretakersOnInventory);
    Tick(second, 0.04f);
    EXPECT_EQ(second->CaretakerState(), State::WaitingOtherCaretakersOnInventory);
    // The wait depends on the first one's state: as soon as it is no longer picking up, the next
    // tick lets the second go on. Where it goes then is left open here.
    first->SetCaretakerState(State::GoToZombieToDeliverOrderItem);
    Tick(second, 0.04f);
    EXPECT_NE(second->CaretakerState(), State::WaitingOtherCaretakersOnInventory);
}

TEST_F(ZombieCaretakerTest, AFailedWalkIsTriedAgainEverySecondWithoutForgettingWhereItLed) {
    const Ref<ZombieWgoData> crafter = MakeCrafter();
    const Ref<ZombieWgoData> caretaker = MakeCaretaker();
    Stock(farChest, "wood", 5);
    QueuePlank();
    Tick(caretaker, 0.04f);
    ASSERT_EQ(caretaker->CaretakerState(), State::FailedToFindPath);
    EXPECT_FLOAT_EQ(caretaker->caretakerTimeForCheckFailedPathAgain, 1);

    for (int attempt = 0; attempt < 3; ++attempt) {
        // The first 0.6 leaves 0.4 of the second and the next one uses it up, so each round
        // contains one new attempt, which fails again.
        Tick(caretaker, 0.6f);
        Tick(caretaker, 0.6f);
        EXPECT_EQ(caretaker->CaretakerState(), State::FailedToFindPath);
        // The remembered state must stay the walk itself. If a repeated failure stored
        // FailedToFindPath there, the next attempt would no longer know what it was doing.
        EXPECT_EQ(caretaker->caretakerPreviousState, State::GoToInventoryToPickUpOrderItem) << "attempt " << attempt;
        EXPECT_EQ(TargetOf(caretaker), farChest->UniqueId());
    }
}

using ZombieCaretakerExecutorTest = ZombieWorkFixture;

TEST_F(ZombieCaretakerExecutorTest, TheExecutorCarriesOneStackAndRemovesByCount) {
    const Ref<ZombieWgoData> caretaker = MakePlaced();
    // Any station makes the zombie a caretaker; here it is the bench, not a caretakers' post.
    caretaker->AttachToStationWgoData(bench->UniqueId(), caretaker->zombieItem, {});
    const Ref<ZombieCaretakerOrderExecutor> executor = New<ZombieCaretakerOrderExecutor>(caretaker);
    EXPECT_TRUE(executor->CanAddItem(New<Item>("wood", 1)));
    EXPECT_FALSE(executor->HasItem(New<Item>("wood", 1)));
    executor->AddItem(New<Item>("wood", 4));
    // One stack at a time: with wood in its hands it has no place for planks.
    EXPECT_FALSE(executor->CanAddItem(New<Item>("plank", 1)));
    // Taking 4 from 4 leaves a wood stack with a count of 0. One more would go below nothing, and
    // then the stack is replaced by the "empty" item.
    executor->RemoveItem(New<Item>("wood", 4));
    EXPECT_EQ(caretaker->CaretakerPortableItem()->Count(), 0) << "at exactly nothing the stack stays";
    executor->RemoveItem(New<Item>("wood", 1));
    EXPECT_EQ(caretaker->CaretakerPortableItem()->id, "empty");
}

}  // namespace
}  // namespace hollowmere
