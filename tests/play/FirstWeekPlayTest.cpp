#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "support/game/FirstDayPlay.h"

namespace hollowmere {
namespace {

// The first week in the starter world, played on from the first morning as a new player plays it.
class FirstWeekPlayTest : public FirstDayPlay {
protected:
    FirstWeekPlayTest() { picturePrefix = "first_week_"; }

    static std::string BodyItemId() { return GameBalance::Me()->GetDataOrNull<BodyDef>("villager")->linkedBodyItemId; }

    static Ref<DropView> LyingBody() {
        return Scenes::FindComponents<DropView>().Find(
            [](const Ref<DropView>& view) { return view->Data() && view->Data()->GetItem()->id == BodyItemId(); });
    }

    void LeaveTheHut() {
        WalkUpTo("hut_door_inside");
        PressInteraction();
        RunUntil([] { return Position().x > -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
        EXPECT_EQ(Light(), "outdoor");
    }

    // The village brings its dead on the second morning; the keeper waits by the door until it comes.
    void WaitForTheFirstBody() {
        RunUntil([] { return static_cast<bool>(LyingBody()); }, 5 * 60);
        Look("body_delivered");
        ExpectSavesAlike("a body delivered");
    }

    // Goes over to the morgue, where the body finds its place beside the table once it is in view, round to the south
    // of it, away from the tables and the pallet behind it, and lifts it from there.
    void LiftTheBody() {
        WalkTo(20, -1.5f);
        WalkTo(20, -5.5f);
        RunFor(0.5f);
        const Ref<DropView> body = LyingBody();
        ASSERT_TRUE(body);
        const Vector3 lying = body->Data()->Position();
        WalkTo(lying.x, lying.z - 1.5f);
        WalkTo(lying.x, lying.z - 0.6f);
        Steer(NORTH);
        const Ref<PlayerInteractionComponent> reach = Player()->GetPlayerInteractionComponent();
        for (int frame = 0; frame < FRAMES_PER_SECOND && reach->BigDropUnderInteraction() != body; ++frame) Step();
        Steer({0, 0});
        ASSERT_EQ(reach->BigDropUnderInteraction(), body)
            << "the body is in reach, the keeper at " << Position().x << ", " << Position().z;
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem());
        EXPECT_EQ(Record()->OverheadItem()->id, BodyItemId());
        Look("carrying_the_body");
    }

    void LayTheBodyOnTheResurrectionTable() {
        WalkUpTo("resurrection_table_1");
        PressInteraction();
        RunFor(0.3f);
        EXPECT_FALSE(Record()->HasOverheadItem()) << "laid down";
        EXPECT_EQ(RecordOf("resurrection_table_1")->GetInventory()->Data()->GetTotalCountInInventory(BodyItemId()), 1);
        Look("body_on_the_table");
        ExpectSavesAlike("the body on the table");
    }
};

TEST_F(FirstWeekPlayTest, TheWeekWithKeysAndMouse) {
    PlayTheFirstDay();
    LeaveTheHut();
    WaitForTheFirstBody();
    LiftTheBody();
    LayTheBodyOnTheResurrectionTable();
}

}  // namespace
}  // namespace hollowmere
