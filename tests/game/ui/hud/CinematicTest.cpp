/*
 * Runs the cinematic bars, the hold-to-skip ring and the hint for leaving a rest in a test window,
 * with simulated keys and time. The widgets come from MireUI, and the tests read their state
 * between calls to RunFor or Step, so the order of calls and waits is part of what is checked. For
 * the bars, callbacks log their names into one shared list, which shows both that a completion ran
 * and when it ran relative to the others.
 */
#include "engine/core/text/Strings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematic.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"
#include "game/ui/hud/UIRestingExitWidget.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class CinematicTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cinematic = MireUI::Get<UICinematic>();
    }

    // The callback holds a copy of the name but a bare pointer to the fixture, so it must not run
    // after the test has ended.
    Callback<> Record(std::string name) {
        return {Unowned, [this, name] { completions.Add(name); }};
    }

    Ref<UICinematic> cinematic;
    List<std::string> completions;
};

TEST_F(CinematicTest, TheBarsSlideInAndOutAndHoldTheHudBackMeanwhile) {
    cinematic->EnableCinematic(Record("in"));
    EXPECT_FALSE(MireUI::Get<HUD>()->IsAllowed());
    // The first slide is still under way here, so "again" enters the list before "in", which has
    // to wait for the bars to arrive.
    cinematic->EnableCinematic(Record("again"));
    EXPECT_EQ(completions, (List<std::string>{"again"})) << "a second enable completes at once";
    // This wait has to outlast the slide, while the waits of 0.5 and 0.3 seconds before the
    // instant calls are meant to end inside one.
    RunFor(1.1f);
    EXPECT_EQ(completions, (List<std::string>{"again", "in"}));
    const Ref<RectTransform> top = RectTransform::Of(cinematic->GetTransform()->Find("Up"));
    EXPECT_LT(top->AnchoredPosition().y, 0) << "the top bar hangs into the screen";
    Screenshot("cinematic-bars");

    cinematic->DisableCinematic(Record("out"));
    RunFor(0.5f);
    // The true argument skips the slide. The slide out that is cut short still owes its callback,
    // so "out" is logged before "back in", with no time passing between them.
    cinematic->EnableCinematic(Record("back in"), true);
    EXPECT_EQ(completions, (List<std::string>{"again", "in", "out", "back in"})) << "the cut slide completes first";
    cinematic->DisableCinematic(Record("off"), true);
    EXPECT_FALSE(cinematic->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(MireUI::Get<HUD>()->IsAllowed());
}

TEST_F(CinematicTest, AnInstantDisableDuringTheSlideInCompletesBoth) {
    cinematic->EnableCinematic(Record("in"));
    RunFor(0.3f);
    cinematic->DisableCinematic(Record("off"), true);
    EXPECT_EQ(completions, (List<std::string>{"in", "off"}));
    // The bars are already off, so there is nothing to slide and the callback runs at once, even
    // without the instant argument.
    cinematic->DisableCinematic(Record("again"));
    EXPECT_EQ(completions.Last(), "again");
}

TEST_F(CinematicTest, HoldingSkipFillsTheRingAndLettingGoEmptiesIt) {
    const Ref<UICinematicsSkipWidget> skip = MireUI::Get<UICinematicsSkipWidget>();
    skip->Draw(New<UICinematicsSkipWidgetData>());
    const Ref<TextLabel> label = skip->GetTransform()->Find("Hint/Label")->GetComponent<TextLabel>();
    EXPECT_TRUE(Strings::Contains(label->Text(), Localized(UICinematicsSkipWidget::SkipLocaleId))) << label->Text();
    HoldKey(KeyCode::Escape);
    // FillDuration must lie between the two holds: 2.9 seconds has to follow the clock, with 0.05
    // allowed for frame steps, and 3.5 seconds has to reach the cap. Changing the duration means
    // moving both.
    RunFor(2.9f);
    EXPECT_NEAR(skip->HoldTime(), 2.9f, 0.05f);
    ReleaseKey(KeyCode::Escape);
    EXPECT_EQ(skip->HoldTime(), 0);
    HoldKey(KeyCode::Escape);
    RunFor(3.5f);
    EXPECT_FLOAT_EQ(skip->HoldTime(), UICinematicsSkipWidget::FillDuration) << "the ring stays full";
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

using RestingExitTest = WindowTest;

TEST_F(RestingExitTest, TheKeyThatStartedTheRestMustBeLetGoFirst) {
    const Ref<UIRestingExitWidget> hint = MireUI::Get<UIRestingExitWidget>();
    // The key goes down before Draw, so the hint appears with it already held, as when the same
    // key began the rest.
    HoldKey(KeyCode::E);
    hint->Draw(New<UIRestingExitWidgetData>());
    Step(3);
    EXPECT_TRUE(hint->IsWaitingForRelease());
    EXPECT_FALSE(hint->ExitRequested());
    Screenshot("resting-exit");
    ReleaseKey(KeyCode::E);
    // The release has to be noticed in a frame of its own before a new press can count as a
    // request to leave.
    Step();
    EXPECT_FALSE(hint->IsWaitingForRelease());
    PressKey(KeyCode::E);
    EXPECT_TRUE(hint->ExitRequested());
}

TEST_F(RestingExitTest, TheKeyCapGivesWayToThePadsBackButton) {
    const Ref<UIRestingExitWidget> hint = MireUI::Get<UIRestingExitWidget>();
    hint->Draw(New<UIRestingExitWidgetData>());
    const Ref<Transform> keyCap = hint->GetTransform()->Find("Hint/Key");
    const Ref<TextLabel> label = hint->GetTransform()->Find("Hint/Label")->GetComponent<TextLabel>();
    EXPECT_TRUE(keyCap->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(label->Text(), Localized("ui_hint_exit"));

    MireInput::ForceGamepadActivityState(true);
    MireInput::NotifyInputChanged();
    EXPECT_FALSE(keyCap->GetSceneObject()->IsActiveSelf());
    EXPECT_NE(label->Text(), Localized("ui_hint_exit")) << "the back button goes in front of the text";
    EXPECT_TRUE(label->Text().ends_with(Localized("ui_hint_exit")));
    // The forced pad state is set through static calls and would outlast this test, so it is
    // cleared and the change announced again.
    MireInput::ClearGamepadActivityState();
    MireInput::NotifyInputChanged();
}

}  // namespace
}  // namespace hollowmere
