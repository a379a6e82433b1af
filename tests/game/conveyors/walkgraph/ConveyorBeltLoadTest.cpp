#include <string>
#include <vector>

#include "engine/reflect/Cloner.h"
#include "engine/reflect/FieldPath.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeInfo.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/ConveyorLineTest.h"

namespace hollowmere {
namespace {

// The walk graph keeps what each belt piece holds and moves lone units between pieces itself. The items themselves
// must end as the items' own rules would leave them, and whoever listens to a piece's inventory must hear each move.
class ConveyorBeltLoadTest : public ConveyorLineTest {
protected:
    std::string_view ExtraBalance() const override {
        return R"(
  - {id: conveyor_cell_for_stone, conveyorType: Cell, inventorySize: 1, inventoryWhiteList: {itemsIds: [stone]}}
)";
    }

    static Ref<Item> UnitOn(const Ref<ConveyorWgoData>& element) {
        return element->GetInventory()->Data()->GetInventory().FirstOrDefault();
    }

    static std::string MoveOn(const Ref<ConveyorWgoData>& element) {
        const Ref<ConveyorComponent> component = element->GetConveyorComponent();
        const auto describe = [](const Ref<ConveyorMovableItemData>& move) { return move ? move->itemId : "-"; };
        return describe(component->InItem()) + ">" + describe(component->OutItem());
    }

    // What each piece's container holds, with its fill size, as the items count it.
    static std::string Loads(const List<Ref<ConveyorWgoData>>& pieces) {
        std::string text;
        for (const Ref<ConveyorWgoData>& piece : pieces) {
            const Ref<Item> container = piece->GetInventory()->Data();
            const Ref<Item> unit = UnitOn(piece);
            text += unit ? unit->ToString() : "-";
            text += "/" + std::to_string(container->InventoryFillSize()) + " ";
        }
        return text;
    }
};

// One unit goes down the belt as the same entry, a piece whose inventory somebody follows tells of it as it arrives
// and as it leaves, and each step's moves show what went where.
TEST_F(ConveyorBeltLoadTest, ALoneUnitTravelsAsItselfAndIsHeardWhereSomebodyListens) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(4, 0);
    const Ref<ConveyorWgoData> sink = Place("conveyor_chest", 4);
    Link(belt[3], sink);
    Put(belt[0], "wood");
    const Ref<Item> unit = UnitOn(belt[0]);
    std::vector<std::string> heard;
    const Ref<Inventory> followed = belt[2]->GetInventory();
    followed->OnItemsAdd.Add(Unowned, [&](const List<Ref<Item>>& items) {
        heard.push_back("added " + items.First()->ToString() + (items.First() == unit ? " itself" : ""));
    });
    followed->OnItemsRemove.Add(Unowned, [&](const List<Ref<Item>>& items) {
        heard.push_back("removed " + items.First()->ToString() + (items.First() == unit ? " itself" : ""));
    });

    Step();
    EXPECT_EQ(UnitOn(belt[1]), unit);
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 -/0 -/0 ");
    EXPECT_EQ(MoveOn(belt[1]), "wood>-");
    EXPECT_EQ(MoveOn(belt[0]), "->wood");
    // A piece laid meanwhile makes the graph anew before the next step; the moves shown until then stay.
    Place("conveyor_cell", 10);
    const Ref<ConveyorSystemData> data = game->gameSave->conveyorSystemData;
    data->walkGraph.Refresh(data->conveyorComponents);
    EXPECT_EQ(MoveOn(belt[1]), "wood>-");
    EXPECT_EQ(MoveOn(belt[0]), "->wood");
    Step();
    EXPECT_EQ(UnitOn(belt[2]), unit);
    EXPECT_EQ(heard, std::vector<std::string>{"added wood=1 itself"});
    Step();
    EXPECT_EQ(UnitOn(belt[3]), unit);
    EXPECT_EQ(Loads(belt), "-/0 -/0 -/0 wood=1/1 ");
    EXPECT_EQ(MoveOn(belt[3]), "wood>-");
    EXPECT_EQ(heard, (std::vector<std::string>{"added wood=1 itself", "removed wood=1 itself"}));
    Step();
    EXPECT_EQ(CountOf(sink, "wood"), 1);
    EXPECT_EQ(Loads(belt), "-/0 -/0 -/0 -/0 ");
}

// A piece that somebody starts to follow after units passed through it unheard tells of the next one.
TEST_F(ConveyorBeltLoadTest, APieceFollowedOnlyAfterUnitsPassedItUnheardTellsOfTheNext) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(4, 0);
    Put(belt[0], "wood");
    Step(3);
    EXPECT_EQ(Loads(belt), "-/0 -/0 -/0 wood=1/1 ");

    std::vector<std::string> heard;
    const Ref<Inventory> followed = belt[1]->GetInventory();
    followed->OnItemsAdd.Add(
        Unowned, [&](const List<Ref<Item>>& items) { heard.push_back("added " + items.First()->ToString()); });
    followed->OnItemsRemove.Add(
        Unowned, [&](const List<Ref<Item>>& items) { heard.push_back("removed " + items.First()->ToString()); });
    Put(belt[0], "stone");
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"added stone=1"});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"added stone=1", "removed stone=1"}));
    EXPECT_EQ(Loads(belt), "-/0 -/0 stone=1/1 wood=1/1 ");
}

// A stack, a piece whose filter refuses the unit, and a load changed by hand between steps all go by the items'
// rules, and what the graph kept of a piece follows each of those changes.
TEST_F(ConveyorBeltLoadTest, WhatIsNoLoneUnitOrNotTakenByAnyPieceGoesByTheItemsRules) {
    List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 0);
    const Ref<ConveyorWgoData> picky = Place("conveyor_cell_for_stone", 3);
    const Ref<ConveyorWgoData> last = Place("conveyor_cell", 4);
    Link(belt[2], picky);
    Link(picky, last);
    belt.Add(picky);
    belt.Add(last);
    Put(belt[0], "wood", 2);

    Step();
    EXPECT_EQ(Loads(belt), "wood=1/1 wood=1/1 -/0 -/0 -/0 ");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 wood=1/1 -/0 -/0 ");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 wood=1/1 -/0 -/0 ") << "the stone cell takes no wood";

    // The wood before the stone cell is swapped for stone by hand, which the stone cell then takes.
    belt[2]->GetInventory()->RemoveItemById("wood");
    Put(belt[2], "stone");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 -/0 wood=1/1 stone=1/1 -/0 ");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 -/0 wood=1/1 -/0 stone=1/1 ");

    // A second unit joins a lone one by hand: the stack of two gives one unit, as the items' rules split it.
    belt[2]->GetInventory()->RemoveItemById("wood");
    Put(belt[1], "wood");
    Put(belt[1], "wood");
    EXPECT_EQ(Loads(belt), "-/0 wood=2/1 -/0 -/0 stone=1/1 ");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 wood=1/1 -/0 stone=1/1 ");
    EXPECT_EQ(TotalOf("wood"), 2);
    EXPECT_EQ(TotalOf("stone"), 1);
}

// A listener of a heard move takes a record out of the world, which lets go of the walk graph in the middle of the
// take: the move is still shown on both pieces, and the belt goes on.
TEST_F(ConveyorBeltLoadTest, AMoveWhoseListenerLetsGoOfTheGraphIsShownAsEver) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 0);
    Ref<ConveyorWgoData> bystander = Place("conveyor_chest", 10);
    Put(belt[0], "wood");
    belt[1]->GetInventory()->OnItemsAdd.Add(Unowned, [&](const List<Ref<Item>>&) {
        if (bystander) World()->RemoveWgoDataFromGameScene(bystander);
        bystander = nullptr;
    });

    Step();
    EXPECT_TRUE(game->gameSave->conveyorSystemData->walkGraph.Elements().empty());
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 -/0 ");
    EXPECT_EQ(MoveOn(belt[0]), "->wood");
    EXPECT_EQ(MoveOn(belt[1]), "wood>-");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 -/0 wood=1/1 ");
}

// A piece that is given another definition between steps takes from then on what that one lets it take.
TEST_F(ConveyorBeltLoadTest, APieceGivenAnotherDefinitionTakesWhatThatOneLetsIn) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(3, 0);
    Put(belt[0], "wood");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 -/0 ");

    belt[2]->SetId("conveyor_cell_for_stone");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 -/0 ") << "the stone cell takes no wood";
    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 -/0 ");

    belt[2]->SetId("conveyor_cell");
    Step();
    EXPECT_EQ(Loads(belt), "-/0 -/0 wood=1/1 ");
}

// The walk graph keeps whether a piece moved an item in this step; whatever reads the piece's fields reads it as the
// graph has it, and whatever writes it there tells the graph.
TEST_F(ConveyorBeltLoadTest, WhetherAPieceMovedThisStepIsReadAndWrittenAsTheGraphKeepsIt) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(2, 0);
    Put(belt[0], "wood");
    const Ref<ConveyorComponent> taker = belt[1]->GetConveyorComponent();
    const std::optional<FieldPath> flag = FieldPath::Find(TypeOf<ConveyorComponent>(), "wasPerformedItemTransfer");
    ASSERT_TRUE(flag);
    const auto savedFlag = [&] {
        return DeserializeGraph<ConveyorComponent>(SerializeGraph(taker))->WasPerformedItemTransfer();
    };

    Step();
    EXPECT_TRUE(taker->WasPerformedItemTransfer());
    // A graph made anew within the step still knows what moved in it.
    const Ref<ConveyorSystemData> data = game->gameSave->conveyorSystemData;
    data->walkGraph.MarkStale();
    data->walkGraph.Refresh(data->conveyorComponents);
    EXPECT_TRUE(taker->WasPerformedItemTransfer());
    EXPECT_TRUE(savedFlag());
    EXPECT_TRUE(CloneSavedState(taker)->WasPerformedItemTransfer());
    EXPECT_TRUE(flag->Get<bool>(*taker));

    Step();
    EXPECT_EQ(Loads(belt), "-/0 wood=1/1 ");
    EXPECT_FALSE(taker->WasPerformedItemTransfer());
    EXPECT_FALSE(savedFlag());

    flag->Set(*taker, true);
    EXPECT_TRUE(taker->WasPerformedItemTransfer());
    EXPECT_TRUE(savedFlag());
    Step();
    EXPECT_FALSE(savedFlag()) << "the next step forgets a flag written from outside as well";
}

// Each move the graph keeps for a piece reads back whole, its kind, its way and whether it came off a belt, while the
// graph keeps it and once the piece takes it back from a graph that let go.
TEST_F(ConveyorBeltLoadTest, AMoveKeptForAPieceReadsBackAsWrittenBeforeAndAfterTheGraphLetsGo) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(2, 0);
    const Ref<ConveyorComponent> piece = belt[1]->GetConveyorComponent();
    const Ref<ConveyorSystemData> data = game->gameSave->conveyorSystemData;
    const Ref<ItemDef> wood = GameBalance::Me()->GetData<ItemDef>("wood");
    const Ref<ItemDef> stone = GameBalance::Me()->GetData<ItemDef>("stone");
    const auto describe = [](const Ref<ConveyorMovableItemData>& move) {
        if (!move) return std::string("-");
        return move->itemId + "/" + std::to_string(static_cast<int>(move->direction)) + (move->isCommon ? "/belt" : "");
    };
    struct Case {
        const ItemDef* in;
        Direction inWay;
        bool inFromBelt;
        const ItemDef* out;
        Direction outWay;
        bool outFromBelt;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {wood.Get(), Direction::Down, true, stone.Get(), Direction::Up, false, "wood/4/belt>stone/2"},
        {stone.Get(), Direction::Left, false, wood.Get(), Direction::Right, true, "stone/3>wood/1/belt"},
        {wood.Get(), Direction::None, true, wood.Get(), Direction::Down, true, "wood/0/belt>wood/4/belt"},
    };
    for (const Case& each : cases) {
        data->walkGraph.Refresh(data->conveyorComponents);
        ASSERT_TRUE(data->walkGraph.HoldsParentsOf(*piece));
        piece->SetInItem(*each.in, each.inWay, each.inFromBelt);
        piece->SetOutItem(*each.out, each.outWay, each.outFromBelt);
        EXPECT_EQ(describe(piece->InItem()) + ">" + describe(piece->OutItem()), each.shown) << "kept by the graph";
        data->walkGraph.Clear();
        EXPECT_EQ(describe(piece->InItem()) + ">" + describe(piece->OutItem()), each.shown) << "handed back";
    }
}

// A kind of cell takes its own way, even where the belt before it would let the graph make the move: a station cell
// offers what arrives to the porters, its second unit too, by when the walk has learnt the cell's turn. The cell linked
// after it, which takes nothing from a station, makes the walk enter the station on its way upstream.
TEST_F(ConveyorBeltLoadTest, AStationCellAlongABeltOffersEachUnitThatArrives) {
    const List<Ref<ConveyorWgoData>> belt = PlaceRow(2, 0);
    const Ref<ConveyorWgoData> station = Place("conveyor_cell_station", 2);
    const Ref<ConveyorWgoData> after = Place("conveyor_cell", 3);
    Link(belt[1], station);
    Link(station, after);
    Link(after, Place("conveyor_chest", 4));
    Put(belt[1], "wood");
    Put(belt[0], "stone");
    const auto offered = [&] {
        std::string text;
        const Ref<WorldZoneData> zone = station->GetWorldZoneData();
        for (const Ref<OrderBase>& order : zone->FindOrdersByTarget(station->UniqueId(), &typeid(ConveyorPickupOrder)))
            text += order->GetItem()->ToString() + " ";
        return text;
    };

    Step();
    EXPECT_EQ(ItemOn(station), "wood");
    EXPECT_EQ(offered(), "wood=1 ");
    // A porter takes it.
    station->GetInventory()->RemoveItemById("wood");
    Step();
    EXPECT_EQ(ItemOn(station), "stone");
    EXPECT_EQ(ItemOn(after), "");
    EXPECT_EQ(offered(), "stone=1 ");
}

}  // namespace
}  // namespace hollowmere
