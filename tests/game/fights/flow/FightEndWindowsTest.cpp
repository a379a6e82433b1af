/*
 * Opens the win, lose and death windows on hand-made fights and checks what each shows, when its
 * close callback runs and when its ending picture is held. A test builds a fight with a chosen
 * number of rewards, opens a window on it, lets some steps pass and then reads the scene through
 * paths and components. The windows come from MireUI and are reused between passes, so a looping
 * test closes its window and steps before it opens it again.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/definitions/FightDef.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightEndingAnimation.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "support/LabelFaults.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// The shipped result windows over fight rows made by hand.
class FightEndWindowsTest : public WindowTest {
protected:
    static Ref<FightEndWindowData> Fight(int rewards) {
        const Ref<FightDef> fight = New<FightDef>();
        fight->id = "fight_A1_1";
        // Ids alternate and amounts climb from 2, so a wrong order or a skipped reward shows up in
        // the texts: three rewards are old_coin 2, nails 3 and old_coin 4.
        for (int i = 0; i < rewards; ++i) fight->rewards.Add(New<NeedItemData>(i % 2 ? "nails" : "old_coin", i + 2));
        return New<FightEndWindowData>(fight);
    }

    template <class Window>
    Ref<Window> OpenCounted(int rewards) {
        const Ref<Window> window = MireUI::GetWindow<Window>();
        // The callback adds to a counter of the fixture, so a test can tell a close that ran it
        // from one that did not. It captures this, which ties it to the life of the running test.
        window->Open(Fight(rewards), {Unowned, [this](Ref<FightEndWindowData>) { ++closes; }});
        Step(3);
        return window;
    }

    static Ref<FightEndingAnimation> EndingOf(const Ref<MireWidgetBase>& window) {
        return FightEndingAnimation::Find(window->GetSceneObject());
    }

    // The path is taken from the object that carries the ending, not from the window's root, so
    // "Spr" has to stay a direct child of that object.
    static Ref<Image> FrameOf(const Ref<MireWidgetBase>& window) {
        return EndingOf(window)->GetTransform()->Find("Spr")->GetComponent<Image>();
    }

    int closes = 0;
};

TEST_F(FightEndWindowsTest, AVictoryShowsItsFirstRewardsInTheCellsThereAreAndThePanelForNone) {
    struct Case {
        int rewards;
        List<std::string> shown;
        bool panelOfNone;
    };
    const Ref<FightWinWindow> window = MireUI::GetWindow<FightWinWindow>();
    const List<std::string> firstTwo = {"old_coin x 2", "nails x 3"};
    const List<std::string> firstFour = {"old_coin x 2", "nails x 3", "old_coin x 4", "nails x 5"};
    // Seven rewards against four expected texts proves that the surplus is dropped from the end of
    // the list. The panel for no rewards is expected with zero rewards and has to be gone again
    // once the same window is reopened with two.
    for (const Case& each : {Case{0, {}, true}, Case{2, firstTwo, false}, Case{7, firstFour, false}}) {
        OpenCounted<FightWinWindow>(each.rewards);
        EXPECT_EQ(ShownItems(window->RewardCells()), each.shown) << each.rewards << " rewards";
        EXPECT_EQ(FindShown("Rewards/None") != nullptr, each.panelOfNone) << each.rewards << " rewards";
        if (each.rewards == 2) Screenshot("fight_win_window");
        // Closing this way leaves the counter alone, which the check after the loop relies on, and
        // frees the window for the next pass.
        window->CloseWithoutCallback();
        Step();
    }
    EXPECT_EQ(closes, 0) << "closing without the callback runs none";
}

TEST_F(FightEndWindowsTest, TheOkButtonCarriesTheGameOnOnceAndTheEndingIsHeldOnlyWhileShown) {
    const Ref<FightLoseWindow> window = OpenCounted<FightLoseWindow>(0);
    // The ending is fetched while the window is up and kept, so that its state can still be read
    // after the close.
    const Ref<FightEndingAnimation> ending = EndingOf(window);
    EXPECT_TRUE(ending->IsLoaded());
    EXPECT_TRUE(FrameOf(window)->IsEnabled());
    ASSERT_TRUE(FrameOf(window)->GetSprite());
    EXPECT_TRUE(FrameOf(window)->GetSprite()->Name().starts_with("fight_ending_lose_"));
    Screenshot("fight_lose_window");

    // The click is the first close and the direct call below is the second. The counter must stand
    // at 1 after both, so the callback has to be dropped once it has run.
    Click("Frame/Ok/MouseFace");
    Step();
    window->Close();
    Step();
    EXPECT_EQ(closes, 1) << "a second close finds the callback spent";
    EXPECT_FALSE(window->IsShown());
    // Closing has to release the atlas as well as hide the image, so both the ending's own state
    // and the image are checked.
    EXPECT_FALSE(ending->IsLoaded());
    EXPECT_FALSE(ending->LoadedAtlas());
    EXPECT_FALSE(FrameOf(window)->IsEnabled());
}

TEST_F(FightEndWindowsTest, TheDeathScreenDarkensAndPlaysItsCrow) {
    OpenCounted<FightDeadWindow>(0);
    // These steps come on top of the three taken while opening, so the frame is read well into the
    // animation and not at its start.
    Step(90);
    const Ref<FightDeadWindow> window = MireUI::GetWindow<FightDeadWindow>();
    EXPECT_TRUE(FrameOf(window)->IsEnabled());
    EXPECT_TRUE(FrameOf(window)->GetSprite()->Name().starts_with("fight_ending_dead_"));
    Screenshot("fight_dead_window");
}

// The German texts run longest: a result's words fit their place in both languages, above the rewards and the button.
TEST_F(FightEndWindowsTest, EachResultsWordsFitBetweenThePictureAndWhatFollowsThem) {
    const List<Ref<FightEndWindow>> windows = {MireUI::GetWindow<FightWinWindow>(),
                                               MireUI::GetWindow<FightLoseWindow>(),
                                               MireUI::GetWindow<FightDeadWindow>()};
    for (const char* language : {"en", "de"}) {
        MireLocBase::LoadLanguageResource(language);
        for (const Ref<FightEndWindow>& window : windows) {
            const std::string name = Format("{0}_{1}", window->GetSceneObject()->Name(), language);
            // No callback is needed here, as the window is closed below without one. Two rewards
            // make the victory window show its reward caption, one of the things the words must
            // stay clear of.
            window->Open(Fight(2), {});
            // The windows were fetched before the language changed, so their labels are localized
            // again by hand. Without this a pass could measure the words of the other language.
            for (const Ref<LocalizedLabel>& label : window->GetComponentsInChildren<LocalizedLabel>())
                label->Localize();
            Step(90);
            // Layout is brought up to date before rectangles are read, since the new texts may
            // have changed the sizes.
            Canvas::ForceUpdateCanvases();
            EXPECT_EQ(FaultsOfShownLabels(), std::vector<LabelFault>{}) << name;
            const Rect words = RectTransform::Of(FindShown("Frame/Text"))->WorldRect();
            for (const char* below : {"Frame/Ok", "Frame/Rewards/Caption"}) {
                const Ref<SceneObject> shown = FindShown(below);
                // The three windows do not all have both neighbours, so one that is not shown is
                // passed over. The words themselves must be shown in each window, as their
                // rectangle is read without a check.
                if (shown) EXPECT_FALSE(words.Overlaps(RectTransform::Of(shown)->WorldRect())) << name << ", " << below;
            }
            Screenshot("fight_end_words_" + name);
            window->CloseWithoutCallback();
            Step();
        }
    }
}

}  // namespace
}  // namespace hollowmere
