/*
 * Drives UI controls with a simulated mouse and keyboard and checks what they hit, report and
 * draw. A test builds a tree from inline text with Show, looks parts of it up by name, sends input
 * through helpers such as MoveMouse and Click, and then reads the control's state or what its
 * listeners wrote down. Where it matters which inputs share a frame, events are queued with
 * PostDeviceEvent and a later Step handles them together. Listeners capture the test's local
 * variables by reference, so they must not fire after the test body has ended.
 */
#include <functional>

#include "engine/input/DeviceEvent.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"
#include "support/UITest.h"

namespace engine {
namespace {

using PointerTest = UITest;

constexpr Vector2 MIDDLE{640, 360};
// Off the controls the tests show, so moving here ends a hover and clicking here takes the focus
// from a text field.
constexpr Vector2 OUTSIDE{5, 5};

// Writes hover events down in order as words, so one string comparison checks both their number
// and their sequence. An exit that is not a full one becomes "partial ", which makes it show up in
// the result instead of passing for silence.
struct HoverRecorder : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { events += "enter "; }
    void OnPointerExit(const PointerEvent& event) override { events += event.fullyExited ? "exit " : "partial "; }
    std::string events;
};

TEST_F(PointerTest, TopmostGraphicThatTakesHitsIsHit) {
    // Each Front is laid over an Image named Back, and the second string names the one to be hit.
    // Full transparency does not let a hit through, while a raycastTarget, a group, a canvas or a
    // zero scale can. Front moved by 60 no longer covers the middle by itself: a padding of -20
    // widens its hit area back over it. The 300 wide child under RectMask does reach the middle,
    // but the mask cuts it off there. A child that ignores parent groups takes hits although its
    // parent's group blocks none.
    const std::pair<const char*, const char*> cases[] = {
        {"Image: {color: '#00000000'}", "Front"},
        {"Image: {raycastTarget: false}", "Back"},
        {"Image: {}, CanvasGroup: {blocksRaycasts: false}", "Back"},
        {"Image: {}, Canvas: {overrideSorting: true, sortingOrder: -1}", "Back"},
        {"Image: {}, Canvas: {enabled: false}", "Back"},
        {"Image: {}, scale: [0, 0, 0]", "Back"},
        {"Image: {raycastPadding: -20}, rect: {position: [60, 0]}", "Front"},
        {"RectMask: {}, rect: {position: [60, 0]}, children: {In: {Image: {}, rect: {width: 300}}}", "Back"},
        {"CanvasGroup: {blocksRaycasts: false}, children: {In: {Image: {}, CanvasGroup: {ignoreParentGroups: true}}}",
         "In"},
    };
    for (const auto& [front, expected] : cases) {
        const Ref<RectTransform> root =
            Show(std::string("children: {Back: {Image: {}}, Front: {") + front + "}}\nrect: center");
        EXPECT_EQ(EventSystem::ObjectAt(MIDDLE)->Name(), expected) << front;
        // Each round must start with an empty screen, or the Front of an earlier case could take
        // the next one's hit.
        DestroyNow(root->GetSceneObject());
    }
}

// Drawing order decides, not the order of the tree: a higher sorting order is in front wherever it stands, and of two
// alike the later in the tree is.
TEST_F(PointerTest, SortingOrderOutranksTheTreeWhenHitting) {
    // In the last case Inner has no canvas of its own and takes the order 3 from its parent, which
    // beats Second's 2. Third has the highest order, 4, but takes no hits and so must not shield
    // what lies behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"First: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 2}}, Second: {Image: {}}", "First"},
        {"First: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 2}},"
         " Second: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 2}}",
         "Second"},
        {"First: {Canvas: {overrideSorting: true, sortingOrder: 3}, children: {Inner: {Image: {}}}},"
         " Second: {Image: {}, Canvas: {overrideSorting: true, sortingOrder: 2}}, Third: {Image: {raycastTarget: "
         "false}, Canvas: {overrideSorting: true, sortingOrder: 4}}",
         "Inner"},
    };
    for (const auto& [children, expected] : cases) {
        const Ref<RectTransform> root = Show(std::string("children: {") + children + "}\nrect: center");
        EXPECT_EQ(EventSystem::ObjectAt(MIDDLE)->Name(), expected) << children;
        DestroyNow(root->GetSceneObject());
    }
}

TEST_F(PointerTest, AGraphicThatComesOrGoesIsHitOrMissedAtOnce) {
    // A miss gives an empty reference, so it is turned into a word that can be compared and
    // printed.
    const auto hitName = [] {
        const Ref<SceneObject> hit = EventSystem::ObjectAt(MIDDLE);
        return hit ? hit->Name() : "nothing";
    };
    Show("children: {Back: {Image: {}}, Front: {CanvasGroup: {}}}\nrect: center");
    const Ref<SceneObject> front = FindShown("Front");
    EXPECT_EQ(hitName(), "Back");
    // No Step runs between the change and the question, so the hit test may not rely on a list
    // refreshed once a frame. The second round shows that adding works again after a removal.
    for (int round = 0; round < 2; ++round) {
        const Ref<Image> image = front->AddComponent<Image>();
        EXPECT_EQ(hitName(), "Front") << round;
        DestroyNow(image);
        EXPECT_EQ(hitName(), "Back") << round;
    }
}

TEST_F(PointerTest, MovingOntoAChildIsNoExit) {
    const Ref<RectTransform> root = Show("{Image: {}, children: {Child: {Image: {}, rect: {size: [10, 10]}}}}");
    const Ref<HoverRecorder> recorder = root->GetSceneObject()->AddComponent<HoverRecorder>();
    // The child is 10 wide, so the middle is on it and 40 to the right is on the root alone. The
    // pointer thus starts on the child, leaves it for its parent and comes back, all of it inside
    // the root: one "enter " and nothing more.
    for (const Vector2 point : {MIDDLE, MIDDLE + Vector2(40, 0), MIDDLE}) MoveMouse(point);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    MoveMouse(OUTSIDE);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    MoveMouse(MIDDLE);
    // Switching the pointer off ends the hover without a further frame: the last "exit " is
    // expected right after this call.
    EventSystem::SetPointerEnabled(false);
    EXPECT_EQ(recorder->events, "enter exit enter exit ");
}

// Once the keys have taken the light, a pointer lying still hovers nothing; it hovers again when the mouse moves, is
// pressed or turns its wheel, and a click pressed without a move still lands.
TEST_F(PointerTest, AHoverSetAsideComesBackOnlyWhenTheMouseActs) {
    Show("{children: {Button: {Image: {}, Button: {}}}}");
    const Ref<Button> button = Shown<Button>("Button");
    int clicks = 0;
    button->onClick.Add(Unowned, [&] { ++clicks; });
    const Vector2 over = MIDDLE;
    MoveMouse(over);
    ASSERT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);

    // Each act alone has to bring the hover back. The first leaves the mouse one unit further
    // right, still over the button, so the later two work without any move.
    const std::function<void()> acts[] = {
        [&] { MoveMouse(over + Vector2(1, 0)); },
        [&] { TurnWheel(1); },
        [&] { PressKey(KeyCode::Mouse0); },
    };
    for (const auto& act : acts) {
        // Every round starts from a highlighted button, which the end of the round before has just
        // checked. The state is read once before any frame has run and once after three, since a
        // hover that is merely recomputed each frame would return by itself.
        EventSystem::SetHoverAsideUntilThePointerActs();
        EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal) << "the hover is set aside at once";
        Step(3);
        EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal) << "and stays aside while nothing moves";
        act();
        Step();
        EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    }
    // Of the three acts only the press of Mouse0 can click, hence one click over all rounds.
    EXPECT_EQ(clicks, 1) << "the press that brought the hover back clicked";
}

TEST_F(PointerTest, ButtonClicksOnlyWhenUsableAndReleasedOverIt) {
    Show("{CanvasGroup: {}, children: {Button: {Image: {}, Button: {}}}}");
    const Ref<Button> button = Shown<Button>("Button");
    int clicks = 0;
    button->onClick.Add(Unowned, [&] { ++clicks; });

    Hover("Button");
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    // Three ways of not clicking follow, with one count checked for them all: a press let go
    // outside the button, a click with the other mouse button, and a click while the group above
    // is not interactable.
    HoldKey(KeyCode::Mouse0);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    MoveMouse(OUTSIDE);
    ReleaseKey(KeyCode::Mouse0);
    Click("Button", KeyCode::Mouse1);
    Shown<CanvasGroup>("Root")->SetInteractable(false);
    EXPECT_EQ(button->TargetGraphic()->Tint(), button->Colors().disabled);
    Click("Button");
    EXPECT_EQ(clicks, 0);

    Shown<CanvasGroup>("Root")->SetInteractable(true);
    // This listener destroys the whole tree, the button included, while the button is still
    // reporting its click. The two frames after it show that nothing goes on using the destroyed
    // objects. The reference to the button must not be used from here on.
    button->onClick.Add(Unowned, [] { DestroyNow(FindShown("Root")); });
    Click("Button");
    Step(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AClickPressedAndReleasedWithinOneFrameClicksOnceAndLeavesNothingPressed) {
    Show("{children: {Button: {Image: {}, Button: {}}}}");
    const Ref<Button> button = Shown<Button>("Button");
    int clicks = 0;
    button->onClick.Add(Unowned, [&] { ++clicks; });

    Hover("Button");
    // Press and release are both queued before the frame runs, so at its end the key is already up
    // again. Looking only at the key's state then would miss the click.
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, true});
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, false});
    Step();
    EXPECT_EQ(clicks, 1);
    // A second frame shows that the release was handled too: the button is merely hovered, and the
    // click is not repeated.
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, SliderClampsRoundsAndFollowsThePointer) {
    Show("{extends: controls/slider, Slider: {maxValue: 10, wholeNumbers: true}}");
    const Ref<Slider> slider = Shown<Slider>("Root");
    std::vector<float> reported;
    slider->onValueChanged.Add(Unowned, [&](float value) { reported.push_back(value); });
    // 25 is clamped to the maximum and reported as 10. Setting 10 again changes nothing and
    // reports nothing. 2.2 is rounded to 2 without a report, and 2 out of 10 shows as a fill 20
    // wide.
    slider->SetValue(25);
    slider->SetValue(10);
    slider->SetValueWithoutNotify(2.2f);
    EXPECT_FLOAT_EQ(slider->FillRect()->Size().x, 20);

    // The middle of the slider is half of 10, so the click reports 5. The drag starts at that same
    // value, which is not reported again, and ends beyond the slider's low end, where the value
    // stops at 0.
    ClickAt(MIDDLE);
    Drag(MIDDLE, {0, 0});
    EXPECT_EQ(reported, (std::vector<float>{10, 5, 0}));
}

TEST_F(PointerTest, ScrollViewFollowsWheelDragAndBarWithinItsContent) {
    Show(R"(
        extends: controls/scroll_view
        rect: {height: 106}
        ScrollRect: {inertia: false, scrollSensitivity: 50}
        children:
          Viewport/Content:
            VerticalLayoutGroup:
            children: {Item: {rect: {height: 300}, Image: {}, Button: {}}})");
    const Ref<ScrollRect> view = Shown<ScrollRect>("Root");
    // The item fills the view and is a button, so the drag below presses and releases over it.
    // Becoming a drag has to cancel the click.
    Shown<Button>("Item")->onClick.Add(Unowned, [] { ADD_FAILURE() << "A drag must not click"; });
    float reported = 1;
    view->onValueChanged.Add(Unowned, [&](Vector2 position) { reported = position.y; });

    MoveMouse(MIDDLE);
    // The vertical position is 1 at the top and 0 at the bottom. One notch scrolls 50, and a
    // quarter of the way means 200 to scroll in all: the item's 300 less a visible height of 100.
    TurnWheel(-1);
    EXPECT_FLOAT_EQ(reported, 0.75f);
    Drag(MIDDLE - Vector2(0, 50), MIDDLE + Vector2(0, 50));
    EXPECT_FLOAT_EQ(reported, 0.5f);
    // The handle is pulled far past the end of its track, and the position must stop at 0 instead
    // of running below it.
    Drag(Shown("Handle")->WorldRect().Center(), {0, 0});
    TurnWheel(-3);
    EXPECT_FLOAT_EQ(reported, 0);

    // At 50 high the content fits into the view. After the next layout it has to return to its
    // origin, though it was scrolled to the bottom, and the bar has to go, as there is nothing
    // left to scroll.
    Shown("Item")->SetSizeDelta({100, 50});
    Step();
    EXPECT_EQ(view->Content()->AnchoredPosition(), Vector2::ZERO);
    EXPECT_FALSE(FindShown("Scrollbar"));
}

TEST_F(PointerTest, ScrollViewGlidesUntilStopped) {
    Show("{extends: controls/scroll_view, children: {Viewport/Content: {LayoutElement: {minHeight: 2000}}}}");
    const Ref<ScrollRect> view = Shown<ScrollRect>("Root");
    // Inertia is not switched off here, unlike in the test above, and the content is tall enough
    // that the glide does not run into its end. The position must therefore go on falling after
    // the release.
    Drag(MIDDLE, MIDDLE + Vector2(0, 60));
    const float released = view->VerticalNormalizedPosition();
    Step(5);
    const float glided = view->VerticalNormalizedPosition();
    EXPECT_LT(glided, released);
    view->StopMovement();
    Step(5);
    // Compared exactly: once stopped, five more frames may not move the view at all.
    EXPECT_EQ(view->VerticalNormalizedPosition(), glided);
}

TEST_F(PointerTest, TextFieldEditsByCharacters) {
    Show("{extends: controls/text_field, TextField: {characterLimit: 6}}");
    const Ref<TextField> field = Shown<TextField>("Root");
    // Returning 0 drops the character, so of the four typed ones "жук" is left.
    field->characterFilter = {Unowned,
                              [](const std::string&, int, char32_t typed) { return typed == U'x' ? 0 : typed; }};
    std::string events;
    field->onSubmit.Add(Unowned, [&](std::string text) { events += "submit " + text; });
    field->onEndEdit.Add(Unowned, [&](std::string) { events += ", end"; });

    Click("Root");
    TypeText("жxук");
    // The caret goes between у and к, and Backspace removes the у. These letters take two bytes
    // each in UTF-8, so a step of one byte would break the text.
    PressKey(KeyCode::LeftArrow);
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "жк");
    // The limit of 6 leaves room for four characters beside "жк". The line break is dropped
    // without counting and the tag is kept as plain text, so "<b>1" goes in at the caret and 2345
    // is cut off.
    Clipboard::SetText("<b>\n12345");
    HoldKey(KeyCode::LeftControl);
    PressKey(KeyCode::V);
    ReleaseKey(KeyCode::LeftControl);
    PressKey(KeyCode::Return);
    // Submitting comes before the end of editing, and Return causes both.
    EXPECT_EQ(events, "submit ж<b>1к, end");
    EXPECT_FALSE(TextField::IsAnyFocused());

    Click("Root");
    // Deactivating the object has to give up the focus as well, or the keys would stay with a
    // field that is no longer shown.
    field->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(TextField::IsAnyFocused());
}

// The pixels of the area that two pictures draw differently.
int ChangedPixelsWithin(const Picture& before, const Picture& after, const Rect& area) {
    int changed = 0;
    // Rounding up at the low edge and down at the high one counts only pixels wholly inside. From
    // 10.4 to 14.7 these are 11, 12 and 13. The area must lie within both pictures.
    for (int y = Math::CeilToInt(area.y); y < Math::FloorToInt(area.YMax()); ++y) {
        for (int x = Math::CeilToInt(area.x); x < Math::FloorToInt(area.XMax()); ++x) {
            changed += before.At(x, y) != after.At(x, y);
        }
    }
    return changed;
}

// Moves every side inwards, so width and height lose twice the amount. If either becomes negative,
// the area holds no pixels and ChangedPixelsWithin returns 0.
Rect Shrunk(const Rect& area, float by) {
    return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

// Shift and an arrow from the start take the first letter: it is drawn selected, and the one after it is not. Before,
// the caret stands drawn at the start, and goes once the field is left.
TEST_F(PointerTest, TextFieldShowsItsCaretAndASelectionFromItsFirstLetter) {
    Show("{extends: controls/text_field}");
    const Ref<TextField> field = Shown<TextField>("Root");
    Click("Root");
    TypeText("Old Tobias");
    PressKey(KeyCode::Home);
    // The three pictures differ in one thing each: caret at the start, first letter selected,
    // field left. The checks further down compare them in pairs, so nothing else on the screen may
    // change in the places compared.
    const Picture withCaret = Screenshot("ui_text_field_caret_at_start");
    HoldKey(KeyCode::LeftShift);
    PressKey(KeyCode::RightArrow);
    ReleaseKey(KeyCode::LeftShift);
    const Picture selected = Screenshot("ui_text_field_first_letter_selected");
    ClickAt(OUTSIDE);
    ASSERT_FALSE(field->IsFocused());
    const Picture left = Screenshot("ui_text_field_left");

    const Ref<TextLabel> label = field->Label();
    // Character bounds are in the space of the object named Text. Both corners are taken to the
    // screen, where they can be compared with the pixels of a picture.
    const auto placeOf = [&](int index) {
        const Rect bounds = label->Characters()[index].bounds;
        const Vector3 corner = Shown("Text")->TransformPoint(Vector3(bounds.Min()));
        const Vector3 farCorner = Shown("Text")->TransformPoint(Vector3(bounds.Max()));
        return Rect::FromMinMax(corner.XY(), farCorner.XY());
    };
    // A margin off the letters' edges, where the caret stands in one picture and not in the other.
    const Rect first = Shrunk(placeOf(0), 3);
    // A selection fills the background behind the letter, so more than half of its pixels must
    // change. A shifted caret or a redrawn edge would change far fewer.
    EXPECT_GT(ChangedPixelsWithin(withCaret, selected, first), first.width * first.height / 2)
        << "the first letter is not shown selected";
    EXPECT_EQ(ChangedPixelsWithin(withCaret, selected, Shrunk(placeOf(1), 3)), 0)
        << "the letter after the selection is shown selected";
    const Rect start = placeOf(0);
    // Four pixels wide, two on either side of the first letter's left edge, and 3 shorter at both
    // ends.
    const Rect caretStrip{start.x - 2, start.y + 3, 4, start.height - 6};
    EXPECT_GT(ChangedPixelsWithin(withCaret, left, caretStrip), 0) << "no caret at the start";
}

TEST_F(PointerTest, TextFieldKeepsItsCaretInView) {
    Show("{extends: controls/text_field, TextField: {contentType: Integer}}");
    const Ref<TextField> field = Shown<TextField>("Root");
    Click("Root");
    // An integer takes a minus only at its start, so the a and the second minus are dropped. The
    // thirty digits make the text wider than the field.
    TypeText("-1a-" + std::string(30, '2'));
    EXPECT_EQ(field->Text(), "-1" + std::string(30, '2'));
    const Vector2 end = field->Label()->Characters().back().bounds.Center();
    // The text is moved within Area so that its last character, where the caret is, stays visible.
    EXPECT_TRUE(Shown("Area")->ContainsScreenPoint(Shown("Text")->TransformPoint(Vector3(end)).XY()));

    ClickAt(OUTSIDE);
    EXPECT_FALSE(field->IsFocused());
    // Leaving the field undoes that move, and the beginning of the text shows again.
    EXPECT_EQ(Shown("Text")->WorldRect(), Shown("Area")->WorldRect());
}

// At a low frame rate a click and every key typed after it may come within one frame, a digit twice among them.
TEST_F(PointerTest, TextFieldKeepsEveryKeyOfASlowFrame) {
    Show("{extends: controls/text_field, TextField: {contentType: Integer}}");
    const Ref<TextField> field = Shown<TextField>("Root");
    const auto typeInOneFrame = [](std::string_view digits) {
        for (const char digit : digits) {
            // Relies on the codes of the digit keys following one another from Alpha0: '4' gives
            // Alpha0 + 4.
            const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (digit - '0'));
            PostDeviceEvent(KeyChanged{key, true});
            PostDeviceEvent(TextTyped{std::string(1, digit)});
            PostDeviceEvent(KeyChanged{key, false});
        }
    };
    MoveMouse(CenterOnScreen(field));
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, true});
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, false});
    // The click that focuses the field and the first digits share a frame, so the focus must
    // already be there for them. The 7 goes down twice in that frame and must count twice.
    typeInOneFrame("477");
    Step();
    typeInOneFrame("67");
    Step(10);
    EXPECT_EQ(field->Text(), "47767");

    // A chord sent at once may fall across two frames, its Ctrl in the first and the rest in the next: it still selects
    // all.
    PostDeviceEvent(KeyChanged{KeyCode::LeftControl, true});
    Step();
    PostDeviceEvent(KeyChanged{KeyCode::A, true});
    PostDeviceEvent(KeyChanged{KeyCode::A, false});
    PostDeviceEvent(KeyChanged{KeyCode::LeftControl, false});
    Step();
    // One digit shows whether the chord worked: it replaces the text if all of it was selected,
    // and would otherwise be added to 47767.
    typeInOneFrame("8");
    Step(10);
    EXPECT_EQ(field->Text(), "8");
}

// Keys sent by a tool come faster than frames: an erase and the digits after it, or a click's release and the first
// digits, share a frame, and every key must still act in the order it came.
TEST_F(PointerTest, TextFieldEditsInTheOrderOfKeysWithinAFrame) {
    Show("{extends: controls/text_field, TextField: {contentType: Integer}}");
    const Ref<TextField> field = Shown<TextField>("Root");
    // Queues each key as a press and a release, then the digits with their typed text, without
    // running a frame.
    const auto post = [](const std::vector<KeyCode>& keys, std::string_view digits) {
        for (const KeyCode key : keys) {
            PostDeviceEvent(KeyChanged{key, true});
            PostDeviceEvent(KeyChanged{key, false});
        }
        for (const char digit : digits) {
            const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (digit - '0'));
            PostDeviceEvent(KeyChanged{key, true});
            PostDeviceEvent(TextTyped{std::string(1, digit)});
            PostDeviceEvent(KeyChanged{key, false});
        }
    };
    field->SetText("7777");
    MoveMouse(CenterOnScreen(field));
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, true});
    Step();
    // The button went down in the frame before. Its release now comes together with 1 and 2, and
    // must neither swallow them nor move the caret away from the end.
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, false});
    post({}, "12");
    Step(3);
    EXPECT_EQ(field->Text(), "777712");

    // In order, the two erases take 12 away and 4473 follows. Were the digits typed first, the
    // erases would hit them instead and leave 77771244.
    post({KeyCode::End, KeyCode::Backspace, KeyCode::Backspace}, "4473");
    Step(10);
    EXPECT_EQ(field->Text(), "77774473");
    // The erase takes the 3, 9 is added, and Home puts the 5 in front, all within one frame:
    // 77774473 becomes 577774479.
    post({KeyCode::Backspace}, "9");
    post({KeyCode::Home}, "5");
    Step(10);
    EXPECT_EQ(field->Text(), "577774479");
}

}  // namespace
}  // namespace engine
