/*
 * Builds a small world from inline balance and scene text and lets a test lay conveyor elements in
 * it, link them, fill them and run transfer steps. SetUp creates the world and its generator
 * before it initialises the conveyor system that Place registers with. PlaceRow places and links
 * cells and then rebuilds the system's cache, which Place and Link alone do not do. Items are put
 * in and counted directly through the elements' inventories.
 */
#include "support/game/ConveyorLineTest.h"

#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

// The interval of 1 equals INTERVAL in the header, so a Step passes exactly one interval; change
// both together.
constexpr std::string_view LINE_BALANCE = R"(
constDefs: [{id: conveyor_system_update_interval, floatValue: 1}]
itemDefs: [{id: empty}, {id: inventory}, {id: wood, stackCount: 100}, {id: stone, stackCount: 100},
           {id: plank, stackCount: 100}]
worldZoneDefs: [{id: conveyor}]
wgoDefs:
  - {id: conveyor_cell, conveyorType: Cell, inventorySize: 1, quality: '-1'}
  - {id: conveyor_cell_underground, conveyorType: UndergroundCell, inventorySize: 1, quality: '-1'}
  - {id: conveyor_cell_station, conveyorType: StationCell, inventorySize: 1}
  - {id: conveyor_splitter, conveyorType: Splitter, inventorySize: 1, quality: '-1'}
  - {id: conveyor_chest, conveyorType: Chest, inventorySize: 20}
  - {id: conveyor_chest_out, conveyorType: ChestOut, inventorySize: 20, conveyorConnectorsSetup: [Down, 2]}
  - {id: conveyor_pallet, conveyorType: Pallet, inventorySize: 4}
  - {id: conveyor_power_source, conveyorType: PowerSource, quality: '2.7'}
  - {id: generator, quality: '100'}
)";

constexpr std::string_view LINE_SCENE =
    "{id: Home, worldZones: [{id: conveyor, wholeZoneRect: [-100, -100, 200, 200]}]}";

}  // namespace

void ConveyorLineTest::SetUp() {
    std::string balance(LINE_BALANCE);
    const std::string_view extra = ExtraBalance();
    // The text lands on a new line right after the last wgoDefs row, so rows indented by two
    // spaces extend that list.
    balance += extra;
    StartWorld(balance, LINE_SCENE);
    generator = Home()->AddWgoData("generator", {-50, 0, -50});
    Conveyors()->Init();
}

Ref<ConveyorSystem> ConveyorLineTest::Conveyors() const { return game->conveyorSystem; }

Ref<ConveyorWgoData> ConveyorLineTest::Place(std::string id, float x, float z, int rotation) {
    // The id must name a conveyor definition, since the result of the cast is used unchecked.
    const Ref<ConveyorWgoData> element = As<ConveyorWgoData>(Home()->AddWgoData(std::move(id), {x, 0, z}));
    // Set before the element is registered, so the system never meets it with another rotation.
    // Without a main part the argument is ignored.
    if (element->MainWgoPartData()) element->MainWgoPartData()->rotationIndex = rotation;
    Conveyors()->AddConveyorObject(element->GetConveyorComponent());
    return element;
}

void ConveyorLineTest::Link(const Ref<ConveyorWgoData>& parent, const Ref<ConveyorWgoData>& child,
                            Direction direction) {
    parent->GetConveyorComponent()->Connect(child, ConveyorConnectionType::Out, direction);
}

List<Ref<ConveyorWgoData>> ConveyorLineTest::PlaceRow(int count, float x, int rotation) {
    List<Ref<ConveyorWgoData>> row;
    for (int i = 0; i < count; ++i) {
        row.Add(Place("conveyor_cell", x + static_cast<float>(i), 1, rotation));
        // PlaceRow(3, 5) puts cells at x 5, 6 and 7 and links 5 to 6 and 6 to 7. The link
        // direction stays Right whatever the rotation.
        if (i > 0) Link(row[i - 1], row[i]);
    }
    Conveyors()->ReconstructConveyorsCache();
    return row;
}

void ConveyorLineTest::Step(int count) {
    // Step(3) makes three calls of one interval each, not one call with 3 seconds.
    for (int i = 0; i < count; ++i) Conveyors()->CustomUpdate(INTERVAL);
}

void ConveyorLineTest::Put(const Ref<ConveyorWgoData>& element, std::string itemId, int count) {
    element->GetInventory()->AddItemToInventory(New<Item>(std::move(itemId), count));
}

std::string ConveyorLineTest::ItemOn(const Ref<ConveyorWgoData>& element) {
    const List<Ref<Item>>& items = element->GetInventory()->Data()->GetInventory();
    return items.IsEmpty() ? std::string() : items.First()->id;
}

int ConveyorLineTest::CountOf(const Ref<ConveyorWgoData>& element, std::string_view itemId) {
    return element->GetInventory()->Data()->GetTotalCountInInventory(itemId);
}

int ConveyorLineTest::TotalOf(std::string_view itemId) const {
    int total = 0;
    // Summing over the whole scene keeps the total steady while an item moves between elements.
    // The generator's record is counted too.
    for (const Ref<WgoData>& record : Home()->wgoDataList)
        total += record->GetInventory()->Data()->GetTotalCountInInventory(itemId);
    return total;
}

}  // namespace hollowmere
