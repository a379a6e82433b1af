#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/definitions/WGODef.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "support/game/DrawnOver.h"
#include "support/game/WalkUpPlayTest.h"

namespace hollowmere {
namespace {

// A side the keeper walks in from: the keys that take him there, how far his body reaches past his feet, and how much
// of him the object may hide where he stops. In front of it, it hides nothing of him; beside it, level with its middle
// and so behind its front, no more than a third of him; behind it, no more than his legs and hips, so that his head
// and shoulders show over what he stands at.
struct Side {
    const char* name;
    Vector2 keys;
    float bodyReach;
    float mostHidden;
};

constexpr Side SIDES[] = {
    {"south", {0, 1}, WalkUpPlayTest::BODY_REACH_NORTH, 0.1f},
    {"north", {0, -1}, WalkUpPlayTest::BODY_REACH_SOUTH, 0.65f},
    {"west", {1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS, 0.35f},
    {"east", {-1, 0}, WalkUpPlayTest::BODY_REACH_SIDEWAYS, 0.35f},
};

// What hides the keeper rightly, as a house does that he walks behind.
struct HiddenOnPurpose {
    const char* object;
    const char* side;
    const char* reason;
};
constexpr HiddenOnPurpose HIDDEN_ON_PURPOSE[] = {
    {"mine_ore_coal_crafter", "north", "the mine's head frame stands taller than the keeper"},
    {"zombie_quarry", "north", "the quarry's crane stands taller than the keeper"},
    {"porter_station_carrier", "north", "the porters' post and its sign stand taller than the keeper"},
    {"cell_bars", "north", "the cell's bars stand taller than the keeper, who is seen between them"},
    {"cell_bars", "east", "the cell's bars stand taller than the keeper, who is seen between them"},
    {"rock_cliff", "north", "the cliff stands twice as tall as the keeper"},
    {"GameScene/Decoration/Hill", "east",
     "walked into the lane's hill from the east, he slides on round it into the wood behind the cellar's rock"},
    {"chapel", "north", "the chapel stands taller than the keeper: he walks behind it as behind a house"},
    {"well_upgrade", "north",
     "the improved well's roof stands taller than the keeper, and the garden bed behind it leaves no room for a body "
     "that reaches back as far as the roof would hide him"},
};

// What he is rightly seen through or round, standing behind it.
constexpr HiddenOnPurpose SEEN_ROUND_ON_PURPOSE[] = {
    {"alchemy_folio", "north", "the folio lies on a lectern of one post: he reads behind it, seen on both sides of it"},
    {"town_signboard", "north", "a board on one post: he stands behind it, seen on both sides of the post"},
    {"cargo_lift", "north",
     "the lift's frame is open under its beam, over which his head shows: his legs show through"},
    {"conveyor_power_source", "north", "his head and shoulders show over the rim: his legs show between the spokes"},
    {"fight_alarm_bell", "north", "his head shows over the bell's roof: below it he shows through the open frame"},
    {"fence_iron", "north", "his head and shoulders show over the iron fence, and the rest of him between its bars"},
};

bool IsSeenRoundOnPurpose(const std::string& object, const Side& side) {
    for (const HiddenOnPurpose& seen : SEEN_ROUND_ON_PURPOSE)
        if (object == seen.object && std::string_view(side.name) == seen.side) return true;
    return false;
}

bool IsHiddenOnPurpose(const std::string& object, const Side& side) {
    for (const HiddenOnPurpose& hidden : HIDDEN_ON_PURPOSE)
        if (object == hidden.object && std::string_view(side.name) == hidden.side) return true;
    return false;
}

// Where along a side he walks in: at its middle, or at either end, where the corner of his body meets the object's.
enum class Lane { Middle, OneEnd, OtherEnd };
constexpr Lane LANES[] = {Lane::Middle, Lane::OneEnd, Lane::OtherEnd};

const char* NameOf(Lane lane) {
    switch (lane) {
        case Lane::Middle: return "middle";
        case Lane::OneEnd: return "west or south end";
        case Lane::OtherEnd: return "east or north end";
    }
    return "";
}

// Of his pixels, those seen lower down than a part of the object's picture drawn over him: his boots under a table
// top, his chest between a roof and a log. More than a hand or a hat brim past an edge, and he stands inside the
// picture, whatever its share.
constexpr int MOST_SEEN_UNDER_COVER = 160;
// Of his head and shoulders, the share that may be hidden: a brim under an eave, but not the head behind a roof that
// he is seen through below.
constexpr float MOST_OF_THE_HEAD_HIDDEN = 0.35f;

constexpr float WALK_IN_FROM = 1.2f;
constexpr int MOST_WALK_FRAMES = 150;
constexpr int STILL_FRAMES = 8;
// Farther than this from the object where he stops, something else held him up.
constexpr float AT_IT = 0.1f;

// The keeper walked into every object of the shipped world from each side, by the keys: where he stops, his own picture
// stands beside, before or behind the object's, and not inside it. What the object's picture hides of him, drawn as
// the game draws it, is the measure, and where it hides him: a roof over his head, or a top over his middle with his
// boots seen below it. A body smaller than its picture lets him walk into the art.
class StandsClearPlayTest : public WalkUpPlayTest {
public:
    static constexpr int SHARES = 16;

protected:
    Vector3 At(Vector2 feet) const { return {feet.x, height, feet.y}; }

    bool IsFreeAt(Vector2 feet) const { return HasRoomAt(At(feet)); }

    // Where he starts: out from the side, at its middle or an end, or nothing where that spot is taken.
    std::optional<Vector2> StartFor(const Footprint& outline, const Side& side, Lane lane) const {
        const Vector2 middle = outline.Middle();
        const Vector2 half{(outline.east - outline.west) / 2, (outline.north - outline.south) / 2};
        const Vector2 out = -side.keys;
        const Vector2 along{std::abs(out.y), std::abs(out.x)};
        const float endward = lane == Lane::Middle ? 0.0f : (lane == Lane::OneEnd ? -1.0f : 1.0f);
        const Vector2 onTheSide =
            middle + Vector2{out.x * half.x, out.y * half.y} + Vector2{along.x * half.x, along.y * half.y} * endward;
        const Vector2 start = onTheSide + out * (side.bodyReach + WALK_IN_FROM);
        if (!IsFreeAt(start)) return std::nullopt;
        return start;
    }

    void WalkUntilStill(Vector2 keys) {
        Steer(keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        for (int frame = 0; frame < MOST_WALK_FRAMES && stillFrames < STILL_FRAMES; ++frame) {
            Step();
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
        }
        Steer({0, 0});
        RunFor(0.25f);
    }

    // What the picture draws over the keeper's own pixels. The candles' light that a stand of the chapel throws on
    // him changes a channel by less, but a picture of his own shade drawn over him in the dusk hides him all the same.
    Coverage HiddenOfTheKeeper(const List<Ref<Renderer>>& figures) {
        constexpr int LEAST_CHANGE = 32;
        constexpr bool SAME_SHADE_COVERS = true;
        const auto drawFrame = [this] {
            StepAndDraw();
            return Graphics::CaptureScreen();
        };
        return CoverageOf(FiguresOf(player->View()), figures, drawFrame, std::nullopt, LEAST_CHANGE, SAME_SHADE_COVERS);
    }

    Coverage HiddenOfTheKeeper(const Ref<Wgo>& view) { return HiddenOfTheKeeper(FiguresOf(view)); }

    // Something he walks into: a placed object, or a piece of the scenery.
    struct Walked {
        std::string id;
        std::string what;
        std::string path;  // a piece of scenery's place in its scene
        List<Ref<Renderer>> figures;
        Footprint outline;
        bool fades = false;  // a crown that fades while it hides him
    };

    // Whether the picture hides too much of him, or some of him with the rest seen below it.
    static bool SwallowsHim(const Walked& walked, const Side& side, const Coverage& hidden) {
        if (IsHiddenOnPurpose(walked.id, side) || IsHiddenOnPurpose(walked.path, side)) return false;
        if (hidden.Share() > side.mostHidden) return true;
        if (walked.fades || IsSeenRoundOnPurpose(walked.id, side)) return false;
        return hidden.seenUnderCover > MOST_SEEN_UNDER_COVER || hidden.HeadShare() > MOST_OF_THE_HEAD_HIDDEN;
    }

    // Walked in at an end, he may slide on round the corner: behind the thing he is judged as from behind.
    static const Side& SideHeStandsAt(const Footprint& outline, const Side& walkedFrom) {
        constexpr int NORTH = 1;
        return KeeperAt().z > outline.north ? SIDES[NORTH] : walkedFrom;
    }

    void WalkInto(const Walked& walked, const Side& side, Lane lane) {
        const std::optional<Vector2> start = StartFor(walked.outline, side, lane);
        if (!start) return;
        WaitForControl();
        PlacePlayer(scene, At(*start), "outdoor");
        Step(6);
        WaitForControl();
        WalkUntilStill(side.keys);
        if (DistanceTo(walked.outline) > AT_IT) return;
        ++walks;
        const Coverage hidden = HiddenOfTheKeeper(walked.figures);
        if (!SwallowsHim(walked, SideHeStandsAt(walked.outline, side), hidden)) return;
        Screenshot(Format("swallowed_{}_{}_{}_{}", walked.id, Math::ToInt(walked.outline.west * 10), side.name,
                          static_cast<int>(lane)));
        failures.push_back(Format(
            "{} from the {} ({}): {}% of the keeper hidden, {}% of his head and shoulders, {} of his pixels seen under "
            "it, where he stops at {}",
            walked.what, side.name, NameOf(lane), Math::ToInt(hidden.Share() * 100),
            Math::ToInt(hidden.HeadShare() * 100), hidden.seenUnderCover, KeeperAt().ToString()));
    }

    void WalkIntoEverySide(const Ref<WgoData>& record) {
        const Ref<Wgo> view = StreamIn(scene, record);
        if (!view || FiguresOf(view).IsEmpty()) return;
        EmptyTheKeepersHands();
        height = record->Position().y;
        const std::string what = Format("{} at {}", record->id, record->Position().ToString());
        // A door takes him through to its other side.
        if (SolidCollidersOf(view).IsEmpty() || IsAWayIn(record)) return;
        // A tree's crown fades where it hides him, and he is seen through it.
        const Walked walked{record->id, what, "", FiguresOf(view), OutlineOf(view), FadesOverTheKeeper(view)};
        for (const Side& side : SIDES)
            for (const Lane lane : LANES) WalkInto(walked, side, lane);
    }

    // The scenery of the world's scenes that stands in his way: the pieces with a picture and a body of their own,
    // outside any placed object.
    static List<Ref<Collider>> SolidScenery() {
        List<Ref<Collider>> scenery;
        for (const Ref<Collider>& collider : Scenes::FindComponents<Collider>()) {
            if (!StopsTheKeeper(collider) || collider->GetComponentInParent<Wgo>()) continue;
            if (FiguresOf(collider).IsEmpty()) continue;
            scenery.Add(collider);
        }
        return scenery;
    }

    void WalkIntoTheScenery(const Ref<Collider>& piece) {
        const Ref<GameScene> itsScene = piece->GetComponentInParent<GameScene>();
        if (!itsScene) return;
        scene = itsScene->Id();
        const Ref<SpriteRenderer> picture = piece->GetComponent<SpriteRenderer>();
        const std::string id = picture && picture->sprite ? picture->sprite->Name() : piece->GetSceneObject()->Path();
        const Vector3 at = piece->GetTransform()->Position();
        height = at.y;
        const std::string path = piece->GetSceneObject()->Path();
        const Walked walked{id, Format("{} ({}) at {}", path, id, at.ToString()), path, FiguresOf(piece),
                            Footprint::Of(piece->GetBounds())};
        for (const Side& side : SIDES)
            for (const Lane lane : LANES) WalkInto(walked, side, lane);
    }

    void WalkIntoShare(int share) {
        SetDrawing(Drawing::On);
        for (const auto& [sceneId, record] : PlacedShare(share, SHARES)) {
            scene = sceneId;
            WalkIntoEverySide(record);
        }
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
        EXPECT_GT(walks, 0);
    }

    static bool FadesOverTheKeeper(const Ref<Wgo>& view) {
        return view->GetComponentsInChildren<Collider>().Any([](const Ref<Collider>& collider) {
            return collider->Layer() == Object3DTransparencyOccluder::OCCLUDER_LAYER;
        });
    }

    void EmptyHandedAt(Vector2 feet) {
        EmptyTheKeepersHands();
        WaitForControl();
        PlacePlayer(scene, At(feet), "outdoor");
        Step(6);
        WaitForControl();
    }

    // The placed object a spot names, streamed in, or none where it names a piece of scenery.
    Ref<Wgo> StationOrNone(const auto& spot) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(spot.object);
        return record ? StreamIn(scene, record) : nullptr;
    }

    // The picture of the piece of scenery that a spot names, by its sprite and where it stands.
    List<Ref<Renderer>> SceneryPictureAt(const auto& spot) {
        constexpr float SAME_SPOT = 0.05f;
        PlacePlayer(scene, At(spot.at), "outdoor");
        Step(6);
        List<Ref<Renderer>> pictures;
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            const Vector3 its = picture->GetTransform()->Position();
            const bool isIt = picture->sprite && picture->sprite->Name() == spot.object;
            if (isIt && Vector2::Distance({its.x, its.z}, spot.at) < SAME_SPOT) pictures.Add(picture);
        }
        return pictures;
    }

    static bool IsAWayIn(const Ref<WgoData>& record) {
        const Ref<WGODef> definition = record->Definition();
        return definition && !definition->teleportDestinationWgoIds.IsEmpty();
    }

    std::string scene;
    float height = 0;
    int walks = 0;
    std::vector<std::string> failures;
};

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

// Spots of the yard where the keeper was found swallowed by a picture: behind the well and a bush, and inside a bush
// walked into from its side.
struct SwallowingSpot {
    const char* name;
    const char* object;  // a placed object's id, or the sprite of a piece of scenery standing at `at`
    Vector2 at;
    Vector2 start;
    Vector2 keys;
};
constexpr SwallowingSpot BEHIND_TALL_PICTURES[] = {
    {"behind the well", "well", {7.5f, 6.5f}, {7.48f, 9.0f}, {0, -1}},
    {"behind a red bush", "bush_red", {18.94f, 15.13f}, {19.03f, 16.35f}, {0, -1}},
};
constexpr SwallowingSpot INTO_A_BUSH_FROM_THE_WEST{
    "into a red bush from the west", "bush_red", {18.94f, 15.13f}, {17.25f, 15.25f}, {1, 0}};

TEST_F(StandsClearPlayTest, BehindTheWellOrABushHisHeadAndShouldersShowAndNoBushIsWalkedInto) {
    // Of him, what a thing he stands close behind may hide: his legs, never his chest.
    constexpr float MOST_HIDDEN_BEHIND = 0.35f;
    constexpr float MOST_OF_THE_HEAD_HIDDEN_BEHIND = 0.1f;
    constexpr float HALF_A_BUSH = 0.4f;
    SetDrawing(Drawing::On);
    scene = "RuinedTemple";
    for (const SwallowingSpot& spot : BEHIND_TALL_PICTURES) {
        SCOPED_TRACE(spot.name);
        const Ref<Wgo> station = StationOrNone(spot);
        const List<Ref<Renderer>> figures = station ? FiguresOf(station) : SceneryPictureAt(spot);
        ASSERT_FALSE(figures.IsEmpty());
        EmptyHandedAt(spot.start);
        WalkUntilStill(spot.keys);
        EXPECT_GT(KeeperAt().z, spot.at.y) << "nothing stopped him: " << KeeperAt().ToString();
        const Coverage hidden = HiddenOfTheKeeper(figures);
        EXPECT_LE(hidden.Share(), MOST_HIDDEN_BEHIND) << "stops at " << KeeperAt().ToString();
        EXPECT_LE(hidden.HeadShare(), MOST_OF_THE_HEAD_HIDDEN_BEHIND) << "stops at " << KeeperAt().ToString();
        if (station) EXPECT_TRUE(AnswersTheKeeper(station)) << "stops at " << KeeperAt().ToString();
    }
    // Walked into from its side, he stops at the bush or slides round it, but never stands in its leaves.
    const SwallowingSpot& bush = INTO_A_BUSH_FROM_THE_WEST;
    ASSERT_FALSE(SceneryPictureAt(bush).IsEmpty());
    EmptyHandedAt(bush.start);
    Steer(bush.keys);
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
        Step();
        const Vector3 at = KeeperAt();
        const bool inTheLeaves = std::abs(at.x - bush.at.x) < HALF_A_BUSH - BODY_REACH_SIDEWAYS &&
                                 at.z > bush.at.y - BODY_REACH_NORTH && at.z < bush.at.y + HALF_A_BUSH;
        ASSERT_FALSE(inTheLeaves) << "walked into the bush: " << at.ToString();
    }
    Steer({0, 0});
}

// A walk by the keys through a room or along a lane, and what the player sees of the keeper on the way.
class KeptInSightPlayTest : public StandsClearPlayTest {
protected:
    static constexpr int FRAMES_BETWEEN_LOOKS = 6;

    // Every picture that stands near the keeper but his own and what lies flat on the ground: the scenery's, and
    // the placed objects' whole, their meshes among them.
    List<Ref<Renderer>> EverythingNearTheKeeper() const {
        constexpr float NEAR = 2.5f;
        const Vector3 feet = KeeperAt();
        const auto isNear = [&](Vector3 at) {
            return std::abs(at.x - feet.x) <= NEAR && std::abs(at.z - feet.z) <= NEAR;
        };
        List<Ref<Renderer>> others;
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && isNear(view->Data()->Position())) others.AddRange(FiguresOf(view));
        }
        for (const Ref<SpriteRenderer>& picture : Scenes::FindComponents<SpriteRenderer>()) {
            if (!picture->IsActiveAndEnabled() || !isNear(picture->GetTransform()->Position())) continue;
            if (picture->GetComponentInParent<Wgo>() || picture->GetComponentInParent<PlayerView>()) continue;
            if (!picture->sprite || IsShadowPicture(*picture) || picture->pose == SpritePose::Ground) continue;
            others.Add(picture);
        }
        return others;
    }

    // Holds the keys until he stands still, looking every few frames at how much of him the rest of the world hides;
    // what hides him most is kept in `worst`.
    void WalkLooking(Vector2 keys) {
        Steer(keys);
        Vector3 last = KeeperAt();
        int stillFrames = 0;
        for (int frame = 0; frame < 4 * MOST_WALK_FRAMES && stillFrames < STILL_FRAMES; ++frame) {
            Step();
            const Vector3 now = KeeperAt();
            stillFrames = Vector3::Distance(now, last) < 0.002f ? stillFrames + 1 : 0;
            last = now;
            if (frame % FRAMES_BETWEEN_LOOKS == 0) Look();
        }
        Steer({0, 0});
        RunFor(0.25f);
        Look();
    }

    void Look() {
        const Coverage hidden = HiddenOfTheKeeper(EverythingNearTheKeeper());
        if (hidden.Share() <= worst.Share() && hidden.HeadShare() <= worst.HeadShare()) return;
        worst = hidden;
        worstAt = KeeperAt();
    }

    // Behind what he walks past, his head and shoulders still show.
    void ExpectNeverOutOfSight(const char* walk) {
        constexpr float MOST_HIDDEN = 0.65f;
        EXPECT_LE(worst.Share(), MOST_HIDDEN)
            << walk << ": " << Math::ToInt(worst.Share() * 100) << "% of the keeper hidden at " << worstAt.ToString();
        EXPECT_LE(worst.HeadShare(), MOST_OF_THE_HEAD_HIDDEN)
            << walk << ": " << Math::ToInt(worst.HeadShare() * 100) << "% of his head and shoulders hidden at "
            << worstAt.ToString();
        worst = {};
    }

    static Rect OnScreen(const Ref<SpriteRenderer>& picture) {
        const Bounds bounds = picture->GetBounds();
        const Vector3 low = CameraSystem::WorldToScreenPoint(bounds.Min());
        const Vector3 high = CameraSystem::WorldToScreenPoint(bounds.Max());
        const Rect whole = Rect::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                            {std::max(low.x, high.x), std::max(low.y, high.y)});
        const Rect share = picture->sprite->VisibleShare();
        return {whole.x + share.x * whole.width, whole.y + share.y * whole.height, share.width * whole.width,
                share.height * whole.height};
    }

    static std::optional<Rect> DrawnRectOf(const List<Ref<Renderer>>& figures) {
        std::optional<Rect> drawn;
        for (const Ref<Renderer>& figure : figures) {
            const Ref<SpriteRenderer> picture = As<SpriteRenderer>(figure);
            if (!picture) continue;
            drawn = drawn ? drawn->Union(OnScreen(picture)) : OnScreen(picture);
        }
        return drawn;
    }

    // The keeper is drawn between the outer edges of the room's side walls, never out over the dark beyond them.
    void ExpectInsideTheRoom(std::string_view westWall, std::string_view eastWall) {
        const auto wallFigures = [](std::string_view name) {
            const Ref<SceneObject> wall =
                Scenes::FindComponents<Transform>()
                    .Find([&](const Ref<Transform>& part) { return part->GetSceneObject()->Name() == name; })
                    ->GetSceneObject();
            return FiguresOf(wall->GetTransform());
        };
        const std::optional<Rect> west = DrawnRectOf(wallFigures(westWall));
        const std::optional<Rect> east = DrawnRectOf(wallFigures(eastWall));
        const std::optional<Rect> keeper = DrawnRectOf(FiguresOf(player->View()));
        ASSERT_TRUE(west && east && keeper);
        EXPECT_GE(keeper->x, west->x) << "drawn out past the west wall, standing at " << KeeperAt().ToString();
        EXPECT_LE(keeper->x + keeper->width, east->x + east->width)
            << "drawn out past the east wall, standing at " << KeeperAt().ToString();
    }

    Coverage worst;
    Vector3 worstAt;
};

// Come in at the chapel's door, the keeper walks by the keys along the nave's back wall, and up its east side and back
// along the wall: nothing there hides him out of sight, and he stays inside the nave's picture.
TEST_F(KeptInSightPlayTest, InTheChapelsNaveTheKeeperIsNeverHiddenNorDrawnOutsideItsWalls) {
    constexpr Vector3 INSIDE_THE_DOOR{-83.6f, 0, -75.75f};
    constexpr Vector3 BY_THE_EAST_WALL{-76.0f, 0, -78.0f};
    SetDrawing(Drawing::On);
    EmptyTheKeepersHands();
    const Ref<Wgo> boxView = StreamIn("RuinedTemple", MainGame::GetWorldData()->GetWgoData("donation_box"));
    ASSERT_TRUE(boxView);
    const Vector3 boxAt = boxView->Data()->Position();
    // Where its picture stands: as wide as the box, on the box's own line.
    const Footprint box{boxAt.x - 0.24f, boxAt.x + 0.24f, boxAt.z, boxAt.z};
    struct Walk {
        const char* name;
        Vector3 from;
        std::vector<Vector2> keys;
    };
    const Walk walks[] = {
        {"from the door east along the back wall", INSIDE_THE_DOOR, {{1, 0}}},
        {"from the door west", INSIDE_THE_DOOR, {{-1, 0}}},
        {"up the east wall and west along the back wall", BY_THE_EAST_WALL, {{1, 0}, {0, 1}, {-1, 0}}},
    };
    for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
        ApplyScreenSize(screen.x, screen.y);
        for (const Walk& walk : walks) {
            SCOPED_TRACE(Format("{}, {}x{}", walk.name, screen.x, screen.y));
            WaitForControl();
            PlacePlayer("RuinedTemple", walk.from, "indoor");
            Step(6);
            WaitForControl();
            for (const Vector2 keys : walk.keys) {
                WalkLooking(keys);
                ExpectInsideTheRoom("ChapelWestWall", "ChapelEastWall");
                // The donation box on its post hides him whole from behind.
                EXPECT_FALSE(KeeperAt().x > box.west && KeeperAt().x < box.east && KeeperAt().z > box.north)
                    << "stands behind the donation box, at " << KeeperAt().ToString();
            }
            Screenshot(Format("nave_{}_{}", screen.x, Math::ToInt(KeeperAt().x * 10)));
            ExpectNeverOutOfSight(walk.name);
        }
    }
}

// Come down the lane by the keys to its east gate, the keeper stops at the gate in sight, with its hint over him, and
// walked round the gate's end he finds no way on behind it and nothing there that swallows him.
TEST_F(KeptInSightPlayTest, AtTheLanesEastGateTheKeeperStaysInSightAndOnTheLane) {
    SetDrawing(Drawing::On);
    EmptyTheKeepersHands();
    const Ref<Wgo> gate = StreamIn("NorthRuinedTemple", MainGame::GetWorldData()->GetWgoData("lane_east_gate"));
    ASSERT_TRUE(gate);
    const Footprint outline = OutlineOf(gate);
    for (const float z : {99.65f, 100.4f, 101.2f}) {
        SCOPED_TRACE(Format("along z {}", z));
        WaitForControl();
        PlacePlayer("NorthRuinedTemple", {12.6f, 0, z}, "outdoor");
        Step(6);
        WaitForControl();
        WalkLooking({1, 0});
        Screenshot(Format("lane_gate_at_{}", Math::ToInt(z * 100)));
        EXPECT_TRUE(AnswersTheKeeper(gate)) << "no hint at " << KeeperAt().ToString();
        ExpectNeverOutOfSight("up to the gate");
    }
    // Just past either end of the gate, he walks on east as if round it.
    constexpr float PAST_THE_END = 0.5f;
    for (const float way : {-1.0f, 1.0f}) {
        SCOPED_TRACE(way < 0 ? "round its south end" : "round its north end");
        const float z = way < 0 ? outline.south - PAST_THE_END : outline.north + PAST_THE_END;
        WaitForControl();
        PlacePlayer("NorthRuinedTemple", {outline.west - 0.6f, 0, z}, "outdoor");
        Step(6);
        WaitForControl();
        WalkLooking({1, 0});
        Screenshot(Format("lane_gate_{}", way < 0 ? "south" : "north"));
        EXPECT_LT(KeeperAt().x, outline.west) << "got behind the gate, to " << KeeperAt().ToString();
        ExpectNeverOutOfSight("round the gate's end");
    }
}

INSTANTIATE_TEST_SUITE_P(StandsClearPlayTest, StandsClearShareTest, testing::Range(0, StandsClearPlayTest::SHARES));
INSTANTIATE_TEST_SUITE_P(StandsClearPlayTest, StandsClearSceneryTest, testing::Range(0, SCENERY_SHARES));

}  // namespace
}  // namespace hollowmere
