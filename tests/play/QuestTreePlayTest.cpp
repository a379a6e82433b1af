/*
 * Drives the character window's quest page and the quest info popup in a new game, with mouse, pad
 * and keyboard as well as by changing quests directly. The tree helpers read the elements the page
 * displays: an element's data holds the quest and the status shown, its widget is the icon, and a
 * connector knows the parent and child it joins. Several tests change quests before opening the
 * page, so that its first drawing already reflects the change. The popup's fixture builds on the
 * tree's, opens the popup straight from a quest and calls Redraw when something changes while it
 * is open.
 */
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/QuestDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/QuestTreeConnector.h"
#include "game/ui/windows/character/QuestTreeElementWidget.h"
#include "game/ui/windows/character/QuestTreePageWidget.h"
#include "game/ui/windows/character/UIQuestInfoWindow.h"
#include "support/game/GamePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

using Status = QuestViewStatus;

// The starter quests: arrival (0, 0) leads to mend_the_cart (1, 0), which leads to first_furrow (2, 0) and
// warm_hearth (2, 1); hold_the_meadow (0, 2) stands alone; the first day runs along row 3 from out_of_the_cellar to
// first_night.
class QuestTreePlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        // Waits until the loading overlay is gone, so that clicks and pointing do not happen
        // beneath it.
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    // Needs the quest page to be on screen, as the found object is used at once. It is looked up
    // on each call, so no test keeps a page from an earlier opening.
    static Ref<QuestTreePageWidget> Page() {
        return FindShown("char_page_quests")->GetComponent<QuestTreePageWidget>();
    }
    // Returns the game's own quest, not a copy made for the test, so completing, canceling or
    // hiding it changes what the page draws.
    static Ref<QuestData> Quest(const std::string& id) {
        return Progression::Quests()->questCollection->questsCache[id];
    }

    // Opens the window through a record that names the tree page, then takes one frame so that
    // callers can read its elements straight away.
    void OpenQuestPage(std::string focus = {}) {
        const Ref<CharacterWindowData> record = New<CharacterWindowData>(Progression::Save(), CharPage::QuestTree);
        record->focusOnQuest = std::move(focus);
        MireUI::GetWindow<CharacterWindow>()->Open(record);
        Step();
    }

    // Finds the cell of a quest among the displayed elements, or an empty Ref when the quest has
    // none. Icon and Shown use the result unchecked, so ask them only about quests with a cell;
    // for an absent quest use ShownQuests.
    static Ref<MireScrollableElement> Element(const std::string& id) {
        for (const Ref<MireScrollableElement>& element : Page()->ScrollList()->DisplayingElements()) {
            if (ElementData(element)->questData->id == id) return element;
        }
        return {};
    }
    static Ref<QuestTreeElementWidgetData> ElementData(const Ref<MireScrollableElement>& element) {
        return As<QuestTreeElementWidgetData>(element->Data());
    }
    static Ref<QuestTreeElementWidget> Icon(const std::string& id) {
        return As<QuestTreeElementWidget>(Element(id)->Widget());
    }
    // The status the tree displays, which also depends on a quest's parents: meet_the_pedlar can
    // show Unknown because a quest above it is unknown.
    static Status Shown(const std::string& id) { return ElementData(Element(id))->displayViewStatus; }

    // Keeps the order in which the page displays the cells, so a comparison with a list checks the
    // order too.
    static List<std::string> ShownQuests() {
        List<std::string> ids;
        for (const Ref<MireScrollableElement>& element : Page()->ScrollList()->DisplayingElements()) {
            ids.Add(ElementData(element)->questData->id);
        }
        return ids;
    }

    // The foreground line from one quest to another.
    static Ref<QuestTreeConnector> Line(const std::string& from, const std::string& to) {
        // Each link has a line and a shadow, so the background one is skipped, or it could be
        // returned instead. Direction matters: from is the parent and to is the child.
        for (const Ref<QuestTreeConnector>& connector : Page()->Connectors()) {
            if (connector->IsBackground()) continue;
            if (connector->ParentData()->questData->id == from && connector->ChildData()->questData->id == to) {
                return connector;
            }
        }
        return {};
    }
};

TEST_F(QuestTreePlayTest, ANewGameShowsEveryQuestLineWithItsLines) {
    OpenQuestPage();

    // The order counts here: hold_the_meadow comes last although its row 2 lies above the first
    // day's row 3.
    EXPECT_EQ(ShownQuests(), (List<std::string>{"arrival", "mend_the_cart", "first_furrow", "warm_hearth",
                                                "out_of_the_cellar", "meet_the_pedlar", "fell_a_tree", "saw_planks",
                                                "learn_masonry", "first_night", "the_first_body", "hold_the_meadow"}));
    EXPECT_EQ(Shown("arrival"), Status::Revealed);
    EXPECT_EQ(Shown("mend_the_cart"), Status::Visible);
    // Eight links times two connectors make 16; hold_the_meadow adds none, since it stands alone.
    EXPECT_EQ(Page()->Connectors().Count(), 16) << "a line and its shadow for each of the eight parent links";
    EXPECT_TRUE(Icon("mend_the_cart")->ShouldShowQuestionMark()) << "the pedlar waits to be spoken to";
    EXPECT_FALSE(Icon("arrival")->ShouldShowQuestionMark());

    // The first line runs from (1, 0) to (2, 0) and stays in its row, so it is a straight piece.
    // The second runs from (1, 0) to (2, 1), one row lower, so it needs a corner.
    const Ref<QuestTreeConnector> across = Line("mend_the_cart", "first_furrow");
    const Ref<QuestTreeConnector> turning = Line("mend_the_cart", "warm_hearth");
    ASSERT_TRUE(across && turning);
    EXPECT_EQ(across->ShownPiece()->GetSceneObject()->Name(), "HorizontalRight");
    EXPECT_EQ(turning->ShownPiece()->GetSceneObject()->Name(), "AngleDownRight");
    EXPECT_EQ(turning->ConnectorType(), QuestTreeConnectorType::Inactive) << "its parent is not done yet";
    Screenshot("quest-tree");
}

// Pointed at, a quest the keeper knows of is named by the tooltip; pointed away, the name goes.
TEST_F(QuestTreePlayTest, PointingAtAKnownQuestNamesIt) {
    OpenQuestPage();
    MoveMouse(CenterOnScreen(Icon("hold_the_meadow")));
    // The tooltip gets half a second to appear, and the same time to go once the mouse has left
    // the icon.
    RunFor(0.5f);
    EXPECT_TRUE(TooltipSays(Localized("hold_the_meadow"))) << testing::PrintToString(ShownTooltipTexts());
    Screenshot("quest-tree-tooltip");

    MoveMouse({4, 4});
    RunFor(0.5f);
    EXPECT_TRUE(ShownTooltipTexts().IsEmpty()) << testing::PrintToString(ShownTooltipTexts());
}

TEST_F(QuestTreePlayTest, WhatTheTreeShowsFollowsEachQuestAndItsParents) {
    // Marks only the first quest of the row as unknown; the quests below it must take that status
    // from it.
    Quest("out_of_the_cellar")->isUnknown = true;
    Quest("fell_a_tree")->Cancel();
    Quest("arrival")->Complete();
    Quest("first_furrow")->isHidden = true;
    OpenQuestPage();

    // The canceled fell_a_tree is left out of this list, as a canceled quest shows a status of its
    // own.
    for (const std::string& id : {"out_of_the_cellar", "meet_the_pedlar", "saw_planks", "first_night"}) {
        EXPECT_EQ(Shown(id), Status::Unknown) << id << " lies below an unknown quest";
    }
    EXPECT_FALSE(Icon("out_of_the_cellar")->Button()->Interactable());
    EXPECT_FALSE(ShownQuests().Contains("first_furrow")) << "a hidden quest has no cell";
    // A line needs a cell at both ends, so it disappears along with the hidden child.
    EXPECT_FALSE(Line("mend_the_cart", "first_furrow"));

    // The parent is complete, which turns the line active; in a new game the line below an
    // unfinished parent is inactive.
    EXPECT_EQ(Line("arrival", "mend_the_cart")->ConnectorType(), QuestTreeConnectorType::Active);
    EXPECT_EQ(Shown("arrival"), Status::Completed);
    Screenshot("quest-tree-states");
}

TEST_F(QuestTreePlayTest, ACanceledQuestKeepsItsCellButShowsNoStatusAndCannotBeClicked) {
    Quest("mend_the_cart")->Cancel();
    OpenQuestPage();

    // Reading the status already proves that the cell exists. That is the difference from a quest
    // with isHidden set, which gets no cell at all.
    EXPECT_EQ(Shown("mend_the_cart"), Status::Hidden);
    EXPECT_FALSE(Icon("mend_the_cart")->Button()->Interactable());
    // Each status has its own picture under the icon, and for a canceled quest none of the four
    // may be switched on.
    for (const std::string& part : {"Unknown", "Visible", "Revealed", "Completed"}) {
        EXPECT_FALSE(Icon("mend_the_cart")->GetTransform()->Find(part)->GetSceneObject()->IsActiveSelf()) << part;
    }
}

TEST_F(QuestTreePlayTest, ARunningQuestShowsItsPhaseWithinTheFiveSprites) {
    const Ref<QuestDef> arrival = Quest("arrival")->Definition();
    // Opens the page, reads the name of the badge's sprite and closes the window again, so that
    // the next phase is drawn by a fresh opening.
    const auto phaseSprite = [this] {
        OpenQuestPage();
        const Ref<Image> badge = Icon("arrival")->GetTransform()->Find("Revealed/Phase")->GetComponent<Image>();
        const std::string name = badge->GetSprite()->Name();
        MireUI::GetWindow<CharacterWindow>()->Close();
        Step();
        return name;
    };
    // Phases outside the sprites' range are held to its ends: 0 gives the first sprite, 3 gives
    // the third and 9 gives the fifth.
    const List<std::pair<int, std::string>> cases{
        {0, "ui_quest_phase_1"}, {3, "ui_quest_phase_3"}, {9, "ui_quest_phase_5"}};
    for (const auto& [phase, expected] : cases) {
        // The phase is written to the definition, so it has to be set before the page is opened.
        arrival->phase = phase;
        EXPECT_EQ(phaseSprite(), expected) << "phase " << phase;
    }
}

TEST_F(QuestTreePlayTest, ACompletedQuestGivesItsCellToARunningBrother) {
    // Two takes on one errand: once the second runs, the tree shows only it.
    auto& brothers = GameBalance::Me()->questBrothersCache;
    // The link is entered in both directions, so each quest finds the other as its brother.
    brothers["first_furrow"] = {"warm_hearth"};
    brothers["warm_hearth"] = {"first_furrow"};
    Quest("first_furrow")->Complete();
    Quest("warm_hearth")->Start();
    OpenQuestPage();

    EXPECT_FALSE(ShownQuests().Contains("first_furrow"));
    EXPECT_TRUE(ShownQuests().Contains("warm_hearth"));
}

TEST_F(QuestTreePlayTest, StraightLinesKeepTheirThicknessOverRedraws) {
    OpenQuestPage();
    // Give every straight piece in use some extra thickness, as a designer might.
    const FieldInfo* extra = TypeOf<QuestTreeConnectorElement>().FindField("extraSize");
    for (const Ref<QuestTreeConnector>& connector : Page()->Connectors()) {
        const Ref<QuestTreeConnectorElement> piece = connector->ShownPiece();
        if (piece->GetSceneObject()->Name() == "HorizontalRight") extra->In(&*piece).As<Vector2>() = {0, 3};
    }
    // Several redraws are needed to expose a sum that grows. With a base of 4 and an extra of 3
    // the right answer stays 7, while adding the extra to the last size each time would reach 13
    // after three redraws.
    for (int redraw = 0; redraw < 3; ++redraw) Page()->Display({});

    int thickened = 0;
    for (const Ref<QuestTreeConnector>& connector : Page()->Connectors()) {
        const Ref<QuestTreeConnectorElement> piece = connector->ShownPiece();
        if (piece->GetSceneObject()->Name() != "HorizontalRight") continue;
        const float thickness = piece->GetRectTransform()->SizeDelta().y;
        // The extra is read from the piece itself, so pieces that never got any are checked too
        // and must measure 4.
        EXPECT_EQ(thickness, 4 + piece->ExtraSize().y) << "the template's thickness plus the extra, once";
        thickened += piece->ExtraSize().y > 0;
    }
    // Guards against an empty success: without at least one thickened piece in use, the loop above
    // would prove nothing about the extra.
    EXPECT_GT(thickened, 0);
}

TEST_F(QuestTreePlayTest, ClickingAQuestOpensItsInfoAndTheQuestNotificationFocusesIt) {
    OpenQuestPage();
    // The object's name joins the quest's id and its shown status, so this click finds it only
    // while the quest is Visible.
    Click("mend_the_cart(Visible)");
    ASSERT_TRUE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown());
    MireUI::GetWindow<UIQuestInfoWindow>()->Close();
    // Both windows are closed first, so that the next call has to open them from nothing.
    MireUI::GetWindow<CharacterWindow>()->Close();
    Step();

    QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(Quest("first_night"));
    Step();
    EXPECT_TRUE(MireUI::GetWindow<CharacterWindow>()->IsShown());
    EXPECT_TRUE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown());
    // Opening by this way also records the tree as the page last opened.
    EXPECT_EQ(Progression::Save()->playerData->lastOpenedPage, CharPage::QuestTree);
}

TEST_F(QuestTreePlayTest, ThePadWalksTheQuestsAndOpensTheOneInFocus) {
    OpenQuestPage();
    ConnectPad();
    RunFor(0.2f);
    const Ref<GamepadNavigationController> controller =
        MireUI::GetWindow<CharacterWindow>()->GetGamepadNavigationController();
    // Gives the id of the quest in focus, or an empty string when nothing has the focus or the
    // focused item is not a scroll element.
    const auto focusedQuest = [&controller]() -> std::string {
        const Ref<GamepadNavigationItem> item = controller->FocusedItem();
        const Ref<MireScrollableElement> element = item ? item->GetComponent<MireScrollableElement>() : nullptr;
        return element ? As<QuestTreeElementWidgetData>(element->Data())->questData->id : std::string();
    };
    const std::string first = focusedQuest();
    ASSERT_FALSE(first.empty()) << "a quest takes the focus";
    EXPECT_TRUE(Icon(first)->GetTransform()->Find("Selection")->GetSceneObject()->IsActiveSelf());

    // The stick is pushed and then let go, so that the focus has come to rest before it is read.
    MoveLeftStick({1, 0});
    RunFor(0.1f);
    MoveLeftStick({});
    RunFor(0.1f);
    const std::string next = focusedQuest();
    // Asks only that the focus moved, not which neighbour got it, so the test does not depend on
    // which quest came first.
    EXPECT_NE(next, first) << "the stick moves to the next quest";
    // The mark must leave the old cell, or two quests would look selected.
    EXPECT_FALSE(Icon(first)->GetTransform()->Find("Selection")->GetSceneObject()->IsActiveSelf());

    PressButton(PadButton::South);
    RunFor(0.1f);
    EXPECT_TRUE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown());
    Screenshot("quest-tree-pad");
}

// With the keyboard alone: J opens the tree, the arrows walk it row by row, and Return opens the lit quest each
// time, also after Escape closed it; X from the character's page reaches the tree and it takes the keys.
TEST_F(QuestTreePlayTest, TheKeysWalkTheTreeAndReturnOpensTheLitQuestAgainAfterEscape) {
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    // Asks the window for its controller on each call, because the window is not open yet when
    // this is set up.
    const auto litQuest = [&window]() -> std::string {
        const Ref<GamepadNavigationItem> item = window->GetGamepadNavigationController()->FocusedItem();
        const Ref<MireScrollableElement> element = item ? item->GetComponent<MireScrollableElement>() : nullptr;
        return element ? As<QuestTreeElementWidgetData>(element->Data())->questData->id : std::string();
    };
    const Ref<UIQuestInfoWindow> info = MireUI::GetWindow<UIQuestInfoWindow>();
    PressKey(KeyCode::J);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    PressKey(KeyCode::DownArrow);
    const std::string first = litQuest();
    ASSERT_FALSE(first.empty()) << "the first arrow lights a quest";
    // The second round is the real test: it shows that after Escape the keys go back to the tree
    // and Return still works there.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(info->IsShown()) << "Return opens the lit quest";
        PressKey(KeyCode::Escape);
        RunFor(0.3f);
        EXPECT_FALSE(info->IsShown());
        // Escape closes only the popup on top; the window beneath has to stay.
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(litQuest(), first) << "and the tree keeps it lit";
    }

    // The first day's row is the lowest: Right walks it to its end and stays on it.
    for (int press = 0; press < 6; ++press) PressKey(KeyCode::DownArrow);
    // The whole tree has twelve quests, so twelve presses go past the end of any row.
    for (int press = 0; press < 12; ++press) {
        const std::string before = litQuest();
        PressKey(KeyCode::RightArrow);
        RunFor(0.1f);
        ASSERT_FALSE(litQuest().empty());
        // An equal x is allowed, since at the end of the row the focus stays where it is. A jump
        // back to the row's start would give a smaller x and fail.
        EXPECT_GE(Element(litQuest())->GetRectTransform()->Position().x,
                  Element(before)->GetRectTransform()->Position().x)
            << "Right never jumps back from " << before << " to " << litQuest();
    }
    Screenshot("quest_tree_keys_lowest_row");
    // With no popup open, the same key closes the window itself.
    PressKey(KeyCode::Escape);
    RunFor(0.3f);
    ASSERT_FALSE(window->IsShown());

    PressKey(KeyCode::Tab);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    // Turns one page at a time until the tree is shown. The limit of eight ends the loop if it
    // never comes, and the assertion after it then fails.
    for (int press = 0; press < 8 && !FindShown("char_page_quests"); ++press) {
        PressKey(KeyCode::X);
        RunFor(0.3f);
    }
    ASSERT_TRUE(FindShown("char_page_quests"));
    PressKey(KeyCode::DownArrow);
    EXPECT_FALSE(litQuest().empty()) << "the tree reached by X takes the keys";
    PressKey(KeyCode::Return);
    RunFor(0.3f);
    EXPECT_TRUE(info->IsShown());
}

// A ticked quest opens as any other: Return shows its closing words, and whether OK's Return or Escape closes them, the
// tree keeps that card lit for the next arrow.
TEST_F(QuestTreePlayTest, ReturnOnATickedQuestLeavesItLitWhenItsWordsClose) {
    // Both quests stand in the top row, so either one can serve as the ticked quest.
    Quest("arrival")->Complete();
    Quest("mend_the_cart")->Complete();
    const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>();
    const auto litQuest = [&window]() -> std::string {
        const Ref<GamepadNavigationItem> item = window->GetGamepadNavigationController()->FocusedItem();
        const Ref<MireScrollableElement> element = item ? item->GetComponent<MireScrollableElement>() : nullptr;
        return element ? As<QuestTreeElementWidgetData>(element->Data())->questData->id : std::string();
    };
    const Ref<UIQuestInfoWindow> info = MireUI::GetWindow<UIQuestInfoWindow>();
    PressKey(KeyCode::J);
    RunFor(0.3f);
    ASSERT_TRUE(window->IsShown());
    PressKey(KeyCode::DownArrow);
    // Walks up and to the left, towards arrival at (0, 0), and stops at the first completed quest.
    // Which of the two it meets does not matter, as the rest of the test uses whatever is lit.
    for (int press = 0; press < 8 && Quest(litQuest())->ViewStatus() != Status::Completed; ++press) {
        PressKey(KeyCode::UpArrow);
        PressKey(KeyCode::LeftArrow);
    }
    const std::string ticked = litQuest();
    ASSERT_EQ(Quest(ticked)->ViewStatus(), Status::Completed) << ticked;
    // Each round opens the popup with Return and closes it with a different key, so the second
    // round also shows that the first left the tree usable.
    for (const KeyCode closing : {KeyCode::Return, KeyCode::Escape}) {
        SCOPED_TRACE(static_cast<int>(closing));
        PressKey(KeyCode::Return);
        RunFor(0.3f);
        ASSERT_TRUE(info->IsShown()) << "Return opens the ticked quest " << ticked;
        Screenshot("quest-tree-ticked-open");
        PressKey(closing);
        RunFor(0.3f);
        ASSERT_FALSE(info->IsShown());
        EXPECT_EQ(litQuest(), ticked) << "the tree keeps the ticked card lit";
    }
    Screenshot("quest-tree-ticked-closed");
}

TEST_F(QuestTreePlayTest, ALockedQuestPageOpensNothingFromScratch) {
    // The lock has to be set before the call, since the opening itself is what must be refused,
    // for the window and for the popup.
    Progression::Knowledge()->LockCharTab(CharPage::QuestTree);
    QuestTreePageWidget::OpenWindowFromScratchOnSelectedQuest(Quest("arrival"));
    Step();
    EXPECT_FALSE(MireUI::GetWindow<CharacterWindow>()->IsShown());
    EXPECT_FALSE(MireUI::GetWindow<UIQuestInfoWindow>()->IsShown());
}

// Opens the popup by itself, without the tree behind it, on the new game that the tree's fixture
// starts.
class QuestInfoPlayTest : public QuestTreePlayTest {
protected:
    static Ref<UIQuestInfoWindow> Popup() { return MireUI::GetWindow<UIQuestInfoWindow>(); }

    void OpenPopup(const std::string& id) {
        Popup()->Open(New<UIQuestInfoWindowData>(Quest(id)));
        Step();
    }

    // A missing part counts as not shown. The whole hierarchy is considered, so a part that is
    // switched on inside a hidden block is not shown either; a misspelt path also gives false.
    static bool IsShownInPopup(const std::string& path) {
        const Ref<Transform> part = Popup()->GetTransform()->Find("Frame/Content/" + path);
        return part && part->GetSceneObject()->IsActiveInHierarchy();
    }
    // Blocks are counted from 0: the first belongs to the top text and block 1 to the one below
    // it.
    static std::string BlockText(int block) {
        const std::string path = Format("Frame/Content/Blocks/Block{0}/Label", block);
        return Popup()->GetTransform()->Find(path)->GetComponent<TextLabel>()->Text();
    }
    // Children of the row without the widget are passed over, so the count is of chips alone.
    static List<Ref<LinkedEntityWidget>> Chips(int block) {
        const Ref<Transform> row =
            Popup()->GetTransform()->Find(Format("Frame/Content/Blocks/Block{0}/Linked/Row", block));
        List<Ref<LinkedEntityWidget>> chips;
        for (const Ref<Transform>& child : row->Children()) {
            if (const Ref<LinkedEntityWidget> chip = child->GetComponent<LinkedEntityWidget>()) chips.Add(chip);
        }
        return chips;
    }
    // The style's name tells whether the player has what the chip asks for: style_good if he does,
    // style_bad if not.
    static std::string ChipStyle(const Ref<LinkedEntityWidget>& chip) {
        return chip->WidgetData()->labelCustomStyle->Name();
    }
};

TEST_F(QuestInfoPlayTest, AnOpenQuestListsWhatItAsksForByWhetherThePlayerHasIt) {
    OpenPopup("mend_the_cart");
    EXPECT_EQ(Popup()->GetTransform()->Find("Frame/Header/Title")->GetComponent<TextLabel>()->Text(),
              Localized("mend_the_cart"));
    ASSERT_EQ(Chips(0).Count(), 1);
    EXPECT_EQ(ChipStyle(Chips(0)[0]), "style_bad") << "the player has no planks";
    EXPECT_FALSE(IsShownInPopup("Blocks/Block1")) << "alone in its cell, the quest gets one block";
    EXPECT_TRUE(IsShownInPopup("Blocks/Decor0/Down")) << "the top ornament points at the chips below it";
    EXPECT_TRUE(IsShownInPopup("Blocks/Decor3/Up"));
    // The popup shows the quest with an icon named as in the tree, by id and status.
    const Ref<Transform> node = Popup()->GetTransform()->Find("Frame/Content/Node")->GetChild(0);
    EXPECT_EQ(node->GetSceneObject()->Name(), "mend_the_cart(Visible)");
    EXPECT_FALSE(node->GetComponent<MireButton>()->Interactable()) << "the popup's node is only a picture";
    Screenshot("quest-info");

    // Planks in a bag of the main inventory count too.
    const Ref<Item> satchel = New<Item>("satchel");
    // The planks go into the satchel and the satchel into the inventory, so the count has to look
    // one level down to find them.
    satchel->AddItemToInventory(New<Item>("plank", 4));
    Progression::Player()->inventory->Data()->AddItemToInventory(satchel);
    // The popup is already open, so it has to be drawn again to take in the new planks.
    Popup()->Redraw();
    ASSERT_EQ(Chips(0).Count(), 1) << "a redraw gives the old chips back";
    EXPECT_EQ(ChipStyle(Chips(0)[0]), "style_good");
}

TEST_F(QuestInfoPlayTest, ACompletedQuestShowsItsClosingWordsWithoutChips) {
    Quest("mend_the_cart")->Complete();
    OpenPopup("mend_the_cart");
    // A finished quest reads its text from a key with quest_closed, where a running one uses
    // quest_open.
    EXPECT_EQ(BlockText(0), Localized("quest_closed_mend_the_cart_d"));
    EXPECT_TRUE(Chips(0).IsEmpty());
    // With no chips to point at, the ornaments show neither arrow.
    EXPECT_TRUE(IsShownInPopup("Blocks/Decor0/None"));
    EXPECT_TRUE(IsShownInPopup("Blocks/Decor3/None"));
}

// The cellar can be left by night as well as by day; its closing words hold either way.
TEST_F(QuestInfoPlayTest, TheCellarsClosingWordsHoldAtNightToo) {
    Quest("out_of_the_cellar")->Complete();
    OpenPopup("out_of_the_cellar");
    // Looks for the word in English and in German, so the check does not depend on the language in
    // use; npos means it was not found.
    for (const char* daylight : {"Daylight", "Tageslicht"}) EXPECT_EQ(BlockText(0).find(daylight), std::string::npos);
    Screenshot("quest-info-cellar");
}

TEST_F(QuestInfoPlayTest, ACompletedQuestGivesItsFirstBlockToARunningBrother) {
    // Here the brother is named in the quest's own definition, while the tree's test fills the
    // balance's cache.
    Quest("first_furrow")->Definition()->brotherIds = {"warm_hearth"};
    Quest("first_furrow")->Complete();
    Quest("warm_hearth")->Start();
    OpenPopup("first_furrow");
    EXPECT_EQ(BlockText(0), MireLocBase::L("quest_open_warm_hearth_d"));
    // The finished quest gives up its place and does not move down to a second block.
    EXPECT_FALSE(IsShownInPopup("Blocks/Block1"));
}

TEST_F(QuestInfoPlayTest, QuestsRunningInTheSameCellTellTheirPartBelow) {
    Quest("first_furrow")->Definition()->brotherIds = {"warm_hearth"};
    Quest("first_furrow")->Start();
    Quest("warm_hearth")->Start();
    OpenPopup("first_furrow");
    // The quest that was opened keeps the first block and its running brother comes second. If the
    // first were complete, the brother would take block 0 instead.
    EXPECT_EQ(BlockText(0), MireLocBase::L("quest_open_first_furrow_d"));
    EXPECT_EQ(BlockText(1), MireLocBase::L("quest_open_warm_hearth_d"));
    EXPECT_TRUE(IsShownInPopup("Blocks/Decor1/None")) << "neither block has chips";
}

TEST_F(QuestInfoPlayTest, TheRewardLineShowsOnlyWhatIsGiven) {
    const Ref<QuestDef> definition = Quest("mend_the_cart")->Definition();
    // The list has an entry, but its amount is 0, so an empty list is not the only case in which
    // the line must stay hidden.
    definition->repVisualisationRes = GameRes(List<GameResAtom>{{"faith", 0}});
    OpenPopup("mend_the_cart");
    EXPECT_FALSE(IsShownInPopup("Reward")) << "a reward of nothing";

    // One amount above zero is enough to show the line, even beside an entry of 0.
    definition->repVisualisationRes = GameRes(List<GameResAtom>{{"faith", 5}, {"energy", 0}});
    Popup()->Redraw();
    ASSERT_TRUE(IsShownInPopup("Reward"));
    const std::string reward = Popup()->GetTransform()->Find("Frame/Content/Reward")->GetComponent<TextLabel>()->Text();
    // Checks for the label and a plus sign without fixing the whole line, so its other wording can
    // change.
    EXPECT_NE(reward.find(Localized("ui_reward") + ":"), std::string::npos) << reward;
    EXPECT_NE(reward.find("+"), std::string::npos) << reward;
    Screenshot("quest-info-reward");
}

}  // namespace
}  // namespace hollowmere
