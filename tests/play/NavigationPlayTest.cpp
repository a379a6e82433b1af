/*
 * Play tests that send villagers and the player on walks in a running game and judge them by where
 * they ended, what they passed and which scene they reached. Each test starts a new game, so
 * blocks added or waypoints switched off in one don't carry over to the next. The pedlar's walks
 * share one pattern: start a path, sample positions until the movement status returns to None,
 * then read the completion state. The last two tests start no walk and query door resolution and
 * drop placement directly.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/GlobalNavigationManager.h"
#include "game/navigation/graphs/TeleportPointGraph.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/navigation/physics/DockPointHint.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "support/game/GamePlayTest.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {
namespace {

using Graph = MireConsts::Navigation::Graph;
using Completion = MovementComponent::CompletionState;
using Result = MovementComponent::StartPathResult;

// Slow enough that a walk is still under way when a test interrupts it: two seconds at 1.5 cover
// about 3 units.
constexpr float WALK_SPEED = 1.5f;

// The shipped temple yard: the pedlar stands behind the workbench, whose dock point is in front of it.
class NavigationPlayTest : public GamePlayTest {
protected:
    // These three look their object up anew on each call, so they still give the current pedlar
    // after a save is loaded. A reference kept from before the load would belong to the old world.
    static Ref<WorldData> World() { return MainGame::GetWorldData(); }
    static Ref<WgoData> Pedlar() { return World()->GetWgoDataByCustomTag("temple_pedlar"); }
    static Ref<MovementComponent> Mover() { return Pedlar()->GetMovementComponent(); }

    // Runs until the pedlar's walk has ended, and gives every place it passed.
    List<Vector3> WalkToTheEnd(float timeout = 40) {
        List<Vector3> passed;
        RunUntil(
            [&] {
                // The position is noted before the status is tested, so the list also holds the
                // place where the walk ended.
                passed.Add(Pedlar()->Position());
                // None says only that the walk is over, not that it arrived, so callers check
                // Completion() as well.
                return Mover()->GetStatus() == MovementComponent::Status::None;
            },
            timeout);
        return passed;
    }

    // The length of the path that a world zone walk of the pedlar would take from `from` to `to`.
    float PathLength(Vector3 from, Vector3 to) {
        // Measuring really walks the pedlar: he is put at `from` and ends up at `to`.
        Pedlar()->SetPosition(from);
        // Stays -1 if no length is reported, which then fails the comparisons with real lengths.
        float length = -1;
        // Set before StartPath, so the callback is in place however early the length is reported.
        Mover()->SetOnPathLengthReady({Unowned, [&](float value) { length = value; }});
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. The speed of 20 only shortens the wait.
        EXPECT_EQ(Mover()->StartPath(to, Graph::RuinedTemple, "RuinedTemple", 20), Result::Started);
        WalkToTheEnd();
        EXPECT_EQ(Mover()->Completion(), Completion::Success);
        return length;
    }
};

TEST_F(NavigationPlayTest, AVillagerWalksRoundTheBenchToItsDockPointAndFacesIt) {
    StartNewGame();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);  // in place of the opening script
    const Ref<WgoData> bench = World()->GetWgoData("workbench");
    const Ref<DockPointData> dock = bench->MainWgoPartData()->GetDockPointByIndex(0);
    ASSERT_TRUE(dock);
    const Vector3 target = bench->GetDockPointDataWorldPosition(dock);

    ASSERT_EQ(Mover()->StartPath(target, dock->BakedData(), Graph::RuinedTemple, "RuinedTemple", WALK_SPEED),
              Result::Started);
    const List<Vector3> passed = WalkToTheEnd();

    EXPECT_EQ(Mover()->Completion(), Completion::Success);
    // Two ends are checked: the path's own end point within the component's tolerance, and the
    // dock point itself on the ground plane, leaving height out.
    EXPECT_LE(Vector3::Distance(Pedlar()->Position(), Mover()->EndPos()), MovementComponent::TARGET_OFFSET);
    EXPECT_LT(Vector2::Distance(Pedlar()->Position().XZ(), target.XZ()), 0.15f);
    EXPECT_EQ(Pedlar()->MovableDirection(), Vector2(0, 1)) << "facing the bench";
    const Rect footprint = Rect::FromCenter({2, 1}, {1.2f, 0.6f});
    EXPECT_FALSE(passed.Any([&](Vector3 point) { return footprint.Contains(point.XZ()); })) << "walked through it";

    // The marker that building mode shows at the spot.
    const Ref<DockPoint> spot = New<SceneObject>("Spot")->AddComponent<DockPoint>();
    spot->GetTransform()->SetPosition(target);
    spot->direction = Direction::Up;
    const Ref<DockPointHint> hint = Instantiate(Assets::Load<DockPointHint>("world/dock_point_hint"));
    hint->Display(spot);
    EXPECT_TRUE(hint->GetSceneObject()->IsActiveSelf());
    Screenshot("villager_at_workbench_dock");
}

TEST_F(NavigationPlayTest, ABlockPutInTheWayIsWalkedRoundUntilItGoes) {
    StartNewGame();
    // Both ends lie at z = -6, so the unhindered way is 4 - (-10) = 14 long.
    const Vector3 west{-10, 0, -6};
    const Vector3 east{4, 0, -6};
    const float straight = PathLength(west, east);
    EXPECT_NEAR(straight, 14, 0.3f);

    Ref<WgoData> block;
    // The block stands on the line between the two ends, and the call hands its record back
    // through the last argument.
    ASSERT_TRUE(World()->AddWgoData("stone_block", {-3, 0, -6}, "RuinedTemple", "", block));
    // The navigation gets a moment to take up the change before it is asked; the same holds after
    // the removal.
    RunFor(0.2f);
    EXPECT_TRUE(GlobalNavigationManager::Instance()->HasCutUnit(block->UniqueId()));
    // The margin equals the tolerance used below: if the straight way measured 14.0, the detour
    // must exceed 14.3, and the way after the removal must come back to between 13.7 and 14.3.
    EXPECT_GT(PathLength(west, east), straight + 0.3f);

    World()->RemoveWgoDataFromGameScene(block);
    RunFor(0.2f);
    EXPECT_NEAR(PathLength(west, east), straight, 0.3f);
}

TEST_F(NavigationPlayTest, AWalkerFollowsTheWaypointsIntoThePrisonAndAroundAClosedRoad) {
    StartNewGame();
    const Vector3 prisonYard{96, 0.2f, 0.5f};
    const auto walkToPrison = [&] {
        // The first walk leaves the pedlar in the prison, so each walk puts him back in the temple
        // yard.
        Pedlar()->SetPosition({-4, 0, -7.5f});
        EXPECT_EQ(Mover()->StartPath(prisonYard, "RuinedTemple", "Prison", MovementType::GDGraph, 8), Result::Started);
        return WalkToTheEnd(60);
    };
    const auto passes = [](const List<Vector3>& passed, Vector3 point) {
        // A sampled position seldom falls exactly on a waypoint, so coming within 0.3 counts as
        // passing it.
        return passed.Any([&](Vector3 at) { return Vector3::Distance(at, point) < 0.3f; });
    };

    const List<Vector3> byRoad = walkToPrison();
    EXPECT_EQ(Mover()->Completion(), Completion::Success);
    EXPECT_EQ(Pedlar()->Position(), prisonYard) << "exactly on the target";
    EXPECT_EQ(Mover()->CurrentWorldId(), "Prison");
    EXPECT_TRUE(passes(byRoad, {10, 0, -8}));

    World()->gdPointsData->GetGDPointDataById("wp_temple_road")->SetEnabled(false);
    const List<Vector3> byNorth = walkToPrison();
    EXPECT_EQ(Mover()->Completion(), Completion::Success);
    EXPECT_FALSE(passes(byNorth, {10, 0, -8}));
    // Missing the road point doesn't show which way he took instead, so the other waypoint is
    // checked too.
    EXPECT_TRUE(passes(byNorth, {2, 0, -14}));
}

TEST_F(NavigationPlayTest, AWalkSavedOnTheWayGoesOnAfterContinuing) {
    StartNewGame();
    const SGuid pedlarId = Pedlar()->UniqueId();
    const Vector3 target{-10, 0, -6};
    ASSERT_EQ(Mover()->StartPath(target, Graph::RuinedTemple, "RuinedTemple", WALK_SPEED), Result::Started);
    RunFor(2);
    // Without this the test could save a finished walk and prove nothing about resuming.
    ASSERT_TRUE(Mover()->IsMoving());
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    ReturnToMenu();

    Ref<GameSave> loaded;
    SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    // Checked straight after Load, so the test relies on the callback having run by the time Load
    // returns.
    ASSERT_TRUE(loaded);
    ContinueGame(SaveSystem::GetLastSaveSlot(), loaded);
    ASSERT_EQ(Pedlar()->UniqueId(), pedlarId);
    // No path is started after loading, so this movement can only come from the saved state.
    EXPECT_TRUE(Mover()->IsMoving());
    WalkToTheEnd();
    EXPECT_EQ(Mover()->Completion(), Completion::Success);
    EXPECT_LT(Vector2::Distance(Pedlar()->Position().XZ(), target.XZ()), 0.15f);
}

TEST_F(NavigationPlayTest, ThePlayerIsWalkedAlongAPathAndGoesThroughTheDoorIntoThePrison) {
    StartNewGame();
    PlacePlayerInTheYard();
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<MovementComponent> mover = player->GetMovementComponent();
    const Vector3 target{-4, 0, -6};
    ASSERT_EQ(mover->StartPath(target, "RuinedTemple", "RuinedTemple", MovementType::Recast, 2.5f), Result::Started);
    // WalkToTheEnd watches the pedlar, so the player's walk needs its own wait.
    RunUntil([&] { return mover->GetStatus() == MovementComponent::Status::None; }, 20);
    EXPECT_EQ(mover->Completion(), Completion::Success);
    EXPECT_LT(Vector2::Distance(MainGame::GetPlayerData()->Position().XZ(), target.XZ()), 0.15f);

    ASSERT_TRUE(PlayerController::Teleport(New<WgoTeleportData>("prison_door")));
    RunUntil([] { return Vector3::Distance(MainGame::GetPlayerData()->Position(), {90.32f, 0, 5.3f}) < 0.5f; }, 20);
    // Nearness to the arrival point ends the wait above; another second passes before the scene is
    // read and the picture taken.
    RunFor(1);
    EXPECT_EQ(player->CurrentGameScene()->Id(), "Prison");
    Screenshot("player_through_the_prison_door");
}

TEST_F(NavigationPlayTest, TheMarkerOfThePrisonPointsAtTheTempleDoorWhichLeadsThere) {
    StartNewGame();
    Ref<WgoData> door;
    // The door found is the one on the side of the first position: temple to prison gives the
    // temple's door, and the reverse gives the prison's.
    ASSERT_TRUE(TeleportPointGraph::Instance()->TryResolveDoor({0, 0, 0}, {98, 0, 2}, door));
    EXPECT_EQ(door->id, "temple_door");
    ASSERT_TRUE(TeleportPointGraph::Instance()->TryResolveDoor({97, 0, 0}, {0, 0, 0}, door));
    EXPECT_EQ(door->id, "prison_door");

    // The id names the door at which one arrives, so its position and scene are those of the
    // prison.
    const Ref<WgoTeleportData> toPrison = New<WgoTeleportData>("prison_door");
    std::string error;
    EXPECT_TRUE(toPrison->CanTeleport(error));
    EXPECT_EQ(toPrison->GetPosition(), Vector3(90.32f, 0, 5.3f));
    EXPECT_EQ(toPrison->GetDestinationSceneData()->id, "Prison");
}

TEST_F(NavigationPlayTest, ADropFacingTheWallOrThePondLandsOnFreeGround) {
    StartNewGame();
    struct Case {
        const char* name;
        Vector3 player;
        Vector2 facing;
    };
    // Each player stands just short of an obstacle and faces it. The first is at z = -2.2, with
    // the wall's near side at -2.6; the second is at x = -3.5, with the pond's near side at -4.12.
    const Case cases[] = {
        {"facing the wall", {6, 0, -2.2f}, {0, -1}},
        {"facing the pond", {-3.5f, 0, 6}, {-1, 0}},
    };
    for (const Case& each : cases) {
        Vector3 spot;
        EXPECT_TRUE(SpecialPhysicsCastUtils::GetPlayerDropPosition(each.player, each.facing, spot)) << each.name;
        EXPECT_NEAR(spot.y, SpecialPhysicsCastUtils::DropGroundSnapEpsilon, 1e-3f) << each.name;
        // The drop's box, 0.4 deep, against the wall's 0.4 on either side of the gap the path runs through, and the
        // pond.
        const float fromTheGap = Math::Abs(spot.x - 8);
        // The wall runs along z = -3 with a gap around x = 8. A drop at x = 6 is 2 from the gap,
        // so it is in the wall at z = -2.7 (0.3 off) but free at z = -2.5 (0.5 off).
        const bool inWall = fromTheGap < 3.6f && fromTheGap > 0.44f && Math::Abs(spot.z + 3) < 0.4f;
        const bool inPond = Math::Abs(spot.x + 6.24f) < 2.12f && Math::Abs(spot.z - 6) < 1.4f;
        EXPECT_FALSE(inWall || inPond) << each.name << " at " << spot.ToString();
    }
}

}  // namespace
}  // namespace hollowmere
