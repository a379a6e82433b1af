#include "support/game/StandsClearPlayTest.h"

#include <cmath>

#include "game/gameflow/GameScene.h"
#include "game/gameflow/SceneGroundMap.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"

namespace hollowmere {
namespace {

class StandsClearShareTest : public StandsClearPlayTest, public testing::WithParamInterface<int> {};
class StandsClearSceneryTest : public StandsClearPlayTest, public testing::WithParamInterface<int> {};
constexpr int SCENERY_SHARES = 8;

TEST_P(StandsClearShareTest, WalkedIntoAnythingTheKeeperStandsOutsideItsPicture) { WalkIntoShare(GetParam()); }

// The world's scenery by the same measure: the well by the warehouse, the hut, the chapel, the rocks, the fences and
// the stones, walked into by the keys from every side.
TEST_P(StandsClearSceneryTest, WalkedIntoTheSceneryTheKeeperStandsOutsideItsPicture) {
    SetDrawing(Drawing::On);
    PlacePlayer("RuinedTemple", {0, 0, 0}, "outdoor");
    Step(6);
    const List<Ref<Collider>> scenery = SolidScenery();
    for (int index = GetParam(); index < scenery.Count(); index += SCENERY_SHARES) WalkIntoTheScenery(scenery[index]);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_GT(walks, 0);
}

// A table-like station whose top is drawn wider and further back than where its legs stand, what the keeper carries
// as he comes to it, and whether he may stop behind its ends.
struct TopAndLegs {
    const char* id;
    const char* carried;               // empty: he comes empty-handed
    const char* backCornersOpen = "";  // why behind its ends he may stand half under the top
};
constexpr TopAndLegs TOPS_ON_LEGS[] = {
    {"autopsy_table_1", "body"},
    {"embalming_table_1", "body"},
    {"resurrection_table_1", "body"},
    {"alchemy_workbench", ""},
    {"workbench", "",
     "the lane to the tool rack runs along its back: an end reaching back would close the lane's mouth"},
};

// Walked by the keys slantwise into a back corner of a table or a bench, straight down along its end, or into its end
// from beside it, a step behind its middle or behind its back, the keeper stops wholly behind its top, wholly past its
// end or wholly before it: never with the top over one leg and his other boot seen beside it, as if he stood in the
// table.
TEST_F(StandsClearPlayTest, AtTheEndsOfATableOrABenchTheKeeperIsNotHalfUnderTheTop) {
    constexpr int MOST_SEEN_BESIDE_THE_TOP = 80;
    constexpr float OUT = 1.0f;
    constexpr float OFF_THE_BACK = 0.2f;
    constexpr float BEHIND_THE_MIDDLE = 0.1f;  // where its picture stands, and so is drawn over him
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    int stops = 0;
    for (const TopAndLegs& table : TOPS_ON_LEGS) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(table.id);
        ASSERT_TRUE(record) << table.id;
        const Ref<Wgo> view = StreamIn(scene, record);
        ASSERT_TRUE(view) << table.id;
        height = record->Position().y;
        const Footprint outline = OutlineOf(view);
        for (const float end : {-1.0f, 1.0f}) {
            const float endX = end < 0 ? outline.west : outline.east;
            const float outX = endX + end * (OUT + BODY_REACH_SIDEWAYS);
            const struct {
                const char* name;
                Vector2 start;
                Vector2 keys;
            } walks[] = {
                {"slantwise", {outX, outline.north + OUT}, {-end, -1}},
                {"down the end", {endX, outline.north + BODY_REACH_SOUTH + OUT}, {0, -1}},
                {"into the end just behind its middle", {outX, record->Position().z + BEHIND_THE_MIDDLE}, {-end, 0}},
                {"along the back", {outX, outline.north + BODY_REACH_SOUTH + OFF_THE_BACK}, {-end, 0}},
            };
            for (const auto& walk : walks) {
                const bool comesFromBehind = walk.keys.y < 0;
                if (comesFromBehind && *table.backCornersOpen) continue;
                SCOPED_TRACE(Format("{}, {} end, {}", table.id, end < 0 ? "west" : "east", walk.name));
                if (*table.carried)
                    Carry(table.carried);
                else
                    EmptyTheKeepersHands();
                WaitForControl();
                PlacePlayer(scene, At(walk.start), "outdoor");
                Step(6);
                WaitForControl();
                WalkUntilStill(walk.keys);
                if (DistanceTo(OutlineOf(view)) > AT_IT) continue;  // walked on past the end
                ++stops;
                const Coverage hidden = HiddenOfTheKeeper(view);
                EXPECT_LE(hidden.seenBesideCover, MOST_SEEN_BESIDE_THE_TOP)
                    << "stops at " << KeeperAt().ToString() << ", " << Math::ToInt(hidden.Share() * 100)
                    << "% of him under the top";
            }
        }
    }
    EXPECT_GE(stops, 12) << "most walks end at the table";
    EmptyTheKeepersHands();
}

// Between the workbench's back and the tool rack a lane runs, through which the keeper walks by the keys from behind
// the bench out past the rack and back.
TEST_F(StandsClearPlayTest, TheLaneBehindTheWorkbenchRunsPastTheToolRack) {
    constexpr float OUT = 0.8f;
    constexpr float OFF_THE_RACK = 0.05f;
    scene = "RuinedTemple";
    const Ref<WgoData> bench = MainGame::GetWorldData()->GetWgoData("workbench");
    const Ref<WgoData> rack = MainGame::GetWorldData()->GetWgoData("tool_rack");
    ASSERT_TRUE(bench && rack);
    const Ref<Wgo> benchView = StreamIn(scene, bench);
    const Ref<Wgo> rackView = StreamIn(scene, rack);
    ASSERT_TRUE(benchView && rackView);
    height = bench->Position().y;
    const Footprint rackOutline = OutlineOf(rackView);
    const float lane = rackOutline.south - BODY_REACH_NORTH - OFF_THE_RACK;
    const float behindTheBench = OutlineOf(benchView).Middle().x;
    const float pastTheRack = rackOutline.east + OUT;
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way > 0 ? "out past the rack" : "in behind the bench");
        EmptyTheKeepersHands();
        WaitForControl();
        PlacePlayer(scene, At({way > 0 ? behindTheBench : pastTheRack, lane}), "outdoor");
        Step(6);
        WaitForControl();
        Steer({way, 0});
        RunFor(1.0f);
        Steer({0, 0});
        const float far = way > 0 ? pastTheRack - OUT / 2 : behindTheBench + OUT / 2;
        EXPECT_GT((KeeperAt().x - far) * way, 0) << "stopped at " << KeeperAt().ToString();
    }
}

// The path from the yard to the alchemist's corner runs through the ruined wall where it has fallen: a player who
// follows it by the keys, either way, walks on through and is not stopped at stones the path runs into.
TEST_F(StandsClearPlayTest, ThePathFromTheYardToTheAlchemistsCornerLeadsThroughTheRuinedWall) {
    constexpr float ON_THE_PATH = 8.1f;  // x, where the path crosses the wall's line
    constexpr float WALL = -3;           // z of the wall's line
    struct Walk {
        const char* name;
        float from;
        Vector2 keys;
    };
    for (const Walk& walk :
         {Walk{"from the yard", WALL + 1.5f, {0, -1}}, Walk{"from the corner", WALL - 1.5f, {0, 1}}}) {
        SCOPED_TRACE(walk.name);
        PlacePlayer("RuinedTemple", {ON_THE_PATH, 0, walk.from}, "outdoor");
        Step(6);
        WaitForControl();
        Steer(walk.keys);
        RunFor(1.5f);
        Steer({0, 0});
        EXPECT_GT((KeeperAt().z - WALL) * walk.keys.y, 0.5f) << "stopped at " << KeeperAt().ToString();
    }
}

// Of him, what a thing he stands close behind may hide: his legs, never his chest.
constexpr float MOST_HIDDEN_BEHIND = 0.35f;
constexpr float MOST_OF_THE_HEAD_HIDDEN_BEHIND = 0.1f;
// Of his head, shoulders and chest, a hand's width past an edge; a board or a book across his face is more.
constexpr float MOST_OF_THE_UPPER_BODY_HIDDEN = 0.05f;
// Of him, behind a box as tall as his chest: its top at his belt, not across his chest under his arms.
constexpr float HIS_BELT_SHOWS = 0.15f;

// Whether the keeper's feet at `at` stand where his body is among the leaves of a bush whose foot is at `bush`.
bool IsInTheLeaves(Vector3 at, Vector2 bush) {
    constexpr float HALF_A_BUSH = 0.4f;
    return std::abs(at.x - bush.x) < HALF_A_BUSH - WalkUpPlayTest::BODY_REACH_SIDEWAYS &&
           at.z > bush.y - WalkUpPlayTest::BODY_REACH_NORTH && at.z < bush.y + HALF_A_BUSH;
}

// Spots of the yard where the keeper was found swallowed by a picture: behind the well, the furnace, a bush and the
// mine, and inside a bush walked into from its side.
struct SwallowingSpot {
    const char* name;
    const char* object;  // a placed object's id, or the sprite of a piece of scenery standing at `at`
    Vector2 at;
    Vector2 start;
    Vector2 keys;
    // Of him, what the thing he stands close behind may hide: his legs, never his chest.
    float mostHidden = MOST_HIDDEN_BEHIND;
    // Of his head, shoulders and chest.
    float mostOfTheUpperBodyHidden = MOST_OF_THE_UPPER_BODY_HIDDEN;
    const char* place = "outdoor";  // how he is put there: out in the yard, or inside the chapel
    bool answers = true;            // a station with something to offer him where he stops
    // Of a row of pieces, such as a wall's or the bars of a cell's side, how far from `at` those stand that are
    // measured: the ones beside him, before him and behind him.
    float piecesWithin = 0;
    // How long the keys are held: until he stands still, or longer, as a player holds them, so that he slides round
    // what he walks into the corner of.
    float heldFor = 0;
};
constexpr SwallowingSpot BEHIND_TALL_PICTURES[] = {
    {"behind the well", "well", {7.5f, 6.5f}, {7.48f, 9.0f}, {0, -1}},
    {"behind the furnace", "furnace", {-2.0f, 0.7f}, {-2.01f, 3.2f}, {0, -1}},
    {"behind a red bush", "bush_red", {18.94f, 15.13f}, {19.03f, 16.35f}, {0, -1}},
    {"behind the mine", "mine_ore_coal_crafter", {-11.0f, 7.5f}, {-11.0f, 9.5f}, {0, -1}},
    {"behind the caretakers' post", "zombie_supplier_station", {-6.2f, 3.2f}, {-6.08f, 4.4f}, {0, -1}},
};
constexpr SwallowingSpot INTO_A_BUSH_FROM_THE_WEST{
    "into a red bush from the west", "bush_red", {18.94f, 15.13f}, {17.25f, 15.25f}, {1, 0}};

TEST_F(StandsClearPlayTest, BehindTheWellOrABushHisHeadAndShouldersShowAndNoBushIsWalkedInto) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_TALL_PICTURES, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
    // Walked into from its side, he stops at the bush or slides round it, but never stands in its leaves.
    const SwallowingSpot& bush = INTO_A_BUSH_FROM_THE_WEST;
    ASSERT_FALSE(SceneryPictureAt(bush).IsEmpty());
    EmptyHandedAt(bush.start);
    Steer(bush.keys);
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
        Step();
        ASSERT_FALSE(IsInTheLeaves(KeeperAt(), bush.at)) << "walked into the bush: " << KeeperAt().ToString();
    }
    Steer({0, 0});
}

// Low things of the yard that he was found swallowed behind, his head alone showing over them: the kitchen range
// showed no more than his hat over its pot, the altar his head over its slab, the alchemist's crate his head and
// shoulders over its lid, the crematorium's stack half of him.
constexpr SwallowingSpot BEHIND_LOW_THINGS[] = {
    {"behind the yard's chest", "chest", {-4.2f, 2.2f}, {-4.15f, 3.4f}, {0, -1}},
    {"behind the armoury chest", "chest", {12.1f, -11.7f}, {12.13f, -10.5f}, {0, -1}},
    {"behind the alchemy table", "alchemy_workbench", {6.4f, -6.0f}, {6.38f, -4.6f}, {0, -1}},
    {"behind the alchemist's crate", "alchemy_shelf", {4.8f, -5.8f}, {4.9f, -4.6f}, {0, -1}, HIS_BELT_SHOWS},
    {"behind the kitchen range", "kitchen_oven", {-0.2f, -1.1f}, {-0.09f, 1.0f}, {0, -1}},
    {"behind the altar", "temple_altar", {-1.0f, 4.0f}, {-0.9f, 5.6f}, {0, -1}},
    {"behind the autopsy table", "autopsy_table_1", {21.5f, -3.6f}, {21.5f, -2.2f}, {0, -1}},
    {"behind the embalming table", "embalming_table_1", {24.0f, -3.6f}, {24.0f, -2.2f}, {0, -1}},
    {"behind the resurrection table", "resurrection_table_1", {29.2f, -3.4f}, {29.2f, -2.0f}, {0, -1}},
    {"behind the crematorium", "crematorium_1", {26.3f, -3.2f}, {26.3f, -1.2f}, {0, -1}},
};

TEST_F(StandsClearPlayTest, BehindTheChestsAndTheAlchemyTableHisHeadAndShouldersShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_LOW_THINGS, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The keeper's bed in the hut is drawn from above, its foot board at the bottom of its picture and its head board at
// the top, as deep on the floor as its picture is high. Come from behind, he stops with his chest over the head
// board; beside it, the edge of the blanket stays off his hat and face.
constexpr Vector2 THE_BED{-95.62f, -78.575f};
// A spot in the hut from which he walks up to the bed.
constexpr SwallowingSpot AtTheBed(const char* name, Vector2 start, Vector2 keys) {
    return {name, "bed", THE_BED, start, keys, MOST_HIDDEN_BEHIND, MOST_OF_THE_UPPER_BODY_HIDDEN, "indoor"};
}
constexpr SwallowingSpot AROUND_THE_BED[] = {
    AtTheBed("behind the bed", {-95.62f, -76.3f}, {0, -1}),
    AtTheBed("behind the bed's west post", {-95.92f, -76.3f}, {0, -1}),
    AtTheBed("behind the bed's east post", {-95.32f, -76.3f}, {0, -1}),
    AtTheBed("beside the bed, from the east", {-94.3f, -78.1f}, {-1, 0}),
    AtTheBed("beside the bed, from the west", {-96.9f, -78.1f}, {1, 0}),
};

TEST_F(StandsClearPlayTest, BehindAndBesideTheBedHisHeadShouldersAndChestShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(AROUND_THE_BED, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// Walked up to the foot of the bed, the keeper stands before the foot board with his boots on the floor: none of the
// board is seen behind his legs, as if he stood on it.
TEST_F(StandsClearPlayTest, BeforeTheBedsFootHisLegsStandClearOfTheFootBoard) {
    struct Approach {
        const char* name;
        Vector2 start;
        Vector2 keys;
    };
    constexpr Approach APPROACHES[] = {
        {"up to the middle of its foot", {-95.62f, -80.0f}, {0, 1}},
        {"up to its west post", {-95.92f, -80.0f}, {0, 1}},
        {"up to its east post", {-95.32f, -80.0f}, {0, 1}},
    };
    constexpr int LEAST_CHANGE = 32;
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    const SwallowingSpot theBed = AtTheBed("the bed", THE_BED, {0, 0});
    for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
        ApplyScreenSize(screen.x, screen.y);
        for (const Approach& approach : APPROACHES) {
            SCOPED_TRACE(Format("{}, {}x{}", approach.name, screen.x, screen.y));
            const Ref<Wgo> bed = StationOrNone(theBed);
            ASSERT_TRUE(bed);
            EmptyHandedAt(approach.start, "indoor");
            WalkUntilStill(approach.keys);
            const DrawnPair drawn = DrawPair(FiguresOf(player->View()), FiguresOf(bed), [this] {
                StepAndDraw();
                return Graphics::CaptureScreen();
            });
            const float legs = 1 - Coverage::UPPER_BODY_SHARE;
            const int boardBehindHisLegs = OtherCoveredByItsLowestRows(drawn, legs, LEAST_CHANGE);
            Screenshot(Format("before_the_bed_{}_{}", static_cast<int>(&approach - APPROACHES), screen.x));
            Log::Message(Format("[StandsClear] before the bed, {}: stands at {}, {} pixels of the bed behind his legs",
                                approach.name, KeeperAt().ToString(), boardBehindHisLegs));
            EXPECT_EQ(boardBehindHisLegs, 0) << "stands at " << KeeperAt().ToString();
            EXPECT_TRUE(AnswersTheKeeper(bed)) << "stands at " << KeeperAt().ToString();
        }
    }
}

// Things of the yard walked up to from the north: the quarry's dome, the shed's walls, the stone, the ruined wall
// south of the yard and the chapel's roof, behind which he was found swallowed or walked on through, and the sawmill
// and the cellar's rock, over which only his head and shoulders were seen. The sawmill's roof is highest at its ridge,
// so he walks up to it there and beside it; farther east he slips round its back corner. The ruined wall is walked up
// to at the tall ends of its stones. The dome is tallest at its crown, a little west of the scaffold, and the rock at
// its crest: he walks up to them along lanes across their backs. Over the dome his chest shows too: a third of him
// hidden there is his head and a shoulder alone.
constexpr float OVER_THE_DOME = 0.2f;
// Over the rock's crest, highest a little east of the middle, his shoulders and chest show; its foot hides his legs.
constexpr float OVER_THE_ROCK = 0.3f;
constexpr SwallowingSpot BEHIND_OUTDOOR_THINGS[] = {
    {"behind the quarry's west shoulder", "zombie_quarry", {6.0f, -9.25f}, {5.4f, -6.9f}, {0, -1}, OVER_THE_DOME},
    {"behind the quarry's crown", "zombie_quarry", {6.0f, -9.25f}, {6.0f, -6.9f}, {0, -1}, OVER_THE_DOME},
    {"behind the quarry, east of its crown", "zombie_quarry", {6.0f, -9.25f}, {6.18f, -6.9f}, {0, -1}, OVER_THE_DOME},
    {"behind the quarry's scaffold", "zombie_quarry", {6.0f, -9.25f}, {6.48f, -6.9f}, {0, -1}, OVER_THE_DOME},
    {"behind the sawmill's west end", "sawmill_wood_crafter", {10.5f, -12.0f}, {10.2f, -9.9f}, {0, -1}},
    {"behind the sawmill's ridge", "sawmill_wood_crafter", {10.5f, -12.0f}, {10.5f, -9.9f}, {0, -1}},
    {"behind the sawmill, east of its ridge", "sawmill_wood_crafter", {10.5f, -12.0f}, {10.65f, -9.9f}, {0, -1}},
    {"behind the rock, west of its crest", "rock_cliff", {12.0f, 4.25f}, {11.39f, 6.9f}, {0, -1}, OVER_THE_ROCK},
    {"behind the rock, under its crest", "rock_cliff", {12.0f, 4.25f}, {11.65f, 6.9f}, {0, -1}, OVER_THE_ROCK},
    {"behind the rock's crest", "rock_cliff", {12.0f, 4.25f}, {11.8f, 6.9f}, {0, -1}, OVER_THE_ROCK},
    {"behind the rock, east of its crest", "rock_cliff", {12.0f, 4.25f}, {12.0f, 6.9f}, {0, -1}, OVER_THE_ROCK},
    {"behind the shed's west wall", "wall_ruin", {4.04f, 4.0f}, {4.04f, 5.5f}, {0, -1}},
    {"behind the shed's east wall", "wall_ruin", {5.96f, 4.0f}, {5.96f, 5.5f}, {0, -1}},
    {"behind the stone", "stone", {4.0f, -2.0f}, {4.0f, -0.8f}, {0, -1}},
    {"behind the ruined wall south of the lamp", "wall_ruin", {6.72f, -3.2f}, {6.28f, -1.6f}, {0, -1}},
    {"behind the ruined wall east of the gap", "wall_ruin", {10.56f, -3.2f}, {10.3f, -1.6f}, {0, -1}},
    {"behind the chapel's roof, west of its tower", "chapel", {23.0f, 11.5f}, {21.6f, 16.5f}, {0, -1}},
    {"behind the chapel's roof, east of its tower", "chapel", {23.0f, 11.5f}, {24.4f, 16.5f}, {0, -1}},
};

TEST_F(StandsClearPlayTest, BehindTheWorkSitesTheShedAndTheStonesHisHeadAndShouldersShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_OUTDOOR_THINGS, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The workshop row north of the alchemist's corner and the chapel's prayer stand, walked up to from behind: over the
// survey table and the panic machine only his head was seen, the folio's book and the stand's board stood over his
// face.
constexpr SwallowingSpot BEHIND_THE_WORKSHOP_ROW[] = {
    {"behind the survey table", "survey_table", {9.4f, -6.0f}, {9.31f, -4.6f}, {0, -1}},
    {"behind the panic machine", "pr_machine_1", {11.5f, -6.3f}, {11.44f, -4.6f}, {0, -1}},
    {"behind the folio", "alchemy_folio", {3.5f, -5.9f}, {3.57f, -4.6f}, {0, -1}},
};
// The chapel's stone table stands close behind the prayer stand, with no room for him between them; he walks up to
// the stand from the wall behind the table, coming along it from the door, and stands behind both.
constexpr SwallowingSpot BEHIND_THE_PRAYER_STAND{
    "behind the prayer stand",     "prayer_stand", {-80.2f, -77.3f}, {-80.27f, -75.4f}, {0, -1}, MOST_HIDDEN_BEHIND,
    MOST_OF_THE_UPPER_BODY_HIDDEN, "indoor"};

TEST_F(StandsClearPlayTest, BehindTheWorkshopRowHisHeadShouldersAndChestShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_THE_WORKSHOP_ROW, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
    const SwallowingSpot behindTheStand[] = {BEHIND_THE_PRAYER_STAND};
    WalkUpBehindAtEverySize(behindTheStand, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The kiln by the way east, walked up to from behind along lanes across its back: over its dome only his hat and face
// were seen.
constexpr SwallowingSpot BEHIND_THE_KILN[] = {
    {"behind the kiln's west side", "kiln", {8.8f, 1.2f}, {8.5f, 3.2f}, {0, -1}},
    {"behind the kiln's dome", "kiln", {8.8f, 1.2f}, {8.74f, 3.2f}, {0, -1}},
    {"behind the kiln's east side", "kiln", {8.8f, 1.2f}, {9.05f, 3.2f}, {0, -1}},
};

TEST_F(StandsClearPlayTest, BehindTheKilnHisHeadShouldersAndChestShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_THE_KILN, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The alarm bell by the road east and the village's orders board, walked up to from behind: over the bell's roof only
// his head and shoulders were seen, the roof across his chest, and over the board's slate only his head.
constexpr SwallowingSpot BEHIND_THE_BELL_AND_THE_BOARD[] = {
    {"behind the alarm bell", "fight_alarm_bell", {13.5f, -11.75f}, {13.51f, -9.9f}, {0, -1}, HIS_BELT_SHOWS},
    {"behind the orders board", "town_chalk_board", {4.2f, 6.4f}, {4.15f, 7.8f}, {0, -1}, HIS_BELT_SHOWS},
};

TEST_F(StandsClearPlayTest, BehindTheAlarmBellAndTheOrdersBoardHisChestShows) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_THE_BELL_AND_THE_BOARD, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The tool rack behind the workbench, walked up to by the keys from behind and from either side: over its boards
// only his head and shoulders were seen from behind. It offers nothing of its own.
constexpr Vector2 THE_TOOL_RACK{2.38f, 1.8f};
constexpr SwallowingSpot AtTheToolRack(const char* name, Vector2 start, Vector2 keys) {
    return {name,
            "tool_rack",
            THE_TOOL_RACK,
            THE_TOOL_RACK + start,
            keys,
            MOST_HIDDEN_BEHIND,
            MOST_OF_THE_UPPER_BODY_HIDDEN,
            "outdoor",
            false};
}
constexpr SwallowingSpot AROUND_THE_TOOL_RACK[] = {
    AtTheToolRack("behind the tool rack", {0.01f, 1.8f}, {0, -1}),
    AtTheToolRack("behind the tool rack's west post", {-0.15f, 1.8f}, {0, -1}),
    AtTheToolRack("behind the tool rack's east post", {0.15f, 1.8f}, {0, -1}),
    AtTheToolRack("beside the tool rack, from the west", {-1.3f, 0.3f}, {1, 0}),
    AtTheToolRack("beside the tool rack, from the east", {0.8f, 0.3f}, {-1, 0}),
};

// The chapel's bell tower stands high over its roof: walked up to from behind, over its roof and its cross his head,
// shoulders and chest show, and walked along the chapel's back he stops beside the tower, not behind it.
constexpr SwallowingSpot BEHIND_THE_BELL_TOWER[] = {
    {"behind the bell tower", "chapel", {23.0f, 11.5f}, {23.01f, 17.75f}, {0, -1}},
    {"behind the bell tower's west eave", "chapel", {23.0f, 11.5f}, {22.7f, 17.75f}, {0, -1}},
    {"behind the bell tower's east eave", "chapel", {23.0f, 11.5f}, {23.3f, 17.75f}, {0, -1}},
    {"beside the bell tower, from the west", "chapel", {23.0f, 11.5f}, {21.4f, 16.0f}, {1, 0}},
    {"beside the bell tower, from the east", "chapel", {23.0f, 11.5f}, {24.6f, 16.0f}, {-1, 0}},
};

TEST_F(StandsClearPlayTest, AroundTheToolRackAndBehindTheBellTowerHisHeadShouldersAndChestShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(AROUND_THE_TOOL_RACK, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
    WalkUpBehindAtEverySize(BEHIND_THE_BELL_TOWER, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// The improved well and the zombies' posts in the garden and by the quarry, walked up to from behind: over the well's
// roof only his boots and the brim of his hat were seen, and over the porters' sign his head alone; round the
// gardeners' post he slid on past its board, which then did not answer him.
constexpr SwallowingSpot BEHIND_THE_WELL_AND_THE_POSTS[] = {
    {"behind the improved well", "well_upgrade", {2.0f, -9.3f}, {2.2f, -6.0f}, {0, -1}},
    {"behind the gardeners' post", "zombie_garden_station", {-2.2f, -6.2f}, {-2.17f, -4.5f}, {0, -1}},
    {"behind the porters' post", "porter_station_carrier", {-4.0f, -7.5f}, {-4.02f, -5.5f}, {0, -1}},
};

TEST_F(StandsClearPlayTest, BehindTheImprovedWellAndTheZombiesPostsHisHeadAndShouldersShow) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_THE_WELL_AND_THE_POSTS, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// Low things of the yard that he was found standing close behind: the sawhorse's log lay across his belt, and the
// knob of the cargo lift's lever across his chest.
constexpr SwallowingSpot BEHIND_THE_SAWHORSE_AND_THE_LEVER[] = {
    {"behind the sawhorse", "sawhorse", {5.0f, 0.6f}, {5.3f, 1.8f}, {0, -1}},
    {"behind the lift's lever", "lift_lever", {12.8f, -9.4f}, {12.8f, -8.0f}, {0, -1}},
    {"behind the lift's lever, at its knob", "lift_lever", {12.8f, -9.4f}, {13.0f, -8.0f}, {0, -1}},
};

TEST_F(StandsClearPlayTest, BehindTheSawhorseAndTheLiftsLeverHisChestShows) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(BEHIND_THE_SAWHORSE_AND_THE_LEVER, MOST_OF_THE_HEAD_HIDDEN_BEHIND);
}

// Of him, what a thing standing beside him may hide: no more than a stray pixel of his hat.
constexpr float BESIDE_HIM = 0.02f;
// A walk up to a wall or a row of bars in a room: the keys are held as long as a player crosses the room with them.
constexpr SwallowingSpot BesideIt(const char* place, const char* name, const char* object, Vector2 at, Vector2 start,
                                  Vector2 keys) {
    constexpr float BOTH_NEIGHBOURS = 1.3f;
    constexpr float HELD_ACROSS_THE_ROOM = 2.5f;
    return {name, object, at, start, keys, BESIDE_HIM, BESIDE_HIM, place, false, BOTH_NEIGHBOURS, HELD_ACROSS_THE_ROOM};
}
constexpr SwallowingSpot InTheCellar(const char* name, const char* object, Vector2 at, Vector2 start, Vector2 keys) {
    return BesideIt("dungeons", name, object, at, start, keys);
}
// Walked into the cell's doorway from either side, the keys let go after `heldFor` seconds, in it.
constexpr SwallowingSpot InTheDoorway(const char* name, Vector2 start, Vector2 keys, float heldFor) {
    constexpr Vector2 THE_CELL_DOOR{103.12f, 1.4f};
    constexpr float THE_DOOR_ALONE = 0.3f;
    return {name,       "cell_door_open", THE_CELL_DOOR, start,          keys,   BESIDE_HIM,
            BESIDE_HIM, "dungeons",       false,         THE_DOOR_ALONE, heldFor};
}
constexpr SwallowingSpot InTheHut(const char* name, Vector2 at, Vector2 start, Vector2 keys) {
    return BesideIt("indoor", name, "wall_timber_side", at, start, keys);
}
// A new game begins in the cell under the prison, and the first key a new player presses is as often as not D: it
// takes the keeper east over the straw round the bucket to the cell's east bars, where the bucket and the bars'
// nearest pole were drawn across him. Out in the hall, walked into its side walls, the walls' tops lay across his back.
constexpr SwallowingSpot IN_THE_CELLAR[] = {
    // He slides on round the bucket to the bars.
    InTheCellar("east over the straw past the bucket", "barrel", {106.44f, 3.2f}, {104.0f, 3.0f}, {1, 0}),
    InTheCellar("east over the straw, the bars' pole before him", "cell_bars_side", {106.44f, 3.0f}, {104.0f, 3.0f},
                {1, 0}),
    InTheCellar("east along the cell's back to its bars", "cell_bars_side", {106.44f, 4.6f}, {104.0f, 4.6f}, {1, 0}),
    InTheCellar("west along the cell's back to its bars", "cell_bars_side", {100.76f, 4.6f}, {102.0f, 4.6f}, {-1, 0}),
    InTheCellar("into the hall's east wall", "wall_cellar_side", {110.84f, -1.0f}, {109.3f, -1.0f}, {1, 0}),
    InTheCellar("north-east into the hall's corner", "wall_cellar_side", {110.84f, 5.4f}, {109.3f, 2.0f}, {1, 1}),
    InTheCellar("north-west into the hall's corner", "wall_cellar_side", {86.12f, 5.4f}, {87.6f, 2.0f}, {-1, 1}),
    InTheCellar("into the hall's west wall", "wall_cellar_side", {86.12f, -1.0f}, {87.6f, -1.0f}, {-1, 0}),
    InTheCellar("into the cell's east bars from the hall", "cell_bars_side", {106.44f, 3.0f}, {107.9f, 3.0f}, {-1, 0}),
    // In the doorway of the cell, on his way out or back in: he is seen through the open door, not hidden behind it.
    InTheDoorway("out of the cell, into its doorway", {103.12f, 2.4f}, {0, -1}, 0.55f),
    InTheDoorway("out of the cell, halfway through its door", {103.12f, 2.4f}, {0, -1}, 0.62f),
    InTheDoorway("in from the hall, into the cell's doorway", {103.12f, -0.2f}, {0, 1}, 1.0f),
};

// The hut's side walls are built as the cellar's are.
constexpr SwallowingSpot IN_THE_HUT[] = {
    InTheHut("into the hut's east wall", {-91.94f, -81.0f}, {-93.0f, -81.0f}, {1, 0}),
    InTheHut("north-east into the hut's corner", {-91.94f, -76.0f}, {-93.0f, -80.0f}, {1, 1}),
    InTheHut("into the hut's west wall", {-99.38f, -81.0f}, {-98.0f, -81.0f}, {-1, 0}),
    InTheHut("north-west into the hut's corner", {-99.38f, -77.2f}, {-98.0f, -80.0f}, {-1, 1}),
};

// The chapel's nave has side walls built as the hut's are, with pews between them: walked into either wall by the
// keys, between the pews and before them, or slantwise into the corners by the door and by the organ.
constexpr SwallowingSpot InTheNave(const char* name, Vector2 at, Vector2 start, Vector2 keys) {
    return BesideIt("indoor", name, "wall_chapel_side", at, start, keys);
}
constexpr SwallowingSpot IN_THE_NAVE[] = {
    InTheNave("into the nave's west wall between the pews", {-84.88f, -80.6f}, {-83.4f, -80.6f}, {-1, 0}),
    InTheNave("into the nave's west wall before the pews", {-84.88f, -82.6f}, {-83.4f, -82.6f}, {-1, 0}),
    InTheNave("north-west into the nave's corner", {-84.88f, -75.25f}, {-83.4f, -77.6f}, {-1, 1}),
    InTheNave("into the nave's east wall between the pews", {-75.52f, -80.6f}, {-77.0f, -80.6f}, {1, 0}),
    InTheNave("into the nave's east wall before the pews", {-75.52f, -82.6f}, {-77.0f, -82.6f}, {1, 0}),
    InTheNave("north-east up the nave's east wall to the organ", {-75.52f, -76.3f}, {-76.6f, -79.0f}, {1, 1}),
};

TEST_F(StandsClearPlayTest, InTheChapelsNaveItsSideWallsStandBesideHimNotOverHim) {
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(IN_THE_NAVE, BESIDE_HIM);
}

TEST_F(StandsClearPlayTest, InTheCellarAndTheHutTheBarsTheBucketAndTheWallsStandBesideHimNotOverHim) {
    SetDrawing(Drawing::On);
    scene = "Prison";
    WalkUpBehindAtEverySize(IN_THE_CELLAR, BESIDE_HIM);
    scene = "RuinedTemple";
    WalkUpBehindAtEverySize(IN_THE_HUT, BESIDE_HIM);
}

// Come to one of the morgue's tables from the north, the keeper stands at its back; the side keys take him along it
// either way, with nothing behind the top to box him in.
TEST_F(StandsClearPlayTest, BehindTheMorguesTablesTheSideKeysTakeHimAlongTheirBacks) {
    constexpr float WALKED = 0.5f;
    constexpr float LEAST_ALONG = 0.6f;
    struct MorgueTable {
        const char* name;
        Vector2 at;
    };
    scene = "RuinedTemple";
    for (const MorgueTable& table :
         {MorgueTable{"the autopsy table", {21.5f, -3.6f}}, MorgueTable{"the embalming table", {24.0f, -3.6f}},
          MorgueTable{"the resurrection table", {29.2f, -3.4f}}}) {
        for (const Vector2 along : {Vector2{-1, 0}, Vector2{1, 0}}) {
            SCOPED_TRACE(Format("{}, the key {}", table.name, along.ToString()));
            EmptyHandedAt(table.at + Vector2{0, 1.4f});
            WalkUntilStill({0, -1});
            const Vector3 behind = KeeperAt();
            EXPECT_GT(behind.z, table.at.y + 0.8f) << "stopped in the table at " << behind.ToString();
            Steer(along);
            RunFor(WALKED);
            Steer({0, 0});
            EXPECT_GE(Math::Abs(KeeperAt().x - behind.x), LEAST_ALONG)
                << "from " << behind.ToString() << " he is taken only to " << KeeperAt().ToString();
        }
    }
}

// A bush of the scenery as the world places it: where its foot stands, and its picture and body.
struct PlacedBush {
    std::string name;
    Vector2 at;
    Ref<SpriteRenderer> picture;
    Ref<Collider> body;
};

// Each bush of the yard and the lane, walked up to by the keys: from behind, the keeper stops with his head and
// shoulders over its leaves; from its west side he stops at it or slides round it, but never stands in its leaves.
class BushesPlayTest : public StandsClearPlayTest {
protected:
    static constexpr float WALKED_FROM = 1.2f;

    // Every bush of a scene: those it streams in with its chunks, whether in view or not, and those it always shows.
    // The woods and the scrub that its ground map plants round the edge stand beyond the ground he walks on.
    static List<PlacedBush> BushesOfTheScene(std::string_view sceneId) {
        List<Ref<SpriteRenderer>> pictures;
        for (const Ref<GameScene>& scene : Scenes::FindComponents<GameScene>()) {
            if (scene->Id() != sceneId) continue;
            for (const Weak<ChunkableObjectComponent>& piece : scene->chunkComponents)
                if (piece) pictures.AddUnique(piece->GetComponent<SpriteRenderer>());
        }
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            const Ref<GameScene> scene = picture->GetComponentInParent<GameScene>();
            if (picture->GetComponentInParent<SceneGroundMap>()) continue;
            if (scene && scene->Id() == sceneId) pictures.AddUnique(picture);
        }
        List<PlacedBush> bushes;
        for (const Ref<SpriteRenderer>& picture : pictures) {
            if (!picture || !picture->sprite || !picture->sprite->Name().starts_with("bush_")) continue;
            const Vector3 at = picture->GetTransform()->Position();
            const Ref<Collider> body = picture->GetComponent<Collider>();
            bushes.Add({picture->GetSceneObject()->Path(),
                        {at.x, at.z},
                        picture,
                        body && StopsTheKeeper(body) ? body : nullptr});
        }
        return bushes;
    }

    void WalkUpToTheBush(const PlacedBush& bush) {
        SCOPED_TRACE(Format("{} at ({}, {})", bush.name, bush.at.x, bush.at.y));
        EXPECT_TRUE(bush.body) << "a bush without a body";
        if (!bush.body) return;
        EmptyHandedAt(bush.at + Vector2{0, WALKED_FROM});
        WalkUntilStill({0, -1});
        EXPECT_GT(KeeperAt().z, bush.at.y) << "walked through it from the north, to " << KeeperAt().ToString();
        const Coverage hidden = HiddenOfTheKeeper(List<Ref<Renderer>>{bush.picture});
        EXPECT_LE(hidden.Share(), MOST_HIDDEN_BEHIND) << "from the north he stops at " << KeeperAt().ToString();
        EXPECT_LE(hidden.HeadShare(), MOST_OF_THE_HEAD_HIDDEN_BEHIND)
            << "from the north he stops at " << KeeperAt().ToString();
        EmptyHandedAt(bush.at + Vector2{-WALKED_FROM, 0.1f});
        Steer({1, 0});
        for (int frame = 0; frame < FRAMES_PER_SECOND; ++frame) {
            Step();
            ASSERT_FALSE(IsInTheLeaves(KeeperAt(), bush.at))
                << "walked into it from the west: " << KeeperAt().ToString();
        }
        Steer({0, 0});
    }
};

TEST_F(BushesPlayTest, EveryBushOfTheWorldStopsTheKeeperWithHisHeadOverItsLeaves) {
    constexpr int BUSHES_OF_THE_YARD_AND_THE_LANE = 30;
    SetDrawing(Drawing::On);
    int walkedUpTo = 0;
    for (const char* sceneId : {"RuinedTemple", "NorthRuinedTemple"}) {
        scene = sceneId;
        EmptyHandedAt({0, 0});
        // Among the fallen stones a short scene takes the keeper's steps over: the bush there is walked up to as any.
        if (const Ref<SceneObject> zone = Scenes::FindObject("FallenStones")) zone->SetActive(false);
        for (const PlacedBush& bush : BushesOfTheScene(sceneId)) {
            WalkUpToTheBush(bush);
            ++walkedUpTo;
        }
    }
    EXPECT_EQ(walkedUpTo, BUSHES_OF_THE_YARD_AND_THE_LANE);
}

INSTANTIATE_TEST_SUITE_P(StandsClearPlayTest, StandsClearShareTest, testing::Range(0, StandsClearPlayTest::SHARES));
INSTANTIATE_TEST_SUITE_P(StandsClearPlayTest, StandsClearSceneryTest, testing::Range(0, SCENERY_SHARES));

}  // namespace
}  // namespace hollowmere
