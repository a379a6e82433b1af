#include "game/building/BuildMoveHelper.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {
namespace {

// A bench with its zombie at work is moved from the build desk: the zombie goes along and goes on working.
class BuildMoveZombiePlayTest : public BuildDeskPlayTest {
protected:
    void SetUp() override {
        BuildDeskPlayTest::SetUp();
        crafter = CarryNewZombie("hammer");
        ASSERT_TRUE(StandAt("workbench"));
        PressInteraction();
        ASSERT_EQ(YardWorkbench()->Worker(), Ref<IWorker>(crafter));
        RunFor(1);
        zombieAtWork = crafter->Position();
        ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
        PointAt(WORKBENCH_SPOT);
        Click();
        ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    }

    // How far the zombie stands from its bench.
    float ZombieDistanceFromBench() const {
        return Vector2::Distance(crafter->Position().XZ(), YardWorkbench()->Position().XZ());
    }

    Ref<ZombieWgoData> crafter;
    Vector3 zombieAtWork;
};

TEST_F(BuildMoveZombiePlayTest, TheZombieComesAlongWithItsTurnedBenchAndKeepsWorkingThere) {
    const float reachBefore = Vector2::Distance(zombieAtWork.XZ(), WORKBENCH_SPOT.XZ());
    PointAt(FREE_SPOT);
    PressKey(KeyCode::R);
    RunFor(0.2f);
    Click();
    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_LT(Vector2::Distance(YardWorkbench()->Position().XZ(), FREE_SPOT.XZ()), 0.4f);
    EXPECT_EQ(YardWorkbench()->MainWgoPartData()->rotationIndex, 2);
    RunFor(1);
    EXPECT_EQ(YardWorkbench()->Worker(), Ref<IWorker>(crafter)) << "the zombie left its bench";
    EXPECT_NEAR(ZombieDistanceFromBench(), reachBefore, 0.1f) << "the zombie is not on the bench's dock";
    Screenshot("build_mode_moved_with_zombie");
}

// A zombie's record makes its movement part as its view first shows it; the view follows its moves from then on: its
// own listener and its movement adjuster's.
TEST_F(BuildMoveZombiePlayTest, TheZombiesViewFollowsItsWalk) {
    ASSERT_TRUE(crafter->MovementComponentIfMade());
    ASSERT_TRUE(GameScene::GetWgoViewGlobal(crafter->UniqueId()));
    EXPECT_EQ(crafter->OnPositionChanged.ListenerCount(), 2);
}

TEST_F(BuildMoveZombiePlayTest, CancellingPutsBenchAndZombieBack) {
    PointAt(FREE_SPOT);
    Click(KeyCode::Mouse1);
    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(YardWorkbench()->Position(), WORKBENCH_SPOT);
    RunFor(1);
    EXPECT_EQ(YardWorkbench()->Worker(), Ref<IWorker>(crafter));
    EXPECT_LT(Vector2::Distance(crafter->Position().XZ(), zombieAtWork.XZ()), 0.1f) << "not on its dock";
}

// A run that stops with the bench in the air leaves nothing lifted to the next game, whose bench of the same id is
// worked and moved as any other.
TEST_F(BuildMoveZombiePlayTest, AGameAfterARunEndedInAMoveFindsNothingInTheAir) {
    const SGuid benchId = YardWorkbench()->UniqueId();
    Shutdown();
    BootToMenu();
    StartNewGame();
    ASSERT_TRUE(MainGame::GetWorldData()->GetWgoData(benchId)) << "a new game's bench has the same id";
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_FALSE(BuildMoveHelper::IsLifted(benchId)) << "the new game's bench is held in the air";
    PlacePlayerInTheYard();
    RunFor(1);
    const Ref<Wgo> bench = GameScene::GetWgoViewGlobal(benchId);
    ASSERT_TRUE(bench);
    EXPECT_TRUE(bench->IsBuildMovable());
}

}  // namespace
}  // namespace hollowmere
