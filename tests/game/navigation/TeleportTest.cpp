/*
 * Lays out a small town of doors that teleport to each other and checks which door a marker should
 * point at for an object in another area. Areas come from the scene config, doors from world data
 * and their links from the definitions; the graph is built from these in one go, so it must come
 * last. A question then resolves the areas of player and object and looks for a door between them.
 * The last test checks how teleport targets find their position and refuse what does not exist.
 */
#include "game/environment/IndoorAreaData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/navigation/graphs/GDPointTeleportData.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/world/data/WgoData.h"
#include "support/game/NavigationSceneTest.h"

namespace hollowmere {
namespace {

// A street with a tavern whose cellar is reached through its hall, and a chapel; each door leads to its partner.
class TeleportTest : public NavigationSceneTest {
protected:
    // The street and hall doors are partners, and so are the two ends of the stairs, but no
    // teleport links the hall's door to its stairs. The street door also names itself, a link the
    // graph has to leave out.
    const char* BalanceRows() const override {
        return R"(
itemDefs: [{id: empty}, {id: inventory}]
wgoDefs:
  - {id: street_door, teleportDestinationWgoIds: [hall_door, street_door, ""]}
  - {id: hall_door, teleportDestinationWgoIds: [street_door]}
  - {id: hall_stairs, teleportDestinationWgoIds: [cellar_stairs]}
  - {id: cellar_stairs, teleportDestinationWgoIds: [hall_stairs]}
  - {id: chapel_door, teleportDestinationWgoIds: [chapel_inside]}
  - {id: chapel_inside, teleportDestinationWgoIds: [chapel_door]}
  - {id: well}
)";
    }

    static Ref<IndoorAreaData> Area(std::string id, Vector3 center, Vector3 size) {
        const Ref<IndoorAreaData> area = New<IndoorAreaData>();
        area->id = std::move(id);
        area->bounds.Add({center, size});
        return area;
    }

    // Hall round (100, 0), with the cellar inside it at (104, 0); the chapel round (-100, 0).
    void BuildTown() {
        const Ref<GameSceneConfig> config = New<GameSceneConfig>();
        // The order fixes the area indexes: hall 0, cellar 1, chapel 2. The hall reaches from x 90
        // to 110 and so encloses the cellar's 102 to 106.
        config->indoorAreas = {Area("hall", {100, 0, 0}, {20, 4, 20}), Area("cellar", {104, 0, 0}, {4, 4, 4}),
                               Area("chapel", {-100, 0, 0}, {10, 4, 10})};
        game->gameSceneConfigs = {config};
        for (const auto& [id, x] : {std::pair{"street_door", 10.0f},
                                    {"hall_door", 95.0f},
                                    {"hall_stairs", 99.0f},
                                    {"cellar_stairs", 104.0f},
                                    {"chapel_door", -10.0f},
                                    {"chapel_inside", -100.0f}}) {
            Scene("temple")->AddWgoData(id, {x, 0, 0});
        }
        // Runs after the doors have been placed, since the graph is built from the world as it
        // stands.
        TeleportPointGraph::Build(World());
    }

    // A refusal is turned into the word none, so that the cases can expect it like the id of a
    // door.
    std::string DoorFor(Vector3 player, Vector3 object) {
        Ref<WgoData> door;
        return TeleportPointGraph::Instance()->TryResolveDoor(player, object, door) ? door->id : "none";
    }
};

TEST_F(TeleportTest, TheMarkerOfAnObjectIndoorsPointsAtTheRightDoor) {
    BuildTown();
    struct Case {
        const char* name;
        Vector3 player;
        Vector3 object;
        const char* door;
    };
    // Being in the hall and standing on its stairs are different things to the graph: from the
    // street only the hall is reachable, from the hall only the street and the cellar. Both points
    // in one area, or both outdoors, need no door.
    const Case cases[] = {
        {"outdoors to the hall: its street door", {0, 0, 0}, {96, 0, 5}, "street_door"},
        {"outdoors to the cellar, which no chain of teleports joins to the street", {0, 0, 0}, {104, 0, 1}, "none"},
        {"outdoors to the chapel", {0, 0, 0}, {-101, 0, 0}, "chapel_door"},
        {"from the hall to the cellar: the stairs", {96, 0, 5}, {104, 0, 1}, "hall_stairs"},
        {"from the cellar to the chapel: the stairs lead nowhere near it", {104, 0, 1}, {-101, 0, 0}, "none"},
        {"from the hall to the street", {96, 0, 5}, {0, 0, 0}, "hall_door"},
        {"within the hall", {96, 0, 5}, {99, 0, 5}, "none"},
        {"along the street", {0, 0, 0}, {50, 0, 0}, "none"},
    };
    for (const Case& each : cases) EXPECT_EQ(DoorFor(each.player, each.object), each.door) << each.name;

    EXPECT_EQ(TeleportPointGraph::Instance()->FindAreaIndex({104, 0, 0}), 1) << "the smaller of two nested areas";
    EXPECT_FALSE(TeleportPointGraph::Instance()->Partners()[0].Contains(0)) << "no link to itself";
}

TEST_F(TeleportTest, ATeleportRefusesATargetThatDoesNotExist) {
    BuildTown();
    std::string error;
    // A definition for the well exists, but no such object was placed in the world, and the object
    // is what counts.
    const Ref<WgoTeleportData> toWell = New<WgoTeleportData>("well");
    EXPECT_FALSE(toWell->CanTeleport(error));
    EXPECT_EQ(error, "Can't teleport to well, wgoData not found");

    const Ref<GDPointTeleportData> toNowhere = New<GDPointTeleportData>("nowhere", false);
    EXPECT_FALSE(toNowhere->CanTeleport(error));
    EXPECT_FALSE(error.empty());

    // A waypoint named tp_point_ plus the door's id takes the place of the door's own position, so
    // the arrival is at z 2 rather than at the door's 0.
    AddWaypoint("tp_point_hall_door", 7, {95, 0, 2}, "temple");
    const Ref<WgoTeleportData> toHall = New<WgoTeleportData>("hall_door");
    EXPECT_TRUE(toHall->CanTeleport(error));
    EXPECT_EQ(toHall->GetPosition(), Vector3(95, 0, 2)) << "a door's own teleport point";
    // Asked for a dock point the object does not have, the target falls back to the object's
    // position.
    EXPECT_EQ(New<WgoTeleportData>("street_door", "outdoor", "", true)->GetPosition(), Vector3(10, 0, 0))
        << "a dock point target without dock points";
    EXPECT_EQ(New<GDPointTeleportData>("tp_point_hall_door", false)->GetDestinationSceneData(), Scene("temple"));
}

}  // namespace
}  // namespace hollowmere
