/*
 * Breaks a zombie's links by hand and checks how the start of a game repairs them. PlacedAs writes
 * a role and a station id straight into a placed zombie, Prepare runs the repair, and Dropped
 * counts what ended up on the ground. A zombie that cannot keep its post goes back to the store,
 * its body and load lie in the yard, and the log says why. The last test is the counterpart: with
 * sound links, a save and load changes nothing.
 */
#include "game/crafting/Orders.h"
#include "game/items/drops/DropData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/LogCapture.h"
#include "support/game/ZombieFixture.h"

namespace hollowmere {
namespace {

// Saves that name stations, zones or loads that no longer hold together.
class ZombieLoadRepairTest : public ZombieFixture {
protected:
    // Every item that lies in the yard, by id and count.
    OrderedMap<std::string, int> Dropped() const {
        // An item counts whichever of the two lists holds its drop, and drops of the same id are
        // summed: two bodies in separate drops read as body_zombie = 2.
        OrderedMap<std::string, int> counts;
        for (const List<Ref<DropData>>* drops : {&Home()->droppedItems, &Home()->queuedDrops}) {
            for (const Ref<DropData>& drop : *drops) {
                const Ref<Item> item = drop->GetItem();
                counts.GetOrAdd(item->id) += item->Count();
            }
        }
        return counts;
    }

    // What a game start does with the zombie of a loaded save.
    void Prepare(const Ref<ZombieWgoData>& zombie) {
        // This text is the common start of both messages looked for below, the failed load and the
        // worker left in place. It is declared before the call that logs them.
        log.ExpectError("Zombie load");
        zombie->PrepareForGame();
    }

    // Sets the zombie's side of the link and leaves the station untouched, so the station does not
    // know of this worker. AttachToStationWgoData would tie both sides and leave nothing to
    // repair.
    Ref<ZombieWgoData> PlacedAs(ZombieType type, SGuid station) {
        const Ref<ZombieWgoData> zombie = MakePlaced();
        zombie->zombieType = type;
        zombie->attachedWgoDataUniqueId = station;
        return zombie;
    }
};

TEST_F(ZombieLoadRepairTest, ACrafterWhoseStationIsGoneIsStoredAndItsBodyLiesWhereItStood) {
    ::engine::LogCapture capture;
    // A fresh id names no record in the world, which is how a vanished station looks to the
    // zombie.
    const Ref<ZombieWgoData> zombie = PlacedAs(ZombieType::Crafter, SGuid::NewGuid());
    // Fetched before the repair, because afterwards the zombie is out of the world and the zone is
    // still needed for the order check.
    const Ref<WorldZoneData> zone = zombie->GetWorldZoneData();
    ASSERT_TRUE(zone);
    const Ref<OrderBase> placedByTheCrafter = New<GatherOrder>(SGuid::NewGuid());
    zone->PlaceNewOrder(placedByTheCrafter);
    // The order has to be known in both places: the zone holds it, and the crafter's list of ids
    // is what ties it to this zombie.
    zombie->crafterOrders.Add(placedByTheCrafter->UniqueId());
    Prepare(zombie);
    EXPECT_FALSE(zone->Orders().Contains(placedByTheCrafter)) << "the crafter's orders outlive it in the zone";
    EXPECT_EQ(zombie->GetZombieType(), ZombieType::Free);
    EXPECT_TRUE(zombie->attachedWgoDataUniqueId.IsEmpty());
    EXPECT_FALSE(World()->GetWgoData(zombie->UniqueId()));
    EXPECT_TRUE(Zombies()->zombieDrops.Contains(zombie));
    EXPECT_FALSE(Zombies()->zombieOnSceneWgoIds.Contains(zombie->UniqueId()));
    EXPECT_EQ(Dropped().GetOrDefault("body_zombie"), 1);
    EXPECT_TRUE(capture.Contains("Zombie load failed, dropping assigned zombie on the ground. "));
    EXPECT_TRUE(capture.Contains("workstation [] reason [attached workstation was not found]"));

    capture.Clear();
    // The repair left the zombie Free. Giving it a role again makes it look assigned, so the
    // silence that follows comes from the rule of one drop per start and not from there being
    // nothing to drop.
    zombie->zombieType = ZombieType::Crafter;
    zombie->DropAssignedZombieOnGround("again");
    EXPECT_EQ(capture.ProblemCount(), 0) << "a zombie is dropped once per game start";
}

TEST_F(ZombieLoadRepairTest, ACaretakerWithoutAZoneNamesTheStationsZone) {
    ::engine::LogCapture capture;
    const Ref<WgoData> bench = Home()->AddWgoData("workbench", {4, 0, 4});
    const Ref<ZombieWgoData> zombie = PlacedAs(ZombieType::Caretaker, bench->UniqueId());
    // The station exists here and the zombie's own zone is what is gone. The message can therefore
    // still name the yard, which it takes from the station.
    zombie->SetWorldZoneData({});
    zombie->caretakerPortableItem = New<Item>("heart", 2);
    Prepare(zombie);
    EXPECT_TRUE(capture.Contains(
        Format("world zone is null, workstation [{0}] workstation zone [yard]", bench->UniqueId().Id())));
    EXPECT_EQ(Dropped().GetOrDefault("heart"), 2);
    // The emptied stack stays as an object, so it is checked with IsEmpty and not for null; a
    // porter's inventory, in the next test, is let go altogether.
    EXPECT_TRUE(zombie->caretakerPortableItem->IsEmpty());
}

TEST_F(ZombieLoadRepairTest, CarriedThingsAreSpilledOnceAndSlotFillersStay) {
    const SGuid gone = SGuid::NewGuid();
    const Ref<ZombieWgoData> porter = PlacedAs(ZombieType::Porter, gone);
    porter->porterInventory = Inventory::Create(5);
    // The fillers stand between and after the real items, so a spill that stopped at the first
    // filler would lose the eye.
    for (const char* id : {"heart", "fake_porter_slot_filler", "eye", "fake_porter_slot_filler"}) {
        porter->porterInventory->Data()->InsertItemToInventory(New<Item>(id, 1));
    }
    const Ref<ZombieWgoData> quarryman = PlacedAs(ZombieType::Quarryman, gone);
    quarryman->caretakerPortableItem = New<Item>("brain", 3);
    Prepare(porter);
    Prepare(quarryman);
    EXPECT_FALSE(porter->porterInventory);
    EXPECT_TRUE(quarryman->caretakerPortableItem->IsEmpty()) << "the quarryman's stack is not kept on a stored body";
    const OrderedMap<std::string, int> dropped = Dropped();
    EXPECT_EQ(dropped.GetOrDefault("heart"), 1);
    EXPECT_EQ(dropped.GetOrDefault("eye"), 1);
    EXPECT_EQ(dropped.GetOrDefault("brain"), 3);
    EXPECT_EQ(dropped.GetOrDefault("fake_porter_slot_filler"), 0);
    // One body for the porter and one for the quarryman.
    EXPECT_EQ(dropped.GetOrDefault("body_zombie"), 2);
}

TEST_F(ZombieLoadRepairTest, AStationThatHasAnotherWorkerKeepsIt) {
    ::engine::LogCapture capture;
    const Ref<WgoData> bench = Home()->AddWgoData("workbench", {4, 0, 4});
    const Ref<ZombieWgoData> other = MakePlaced();
    bench->TrySetWorker(other);
    // Both zombies now point at the same bench, but the bench names the other one as its worker.
    // The repair may free this zombie and must not clear the bench.
    const Ref<ZombieWgoData> zombie = PlacedAs(ZombieType::Caretaker, bench->UniqueId());
    zombie->SetWorldZoneData({});
    // Taken before the repair, which changes the role and links that the description may show; the
    // log line is expected to carry the earlier state.
    const std::string described = zombie->DescribeForLoadLog();
    Prepare(zombie);
    EXPECT_EQ(bench->WorkerId(), other->UniqueId());
    EXPECT_TRUE(
        capture.Contains(Format("Zombie load: workstation worker was left in place. {0} workstation [{1}] "
                                "worker [{2}]",
                                described, bench->UniqueId().Id(), other->UniqueId().Id())));
}

TEST_F(ZombieLoadRepairTest, AZombieWhoseLinksHoldKeepsItsRoleAfterSaveAndContinue) {
    const Ref<WgoData> bench = Home()->AddWgoData("workbench", {4, 0, 4});
    const Ref<ZombieWgoData> zombie = MakePlaced();
    zombie->AttachToStationWgoData(bench->UniqueId(), zombie->zombieItem, {});
    const SGuid zombieId = zombie->UniqueId();
    SaveAndLoad();
    Zombies()->PrepareForGame();
    // Loading replaces the records, so the zombie is looked up again by id. The old bench
    // reference is used below for its id and nothing else.
    const Ref<ZombieWgoData> loaded = Zombies()->GetZombie(zombieId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetZombieType(), ZombieType::Caretaker);
    EXPECT_EQ(loaded->AttachedWgoData(), World()->GetWgoData(bench->UniqueId()));
    EXPECT_EQ(loaded->AttachedWgoData()->WorkerId(), zombieId);
    EXPECT_TRUE(Dropped().IsEmpty());
}

}  // namespace
}  // namespace hollowmere
