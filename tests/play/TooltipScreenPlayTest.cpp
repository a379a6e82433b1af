/*
 * Opens five windows at each of four screen sizes, hovers their filled cells one after another and
 * checks that each bubble stays on the screen, points at its cell and leaves the title bar and
 * tabs uncovered. The test walks through a table of openings; for each one it lets the window
 * open, measures the bubbles, takes a picture and closes everything again. The helpers work on
 * whatever window is active at the moment, so the opening step has to be finished before they are
 * called.
 */
#include <functional>

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

struct TooltipScreen {
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TooltipScreen. A failure then names the size, such as 800x600, instead of the bytes of the
// struct.
void PrintTo(const TooltipScreen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

// The bubble of each cell in the windows a player opens first, at several sizes of the screen.
class TooltipScreenTest : public YardPlayTest, public testing::WithParamInterface<TooltipScreen> {
protected:
    // The size is applied before a window opens, so each is laid out for it from the start. The
    // nine items give the cells something to explain.
    void SetUp() override {
        YardPlayTest::SetUp();
        ApplyScreenSize(GetParam().width, GetParam().height);
        const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
        for (const char* id :
             {"red_mushroom", "wood", "stone", "baked_fish", "axe", "marsh_herb", "plank", "clay", "perch"})
            pockets->AddItemToInventory(New<Item>(id, 1));
    }

    static Ref<UITooltip> Tooltip() { return UITooltip::Instance(); }

    static Ref<SceneObject> ShownWindow() {
        const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow();
        return window ? window->GetSceneObject() : nullptr;
    }

    // Hovers every cell of the window that explains itself, and checks where its bubble opens; the count of bubbles.
    int ExpectEveryCellsBubbleClearOfTheTitleBarAndTabs(const std::string& windowName) {
        const Ref<SceneObject> window = ShownWindow();
        if (!window) {
            ADD_FAILURE() << windowName << " did not open";
            return 0;
        }
        // The list must not be empty, or the overlap checks below would pass without comparing
        // anything.
        const List<Ref<RectTransform>> keptClear = TitleBarAndTabsOf(window);
        EXPECT_FALSE(keptClear.IsEmpty()) << windowName;
        const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        int bubbles = 0;
        for (const Ref<UIItemCell>& cell : window->GetComponentsInChildren<UIItemCell>()) {
            // A cell with neither an item nor an output preview has nothing to explain.
            if (!cell->DisplayingItem() && !cell->DisplayingOutputPreview()) continue;
            Canvas::ForceUpdateCanvases();
            MoveMouse(cell->GetRectTransform()->WorldRect().Center());
            Step(2);
            // A filled cell without a bubble is no failure by itself; it is just not counted. The
            // caller demands a count above 0, so a window in which no bubble opens still fails.
            if (!Tooltip()->GetSceneObject()->IsActiveInHierarchy()) continue;
            ++bubbles;
            const Rect bubble = ShownTooltip();
            const std::string what = windowName + " " + SizeName() + ", " + cell->GetSceneObject()->Path() + " " +
                                     (cell->DisplayingItem() ? cell->DisplayingItem()->ToString() : std::string());
            EXPECT_TRUE(bubble.XMin() >= screen.XMin() && bubble.XMax() <= screen.XMax() &&
                        bubble.YMin() >= screen.YMin() && bubble.YMax() <= screen.YMax())
                << what << " leaves the screen";
            EXPECT_TRUE(TooltipPointsAtAndLeavesInSight(cell->GetRectTransform()->WorldRect())) << what;
            for (const Ref<RectTransform>& part : keptClear) {
                EXPECT_FALSE(bubble.Overlaps(part->WorldRect()))
                    << what << " lies over " << part->GetSceneObject()->Path();
            }
        }
        return bubbles;
    }

    // The first cell of the window's highest row that explains itself, under the pointer for a picture.
    void HoverTheFirstCellOfTheTopRow() {
        Ref<UIItemCell> topmost;
        for (const Ref<UIItemCell>& cell : ShownWindow()->GetComponentsInChildren<UIItemCell>()) {
            if (!cell->DisplayingItem() && !cell->DisplayingOutputPreview()) continue;
            const Rect rect = cell->GetRectTransform()->WorldRect();
            // The margin of 1 keeps small differences within a row from replacing its first cell.
            // With y at 500, 500.4 and 560, the second cell is ignored and the third is taken,
            // since y grows upwards.
            if (!topmost || rect.y > topmost->GetRectTransform()->WorldRect().y + 1) topmost = cell;
        }
        if (!topmost) return;
        MoveMouse(topmost->GetRectTransform()->WorldRect().Center());
        Step(2);
    }

    void CloseAll() {
        // Closing one window may leave another active, so Escape is pressed until none is. Four
        // tries at most keep a window that ignores the key from holding the test for ever.
        for (int tries = 0; tries < 4 && MireWindowsStackController::ActiveWindow(); ++tries) {
            PressKey(KeyCode::Escape);
            RunFor(0.4f);
        }
    }

    std::string SizeName() const { return Format("{0}x{1}", GetParam().width, GetParam().height); }
};

TEST_P(TooltipScreenTest, ACellsBubbleLeavesItsWindowsTitleBarAndTabsUncovered) {
    struct Opening {
        const char* name;
        std::function<void()> open;
    };
    // ASSERT_TRUE returns from the function it stands in, so this lambda has to return nothing.
    const auto useObject = [this](const char* wgoId) {
        const Ref<Wgo> view = GoUpTo(wgoId);
        ASSERT_TRUE(view) << wgoId;
        PressKey(KeyCode::E);
        RunFor(0.5f);
    };
    const Opening openings[] = {
        {"character", [this] { PressKey(KeyCode::Tab), RunFor(0.3f); }},
        {"inventory", [this] { PressKey(KeyCode::I), RunFor(0.3f); }},
        {"chest", [&] { useObject("chest"); }},
        {"workbench", [&] { useObject("workbench"); }},
        {"pedlar",
         [this] {
             WalkUpTo(ViewOf("pedlar"));
             PressKey(KeyCode::E);
             // The pedlar trades only after a talk. The answers have to be on show and
             // interactable before one is clicked, and IsShowing is asked first so that First() is
             // not called on an empty list.
             RunUntil([] { return UIMultiAnswer::IsShowing() && UIMultiAnswer::Shown().First()->IsInteractable(); },
                      15);
             // The trade answer is found by its id, so its place among the answers does not
             // matter.
             for (const Ref<UIMultiAnswerOption>& answer : UIMultiAnswer::Shown().First()->AnswerOptions()) {
                 if (answer->AnswerId() == "pedlar_offer_trade") ClickAt(CenterOnScreen(answer));
             }
             RunFor(0.6f);
         }},
    };
    // Each pass ends with CloseAll, because the next opening needs the keys and the player's
    // movement back from the window.
    for (const Opening& opening : openings) {
        opening.open();
        EXPECT_GT(ExpectEveryCellsBubbleClearOfTheTitleBarAndTabs(opening.name), 0) << opening.name;
        HoverTheFirstCellOfTheTopRow();
        Screenshot(Format("tooltip_top_row_{0}_{1}", opening.name, SizeName()));
        CloseAll();
    }
}

// The whole test runs once for each size, each time on a new fixture and thus in a game set up
// again.
INSTANTIATE_TEST_SUITE_P(Screens, TooltipScreenTest,
                         testing::Values(TooltipScreen{800, 600}, TooltipScreen{1024, 768}, TooltipScreen{1280, 720},
                                         TooltipScreen{1920, 1080}));

}  // namespace
}  // namespace hollowmere
