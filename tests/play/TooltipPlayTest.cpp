/*
 * Starts a new game, points a simulated mouse at icons, item cells, tech chips and recipes, and
 * checks what the game's one shared tooltip shows and where it opens. Helpers find a widget by the
 * id of what it displays, move the pointer to its centre and step two frames, after which a test
 * reads text, target or corner back from UITooltip::Instance(). A read therefore belongs to the
 * latest hover and has to come before the next one. Where the pointer would only get in the way, a
 * test binds a text to a bare probe rectangle instead.
 */
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UITooltipCraftItemCell.h"
#include "game/ui/tooltips/widgets/UITooltipNeedsItemWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

// Holds no fields: the helpers search the live scene on each call, so their answers follow windows
// as they open and close. The finders give null when nothing matches.
class TooltipPlayTest : public GamePlayTest {
protected:
    // The order counts: the new game has to exist before its player can be placed, and the fade is
    // ended at once, not waited for, so the half second after it already runs with the scene
    // uncovered.
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunFor(0.5f);
    }

    static Ref<UITooltip> Tooltip() { return UITooltip::Instance(); }

    // False as well while no tooltip instance exists. Being active says nothing about opacity,
    // which is why the hand-over test also reads the CanvasGroup's alpha.
    static bool IsShown() { return Tooltip() && Tooltip()->GetSceneObject()->IsActiveInHierarchy(); }

    // Inactive cells are passed over, since a closed window's cell may still hold the same item.
    // If two visible cells show the id, the first one found wins.
    static Ref<UIItemCell> CellShowing(const std::string& itemId) {
        for (const Ref<UIItemCell>& cell : Scenes::FindComponents<UIItemCell>()) {
            const Ref<Item> item = cell->DisplayingItem();
            if (item && item->id == itemId && cell->GetSceneObject()->IsActiveInHierarchy()) return cell;
        }
        return nullptr;
    }

    // Canvases are laid out first, because a window opened or refilled in this frame could
    // otherwise report an old rectangle and the pointer would miss. The two frames let the tooltip
    // react, so callers can read it straight after.
    void HoverRect(const Ref<RectTransform>& rect) {
        Canvas::ForceUpdateCanvases();
        MoveMouse(rect->WorldRect().Center());
        Step(2);
    }

    // The yard's chest window, with the three things of the first day that explain the most in the pockets.
    Ref<UIChestWindow> OpenTheChestWithFoodAToolAndAnIngredient() {
        // The pockets are filled before the window opens, so its cells show the three items from
        // the start.
        const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
        for (const char* id : {"baked_fish", "axe", "red_mushroom"}) pockets->AddItemToInventory(New<Item>(id, 1));
        const Ref<Wgo> chest = YardChest();
        if (!chest) return nullptr;
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // Another object near the chest can win the player's attention on one side, so up to four
        // sides are tried, each 0.7 away, until the chest itself is the thing he would interact
        // with. The 0.4 seconds give that choice time to update after each move.
        for (const Vector3 side :
             {Vector3(0, 0, -0.7f), Vector3(0.7f, 0, 0), Vector3(-0.7f, 0, 0), Vector3(0, 0, 0.7f)}) {
            player->SetPosition(chest->Data()->Position() + side, true, true);
            RunFor(0.4f);
            if (player->GetPlayerInteractionComponent()->WgoUnderInteraction() == chest) break;
        }
        const Ref<UIChestWindow> window = MireUI::GetWindow<UIChestWindow>();
        HoldKey(KeyCode::E);
        // Holds the key for at most 30 frames and stops as soon as the window is active. The key
        // is released either way, so a failed opening leaves no key down for the rest of the test.
        for (int i = 0; i < 30 && !window->GetSceneObject()->IsActiveInHierarchy(); ++i) Step();
        ReleaseKey(KeyCode::E);
        RunFor(0.3f);
        // Asked again after the 0.3 seconds of settling, so a window that has closed in the
        // meantime counts as not opened and the caller gets null.
        return window->GetSceneObject()->IsActiveInHierarchy() ? window : nullptr;
    }

    static Ref<Wgo> ViewOf(std::string_view wgoId) {
        // A view may have no data, so that is tested before its id is read. The id names a kind of
        // object, not a single one: with several of a kind in the scene the first found is
        // returned.
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == wgoId) return view;
        }
        return nullptr;
    }

    static Ref<Wgo> YardChest() { return ViewOf("chest"); }

    static Ref<UICraftPreviewItemCell> RecipeCell(const Ref<UICraftWindow>& window, std::string_view craftId) {
        // A preview cell can be without data or without a craft, so both are tested before the id
        // is compared.
        return window->CraftPreviewItemCells().Find([craftId](const Weak<UICraftPreviewItemCell>& cell) {
            return cell->Data() && cell->Data()->CraftDef && cell->Data()->CraftDef->id == craftId;
        });
    }

    // A rectangle of the interface's root, put with its centre at a point of the screen.
    static Ref<RectTransform> ProbeAt(Vector2 screenPoint) {
        // It hangs under the interface's root, so it is placed in the same space as the widgets.
        // It stays there until someone destroys it, as the corner test does after each case.
        const Ref<RectTransform> probe = RectTransform::Create("TooltipProbe", GUIElements::Instance()->Root());
        probe->SetSize({10, 10});
        probe->SetPosition({screenPoint.x, screenPoint.y, 0});
        return probe;
    }

    // A reward chip of the tech page, by the kind and id of what it stands for.
    static Ref<LinkedEntityWidget> ChipFor(LinkedEntityType type, std::string_view id) {
        for (const Ref<LinkedEntityWidget>& chip : Scenes::FindComponents<LinkedEntityWidget>()) {
            const Ref<LinkedEntityWidgetData> data = chip->WidgetData();
            // The kind is compared before the id because a craft and a building may share an id.
            // Chips that are not active, such as those of a tab not on display, are skipped.
            if (!data || data->linkedEntityType != type || !chip->GetSceneObject()->IsActiveInHierarchy()) continue;
            // Whichever definition the chip carries is compared; the null tests let the same
            // expression serve all three kinds.
            const bool matches = (data->craftDef && data->craftDef->id == id) ||
                                 (data->buildingDef && data->buildingDef->id == id) ||
                                 (data->perkDef && data->perkDef->id == id);
            if (matches) return chip;
        }
        return nullptr;
    }

    // Tells only that a row of needed items is there, not what it lists or counts.
    static bool HasNeedsRow() {
        return static_cast<bool>(Tooltip()->GetSceneObject()->GetComponentInChildren<UITooltipNeedsItemWidget>());
    }

    // Gives the first matching line, so that tests can compare the order of two parts by their
    // indices; -1 means that no line has the part.
    static int IndexOfLineContaining(const List<std::string>& lines, std::string_view part) {
        for (int index = 0; index < lines.Count(); index++) {
            if (lines[index].find(part) != std::string::npos) return index;
        }
        return -1;
    }
};

TEST_F(TooltipPlayTest, HoveringTheEnergyIconShowsItsHeaderAndBodyAndHandsOverToItsNeighbour) {
    const Ref<SceneObject> energy = FindShown("EnergyIcon");
    const Ref<SceneObject> insanity = FindShown("InsanityIcon");
    ASSERT_TRUE(energy && insanity);

    HoverRect(RectTransform::Of(energy));
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Tooltip()->Target(), RectTransform::Of(energy));
    const List<std::string> lines = ShownTooltipLines();
    // Exactly two lines: the header at 0 and the body at 1.
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[0], Localized("energy"));
    Screenshot("tooltip_energy_icon");

    // Moves the mouse directly because HoverRect would step two frames unseen, and the hand-over
    // has to be checked in each frame. A bubble that hides or fades between the two icons for a
    // single frame fails here.
    MoveMouse(RectTransform::Of(insanity)->WorldRect().Center());
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_TRUE(IsShown()) << "frame " << frame << " of the hand-over";
        EXPECT_FLOAT_EQ(Tooltip()->GetComponent<CanvasGroup>()->Alpha(), 1) << "frame " << frame;
    }
    EXPECT_EQ(Tooltip()->Target(), RectTransform::Of(insanity));
    EXPECT_EQ(ShownTooltipLines()[0], Localized("insanity"));

    // In the open of the yard, a stride behind the back of the kitchen range (which answers from where his feet meet
    // the top of its picture) and a stride from the end of the workbench's answer, the keeper has nothing in reach for
    // the pad's button to open.
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    player->SetPosition({0.0f, 0, 1.5f}, true, true);
    RunFor(0.4f);
    // With something in reach the pad's button could open a window, and that would hide the
    // tooltip for another reason than the one tested.
    ASSERT_FALSE(player->GetPlayerInteractionComponent()->WgoUnderInteraction()) << "nothing is in his reach";
    // The pointer still rests on the insanity icon, so the text cannot vanish because the mouse
    // left its target.
    ConnectPad();
    PressButton(PadButton::South);
    Step(2);
    EXPECT_FALSE(IsShown()) << "taking the pad hides a hover text";
}

TEST_F(TooltipPlayTest, ItemCellsExplainFoodToolsAndIngredientsInOrder) {
    const Ref<UIChestWindow> window = OpenTheChestWithFoodAToolAndAnIngredient();
    ASSERT_TRUE(window);

    HoverRect(CellShowing("baked_fish")->GetRectTransform());
    ASSERT_TRUE(IsShown());
    List<std::string> lines = ShownTooltipLines();
    ASSERT_GE(lines.Count(), 3);
    EXPECT_EQ(lines[0], Localized("baked_fish"));
    EXPECT_EQ(lines[1], Localized("baked_fish_d"));
    const int onUse = IndexOfLineContaining(lines, Localized("ui_effect_on_use"));
    EXPECT_NE(onUse, -1);
    EXPECT_NE(IndexOfLineContaining(lines, Localized("well_fed")), -1) << "the perk of eating it";
    // Also fails if the "crafted at" line is missing: its index would be -1, and onUse, found
    // above, is at least 0.
    EXPECT_LT(onUse, IndexOfLineContaining(lines, Localized("ui_crafted_at")));
    Screenshot("tooltip_food");

    HoverRect(CellShowing("axe")->GetRectTransform());
    lines = ShownTooltipLines();
    EXPECT_EQ(lines[0], Localized("axe"));
    EXPECT_NE(IndexOfLineContaining(lines, Localized("ui_mastery")), -1);
    Screenshot("tooltip_tool");

    HoverRect(CellShowing("red_mushroom")->GetRectTransform());
    lines = ShownTooltipLines();
    EXPECT_EQ(lines[0], Localized("red_mushroom"));
    const int runes = IndexOfLineContaining(lines, Localized("item_runes"));
    EXPECT_GT(runes, 1) << "after the description";
    EXPECT_NE(lines[runes].find("???"), std::string::npos) << "an ingredient not studied yet hides its runes";
    Screenshot("tooltip_ingredient");

    // Completes the mushroom's survey directly in the knowledge system, which spares the test a
    // visit to a station.
    Progression::Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull("red_mushroom"));
    // The mushroom's bubble was filled before the survey was completed. Going to the axe and back
    // makes a new hover, so the text read next is built from the new knowledge.
    HoverRect(CellShowing("axe")->GetRectTransform());
    HoverRect(CellShowing("red_mushroom")->GetRectTransform());
    lines = ShownTooltipLines();
    const int studied = IndexOfLineContaining(lines, Localized("item_runes"));
    // Has to stop the test, because the index is used on the list right after and -1 would be out
    // of range.
    ASSERT_GT(studied, 1);
    EXPECT_EQ(lines[studied].find("???"), std::string::npos)
        << "a studied ingredient names its runes: " << lines[studied];
    Screenshot("tooltip_ingredient_studied");

    window->Close();
    Step(2);
    EXPECT_FALSE(IsShown()) << "closing a window hides the tooltip";
}

TEST_F(TooltipPlayTest, NearACornerTheBubbleFlipsToStayOnTheScreen) {
    const Vector2 screen = Vector2(Screen::Width(), Screen::Height());
    // The corner is the bubble's own corner that lies towards the target: a bubble above and to
    // the right of its point has its left lower corner there, hence LeftDown. Points are in screen
    // pixels with y growing upwards.
    struct Case {
        Vector2 point;
        BubbleCornerDirection corner;
    };
    // The centre gives the corner picked when there is room. The others sit 30 pixels from the
    // right edge, from the top edge and from both, so each direction is seen to flip alone and
    // then together.
    const Case cases[] = {
        {{screen.x * 0.5f, screen.y * 0.5f}, BubbleCornerDirection::LeftDown},  // above, to the right
        {{screen.x - 30, screen.y * 0.5f}, BubbleCornerDirection::RightDown},   // above, to the left
        {{screen.x * 0.5f, screen.y - 30}, BubbleCornerDirection::LeftUp},      // below, to the right
        {{screen.x - 30, screen.y - 30}, BubbleCornerDirection::RightUp},       // below, to the left
    };
    for (const Case& each : cases) {
        const Ref<RectTransform> probe = ProbeAt(each.point);
        // Shown by a call and not by hovering, so the result depends on the probe's place alone.
        UITooltip::ShowSimpleInfo(probe, "A tooltip that has a few words in it");
        Step(2);
        EXPECT_EQ(Tooltip()->PickedCorner(), each.corner) << each.point.x << ", " << each.point.y;
        const Rect bubble = Tooltip()->GetRectTransform()->WorldRect();
        EXPECT_GE(bubble.XMin(), 0);
        EXPECT_LE(bubble.XMax(), screen.x);
        EXPECT_LE(bubble.YMax(), screen.y);
        if (each.corner == BubbleCornerDirection::RightUp) Screenshot("tooltip_corner");
        Destroy(probe->GetSceneObject());
    }
}

// At 1024 x 768 the windows are drawn one screen pixel to the unit and the HUD two.
TEST_F(TooltipPlayTest, ABubbleReadsAtTheSizeOfWhatItExplainsAndStaysOnTheScreen) {
    ApplyScreenSize(1024, 768);
    // Read after the new size is applied; taken earlier, it would hold the old bounds.
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto expectWhollyOnScreen = [&](const char* what) {
        const Rect bubble = Tooltip()->GetRectTransform()->WorldRect();
        EXPECT_TRUE(bubble.XMin() >= screen.XMin() && bubble.XMax() <= screen.XMax() &&
                    bubble.YMin() >= screen.YMin() && bubble.YMax() <= screen.YMax())
            << what << ": " << bubble.x << ", " << bubble.y << ", " << bubble.width << " x " << bubble.height;
    };

    const Ref<RectTransform> energy = RectTransform::Of(FindShown("EnergyIcon"));
    ASSERT_TRUE(energy);
    // Secures the premise of the test: the HUD's scale has to be 2 here for the next check to show
    // that the bubble took over the scale of its target.
    ASSERT_EQ(Canvas::ScaleFactorAt(*energy), 2);
    HoverRect(energy);
    ASSERT_TRUE(IsShown());
    EXPECT_EQ(Canvas::ScaleFactorAt(*Tooltip()), 2) << "over the HUD";
    expectWhollyOnScreen("the energy icon's bubble, in the top corner");
    Screenshot("tooltip_hud_1024x768");

    const Ref<UIChestWindow> window = OpenTheChestWithFoodAToolAndAnIngredient();
    ASSERT_TRUE(window);
    const Ref<UIItemCell> food = CellShowing("baked_fish");
    ASSERT_TRUE(food);
    HoverRect(food->GetRectTransform());
    ASSERT_TRUE(IsShown());
    // The same tooltip has now moved from the HUD to a window, so its scale has to follow the new
    // target and not keep the one it had over the icon.
    EXPECT_EQ(Canvas::ScaleFactorAt(*Tooltip()), MireUI::ScaleFactor()) << "over a window";
    expectWhollyOnScreen("the food's bubble");
    Screenshot("tooltip_window_1024x768");
}

TEST_F(TooltipPlayTest, OpeningAWindowHidesTheTooltip) {
    const Ref<RectTransform> probe = ProbeAt({200, 200});
    UITooltip::ShowSimpleInfo(probe, "Shown");
    Step(2);
    ASSERT_TRUE(IsShown());
    // Has to succeed for the last check to mean anything: without an open window, nothing would
    // have been tested.
    ASSERT_TRUE(OpenTheChestWithFoodAToolAndAnIngredient());
    EXPECT_FALSE(UITooltip::IsTooltipShowingAtTarget(probe)) << "the window's own lit cell may show one of its own";
}

TEST_F(TooltipPlayTest, TechRewardChipsExplainACraftABuildingAndAPerk) {
    PressKey(KeyCode::T);
    RunFor(0.3f);

    const Ref<LinkedEntityWidget> craft = ChipFor(LinkedEntityType::CraftDef, "plank");
    ASSERT_TRUE(craft);
    HoverRect(craft->GetRectTransform());
    ASSERT_TRUE(IsShown());
    List<std::string> lines = ShownTooltipLines();
    // A craft's header is put together from the localized verb, a colon and the product's name, so
    // the whole line is compared.
    EXPECT_EQ(lines[0], Localized("ui_create") + ": " + Localized("plank"));
    EXPECT_NE(IndexOfLineContaining(lines, Localized("plank_d")), -1);
    EXPECT_NE(IndexOfLineContaining(lines, Localized("workbench")), -1) << "where the craft is made";
    EXPECT_TRUE(HasNeedsRow()) << "the log that a plank takes";
    Screenshot("tooltip_chip_craft");

    const Ref<LinkedEntityWidget> building = ChipFor(LinkedEntityType::BuildingDef, "workbench_p");
    ASSERT_TRUE(building);
    HoverRect(building->GetRectTransform());
    // The craft chip's bubble had a needs row too. Checking the target first proves that the row
    // asked for next belongs to the building.
    EXPECT_EQ(Tooltip()->Target(), building->GetRectTransform());
    EXPECT_TRUE(HasNeedsRow()) << "the planks that building it takes";
    Screenshot("tooltip_chip_building");

    // The perk's chip is on the farming tab. Both techs are revealed before that tab is displayed
    // with crop_lore picked, so that the chip is there to be found.
    Progression::Knowledge()->RevealTech("sowing");
    Progression::Knowledge()->RevealTech("crop_lore");
    MireUI::GetWindow<CharacterWindow>()->GetTechTreePageWidget()->DisplayTab(TechTreeTab::Farming, "crop_lore");
    RunFor(0.2f);
    const Ref<LinkedEntityWidget> perk = ChipFor(LinkedEntityType::PerkDef, "field_wise");
    ASSERT_TRUE(perk);
    HoverRect(perk->GetRectTransform());
    lines = ShownTooltipLines();
    ASSERT_GE(lines.Count(), 2);
    EXPECT_NE(lines[0].find(Localized("field_wise")), std::string::npos);
    EXPECT_NE(IndexOfLineContaining(lines, Localized("field_wise_d")), -1) << "the perk's description";
    // Besides saying that a perk costs no items, this proves that the building's row is gone from
    // the reused bubble.
    EXPECT_FALSE(HasNeedsRow());
    Screenshot("tooltip_chip_perk");
}

TEST_F(TooltipPlayTest, ARecipeShowsItsLockByTheWorkersMasteryAndWhatItNeedsAgainstWhatIsHeld) {
    // This one log is the held half of the "1/1" that is read from the counter below.
    MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>("wood", 1));
    const Ref<Wgo> bench = ViewOf("workbench");
    ASSERT_TRUE(bench);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // He is set down 1.3 in front of the bench and walks the rest with W, so that he arrives
    // facing it, as a player would, before E is pressed.
    player->SetPosition(bench->Data()->Position() + Vector3(0, 0, -1.3f), true, true);
    RunFor(0.4f);
    HoldKey(KeyCode::W);
    RunFor(0.6f);
    ReleaseKey(KeyCode::W);
    RunFor(0.2f);
    PressKey(KeyCode::E);
    RunFor(0.3f);
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    ASSERT_TRUE(window && window->IsShown());

    const Ref<UICraftPreviewItemCell> plank = RecipeCell(window, "plank");
    ASSERT_TRUE(plank);
    HoverRect(plank->ItemCell()->GetRectTransform());
    ASSERT_TRUE(IsShown());

    const Ref<CraftDef> craft = plank->Data()->CraftDef;
    // Mastery equal to the lock is enough: with a lock of 2, a mastery of 2 passes and 1 does not.
    // Working it out here keeps the test valid whatever mastery a new game starts with.
    const bool enough = player->GetMasteryLevelForTalentBranch("talent_orange", craft) >= craft->talentLock;
    const Ref<TextStyle> lockStyle = enough ? Tooltip()->headerBoldTextStyle : Tooltip()->headerBoldTextStyleNotEnough;
    const std::string header = ShownTooltipLines()[0];
    EXPECT_NE(header.find(Localized("plank")), std::string::npos) << header;
    // Looks for the number with its style already applied, so the right number in the wrong look
    // does not pass.
    EXPECT_NE(header.find(lockStyle->ApplyStyleToString(Format("{0}", craft->talentLock))), std::string::npos)
        << "the lock in the look of the worker's mastery: " << header;

    ASSERT_TRUE(HasNeedsRow());
    const Ref<UITooltipCraftItemCell> log =
        Tooltip()->GetSceneObject()->GetComponentInChildren<UITooltipCraftItemCell>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->ItemCell()->DisplayingItem()->id, "wood");
    EXPECT_EQ(log->ItemCell()->CounterLabel()->Text(), "1/1") << "held against needed";
    Screenshot("tooltip_recipe");

    // The axe is made on the tool rack beside the bench; without the rack its recipe says what is missing.
    const Ref<UICraftPreviewItemCell> axe = RecipeCell(window, "axe");
    ASSERT_TRUE(axe);
    HoverRect(axe->ItemCell()->GetRectTransform());
    EXPECT_EQ(IndexOfLineContaining(ShownTooltipLines(), Localized("tool_rack")), -1)
        << "the yard's bench has its rack";
    // The bench drops an extension by the unique id of that one rack, not by the kind id
    // "tool_rack".
    bench->Data()->RemoveWorkbenchExtension(ViewOf("tool_rack")->Data()->UniqueId());
    // Leaves the axe's recipe and returns, so that its bubble is filled again now that the rack is
    // gone.
    HoverRect(plank->ItemCell()->GetRectTransform());
    HoverRect(axe->ItemCell()->GetRectTransform());
    const List<std::string> lines = ShownTooltipLines();
    const int missing = IndexOfLineContaining(lines, Localized("required_extension"));
    ASSERT_NE(missing, -1);
    // The rack has to be named on the same line as the "required extension" label; a mention
    // elsewhere in the bubble is not enough.
    EXPECT_NE(lines[missing].find(Localized("tool_rack")), std::string::npos) << lines[missing];
    Screenshot("tooltip_recipe_missing_extension");
}

}  // namespace
}  // namespace hollowmere
