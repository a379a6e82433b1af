/*
 * Tests the component that lifts an object's view onto low steps while it walks. One test puts
 * real platforms of several heights before the physics query. The others check how the component
 * behaves without a record, and that it adds and removes exactly one position listener as it is
 * initialised, switched and released.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "support/game/ProgressionTest.h"

namespace hollowmere {
namespace {

class WgoMovementAdjustTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Begin("itemDefs: [{id: empty}, {id: inventory}, {id: toolbelt}]\nwgoDefs: [{id: crate}]");
    }
    void SimulatePhysics() override { Physics::Step(Time::FixedDeltaTime()); }

    // A platform whose top lies at `top`, on the step layer.
    Ref<SceneObject> PlatformWithTopAt(float top) {
        const Ref<SceneObject> platform = New<SceneObject>("Platform");
        platform->SetLayer(12);
        // The box is 1 high and centred on its position, so half of that is taken off to bring its
        // top to the wanted height.
        platform->GetTransform()->SetPosition({0, top - 0.5f, 0});
        platform->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
        // One step lets physics take in the new collider before the query.
        StepFrames(1);
        return platform;
    }

    Ref<WgoMovementAdjustComponent> adjust = New<SceneObject>("Zombie")->AddComponent<WgoMovementAdjustComponent>();
};

TEST_F(WgoMovementAdjustTest, AStepIsASurfaceALittleAboveWithinReach) {
    struct Case {
        float top;
        bool isStep;
    };
    adjust->Init(New<WgoData>("crate", Vector3(), "Nowhere"));  // a scene without a graph: only the ground counts
    // A top at 0.5 is a step, 0.02 is too close to the ground to count, and 1.8 is out of reach.
    const List<Case> cases = {{0.5f, true}, {0.02f, false}, {1.8f, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.top);
        const Ref<SceneObject> platform = PlatformWithTopAt(each.top);
        // Starts at a value that no case expects, so the check shows that a failed search also
        // writes a height, namely the ground's 0.
        float surfaceY = -1;
        EXPECT_EQ(adjust->TryGetStepSurfaceY({0, 0, 0}, surfaceY), each.isStep);
        EXPECT_NEAR(surfaceY, each.isStep ? each.top : 0, 0.001f);
        // The old platform must be gone before the next one is made, or the query would meet both.
        DestroyNow(platform);
        StepFrames(1);
    }
}

TEST_F(WgoMovementAdjustTest, WithoutARecordThereIsNothingToAlign) {
    // Having nothing to align counts as done, so a caller that waits for true is not held up.
    EXPECT_TRUE(adjust->AlignWaitingZombieToStep());
    adjust->SetAdjustmentActive(false);
    // Switching off twice must do no harm.
    adjust->SetAdjustmentActive(false);
    EXPECT_FALSE(adjust->IsEnabled());
    EXPECT_FALSE(adjust->IsAlignmentPending());
}

// The view follows its record's own walk once, and not at all while a fighter's body moves it instead.
TEST_F(WgoMovementAdjustTest, TheViewFollowsAWalkingRecordOnceAndLetsGoWhenSwitchedOff) {
    const Ref<WgoData> walker = New<WgoData>("crate", Vector3(), "Nowhere");
    // Asking for the movement part creates it before Init, so the later notice about it is a
    // repeat.
    walker->GetMovementComponent();
    // The record may have listeners of its own, so the counts are compared with this starting
    // number and not with zero.
    const int others = walker->OnPositionChanged.ListenerCount();
    adjust->Init(walker);
    adjust->HandleMovementComponentMade();
    EXPECT_EQ(walker->OnPositionChanged.ListenerCount(), others + 1) << "told of the movement part it already follows";
    adjust->SetAdjustmentActive(false);
    EXPECT_EQ(walker->OnPositionChanged.ListenerCount(), others);
    adjust->SetAdjustmentActive(true);
    // Released while switched on, so DeInit itself has to remove the listener.
    adjust->DeInit();
    EXPECT_EQ(walker->OnPositionChanged.ListenerCount(), others);
}

}  // namespace
}  // namespace hollowmere
