/*
 * Builds a small scene with a player view, a wisp and a second character in a window, and checks
 * how the view steers the two others. The facing angle picks the anchor the wisp follows, and a
 * preset goes to the player and the window's character or to the latter alone. Paths in the scene
 * text that start with a slash lead from the root, and the others from the view itself.
 */
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerView.h"
#include "game/player/WispController.h"
#include "game/player/customization/SkinPresetHM2.h"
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
      customizationCharacter: /Window/Copy
    PlayerAnimation: {}
    children:
      Right: {}
      Left: {}
      Up: {}
      Down: {}
      Sermon: {}
  Wisp: {WispController: {}}
  Window:
    children:
      Copy: {PlayerAnimation: {isCustomizationCharacter: true}}
)";

class PlayerViewTest : public SceneTest {
protected:
    void SetUp() override {
        root = Spawn(VIEW);
        view = At<PlayerView>(root, "View");
        wisp = At<WispController>(root, "Wisp");
    }

    // Gives an empty string when the wisp has no target, so a comparison fails cleanly instead of
    // reading through an empty reference.
    std::string Followed() const { return wisp->TargetTransform() ? wisp->TargetTransform()->Name() : ""; }

    Ref<SceneObject> root;
    Ref<PlayerView> view;
    Ref<WispController> wisp;
};

TEST_F(PlayerViewTest, TheWispFollowsTheAnchorOfTheFacingAndTheLowerOneWithoutAFacing) {
    // Not a number stands for a player who faces nowhere; the wisp then goes to the lower anchor.
    const float noFacing = std::numeric_limits<float>::quiet_NaN();
    // Both 180 and -180 mean left, so the two ends of the range have to agree. The last case
    // leaves the wisp on Down, which the check after the loop builds on.
    const std::pair<float, const char*> cases[] = {{0, "Right"},   {90, "Up"},    {180, "Left"},
                                                   {-180, "Left"}, {-90, "Down"}, {noFacing, "Down"}};
    for (const auto& [angle, anchor] : cases) {
        view->UpdateWispDirection(angle);
        EXPECT_EQ(Followed(), anchor) << angle;
    }

    view->SetControllingWispView(false);
    // Facing 90 would move the wisp to Up if the view still led it.
    view->UpdateWispDirection(90);
    EXPECT_EQ(Followed(), "Down") << "someone else leads the wisp";
}

TEST_F(PlayerViewTest, ASermonIconWithoutAnimatorNeverFinishes) {
    bool finished = false;
    view->FinishSermon(true, {Unowned, [&finished] { finished = true; }});
    // Gives a delayed callback some frames to arrive in; with no animator on the icon it must not.
    StepFrames(3);
    EXPECT_FALSE(finished);
}

// While the customization window edits a copy, only the window's character wears it.
TEST_F(PlayerViewTest, ALookForTheWindowAloneLeavesThePlayerAsItWas) {
    view->Init();
    const Ref<PlayerAnimation> player = view->GetPlayerAnimation();
    const Ref<PlayerAnimation> copy = view->CustomizationCharacter();
    // If both were one character, the checks below could not tell the window from the player.
    ASSERT_TRUE(player && copy && player != copy);
    const Ref<SkinPresetHM2> worn = New<SkinPresetHM2>();
    const Ref<SkinPresetHM2> tried = New<SkinPresetHM2>();

    // False dresses both characters. True, further down, dresses the window's character and leaves
    // the player in the worn preset.
    view->SetPlayerPreset(worn, false);
    EXPECT_EQ(player->SkinPreset(), worn);
    EXPECT_EQ(copy->SkinPreset(), worn);
    view->SetPlayerPreset(tried, true);
    EXPECT_EQ(player->SkinPreset(), worn);
    EXPECT_EQ(copy->SkinPreset(), tried);
}

}  // namespace
}  // namespace hollowmere
