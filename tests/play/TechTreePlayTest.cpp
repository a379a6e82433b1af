/*
 * Plays the tech page of the character window in a running game through keys, clicks, the pad and
 * the pointer, then checks both what is drawn and what the keeper has learnt or spent. Cards are
 * found by names such as "masonry(Available)", where the part in brackets is the tech's state, so
 * finding a card proves its state as well. A test starts a new game, sets points, reputation or
 * locks through Progression, and then opens the page, which shows them. A second fixture, run once
 * for each language and screen size, walks the same page to measure where the tooltips stand.
 */
#include <set>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/mods/ModsBootstrap.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/MireScrollRect.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/TechTreeConnector.h"
#include "game/ui/windows/character/TechTreeElementWidget.h"
#include "game/ui/windows/character/TechTreePageWidget.h"
#include "game/ui/windows/character/UITechTreeElementWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/GamePlayTest.h"
#include "support/game/WindowParts.h"

namespace hollowmere {
namespace {

// The helpers keep no state: each asks the game for the window, page or counter at the time of the
// call, so what is read after a key press or a click is what followed from it.
class TechTreePlayTest : public GamePlayTest {
protected:
    static Ref<CharacterWindow> Window() { return MireUI::GetWindow<CharacterWindow>(); }
    static Ref<TechTreePageWidget> Page() { return Window()->GetTechTreePageWidget(); }
    static Ref<UITechTreeElementWindow> Popup() { return MireUI::GetWindow<UITechTreeElementWindow>(); }
    static bool Knows(std::string_view techId) { return Progression::Knowledge()->IsTechUnlocked(techId); }
    static float Points(std::string_view type) { return Progression::Player()->GetRes(type); }

    static Ref<TechDef> Tech(std::string_view id) { return GameBalance::Me()->GetData<TechDef>(id); }
    // The index counts the active buttons only, so the popup has to be open with at least index +
    // 1 of them.
    static Ref<MireButton> PopupButton(int index) { return Popup()->ActiveButtons()[index]->GetMireButton(); }
    static Ref<TextLabel> PopupLabel(std::string_view name) { return Shown<TextLabel>(Format("Content/{0}", name)); }

    // Uses what FindShown returns at once, so it is for parts that must be in sight. Where a part
    // may be gone, as the "Content/Bottom" line is for a tech that can be learnt, the tests ask
    // FindShown itself.
    template <class T>
    static Ref<T> Shown(std::string_view pathEnd) {
        return FindShown(pathEnd)->GetComponent<T>();
    }

    // The tech of the card the keys light now, or nothing: a card is named after its tech and state.
    static std::string LitTech() {
        const Ref<GamepadNavigationItem> lit = Window()->GetGamepadNavigationController()->FocusedItem();
        // The card is looked for from the focused item downwards. With no focus, or with the focus
        // on something that is no card, the result is the empty string, and the walks below leave
        // such a stop out.
        const Ref<TechTreeElementBaseWidget> card =
            lit ? lit->GetComponentInChildren<TechTreeElementBaseWidget>() : nullptr;
        if (!card) return {};
        const std::string name = card->GetSceneObject()->Name();
        // In "crop_lore(Hidden)" the bracket is at 9, so the first nine letters come back. A name
        // without a bracket comes back whole, since find then gives npos.
        return name.substr(0, name.find('('));
    }

    // A failed ASSERT leaves only this helper: the failure is recorded and the test that called it
    // runs on.
    void OpenTheTechPage() {
        PressKey(KeyCode::T);
        ASSERT_TRUE(Window()->IsShown());
    }

    // Clears the fade at once, then runs the game until the loading overlay's object is switched
    // off, so that a test begins with neither of them over the picture.
    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

TEST_F(TechTreePlayTest, ThePlayerLearnsATechWithHisPointsFromTheTechPage) {
    StartNewGameAndLiftTheFade();
    // One point more than masonry costs: 4 - 3 leaves the 1 checked below, which tells a paid
    // price from counters merely emptied.
    Progression::Player()->SetRes("tech_red", 4);

    PressKey(KeyCode::T);
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->LastOpenedPage(), CharPage::TechTree);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Building);
    EXPECT_TRUE(FindShown("masonry(Available)"));
    Screenshot("tech-tree");

    // A click on the card only asks; the tech is bought by the popup's first button. The checks
    // after it follow one purchase through the popup, the knowledge, the craft, the points and the
    // card's new state.
    Click("masonry(Available)");
    ASSERT_TRUE(Popup()->IsShown());
    Screenshot("tech-popup");
    Click("Buttons/Button0/MouseFace");
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_TRUE(Knows("masonry"));
    EXPECT_TRUE(Progression::Knowledge()->unlockedCrafts.Contains("stone_block")) << "its craft comes with it";
    EXPECT_EQ(Points("tech_red"), 1) << "masonry costs three red points";
    EXPECT_TRUE(FindShown("masonry(Unlocked)"));
    Screenshot("tech-tree-learnt");
}

// A node shows the short end of a line at its side only where a line meets it: the village's reputation node and
// masonry stand alone, woodworking leads on to joinery.
TEST_F(TechTreePlayTest, ANodesSideEndsShowOnlyWhereALineMeetsThem) {
    StartNewGameAndLiftTheFade();
    OpenTheTechPage();
    // Looks through the switched-off objects too, because an end without a line is still part of
    // its card. An end that is not found at all counts as not shown, so the cases that expect true
    // are the ones that prove the search finds anything.
    const auto nubShown = [](std::string_view techId, std::string_view side) {
        for (const Ref<Transform>& nub : Page()->GetComponentsInChildren<Transform>(Inactive::Include)) {
            const std::string path = nub->GetSceneObject()->Path();
            // For masonry the path has to hold "/masonry(": the slash and the bracket pin the
            // whole name, while the state behind the bracket may be any.
            if (nub->GetSceneObject()->Name() == side && path.find(Format("/{0}(", techId)) != std::string::npos) {
                return nub->GetSceneObject()->IsActiveInHierarchy();
            }
        }
        return false;
    };
    // The line from woodworking to joinery leaves the first at its right and meets the second at
    // its left, so each side has one case that expects true beside three that expect false.
    struct Case {
        const char* tech;
        bool left, right;
    };
    for (const Case& c : {Case{"good_neighbour", false, false}, Case{"masonry", false, false},
                          Case{"woodworking", false, true}, Case{"joinery", true, false}}) {
        SCOPED_TRACE(c.tech);
        EXPECT_EQ(nubShown(c.tech, "NubLeft"), c.left);
        EXPECT_EQ(nubShown(c.tech, "NubRight"), c.right);
    }
    Screenshot("tech-tree-links");
}

// The village's node shows only "Village" and a number: under the pointer it says what tech it is, how far the
// keeper's standing is and how it grows, and what the tech brings.
TEST_F(TechTreePlayTest, TheVillageNodeSaysUnderThePointerWhatReputationLearnsItsTech) {
    StartNewGameAndLiftTheFade();
    // Half of the ten that the tech needs, so the number reached and the number needed differ in
    // the tooltip and cannot be mistaken for one another.
    Progression::Player()->SetNPCRep("village_REP", 5);
    OpenTheTechPage();
    const Ref<SceneObject> node = FindShown("good_neighbour(Available)");
    ASSERT_TRUE(node);
    MoveMouse(CenterOnScreen(node->GetComponent<RectTransform>()));
    // The tooltip is read after two frames under the pointer and not in the frame of the move.
    Step(2);
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(node->GetComponent<RectTransform>()));
    EXPECT_TRUE(TooltipSays(MireLocBase::L("good_neighbour"))) << testing::PrintToString(ShownTooltipTexts());
    // Built from the same localised pattern as the game's text, with the reputation's name, the 10
    // needed and the 5 reached, so the check holds the numbers and their order and not one
    // wording.
    const std::string standing =
        Format(MireLocBase::L("tt_tech_reputation_lock"), MireLocBase::L("village_REP"), 10, 5);
    EXPECT_TRUE(TooltipSays(standing)) << testing::PrintToString(ShownTooltipTexts());
    EXPECT_TRUE(TooltipSays(MireLocBase::L("village_REP_d")));
    EXPECT_TRUE(TooltipSays(MireLocBase::L("well_liked"))) << "the perk it brings";
    Screenshot("tech-tree-village-node-tooltip");

    // Masonry has a tooltip of its own, so the check is that the village's standing is gone and
    // not that no tooltip is left.
    MoveMouse(CenterOnScreen(FindShown("masonry(Available)")->GetComponent<RectTransform>()));
    Step(2);
    EXPECT_FALSE(TooltipSays(standing)) << "gone with the pointer";
}

// A card that is not learnt yet tells a new keeper how to learn it and where its orbs come from; one behind a tech
// not learnt yet says first that that one comes before it, as its window does; a learnt one says so.
TEST_F(TechTreePlayTest, ACardSaysUnderThePointerHowItIsLearnt) {
    StartNewGameAndLiftTheFade();
    // The order of the rows matters: joinery has to be read while woodworking is unknown, and the
    // first row that wants woodworking learnt unlocks it for the rest.
    const struct {
        bool woodworkingLearnt;
        const char* node;
        const char* techId;
        std::vector<const char*> lines;
    } cards[] = {{false, "joinery(Visible)", "joinery", {"tech_not_all_techs_unlocked", "tt_tech_card_learn"}},
                 {true, "masonry(Available)", "masonry", {"tt_tech_card_learn"}},
                 {true, "woodworking(Unlocked)", "woodworking", {"tt_tech_card_learnt"}}};
    for (const auto& [woodworkingLearnt, node, techId, lines] : cards) {
        // Runs once, at the masonry row, as Knows is true from then on. The window is closed
        // before the tech is unlocked past it and opened again below, so the cards are looked up
        // on a page opened with the new knowledge.
        if (woodworkingLearnt && !Knows("woodworking")) {
            PressKey(KeyCode::Escape);
            Progression::Knowledge()->UnlockTech("woodworking");
        }
        if (!Window()->IsShown()) OpenTheTechPage();
        const Ref<SceneObject> card = FindShown(node);
        ASSERT_TRUE(card) << node;
        MoveMouse(CenterOnScreen(card->GetComponent<RectTransform>()));
        Step(2);
        EXPECT_TRUE(TooltipSays(MireLocBase::L(techId))) << node << testing::PrintToString(ShownTooltipTexts());
        for (const char* line : lines) {
            EXPECT_TRUE(TooltipSays(MireLocBase::L(line))) << node << testing::PrintToString(ShownTooltipTexts());
        }
        // Asked of every row and not only of the one that lists the line: joinery must have it,
        // and the two cards read after woodworking is learnt must not.
        EXPECT_EQ(TooltipSays(MireLocBase::L("tech_not_all_techs_unlocked")), !woodworkingLearnt) << node;
        if (std::string_view(techId) == "masonry") Screenshot("tech-card-tooltip");
    }
}

TEST_F(TechTreePlayTest, ThePadWalksTheTreeFromTheTopLeftAndLearnsWithItsButtons) {
    StartNewGameAndLiftTheFade();
    // Woodworking costs five, so the 12 red points become the 7 checked at the end. The cancelled
    // popup in between must take none of them.
    Progression::Player()->SetRes("tech_red", 12);
    ConnectPad();
    PressButton(PadButton::Back);
    ASSERT_TRUE(Window()->IsShown());
    PressButton(PadButton::RightBumper);
    ASSERT_EQ(Window()->LastOpenedPage(), CharPage::TechTree) << "the locked inspirations page is skipped";
    // The focus is read after a fifth of a second of play, here and after the step down, and not
    // in the frame of the press.
    RunFor(0.2f);
    EXPECT_TRUE(FindShown("good_neighbour(Available)/Selection"))
        << "of the two techs of the first column, the higher one is focused first";
    Screenshot("tech-tree-pad");

    PressButton(PadButton::Down);
    RunFor(0.2f);
    EXPECT_TRUE(FindShown("woodworking(Available)/Face/Selection"));
    // South both opens the popup and presses its button to learn, while East backs out. The first
    // round cancels, so the second starts from the same state and shows that the cancel spent and
    // taught nothing.
    PressButton(PadButton::South);
    ASSERT_TRUE(Popup()->IsShown());
    PressButton(PadButton::East);
    EXPECT_FALSE(Popup()->IsShown()) << "Back presses the cancel button";
    EXPECT_TRUE(Window()->IsShown()) << "and only closes the popup";
    EXPECT_FALSE(Knows("woodworking"));

    // No direction is pressed between the rounds: the popup opens again only if the focus came
    // back to woodworking's card.
    PressButton(PadButton::South);
    ASSERT_TRUE(Popup()->IsShown());
    PressButton(PadButton::South);
    EXPECT_FALSE(Popup()->IsShown());
    EXPECT_TRUE(Knows("woodworking"));
    EXPECT_EQ(Points("tech_red"), 7);
    EXPECT_TRUE(FindShown("joinery(Available)")) << "its child opens";
    EXPECT_TRUE(FindShown("ActiveLines/Item")) << "and the line to it lights up";
    // With the lit line in sight and no unlit one left, the line has changed its state and is not
    // drawn in both.
    EXPECT_FALSE(FindShown("InactiveLines/Item"));
}

TEST_F(TechTreePlayTest, AReputationTechLearnsItselfOnceAPurchaseOrATabFindsItsReputationReached) {
    StartNewGameAndLiftTheFade();
    // Exactly masonry's price. The zero at the end therefore also shows that the reputation tech,
    // learnt along with it, took no points.
    Progression::Player()->SetRes("tech_red", 3);
    Progression::Player()->AddNPCRep("village_REP", 9);
    OpenTheTechPage();
    EXPECT_TRUE(FindShown("good_neighbour(Available)")) << "nine of the ten it needs";
    Click("good_neighbour(Available)");
    EXPECT_FALSE(Popup()->IsShown()) << "a reputation tech cannot be bought";

    // Brings the reputation from 9 to the 10 needed while the page is open. The number alone
    // teaches nothing; the tech follows when masonry is bought.
    Progression::Player()->AddNPCRep("village_REP", 1);
    EXPECT_FALSE(Knows("good_neighbour")) << "nothing on the page happened yet";
    Click("masonry(Available)");
    Click("Buttons/Button0/MouseFace");
    EXPECT_TRUE(Knows("masonry"));
    EXPECT_TRUE(Knows("good_neighbour")) << "the purchase looks at the reputation techs again";
    EXPECT_TRUE(FindShown("good_neighbour(Unlocked)"));
    EXPECT_EQ(Points("tech_red"), 0);
}

TEST_F(TechTreePlayTest, ThePopupTellsWhyATechCannotBeLearntYetAndShowsNoPriceOnceLearnt) {
    StartNewGameAndLiftTheFade();
    // Four times woodworking's price of five, so points do not stand in the way when it is bought
    // below.
    Progression::Player()->SetRes("tech_red", 20);
    OpenTheTechPage();

    Click("joinery(Visible)");
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupLabel("Bottom")->Text(), MireLocBase::L("tech_not_all_techs_unlocked"));
    EXPECT_FALSE(PopupButton(0)->Interactable()) << "its parent is not learnt";
    // The pad is there only for this stretch, to press South on a button that cannot be pressed
    // and then East to leave. It goes again before the mouse and the keyboard take over.
    ConnectPad();
    PressButton(PadButton::South);
    EXPECT_TRUE(Popup()->IsShown()) << "Select does nothing while the button cannot be pressed";
    Screenshot("tech-popup-locked");
    PressButton(PadButton::East);
    DisconnectPad();
    RunFor(0.1f);

    Click("woodworking(Available)");
    // The Bottom line carries the reason why a tech cannot be learnt. Woodworking has no such
    // reason here, so the line has to be absent and not merely different.
    EXPECT_FALSE(FindShown("Content/Bottom"));
    Click("Buttons/Button0/MouseFace");
    // The purchase renamed the card, so it has to be clicked under its new state. Its popup has
    // one button left, where a tech still to be learnt offers a second one to cancel.
    Click("woodworking(Unlocked)");
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_FALSE(FindShown("Content/Price")) << "a learnt tech costs nothing more";
    EXPECT_EQ(Popup()->ActiveButtons().Count(), 1);
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Popup()->IsShown()) << "Escape leaves a learnt tech's popup, which has only its OK";
    EXPECT_TRUE(Window()->IsShown()) << "and the tech page stays open under it";
}

// A tech that wants more of a colour than the keeper has says where that colour is got: Crop lore's blue comes from
// the improved well, and a keeper with the blue sees no such line.
TEST_F(TechTreePlayTest, ThePopupOfATechShortOfAColourSaysWhereThatColourComesFrom) {
    StartNewGameAndLiftTheFade();
    // Crop Lore is brought to Available in steps: its tab is opened, it and sowing before it are
    // revealed, and sowing is learnt. Without the last step the popup would give the unlearnt
    // forebear as its reason and not the missing colour.
    Progression::Knowledge()->UnlockTechTab(TechTreeTab::Farming);
    Progression::Knowledge()->RevealTech("sowing");
    Progression::Knowledge()->RevealTech("crop_lore");
    Tech("sowing")->Unlock(false);
    // Green is provided and blue is not, so blue is the colour the popup has to name.
    Progression::Player()->SetRes("tech_green", 7);
    OpenTheTechPage();
    Page()->DisplayTab(TechTreeTab::Farming, "crop_lore");
    RunFor(0.2f);
    Click("crop_lore(Available)");
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_EQ(PopupLabel("Bottom")->Text(), MireLocBase::L("tech_blue_source"));
    EXPECT_FALSE(PopupButton(0)->Interactable());
    Screenshot("tech-popup-short-of-blue");
    PressKey(KeyCode::Escape);
    RunFor(0.1f);

    // The five blue points join the seven green ones already there. The popup was closed before
    // the change and is opened anew, so what it shows is worked out from the new points.
    Progression::Player()->SetRes("tech_blue", 5);
    Click("crop_lore(Available)");
    ASSERT_TRUE(Popup()->IsShown());
    EXPECT_FALSE(FindShown("Content/Bottom")) << "enough of every colour";
    EXPECT_TRUE(PopupButton(0)->Interactable());
}

TEST_F(TechTreePlayTest, APopupShowsAsManyRewardsAsItHasChipsFor) {
    StartNewGameAndLiftTheFade();
    // A reference into the loaded definition and not a copy, so the rewards added here are the
    // ones the page shows. They have to be in place before it opens. The list is filled up by
    // repeating its first entry, which needs at least one to be there.
    List<Ref<LinkedEntityWidgetData>>& rewards = Tech("woodworking")->linkedEntityWidgetDatas;
    while (rewards.Count() < 7) rewards.Add(rewards.First());
    OpenTheTechPage();
    Click("woodworking(Available)/Face/Rewards/Reward");
    ASSERT_TRUE(Popup()->IsShown()) << "a reward opens its tech like the node";
    // Chips are numbered from zero, so Chip5 is the sixth, while the list holds at least seven
    // rewards. The second button, checked next, shows that the popup was still filled to its end.
    EXPECT_TRUE(FindShown("Chips/Chip5"));
    EXPECT_TRUE(FindShown("Buttons/Button1/MouseFace")) << "the popup is drawn whole";
    Click("Buttons/Button1/MouseFace");
    EXPECT_FALSE(Popup()->IsShown());
}

// The shipped balance has techs in the Building, Farming and Anatomy tabs: the others, with nothing to learn, are not
// offered, and neither is a tab that knowledge keeps locked.
TEST_F(TechTreePlayTest, TheSubTabKeysSkipLockedAndEmptyTabsAndNeitherHasAButton) {
    StartNewGameAndLiftTheFade();
    // Farming has techs, so only this lock keeps it out; the other three tabs looked for below are
    // missing because they are empty.
    Progression::Knowledge()->LockTechTab(TechTreeTab::Farming);
    OpenTheTechPage();
    for (const char* tab : {"tech_tab_Farming", "tech_tab_Metallurgy", "tech_tab_Theology", "tech_tab_Cooking"}) {
        EXPECT_FALSE(FindShown(tab)) << tab;
    }
    EXPECT_TRUE(FindShown("tech_tab_Anatomy"));

    // V goes forward and C back. With Farming skipped the order is Building, Anatomy: V reaches
    // Anatomy, C returns to Building, and C once more wraps round to Anatomy.
    PressKey(KeyCode::V);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Anatomy);
    PressKey(KeyCode::C);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Building);
    PressKey(KeyCode::C);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Anatomy) << "wrapping round from the first tab";

    Click("tech_tab_Building");
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Building);
    // Unlocked while the page is open: the next V from Building already stops at Farming, which it
    // passed over before.
    Progression::Knowledge()->UnlockTechTab(TechTreeTab::Farming);
    PressKey(KeyCode::V);
    EXPECT_EQ(Page()->CurrentTab(), TechTreeTab::Farming);
    EXPECT_TRUE(FindShown("digging(Unlocked)")) << "known from the start";
    EXPECT_TRUE(FindShown("sowing(Hidden)"));
    Screenshot("tech-tree-farming");

    // The position runs from 0 at the left end to 1 at the right, so more than 0.5 means the right
    // half. An empty tech id asks for no card, and the list goes back to 0.
    Page()->DisplayTab(TechTreeTab::Farming, "crop_lore");
    EXPECT_GT(Page()->ScrollList()->HorizontalNormalizedPosition(), 0.5f) << "scrolled to the tech asked for";
    Page()->DisplayTab(TechTreeTab::Farming, {});
    EXPECT_EQ(Page()->ScrollList()->HorizontalNormalizedPosition(), 0) << "back at the left end";
}

// On every tab of the shipped balance the arrows light every card the tab shows, hidden ones too, starting from the
// first key; Return on a common card asks its popup, which for a hidden tech says only what brings it to light.
TEST_F(TechTreePlayTest, TheArrowsReachEveryCardOfEveryTabAndReturnAsksIt) {
    StartNewGameAndLiftTheFade();
    OpenTheTechPage();
    const std::string told = MireLocBase::L("tech_revealed_by_quest", MireLocBase::L("mend_the_cart"));
    for (const TechTreeTab tab : {TechTreeTab::Building, TechTreeTab::Farming, TechTreeTab::Anatomy}) {
        while (Page()->CurrentTab() != tab) PressKey(KeyCode::V);
        RunFor(0.2f);
        SCOPED_TRACE(Format("{0}", tab));
        // Filled with the techs lit on this tab only; a card passed twice counts once.
        std::set<std::string> reached;
        // Up to the top row, then along each row and down to the next, as a player combs a grid.
        for (int press = 0; press < 3; ++press) PressKey(KeyCode::UpArrow);
        // Four presses to the right reach the end of a row of up to five cards from any of them,
        // and four to the left then cross it whole. A wider or deeper tree needs higher counts
        // here.
        for (int row = 0; row < 3; ++row) {
            for (const KeyCode along : {KeyCode::RightArrow, KeyCode::LeftArrow}) {
                for (int press = 0; press < 4; ++press) {
                    PressKey(along);
                    RunFor(0.1f);
                    if (!LitTech().empty()) reached.insert(LitTech());
                }
            }
            PressKey(KeyCode::DownArrow);
            RunFor(0.1f);
            // The card on which Down lands is noted before the next row is walked, as the first
            // press to the right leaves it.
            if (!LitTech().empty()) reached.insert(LitTech());
        }
        // Compared with the definitions and not with the cards found, so a tech that has no card
        // on its tab fails too.
        for (const Ref<TechDef>& tech : GameBalance::Me()->techDefs) {
            if (tech->tab == tab) EXPECT_TRUE(reached.contains(tech->id)) << tech->id << " never lit";
        }
    }

    // Crop Lore, the hidden card at the right end of the farming row, by the keys alone.
    while (Page()->CurrentTab() != TechTreeTab::Farming) PressKey(KeyCode::V);
    // The limit of four presses ends the search if the card cannot be reached, and the ASSERT
    // after it then names the tech that was lit instead.
    for (int press = 0; press < 4 && LitTech() != "crop_lore"; ++press) {
        PressKey(KeyCode::RightArrow);
        RunFor(0.1f);
    }
    ASSERT_EQ(LitTech(), "crop_lore");
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    ASSERT_TRUE(Popup()->IsShown()) << "Return asks a hidden card too";
    EXPECT_EQ(PopupLabel("Top")->Text(), told);
    const List<Ref<TextLabel>> popupTexts = Popup()->GetComponentsInChildren<TextLabel>();
    // Compares whole texts: a label that holds the searched text inside a longer sentence does not
    // count.
    const auto saysInThePopup = [&](const std::string& text) {
        return popupTexts.Any([&](const Ref<TextLabel>& label) { return label->Text() == text; });
    };
    EXPECT_TRUE(saysInThePopup(MireLocBase::L("tech_hidden_header")));
    EXPECT_FALSE(saysInThePopup(MireLocBase::L("crop_lore"))) << "its name stays hidden";
    EXPECT_FALSE(FindShown("Content/Price")) << "and so does its price";
    EXPECT_FALSE(FindShown("Chips/Chip0")) << "and what it brings";
    EXPECT_EQ(Popup()->ActiveButtons().Count(), 1);
    Screenshot("tech-popup-hidden");
    // The same key that opened the popup presses its only button. Closing it this way must teach
    // nothing, which the last check makes sure of.
    PressKey(KeyCode::Return);
    RunFor(0.2f);
    EXPECT_FALSE(Popup()->IsShown()) << "the lit OK closes it";
    EXPECT_FALSE(Knows("crop_lore"));
}

struct TechScreen {
    const char* language;
    int width;
    int height;
};

// GoogleTest finds this through the namespace of TechScreen, so it has to stay beside the struct.
// A case then reads "de 800x600" in the output and not as the bytes of the struct.
void PrintTo(const TechScreen& screen, std::ostream* out) {
    *out << screen.language << " " << screen.width << "x" << screen.height;
}

// Takes over the helpers of TechTreePlayTest and adds the limits for the measuring; the language
// and the size of a run come from GetParam().
class TechTreeScreenTest : public TechTreePlayTest, public testing::WithParamInterface<TechScreen> {
protected:
    // A tooltip read as its card's stands within this share of the screen's height of the card.
    static constexpr float NEAR_ITS_CARD = 0.05f;

    // The small Village card, between three cards, has no room by it that leaves their names readable at either
    // screen, not even wider and shorter: there its tooltip stands by its card over as little of them as it can.
    static bool HasRoomByItsCardClearOfNames(const std::string& techId) { return techId != "good_neighbour"; }
};

// The names of the cards in sight, but the one of the card lit.
List<Ref<RectTransform>> OtherCardsNamesWithin(const Ref<TechTreePageWidget>& page, const Rect& window,
                                               const Ref<SceneObject>& litCard) {
    List<Ref<RectTransform>> names;
    for (const Ref<TechTreeElementWidget>& card : page->GetComponentsInChildren<TechTreeElementWidget>()) {
        if (!card->GetSceneObject()->IsActiveInHierarchy()) continue;
        // The lit item may be the card itself or an object above it, so both are compared;
        // otherwise the lit card's own name would count among the others.
        if (card->GetSceneObject() == litCard || card->GetTransform()->IsChildOf(litCard->GetTransform())) continue;
        const Ref<Transform> name = card->GetTransform()->Find("Face/Name");
        if (!name || !name->GetSceneObject()->IsActiveInHierarchy()) continue;
        if (name->GetComponent<TextLabel>()->Text().empty()) continue;
        const Ref<RectTransform> area = RectTransform::Of(name->GetSceneObject());
        // Decided by the centre of the name: one scrolled mostly out of the window is left out,
        // while one cut a little at the edge still has to stay readable.
        if (window.Contains(area->WorldRect().Center())) names.Add(area);
    }
    return names;
}

// In German the tooltips are tall. Each lit card's tooltip stays on the screen, off the window's foot and off the card
// it explains, and stands by that card, at the smallest screen as at the usual one; it leaves the names of the other
// cards readable wherever there is room for that by its card.
TEST_P(TechTreeScreenTest, EachLitCardsTooltipStandsByItsCardOffItsFoot) {
    // Set before the game starts and the window opens, so the tooltips are measured with the texts
    // of this language.
    GameSettings::Instance()->language = GetParam().language;
    ModsBootstrap::ReloadMods(false);
    StartNewGameAndLiftTheFade();
    // The size is applied before the page opens and before the foot and the frame are measured, as
    // the rectangles taken below are reused for the whole walk.
    ApplyScreenSize(GetParam().width, GetParam().height);
    Progression::Player()->SetNPCRep("village_REP", 5);
    OpenTheTechPage();
    const Ref<MireButtonTipsStr> foot = Window()->ButtonTips();
    // Without text in the foot, the overlap check below could pass without testing anything.
    ASSERT_TRUE(foot && !foot->IsEmpty());
    const Rect footRect = RectTransform::Of(foot->GetSceneObject())->WorldRect();
    // Inside the frame's gilt border, 13 pixels of its picture wide at the sides and the bottom.
    const Ref<RectTransform> frameRect = RectTransform::Of(FindShown("Frame/TabsRow")->GetTransform()->Parent());
    // Takes the 13 from the frame's own units into those of WorldRect: at a scale of 0.5 it
    // becomes 6.5.
    const float border = frameRect->TransformVector({13, 0, 0}).x;
    const Rect whole = frameRect->WorldRect();
    // Min moves in by the border on both axes and Max on x only, so the top keeps its height: with
    // a border of 10, a frame from (0, 0) to (400, 300) becomes (10, 10) to (390, 300). The half
    // added afterwards is slack for names right at the edge.
    const Rect frame =
        Rect::FromMinMax(whole.Min() + Vector2(border, border), whole.Max() - Vector2(border, 0)).Expanded(0.5f);
    // Stops without a card or a tooltip are skipped in the walk, so this count is what keeps the
    // test from passing with nothing measured.
    int tooltipsSeen = 0;
    for (const TechTreeTab tab : {TechTreeTab::Building, TechTreeTab::Farming, TechTreeTab::Anatomy}) {
        while (Page()->CurrentTab() != tab) PressKey(KeyCode::V);
        RunFor(0.2f);
        for (int press = 0; press < 3; ++press) PressKey(KeyCode::UpArrow);
        for (int row = 0; row < 3; ++row) {
            for (const KeyCode along : {KeyCode::RightArrow, KeyCode::LeftArrow}) {
                for (int press = 0; press < 4; ++press) {
                    PressKey(along);
                    RunFor(0.2f);
                    if (LitTech().empty() || ShownTooltipTexts().IsEmpty()) continue;
                    ++tooltipsSeen;
                    const Rect tooltip = ShownTooltip();
                    EXPECT_FALSE(tooltip.Overlaps(footRect)) << LitTech() << "'s tooltip at " << tooltip.ToString()
                                                             << ", the foot at " << footRect.ToString();
                    EXPECT_TRUE(tooltip.XMin() >= 0 && tooltip.XMax() <= Screen::Width() && tooltip.YMin() >= 0 &&
                                tooltip.YMax() <= Screen::Height())
                        << LitTech() << "'s tooltip at " << tooltip.ToString() << " leaves the screen";
                    const Ref<GamepadNavigationItem> lit = Window()->GetGamepadNavigationController()->FocusedItem();
                    // Measured from the item that has the focus, since the tooltip here follows
                    // the keys and not the pointer.
                    const Rect card = RectTransform::Of(lit->GetSceneObject())->WorldRect();
                    EXPECT_FALSE(tooltip.Overlaps(card)) << LitTech() << "'s tooltip at " << tooltip.ToString()
                                                         << " covers its card at " << card.ToString();
                    EXPECT_TRUE(TooltipPointsAtAndLeavesInSight(card)) << LitTech();
                    // A twentieth of the height: 30 pixels on a screen 600 high, 36 on one 720
                    // high.
                    EXPECT_LE(GapBetween(tooltip, card), NEAR_ITS_CARD * Screen::Height())
                        << LitTech() << "'s tooltip at " << tooltip.ToString() << " stands away from its card at "
                        << card.ToString();
                    // For the Village card the list is empty and the loop below checks nothing;
                    // the screen, the foot, the card and the distance are still checked for it.
                    const List<Ref<RectTransform>> names =
                        HasRoomByItsCardClearOfNames(LitTech())
                            ? OtherCardsNamesWithin(Page(), frame, lit->GetSceneObject())
                            : List<Ref<RectTransform>>{};
                    for (const Ref<RectTransform>& name : names) {
                        EXPECT_FALSE(tooltip.Overlaps(name->WorldRect()))
                            << LitTech() << "'s tooltip at " << tooltip.ToString() << " covers the name \""
                            << name->GetComponent<TextLabel>()->Text() << "\" at " << name->WorldRect().ToString();
                    }
                    // The name carries the case, as in "tech-card-tooltip-joinery-de-800x600", so
                    // the four runs do not write over each other's pictures.
                    if (LitTech() == "good_neighbour" || LitTech() == "joinery" || LitTech() == "dissection")
                        Screenshot(Format("tech-card-tooltip-{0}-{1}-{2}x{3}", LitTech(), GetParam().language,
                                          GetParam().width, GetParam().height));
                }
            }
            PressKey(KeyCode::DownArrow);
        }
    }
    EXPECT_GT(tooltipsSeen, 0) << "the lit cards show their tooltips";
    // The settings instance is shared beyond this test, so the language is put back for whatever
    // runs next.
    GameSettings::Instance()->language = "en";
}

INSTANTIATE_TEST_SUITE_P(Screens, TechTreeScreenTest,
                         testing::Values(TechScreen{"de", 800, 600}, TechScreen{"en", 800, 600},
                                         TechScreen{"de", 1280, 720}, TechScreen{"en", 1280, 720}));

// A tech still hidden names the quest that brings it to light, and so does the blue one beyond it, which that quest
// reveals with its forebear.
TEST_F(TechTreePlayTest, AHiddenTechNamesTheQuestThatBringsItToLight) {
    StartNewGameAndLiftTheFade();
    OpenTheTechPage();
    // Sowing is read with the tab at its left end. Crop Lore stands further right, so the tab is
    // scrolled to it before its label is looked up.
    Page()->DisplayTab(TechTreeTab::Farming, {});
    RunFor(0.2f);
    const std::string told = MireLocBase::L("tech_revealed_by_quest", MireLocBase::L("mend_the_cart"));
    EXPECT_EQ(Shown<TextLabel>("sowing(Hidden)/Face/Hidden/Reveal")->Text(), told);
    Page()->DisplayTab(TechTreeTab::Farming, "crop_lore");
    RunFor(0.2f);
    EXPECT_EQ(Shown<TextLabel>("crop_lore(Hidden)/Face/Hidden/Reveal")->Text(), told);
    Screenshot("tech-tree-hidden-told");

    // The tab is displayed again after the reveal, so the card is looked for in its new state,
    // Visible in place of Hidden.
    Progression::Knowledge()->RevealTech("sowing");
    Page()->DisplayTab(TechTreeTab::Farming, {});
    RunFor(0.2f);
    EXPECT_FALSE(FindShown("sowing(Visible)/Face/Hidden/Reveal")) << "a revealed tech shows its price instead";
}

}  // namespace
}  // namespace hollowmere
