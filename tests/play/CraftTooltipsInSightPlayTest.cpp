#include <string>

#include "engine/input/KeyCode.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/CraftDef.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/speech/UIDialogBubble.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/UITooltipKeepClear.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UISingleCraftWindow.h"
#include "support/game/KeysAlonePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

struct CraftScreen {
    const char* language;
    int width;
    int height;
};

void PrintTo(const CraftScreen& screen, std::ostream* out) {
    *out << screen.language << " " << screen.width << "x" << screen.height;
}

// What a tooltip or a thought drawn over a station's window leaves readable, in either language and at the smallest
// screen as at the usual one.
class CraftTooltipsInSightPlayTest : public KeysAlonePlayTest, public testing::WithParamInterface<CraftScreen> {
protected:
    void SetUp() override {
        KeysAlonePlayTest::SetUp();
        GameSettings::Instance()->language = GetParam().language;
        ModsBootstrap::ReloadMods(false);
        StartInTheYard();
        ApplyScreenSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        GameSettings::Instance()->language = "en";
        KeysAlonePlayTest::TearDown();
    }

    std::string ShotName(const std::string& what) const {
        return Format("{0}_{1}_{2}x{3}", what, GetParam().language, GetParam().width, GetParam().height);
    }

    // Fails for each shown part of the window under the bubble, named by its path in the window.
    static void ExpectClearOf(const Ref<MireWindowBase>& window, const Rect& bubble,
                              std::initializer_list<const char*> parts) {
        for (const char* path : parts) {
            const Ref<Transform> part = window->GetTransform()->Find(path);
            ASSERT_TRUE(part) << path;
            if (!part->GetSceneObject()->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(bubble.Overlaps(RectTransform::Of(part->GetSceneObject())->WorldRect()))
                << "the bubble at " << bubble.ToString() << " covers " << path;
        }
    }

    static void ExpectInside(const Ref<MireWindowBase>& window, const Rect& bubble) {
        const Rect frame = RectTransform::Of(window->GetTransform()->Find("Frame")->GetSceneObject())->WorldRect();
        EXPECT_TRUE(frame.Contains(bubble.Min()) && frame.Contains(bubble.Max()))
            << "the bubble at " << bubble.ToString() << " leaves the frame " << frame.ToString();
    }

    // Its tabs, its grids' and columns' titles, the words on its page, its foot and the tooltip shown in it.
    static void ExpectTheThoughtLeavesTheTitlesReadable(const Ref<CharacterWindow>& window, const Rect& shown) {
        for (const Ref<UITooltipKeepClear>& part : window->GetComponentsInChildren<UITooltipKeepClear>()) {
            if (!part->GetSceneObject()->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(shown.Overlaps(part->GetRectTransform()->WorldRect()))
                << "the thought at " << shown.ToString() << " covers " << part->GetSceneObject()->Name();
        }
        const Ref<Transform> page = window->GetTransform()->Find("Frame/Content/char_page_main");
        ASSERT_TRUE(page);
        for (const char* title : {"Inventories/Header", "Right/ToolBelt/Label", "Right/Mastery/Label"}) {
            const Ref<Transform> label = page->Find(title);
            ASSERT_TRUE(label) << title;
            EXPECT_FALSE(shown.Overlaps(RectTransform::Of(label->GetSceneObject())->WorldRect()))
                << "the thought at " << shown.ToString() << " covers " << title;
        }
        for (const Ref<TextLabel>& words : page->GetSceneObject()->GetComponentsInChildren<TextLabel>()) {
            if (words->Text().empty() || !words->GetSceneObject()->IsActiveInHierarchy()) continue;
            EXPECT_FALSE(shown.Overlaps(words->GetRectTransform()->WorldRect()))
                << "the thought at " << shown.ToString() << " covers \"" << words->Text() << "\"";
        }
        EXPECT_FALSE(shown.Overlaps(RectTransform::Of(window->ButtonTips()->GetSceneObject())->WorldRect()))
            << "the thought covers the foot";
        if (UITooltip::Instance()->GetSceneObject()->IsActiveInHierarchy())
            EXPECT_FALSE(shown.Overlaps(ShownTooltip())) << "the thought covers the berries' tooltip";
    }

    static void ExpectOnTheScreen(const Rect& bubble) {
        const Bounds screen = MireUI::GetScreenBounds();
        EXPECT_TRUE(bubble.XMin() >= screen.Min().x && bubble.XMax() <= screen.Max().x &&
                    bubble.YMin() >= screen.Min().y && bubble.YMax() <= screen.Max().y)
            << "the bubble at " << bubble.ToString() << " runs off the screen";
    }

    static std::string CraftIdOf(const Weak<UICraftPreviewItemCell>& cell) {
        if (!cell || !cell->Data() || !cell->Data()->CraftDef) return {};
        return cell->Data()->CraftDef->id;
    }

    void LightRecipe(const Ref<UICraftWindow>& window, const std::string& craftId) {
        const Ref<UICraftPreviewItemCell> recipe = window->CraftPreviewItemCells().Find(
            [&](const Weak<UICraftPreviewItemCell>& cell) { return CraftIdOf(cell) == craftId; });
        ASSERT_TRUE(recipe) << craftId;
        // Along the rows, down to the next at the end of each.
        for (int press = 0; press < 40 && Focused(window) != recipe->ItemCellGamepadNavigationItem(); ++press) {
            const Ref<GamepadNavigationItem> before = Focused(window);
            PressKey(KeyCode::RightArrow);
            if (Focused(window) != before) continue;
            PressKey(KeyCode::DownArrow);
            for (int back = 0; back < 12; ++back) PressKey(KeyCode::LeftArrow);
        }
        ASSERT_EQ(Focused(window), recipe->ItemCellGamepadNavigationItem());
        RunFor(0.4f);
        ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(recipe->ItemCell()->GetRectTransform()));
    }
};

// Each recipe of the yard's craft stations lit in turn by the keys, the fuel first at the furnace: its tooltip
// leaves the station's name, fuel and tick readable above it, and the queue's title and its line for an empty queue
// below it.
TEST_P(CraftTooltipsInSightPlayTest, EachRecipesTooltipLeavesTheQueuesTitleAndTheStationsLinesReadable) {
    for (const char* station : {"furnace", "workbench", "kitchen_oven"}) {
        SCOPED_TRACE(station);
        ASSERT_TRUE(OpenNearest<UICraftWindow>(station));
        const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
        ASSERT_TRUE(window->IsShown());
        // Taken first, as the list may be drawn anew while the keys walk it.
        List<std::string> craftIds;
        for (const Weak<UICraftPreviewItemCell>& recipe : window->CraftPreviewItemCells()) {
            if (recipe && recipe->GetSceneObject()->IsActiveInHierarchy() && !CraftIdOf(recipe).empty())
                craftIds.Add(CraftIdOf(recipe));
        }
        for (const std::string& craftId : craftIds.Items()) {
            SCOPED_TRACE(craftId);
            LightRecipe(window, craftId);
            if (craftId == craftIds[0]) Screenshot(ShotName(Format("{}_first_recipe_tooltip", station)));
            // A tall one with no room in the window at the smallest screen stands beside it past the frame.
            const Rect bubble = ShownTooltip();
            ExpectOnTheScreen(bubble);
            ExpectClearOf(window, bubble,
                          {"Frame/Header", "Frame/Content/Queue/Title", "Frame/Content/Info/Text",
                           "Frame/Content/Queue/List/Empty"});
            if (craftId == "axe" || craftId == "kitchen_perch")
                Screenshot(ShotName(Format("{}_{}_tooltip", station, craftId)));
        }
        PressKey(KeyCode::Escape);
        RunFor(0.5f);
    }
}

// At the kiln the fired block's tooltip stands off the station's description and the window's title bar.
TEST_P(CraftTooltipsInSightPlayTest, TheKilnsProductLeavesItsDescriptionAndTitleReadable) {
    ASSERT_TRUE(OpenNearest<UISingleCraftWindow>("kiln"));
    const Ref<UISingleCraftWindow> kiln = MireUI::GetWindow<UISingleCraftWindow>();
    ASSERT_TRUE(kiln->IsShown());
    RunFor(0.4f);
    ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(kiln->OutputItem()->GetUIItemCell()->GetRectTransform()))
        << "opens lit on its product, with its tooltip";
    Screenshot(ShotName("kiln_product_tooltip"));
    const Rect bubble = ShownTooltip();
    ExpectInside(kiln, bubble);
    ExpectClearOf(kiln, bubble, {"Frame/Header", "Frame/Info/Text"});
}

// The workbench's plank set up, lit on its count: the tooltip stays inside the setup, off the title bar of the
// crafting window behind it and off the day wheel.
TEST_P(CraftTooltipsInSightPlayTest, ThePlankSetUpAtTheWorkbenchKeepsItsTooltipInsideTheSetup) {
    ASSERT_TRUE(OpenNearest<UICraftWindow>("workbench"));
    const Ref<UICraftWindow> workbench = MireUI::GetWindow<UICraftWindow>();
    LightRecipe(workbench, "plank");
    PressKey(KeyCode::Return);
    RunFor(0.5f);
    const Ref<UICraftSelectionWindow> setup = MireUI::GetWindow<UICraftSelectionWindow>();
    ASSERT_TRUE(setup->IsShown());
    ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(setup->OutputItem()->GetUIItemCell()->GetRectTransform()));
    Screenshot(ShotName("workbench_plank_setup_tooltip"));
    const Rect bubble = ShownTooltip();
    ExpectInside(setup, bubble);
    ExpectClearOf(setup, bubble, {"Frame/Header", "Frame/Content/Output", "Frame/Content/Makes"});
}

// At full energy the berries used from the pockets are kept, and the keeper's thought over the window leaves its tabs,
// its grids' titles, its foot and the berries' tooltip readable.
TEST_P(CraftTooltipsInSightPlayTest, TheNotHungryThoughtOverThePocketsLeavesTheTitlesReadable) {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    keeper->inventory->Data()->GetInventory().Clear();
    keeper->inventory->AddItemToInventory(New<Item>("berries", 4));
    keeper->SetRes("energy", HM2GameResSystem::GetSystem("energy")->Max());
    PressKey(KeyCode::I);
    RunFor(0.5f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const auto litItem = [&]() -> std::string {
        const Ref<GamepadNavigationItem> lit = Focused(window);
        const Ref<UIItemCell> cell = lit ? lit->GetComponent<UIItemCell>() : nullptr;
        return cell && cell->DisplayingItem() ? cell->DisplayingItem()->id : std::string();
    };
    // Alone in the pockets, the berries fill the first cell, up and to the left of the others.
    PressKey(KeyCode::DownArrow);
    for (int press = 0; press < 8 && litItem() != "berries"; ++press)
        PressKey(press == 0 ? KeyCode::UpArrow : KeyCode::LeftArrow);
    ASSERT_EQ(litItem(), "berries");
    PressKey(KeyCode::G);
    RunFor(0.2f);
    ASSERT_TRUE(MireUI::GetWindow<UIContextMenuWindow>()->IsShown());
    PressKey(KeyCode::Return);
    RunFor(0.6f);
    ASSERT_EQ(keeper->inventory->Data()->GetTotalCountInInventory("berries"), 4) << "the berries are kept";
    const Ref<UIDialogBubble> thought = MireUI::Get<Bubble>()->GetComponentInChildren<UIDialogBubble>();
    ASSERT_TRUE(thought && thought->IsActiveAndEnabled()) << "the keeper says why";
    // Looked at while the words are typed and once they stand whole, as the bubble grows with them.
    for (int look = 0; look < 8 && thought->IsActiveAndEnabled(); ++look) {
        ExpectTheThoughtLeavesTheTitlesReadable(window, thought->RootTransform()->WorldRect());
        if (look == 0) Screenshot(ShotName("not_hungry_thought_typed"));
        RunFor(0.3f);
    }
    Screenshot(ShotName("not_hungry_thought_whole"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CraftTooltipsInSightPlayTest,
                         testing::Values(CraftScreen{"de", 800, 600}, CraftScreen{"en", 800, 600},
                                         CraftScreen{"en", 1280, 720}, CraftScreen{"en", 1600, 900},
                                         CraftScreen{"en", 1920, 1080}));

// The workbench's bubbles in both languages at every size: the plank's, lit as the window opens, and the hammer's,
// the tallest.
using WorkbenchTooltipPlayTest = CraftTooltipsInSightPlayTest;

// Neither has room in the window beside its cell above the queue: each stands beside its cell past the window's edge,
// narrower if it must, so that the queue's title and the empty queue's line stay readable under it.
TEST_P(WorkbenchTooltipPlayTest, ThePlanksAndTheHammersTooltipsLeaveTheQueueReadable) {
    ASSERT_TRUE(OpenNearest<UICraftWindow>("workbench"));
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    for (const char* craftId : {"plank", "hammer"}) {
        SCOPED_TRACE(craftId);
        LightRecipe(window, craftId);
        Screenshot(ShotName(Format("workbench_{}_tooltip", craftId)));
        const Rect bubble = ShownTooltip();
        ExpectOnTheScreen(bubble);
        ExpectClearOf(
            window, bubble,
            {"Frame/Header", "Frame/Content/Queue/Title", "Frame/Content/Info/Text", "Frame/Content/Queue/List/Empty"});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkbenchTooltipPlayTest,
                         testing::Values(CraftScreen{"en", 800, 600}, CraftScreen{"de", 800, 600},
                                         CraftScreen{"en", 1280, 720}, CraftScreen{"de", 1280, 720},
                                         CraftScreen{"en", 1920, 1080}, CraftScreen{"de", 1920, 1080}));

// The keeper's pockets in the character window, in both languages at the smallest and the usual screen.
using PocketsTooltipPlayTest = CraftTooltipsInSightPlayTest;

// The pockets' grid: the first of the column of grids on the character window's first page.
Ref<Transform> PocketsGrid(const Ref<CharacterWindow>& window) {
    const Ref<Transform> column =
        window->GetTransform()->Find("Frame/Content/char_page_main/Inventories/List/Viewport/Content");
    if (!column) return nullptr;
    for (const Ref<Transform>& grid : column->Children()) {
        if (grid->GetSceneObject()->IsActiveInHierarchy()) return grid->Find("Cells");
    }
    return nullptr;
}

// The window opens lit on the pockets' first cell. Its bubble, lit by the keys as under the pointer, stands by that
// cell and leaves the pockets' other cells readable: the rows below it above all, which a new player reads next. At
// 1280x720 the window is drawn twice as big and leaves no room by the cell off the grid: there it covers cells rather
// than stand away over the tool belt.
TEST_P(PocketsTooltipPlayTest, TheFirstCellsTooltipLeavesThePocketsOtherCellsReadable) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    for (const char* id : {"berries", "wood", "stone", "plank", "clay", "marsh_herb", "red_mushroom", "baked_fish"})
        pockets->AddItemToInventory(New<Item>(id, 1));
    PressKey(KeyCode::I);
    RunFor(0.5f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const Ref<Transform> grid = PocketsGrid(window);
    ASSERT_TRUE(grid);
    const List<Ref<UIItemCell>> cells = grid->GetSceneObject()->GetComponentsInChildren<UIItemCell>();
    ASSERT_GT(cells.Count(), 12) << "the pockets have more than two rows";
    const Ref<UIItemCell> first = cells[0];
    const auto expectTheOtherCellsReadable = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(UITooltip::IsTooltipShowingAtTarget(first->GetRectTransform())) << "the first cell explains itself";
        const Rect bubble = ShownTooltip();
        ExpectOnTheScreen(bubble);
        const Rect firstCell = first->GetRectTransform()->WorldRect();
        EXPECT_LT(GapBetween(bubble, firstCell), firstCell.width)
            << "the bubble at " << bubble.ToString() << " stands away from the cell at " << firstCell.ToString();
        const bool hasRoomOffTheGrid = GetParam().width < 1280;
        for (int index = 1; hasRoomOffTheGrid && index < cells.Count(); ++index) {
            const Rect cell = cells[index]->GetRectTransform()->WorldRect();
            EXPECT_FALSE(bubble.Overlaps(cell))
                << "the bubble at " << bubble.ToString() << " covers cell " << index + 1 << " at " << cell.ToString();
        }
        EXPECT_FALSE(bubble.Overlaps(RectTransform::Of(window->ButtonTips()->GetSceneObject())->WorldRect()))
            << "the bubble covers the foot";
    };
    const Ref<GamepadNavigationItem> lit = Focused(window);
    ASSERT_TRUE(lit && lit->GetComponent<UIItemCell>() == first) << "lit on the first cell";
    expectTheOtherCellsReadable("lit by the keys");
    Screenshot(ShotName("pockets_first_cell_lit"));
    MoveMouse(CenterOnScreen(first));
    RunFor(0.4f);
    expectTheOtherCellsReadable("under the pointer");
    Screenshot(ShotName("pockets_first_cell_hovered"));
}

// Each filled cell's bubble, under the pointer, stands by that cell and not off over the tool belt or the mastery row.
TEST_P(PocketsTooltipPlayTest, EachFilledCellsTooltipStandsByItsCell) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    const char* const ids[] = {"berries", "wood",       "stone", "plank", "clay", "marsh_herb", "red_mushroom",
                               "faith",   "baked_fish", "log",   "nails", "rope", "apple",      "worms"};
    for (const char* id : ids) pockets->AddItemToInventory(New<Item>(id, 1));
    PressKey(KeyCode::I);
    RunFor(0.5f);
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    ASSERT_TRUE(window->IsShown());
    const Ref<Transform> grid = PocketsGrid(window);
    ASSERT_TRUE(grid);
    for (const Ref<UIItemCell>& cell : grid->GetSceneObject()->GetComponentsInChildren<UIItemCell>()) {
        MoveMouse(CenterOnScreen(cell));
        RunFor(0.4f);
        if (!UITooltip::IsTooltipShowingAtTarget(cell->GetRectTransform())) continue;
        const Rect bubble = ShownTooltip();
        const Rect at = cell->GetRectTransform()->WorldRect();
        // Past a whole cell it would point at that cell.
        EXPECT_LT(GapBetween(bubble, at), at.width)
            << cell->GetSceneObject()->Name() << "'s bubble at " << bubble.ToString()
            << " stands away from its cell at " << at.ToString();
        ExpectOnTheScreen(bubble);
    }
    Screenshot(ShotName("pockets_last_cell_hovered"));
}

INSTANTIATE_TEST_SUITE_P(Screens, PocketsTooltipPlayTest,
                         testing::Values(CraftScreen{"en", 800, 600}, CraftScreen{"de", 800, 600},
                                         CraftScreen{"en", 1280, 720}, CraftScreen{"de", 1280, 720}));

}  // namespace
}  // namespace hollowmere
