#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// A view with the wisp's four anchors and a sermon icon that has no animator.
constexpr std::string_view VIEW = R"(
children:
  View:
    PlayerView:
      playerWisp: /Wisp
      wispTargetRightDirection: Right
      wispTargetLeftDirection: Left
      wispTargetUpDirection: Up
      wispTargetDownDirection: Down
      sermonContainer: Sermon
    children:
      Right: {}
      Left: {}
      Up: {}
      Down: {}
      Sermon: {}
  Wisp: {WispController: {}}
)";

class PlayerViewTest : public SceneTest {
protected:
    void SetUp() override {
        root = Spawn(VIEW);
        view = At<PlayerView>(root, "View");
        wisp = At<WispController>(root, "Wisp");
    }

    std::string Followed() const { return wisp->TargetTransform() ? wisp->TargetTransform()->Name() : ""; }

    Ref<SceneObject> root;
    Ref<PlayerView> view;
    Ref<WispController> wisp;
};

TEST_F(PlayerViewTest, TheWispFollowsTheAnchorOfTheFacingAndTheLowerOneWithoutAFacing) {
    const float noFacing = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, const char*> cases[] = {{0, "Right"},   {90, "Up"},    {180, "Left"},
                                                   {-180, "Left"}, {-90, "Down"}, {noFacing, "Down"}};
    for (const auto& [angle, anchor] : cases) {
        view->UpdateWispDirection(angle);
        EXPECT_EQ(Followed(), anchor) << angle;
    }

    view->SetControllingWispView(false);
    view->UpdateWispDirection(90);
    EXPECT_EQ(Followed(), "Down") << "someone else leads the wisp";
}

TEST_F(PlayerViewTest, ASermonIconWithoutAnimatorNeverFinishes) {
    bool finished = false;
    view->FinishSermon(true, {Unowned, [&finished] { finished = true; }});
    StepFrames(3);
    EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace hollowmere
