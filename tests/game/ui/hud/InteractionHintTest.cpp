/*
 * Shows bubbles above a test object and checks what their widgets draw: interaction rows, status
 * icons, hit points, craft hints and the orders board. A test fills the bench with widget data,
 * hands it to UIObjectBubbleManager, lets a frame pass and then finds the bubble by the bench's
 * id. From there it reads labels, sprites and active flags by their path in the scene tree. The
 * dock point test is the exception, since it asks for a sprite name directly and needs no bubble.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "engine/ui/text/TextLayout.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemType.h"
#include "game/fights/agents/HPComponent.h"
#include "game/localization/MireLoc.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/UIDockPointHint.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/HpBarWidgetData.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/ObjectStatusWidgetData.h"
#include "game/ui/hud/bubbles/UICraftHintWidget.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

// The object that the bubbles belong to. It returns whatever data a test has put into widgets, so
// one class serves every kind of bubble here.
class Workbench : public Object, public IBubbleDrawable {
public:
    // The manager finds a bubble by this id, so it must stay the same from Display through lookup
    // to Hide.
    SGuid id = SGuid::NewGuid();
    List<Ref<MireWidgetDataBase>> widgets;

    SGuid BubbleDrawableUniqueId() const override { return id; }
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override { return widgets; }
    Vector3 BubbleDrawablePosition() const override { return {640, 360, 0}; }
};

class InteractionHintTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
    }

    // Replaces the bench's data with one hint and displays it. The bench and its id stay the same
    // from call to call, so a test can call this repeatedly to see how one target passes from one
    // hint to the next. The rows must lead to a displayed bubble, because its first widget is read
    // straight away.
    Ref<UIInteractionHintWidget> ShowHint(List<Ref<UIInteractionHintRowWidgetData>> rows) {
        bench->widgets = {New<UIInteractionHintWidgetData>(std::move(rows))};
        UIObjectBubbleManager::Instance()->Display(bench);
        Step();
        Ref<UIObjectBubble> bubble;
        UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble);
        return As<UIInteractionHintWidget>(Ref<MireWidgetBase>(bubble->displayedWidgets.First()));
    }

    static Ref<UIInteractionHintRowWidgetData> Row(InteractionInfo info) {
        return New<UIInteractionHintRowWidgetData>(std::move(info));
    }

    static std::string LabelOf(const Ref<UIInteractionHintWidget>& hint, std::string_view row) {
        return hint->GetTransform()->Find(std::string(row) + "/Label")->GetComponent<TextLabel>()->Text();
    }

    // Reads the object's own flag and not that of its parents, so a part inside a hidden row can
    // still count as shown.
    static bool IsShown(const Ref<UIInteractionHintWidget>& hint, std::string_view path) {
        return hint->GetTransform()->Find(path)->GetSceneObject()->IsActiveSelf();
    }

    // Gives an empty string when there is no image or no sprite, so a missing picture fails the
    // comparison by name instead of stopping the test.
    static std::string ToolPictureOf(const Ref<UIInteractionHintWidget>& hint, std::string_view row) {
        const Ref<Image> image = hint->GetTransform()->Find(std::string(row) + "/Tool")->GetComponent<Image>();
        return image && image->ShownSprite() ? image->ShownSprite()->Name() : std::string();
    }

    Ref<Workbench> bench = New<Workbench>();
};

TEST_F(InteractionHintTest, AnActionWithoutItsToolShowsALockAndTheToolNotWorn) {
    const Ref<UIInteractionHintWidget> hint = ShowHint(
        {Row(InteractionInfo("Saw planks")), Row(InteractionInfo("Chop", ItemType::Axe, false, nullptr, 0, true))});
    EXPECT_EQ(LabelOf(hint, "Row1"), "Saw planks");
    EXPECT_FALSE(IsShown(hint, "Row1/Tool"));
    // The lock takes the place of the whole label, so the word "Chop" does not appear.
    EXPECT_EQ(LabelOf(hint, "Row2"), "<sprite name=\"icon_lock\">");
    EXPECT_TRUE(IsShown(hint, "Row2/Tool"));
    Screenshot("interaction-hint");
}

// The tool's sign tells whether the keeper wears it, either way round.
TEST_F(InteractionHintTest, TheToolsSignShowsWhetherTheToolIsWorn) {
    // Both passes use the same bench, so the second one also shows the sign changing from worn to
    // not worn.
    for (const bool isWorn : {true, false}) {
        SCOPED_TRACE(isWorn ? "worn" : "not worn");
        const Ref<UIInteractionHintWidget> hint =
            ShowHint({Row(InteractionInfo("Chop", ItemType::Axe, isWorn, nullptr, 0, true))});
        ASSERT_TRUE(IsShown(hint, "Row1/Tool"));
        EXPECT_EQ(ToolPictureOf(hint, "Row1"), isWorn ? "icon_axe_equipped" : "icon_axe_not_equipped");
    }
}

// A tool's sign sits close to the label; once the sign goes, the row's icon and label stand apart again.
TEST_F(InteractionHintTest, ARowThatShowedAToolSpacesItsPartsAgainWithoutIt) {
    const auto spacingOfTheFirstRow = [](const Ref<UIInteractionHintWidget>& hint) {
        return hint->GetTransform()->Find("Row1")->GetComponent<HorizontalLayoutGroup>()->Spacing();
    };
    // The normal spacing is measured on a row without a tool rather than written down as a number.
    // It must be above zero, or the later comparison with 0 would prove nothing.
    const float spaced = spacingOfTheFirstRow(ShowHint({Row(InteractionInfo("Pray", "icon_lock"))}));
    ASSERT_GT(spaced, 0) << "the shipped row keeps its parts apart";

    Ref<UIInteractionHintWidget> hint =
        ShowHint({Row(InteractionInfo("Chop", ItemType::Axe, false, nullptr, 0, true))});
    ASSERT_TRUE(IsShown(hint, "Row1/Tool"));
    EXPECT_EQ(spacingOfTheFirstRow(hint), 0);

    // Back to a row without a tool on the same bench: the spacing of 0 set for the sign must not
    // linger.
    hint = ShowHint({Row(InteractionInfo("Pray", "icon_lock"))});
    EXPECT_FALSE(IsShown(hint, "Row1/Tool"));
    EXPECT_TRUE(IsShown(hint, "Row1/Custom"));
    EXPECT_EQ(spacingOfTheFirstRow(hint), spaced);
}

// The words of each line the label was broken into, in order.
List<int> WordsPerLine(const Ref<TextLabel>& label) {
    const std::string text = label->Text();
    List<int> words;
    // No line has the number -1, so the first character opens the first count. For "one two" on
    // one line and "three" on the next, the result is {2, 1}.
    int line = -1;
    bool inWord = false;
    for (const CharacterInfo& character : label->Characters()) {
        if (character.line != line) {
            line = character.line;
            words.Add(0);
            // Starting each line outside a word means that a word broken across two lines counts
            // once on each.
            inWord = false;
        }
        // The source index leads from a laid-out character back to the text. The bounds check
        // keeps the lookup inside the string, and a character beyond its end counts as part of a
        // word.
        const bool isSpace =
            character.sourceIndex < static_cast<int>(text.size()) && text[character.sourceIndex] == ' ';
        // A word is counted at its first character, so a run of several spaces does not add words.
        if (!isSpace && !inWord) ++words[words.Count() - 1];
        inWord = !isSpace;
    }
    return words;
}

// A hint too long for one line breaks into lines of even length: the orders board's "board" never stands alone, in
// English, where the board's hint takes two lines, nor in German, where it takes one.
TEST_F(InteractionHintTest, ABrokenHintLeavesNoWordAloneOnALine) {
    for (const std::string language : {"en", "de"}) {
        // The language has to be loaded before the text is built, because L looks up its words at
        // that moment.
        MireLoc::LoadLanguageResource(language);
        const std::string board =
            Format("[E] {0}: {1}", MireLocBase::L("hint_read_orders"), MireLocBase::L("town_chalk_board"));
        // Only the board's text changes with the language. The second text is fixed and long, so
        // both passes lay out the same words.
        for (const std::string& text :
             {board, std::string("[E] Put the zombie to work: Embalming table of the morgue")}) {
            const Ref<UIInteractionHintWidget> hint = ShowHint({Row(InteractionInfo(text))});
            Step();
            const Ref<TextLabel> label = hint->GetTransform()->Find("Row1/Label")->GetComponent<TextLabel>();
            const List<int> words = WordsPerLine(label);
            // The check also covers a hint that fits on one line, since all its words then stand
            // on line one.
            for (int line = 0; line < words.Count(); ++line)
                EXPECT_GT(words[line], 1) << language << " " << text << ": line " << line + 1;
        }
    }
    // The loaded language is shared state, so English is put back for the tests that follow.
    MireLoc::LoadLanguageResource("en");
}

TEST_F(InteractionHintTest, OneRowHidesTheSecondAndThreeRowsShowTwo) {
    Ref<UIInteractionHintWidget> hint = ShowHint({Row(InteractionInfo("Pray"))});
    EXPECT_FALSE(IsShown(hint, "Row2"));

    // The second row was hidden a moment ago and has to come back with new text. The third entry
    // has no row to go to, and "Two" in Row2 shows that the rows are filled from the front.
    hint = ShowHint({Row(InteractionInfo("One")), Row(InteractionInfo("Two")), Row(InteractionInfo("Three"))});
    EXPECT_TRUE(IsShown(hint, "Row2"));
    EXPECT_EQ(LabelOf(hint, "Row2"), "Two");
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(InteractionHintTest, StatusIconsShowTheirPicturesAndCrossOutWhatIsOutOfRange) {
    // The order matters, as the checks below pick widgets by their index in this list: 1 is the
    // workbench icon, 2 the station without a caretaker and 4 the fuel counter. The conveyor icon
    // at 3 appears only in the screenshot.
    bench->widgets = {New<UIQualityTooltipWidgetData>("", "12"),
                      New<UIWorkbenchAdditionWorldIconWidgetData>("i_b_workbench", false),
                      UIWorkbenchAdditionWorldIconWidgetData::StationWithoutCaretaker(),
                      New<UIConveyorNoPowerIconWidgetData>(), New<UIQualityTooltipWidgetData>("fire", "5")};
    UIObjectBubbleManager::Instance()->Display(bench);
    Step();
    Ref<UIObjectBubble> bubble;
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble));
    const auto child = [&](int widget, std::string_view path) {
        return bubble->displayedWidgets[widget]->GetTransform()->Find(path)->GetSceneObject();
    };
    EXPECT_FALSE(child(0, "Icon")->IsActiveSelf()) << "no icon name, the value alone";
    EXPECT_EQ(child(0, "Label")->GetComponent<TextLabel>()->Text(), "12");
    ASSERT_TRUE(child(4, "Icon")->IsActiveSelf()) << "a furnace's fuel counter shows its fuel";
    // This icon is a text label holding a font icon, not an image, so the picture is compared as
    // text.
    EXPECT_EQ(child(4, "Icon")->GetComponent<TextLabel>()->Text(), UIExtensions::FontIcon("fire"));
    EXPECT_EQ(child(4, "Label")->GetComponent<TextLabel>()->Text(), "5");
    // The false given to the workbench icon means out of range and brings the strike. The station
    // without a caretaker uses the same data type, yet has neither strike nor background.
    EXPECT_TRUE(child(1, "Strike")->IsActiveSelf());
    EXPECT_FALSE(child(2, "Strike")->IsActiveSelf());
    EXPECT_FALSE(child(2, "Background")->IsActiveSelf());
    Screenshot("status-widgets");
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(InteractionHintTest, AFightersBarKeepsASmallRemainderVisibleAndFollowsItsHitPoints) {
    // A maximum of 1000 with 10 left is less than a pixel on this bar, which forces the raised
    // value checked below.
    const Ref<HPComponent> hp = New<HPComponent>(1000, 10);
    bench->widgets = {New<HpBarSimpleWidgetData>(hp, 30, 5, HpBarSimpleWidgetData::SpriteType::Enemy)};
    UIObjectBubbleManager::Instance()->Display(bench);
    Step();
    Ref<UIObjectBubble> bubble;
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble));
    const Ref<Slider> bar = bubble->displayedWidgets.First()->GetComponent<Slider>();
    // The bar is 30 wide, but its fill has only 26, so the smallest visible value is 1000 / 26 =
    // 38.46, cut to 38. Dividing by the full width would give 33.
    EXPECT_EQ(bar->Value(), 38) << "about one pixel: 1000 / 26, the width of the fill inside its frame";
    // The bar keeps reading the component, so the change shows after one frame without another
    // Display. 400 is far above the minimum and passes unchanged.
    hp->SetHp(400);
    Step();
    EXPECT_EQ(bar->Value(), 400);
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(InteractionHintTest, ACraftHintWithoutACraftGoesAndNeverHoldsItsBubble) {
    // A newly made CraftComponent has no current craft, which is the state under test.
    bench->widgets = {New<UICraftHintWidgetData>(New<CraftComponent>())};
    UIObjectBubbleManager::Instance()->Display(bench);
    Step();
    Ref<UIObjectBubble> bubble;
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble));
    const Ref<UICraftHintWidget> hint = As<UICraftHintWidget>(Ref<MireWidgetBase>(bubble->displayedWidgets.First()));
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->GetSceneObject()->IsActiveSelf()) << "no current craft, nothing stale to show";
    // A widget that asks for a delay could keep its bubble alive after Hide. The lookup below runs
    // with no frame in between, so the bubble has to be gone at once.
    EXPECT_FALSE(hint->ShouldDelayHide());
    UIObjectBubbleManager::Instance()->Hide(bench);
    EXPECT_FALSE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble));
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(InteractionHintTest, ADockPointMarkerTakesTheInitialOfItsSide) {
    // The dock is made from a one-line template, because the sprite name depends on nothing but
    // the direction set in the loop.
    const Ref<DockPoint> dock =
        Instantiate(Template::Parse("DockPoint: {}", "Dock")->Root())->GetComponent<DockPoint>();
    // The letter is the initial of the enum name, so N stands for None and not for north, and
    // upwards is U.
    const std::pair<Direction, std::string> cases[] = {{Direction::None, "dockpoint_marker_N"},
                                                       {Direction::Right, "dockpoint_marker_R"},
                                                       {Direction::Up, "dockpoint_marker_U"},
                                                       {Direction::Left, "dockpoint_marker_L"},
                                                       {Direction::Down, "dockpoint_marker_D"}};
    for (const auto& [side, sprite] : cases) {
        dock->direction = side;
        EXPECT_EQ(UIDockPointHint::SpriteNameFor(dock), sprite);
    }
}

}  // namespace
}  // namespace hollowmere

namespace hollowmere {
namespace {

TEST_F(InteractionHintTest, TheOrdersBoardKeepsOneRowForEachOrder) {
    // Without a running game TryCreate refuses and returns false, which is why the board is built
    // by hand further down.
    Ref<UIVendorOrdersWorldWidgetData> none;
    EXPECT_FALSE(UIVendorOrdersWorldWidgetData::TryCreate(none)) << "no game, no orders";
    EXPECT_TRUE(UIVendorOrdersWorldWidgetData::IsDisplayWgo("crates_small"));

    const Ref<UIVendorOrdersWorldWidgetData> board = New<UIVendorOrdersWorldWidgetData>();
    // Each pair is the amount there and the amount wanted. The first may exceed the second, as
    // 12/10 does, and is shown uncapped, and an order with nothing delivered still takes a row.
    board->Lines = {{9, 10}, {12, 10}, {0, 1}};
    bench->widgets = {board};
    UIObjectBubbleManager::Instance()->Display(bench);
    Step();
    Ref<UIObjectBubble> bubble;
    ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(bench->id, bubble));
    const Ref<MireWidgetBase> widget = bubble->displayedWidgets.First();
    // Reads the labels afresh on each call, because a redraw changes how many rows there are.
    const auto shownRows = [&] {
        List<std::string> texts;
        for (const Ref<TextLabel>& row : widget->GetComponentsInChildren<TextLabel>()) texts.Add(row->Text());
        return texts;
    };
    EXPECT_EQ(shownRows().Count(), 3);
    EXPECT_EQ(shownRows()[1], "<sprite name=\"supplies_to_the_city\"> 12/10");
    Screenshot("orders-board");

    // The widget was drawn from this same data object, so changing it and calling Redraw is
    // enough. Going from three orders to one checks that the two surplus rows disappear instead of
    // keeping their old text.
    board->Lines = {{1, 4}};
    widget->Redraw();
    Step();
    EXPECT_EQ(shownRows(), (List<std::string>{"<sprite name=\"supplies_to_the_city\"> 1/4"}));
}

}  // namespace
}  // namespace hollowmere
