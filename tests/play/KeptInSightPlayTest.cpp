#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/hud/HUDKeepClear.h"
#include "support/game/StandsClearPlayTest.h"

namespace hollowmere {
namespace {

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

// Walked by the keys to either side wall of the cellar under the prison, near its front, its middle and its back, the
// keeper stops at the wall and is drawn inside the hall, never out over the wall's top into the dark beyond it.
TEST_F(KeptInSightPlayTest, InTheCellarTheKeeperStopsAtItsSideWallsAndStaysInsideThem) {
    constexpr float WEST_OF_THE_HALL = 86.0f;
    constexpr float EAST_OF_THE_HALL = 110.96f;
    constexpr float WALL = 0.24f;
    SetDrawing(Drawing::On);
    EmptyTheKeepersHands();
    for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
        ApplyScreenSize(screen.x, screen.y);
        for (const float z : {-2.5f, 0.5f, 3.5f}) {
            for (const float way : {-1.0f, 1.0f}) {
                SCOPED_TRACE(Format("{} along z {}, {}x{}", way < 0 ? "west" : "east", z, screen.x, screen.y));
                WaitForControl();
                PlacePlayer("Prison", {way < 0 ? 88.5f : 108.5f, 0, z}, "dungeons");
                Step(6);
                WaitForControl();
                WalkLooking({way, 0});
                ExpectInsideTheRoom("WestWall", "EastWall");
                EXPECT_GT(KeeperAt().x, WEST_OF_THE_HALL + WALL) << "in the west wall, at " << KeeperAt().ToString();
                EXPECT_LT(KeeperAt().x, EAST_OF_THE_HALL - WALL) << "in the east wall, at " << KeeperAt().ToString();
                ExpectNeverOutOfSight("up to the cellar's wall");
            }
        }
        Screenshot(Format("cellar_east_wall_{}", screen.x));
    }
}

// In the cellar's far corners the view stops at the walls; walked into either corner he is drawn clear of the day wheel
// and of the bars, which would otherwise stand over his head.
TEST_F(KeptInSightPlayTest, InTheCellarsFarCornersTheHudStandsClearOfTheKeeper) {
    SetDrawing(Drawing::On);
    EmptyTheKeepersHands();
    for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
        ApplyScreenSize(screen.x, screen.y);
        for (const float way : {-1.0f, 1.0f}) {
            SCOPED_TRACE(Format("the {} corner, {}x{}", way < 0 ? "north-west" : "north-east", screen.x, screen.y));
            WaitForControl();
            PlacePlayer("Prison", {way < 0 ? 88.5f : 108.5f, 0, 3.5f}, "dungeons");
            Step(6);
            WaitForControl();
            WalkLooking({way, 0});
            WalkLooking({0, 1});
            RunFor(0.5f);
            const std::optional<Rect> keeper = DrawnRectOf(FiguresOf(player->View()));
            ASSERT_TRUE(keeper);
            const std::vector<HUDPieceOnScreen> hud = HUDKeepClear::ShownWheelAndBars();
            ASSERT_EQ(hud.size(), 2u) << "the wheel and the bars are shown";
            for (const HUDPieceOnScreen& piece : hud) {
                EXPECT_FALSE(keeper->Overlaps(piece.area)) << "standing at " << KeeperAt().ToString() << ", drawn at "
                                                           << keeper->ToString() << " under " << piece.area.ToString();
            }
            worst = {};
        }
        Screenshot(Format("cellar_north_east_corner_{}", screen.x));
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
    // Stopped beside the gate's near post or its leaf, he stands clear of them: they cover no more than the edge of his
    // hand.
    constexpr float MOST_HIDDEN_BY_THE_POST = 0.02f;
    for (const Vector2Int screen : {Vector2Int{800, 600}, Vector2Int{1280, 720}}) {
        ApplyScreenSize(screen.x, screen.y);
        for (const float z : {99.45f, 99.65f, 99.9f, 100.1f, 100.4f, 101.2f}) {
            SCOPED_TRACE(Format("along z {}, {}x{}", z, screen.x, screen.y));
            WaitForControl();
            PlacePlayer("NorthRuinedTemple", {12.6f, 0, z}, "outdoor");
            Step(6);
            WaitForControl();
            WalkLooking({1, 0});
            Screenshot(Format("lane_gate_at_{}_{}", Math::ToInt(z * 100), screen.x));
            EXPECT_TRUE(AnswersTheKeeper(gate)) << "no hint at " << KeeperAt().ToString();
            EXPECT_LE(HiddenOfTheKeeper(FiguresOf(gate)).Share(), MOST_HIDDEN_BY_THE_POST)
                << "the gate covers him at " << KeeperAt().ToString();
            ExpectNeverOutOfSight("up to the gate");
        }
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
        EXPECT_LT(KeeperAt().x, gate->Data()->Position().x) << "got behind the gate, to " << KeeperAt().ToString();
        ExpectNeverOutOfSight("round the gate's end");
    }
}

// Walked by the keys up into the lane's north-east corner, between the fir and the fence where the woods begin, the
// keeper's head and shoulders still show.
TEST_F(KeptInSightPlayTest, InTheLanesNorthEastCornerHisHeadShowsOverTheWoods) {
    SetDrawing(Drawing::On);
    EmptyTheKeepersHands();
    struct Walk {
        const char* name;
        Vector3 from;
        std::vector<Vector2> keys;
    };
    const Walk walks[] = {
        {"up beside the fence", {14.0f, 0, 102.6f}, {{0, 1}}},
        {"up past the fir and east along the woods", {12.6f, 0, 102.6f}, {{0, 1}, {1, 0}}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        WaitForControl();
        PlacePlayer("NorthRuinedTemple", walk.from, "outdoor");
        Step(6);
        WaitForControl();
        for (const Vector2 keys : walk.keys) WalkLooking(keys);
        Screenshot(Format("lane_corner_{}", Math::ToInt(walk.from.x * 10)));
        ExpectNeverOutOfSight(walk.name);
    }
}

}  // namespace
}  // namespace hollowmere
