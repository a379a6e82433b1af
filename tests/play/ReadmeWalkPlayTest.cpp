#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "support/game/YardWorkersWeek.h"

namespace hollowmere {
namespace {

// What the README says a player can do, one step for each of its promises, walked with the keys and the mouse from
// the cellar to the seventh morning in the starter world.
class ReadmeWalkPlayTest : public YardWorkersWeek {
protected:
    ReadmeWalkPlayTest() { picturePrefix = "readme_walk_"; }

    // The menu opens after the logo; the menu key pauses a game and lets it go on.
    void TheMenu() {
        BootToMenu();
        RunFor(1);
        ExpectReads(FindShown("Column/NewGame"), "ui_new_game");
        Look("menu");
    }

    void TheMenuKeyPausesTheGame() {
        const Ref<UIGamePauseWindow> pause = MireUI::GetWindow<UIGamePauseWindow>();
        PressKey(KeyCode::Escape);
        RunUntil([&] { return pause->IsShown(); }, 2);
        RunFor(0.3f);
        ASSERT_TRUE(pause->IsShown()) << "the menu key pauses";
        Look("paused");
        PressKey(KeyCode::Escape);
        RunUntil([&] { return !pause->IsShown() && HasControl(); }, 2);
        EXPECT_FALSE(pause->IsShown());
    }

    // From the cellar to the first morning: the lane and the yard, the pedlar, a tree and its logs, the hammer and
    // planks, a tech, a meal and the night in the hut's bed.
    void TheFirstDay() {
        PlayTheFirstDay();
        LeaveTheHut();
        TheMenuKeyPausesTheGame();
    }

    // A body delivered to the morgue goes on the resurrection table, and rises overnight.
    void ABodyIsRaised(const std::string& picture) {
        RaiseTheMorningsBody(picture);
        ComeBackFromTheMorgue();
    }

    // The first zombie works the bench's queue with the keeper's hammer.
    void AZombieWorksTheBench() {
        GoToTheMorgue();
        PutTheZombieOnTheWorkbench(TakeTheZombieFromTheTable());
    }

    // A pickaxe asked of the bench: its crafter makes it from what the caretaker fetches, and the caretaker stores it.
    void TheBenchMakesAPickaxe() {
        WalkUpTo("workbench");
        PressInteraction();
        RunUntil(IsOpen<UICraftWindow>, 2);
        RunFor(0.3f);
        const Ref<SceneObject> recipe = RecipeCell("pickaxe");
        ASSERT_TRUE(recipe) << "the bench offers the pickaxe";
        QueueTheRecipe(recipe);
        while (IsOpen<UICraftWindow>()) LeaveTheWindow();
        WalkTo(2, 4.6f);
        RunUntil([] { return InChest("pickaxe") == 1; }, 120);
        EXPECT_EQ(InChest("pickaxe"), 1) << "the pickaxe made and stored";
    }

    // The bench's crafter takes the pickaxe from the yard's chest into its hand, is lifted off the bench and carried
    // to the quarry at the back of the yard, where it mines stone for the yard.
    void AZombieWorksThePit() {
        const Ref<ZombieWgoData> miner = As<ZombieWgoData>(RecordOf("workbench")->Worker());
        ASSERT_TRUE(miner) << "the bench's crafter";
        FollowWay({{-2.5f, 9.5f}, {-2.5f, 3.6f}});
        OpenTheChest();
        MoveAcross("pickaxe", "Content/Right/");
        EXPECT_EQ(Pockets("pickaxe"), 1);
        LeaveTheWindow();
        GiveTheZombieATool(miner, "pickaxe");
        WalkUpToZombie(miner);
        PressInteraction();
        RunFor(0.3f);
        ASSERT_TRUE(Record()->HasOverheadItem()) << "the zombie lifted";
        FollowWay(WAY_TO_THE_QUARRY);
        WalkUpTo("zombie_quarry");
        PressInteraction();
        RunFor(0.5f);
        ASSERT_FALSE(Record()->HasOverheadItem()) << "set down at the quarry";
        EXPECT_EQ(miner->GetZombieType(), ZombieType::Quarryman);
        Look("quarryman_on_the_scaffold");
        const int stone = HeldInZoneOf("zombie_quarry", "stone");
        RunUntil([&] { return HeldInZoneOf("zombie_quarry", "stone") > stone; }, 90);
        EXPECT_GT(HeldInZoneOf("zombie_quarry", "stone"), stone) << "the quarryman's stone stored";
        Look("quarryman_at_work");
        ExpectSavesAlike("a quarryman at work");
        FollowWay(WAY_FROM_THE_QUARRY);
    }

    inline static const List<Vector2> WAY_TO_THE_QUARRY{{7, 3.6f},     {7, -1.5f},     {4.8f, -1.5f},
                                                        {4.8f, -4.4f}, {10.5f, -4.4f}, {10.5f, -7.8f}};
    // Back past the alchemist's corner and round the west end of the ruined wall.
    inline static const List<Vector2> WAY_FROM_THE_QUARRY{{10.5f, -7.8f}, {10.5f, -4.4f}, {4.8f, -4.4f}, {3, -4.8f},
                                                          {3, -1.5f},     {7, -1.5f},     {7, 3.6f}};
};

// The README's promises in the order a week brings them; what a promise needs is said where the week's steps are.
TEST_F(ReadmeWalkPlayTest, EachPromiseOfTheReadmeInTheFirstWeek) {
    TheMenu();
    TheFirstDay();

    // The second day: a body comes to the morgue; trade with the pedlar, and a fish from the pond.
    ABodyIsRaised("first_body");
    TradeWithThePedlar();
    FishAtThePond();
    FellATreeInTheWood(Logs::CarriedHome);
    SleepTheNight();

    // The third day: a zombie at the bench, and an order of the village delivered at the warehouse's crates.
    LeaveTheHut();
    AZombieWorksTheBench();
    ABodyIsRaised("second_body");
    FillAnOrderFromThePalette();
    FellATreeInTheWood(Logs::CarriedHome);
    SleepTheNight();

    // The fourth day: a caretaker fetches for the bench, which makes a pickaxe; the milestones' map.
    LeaveTheHut();
    const Ref<ZombieWgoData> caretaker = RaiseACaretaker();
    TheBenchMakesAPickaxe();
    TravelBetweenTheMilestones();
    FellATreeInTheWood(Logs::LeftLying);
    SleepTheNight();

    // The fifth day: a zombie in the garden.
    const Ref<ZombieWgoData> gardener = PlayTheGardenersDay();

    // The sixth day: a potion brewed; zombies on the treadwheel and a belt carrying goods.
    LeaveTheHut();
    BrewAtTheAlchemyTable();
    ComeBackFromTheAlchemistsCorner();
    RunTheBeltFromTheTreadwheel(gardener, caretaker);

    // The seventh morning: a zombie at a pit, a sermon, and a fight won with the armed keeper and the guard's squad.
    QuitAndContinueTheWeek();
    LeaveTheHut();
    AZombieWorksThePit();
    HoldASermon();
    SellTheWeeksLeftoversToThePedlar();
    WinTheFirstFight();

    EXPECT_EQ(log.ProblemCount(), 0) << Problems();
}

}  // namespace
}  // namespace hollowmere
