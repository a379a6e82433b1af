#pragma once

#include "game/foundation/Direction.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {

class ConveyorSystem;
class ConveyorWgoData;
class WgoData;

// Conveyor lines laid out by hand in a world whose scene holds the conveyor zone: cells, chests and splitters of
// test rows, linked as building mode links them and registered with the system of a main game that never starts.
class ConveyorLineTest : public WorldDataTest {
protected:
    static constexpr float INTERVAL = 1;  // seconds between transfer steps

    void SetUp() override;

    // Rows added to those of every line test.
    virtual std::string_view ExtraBalance() const { return {}; }

    Ref<ConveyorSystem> Conveyors() const;
    // Puts the element down and registers it; rotation 0 faces down.
    Ref<ConveyorWgoData> Place(std::string id, float x, float z = 1, int rotation = 0);
    // The parent gives to the child through the parent's side that faces it.
    static void Link(const Ref<ConveyorWgoData>& parent, const Ref<ConveyorWgoData>& child,
                     Direction direction = Direction::Right);
    // A row of cells from x, each linked to the next.
    List<Ref<ConveyorWgoData>> PlaceRow(int count, float x, int rotation = 0);

    // One call of the update group with a whole interval, which runs one transfer step when there is power.
    void Step(int count = 1);
    static void Put(const Ref<ConveyorWgoData>& element, std::string itemId, int count = 1);
    // The first item on an element, or empty.
    static std::string ItemOn(const Ref<ConveyorWgoData>& element);
    static int CountOf(const Ref<ConveyorWgoData>& element, std::string_view itemId);
    // On every element and in every craft inventory of the scene.
    int TotalOf(std::string_view itemId) const;

    Ref<WgoData> generator;  // powers every line of the zone, until a test takes it away
};

}  // namespace hollowmere
