#include "engine/render/LineRenderer.h"
#include "game/town/NpcFishingContainer.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

class NpcFishingContainerTest : public SceneTest {};

// The float flies from the rod's tip to the target in a tenth of a second, and the line follows it there.
TEST_F(NpcFishingContainerTest, ACastCarriesTheFloatToTheTargetAndSplashesOnTheWay) {
    const Ref<SceneObject> angler = Spawn(R"(
        active: false
        NpcFishingContainer: {rope: Line, castStartPoint: Tip, bob: Float, target: Target, bobDivingAmount: 0}
        children:
          Line: {LineRenderer: {}}
          Tip: {position: [0, 1, 0]}
          Float: {position: [0, 1, 0]}
          Target: {position: [2, 0, 0]}
    )");
    const Ref<NpcFishingContainer> line = angler->GetComponent<NpcFishingContainer>();
    angler->SetActive(true);
    EXPECT_EQ(line->MoveProgress(), 0);
    StepFrames(1, 0.05f);
    EXPECT_GT(At<Transform>(angler, "Float")->Position().x, 0.2f);
    EXPECT_TRUE(line->HasActivatedAtPeak()) << "past a fifth of the way the float splashes";
    StepFrames(2, 0.05f);
    EXPECT_EQ(At<Transform>(angler, "Float")->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(At<LineRenderer>(angler, "Line")->positions, (List<Vector3>{{0, 1, 0}, {2, 0, 0}}));

    // Shown again, it casts again.
    angler->SetActive(false);
    angler->SetActive(true);
    EXPECT_EQ(line->MoveProgress(), 0);
    EXPECT_FALSE(line->HasActivatedAtPeak());
}

}  // namespace
}  // namespace hollowmere
