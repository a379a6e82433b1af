/*
 * Plays the game through its camera system and checks which controller steers the view, where it
 * looks and how large the world is drawn. Each test starts a game and lifts the fade first, since
 * the helpers reach into the running game's player and cameras. Tests then move the player, change
 * the screen or open the credits, and let frames run so the view can settle. Known world points
 * are projected onto the view and compared with where they should appear. Two parameterized
 * fixtures repeat this for several screen sizes, graphics tiers and rooms.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/CreditsCameraController.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/rendering/decals/SortedDecals.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

// The accessors below look their object up at each call and keep nothing, so they stay right when
// a test returns to the menu and loads a game again. They follow pointers without checking them,
// so a game must be running.
class CameraPlayTest : public GamePlayTest {
protected:
    static Ref<CameraSystem> Cameras() { return CameraSystem::Instance(); }
    static Ref<Camera> WorldCamera() { return Cameras()->WorldCamera(); }
    static Ref<Transform> PlayerView() { return MainGame::GetPlayerController()->View()->GetTransform(); }
    // Gives a place as a share of the view: x runs from 0 at the left to 1 at the right, y from 0
    // at the bottom to 1 at the top. A point out of sight falls outside that range, which the wall
    // checks rely on.
    static Vector3 OnView(Vector3 point) { return WorldCamera()->WorldToViewportPoint(point); }

    // The entry scene has no art of its own yet: a patch of grass, two trees and a villager round the player.
    static void LayOutASetAround(Vector3 centre) {
        constexpr float TILE = 0.96f;
        // 15 columns by 9 rows of tiles, centred on the given point: 14.4 by 8.64 world units.
        for (int x = -7; x <= 7; ++x) {
            for (int z = -4; z <= 4; ++z) {
                // The remainder is taken before 1 is added, so the number stays within 1 to 4. At
                // x = -7, z = -4 the sum is -11, and 11 % 4 + 1 gives ground_grass_4. Abs is
                // needed because a negative sum would leave a negative remainder.
                const std::string tile = Format("ground_grass_{0}", 1 + Math::Abs(x + z) % 4);
                Place(tile, centre + Vector3(x * TILE, 0, z * TILE), SpritePose::Ground);
            }
        }
        Place("tree_oak_green", centre + Vector3(-1.6f, 0, 0.8f), SpritePose::Upright);
        Place("tree_oak_red", centre + Vector3(2.2f, 0, 1.4f), SpritePose::Upright);
        const Ref<SceneObject> rope = Instantiate(Assets::Load<SceneObject>("decoration/rope"));
        rope->GetTransform()->SetPosition(centre + Vector3(-3.5f, 1.2f, -1.5f));
        // The three parts go to the very same point, so that together they form one figure.
        for (const char* part : {"2001_bdy_idle_down_01", "2001_hed_idle_down_01", "2001_arm_idle_down_01"}) {
            Place(part, centre + Vector3(0.9f, 0, -0.3f), SpritePose::Upright);
        }
    }

    static void Place(const std::string& spriteName, Vector3 position, SpritePose pose) {
        const Ref<SceneObject> object = New<SceneObject>(spriteName);
        object->GetTransform()->SetPosition(position);
        const Ref<SpriteRenderer> renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Find(spriteName);
        renderer->pose = pose;
        // Unlit keeps the sprite's own colours whatever the time of day, so the set stays visible
        // in the screenshots.
        renderer->SetSharedMaterial(Material::Unlit());
    }

    // A new game waits behind a black screen for its opening script, which lifts the fade.
    void StartAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(1);
    }
};

TEST_F(CameraPlayTest, InAGameTheCameraFollowsThePlayerAtTheGamesPitchAndScale) {
    StartAndLiftTheFade();
    LayOutASetAround(PlayerView()->Position());

    const Ref<CameraController> active = Cameras()->ActiveCameraController();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetCameraType(), CameraType::Main);
    // Compares the transform itself, not its position: the camera must be tied to the player's
    // view, not merely stand where he stands.
    EXPECT_EQ(active->Target(), PlayerView());
    EXPECT_NEAR(WorldCamera()->GetTransform()->Rotation().EulerAngles().x, 53.13f, 0.01f);
    // The orthographic size is half the view's height in world units. At 720 pixels it is 3.6, so
    // 7.2 units fill the height at 100 pixels each.
    EXPECT_FLOAT_EQ(WorldCamera()->orthographicSize, Screen::Height() / 200.0f) << "a world unit is 100 pixels high";

    const Vector3 centre = WorldCamera()->WorldToViewportPoint(PlayerView()->Position());
    EXPECT_NEAR(centre.x, 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, 0.5f, 0.01f);
    Screenshot("camera_follows_player");
}

TEST_F(CameraPlayTest, TheCreditsCameraTakesOverWhereTheMainCameraLookedAndHandsBack) {
    StartAndLiftTheFade();
    const Vector3 start = PlayerView()->Position();
    // A bare window, made by hand without any credits in it. The hand-over must work even so, and
    // the log then reports that the first credits element is missing.
    const Ref<UICreditsWindow> window = New<SceneObject>("Credits")->AddComponent<UICreditsWindow>();

    CreditsCameraController::TryEnable(window);
    const Ref<CameraController> credits = Cameras()->ActiveCameraController();
    EXPECT_EQ(credits->GetCameraType(), CameraType::Credits);
    // The credits camera has to begin at the point the main camera was following, or the picture
    // would jump at the switch.
    EXPECT_EQ(credits->GetVirtualCamera()->follow->Position(), start);
    EXPECT_TRUE(credits->GetComponent<CreditsCameraController>()->IsActive());
    RunFor(0.5f);

    CreditsCameraController::TryDisable();
    const Ref<CameraController> main = Cameras()->ActiveCameraController();
    EXPECT_EQ(main->GetCameraType(), CameraType::Main);
    EXPECT_EQ(main->GetVirtualCamera()->follow->Position(), start);
    // The follower component must stop as well as the controller, or it would go on working after
    // the main camera is back.
    EXPECT_FALSE(credits->GetComponent<CreditsCameraController>()->IsActive());
    EXPECT_TRUE(log.Contains("first credits element is not found"));
    // The search for the tower's point must succeed even though the window has no credits to show.
    EXPECT_FALSE(log.Contains("GD point [gd_astrologer_tower_blackout] is not found"));
}

TEST_F(CameraPlayTest, AScriptFliesTheCameraShakesItAndPlaysACameraMoveGoingOnAfterEach) {
    StartAndLiftTheFade();
    const Ref<CameraController> camera = Cameras()->ActiveCameraController();
    int flown = 0;
    int shaken = 0;
    int animated = 0;

    // The callbacks capture the counters by reference, so the counters have to outlive every move
    // started here. Each step begins only after the previous one has reported its end.
    camera->SetPosition({4, 0, 3}, 1, {Unowned, [&] { ++flown; }});
    RunUntil([&] { return flown > 0; }, 2);
    EXPECT_EQ(camera->GetVirtualCamera()->follow->Position(), Vector3(4, 0, 3));

    camera->ShakeCamera(CameraNoiseType::Shake, 0.5f, 0.1f, 1, {Unowned, [&] { ++shaken; }});
    RunUntil([&] { return shaken > 0; }, 2);

    const Ref<MainCamera> world = Cameras()->GetMainCamera();
    // Taken before the animation starts, because the zoom changes this value and must bring it
    // back exactly.
    const float size = WorldCamera()->orthographicSize;
    world->PlayAnimation("camera_zoom_out_in", {Unowned, [&] { ++animated; }});
    RunFor(1.5f);
    // Looks in the middle of the animation: without this, a clip that never zoomed would still
    // pass the check of the final size.
    EXPECT_GT(WorldCamera()->orthographicSize, size * 1.2f);
    RunUntil([&] { return animated > 0; }, 5);
    EXPECT_FALSE(world->IsFreeCamera());
    EXPECT_FLOAT_EQ(WorldCamera()->orthographicSize, size);

    RunFor(1);
    // Each wait above ends at its first callback, so a total of 3 after one more second means that
    // none of them fired a second time.
    EXPECT_EQ(flown + shaken + animated, 3);
}

TEST_F(CameraPlayTest, FightDecalsLieFlatAndStackOverEachOther) {
    StartAndLiftTheFade();
    // One grid is shared by the three collections, so its count covers the decals of all kinds: 3
    // kinds of 3 make 9.
    const Ref<SortedDecals> grid = New<SortedDecals>();
    const Vector3 centre = PlayerView()->Position() + Vector3(-2, 0, -1.2f);
    int offset = 0;
    const std::pair<const char*, DecalLayerBand> KINDS[] = {
        {"blood", DecalLayerBand::Blood}, {"bones", DecalLayerBand::Gore}, {"guts", DecalLayerBand::Guts}};
    for (const auto& [kind, band] : KINDS) {
        const Ref<GroundDecalsCollection> collection =
            Instantiate(Assets::Load<SceneObject>(Format("fights/decals/{0}_decals", kind)))
                ->GetComponent<GroundDecalsCollection>();
        // The grid and the band are set before the first decal is spawned, so that each decal is
        // entered in the shared grid under its own kind's layer.
        collection->SetSortedDecals(grid);
        collection->SetLayerBand(band);
        for (int i = 0; i < 3; ++i) {
            // Each decal lies 0.7 to the right of the last and 0.35 deeper. The kinds start 2
            // units apart, so the third kind's decals stand at 4, 4.7 and 5.4 from the centre.
            collection->SpawnDecal(centre + Vector3(offset + 0.7f * i, 0, 0.35f * i), Direction::Right, "");
        }
        offset += 2;
    }
    RunFor(1);
    Screenshot("fight_decals");
    EXPECT_EQ(grid->Count(), 9);
}

TEST_F(CameraPlayTest, TheWorldScrollsWithTheEndCreditsOnceTheyReachTheTower) {
    StartAndLiftTheFade();
    const Ref<UICreditsWindow> window = MireUI::GetWindow<UICreditsWindow>();
    window->OpenAfterGameComplete(true, {});
    const Ref<CameraController> credits = Cameras()->GetCameraController(CameraType::Credits);
    const Ref<CreditsCameraController> follower = credits->GetComponent<CreditsCameraController>();
    // The follower is active as soon as the window opens, but it moves the world only from the
    // moment it sticks.
    ASSERT_TRUE(follower->IsActive());
    EXPECT_EQ(Cameras()->ActiveCameraController(), credits);

    // The offset is read at the moment of contact, so the later comparison measures only the
    // scrolling that comes after it.
    RunUntil([&] { return follower->IsSticking(); }, 60);
    const float atContact = credits->CameraSpaceOffset().y;
    RunFor(3);
    // The credits rise, so the world follows them up the screen: the camera moves down.
    EXPECT_LT(credits->CameraSpaceOffset().y, atContact - 0.1f);
    Screenshot("credits_scroll_world");

    window->Close();
    EXPECT_EQ(Cameras()->ActiveCameraController()->GetCameraType(), CameraType::Main);
    // Closing must also clear the scrolled offset, or the next use of this camera would start out
    // shifted.
    EXPECT_EQ(credits->CameraSpaceOffset(), Vector3());
}

// Where the view's centre meets the ground.
Vector3 GroundUnderCamera(const Ref<Camera>& camera) {
    // Follows the ray until its height is 0. From height 8 with a direction y of -0.8, it takes 10
    // lengths. The camera must not look level, as the division would then be by zero.
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

// Tells whether a value is a whole number of steps, within a hundredth of a step to allow for
// float error. With a step of 0.0125, 0.0375 is 3 steps and passes, while 0.03 is 2.4 steps and
// fails.
bool IsOnGrid(float value, float step) {
    const float steps = value / step;
    return Math::Abs(steps - Math::Round(steps)) < 1e-2f;
}

TEST_F(CameraPlayTest, AWalkingPlayerIsFollowedOnWholeScreenPixels) {
    StartAndLiftTheFade();
    PlacePlayerInTheYard();
    RunFor(1.5f);
    // On the high tier the world is drawn straight to an ordinary screen, so the pixels checked
    // here are the screen's own and not those of a smaller target.
    GameSettings::Instance()->graphicsTier = GraphicsTier::High;
    GameSettings::Instance()->ApplyGraphicsTier(false);
    LayOutASetAround(PlayerView()->Position());
    const Ref<Transform> player = MainGame::GetPlayerController()->GetTransform();
    const Vector3 start = player->Position();

    for (int frame = 1; frame <= 90; ++frame) {
        // Each position is worked out from the start rather than added to the last, so no rounding
        // error builds up over the 90 frames.
        player->SetPosition(start + Vector3(1.3f, 0, 0.7f) * (frame * FRAME_SECONDS));
        Step();
        const Vector3 ground = GroundUnderCamera(WorldCamera());
        // A screen pixel is 0.01 world units. Ground depth is foreshortened by the sine of the
        // 53.13 degree pitch, 0.8, so one pixel upwards covers 0.01 / 0.8 = 0.0125 along z.
        ASSERT_TRUE(IsOnGrid(ground.x, 0.01f) && IsOnGrid(ground.z, 0.0125f))
            << "frame " << frame << ": " << Format("{0}", ground);
    }
    RunFor(2);
    // At rest the view may still be off by the rounding to a pixel, so the limit is a little above
    // one step in either direction.
    EXPECT_LT(Vector3::Distance(GroundUnderCamera(WorldCamera()), PlayerView()->Position()), 0.02f);
    Screenshot("camera_after_walk");
}

// One screen setup and the view expected from it. The suffix tells apart resolution rows of equal
// width and height, and orthographicSize is half the expected view height in world units.
struct ScreenCase {
    int width;
    int height;
    const char* suffix;
    GraphicsTier tier;
    float orthographicSize;
    Vector2Int worldTarget;  // 0 by 0 when the world is drawn straight to the screen
};

// GoogleTest finds this by the argument's type and uses it in failure messages, instead of dumping
// the struct's bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class CameraScreenTest : public CameraPlayTest, public testing::WithParamInterface<ScreenCase> {
protected:
    // Brings the screen to a case's setup in order: the window is resized and given two frames
    // first, then the matching resolution row and the tier are chosen, and only then are both
    // applied. The last half second lets the camera take up the new size.
    void ApplyScreen(const ScreenCase& screen) {
        const Ref<GameSettings> settings = GameSettings::Instance();
        settings->screenMode = ScreenMode::Windowed;
        Screen::SetResolution(screen.width, screen.height, FullScreenMode::Windowed);
        Step(2);
        settings->resolutionConfig = ResolutionConfig::HardcodedResolutions().Find([&](const auto& row) {
            return row->width == screen.width && row->height == screen.height &&
                   row->customAdditinalString == screen.suffix;
        });
        settings->graphicsTier = screen.tier;
        settings->ApplyGraphicsTier(false);
        settings->ApplyGraphicSettings(false);
        RunFor(0.5f);
    }
};

TEST_P(CameraScreenTest, TheWorldKeepsItsScaleAndWidgetsStayOnTheirObjects) {
    const ScreenCase screen = GetParam();
    StartAndLiftTheFade();
    // Out of doors, where the view follows the player freely: the prison hall he wakes in holds it at its walls.
    PlacePlayerInTheYard();
    RunFor(1.5f);
    LayOutASetAround(PlayerView()->Position());
    ApplyScreen(screen);

    EXPECT_EQ(Screen::Width(), screen.width);
    EXPECT_NEAR(WorldCamera()->orthographicSize, screen.orthographicSize, 1e-4f);
    const Ref<RenderTexture> target = WorldCamera()->targetTexture;
    // No render target counts as size 0 by 0, which matches the empty worldTarget of the cases
    // drawn straight to the screen.
    EXPECT_EQ(target ? target->Size() : Vector2Int(), screen.worldTarget);

    // A widget over the player sits in the middle of the screen; but for the cheap renderer's stretched picture,
    // on a whole pixel plus the quarter.
    const Vector3 anchor = CameraSystem::WorldToScreenPoint(PlayerView()->Position());
    // The tolerance is half a percent of the screen: 6.4 pixels across and 3.6 up at 1280x720.
    EXPECT_NEAR(anchor.x, screen.width / 2.0f, screen.width / 200.0f);
    EXPECT_NEAR(anchor.y, screen.height / 2.0f, screen.height / 200.0f);
    if (screen.tier == GraphicsTier::High) EXPECT_FLOAT_EQ(anchor.x - Math::Floor(anchor.x), 0.25f);
    Screenshot(Format("camera_{0}x{1}{2}_{3}", screen.width, screen.height, screen.suffix, screen.tier));
}

// The sizes follow from the target's height: the high tier draws 100 pixels to a world unit, so
// 964 / 200 = 4.82, and the lowest tier draws 50, so 480 / 100 = 4.8.
INSTANTIATE_TEST_SUITE_P(Screens, CameraScreenTest,
                         testing::Values(ScreenCase{1280, 720, "", GraphicsTier::High, 3.6f, {}},
                                         ScreenCase{1280, 720, "", GraphicsTier::Lowest, 3.6f, {640, 360}},
                                         ScreenCase{1920, 1080, "", GraphicsTier::High, 5.4f, {}},
                                         ScreenCase{1920, 1080, "", GraphicsTier::Lowest, 5.4f, {960, 540}},
                                         ScreenCase{2560, 1440, "(x3)", GraphicsTier::High, 4.82f, {1712, 964}},
                                         ScreenCase{2560, 1440, "(x3)", GraphicsTier::Lowest, 4.8f, {853, 480}}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             const ScreenCase& screen = info.param;
                             // Test names may hold only letters, digits and underscores, so the
                             // brackets of "(x3)" cannot be used as they are.
                             const std::string variant = screen.suffix[0] ? "_x3" : "";
                             return Format("{0}x{1}{2}_{3}", screen.width, screen.height, variant, screen.tier);
                         });

// The hut is narrower than the view at both sizes; its floor and far wall are deeper than the view at 1280x720.
class CameraRoomTest : public CameraPlayTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // The hut is 7.68 units wide. At 100 pixels to a unit it takes 0.6 of the view at 1280 pixels
    // and 0.4 at 1920.
    static constexpr float HUT_WEST = -99.5f;
    static constexpr float HUT_EAST = -91.82f;
    static constexpr float HUT_FAR = -75.5f;
    // The far wall's top, 80 art pixels above its foot, is seen where the ground this far beyond it lies.
    static constexpr float FAR_WALL_DEPTH = 2;
    // From here to the far wall's top is 9.475 units of ground, or 7.58 on the view after the 0.8
    // foreshortening. That is more than the 7.2 seen at 720 pixels and less than the 10.8 seen at
    // 1080.
    static constexpr float NEAR_WALL_CAP = -82.975f;
};

TEST_P(CameraRoomTest, ASmallRoomStaysInTheMiddleOfTheViewWhereverTheKeeperStandsInIt) {
    StartAndLiftTheFade();
    ApplyScreenSize(GetParam().x, GetParam().y);
    struct Spot {
        Vector3 position;
        const char* name;
    };
    // Two opposite corners of the hut: a view that still followed the keeper would be off centre
    // in at least one of them.
    const Spot spots[] = {{{-98.6f, 0, -76.3f}, "by the door"}, {{-92.6f, 0, -82}, "in the near corner"}};
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        PlacePlayer("RuinedTemple", spot.position, "indoor");
        RunFor(1.5f);
        const float depth = spot.position.z;
        const float west = OnView({HUT_WEST, 0, depth}).x;
        const float east = OnView({HUT_EAST, 0, depth}).x;
        EXPECT_GT(west, 0.05f);
        // Equal margins on both sides mean the room is centred. At 1280 pixels the walls should
        // stand at about 0.2 and 0.8.
        EXPECT_NEAR(west, 1 - east, 0.01f);
        const Vector3 keeper = OnView(PlayerView()->Position());
        EXPECT_TRUE(keeper.y > 0.05f && keeper.y < 0.95f) << keeper.y;
        // Black above the far wall's top and below the near wall's cap: the same on both sides when the room fits in
        // depth, and none when it does not.
        const float below = OnView({-95.66f, 0, NEAR_WALL_CAP}).y;
        // Measured down from the view's top edge, so that it compares directly with the margin
        // below. The x of -95.66 is midway between the side walls.
        const float above = 1 - OnView({-95.66f, 0, HUT_FAR + FAR_WALL_DEPTH}).y;
        if (GetParam().y == 1080) {
            EXPECT_GT(below, 0.05f);
            // About 3.2 of the 10.8 units are left over at this height, which makes some 0.15 of
            // the view on each side.
            EXPECT_NEAR(below, above, 0.01f);
        } else {
            // A wall edge beyond the view gives a negative margin, so only the larger of the two
            // needs a limit.
            EXPECT_LT(Math::Max(below, above), 0.01f) << below << " " << above;
        }
        Screenshot(
            Format("camera_hut_{0}x{1}_{2}", GetParam().x, GetParam().y, spot.position.x < -95 ? "door" : "corner"));
    }

    // Back outdoors the hold of the room must be gone, and the keeper stands in the middle of the
    // view again.
    PlacePlayer("RuinedTemple", {0, 0, -1}, "outdoor");
    RunFor(1.5f);
    const Vector3 keeper = OnView(PlayerView()->Position());
    EXPECT_NEAR(keeper.x, 0.5f, 0.01f);
    EXPECT_NEAR(keeper.y, 0.5f, 0.01f);
}

// The prison hall is wider and deeper than the view at both sizes: the view follows the keeper but stops at its walls.
TEST_P(CameraRoomTest, ALargeRoomIsFollowedOnlyAsFarAsItsWalls) {
    constexpr float HALL_WEST = 86;
    constexpr float HALL_NEAR_WALL_CAP = -6.3f;
    StartAndLiftTheFade();
    ApplyScreenSize(GetParam().x, GetParam().y);
    struct Spot {
        Vector3 position;
        const char* name;
    };
    // The first spot is near two walls, the second only near the south wall, and the third far
    // enough from the west wall to leave the view free across.
    const Spot spots[] = {{{86.6f, 0, -5.6f}, "south_west"}, {{98.5f, 0, -5.6f}, "south"}, {{98.5f, 0, 0}, "middle"}};
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        PlacePlayer("Prison", spot.position, "dungeons");
        RunFor(1.5f);
        const float below = OnView({spot.position.x, 0, HALL_NEAR_WALL_CAP}).y;
        const float left = OnView({HALL_WEST, 0, spot.position.z}).x;
        // Only an upper limit: a wall far outside the view gives a negative value, which is as
        // good as one on the edge.
        EXPECT_LT(below, 0.01f) << "black below the hall";
        EXPECT_LT(left, 0.01f) << "black beside the hall";
        const Vector3 keeper = OnView(PlayerView()->Position());
        // The limit is as low as 0.02 because the view stops at the wall while the keeper walks
        // on. At the first spot he is 0.6 from the west wall, which is only 0.03 of a view 19.2
        // wide.
        EXPECT_TRUE(keeper.x > 0.02f && keeper.x < 0.98f && keeper.y > 0.02f && keeper.y < 0.98f)
            << keeper.x << " " << keeper.y;
        // At x = 98.5 the west wall is 12.5 away, more than half of either view width (6.4 or
        // 9.6), so it does not hold the view and he stays centred.
        if (spot.position.z == 0) EXPECT_NEAR(keeper.x, 0.5f, 0.01f) << "followed across";
        Screenshot(Format("camera_hall_{0}x{1}_{2}", GetParam().x, GetParam().y, spot.name));
    }
}

// A game saved while the keeper stands in the cellar goes on there when Continue is pressed on the title screen: the
// hall is drawn round him, lit as a cellar, and the view keeps him in sight as he walks its length.
TEST_F(CameraPlayTest, AGameSavedInTheCellarContinuesInTheLitHallWithTheViewOnTheKeeper) {
    StartAndLiftTheFade();
    ApplyScreenSize(1280, 720);
    ASSERT_EQ(MainGame::GetPlayerData()->currentGameSceneId, "Prison") << "a new game begins in the cellar";
    // The save has to be written while the game still runs, as the return to the menu ends it.
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();
    RunFor(1);
    PressKey(KeyCode::Return);
    // Waits for both: the menu may go before the loading is done, and the checks need the loaded
    // game.
    RunUntil([] { return !IsMainMenuShown() && !MireUI::Get<UILoadingOverlay>()->IsShown(); }, 30);
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    RunFor(1);

    EXPECT_EQ(MainGame::GetPlayerData()->currentGameSceneId, "Prison");
    EXPECT_EQ(EnvironmentEngine::Instance()->Data()->timeOfDayPresetName, "dungeons");
    // The pixels are read back below, so a frame must really be drawn before the screen is
    // captured.
    SetDrawing(Drawing::On);
    StepAndDraw();
    Screenshot("continued_in_the_cellar");
    const Picture picture = Graphics::CaptureScreen();
    // Adds the three channels: (15, 15, 15) makes 45 and counts as black, (16, 15, 15) makes 46
    // and counts as lit.
    const auto isLit = [](Color32 pixel) { return pixel.r + pixel.g + pixel.b > 45; };
    const auto lit = std::count_if(picture.pixels.begin(), picture.pixels.end(), isLit);
    // At 1280x720 more than 460800 of the 921600 pixels must be lit. The cast keeps the comparison
    // between signed numbers, since count_if returns a signed count.
    EXPECT_GT(lit, static_cast<long>(picture.pixels.size() / 2)) << "the hall is drawn round him";

    // The second walk starts where the first ended, so he goes to the left and then back. The
    // second of standing still after each lets the view catch up before he is looked for.
    for (const Vector2 direction : {Vector2(-1, 0), Vector2(1, 0)}) {
        Steer(direction);
        RunFor(2.5f);
        Steer({0, 0});
        RunFor(1);
        const Vector3 keeper = OnView(PlayerView()->Position());
        EXPECT_TRUE(keeper.x > 0.05f && keeper.x < 0.95f && keeper.y > 0.05f && keeper.y < 0.95f)
            << keeper.x << " " << keeper.y << " after walking " << direction.x;
    }
}

// Both sizes are needed for the hut: its depth fits the view only at 1080 pixels, so each size
// takes a different branch of that test.
INSTANTIATE_TEST_SUITE_P(Screens, CameraRoomTest, testing::Values(Vector2Int(1280, 720), Vector2Int(1920, 1080)),
                         [](const testing::TestParamInfo<Vector2Int>& info) {
                             return Format("{0}x{1}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace hollowmere
