/*
 * Plays the character window's inspiration page: listing and buying inspirations, the experience
 * bar they fill, and the tree of level-ups paid for with talent points. The usual path is to
 * change progress directly through Progression, open the page, act on its widgets and compare them
 * with the saved branch. Progress changed while the page is open is followed by Redraw(). A bought
 * inspiration gives experience, a full bar gives a talent point, and a point buys a level-up, so
 * some tests set curExp or talentExpPoints to start midway along that chain.
 */
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/progression/InspirationData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/progression/screens/InspirationWidget.h"
#include "game/progression/screens/TalentExpProgressWidget.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/progression/screens/TalentLevelUpsConnector.h"
#include "game/progression/screens/TalentLevelUpsWidget.h"
#include "game/progression/screens/TalentTabButton.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UIInspirationNotification.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/zombies/ZombieTalentData.h"
#include "game/zombies/ZombieWgoData.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The orange branch starts with woodworker (goal 3, free) and stoker (goal 2, free); joiner waits for a tech.
class InspirationsPagePlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        // The loading overlay has to be gone before a test opens the page, or it could still cover
        // it in clicks and screenshots.
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
        // The tab is unlocked by hand, so the tests do not depend on how far the story of a new
        // game has come.
        Progression::Knowledge()->UnlockCharTab(CharPage::Inspiration);
    }

    // Opens the window straight at the inspiration tab with the orange branch chosen. The page is
    // read after one step, so progress set before this call is already in what it draws.
    void OpenPage() {
        MireUI::GetWindow<CharacterWindow>()->Open(
            New<CharacterWindowData>(Progression::Save(), CharPage::Inspiration, "talent_orange"));
        Step();
    }

    // Looked up afresh on each call, so the page has to be on screen; before OpenPage() there is
    // nothing to find.
    static Ref<CharInspirationPageWidget> Page() {
        return FindShown("char_page_inspirations")->GetComponent<CharInspirationPageWidget>();
    }
    static Ref<TalentData> Orange() { return Progression::Talents()->GetTalentBranch("talent_orange"); }

    // Joins each id with its level, so one comparison covers order and level together: stoker at
    // its second level reads "stoker_2".
    static List<std::string> Listed() {
        List<std::string> ids;
        for (const Ref<InspirationWidget>& widget : Page()->DisplayedInspirations()) {
            ids.Add(Format("{0}_{1}", widget->IdWithoutLevel(), widget->Level()));
        }
        return ids;
    }
    // Reads the fill from the colour: a segment counts when its alpha is above 0.9. Each
    // comparison adds 0 or 1 to the sum.
    static int FilledSegments() {
        const Ref<TalentExpProgressWidget> bar =
            FindShown("char_page_inspirations/Experience")->GetComponent<TalentExpProgressWidget>();
        int filled = 0;
        for (const Ref<TalentExpProgressWidgetBar>& segment : bar->ShownBarElements()) {
            filled += segment->GetImage()->GetColor().a > 0.9f;
        }
        return filled;
    }

    // Presses a listed inspiration, waits for the question and clicks its first active button,
    // which accepts. It returns one step later, while the reward may still be in flight, so tests
    // that check the outcome wait for IsPlayingExpFlyAnimation() to end. The inspiration must be
    // displayed and its goal reached beforehand.
    void Buy(const std::string& id) {
        Page()->FindDisplayedInspiration(id)->OnPress();
        const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
        RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
        dialog->ActiveButtons().First()->GetMireButton()->ForceOnClick();
        Step();
    }
};

TEST_F(InspirationsPagePlayTest, ReadyInspirationsComeFirstAndTheCheaperBeforeTheDearer) {
    OpenPage();
    EXPECT_EQ(Listed(), (List<std::string>{"woodworker_1", "stoker_1"})) << "joiner waits for its tech";

    // Stoker's goal is 2, so this completes it in one go, while woodworker stays at nothing out of
    // 3.
    Progression::Talents()->AddToInspiration("stoker", 2);
    Page()->Redraw();
    EXPECT_EQ(Listed(), (List<std::string>{"stoker_1", "woodworker_1"})) << "the completed one goes first";
    Screenshot("inspirations-page");
}

// The notification of an inspiration completed while the page is open would stand beside the window, cut by it.
TEST_F(InspirationsPagePlayTest, AnInspirationCompletedUnderTheWindowIsAnnouncedOnceTheWindowCloses) {
    const Ref<UINotificator> notificator = UINotificator::Instance();
    // Two separate questions: whether the notification is among the displayed items, and whether
    // the notificator's canvas group is visible at all. Under the window the first is true and the
    // second false.
    const auto announced = [&] {
        return notificator->DisplayingItems().Any(
            [](const Ref<UIBaseNotification>& panel) { return Is<UIInspirationNotification>(panel); });
    };
    const auto seen = [&] { return notificator->GetComponent<CanvasGroup>()->Alpha() > 0; };
    OpenPage();
    Progression::Talents()->AddToInspiration("stoker", 2);
    Page()->Redraw();
    // This wait is longer than the 1 + 4 the notification gets after the window closes. If its
    // time ran while covered, it would be gone here already.
    RunFor(6);
    EXPECT_TRUE(announced()) << "it waits for the window";
    EXPECT_FALSE(seen());
    Screenshot("inspirations-page-completed");

    MireUI::GetWindow<CharacterWindow>()->Close();
    RunFor(1);
    EXPECT_TRUE(announced());
    EXPECT_TRUE(seen());
    Screenshot("inspiration-announced");
    RunFor(4);
    EXPECT_FALSE(announced()) << "its time runs once it is seen";
}

TEST_F(InspirationsPagePlayTest, BuyingFliesTheRewardIntoTheBarAndThenListsTheNextLevel) {
    Progression::Talents()->AddToInspiration("stoker", 2);
    OpenPage();
    EXPECT_EQ(FilledSegments(), 0);
    const Ref<TalentExpProgressWidget> bar =
        FindShown("char_page_inspirations/Experience")->GetComponent<TalentExpProgressWidget>();
    // Asked for before the purchase, while the bar is empty, so the target should be the middle of
    // segment 0. Just x is compared, with half a unit to spare.
    Vector3 target;
    ASSERT_TRUE(bar->TryGetFlyTarget(target));
    EXPECT_NEAR(target.x, bar->ShownBarElements()[0]->GetRectTransform()->WorldRect().Center().x, 0.5f)
        << "the first point flies to the first segment";

    Buy("stoker");
    // These two checks must come right after Buy(): once the flight ends, the finished list is
    // filled and the waiting state can't be seen.
    EXPECT_TRUE(Page()->IsPlayingExpFlyAnimation()) << "the point is on its way";
    EXPECT_TRUE(Page()->DisplayedInspirationsFinished().IsEmpty()) << "the list waits for the point to land";
    RunUntil([] { return !Page()->IsPlayingExpFlyAnimation(); }, 3);

    EXPECT_EQ(Orange()->curExp, 1);
    EXPECT_EQ(FilledSegments(), 1);
    // Stoker moves on to level 2, whose goal is not reached, so it falls behind woodworker again.
    // Its finished level 1 is in the other list, checked next.
    EXPECT_EQ(Listed(), (List<std::string>{"woodworker_1", "stoker_2"}));
    ASSERT_EQ(Page()->DisplayedInspirationsFinished().Count(), 1);
    EXPECT_EQ(Page()->DisplayedInspirationsFinished()[0]->IdWithoutLevel(), "stoker");
    EXPECT_TRUE(FindShown("Content/Separator")) << "both lists have entries";
    Screenshot("inspirations-page-bought");
}

// A price of one point is a price: only a level that costs nothing says "get" in place of its price and "buy".
TEST_F(InspirationsPagePlayTest, OnlyAFreeLevelHidesItsPriceAndTheBuyWord) {
    // The answer has three values: empty when the inspiration is not listed, otherwise whether the
    // buy word is switched on. Inactive children are included in the search so that a hidden word
    // is found and reported as false.
    const auto saysBuy = [](const std::string& id) {
        const Ref<InspirationWidget> widget = Page()->FindDisplayedInspiration(id);
        if (!widget) return std::optional<bool>();
        const Ref<LocalizedLabel> buy = widget->Button()->GetComponentInChildren<LocalizedLabel>(Inactive::Include);
        return std::optional<bool>(buy && buy->GetSceneObject()->IsActiveSelf());
    };
    // The green branch's first level waits for the cart; its hidden level-up is not drawn, which its tree logs.
    log.ExpectError("Cannot find element for definition green_thumb");
    log.ExpectError("Can't find child element:[green_thumb] for:[muddy_boots]");
    // The quest opens the gardener inspiration, and both inspirations are then brought to 3, all
    // before the page opens. That way their buttons differ by price and not by progress.
    Progression::Save()->questSystemData->CompleteQuest("mend_the_cart");
    Progression::Talents()->AddToInspiration("gardener", 3);
    Progression::Talents()->AddToInspiration("woodworker", 3);
    OpenPage();
    EXPECT_EQ(saysBuy("woodworker"), false) << "woodworker's first level is free";

    const Ref<TalentTabButton> green = Page()->GetComponentsInChildren<TalentTabButton>().Find(
        [](const Ref<TalentTabButton>& tab) { return tab->TalentId() == "talent_green"; });
    ASSERT_TRUE(green);
    ClickAt(CenterOnScreen(green));
    RunFor(0.3f);
    // This asks whether the optional holds a value, not what the value is: woodworker must be
    // absent from the green list. A listed woodworker would fail here even with its buy word
    // hidden.
    EXPECT_FALSE(saysBuy("woodworker")) << "the green tab shows the green branch";
    EXPECT_EQ(saysBuy("gardener"), true) << "gardener's first level costs one point";
    Screenshot("inspirations-page-green");
}

TEST_F(InspirationsPagePlayTest, AFullBarGivesItsPointAndStartsTheNextLevelsRow) {
    Orange()->curExp = 1;  // of the 2 that level 1 takes
    Progression::Talents()->AddToInspiration("stoker", 2);
    OpenPage();
    const Ref<TalentExpProgressWidget> bar =
        FindShown("char_page_inspirations/Experience")->GetComponent<TalentExpProgressWidget>();
    // The bar draws a segment for each point the level takes, here 2, of which curExp fills 1.
    // Stoker's one point makes it 2 of 2, so the bar empties and pays out a talent point.
    ASSERT_EQ(bar->ShownBarElements().Count(), 2);
    EXPECT_EQ(FilledSegments(), 1);

    Buy("stoker");
    RunUntil([] { return !Page()->IsPlayingExpFlyAnimation(); }, 4);
    EXPECT_EQ(Orange()->talentExpPoints, 1);
    EXPECT_EQ(bar->ShownBarElements().Count(), 6) << "level 2 takes 6";
    EXPECT_EQ(FilledSegments(), 0);
    // The last character is compared, so an icon or words ahead of the number do not matter.
    const std::string points = FindShown("Experience/Points")->GetComponent<TextLabel>()->Text();
    EXPECT_EQ(points.substr(points.size() - 1), "1");
}

TEST_F(InspirationsPagePlayTest, ClosingTheQuestionWithoutBuyingFreesTheButtonAgain) {
    Progression::Talents()->AddToInspiration("stoker", 2);
    OpenPage();
    // The same widget is kept through the whole test, so the lock seen while the question is open
    // and its release after closing belong to one button.
    const Ref<InspirationWidget> stoker = Page()->FindDisplayedInspiration("stoker");
    stoker->OnPress();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    EXPECT_TRUE(stoker->IsBuyLocked());
    dialog->Close();
    Step();
    EXPECT_FALSE(stoker->IsBuyLocked());
    EXPECT_TRUE(stoker->Button()->Interactable());
    // Closing must not count as accepting: no experience has been added.
    EXPECT_EQ(Orange()->curExp, 0);
}

TEST_F(InspirationsPagePlayTest, ATalentPointBuysALevelUpThatRaisesMasteryAndDrawsItsLineActive) {
    OpenPage();
    const Ref<TalentLevelUpsWidget> tree = FindShown("LevelUps")->GetComponent<TalentLevelUpsWidget>();
    ASSERT_EQ(tree->DisplayedTalentLevelUps().Count(), 2) << "the zombie's perk has a tree of its own";
    ASSERT_EQ(tree->Connectors().Count(), 2);
    EXPECT_EQ(tree->Connectors()[0]->ShownPiece()->GetSceneObject()->Name(), "VerticalDown");
    EXPECT_EQ(tree->Connectors()[0]->GetTalentConnectorType(), TalentConnectorType::Inactive);

    // Kept for comparison, as the test asks for a rise in mastery and not for a certain amount.
    const int masteryBefore = Orange()->curTalentValue;
    Orange()->talentExpPoints = 1;
    // The point was written straight into the branch, so the page must be redrawn before the first
    // node turns from Visible to Available.
    Page()->Redraw();
    const Ref<TalentLevelUpWidget> steadyHands = tree->DisplayedTalentLevelUps()[0];
    ASSERT_EQ(steadyHands->Data()->State, TalentLevelUpDef::State::Available);
    // Built from the node's own icon id and price, so the test follows the definitions if the
    // price changes.
    const std::string price = UIExtensions::FontIcon(steadyHands->Data()->PriceIconId) +
                              std::to_string(steadyHands->Data()->Def->talentExpPointsPrice);
    EXPECT_TRUE(steadyHands->GetComponentsInChildren<TextLabel>().Any([&](const Ref<TextLabel>& label) {
        return label->Text() == price;
    })) << "its price stands under it: "
        << price;
    Screenshot("inspirations-page-level-up");
    steadyHands->OnPress();
    Step();

    EXPECT_EQ(Orange()->talentExpPoints, 0);
    EXPECT_GT(Orange()->curTalentValue, masteryBefore);
    // The node is fetched from the tree again, since buying may redraw it and leave the earlier
    // reference out of date.
    EXPECT_EQ(tree->DisplayedTalentLevelUps()[0]->Data()->State, TalentLevelUpDef::State::Unlocked);
    const Ref<TalentLevelUpsConnector> line =
        tree->Connectors().Find([](const Ref<TalentLevelUpsConnector>& connector) {
            return connector->GetTalentConnectorType() == TalentConnectorType::Active;
        });
    EXPECT_TRUE(line) << "the line below a bought level-up turns active";
}

TEST_F(InspirationsPagePlayTest, OnlyABuyableLevelUpGlowsAndRedrawingDoesNotPileUpGlows) {
    OpenPage();
    const Ref<TalentLevelUpsWidget> tree = FindShown("LevelUps")->GetComponent<TalentLevelUpsWidget>();
    // Searches anew on each call, because redrawing can attach a glow to a node or take it away.
    // The result is null while the node has none.
    const auto glowOf = [&tree](int node) {
        return tree->DisplayedTalentLevelUps()[node]->GetTransform()->Find(TalentLevelUpWidget::CAN_BUY_EFFECT_PART);
    };
    ASSERT_EQ(tree->DisplayedTalentLevelUps().Count(), 2);
    EXPECT_FALSE(glowOf(0)) << "a pooled node gives its glow to the shared bank until it needs one";

    Orange()->talentExpPoints = 1;
    // Drawing three times would leave three glows on the node if each redraw added one without
    // taking back the last.
    for (int redraw = 0; redraw < 3; ++redraw) Page()->Redraw();
    ASSERT_EQ(tree->DisplayedTalentLevelUps()[0]->Data()->State, TalentLevelUpDef::State::Available);
    ASSERT_TRUE(glowOf(0));
    EXPECT_TRUE(glowOf(0)->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(glowOf(1)) << "the child still waits for its parent";
    // Counts by name among all children of the glow's parent, since Find() alone would stop at the
    // first and miss a second.
    int glows = 0;
    for (const Ref<Transform>& child : glowOf(0)->Parent()->Children()) {
        glows += child->GetSceneObject()->Name() == TalentLevelUpWidget::CAN_BUY_EFFECT_PART;
    }
    EXPECT_EQ(glows, 1);

    tree->DisplayedTalentLevelUps()[0]->OnPress();
    Step();
    EXPECT_FALSE(glowOf(0)) << "a bought level-up gives its glow back";
}

TEST_F(InspirationsPagePlayTest, AZombiesTreeListsOnlyTheZombiePerksOfItsTalent) {
    const Ref<ZombieTalentData> orange = New<ZombieTalentData>("talent_orange");
    // The tree is built with an empty zombie reference; the talent alone is enough to gather the
    // perks. The data objects are compared directly, without opening the page.
    const Ref<TalentLevelUpsWidgetData> zombieTree = New<TalentLevelUpsWidgetData>(Ref<ZombieWgoData>(), *orange);
    const Ref<TalentLevelUpsWidgetData> playerTree = New<TalentLevelUpsWidgetData>(Orange());
    // Without this check an empty list would pass, because the loop below would have nothing to
    // test.
    ASSERT_FALSE(zombieTree->LevelUps.IsEmpty());
    for (const Ref<TalentLevelUpDef>& levelUp : zombieTree->LevelUps) {
        EXPECT_TRUE(levelUp->isZombiePerk) << levelUp->id;
        EXPECT_EQ(levelUp->talentId, "talent_orange");
        EXPECT_FALSE(playerTree->LevelUps.Contains(levelUp)) << levelUp->id;
    }
}

TEST_F(InspirationsPagePlayTest, AVisibleLevelUpExplainsWhatIsMissing) {
    OpenPage();
    const Ref<TalentLevelUpsWidget> tree = FindShown("LevelUps")->GetComponent<TalentLevelUpsWidget>();
    const Ref<TalentLevelUpWidget> steadyHands = tree->DisplayedTalentLevelUps()[0];
    ASSERT_EQ(steadyHands->Data()->State, TalentLevelUpDef::State::Visible) << "no points yet";
    // The same press that buys an Available level-up opens a dialog here, as the branch has no
    // talent point to spend.
    steadyHands->OnPress();
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    RunUntil([&] { return MireWindowsStackController::IsWindowOpened(dialog); }, 2);
    Screenshot("inspirations-level-up-missing");
}

}  // namespace
}  // namespace hollowmere
