#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIResurrectionWindow.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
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

    // The last keeper put a collar and a flask of fluid by in the yard's chest.
    void TakeTheCollarAndTheFluidFromTheChest() {
        WalkTo(-2.5f, 3.6f);
        OpenTheChest();
        MoveAcross("collar_copper", "Content/Right/");
        MoveAcross("embalming_fluid", "Content/Right/");
        EXPECT_EQ(Pockets("collar_copper"), 1);
        EXPECT_EQ(Pockets("embalming_fluid"), 1);
        CloseWindowWithEscape();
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

    // The table's window takes the fluid from the keeper's pockets, and the collar from the picker its slot opens.
    void PrepareTheResurrection() {
        PressInteraction();
        RunUntil(IsOpen<UIResurrectionWindow>, 2);
        RunFor(0.3f);
        Look("resurrection_window");
        Click("Frame/Content/Zombie/Collar/Cell");
        RunUntil(IsOpen<UIMultiInventoryWindow>, 2);
        RunFor(0.3f);
        Look("collar_picker");
        ClickCell("collar_copper", "MultiInventory");
        RunUntil([] { return !IsOpen<UIMultiInventoryWindow>(); }, 2);
        Look("resurrection_ready");
        Click("Frame/Content/Prepare");
        RunUntil([] { return !IsOpen<UIResurrectionWindow>(); }, 2);
        EXPECT_EQ(RecordOf("resurrection_table_1")->GetGameResInt("resurrection_prepared"), 1);
        EXPECT_EQ(Pockets("collar_copper"), 0);
        ExpectSavesAlike("the resurrection prepared");
    }

    void FollowWay(const List<Vector2>& way) {
        for (const Vector2& spot : way) WalkTo(spot.x, spot.y);
    }

    // Between the hut and the morgue the keeper goes round the north of the yard's stations, down past the kiln
    // and along above the belts.
    void GoToTheMorgue() {
        FollowWay({{-2.5f, 9.5f}, {-2.5f, 3.6f}, {7, 3.6f}, {7, -1.5f}, {20, -1.5f}, {20, -5.5f}, {29.2f, -5.5f}});
    }

    // The day's work tires him enough to sleep: the last tree west of the yard, reached from the pedlar's stand
    // as on the first day.
    void FellATreeOnTheWayHome() {
        FollowWay({{20, -5.5f}, {20, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 4.6f}});
        FellATree();
    }

    // Overnight the body rose; the keeper lifts his first worker off the table.
    void TakeTheZombieFromTheTable() {
        GoToTheMorgue();
        WalkUpTo("resurrection_table_1");
        RunUntil([] { return RecordOf("resurrection_table_1")->GetGameResInt("resurrection_prepared") == 0; }, 10);
        PressInteraction();
        RunFor(0.3f);
        const Ref<Item> carried = Record()->OverheadItem();
        ASSERT_TRUE(carried);
        EXPECT_EQ(carried->id, "body_zombie");
        EXPECT_TRUE(MainGame::GetZombieSystemData()->GetZombie(carried->UniqueId()))
            << "the carried body is a zombie's";
        Look("carrying_the_zombie");
        ExpectSavesAlike("the zombie raised");
    }

    // Carried back to the yard and set down at the workbench, the zombie works it from then on.
    void PutTheZombieOnTheWorkbench() {
        const Ref<ZombieWgoData> zombie =
            MainGame::GetZombieSystemData()->GetZombie(Record()->OverheadItem()->UniqueId());
        ASSERT_TRUE(zombie);
        FollowWay({{20, -5.5f}, {20, -1.5f}, {7, -1.5f}, {7, 3.6f}, {2, 3.6f}});
        WalkUpTo("workbench");
        PressInteraction();
        RunFor(0.5f);
        EXPECT_FALSE(Record()->HasOverheadItem());
        EXPECT_EQ(zombie->GetZombieType(), ZombieType::Crafter);
        EXPECT_EQ(RecordOf("workbench")->WorkerId(), zombie->UniqueId());
        Look("zombie_at_the_workbench");
        ExpectSavesAlike("the zombie at work");
    }
};

TEST_F(FirstWeekPlayTest, TheWeekWithKeysAndMouse) {
    PlayTheFirstDay();
    LeaveTheHut();
    WaitForTheFirstBody();
    TakeTheCollarAndTheFluidFromTheChest();
    LiftTheBody();
    LayTheBodyOnTheResurrectionTable();
    PrepareTheResurrection();
    FellATreeOnTheWayHome();
    SleepInTheHut();
    LeaveTheHut();
    TakeTheZombieFromTheTable();
    PutTheZombieOnTheWorkbench();
}

}  // namespace
}  // namespace hollowmere
