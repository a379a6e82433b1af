/*
 * Builds windows, lists and controls from YAML templates, drives them by mouse, wheel, keys and
 * direct calls, and then reads back their state. Input and animation take effect as time passes,
 * so tests let frames or seconds go by with Step and RunFor before they check. Controls are found
 * by the end of their path in the scene, which ties the child names in the templates to the
 * strings in the tests. The window stack, the fade and the pools are shared objects reached
 * through static calls, so several tests are about what one user leaves behind for the next.
 */
#include "engine/input/KeyCode.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/SmartSlider.h"
#include "game/ui/framework/controls/ToggleButton.h"
#include "game/ui/framework/controls/UISlider.h"
#include "game/ui/framework/controls/UITabs.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/TechTreeConnector.h"
#include "support/game/WindowTest.h"

namespace hollowmere {

// The smallest window that can be opened: it draws nothing and takes all its behaviour from the
// base class.
class PlainWindow : public MireWindow<MireWidgetDataBase> {
    void TestDraw() override {}
};
// Registering the type lets a template add it by name, as the PlainWindow key in the templates
// below does.
REFLECT(PlainWindow, MireWindowBase) {}

class PlainRow : public MireWidget<MireWidgetDataBase> {
    void TestDraw() override {}
};
REFLECT(PlainRow, MireWidgetBase) {}

// A record that no widget template shows.
class StrayRecord : public MireWidgetDataBase {};
REFLECT(StrayRecord, MireWidgetDataBase) {}

namespace {

using Stack = MireWindowsStackController;

// The value of closeButton is a path below the window, through which the field finds the button
// that comes with kit/window.
constexpr auto PLAIN_WINDOW = "{extends: kit/window, PlainWindow: {closeButton: Frame/Header/Close}}";

// Keys with slashes reach into children that kit/window already has, while plain names add new
// ones. The order of the rows matters as well, since the focus test walks through them from top to
// bottom.
constexpr auto KIT_WINDOW = R"(
extends: kit/window
PlainWindow: {closeButton: Frame/Header/Close}
children:
  Frame: {rect: {size: [280, 290]}}
  Frame/Header/Title: {TextLabel: The Cellar}
  Frame/Content:
    VerticalLayoutGroup: {spacing: 4, controlWidth: true, expandWidth: true}
    children:
      Tabs:
        extends: kit/tabs
        children:
          Jars: {extends: kit/tab, children: {Label: {TextLabel: Jars}}}
          Bones: {extends: kit/tab, children: {Label: {TextLabel: Bones}}}
      Grid:
        extends: kit/scroll_grid
        rect: {height: 60}
        children:
          Viewport/Content:
            children:
              Apple: {extends: kit/cell, children: {Icon: {Image: i_apple}, Count: {TextLabel: "12"}}}
              Skull: {extends: kit/cell, children: {Icon: {Image: i_skull}}}
      Section: {extends: kit/header, children: {Label: {TextLabel: Upkeep}}}
      Damp: {extends: kit/slider, children: {Label: {TextLabel: Dampness}}}
      Light: {extends: kit/switch}
      Lock: {extends: kit/toggle, children: {Label: {TextLabel: Locked}}}
      Count: {extends: kit/count_slider}
      Buttons:
        rect: {height: 20}
        HorizontalLayoutGroup: {spacing: 4, controlWidth: true, expandWidth: true}
        children:
          Take: {extends: kit/button, children: {Label: {TextLabel: Take}}}
          Keep: {extends: kit/button_green, children: {Label: {TextLabel: Keep}}}
          Leave: {extends: kit/button_wood, children: {Label: {TextLabel: Leave}}}
)";

class Windows : public WindowTest {
protected:
    // Opens the window without data and lets one frame pass, so callers get it ready for input.
    // Tests that need a close callback call window->Open themselves.
    Ref<PlainWindow> Open(std::string_view yaml) {
        const Ref<PlainWindow> window = AddToRoot(yaml)->GetComponent<PlainWindow>();
        window->Open(nullptr);
        Step();
        return window;
    }
};

TEST_F(Windows, StackClosesOneAtATimeAndStaysModalToTheLast) {
    const Ref<PlainWindow> lower = Open(PLAIN_WINDOW);
    const Ref<PlainWindow> upper = Open(PLAIN_WINDOW);
    EXPECT_EQ(lower->GetCanvas()->SortingOrder(), 400);
    // A second window is drawn 15 above the first.
    EXPECT_EQ(upper->GetCanvas()->SortingOrder(), 415);

    upper->OnPressedBack();
    // Closing the upper window must leave the lower one on top and the modal state on; that state
    // ends with the last window.
    EXPECT_TRUE(lower->IsShownAndTop());
    EXPECT_TRUE(Stack::HasAnyModalWindowOpened());
    // Both windows have a button at this path. The upper one is closed by now, so the click goes
    // to the lower.
    Click("Header/Close");
    EXPECT_FALSE(Stack::ActiveWindow());
    EXPECT_FALSE(Stack::HasAnyModalWindowOpened());
}

// Only the top window answers the back key; once it is gone the one below answers it again.
TEST_F(Windows, TheBackKeyClosesTheTopWindowAndThenTheOneBelow) {
    const Ref<PlainWindow> lower = Open(PLAIN_WINDOW);
    const Ref<PlainWindow> upper = Open(PLAIN_WINDOW);
    PressKey(KeyCode::Escape);
    // The key is handled as the frame passes, so each press gets a step of its own.
    Step();
    EXPECT_FALSE(upper->IsShown());
    EXPECT_TRUE(lower->IsShownAndTop()) << "one key press closes one window";
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(lower->IsShown());
    EXPECT_FALSE(Stack::ActiveWindow());
}

TEST_F(Windows, AWindowDestroyedWhileOpenLeavesTheStackWithTheNextOpening) {
    const Ref<PlainWindow> gone = Open(PLAIN_WINDOW);
    // The window goes without Close, so the stack is not told and may still hold an entry for it.
    // Opening the next one has to clear that out, or it would be drawn at 415 instead of 400 and
    // the modal state would outlast it.
    DestroyNow(gone->GetSceneObject());
    const Ref<PlainWindow> next = Open(PLAIN_WINDOW);
    EXPECT_EQ(next->GetCanvas()->SortingOrder(), 400) << "drawn as the only window";
    Click("Header/Close");
    EXPECT_FALSE(Stack::ActiveWindow());
    EXPECT_FALSE(Stack::HasAnyModalWindowOpened()) << "no window is open to keep the game paused";
}

TEST_F(Windows, CloseCallbackRunsOnceAndMayReopenTheWindow) {
    const Ref<PlainWindow> window = AddToRoot(PLAIN_WINDOW)->GetComponent<PlainWindow>();
    int secondCalls = 0;
    // The first close runs the outer callback, which opens the window again with the inner one.
    // The second close runs the inner one and counts 1, and the third finds the window closed and
    // calls nothing. A callback therefore has to be let go before it runs, or the one set while
    // reopening would be lost.
    window->Open(nullptr, {Unowned, [&](auto) { window->Open(nullptr, {Unowned, [&](auto) { ++secondCalls; }}); }});
    for (int i = 0; i < 3; ++i) window->Close();
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(Windows, OpenWindowIsReloadedInItsSmallFormOnceItCloses) {
    GUIElements::Instance()->SetUIMode(UIWindowSizeType::Big);
    const Ref<CharacterWindow> big = MireUI::GetWindow<CharacterWindow>();
    big->ShowWindow();
    GUIElements::Instance()->SetUIMode(UIWindowSizeType::Small);
    // The mode is Small already, but a window on screen is not replaced under the player; the
    // lookup after Close brings the small form.
    EXPECT_EQ(MireUI::GetWindow<CharacterWindow>()->Name(), "CharacterWindow_Big");
    big->Close();
    EXPECT_EQ(MireUI::GetWindow<CharacterWindow>()->Name(), "CharacterWindow_Small");
}

TEST_F(Windows, FadeClearsOnlyWhenEveryRequesterHasLeft) {
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    // All stands for several requesters at once. FadeOut without a flag withdraws just its default
    // one, so the fade stays until FlowScript is withdrawn too. Half a second is enough for a fade
    // to finish, so an alpha of 1 does not come from a fade still under way.
    fade->FadeIn({}, FadeFlag::All);
    RunFor(0.5f);
    fade->FadeOut();
    RunFor(0.5f);
    EXPECT_EQ(Shown<CanvasGroup>("UIFade")->Alpha(), 1);
    fade->FadeOut({}, FadeFlag::FlowScript);
    RunFor(0.5f);
    EXPECT_FALSE(fade->IsFadeShowing());
}

TEST_F(Windows, FadingInStopsARunningFadeOut) {
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    fade->FadeInInstant();
    // The second round starts from the fade left showing by the first, so both ways of fading in
    // interrupt the same kind of fade-out.
    for (const bool instantly : {false, true}) {
        int completions = 0;
        fade->FadeOut({Unowned, [&] { ++completions; }});
        RunFor(0.1f);
        instantly ? fade->FadeInInstant() : fade->FadeIn();
        // Checked before any more time passes: even the gradual FadeIn is at full alpha at once
        // here.
        EXPECT_EQ(Shown<CanvasGroup>("UIFade")->Alpha(), 1);
        RunFor(0.5f);
        EXPECT_TRUE(fade->IsFadeShowing());
        // The interrupted fade-out still reports its end, exactly once, so whoever waits for it is
        // not left hanging.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Windows, KitControlsAnswerTheMouse) {
    Open(KIT_WINDOW);
    float damp = 0;
    bool locked = false;
    Shown<UISlider>("Damp")->Initialize({Unowned, [&](float value) { damp = value; }}, 90);
    // Starts at the first of two values, so Previous has to wrap round to the last, Torches.
    Shown<UISwitchButton>("Content/Light")->Initialize({}, {"Candles", "Torches"}, 0, "Light");
    // The toggle is given a way to read the state and a way to flip it; the state itself stays
    // with the caller.
    Shown<ToggleButton>("Lock")->Init({Unowned, [&] { return locked; }}, {Unowned, [&] { locked = !locked; }});
    // Starts at 13 in the range 1 to 23. Two clicks on Plus end at 20, not at 23 as adding 5 twice
    // would: the steps land on multiples of 5, first 15 and then 20. The path includes Content
    // because the Apple cell has a child named Count too.
    Shown<SmartSlider>("Content/Count")->Open(13, 1, 23, {}, true, true, 1, 5);

    for (const char* target : {"Damp/More", "Light/Previous", "Lock", "Jars", "Count/Plus", "Count/Plus"})
        Click(target);
    EXPECT_EQ(damp, 100);
    EXPECT_EQ(Shown<UISwitchButton>("Content/Light")->CurrentFieldData(), "Torches");
    EXPECT_TRUE(locked);
    EXPECT_TRUE(Shown<UITabButton>("Jars")->IsSelected());
    EXPECT_EQ(Shown<SmartSlider>("Content/Count")->Value(), 20);
    Screenshot("ui-kit");
}

TEST_F(Windows, FocusMovesToTheNearestControlAndSelectClicksIt) {
    const Ref<GamepadNavigationController> navigation = Open(KIT_WINDOW)->GetGamepadNavigationController();
    int clicks = 0;
    Shown<MireButton>("Keep")->onClick.Add(Unowned, [&] { ++clicks; });
    navigation->Enable(true);

    using enum GUIDirection;
    // Each move starts where the last one ended, so the order is part of the test. Down from Skull
    // passes over the Section header to Damp, and Down from Lock passes over the count slider and
    // takes Keep, the middle one of the three buttons.
    const std::pair<GUIDirection, std::string> moves[] = {{Up, "Apple"},   {Right, "Skull"}, {Down, "Damp"},
                                                          {Down, "Light"}, {Down, "Lock"},   {Down, "Keep"}};
    for (const auto& [direction, name] : moves) {
        navigation->Navigate(direction);
        EXPECT_EQ(navigation->FocusedItem()->Name(), name);
    }
    navigation->SelectFocusedItem();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Windows, HoldingPlusStepsOnceAndThenEverFaster) {
    const Ref<SmartSlider> slider = AddToRoot("extends: kit/count_slider")->GetComponent<SmartSlider>();
    List<int> steps;
    int last = 0;
    // Notes the size of each change, not the value, and drops repeats. What remains is the
    // distinct step sizes in the order they first appear. An uneven jump, say from 7 to 10, would
    // add a 3 and fail the test.
    slider->Open(0, 0, 999, {Unowned, [&](int value) { steps.AddUnique(value - std::exchange(last, value)); }});
    // The pointer has to be over the button before the mouse key goes down.
    Hover("Plus");
    HoldKey(KeyCode::Mouse0);
    RunFor(0.45f);
    // The press counts once immediately; after 0.45 seconds the repeating has not yet begun.
    EXPECT_EQ(slider->Value(), 1);
    RunFor(4);
    EXPECT_EQ(steps, (List<int>{1, 5, 10}));
}

TEST_F(Windows, LongListGlidesOneEntryPerNotchAndHasWidgetsOnlyInView) {
    const Ref<MireScrollRect> list = AddToRoot("extends: kit/virtual_list")->GetComponent<MireScrollRect>();
    // This row is the pattern that the list copies. It sits beside the list, not inside it, and so
    // is left out of the count at the end.
    const Ref<PlainRow> row = AddToRoot("{rect: {size: [140, 20]}, PlainRow: {}}")->GetComponent<PlainRow>();
    list->Init({Unowned, [&](auto) { return Instantiate(row); }},
               {Unowned, [](auto element) { Destroy(element->Widget()->GetSceneObject()); }}, nullptr);
    for (int i = 0; i < 200; ++i) list->AddScrollableElement(New<MireWidgetDataBase>());
    SmoothMouseWheelScroll::EnsureForItem(list, 22);
    Step(2);

    Hover("Root");
    TurnWheel(-1);
    // Just after the notch less than half of the 22 is covered, which a jump would fail; half a
    // second later the whole way is done.
    EXPECT_LT(list->Content()->AnchoredPosition().y, 11);
    RunFor(0.5f);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 22, 0.1f);
    // The first entry has scrolled out and lost its widget, though its element stays in the list.
    // Of the 200 entries 5 have a widget.
    EXPECT_FALSE(list->DisplayingElements().First()->Widget());
    EXPECT_EQ(list->GetComponentsInChildren<PlainRow>().Count(), 5);
}

TEST_F(Windows, AWidgetContainerReusesItsWidgetsAndKeepsThoseNotNeeded) {
    const Ref<Transform> templates = GUIElements::Instance()->Root()->Find("WidgetTemplates/Templates");
    // The row has to be among the templates before Init is called, so that the container can find
    // a widget for the records.
    Instantiate(Template::Parse("{rect: {size: [40, 10]}, PlainRow: {}}", "Row")->Root(), templates);
    MireWidgetTemplateContainer::Instance()->Init();
    const Ref<MireWidgetContainer> container =
        AddToRoot("{rect: {size: [40, 40]}, MireWidgetContainer: {}}")->GetComponent<MireWidgetContainer>();
    const auto records = [](int count) {
        MireWidgetContainer::Records list;
        for (int i = 0; i < count; ++i) list.Add(New<MireWidgetDataBase>());
        return list;
    };

    container->ConstructWidgets(records(3));
    // A copy of the list with weak references: it keeps no widget alive, so it can show whether
    // the same ones are used again.
    const List<Weak<MireWidgetBase>> firstWidgets = container->usedWidgetsList;
    container->ConstructWidgets(records(2));
    EXPECT_EQ(container->DisplayedWidgetsCount(), 2);
    // The widget left over is switched off but not destroyed, ready for the next longer list.
    EXPECT_FALSE(firstWidgets[2]->GetSceneObject()->IsActiveSelf());
    container->ConstructWidgets(records(3));
    EXPECT_EQ(container->usedWidgetsList, firstWidgets) << "a list of the same shape makes no new widget";
    EXPECT_EQ(container->GetComponentsInChildren<PlainRow>().Count(), 3);

    // StrayRecord derives from the record type that PlainRow shows, but that is not enough for a
    // match. It comes second, so the first widget is already drawn when the exception is thrown.
    const MireWidgetContainer::Records withAStranger{New<MireWidgetDataBase>(), New<StrayRecord>()};
    EXPECT_THROW(container->ConstructWidgets(withAStranger), Exception);
    EXPECT_TRUE(firstWidgets[0]->GetSceneObject()->IsActiveSelf()) << "the widget drawn before the error stays";
}

TEST_F(Windows, APoolLendsItsCopiesAgainAndATypeWithoutOneIsLogged) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const Ref<Transform> parent = AddToRoot("{rect: {size: [40, 40]}}")->GetTransform();

    const Ref<TechTreeConnector> lent = pooler->GetElementFromPool<TechTreeConnector>(parent);
    // Stops the test here on null, since the next lines use the element.
    ASSERT_TRUE(lent);
    EXPECT_EQ(lent->GetTransform()->Parent(), parent);
    pooler->ReleaseElementToPool(lent);
    // Giving the element back takes it out of the borrower's parent, and the next request returns
    // that same element.
    EXPECT_NE(lent->GetTransform()->Parent(), parent);
    EXPECT_EQ(pooler->GetElementFromPool<TechTreeConnector>(parent), lent);

    // A type without a pool gives an empty reference and a logged error, not an exception.
    log.ExpectError("No pool found for type [PlainRow]");
    EXPECT_FALSE(pooler->GetElementFromPool<PlainRow>(parent));
}

}  // namespace
}  // namespace hollowmere
