#include "engine/platform/Screen.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "support/game/FirstDayPlay.h"

namespace hollowmere {
namespace {

using FirstDayPlayTest = FirstDayPlay;

// On a full-HD screen, where the picture, the pointer and the windows have the most room to go wrong.
TEST_F(FirstDayPlayTest, TheWholeDayWithKeysAndMouseLeavesEverythingAsItWasAfterQuittingAndContinuing) {
    BootToMenu();
    ApplyScreenSize(1920, 1080);
    ASSERT_EQ(Screen::Width(), 1920);
    PlayTheFirstDay();
    QuitAndContinue();
}

// The short way through with nothing but the pad: the menu, the walk out and a craft at the sawhorse.
TEST_F(FirstDayPlayTest, ThePadAloneStartsAGameWalksOutAndCraftsAtTheSawhorse) {
    usesPad = true;
    BootToMenu();
    ConnectPad();
    RunFor(1);
    Look("menu");
    StartAGameBy([this] { PressButton(PadButton::South); });
    ExpectANewGameInTheCell();
    LeaveTheCellar();
    FellATree();
    CarryTheLogsToTheWoodpile();

    WalkUpTo("sawhorse");
    PressInteraction();
    RunUntil(IsOpen<UISingleCraftWindow>, 2);
    RunFor(0.3f);
    Look("sawhorse");
    PressButton(PadButton::West);
    RunUntil([] { return !IsOpen<UISingleCraftWindow>(); }, 2);
    WorkUntilTheQueueIsDone("sawhorse");
    RunUntil([] { return Pockets("plank") == 2; }, 10);
    EXPECT_EQ(RecordOf("woodpile")->GetInventory()->Data()->GetTotalCountInInventory("wood"), 1);
    Look("planks");
    ExpectSavesAlike("planks sawn");
}

}  // namespace
}  // namespace hollowmere
