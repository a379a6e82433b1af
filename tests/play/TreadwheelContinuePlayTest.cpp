/*
 * Checks that a treadwheel and its walkers come through a save, a full shutdown and a continue,
 * and still power the conveyor belt. Both tests start a new game, build the week's world, save it
 * and return through the menu's Continue. The first then overloads the belt; the second saves with
 * the walkers moved out of the wheel and expects loading to put them back. World objects are
 * fetched again after the restart, because the old ones belong to the game that was shut down.
 */
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/expressions/MireExpression.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/player/PlayerController.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/bubbles/ObjectStatusWidgets.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/SaveAsOnWaking.h"
#include "support/game/WeekWorldPlayTest.h"

namespace hollowmere {
namespace {

// The seventh morning's world, left for the menu and continued: the treadwheel's walkers are at the wheel again and
// the belt they power runs.
class TreadwheelContinuePlayTest : public WeekWorldPlayTest {
protected:
    // The player is checked for null first, so this can be polled while a game is still starting.
    // Enabled controls are not enough: a fade still showing counts as not ready.
    static bool HasControl() {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        return player && player->IsControlsEnabled() && !MireUI::Get<UIFade>()->IsFadeShowing();
    }

    // As a player does who quits the game and starts it again the next day.
    void QuitAndContinueInANewStart() {
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        Click("Column/ToMenu");
        RunFor(0.3f);
        // The dialog's first active button is taken as the confirmation, so this step depends on
        // the order of its buttons.
        Click(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject()->Path());
        RunUntil(IsMainMenuShown, 20);
        RunFor(1);
        // The running game is shut down before the new boot, so what Continue brings up has to
        // come from the save. References to world objects taken before this point must not be used
        // after it.
        Shutdown();
        BootToMenu();
        RunFor(1);
        StartFromTheMenu("Column/Continue");
    }

    void StartFromTheMenu(std::string_view button) {
        bool hasStarted = false;
        const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
        // Subscribed before the click, so a start that follows at once is not missed. It has to be
        // removed before the function returns, also when the wait runs out, because the lambda
        // refers to the local hasStarted.
        MainGame::OnGameStarted.Add(onStarted);
        Click(button);
        RunUntil([&] { return hasStarted; }, 30);
        MainGame::OnGameStarted.Remove(onStarted);
        RunUntil(HasControl, 20);
        RunFor(1);
    }

    // Matches part of a label's text as well, and skips labels that are in the scene but inactive,
    // as those are not on screen.
    static bool IsShownText(std::string_view text) {
        return Scenes::FindComponents<TextLabel>().Any([text](const Ref<TextLabel>& label) {
            return label->GetSceneObject()->IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
        });
    }

    // The object has to be in the world, as the lookup's result is used unchecked.
    static Ref<Inventory> InventoryOf(std::string_view wgoId) {
        return MainGame::GetWorldData()->GetWgoData(wgoId)->GetInventory();
    }

    static Ref<WgoData> Wheel() { return MainGame::GetWorldData()->GetWgoData("conveyor_power_source"); }

    // Docks held by zombies, so the count is the number of walkers at the wheel.
    static List<Ref<DockPointData>> TakenDocks() {
        return Wheel()->MainWgoPartData()->GetDockPoints(DockPointData::Availability::OnlyOccupied,
                                                         DockPointData::Filter::OnlyZombie);
    }

    // The dock keeps its occupant's id, which leads to the world data. The result is null if the
    // occupant is not a zombie.
    static Ref<ZombieWgoData> WalkerOn(const Ref<DockPointData>& dock) {
        return As<ZombieWgoData>(MainGame::GetWorldData()->GetWgoData(dock->OccupiedBy()));
    }

    // Data and view are matched by unique id, and views without data are passed over before their
    // id is read. Null means that the scene shows no such walker.
    static Ref<Wgo> ViewOfWalker(const Ref<ZombieWgoData>& walker) {
        return Scenes::FindComponents<Wgo>().Find(
            [&](const Ref<Wgo>& view) { return view->Data() && view->Data()->UniqueId() == walker->UniqueId(); });
    }

    // Where release 1.012.3 stood a walker: 0.8 beside the wheel on its dock's side, a little behind it, facing the
    // wheel; and the save says so.
    static void StandTheWalkersBesideTheWheelAsRelease1012_3() {
        for (const Ref<DockPointData>& dock : TakenDocks()) {
            // The sign of the dock's baked x picks the side, with 0 counting as right.
            const bool isLeft = dock->BakedData()->position.x < 0;
            const Ref<ZombieWgoData> walker = WalkerOn(dock);
            // With the wheel at (10, 0, 5), a left walker goes to (9.2, 0, 4.9) and faces right,
            // and a right one to (10.8, 0, 4.9) and faces left. The docks are not released, so
            // both walkers still belong to the wheel.
            walker->SetPosition(Wheel()->Position() + Vector3(isLeft ? -0.8f : 0.8f, 0, -0.1f));
            walker->SetMovableDirection(
                DirectionExtensions::ConvertToVector2XZ(isLeft ? Direction::Right : Direction::Left));
            walker->SetIsInteractable(true);  // standing there, the keeper could take it up
        }
        // Call this before saving, so that the version and the moved walkers go into the same
        // save.
        MainGame::Instance()->gameSave->SetGameSaveVer("1.012.3");
    }
};

TEST_F(TreadwheelContinuePlayTest, AfterANewStartTheWheelTurnsAndItsBeltCarriesUntilAPieceTooManyTakesThePower) {
    BootToMenu();
    RunFor(1);
    StartFromTheMenu("Column/NewGame");
    PlacePlayerInTheYard();
    RunFor(0.5f);
    ExpectBuilt(BuildTheWeeksWorld());
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);

    QuitAndContinueInANewStart();
    const Ref<WgoData> wheel = MainGame::GetWorldData()->GetWgoData("conveyor_power_source");
    ASSERT_TRUE(wheel);
    const Ref<ConveyorSystem> conveyors = MainGame::Instance()->conveyorSystem;
    EXPECT_TRUE(conveyors->HasEnoughPower()) << "the walkers power the belt again";
    const Ref<Inventory> chest = InventoryOf("conveyor_chest");
    // Counted after the restart, so planks already in the chest do not pass for newly delivered
    // ones.
    const int inTheChest = chest->Data()->GetTotalCountInInventory("plank");
    MainGame::GetPlayerController()->SetPosition(wheel->Position() + Vector3(0, 0, -1.6f), true, true);
    RunFor(1);
    // More than one picture during the run means that the wheel is moving; exactly one is the sign
    // further down that it stands still.
    EXPECT_GT(TreadwheelPicturesIn(1), 1) << "the wheel turns while its walkers drive the belt";
    SetDrawing(Drawing::On);
    Screenshot("treadwheel-turning-after-a-new-start");
    SetDrawing(Drawing::Skipped);
    RunFor(15);
    EXPECT_GT(chest->Data()->GetTotalCountInInventory("plank"), inTheChest) << "the belt carried to the chest";

    // Two belt pieces more than two walkers can drive: everything stops, and the crossed-out gear says why.
    for (const float x : {14.0f, 14.6f}) {
        // The game's own script call is run for its effect and its result is ignored. It asks for
        // cells at x 14.0 and 14.6, both at z -6.
        New<MireExpression>(Format("SpawnConveyorWgo(\"conveyor_cell\", {0}, 0, -6, \"RuinedTemple\", \"\")", x))
            ->EvaluateBool();
    }
    RunFor(1);
    EXPECT_FALSE(conveyors->HasEnoughPower())
        << conveyors->PowerSupply() << " " << conveyors->PowerDemand() << " cells "
        << MainGame::GetWorldData()->GetWgoDataList("conveyor_cell")->Snapshot().Count();
    EXPECT_EQ(TreadwheelPicturesIn(1), 1) << "a wheel without the power to drive its belts stands still";
    const Ref<UIConveyorNoPowerIconWidget> mark = Scenes::FindComponents<UIConveyorNoPowerIconWidget>().Find(
        [](const Ref<UIConveyorNoPowerIconWidget>& shown) { return shown->GetSceneObject()->IsActiveInHierarchy(); });
    ASSERT_TRUE(mark) << "the belts show the no-power mark";
    SetDrawing(Drawing::On);
    // The tooltip belongs to the mark under the mouse, so the text is looked for after the move
    // and a run.
    MoveMouse(CenterOnScreen(mark));
    RunFor(1);
    // These numbers have to match the tooltip, so a change to the belt pieces or to the walkers'
    // power changes them too.
    const std::string expected = Format(MireLoc::L("tt_conveyor_no_power_full_wheel"), 5, 4);
    EXPECT_TRUE(IsShownText(expected)) << expected;
    Screenshot("treadwheel-no-power-tooltip");
}

TEST_F(TreadwheelContinuePlayTest, ASaveWithTheWalkersBesideTheWheelIsContinuedWithThemWalkingInsideItAsItTurns) {
    BootToMenu();
    RunFor(1);
    StartFromTheMenu("Column/NewGame");
    PlacePlayerInTheYard();
    RunFor(0.5f);
    ExpectBuilt(BuildTheWeeksWorld());
    // With no occupied dock the next helper would loop over nothing and leave no walker to put
    // back.
    ASSERT_EQ(TakenDocks().Count(), 2);
    StandTheWalkersBesideTheWheelAsRelease1012_3();
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);

    QuitAndContinueInANewStart();
    // The places checked below show where the walkers are; this message shows that loading moved
    // them there.
    EXPECT_TRUE(log.Contains("[SaveFixer] Put 2 treadwheel walker(s) back into their wheel"));
    ASSERT_EQ(TakenDocks().Count(), 2) << "both walkers still hold their docks";
    MainGame::GetPlayerController()->SetPosition(Wheel()->Position() + Vector3(0, 0, -1.6f), true, true);
    RunFor(1);
    for (const Ref<DockPointData>& dock : TakenDocks()) {
        const Ref<ZombieWgoData> walker = WalkerOn(dock);
        ASSERT_TRUE(walker);
        const Vector3 place = Wheel()->GetDockPointDataWorldPosition(dock);
        // The data and the drawn object are compared with the dock separately, since one can be
        // right while the other stands elsewhere. The 0.01 leaves room for rounding, far less than
        // the 0.8 used to move the walkers aside.
        EXPECT_LT(Vector3::Distance(walker->Position(), place), 0.01f)
            << Format("{0} against {1}", walker->Position(), place);
        const Ref<Wgo> view = ViewOfWalker(walker);
        ASSERT_TRUE(view);
        EXPECT_LT(Vector3::Distance(view->GetTransform()->Position(), place), 0.01f)
            << "the walker is drawn in the wheel";
        EXPECT_EQ(walker->GetDirection(), Wheel()->GetDockPointDataDirection(dock));
        // The walkers were saved as interactable, so loading has to reset this flag as well as the
        // place.
        EXPECT_FALSE(walker->IsInteractable()) << "a walker is taken off through the wheel";
    }
    EXPECT_TRUE(MainGame::Instance()->conveyorSystem->HasEnoughPower());
    EXPECT_GT(TreadwheelPicturesIn(1), 1) << "the wheel turns while its walkers drive the belt";
    SetDrawing(Drawing::On);
    RunFor(0.2f);
    Screenshot("treadwheel-walkers-back-in-the-wheel");

    // A second round trip shows that the repair is not repeated. The pattern uses {0} twice, so
    // the save and the client have to name the same version.
    ASSERT_TRUE(SaveAndContinue());
    EXPECT_TRUE(log.Contains(Format("[SaveFixer] No fixes to apply. Save version [{0}] client [{0}]",
                                    MainGame::Instance()->gameSave->GameSaveVer())));
}

}  // namespace
}  // namespace hollowmere
