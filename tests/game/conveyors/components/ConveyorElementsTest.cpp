/*
 * Runs small conveyor lines and checks where items end up and what the elements record about their
 * links. A test places elements, links givers to takers, puts items in, advances by steps and then
 * reads the inventories. Other tests skip the item flow and look at the components themselves:
 * refused links, the order of parents, chest sides, output slots and the look of a splitter. Links
 * are directed, and the giver and the taker can name the same link by different sides, which
 * several tests rely on.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCellComponent.h"
#include "game/conveyors/components/ConveyorChestComponent.h"
#include "game/conveyors/components/ConveyorChestOutComponent.h"
#include "game/conveyors/components/ConveyorChestSlotData.h"
#include "game/conveyors/components/ConveyorSplitterComponent.h"
#include "game/items/Inventory.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/WgoPart.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

class ConveyorElementsTest : public ConveyorLineTest {
protected:
    // Adds two definitions that the tests place by id: a storage with output slots, and a chest
    // whose white list lets in nothing but stone.
    std::string_view ExtraBalance() const override {
        return R"(
  - {id: garden_bags_storage_3, conveyorType: ChestOut, inventorySize: 10, conveyorConnectorsSetup: [Down, 1]}
  - {id: conveyor_chest_for_stone, conveyorType: Chest, inventorySize: 20, inventoryWhiteList: {itemsIds: [stone]}}
)";
    }

    static Ref<ConveyorComponent> Of(const Ref<ConveyorWgoData>& element) { return element->GetConveyorComponent(); }

    // Lists the givers in the order of the taker's table, which need not be the order in which
    // they were linked.
    static List<SGuid> ParentOrder(const Ref<ConveyorWgoData>& element) {
        List<SGuid> order;
        for (const ConveyorParentTable::Entry& entry : Of(element)->ParentsData().Entries()) order.Add(entry.id);
        return order;
    }
};

TEST_F(ConveyorElementsTest, ASplitterSendsItsItemsToItsTwoBeltsInTurn) {
    const Ref<ConveyorWgoData> source = Place("conveyor_chest", 0);
    const Ref<ConveyorWgoData> splitter = Place("conveyor_splitter", 1);
    const Ref<ConveyorWgoData> left = Place("conveyor_chest", 2, 0);
    const Ref<ConveyorWgoData> right = Place("conveyor_chest", 2, 2);
    Link(source, splitter);
    Link(splitter, left, Direction::Down);
    Link(splitter, right, Direction::Up);
    Conveyors()->ReconstructConveyorsCache();
    Put(source, "wood", 6);

    // The two counts below add up to the six units put in, so after thirteen steps none is left in
    // the source or on the splitter. Three on each side shows that neither belt was favoured.
    Step(13);

    EXPECT_EQ(CountOf(left, "wood"), 3);
    EXPECT_EQ(CountOf(right, "wood"), 3);
}

TEST_F(ConveyorElementsTest, AUnitOnTheBeltTravelsAsItIsAndEachPieceHearsItLeaveAndArrive) {
    const Ref<ConveyorWgoData> first = Place("conveyor_cell", 0);
    const Ref<ConveyorWgoData> second = Place("conveyor_cell", 1);
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest", 2);
    Link(first, second);
    Link(second, chest);
    Put(first, "wood", 1);
    // Held from before the step, so that the unit found on the second belt can be compared by
    // identity and not just by id.
    const Ref<Item> unit = first->GetInventory()->Data()->GetInventory().First();
    List<std::string> heard;
    // Both handlers write to one list, which shows the order as well: the giver reports the loss
    // before the taker reports the gain.
    first->GetInventory()->OnItemsRemove.Add(
        Unowned, [&](const List<Ref<Item>>& items) { heard.Add("left first: " + items.First()->id); });
    second->GetInventory()->OnItemsAdd.Add(
        Unowned, [&](const List<Ref<Item>>& items) { heard.Add("reached second: " + items.First()->id); });

    // One step carries the unit one piece further; it does not run on to the chest in the same
    // step.
    Step();

    ASSERT_EQ(ItemOn(second), "wood");
    EXPECT_EQ(second->GetInventory()->Data()->GetInventory().First(), unit) << "the same item, not a new one";
    EXPECT_EQ(heard, (List<std::string>{"left first: wood", "reached second: wood"}));
    // Both ends keep a record of the move, the giver as its out item and the taker as its in item.
    EXPECT_EQ(Of(first)->OutItem()->itemId, "wood");
    EXPECT_EQ(Of(second)->InItem()->itemId, "wood");

    Step();
    EXPECT_EQ(CountOf(chest, "wood"), 1) << "a storage takes it the usual way";
    EXPECT_EQ(ItemOn(second), "");
}

TEST_F(ConveyorElementsTest, AChestSideSetToOneItemGivesOnlyThatItem) {
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest", 0);
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 1);
    Link(chest, cell, Direction::Right);
    // Wood goes in first, so stone on the belt cannot be explained by the order in which the chest
    // was filled.
    Put(chest, "wood", 2);
    Put(chest, "stone", 2);
    const Ref<ConveyorChestComponent> component = As<ConveyorChestComponent>(Of(chest));
    const Ref<ConveyorChestSlotData> side = component->FindSlotOf(cell->UniqueId());
    ASSERT_TRUE(side);
    // A side that gives is filed under the direction of the link itself.
    EXPECT_EQ(side->slotPosDirection, Direction::Right);

    side->SetItemSlotId("stone");
    Step();
    EXPECT_EQ(ItemOn(cell), "stone");

    // The chest holds no plank, and the side then gives nothing, although wood and stone could
    // still be had.
    side->SetItemSlotId("plank");
    // The stone of the last step has to go, or the full belt would hide whether the chest gave
    // anything.
    cell->GetInventory()->Clear();
    Step();
    EXPECT_EQ(ItemOn(cell), "");

    // Unlinking also clears the item set for the side, so a belt linked there later does not
    // inherit the old choice. The slot is held from before, because it can no longer be found by
    // the belt's id.
    Of(chest)->Disconnect(cell, ConveyorConnectionType::Out);
    EXPECT_TRUE(side->slotItemId.empty());
    EXPECT_FALSE(component->FindSlotOf(cell->UniqueId()));
}

// Two belts bring a unit each into one chest, which feeds two belts of its own, each side with the item it is set to.
TEST_F(ConveyorElementsTest, AChestTakesFromEachBeltThatBringsSomethingAndFeedsEachSideItsOwnItem) {
    const Ref<ConveyorWgoData> fromLeft = Place("conveyor_cell", 0, 1);
    const Ref<ConveyorWgoData> fromAbove = Place("conveyor_cell", 1, 0);
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest", 1, 1);
    const Ref<ConveyorWgoData> toRight = Place("conveyor_cell", 2, 1);
    const Ref<ConveyorWgoData> toBelow = Place("conveyor_cell", 1, 2);
    Link(fromLeft, chest, Direction::Right);
    Link(fromAbove, chest, Direction::Down);
    Link(chest, toRight, Direction::Right);
    Link(chest, toBelow, Direction::Down);
    Conveyors()->ReconstructConveyorsCache();
    const Ref<ConveyorChestComponent> component = As<ConveyorChestComponent>(Of(chest));
    component->FindSlotOf(toRight->UniqueId())->SetItemSlotId("stone");
    component->FindSlotOf(toBelow->UniqueId())->SetItemSlotId("wood");
    // With one of each inside and one of each arriving, a single step sends out one wood and one
    // stone and takes in the same: 1 - 1 + 1 = 1 for both.
    Put(chest, "wood", 1);
    Put(chest, "stone", 1);
    Put(fromLeft, "wood", 1);
    Put(fromAbove, "stone", 1);

    Step();
    EXPECT_EQ(ItemOn(toRight), "stone");
    EXPECT_EQ(ItemOn(toBelow), "wood");
    EXPECT_EQ(ItemOn(fromLeft), "");
    EXPECT_EQ(ItemOn(fromAbove), "");
    EXPECT_EQ(CountOf(chest, "wood"), 1);
    EXPECT_EQ(CountOf(chest, "stone"), 1);
    // The direction in the giver's out record has to match the one the chest keeps for that
    // parent. The two belts come in from different sides, so a fixed direction would fail for one
    // of them.
    for (const Ref<ConveyorWgoData>& giver : {fromLeft, fromAbove}) {
        Direction linked = Direction::None;
        ASSERT_TRUE(Of(chest)->TryGetParentConnectionDirection(giver->UniqueId(), linked));
        ASSERT_TRUE(Of(giver)->OutItem()) << "the give is recorded";
        EXPECT_EQ(Of(giver)->OutItem()->direction, linked) << "the way the belt came in";
    }

    // The first belt brings nothing this time: the chest still takes from the second.
    Put(fromAbove, "stone", 1);
    Step();
    EXPECT_EQ(ItemOn(fromAbove), "");
    // The belt to the right has no taker and keeps its stone, so none leaves the chest and the
    // count goes from 1 to 2.
    EXPECT_EQ(CountOf(chest, "stone"), 2) << "the belt to the right is still full";
}

// A chest that becomes another kind takes up its definition, with a new inventory: the belt keeps the taker's
// definition between steps, and has to ask for it anew.
TEST_F(ConveyorElementsTest, ABeltFollowsTheFilterOfWhatItsTakerHasBecome) {
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 0);
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest_for_stone", 1);
    Link(cell, chest);
    Put(cell, "wood", 1);
    // Changing the id alone is not enough; the filter and the inventory are replaced when the data
    // is set from the definition.
    const auto becomes = [&](std::string id) {
        chest->id = std::move(id);
        chest->SetDataFromDefinition();
    };

    // The second step tries again after the belt has already met the filter once, so the refusal
    // must hold on repeated tries.
    Step(2);
    EXPECT_EQ(ItemOn(cell), "wood") << "a chest for stone refuses wood";

    becomes("conveyor_chest");
    Step();
    EXPECT_EQ(ItemOn(cell), "");
    EXPECT_EQ(CountOf(chest, "wood"), 1);

    becomes("conveyor_chest_for_stone");
    Put(cell, "wood", 1);
    Step(2);
    EXPECT_EQ(ItemOn(cell), "wood");
    // Zero also relies on the new inventory: the wood taken in as a plain chest went with the old
    // one.
    EXPECT_EQ(CountOf(chest, "wood"), 0);
}

TEST_F(ConveyorElementsTest, AChestFilesAFeedingBeltUnderTheSideItComesFrom) {
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 0);
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest", 1);
    Link(cell, chest, Direction::Right);
    const Ref<ConveyorChestComponent> component = As<ConveyorChestComponent>(Of(chest));

    // The belt gives to the right, so seen from the chest it stands on the left. Feeding belts are
    // filed under the opposite of the link's direction, unlike belts that the chest gives to.
    EXPECT_EQ(component->FindSlotOf(cell->UniqueId())->slotPosDirection, Direction::Left);
    EXPECT_TRUE(component->HasParentsInDirection(Direction::Left));
    // Givers and takers on a side are told apart: a feeding belt does not count as a child there.
    EXPECT_FALSE(component->HasChildsInDirection(Direction::Left));
}

TEST_F(ConveyorElementsTest, AParentAddedAfterARemovalTakesThePlaceOfTheOneRemoved) {
    const Ref<ConveyorWgoData> taker = Place("conveyor_cell", 0);
    List<Ref<ConveyorWgoData>> givers;
    // Four givers are placed but three are linked; the last one is kept for the place that becomes
    // free.
    for (int i = 0; i < 4; ++i) givers.Add(Place("conveyor_cell", static_cast<float>(i + 1), 3));
    for (int i = 0; i < 3; ++i) Link(givers[i], taker);

    // Unlinking from the giver's end also removes the entry in the taker's table.
    Of(givers[1])->Disconnect(taker, ConveyorConnectionType::Out);
    Link(givers[3], taker);

    // The new giver fills the gap in the middle instead of going to the end, which would give 0,
    // 2, 3. Code that walks the entries must not take their order for the order of linking.
    EXPECT_EQ(ParentOrder(taker), (List<SGuid>{givers[0]->UniqueId(), givers[3]->UniqueId(), givers[2]->UniqueId()}));
}

TEST_F(ConveyorElementsTest, LinksThatCannotBeMadeAreRefused) {
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 0);
    const Ref<ConveyorWgoData> next = Place("conveyor_cell", 1);
    const Ref<ConveyorWgoData> station = Place("conveyor_cell_station", 2);
    const Ref<ConveyorWgoData> pallet = Place("conveyor_pallet", 3);

    EXPECT_TRUE(Of(cell)->Connect(next, ConveyorConnectionType::Out, Direction::Right));
    // Repeating a link is refused and leaves the taker with one parent entry, not two.
    EXPECT_FALSE(Of(cell)->Connect(next, ConveyorConnectionType::Out, Direction::Right));
    EXPECT_EQ(Of(next)->ParentsConnectionsData().Count(), 1);
    // This call returns true, yet the belt still has one parent afterwards, so success does not
    // prove that a parent was added.
    EXPECT_TRUE(Of(station)->Connect(next, ConveyorConnectionType::Out, Direction::Right));
    EXPECT_EQ(Of(next)->ParentsConnectionsData().Count(), 1);
    // A pallet gives items but cannot be linked as a taker.
    EXPECT_FALSE(Of(cell)->Connect(pallet, ConveyorConnectionType::Out, Direction::Right));

    // A failed lookup still writes to the direction, turning None into Down, so the result must be
    // checked before the direction is used.
    Direction direction = Direction::None;
    EXPECT_FALSE(Of(next)->TryGetParentConnectionDirection(pallet->UniqueId(), direction));
    EXPECT_EQ(direction, Direction::Down);
}

TEST_F(ConveyorElementsTest, AMoveRecordTurnsARotationIntoTheWayTheItemGoes) {
    // Rotations outside 0 to 3 give None and are not wrapped: 5 does not become 1, which would be
    // Left.
    const struct {
        int rotation;
        Direction direction;
    } cases[] = {{0, Direction::Down},  {1, Direction::Left}, {2, Direction::Up},
                 {3, Direction::Right}, {5, Direction::None}, {-1, Direction::None}};
    for (const auto& [rotation, direction] : cases)
        EXPECT_EQ(New<ConveyorMovableItemData>("wood", rotation, false)->direction, direction) << rotation;
}

TEST_F(ConveyorElementsTest, OutputChestSlotsFollowTheirDefinition) {
    const Ref<ConveyorWgoData> bags = Place("garden_bags_storage_3", 0);
    const Ref<ConveyorChestOutComponent> bagsOut = As<ConveyorChestOutComponent>(Of(bags));
    ASSERT_EQ(bagsOut->SlotsData().Count(), 3);
    // Slot indices start at 1, not 0.
    EXPECT_EQ(bagsOut->SlotsData().Map([](const auto& slot) { return slot->slotIndex; }), (List<int>{1, 2, 3}));
    // Given the definition of a feeder with two slots, it keeps only those.
    bags->ChangeId("conveyor_chest_out");
    // The component held from before shows the change, so it is updated in place and not replaced.
    EXPECT_EQ(bagsOut->SlotsData().Map([](const auto& slot) { return slot->slotIndex; }), (List<int>{1, 2}));

    const Ref<ConveyorWgoData> feeder = Place("conveyor_chest_out", 5);
    const Ref<ConveyorWgoData> first = Place("conveyor_cell", 5, 0);
    const Ref<ConveyorWgoData> second = Place("conveyor_cell", 6, 0);
    const Ref<ConveyorWgoData> third = Place("conveyor_cell", 7, 0);
    // The first link names no slot and the second asks for slot 2. With both slots taken, the
    // third belt is refused.
    EXPECT_TRUE(Of(feeder)->Connect(first, ConveyorConnectionType::Out, Direction::Down));
    EXPECT_TRUE(Of(feeder)->Connect(second, ConveyorConnectionType::Out, Direction::Down, 2));
    EXPECT_FALSE(Of(feeder)->Connect(third, ConveyorConnectionType::Out, Direction::Down));
}

// The look that the splitter takes from the belts it gives to, among the looks of the shipped splitter.
TEST_F(ConveyorElementsTest, ASplitterShowsTheSidesThatItsBeltsLeaveBy) {
    const Ref<WgoPart> shipped = Assets::Load<SceneObject>("wgos/conveyor_splitter")->GetComponent<WgoPart>();
    ASSERT_TRUE(shipped);
    // For splitter rotations 0 and 1, two belts that leave along its axis give the plain centre. A
    // single belt gives an end on the side opposite to it: belt rotation 2 goes up, so the end is
    // down. Belts across the axis give "end", and so do rotations 2 and 3 even with belts along
    // their axis.
    const struct {
        int rotation;
        List<int> beltRotations;
        std::string look;
    } cases[] = {
        {0, {0, 2}, "centre"}, {0, {2}, "centre_down_end"},  {0, {0}, "centre_up_end"},   {0, {1, 3}, "end"},
        {1, {1, 3}, "centre"}, {1, {1}, "centre_right_end"}, {1, {3}, "centre_left_end"}, {1, {0, 2}, "end"},
        {2, {0, 2}, "end"},    {3, {1, 3}, "end"},
    };
    float x = 0;
    for (const auto& [rotation, beltRotations, look] : cases) {
        const Ref<ConveyorWgoData> splitter = Place("conveyor_splitter", x, 1, rotation);
        // The placed splitter takes its record from the shipped part, so that the looks named in
        // the cases are there to choose from.
        shipped->PrepareRecordOfCopy(splitter->MainWgoPartData());
        // The first belt is linked as Down whatever its rotation. Rotations 0 and 2 alone
        // therefore use the same link side but expect different looks, which shows that the belt's
        // rotation decides and not the side of the link.
        Direction side = Direction::Down;
        for (const int beltRotation : beltRotations) {
            Link(splitter, Place("conveyor_cell", x, 2, beltRotation), side);
            side = Direction::Up;
        }
        const Ref<WgoPartData> shown = splitter->MainWgoPartData();
        EXPECT_EQ(shown->variationId, look) << "splitter " << rotation << " with " << beltRotations.Count() << " belts";
        // The choice of a look must leave the splitter's own rotation as it was.
        EXPECT_EQ(shown->rotationIndex, rotation) << look;
        // Moves the next case along, so that its elements do not stand on those of the last one.
        x += 3;
    }
}

TEST_F(ConveyorElementsTest, APalletGivesOneItemEachStepWhileItsCellIsEmpty) {
    const Ref<ConveyorWgoData> pallet = Place("conveyor_pallet", 0);
    const Ref<ConveyorWgoData> cell = Place("conveyor_cell", 1);
    const Ref<ConveyorWgoData> chest = Place("conveyor_chest", 2);
    Link(pallet, cell);
    Link(cell, chest);
    Conveyors()->ReconstructConveyorsCache();
    Put(pallet, "stone", 3);

    Step();
    EXPECT_EQ(CountOf(pallet, "stone"), 2);
    // Six steps in all are enough even if the cell fills and empties in turn: filled in steps 1, 3
    // and 5, emptied into the chest in steps 2, 4 and 6.
    Step(5);
    EXPECT_EQ(CountOf(chest, "stone"), 3);
}

}  // namespace
}  // namespace hollowmere
