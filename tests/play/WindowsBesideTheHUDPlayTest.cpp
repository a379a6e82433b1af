/*
 * Opens windows one after another at several screen sizes and checks, by comparing rectangles,
 * that the window's frame keeps off the wheel and the bars. The first two tests hand ForEachSize a
 * callback, which opens a window, lets ExpectTheClockAndTheBarsClear measure and photograph
 * whatever window is active, and calls CloseAll so that the next key meets no open window. The
 * last test keeps to one size and looks at the label under the wheel instead, through the alpha of
 * its layer.
 */
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/character/CharPage.h"
#include "game/ui/windows/menus/settings/UIGameSettingsWindow.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The day wheel and the energy bars stay in sight beside whatever window the keeper opens.
class WindowsBesideTheHUDPlayTest : public YardPlayTest {
protected:
    // Width and height: the first two sizes are 4:3 and the other three 16:9, so a layout that
    // fits only the wide shape fails here.
    static constexpr int SIZES[][2] = {{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1440}};

    static Rect ScreenRectOf(const Ref<SceneObject>& object) { return RectTransform::Of(object)->WorldRect(); }

    // The frame of the window on top must not lie over the wheel or the bars.
    void ExpectTheClockAndTheBarsClear(const std::string& name) {
        // The window gets half a second to come up, and the forced update then settles the layout,
        // so the rectangles below belong to this window at this size.
        RunFor(0.5f);
        Canvas::ForceUpdateCanvases();
        const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow();
        // A failed ASSERT leaves only this helper: the calling test still goes on to CloseAll and
        // to the next window.
        ASSERT_TRUE(window) << name << ": no window came";
        const Ref<Transform> frame = window->GetTransform()->Find("Frame");
        ASSERT_TRUE(frame) << name;
        const Rect frameRect = ScreenRectOf(frame->GetSceneObject());
        const Rect wheel = ScreenRectOf(FindShown("RightUp/Wheel"));
        const Rect bars = ScreenRectOf(FindShown("LeftUp/Bars"));
        EXPECT_FALSE(frameRect.Overlaps(wheel))
            << name << ": " << frameRect.ToString() << " over the day wheel at " << wheel.ToString();
        EXPECT_FALSE(frameRect.Overlaps(bars))
            << name << ": " << frameRect.ToString() << " over the bars at " << bars.ToString();
        Screenshot(name);
    }

    // Presses Escape at most four times, since one press may close only the top window, and not at
    // all when none is active. A window still open after that fails the check at the end.
    void CloseAll() {
        for (int tries = 0; tries < 4 && MireWindowsStackController::ActiveWindow(); ++tries) {
            PressKey(KeyCode::Escape);
            RunFor(0.4f);
        }
        ASSERT_FALSE(MireWindowsStackController::ActiveWindow());
    }

    // The suffix names both the screenshots and the failure trace: {800, 600} gives "-800x600", so
    // the first test saves "character-800x600". The last size stays applied when the loop ends.
    void ForEachSize(const std::function<void(const std::string&)>& look) {
        for (const auto& size : SIZES) {
            ApplyScreenSize(size[0], size[1]);
            const std::string suffix = Format("-{0}x{1}", size[0], size[1]);
            SCOPED_TRACE(suffix);
            look(suffix);
        }
    }
};

TEST_F(WindowsBesideTheHUDPlayTest, TheCharacterWindowLeavesTheClockAndTheBarsClearAtEverySize) {
    ForEachSize([&](const std::string& suffix) {
        PressKey(KeyCode::Tab);
        ExpectTheClockAndTheBarsClear("character" + suffix);
        CloseAll();
    });
}

// The trade window is left out: it takes the whole screen, the wheel and the bars with it, to keep six columns of
// cells on either side of the deal.
TEST_F(WindowsBesideTheHUDPlayTest, TheWindowsOfTheFirstWeekLeaveTheClockAndTheBarsClear) {
    // Unlocked once, before any of the keys is pressed; the inventory page is opened below without
    // being unlocked here.
    for (const CharPage page : {CharPage::TechTree, CharPage::QuestTree, CharPage::Map, CharPage::Inspiration}) {
        Progression::Knowledge()->UnlockCharTab(page);
    }
    struct Page {
        const char* name;
        KeyCode key;
    };
    const Page pages[] = {{"inventory", KeyCode::I},
                          {"techs", KeyCode::T},
                          {"quests", KeyCode::J},
                          {"map", KeyCode::M},
                          {"inspirations", KeyCode::N}};
    ForEachSize([&](const std::string& suffix) {
        for (const Page& page : pages) {
            PressKey(page.key);
            ExpectTheClockAndTheBarsClear(page.name + suffix);
            CloseAll();
        }
        MireUI::GetWindow<UIGameSettingsWindow>()->Open(nullptr);
        ExpectTheClockAndTheBarsClear("settings" + suffix);
        // The settings window is still open from above, so this measures the same window again
        // with other content.
        Click("Content/Controls");
        ExpectTheClockAndTheBarsClear("controls" + suffix);
        CloseAll();
        for (const char* station : {"chest", "workbench", "conveyor_chest"}) {
            // Inside a lambda ASSERT_TRUE returns from the lambda alone: a station he cannot reach
            // ends this size, and ForEachSize goes on to the next.
            ASSERT_TRUE(GoUpTo(station)) << station;
            PressKey(KeyCode::E);
            ExpectTheClockAndTheBarsClear(station + suffix);
            CloseAll();
        }
    });
}

// The place's name under the wheel is no wider than the wheel's corner: under a wider window it waits unseen rather
// than show half covered, and comes back when the window closes.
TEST_F(WindowsBesideTheHUDPlayTest, ThePlacesNameWaitsUnseenUnderAWindowThatReachesIt) {
    ApplyScreenSize(1280, 720);
    const Ref<SceneObject> place = FindShown("Banner/Label");
    ASSERT_TRUE(place);
    // The alpha is that of the label's grandparent, so a label still active under a faded layer
    // counts as unseen, and one only partly faded counts as seen.
    const auto seen = [&] {
        const Ref<Transform> layer = place->GetTransform()->Parent()->Parent();
        return layer->GetComponent<CanvasGroup>()->Alpha() > 0;
    };
    RunFor(0.2f);
    // Without this check a label that never showed at all would pass the overlap test in the loop.
    EXPECT_TRUE(seen());
    for (const char* station : {"chest", "workbench"}) {
        SCOPED_TRACE(station);
        ASSERT_TRUE(GoUpTo(station));
        PressKey(KeyCode::E);
        RunFor(0.5f);
        Canvas::ForceUpdateCanvases();
        const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow();
        ASSERT_TRUE(window);
        const Rect frame = ScreenRectOf(window->GetTransform()->Find("Frame")->GetSceneObject());
        const Rect banner = ScreenRectOf(place->GetTransform()->Parent()->GetSceneObject());
        // Either is enough: a frame that stays clear of the banner may leave the name in sight.
        EXPECT_TRUE(!frame.Overlaps(banner) || !seen()) << frame.ToString() << " over " << banner.ToString();
        Screenshot(std::string("place-name-beside-") + station);
        CloseAll();
        RunFor(0.1f);
        EXPECT_TRUE(seen());
    }
}

}  // namespace
}  // namespace hollowmere
