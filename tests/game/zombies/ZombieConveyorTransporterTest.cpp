/*
 * Follows a transporter zombie from a pickup order in the yard, through loading at the belt cell
 * and unloading at a chest, to the walk back to its station. One behaviour update takes the order;
 * after that each call of Arrive ends one leg, and the role picks the next target. The tests
 * compare what the zombie carries with what the cell and the chests hold, so planks lost or
 * doubled on the way show up.
 */
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/zombies/roles/ZombieConveyorTransporterRole.h"
#include "support/game/ZombieWorkFixture.h"

namespace hollowmere {
namespace {

using State = ZombieConveyorTransporterState;

// A transporter station and a belt cell in the yard, and the belt store of two small chests beside it. The bare
// yard has no walkable graph, so every walk fails as it starts; the test stands in for the walk.
class ZombieConveyorTransporterTest : public ZombieWorkFixture {
protected:
    static constexpr std::string_view SCENE =
        "{id: Home, worldZones: [{id: yard, wholeZoneRect: [0, 0, 10, 10]}, "
        "{id: conveyor_storage, wholeZoneRect: [20, 0, 10, 10]}]}";

    void SetUp() override {
        std::string balance = WorkBalance();
        // The 27 is the exact length of the searched text, and the 9 below is that of the wgoDefs
        // heading with its newline. Both must change along with those strings, or the replacement
        // cuts into the text around them.
        balance.replace(balance.find("worldZoneDefs: [{id: yard}]"), 27,
                        "worldZoneDefs: [{id: yard}, {id: conveyor_storage}]");
        balance.replace(balance.find("wgoDefs:\n"), 9,
                        "wgoDefs:\n  - {id: transporter_station, interactionType: ConveyorTransporterStation}\n"
                        "  - {id: cell, inventorySize: 4}\n");
        StartWorld(balance, SCENE);
        bench = Home()->AddWgoData("workbench", {4, 0, 4});
        station = Home()->AddWgoData("transporter_station", {2, 0, 2});
        cell = Home()->AddWgoData("cell", {6, 0, 6});
        nearStore = Home()->AddWgoData("chest", {21, 0, 1});
        farStore = Home()->AddWgoData("chest", {29, 0, 9});
    }

    // One whose walks the test stands in for.
    Ref<ZombieWgoData> MakeWalkingTransporter() {
        // Has to be announced before the zombie is attached and updated, since the failing walk
        // logs this error. A test in which no walk starts uses MakeTransporter directly.
        log.ExpectError("cannot reach destination");
        return MakeTransporter();
    }

    Ref<ZombieWgoData> MakeTransporter() {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        zombie->AttachToConveyorTransporterStationWgoData(station->UniqueId(), zombie->zombieItem, {});
        return zombie;
    }

    // Puts the planks into the cell and orders the same number through a separate Item, so the
    // order can be filled until a test changes the cell. The order is returned for tests that need
    // to refer to it later.
    Ref<ConveyorPickupOrder> PlaceOrder(int planks) {
        cell->GetInventory()->AddItemToInventory(New<Item>("plank", planks));
        const Ref<ConveyorPickupOrder> order = New<ConveyorPickupOrder>(cell->UniqueId(), New<Item>("plank", planks));
        Yard()->PlaceNewOrder(order);
        return order;
    }

    // Ends the current leg as a successful walk would. A failed walk has put the state to
    // FailedToFindPath, so the previous state is restored first; the role's target and its arrival
    // handling are then asked for in that state. The zombie is moved before the arrival is
    // reported. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
    static void Arrive(const Ref<ZombieWgoData>& transporter) {
        if (transporter->ConveyorTransporterState() == State::FailedToFindPath)
            transporter->SetConveyorTransporterState(transporter->conveyorTransporterPreviousState);
        const Ref<WgoData> target = ZombieConveyorTransporterRole(*transporter).ConveyorTransporterCurrentTarget();
        ASSERT_TRUE(target);
        transporter->SetPosition(target->Position());
        ZombieConveyorTransporterRole(*transporter).ConveyorTransporterOnPathSuccess();
    }

    static int Held(const Ref<WgoData>& storage, std::string_view itemId) {
        return storage->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    }
    // No item and an empty item both count as carrying nothing.
    static int Carried(const Ref<ZombieWgoData>& zombie) {
        const Ref<Item> carried = zombie->ConveyorTransporterPortableItem();
        return carried && !carried->IsEmpty() ? carried->Count() : 0;
    }

    Ref<WgoData> station;
    Ref<WgoData> cell;
    Ref<WgoData> nearStore;
    Ref<WgoData> farStore;
};

TEST_F(ZombieConveyorTransporterTest, ALoadTooBigForTheNearStoreGoesOnToTheNextAndNothingIsCountedTwice) {
    const Ref<ZombieWgoData> transporter = MakeWalkingTransporter();
    nearStore->GetInventory()->AddItemToInventory(New<Item>("plank", 30));  // room for 10 more of the stack of 20
    PlaceOrder(15);
    ZombieConveyorTransporterRole(*transporter).ConveyorTransporterUpdateBehaviour(0.04f);
    ASSERT_TRUE(ZombieConveyorTransporterRole(*transporter).HasConveyorTransporterExecutingOrder());
    Arrive(transporter);
    EXPECT_EQ(Carried(transporter), 15);
    EXPECT_EQ(Held(cell, "plank"), 0);
    EXPECT_TRUE(Yard()->Orders().IsEmpty()) << "the done order leaves the zone";

    // The near store cannot take all 15, so the walk goes to the far one, which can.
    EXPECT_EQ(ZombieConveyorTransporterRole(*transporter).ConveyorTransporterCurrentTarget(), farStore);
    Arrive(transporter);
    EXPECT_EQ(Carried(transporter), 0);
    // The 30 planks already stored and the 15 delivered make 45; a load added twice would give 60.
    EXPECT_EQ(Held(farStore, "plank") + Held(nearStore, "plank"), 45);
    EXPECT_EQ(ZombieConveyorTransporterRole(*transporter).ConveyorTransporterCurrentTarget(), station)
        << "then it goes home";
}

TEST_F(ZombieConveyorTransporterTest, NoOrderIsTakenWhileEveryStoreIsFull) {
    const Ref<ZombieWgoData> transporter = MakeTransporter();
    // Fills each chest with coal until not even one more piece fits, so no planks can go in
    // either. The order placed afterwards could be filled from the cell, which leaves the full
    // stores as the reason for refusing it.
    for (const Ref<WgoData>& store : {nearStore, farStore})
        while (store->GetInventory()->CanAddItemToInventory("coal", 1))
            store->GetInventory()->AddItemToInventory(New<Item>("coal", 20));
    PlaceOrder(3);
    ZombieConveyorTransporterRole(*transporter).ConveyorTransporterUpdateBehaviour(0.04f);
    EXPECT_FALSE(ZombieConveyorTransporterRole(*transporter).HasConveyorTransporterExecutingOrder());
}

TEST_F(ZombieConveyorTransporterTest, AStaleOrderIsRemovedAtTheCellAndTheTransporterWalksHome) {
    const Ref<ZombieWgoData> transporter = MakeWalkingTransporter();
    PlaceOrder(3);
    ZombieConveyorTransporterRole(*transporter).ConveyorTransporterUpdateBehaviour(0.04f);
    // Leaves 2 planks where the order asks for 3, after the order was taken but before the zombie
    // arrives. The checks below show that it does not pick up the remaining 2 as a partial load.
    cell->GetInventory()->RemoveItemById("plank", 1);
    Arrive(transporter);
    EXPECT_EQ(Carried(transporter), 0);
    EXPECT_TRUE(Yard()->Orders().IsEmpty());
    EXPECT_EQ(ZombieConveyorTransporterRole(*transporter).ConveyorTransporterCurrentTarget(), station);
}

TEST_F(ZombieConveyorTransporterTest, AnOrderWithdrawnWhileTheLoadIsCarriedChangesNothing) {
    const Ref<ZombieWgoData> transporter = MakeWalkingTransporter();
    const Ref<ConveyorPickupOrder> order = PlaceOrder(3);
    ZombieConveyorTransporterRole(*transporter).ConveyorTransporterUpdateBehaviour(0.04f);
    Arrive(transporter);
    // The order was already carried out on arrival at the cell, so this notice comes late. It must
    // neither drop the 3 planks nor turn the zombie away from the store.
    ZombieConveyorTransporterRole(*transporter).ConveyorTransporterOnOrderRemoved(order);
    EXPECT_EQ(Carried(transporter), 3);
    EXPECT_EQ(ZombieConveyorTransporterRole(*transporter).ConveyorTransporterCurrentTarget(), nearStore);
}

}  // namespace
}  // namespace hollowmere
