/*
 * Plays build mode at a build desk from the opening of the desk's window to the placed, moved,
 * upgraded or removed object, and checks the result in the world's records. A test opens the
 * window, takes an entry from it and either presses it or passes its BuildData to
 * BuildManager::EnableBuildMode, after which the BuildController and its pointer object take over.
 * Input is sent as mouse, key or pad presses, with RunFor letting the game run before a result is
 * read. Targets must be pointed at before they are clicked, since the pointer object decides from
 * its place whether it shows as active. Tests about lasting changes end with SaveAndContinue and
 * look the records up again afterwards.
 */
#include "engine/input/KeyCode.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/RemovePointer.h"
#include "game/building/WgoBuildPointer.h"
#include "game/building/WorkbenchAdditionWorldIconPresenter.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropData.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/stations/UIBuildingWidget.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/ui/windows/stations/UIModulesLimitsWidget.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Object3DMesh.h"
#include "game/world/objects/Wgo.h"
#include "support/game/BuildDeskPlayTest.h"

namespace hollowmere {
namespace {

// Adds nothing to its base, and gives these tests a suite name of their own. GoogleTest constructs
// a new fixture object for each test, so members such as player and log are not handed on from one
// test to the next.
class BuildModePlayTest : public BuildDeskPlayTest {};

// Checks the window before anything has been bought. Entries are looked up by definition id, while
// the order of the list matters only for its last two places.
TEST_F(BuildModePlayTest, TheDeskOffersItsBuildingsAndMoveAndRemove) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->TabsDrawn());
    EXPECT_TRUE(EntryOf(window, "workbench_p"));
    EXPECT_TRUE(EntryOf(window, "sawhorse_p"));
    EXPECT_TRUE(EntryOf(window, "offering_s"));
    // The yard's own bench stands beside the desk and is not counted, so the count says it counts the benches added
    // to it: "built here" read as a count of the yard's benches that missed the one standing there.
    const std::string workbench = EntryOf(window, "workbench_p")->NameLabel()->Text();
    EXPECT_EQ(workbench, "Workbench (added: 0/3)");
    List<BuildingDef::BuildingMode> modes;
    for (const Ref<UIBuildingWidget>& entry : window->DisplayedBuildItems())
        modes.Add(entry->Data()->BuildData->buildingMode);
    // Stops the test on a shorter list, because the two lines below index from the end and would
    // otherwise reach below zero.
    ASSERT_GE(modes.Count(), 2);
    // Move and Remove close the list whatever number of buildings comes before them: with five
    // entries they would be at 3 and 4.
    EXPECT_EQ(modes[modes.Count() - 2], BuildingDef::BuildingMode::Move);
    EXPECT_EQ(modes[modes.Count() - 1], BuildingDef::BuildingMode::Remove);
    Screenshot("build_desk_window");
}

// Each desk's window is headed with that desk's own name, so that the yard's, the belt's and the barracks' desks
// are told apart.
TEST_F(BuildModePlayTest, EachDesksWindowIsTitledWithTheDesksName) {
    for (const char* deskId : {"build_desk", "conveyor_build_desk", "fight_build_desk"}) {
        SCOPED_TRACE(deskId);
        // The player is put 1.5 units from the desk along z before it is opened, since the three
        // desks have places of their own and the last one visited may be far from the next.
        player->SetPosition(MainGame::GetWorldData()->GetWgoData(deskId)->Position() + Vector3(0, 0, -1.5f), true,
                            true);
        RunFor(1);
        const Ref<UIBuildingWindow> window = OpenDesk(deskId);
        ASSERT_TRUE(window);
        const Ref<SceneObject> title = FindShown("Frame/Header/Title");
        ASSERT_TRUE(title);
        // The desk's id doubles as its localization key, so the expected title follows the
        // language in use instead of being spelled out here.
        EXPECT_EQ(title->GetComponent<TextLabel>()->Text(), MireLoc::L(deskId));
        Screenshot(Format("desk_window_{0}", deskId));
        // The window is closed and given time to go, so that the next pass finds the title of its
        // own desk's window and not the one still showing.
        window->Close();
        RunFor(0.3f);
    }
}

// The offering of berries puts up nothing, so its entry looks for no object of its own.
TEST_F(BuildModePlayTest, TheOfferingsEntryLooksForNoObject) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    ASSERT_TRUE(EntryOf(window, "offering_s"));
    // Building the window's entries is what could log the warning, so the log is read only after
    // the window is open and the offering's entry is known to be in it.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "offering")) << log.ToString();
}

// An entry's focus once had nothing to press, so a player with a pad could choose no building at all.
TEST_F(BuildModePlayTest, ThePadsSelectButtonOnAFocusedEntryEntersBuildMode) {
    // An entry refuses a press its price can't be paid for, so without these planks a failure
    // would say nothing about the pad.
    GivePlayer("plank", 4);
    ConnectPad();
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<UIBuildingWidget> workbench = EntryOf(window, "workbench_p");
    ASSERT_TRUE(workbench);
    const Ref<GamepadNavigationController> navigation = window->GetGamepadNavigationController();
    // The selectable items are gathered again before the search, so that the index found below
    // belongs to the list SetFocusedItem works on.
    navigation->ReinitItems(false);
    const int index = navigation->SelectableItems().IndexOf(workbench->GetComponent<GamepadNavigationItem>());
    // IndexOf gives a negative number when the entry isn't among the selectable items. Stopping
    // here keeps that from being passed on as a focus index.
    ASSERT_GE(index, 0) << "the entry takes the pad's focus";
    navigation->SetFocusedItem(index);
    RunFor(0.2f);
    // Nothing calls OnPress here: the press has to travel from the pad through the focused item to
    // the entry, which is the route under test.
    PressButton(PadButton::South);
    RunFor(0.5f);

    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(Controller()->IsBuildModeActive());
}

// Follows one round trip: pressing the entry hides the window and takes the player's controls
// under ByBuilding, and a right click undoes both. Nothing is placed in between.
TEST_F(BuildModePlayTest, ChoosingAWorkbenchEntersBuildModeAndCancelBringsTheWindowBack) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<UIBuildingWidget> workbench = EntryOf(window, "workbench_p");
    ASSERT_TRUE(workbench);
    workbench->OnPress();
    RunFor(0.5f);

    EXPECT_FALSE(window->IsShown());
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    EXPECT_FALSE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    const Ref<WgoBuildPointer> pointer = As<WgoBuildPointer>(Controller()->GetBuildPointer()->PointerObject());
    // As gives an empty reference when the pointer object is of another type, so this also proves
    // that choosing a building brought up a WgoBuildPointer rather than, say, a RemovePointer.
    ASSERT_TRUE(pointer);
    ASSERT_TRUE(pointer->Target());
    PointAt({-4, 0, -8});
    Screenshot("build_mode_workbench");
    // Formatting the phrase with an empty argument leaves its fixed words. Those serve as the
    // prefix to look for, which keeps the check free of both the language and the current count.
    const std::string builtHere = MireLoc::L("ui_built_here", "");
    EXPECT_TRUE(Scenes::FindComponents<UIModulesLimitsWidget>().Any([&](const Ref<UIModulesLimitsWidget>& bubble) {
        const Ref<TextLabel> label = bubble->GetComponentInChildren<TextLabel>();
        // A bubble that exists but is hidden doesn't count, and one without a label is passed over
        // before its text is read.
        return bubble->GetSceneObject()->IsActiveInHierarchy() && label && label->Text().starts_with(builtHere);
    })) << "over the pointer, the count says that it is of what the desk built, not of the yard's own bench";

    PressKey(KeyCode::Mouse1);
    RunFor(0.3f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    EXPECT_TRUE(MireUI::GetWindow<UIBuildingWindow>()->IsShown());
}

// Uses twice the price of one workbench, so that what happens after the first placement can't be
// put down to a lack of planks.
TEST_F(BuildModePlayTest, PlacingAWorkbenchPaysForItAndBuildModeStaysOn) {
    GivePlayer("plank", 8);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    // Both counts are taken before the click and compared as differences, so the yard's own bench
    // and anything already carried don't upset the result.
    const int benchesBefore = CountOf("workbench");
    const int planksBefore = New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank");

    PointAt({-6.4f, 0, -7.2f});
    const Ref<BuildPointerObject> pointer = Controller()->GetBuildPointer()->PointerObject();
    // The click is only worth sending when the preview accepts the spot. A refused spot would
    // otherwise show up below as a missing bench.
    ASSERT_TRUE(pointer->ShownAsActive());
    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);

    EXPECT_EQ(CountOf("workbench"), benchesBefore + 1);
    // With 8 planks in the inventory 4 are left, which still pays for a second bench. The refusal
    // checked at the end therefore comes from the occupied ground and not from the price.
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank"), planksBefore - 4);
    EXPECT_TRUE(Controller()->IsBuildModeActive());
    // The new bench stands where the preview was, so the same spot is taken now.
    EXPECT_FALSE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
}

// R turns the preview of a new building, and the building is put down the way its preview stood.
TEST_F(BuildModePlayTest, WhileSomethingElseHoldsTheControlsBuildModeTakesNoKey) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());

    // The second argument says whether the controls are enabled, so false takes them away under
    // ByUI, as a window on top would, while build mode keeps its own hold under ByBuilding.
    player->SetControlTakenType(TakenControlType::ByUI, false);
    PressKey(KeyCode::Mouse1);
    RunFor(0.3f);
    EXPECT_TRUE(Controller()->IsBuildModeActive()) << "a window on top keeps the cancel for itself";

    // The same key is sent again once ByUI is given back. Without this half, a cancel key that
    // never worked would pass the first check as well.
    player->SetControlTakenType(TakenControlType::ByUI, true);
    PressKey(KeyCode::Mouse1);
    RunFor(0.3f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
}

// Compares the turn of the placed record with that of its preview. The record is found by place,
// since the yard's own bench shares its id.
TEST_F(BuildModePlayTest, AWorkbenchTurnedBeforeItIsPlacedIsPutDownTurned) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsBuildModeActive());
    PointAt(FREE_SPOT);
    PressKey(KeyCode::R);
    RunFor(0.2f);
    // Turning can change what the building covers, so the spot is checked again after R and before
    // the click.
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();

    Ref<WgoData> placed;
    for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetWgoDataList("workbench")->Snapshot()) {
        // Records flagged isTempObject are passed over, so only a lasting one can be taken for the
        // placed bench. The distance ignores height and allows half a unit, leaving room for the
        // preview's snapping to cells.
        if (!record->isTempObject && Vector2::Distance(record->Position().XZ(), FREE_SPOT.XZ()) < 0.5f) placed = record;
    }
    ASSERT_TRUE(placed) << "a new bench where the preview stood";
    ASSERT_TRUE(placed->MainWgoPartData());
    // A single press of R ends at index 2 and not at 1, so the index doesn't count key presses.
    EXPECT_EQ(placed->MainWgoPartData()->rotationIndex, 2) << "turned as its preview was";
}

// Checks that the pointer itself looks at the price. The window's entry would stop the purchase
// earlier and hide whether the pointer does.
TEST_F(BuildModePlayTest, WithoutTheItemsTheCellsTurnRed) {
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    // The entry refuses a press without planks, so build mode is entered here directly.
    const Ref<BuildData> workbench = EntryOf(window, "workbench_p")->Data()->BuildData;
    window->Close();
    // The definition's real needItems are passed in, because these are what the pointer checks. An
    // empty list, as the sawhorse test below uses, would make the bench free.
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), workbench, workbench->definition->needItems,
                                              std::nullopt);
    RunFor(0.5f);
    PointAt({-6.4f, 0, -7.2f});
    EXPECT_FALSE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);
    // The one bench left is the yard's own, so the click on the refused spot built nothing.
    EXPECT_EQ(CountOf("workbench"), 1);
}

// Takes the reasons for a refusal one at a time: first the edge of the zone, then the limit.
// Afterwards the desk's own entry is tried, which must refuse at the same limit.
TEST_F(BuildModePlayTest, ThePreviewTurnsRedAtTheLimitAndOverTheZonesEdge) {
    // Here the sawhorses cost nothing: only the limit and the zone may refuse.
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<BuildData> sawhorse = EntryOf(window, "sawhorse_p")->Data()->BuildData;
    window->Close();
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), sawhorse, {}, std::nullopt);
    RunFor(0.5f);
    // Asks the controller for its pointer object on each call instead of keeping one, so the
    // answer stays right if a placement replaces the object.
    const auto shownAsActive = [] { return Controller()->GetBuildPointer()->PointerObject()->ShownAsActive(); };

    PointAt({14.9f, 0, -7.2f});
    EXPECT_FALSE(shownAsActive()) << "half of it is outside the yard";
    // The two spots are 1.6 apart, and each must be accepted before it is clicked. The third spot,
    // at -9.6, keeps the same spacing, so its refusal isn't caused by the sawhorses already down.
    for (const float x : {-6.4f, -8.0f}) {
        PointAt({x, 0, -7.2f});
        ASSERT_TRUE(shownAsActive());
        Click();
    }
    // Three is the yard's own sawhorse and the two built here.
    EXPECT_EQ(CountOf("sawhorse"), 3);
    PointAt({-9.6f, 0, -7.2f});
    Screenshot("build_mode_at_the_limit");
    EXPECT_FALSE(shownAsActive()) << "two sawhorses is the limit";
    Click();
    EXPECT_EQ(CountOf("sawhorse"), 3);
    // The world's counter says 2 where CountOf says 3, because the yard's own sawhorse isn't in
    // it. The limit of two goes by this kind of count; by the number standing, the second
    // placement would already have been refused.
    EXPECT_EQ(MainGame::GetWorldData()->GetGameRes("sawhorses_built"), 2);
    int builtAtDesk = 0;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        const Ref<WgoData> record = view->Data();
        // Views without a record are skipped. Each desk-built sawhorse carries built_at_desk as a
        // resource of its own, so the two can be told from the yard's one.
        if (record && record->id == "sawhorse" && record->GetGameRes().Get("built_at_desk") == 1) ++builtAtDesk;
    }
    EXPECT_EQ(builtAtDesk, 2) << "a sawhorse from the desk does not know it";

    Controller()->DisableBuildMode();
    RunFor(0.3f);
    // Planks are handed over first, so that the refused press can be put down to the limit and not
    // to an empty inventory.
    GivePlayer("plank", 2);
    const Ref<UIBuildingWindow> again = OpenDesk();
    ASSERT_TRUE(again);
    EntryOf(again, "sawhorse_p")->OnPress();
    RunFor(0.5f);
    EXPECT_FALSE(Controller()->IsBuildModeActive()) << "at its limit the desk's entry takes no press";
}

// The offering skips the pointer altogether: one press of the entry takes the berries and raises
// faith in the same step.
TEST_F(BuildModePlayTest, AnOfferingIsMadeAtOnceWithoutBuildMode) {
    GivePlayer("berries", 2);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const float faithBefore = MainGame::GetPlayerData()->GetRes("faith");
    EntryOf(window, "offering_s")->OnPress();
    RunFor(0.3f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
    EXPECT_EQ(MainGame::GetPlayerData()->GetRes("faith"), faithBefore + 1);
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("berries"), 0)
        << "the two berries are what it costs";
}

// Ends build mode through the controller instead of the cancel key. The controls and the HUD must
// come back either way, but only the cancel key brings the desk's window back with them.
TEST_F(BuildModePlayTest, EndingBuildModeFromElsewhereGivesTheControlsBackWithoutTheWindow) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    EntryOf(window, "workbench_p")->OnPress();
    RunFor(0.5f);
    ASSERT_FALSE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    const Ref<HUD> hud = MireUI::Get<HUD>();
    EXPECT_FALSE(hud->GetSceneObject()->IsActiveSelf()) << "building mode puts the HUD away";

    // As a fight that stops does it.
    Controller()->DisableBuildMode();
    RunFor(0.2f);
    EXPECT_FALSE(Controller()->IsBuildModeActive());
    EXPECT_TRUE(player->IsControlEnabledByType(TakenControlType::ByBuilding));
    EXPECT_FALSE(window->IsShown());
    EXPECT_TRUE(hud->GetSceneObject()->IsActiveSelf()) << "and gives it back when it ends";
}

// Shows that an active preview isn't enough for an upgrade: with no area chosen there is nothing
// to apply it to, and the click must then leave the price unpaid.
TEST_F(BuildModePlayTest, AnUpgradeWithNoCoveredAreaIsRefusedAndCostsNothing) {
    GivePlayer("plank", 4);
    // The definition is made by hand because the case needs an upgrade whose area type is None. It
    // goes straight to EnableBuildMode, so it needs no entry in the window.
    const Ref<BuildingDef> upgrade = New<BuildingDef>();
    upgrade->id = "sawhorse_upgrade";
    upgrade->wgoId = "sawhorse";
    upgrade->buildingMode = BuildingDef::BuildingMode::Upgrade;
    upgrade->chooseCustomBuildAreaType = BuildingDef::BuildAreaChoosingType::None;
    upgrade->needItems.Add(New<NeedItemData>("plank", 2));
    BuildManager::Instance()->TryEnable(ViewOf("build_desk"), {});
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), BuildData::GetDataForBuild(upgrade),
                                              upgrade->needItems, std::nullopt);
    RunFor(0.5f);
    PointAt({-6.4f, 0, -7.2f});
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());

    PressKey(KeyCode::Mouse0);
    RunFor(0.3f);
    // The upgrade asks for 2 planks of the 4, so a charge would leave 2 here.
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("plank"), 4);
}

// Removal of a sawhorse is finished by the click itself, unlike that of a workbench, which is only
// marked for it.
TEST_F(BuildModePlayTest, RemovingASawhorseTakesItAtOnceAndDropsWhatItCost) {
    const int planksBefore = DroppedCount("plank");
    ChooseModeAtDesk(BuildingDef::BuildingMode::Remove);
    PointAt({5, 0, 0.6f});
    Click();
    // The yard's own sawhorse was the only one, so the count falls from 1 to 0.
    EXPECT_EQ(CountOf("sawhorse"), 0);
    EXPECT_GT(DroppedCount("plank"), planksBefore);
    EXPECT_TRUE(Controller()->IsBuildModeActive());
    // Had the removal lowered the counter it would stand at -1, and the desk would then let one
    // sawhorse too many be built.
    EXPECT_EQ(MainGame::GetWorldData()->GetGameRes("sawhorses_built"), 0)
        << "the yard's own sawhorse was never counted, so its removal frees no place";

    ASSERT_TRUE(SaveAndContinue());
    EXPECT_EQ(CountOf("sawhorse"), 0) << "the removed sawhorse stays gone after Continue";
}

// For a workbench the click starts a destroying craft and leaves the bench standing, and the next
// click calls it off. Three clicks therefore end with the mark set, which is the state that is
// saved.
TEST_F(BuildModePlayTest, RemovingAWorkbenchMarksItAndASecondConfirmTakesTheMarkBack) {
    ChooseModeAtDesk(BuildingDef::BuildingMode::Remove);
    // Asks the pointer which outlines it draws for marked objects, apart from the one under the
    // mouse. It gives 0 when the pointer object is no RemovePointer.
    const auto outlinedMarks = [] {
        const Ref<RemovePointer> remover = As<RemovePointer>(Controller()->GetBuildPointer()->PointerObject());
        List<Rect> outlines;
        List<Ref<IBuildRemovable>> tinted;
        if (remover) remover->AddPersistentSelection(outlines, tinted);
        return outlines.Count();
    };
    PointAt(WORKBENCH_SPOT);
    int tintedParts = 0;
    for (const Ref<Object3DMesh>& mesh :
         ViewOf("workbench")->GetSceneObject()->GetComponentsInChildren<Object3DMesh>(Inactive::Include)) {
        // The comparison adds 1 for a tinted mesh and 0 for the others, so this counts meshes and
        // doesn't sum their tint.
        tintedParts += mesh->SelectionTintAmount() > 0;
    }
    EXPECT_GT(tintedParts, 0) << "the workbench under the pointer is tinted";
    Click();
    const Ref<CraftComponent> craft = YardWorkbench()->GetCraftComponent();
    ASSERT_TRUE(craft);
    EXPECT_TRUE(craft->IsDestroyingCraftActive());
    EXPECT_EQ(CountOf("workbench"), 1);
    EXPECT_EQ(outlinedMarks(), 1) << "the marked workbench keeps its outline";
    const Ref<SceneObject> hint = FindShown("BuildingHUD/Mouse/Build/Label");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetComponent<TextLabel>()->Text(), Localized("remove")) << "the key's hint names what it does";
    EXPECT_EQ(FindShown("BuildingHUD/Mouse/Build/Key")->GetComponent<TextLabel>()->Text(),
              "[" + Localized("keycode_mouse0") + "]")
        << "the mouse button is named in the language played";
    Screenshot("build_mode_remove_marked");

    Click();
    EXPECT_FALSE(craft->IsDestroyingCraftActive());
    EXPECT_EQ(CountOf("workbench"), 1);
    EXPECT_EQ(outlinedMarks(), 0) << "and loses it with the mark";

    // Sets the mark once more, since the second click took it off and the save needs one to keep.
    Click();
    ASSERT_TRUE(SaveAndContinue());
    // The bench is looked up again after loading, and its craft component with it, because the
    // craft held above was taken from the world as it was before the save.
    ASSERT_TRUE(YardWorkbench());
    EXPECT_TRUE(YardWorkbench()->GetCraftComponent()->IsDestroyingCraftActive()) << "the mark is kept by Continue";
}

// A move takes two clicks, one to lift and one to put down. In between, HasActiveMove is true and
// the controller is in move placement.
TEST_F(BuildModePlayTest, AWorkbenchIsLiftedTurnedAndPutDownElsewhere) {
    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(WORKBENCH_SPOT);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    ASSERT_TRUE(Controller()->IsMovePlacement());

    PointAt(FREE_SPOT);
    int tintedParts = 0;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        // Goes through the views by id instead of taking a single one, so that whichever workbench
        // view is drawn during the move is looked at. Views without a record are skipped before
        // their id is read.
        if (!view->Data() || view->Data()->id != "workbench") continue;
        for (const Ref<Object3DMesh>& mesh : view->GetSceneObject()->GetComponentsInChildren<Object3DMesh>())
            tintedParts += mesh->SelectionTintAmount() > 0;
    }
    EXPECT_EQ(tintedParts, 0) << "the carried bench keeps the tint it had as the one to pick up";
    PressKey(KeyCode::R);
    RunFor(0.2f);
    Screenshot("build_mode_move_carried");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();

    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    const Ref<WgoData> bench = YardWorkbench();
    EXPECT_LT(Vector2::Distance(bench->Position().XZ(), FREE_SPOT.XZ()), 0.4f) << Format("{}", bench->Position());
    EXPECT_EQ(bench->MainWgoPartData()->rotationIndex, 2);
    // Still one bench: the move changed the place of the existing one and left no second behind.
    EXPECT_EQ(CountOf("workbench"), 1);
    EXPECT_TRUE(Controller()->IsBuildModeActive());
}

// The hint names the key that turns as the player bound it, and that key turns.
TEST_F(BuildModePlayTest, TheTurnHintNamesTheKeyThePlayerBound) {
    const auto isRotate = [](const Ref<KeyBinding>& binding) { return binding->gameKey == GameKey::Rotate; };
    const Ref<KeyBinding> rotate = MireInput::GetGameBindings()->keyBindings.Find(isRotate);
    ASSERT_TRUE(rotate);
    rotate->keyCode = KeyCode::T;
    // The icons and key names have to be refreshed after the binding changes, as the hint is to
    // show the new key. The same call follows when R is put back.
    ControllerIconLibrary::UpdateStandaloneIcons();
    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(WORKBENCH_SPOT);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(FREE_SPOT);
    // The turn hint is looked for only while a bench is carried, when turning has something to act
    // on.
    const Ref<SceneObject> key = FindShown("BuildingHUD/Mouse/Rotate/Key");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetComponent<TextLabel>()->Text(), "[T]");
    PressKey(KeyCode::T);
    RunFor(0.2f);
    Click();
    EXPECT_EQ(YardWorkbench()->MainWgoPartData()->rotationIndex, 2) << "T turned it as R did";
    // The binding changed above belongs to the game's shared bindings, and the tests that press R
    // need R there.
    rotate->keyCode = KeyCode::R;
    ControllerIconLibrary::UpdateStandaloneIcons();
}

// Here the right click has only the move to cancel. Build mode stays on and goes back to choosing
// what to lift, so leaving it would take another right click.
TEST_F(BuildModePlayTest, CancellingAMovePutsTheWorkbenchBackWhereItStood) {
    const Vector3 before = YardWorkbench()->Position();
    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(WORKBENCH_SPOT);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(FREE_SPOT);

    Click(KeyCode::Mouse1);
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(YardWorkbench()->Position(), before);
    EXPECT_TRUE(Controller()->IsBuildModeActive());
    EXPECT_FALSE(Controller()->IsMovePlacement());
}

// The bench's own tool rack is carried with it and still serves it where it is put down, and R turns the carried
// bench round so that the player sees it: its other end is where its tools lie.
TEST_F(BuildModePlayTest, AMovedWorkbenchTakesItsToolRackAlongAndTurnsForAllToSee) {
    const Ref<WgoData> rack = PlacedRecordOf("tool_rack");
    ASSERT_TRUE(rack);
    ASSERT_TRUE(rack->WorkbenchParents().Contains(YardWorkbench()->UniqueId())) << "the rack serves the bench";
    // The offset is taken before the lift, as both positions change with the move and the
    // comparison at the end needs the old arrangement.
    const Vector3 rackOffset = rack->Position() - YardWorkbench()->Position();
    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(WORKBENCH_SPOT);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    EXPECT_TRUE(BuildMoveHelper::IsLifted(rack->UniqueId())) << "the rack is lifted with its bench";

    PointAt(FREE_SPOT);
    const auto benchFacesRight = [] {
        const Ref<SpriteRenderer> drawn = ViewOf("workbench")->GetComponentInChildren<SpriteRenderer>();
        // The bench is mirrored by a negative x scale, so the sign of the world scale tells which
        // way it is drawn. World scale also catches a flip made on a parent.
        return drawn->GetTransform()->WorldScale().x > 0;
    };
    EXPECT_TRUE(benchFacesRight());
    PressKey(KeyCode::R);
    RunFor(0.2f);
    EXPECT_FALSE(benchFacesRight()) << "the turned bench is drawn from its other end";
    Screenshot("build_mode_move_turned_with_rack");
    Click();

    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    const Ref<WgoData> bench = YardWorkbench();
    // Half a turn about the vertical axis negates x and z and leaves the height alone: a rack at
    // (1, 0, 0.5) from its bench ends at (-1, 0, -0.5).
    const Vector3 turnedOffset{-rackOffset.x, rackOffset.y, -rackOffset.z};
    EXPECT_LT(Vector3::Distance(rack->Position() - bench->Position(), turnedOffset), 0.05f)
        << Format("rack {} bench {}", rack->Position(), bench->Position());
    // The link is kept on both records, the rack naming its bench and the bench its rack, so both
    // sides are checked.
    EXPECT_TRUE(rack->WorkbenchParents().Contains(bench->UniqueId()));
    EXPECT_TRUE(bench->AttachedWorkbenchExtensions().Contains(rack->UniqueId()));
    WorkbenchAdditionWorldIconPresenter::State icon;
    EXPECT_FALSE(WorkbenchAdditionWorldIconPresenter::TryGet(rack->UniqueId(), icon)) << "no cross over the rack";
    Screenshot("build_mode_moved_with_rack");
}

// Places a bench with the pad alone, then checks the paths around it both at once and after
// loading. The bench must be cut out of the walkable ground each time.
TEST_F(BuildModePlayTest, AWorkbenchPlacedWithThePadIsKeptBySaveAndContinueAndPathsGoRoundIt) {
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<BuildData> workbench = EntryOf(window, "workbench_p")->Data()->BuildData;
    window->Close();
    // The mouse is moved before build mode starts, which gives the pad's steps a known place to
    // begin from.
    PointAt(FREE_SPOT);
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), workbench, workbench->definition->needItems,
                                              std::nullopt);
    RunFor(0.5f);
    // The pad steps one cell per press, from wherever the mouse left the pointer.
    const Vector3 start = Controller()->CurrentVisualCenterPosition();
    EXPECT_TRUE(FindShown("BuildingHUD/Mouse/Build"));
    PressButton(PadButton::Right);
    RunFor(0.2f);
    EXPECT_NEAR(Controller()->CurrentVisualCenterPosition().x - start.x, 0.32f, 0.01f);
    EXPECT_TRUE(FindShown("BuildingHUD/Gamepad/Build")) << "the pad's hints did not take the mouse's place";
    EXPECT_FALSE(FindShown("BuildingHUD/Mouse/Build"));
    Screenshot("build_mode_pad_hints");
    // This comes before the spot is read, so that the position, the path check and the placement
    // all go by the preview as it stands after the press.
    PressButton(PadButton::RightBumper);
    RunFor(0.2f);
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    const Vector3 spot = Controller()->CurrentVisualCenterPosition();
    const NearestNode openGround = Pathfinder::Active()->GetNearest({spot.x, 0, spot.z});
    ASSERT_TRUE(openGround);
    // Proves that the ground was open before the bench went down. Without it, a spot that was
    // never walkable would pass as cut out by the bench.
    ASSERT_LT(Vector2::Distance(openGround.position.XZ(), spot.XZ()), 0.05f) << "the spot is no open ground";
    PressButton(PadButton::South);
    RunFor(0.3f);
    ASSERT_EQ(CountOf("workbench"), 2);
    const auto isCutOut = [&spot] {
        // The active pathfinder is asked anew on each call, so the same check works after loading.
        // On open ground the nearest node lies at the spot itself; once cut out, it is more than
        // 0.2 away. Finding no node at all counts as a failure, not as a cut.
        const NearestNode nearest = Pathfinder::Active()->GetNearest({spot.x, 0, spot.z});
        return nearest && Vector2::Distance(nearest.position.XZ(), spot.XZ()) > 0.2f;
    };
    RunFor(0.2f);
    EXPECT_TRUE(isCutOut()) << "paths still cross the new bench";

    ASSERT_TRUE(SaveAndContinue());

    EXPECT_EQ(CountOf("workbench"), 2);
    EXPECT_TRUE(isCutOut()) << "after Continue, paths cross the new bench";
}

// Each of the pad's four arrows steps the pointer one cell its own way, and back again with the opposite arrow.
TEST_F(BuildModePlayTest, EachOfThePadsArrowsStepsThePointerOneCellItsWay) {
    struct Arrow {
        PadButton button;
        Vector2 cells;  // along x and z
    };
    // The second number is a step along z, not height: Up is {0, 1} and should move the pointer by
    // CELL_SIZE.y along z and by nothing along x. Opposite arrows follow each other, so the
    // pointer stays near its start.
    const Arrow arrows[] = {
        {PadButton::Right, {1, 0}}, {PadButton::Left, {-1, 0}}, {PadButton::Up, {0, 1}}, {PadButton::Down, {0, -1}}};
    GivePlayer("plank", 4);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    const Ref<BuildData> workbench = EntryOf(window, "workbench_p")->Data()->BuildData;
    window->Close();
    PointAt(FREE_SPOT);
    BuildManager::Instance()->EnableBuildMode(ViewOf("build_desk"), workbench, workbench->definition->needItems,
                                              std::nullopt);
    RunFor(0.5f);
    for (const Arrow& arrow : arrows) {
        SCOPED_TRACE(arrow.cells.ToString());
        // Read again for each arrow, so a step is measured from where the last one ended and an
        // error doesn't add up.
        const Vector3 before = Controller()->CurrentVisualCenterPosition();
        PressButton(arrow.button);
        RunFor(0.2f);
        const Vector3 step = Controller()->CurrentVisualCenterPosition() - before;
        EXPECT_NEAR(step.x, arrow.cells.x * BuildConsts::CELL_SIZE.x, 0.01f);
        EXPECT_NEAR(step.z, arrow.cells.y * BuildConsts::CELL_SIZE.y, 0.01f);
    }
}

// The rack's tools are the bench's only while it stands by the bench: moved away alone, the axe can't be made there.
TEST_F(BuildModePlayTest, AToolRackMovedAwayFromItsBenchNoLongerServesIt) {
    const Ref<WgoData> rack = PlacedRecordOf("tool_rack");
    ASSERT_TRUE(rack);
    const Ref<CraftDef> axe = GameBalance::GetCraftDef("axe");
    ASSERT_TRUE(axe);
    // The craft must be allowed to begin with, or its refusal at the end would prove nothing about
    // the rack.
    ASSERT_TRUE(YardWorkbench()->GetCraftComponent()->IsCraftAllowedByAttachedExtensions(axe)) << "the rack serves";
    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(rack->Position());
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    ASSERT_TRUE(BuildMoveHelper::IsLifted(rack->UniqueId()));
    // Lifting goes one way only: a bench takes its rack along, but a rack leaves its bench
    // standing.
    ASSERT_FALSE(BuildMoveHelper::IsLifted(YardWorkbench()->UniqueId())) << "the bench went up with its rack";
    PointAt(FREE_SPOT);
    Click();

    ASSERT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_LT(Vector2::Distance(rack->Position().XZ(), FREE_SPOT.XZ()), 0.5f);
    // Both ends of the link must be gone. The craft check that follows asks the bench, so a
    // leftover entry on its side could keep the axe allowed.
    EXPECT_FALSE(rack->WorkbenchParents().Contains(YardWorkbench()->UniqueId()));
    EXPECT_FALSE(YardWorkbench()->AttachedWorkbenchExtensions().Contains(rack->UniqueId()));
    EXPECT_FALSE(YardWorkbench()->GetCraftComponent()->IsCraftAllowedByAttachedExtensions(axe))
        << "the bench still makes the axe with the rack far away";
}

// Takes a vise through its whole life: bought into a slot, carried with the bench, left in place
// by a cancelled move, and loaded again. The offset and the link to the bench are checked along
// the way.
TEST_F(BuildModePlayTest, AViseGoesIntoTheBenchsFreeEndMovesWithTheBenchAndIsKeptBySaveAndContinue) {
    GivePlayer("iron_ore", 1);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    ASSERT_TRUE(EntryOf(window, "vise_p"));
    EntryOf(window, "vise_p")->OnPress();
    RunFor(0.5f);
    ASSERT_TRUE(Controller()->IsFullCoverSoftMode());
    // A green ghost waits in the free slot, and the bench that can take a vise shows so.
    EXPECT_EQ(CountOf("vise"), 0);
    // Nothing is selected by the mouse here, so the tinted meshes belong to the ghost. Its tint
    // must lie strictly between 0 and 1.
    int tinted = 0;
    for (const Ref<Object3DMesh>& mesh : Scenes::FindComponents<Object3DMesh>()) {
        if (mesh->SelectionTintAmount() <= 0) continue;
        tinted++;
        EXPECT_LT(mesh->SelectionTintAmount(), 1.0f) << "the ghost shows the vise under the green, not a green blot";
    }
    EXPECT_GT(tinted, 0) << "no ghost is tinted";
    WorkbenchAdditionWorldIconPresenter::State benchIcon;
    EXPECT_TRUE(WorkbenchAdditionWorldIconPresenter::TryGet(YardWorkbench()->UniqueId(), benchIcon));
    PointAt(FREE_SPOT);
    EXPECT_FALSE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive()) << "a vise needs a slot";
    // Same vise, same price, other place: only the slot turns the refusal into an accepted
    // preview.
    PointAt(WORKBENCH_SLOT);
    Screenshot("build_mode_vise_in_slot");
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();
    ASSERT_EQ(CountOf("vise"), 1);
    const Ref<WgoData> vise = PlacedRecordOf("vise");
    ASSERT_TRUE(vise);
    EXPECT_TRUE(YardWorkbench()->AttachedWorkbenchExtensions().Contains(vise->UniqueId()));
    const Vector3 offset = vise->Position() - YardWorkbench()->Position();
    // Leaving build mode brings the desk's window back, so it is closed too before the desk is
    // used again to choose Move.
    PressKey(KeyCode::Mouse1);
    RunFor(0.5f);
    MireUI::GetWindow<UIBuildingWindow>()->Close();
    RunFor(0.2f);

    ChooseModeAtDesk(BuildingDef::BuildingMode::Move);
    PointAt(WORKBENCH_SPOT);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(FREE_SPOT);
    Click();
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_LT(Vector2::Distance(YardWorkbench()->Position().XZ(), FREE_SPOT.XZ()), 0.4f);
    EXPECT_LT(Vector3::Distance(vise->Position() - YardWorkbench()->Position(), offset), 0.01f)
        << "the vise stayed behind";
    EXPECT_TRUE(YardWorkbench()->AttachedWorkbenchExtensions().Contains(vise->UniqueId()));

    // Lifted again and let go: both stay where they were, still joined.
    const Vector3 benchBefore = YardWorkbench()->Position();
    const Vector3 viseBefore = vise->Position();
    // Build mode is still on after the bench was put down, so it can be lifted again at once from
    // its new place without going back to the desk.
    PointAt(benchBefore);
    Click();
    ASSERT_TRUE(BuildMoveHelper::HasActiveMove());
    PointAt(WORKBENCH_SPOT);
    Click(KeyCode::Mouse1);
    EXPECT_FALSE(BuildMoveHelper::HasActiveMove());
    EXPECT_EQ(YardWorkbench()->Position(), benchBefore);
    EXPECT_EQ(vise->Position(), viseBefore);
    EXPECT_TRUE(YardWorkbench()->AttachedWorkbenchExtensions().Contains(vise->UniqueId()));

    const SGuid viseId = vise->UniqueId();
    // The right click before this one only let go of the move. This one leaves build mode, so that
    // the game is saved outside it.
    Click(KeyCode::Mouse1);
    ASSERT_TRUE(SaveAndContinue());
    const Ref<WgoData> loadedVise = PlacedRecordOf("vise");
    ASSERT_TRUE(loadedVise);
    // The id was copied before the save, and it must survive loading, as the bench's list of
    // extensions names the vise by it.
    EXPECT_EQ(loadedVise->UniqueId(), viseId);
    EXPECT_EQ(loadedVise->Position(), viseBefore);
    EXPECT_EQ(YardWorkbench()->Position(), benchBefore);
    EXPECT_TRUE(YardWorkbench()->AttachedWorkbenchExtensions().Contains(viseId)) << "the vise came loose in the save";
}

// While a rack is being placed, the world marks the benches that could take it. The marks must
// pick out the right hosts and go when build mode ends.
TEST_F(BuildModePlayTest, WhileAToolRackIsPlacedTheBenchesItCouldServeShowIt) {
    GivePlayer("plank", 2);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    ASSERT_TRUE(EntryOf(window, "tool_rack_p"));
    EntryOf(window, "tool_rack_p")->OnPress();
    RunFor(0.5f);
    PointAt(FREE_SPOT);
    EXPECT_GT(Scenes::FindComponents<BuffCell>().Count(), 0) << "the rack's reach shows on the ground under it";
    WorkbenchAdditionWorldIconPresenter::State state;
    EXPECT_TRUE(WorkbenchAdditionWorldIconPresenter::TryGet(YardWorkbench()->UniqueId(), state));
    // The sawhorse is the counter-example, as an icon over each object in the yard would satisfy
    // the check on the bench alone.
    EXPECT_FALSE(WorkbenchAdditionWorldIconPresenter::TryGet(PlacedRecordOf("sawhorse")->UniqueId(), state))
        << "a sawhorse takes no tool rack";
    PointAt({3.5f, 0, 0.3f});
    Screenshot("build_mode_tool_rack_hosts");
    Click(KeyCode::Mouse1);
    EXPECT_EQ(WorkbenchAdditionWorldIconPresenter::Count(), 0) << "the icons outlive build mode";
}

// An upgrade is placed like a building, but its result is a resource on the bench it covers.
// Nothing new may appear in the world, and the bench must keep the change when loaded.
TEST_F(BuildModePlayTest, SharpeningGoesIntoTheFreeSlotAndChangesTheBenchNotTheWorld) {
    GivePlayer("stone", 1);
    const Ref<UIBuildingWindow> window = OpenDesk();
    ASSERT_TRUE(window);
    ASSERT_TRUE(EntryOf(window, "workbench_whetstone_u"));
    EntryOf(window, "workbench_whetstone_u")->OnPress();
    RunFor(0.5f);
    PointAt(WORKBENCH_SLOT);
    ASSERT_TRUE(Controller()->GetBuildPointer()->PointerObject()->ShownAsActive());
    Click();

    // The upgrade leaves its mark in the bench's own resources, which is also what the check after
    // loading reads.
    EXPECT_EQ(YardWorkbench()->GetGameRes().Get("sharpened"), 1);
    EXPECT_EQ(New<MultiInventory>(MainGame::GetPlayerData()->GetInventory())->GetTotalCount("stone"), 0);
    EXPECT_EQ(CountOf("whetstone"), 0) << "an upgrade builds nothing";

    ASSERT_TRUE(SaveAndContinue());
    EXPECT_EQ(YardWorkbench()->GetGameRes().Get("sharpened"), 1) << "the sharpened bench stays so after Continue";
}

}  // namespace
}  // namespace hollowmere
