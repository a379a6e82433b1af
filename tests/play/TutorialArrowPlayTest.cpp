#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "support/game/KeeperPlayTest.h"

namespace hollowmere {
namespace {

// The arrow that leads the keeper to what a quest wants, seen from inside the hut.
class TutorialArrowPlayTest : public KeeperPlayTest {
protected:
    void SetUp() override {
        KeeperPlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunUntil(HasControl, 5);
        UITutorialArrow::Instance()->UnAttach();
    }

    void GoIntoTheHut() {
        WalkUpTo("hut_door");
        PressInteraction();
        RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        RunFor(0.5f);
    }

    // A spot on the screen measured as the arrow's own position is: from the screen's middle, in the canvas's units.
    static Vector2 FromTheMiddle(Vector3 worldPoint) {
        const Vector3 onScreen = CameraSystem::WorldToScreenPoint(worldPoint);
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        return (onScreen.XY() - middle) / Canvas::ScaleFactorAt(*UITutorialArrow::Instance());
    }

    static float DegreesOf(Vector2 way) { return Math::Atan2(way.y, way.x) * Math::RAD_TO_DEG; }

    // Seen from the keeper, the arrow stands the way the object lies, whether over it or held at the edge of the
    // region round him.
    static void ExpectTheArrowTowards(std::string_view wgoId) {
        const Vector3 arrowAt = UITutorialArrow::Instance()->GetTransform()->LocalPosition();
        const Vector2 keeper = FromTheMiddle(Position());
        const float towardsTheArrow = DegreesOf(Vector2{arrowAt.x, arrowAt.y} - keeper);
        const float towardsTheObject = DegreesOf(FromTheMiddle(RecordOf(wgoId)->BubblePos()) - keeper);
        EXPECT_NEAR(Math::DeltaAngle(towardsTheArrow, towardsTheObject), 0, 15)
            << "the arrow stands the way " << wgoId << " lies from the keeper";
    }
};

// A quest's object in the morgue, seen from inside the hut, lies behind the hut's walls: the arrow shows the hut's
// door, which is the way to it, and not a spot on the wall. The hut's own bed is shown where it stands.
TEST_F(TutorialArrowPlayTest, FromInsideTheHutTheArrowShowsTheDoorTowardsWhatLiesOutside) {
    GoIntoTheHut();
    WalkUpTo("hut_door_inside");
    const Ref<UITutorialArrow> arrow = UITutorialArrow::Instance();

    arrow->Attach(RecordOf("autopsy_table_1"));
    RunFor(0.2f);
    EXPECT_EQ(arrow->Target(), RecordOf("autopsy_table_1")) << "the quest's object stays the arrow's target";
    ExpectTheArrowTowards("hut_door_inside");
    Screenshot("arrow_at_the_hut_door");

    arrow->Attach(RecordOf("bed"));
    RunFor(0.2f);
    ExpectTheArrowTowards("bed");
}

}  // namespace
}  // namespace hollowmere
