/*
 * Checks the alchemy folio at two levels: its data, filled from the world's "alchemy_folio" object
 * or handed made-up ingredients, and its window, opened by walking the player to the stand and
 * pressing E. Both depend on the shared knowledge state, so a test studies an item first and only
 * then fills a new folio or opens the window. Key and pad presses are followed by a short run of
 * game time before the window is read.
 */
#include "engine/input/KeyCode.h"
#include "engine/input/Pad.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TechDef.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIAlchemyFolioWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/WindowParts.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

using Tab = AlchemyFormulaTab;
using Folio = UIAlchemyFolioWindowData;

// Keeps no state of its own: the helpers fetch the window, the knowledge and the world data anew
// at each call, so a test may close and reopen the folio between checks.
class AlchemyFolioPlayTest : public YardPlayTest {
protected:
    static Ref<UIAlchemyFolioWindow> Window() { return MireUI::GetWindow<UIAlchemyFolioWindow>(); }
    static Ref<KnowledgeSystem> Knowledge() { return Progression::Knowledge(); }

    // Completes the item's survey straight in the knowledge, with no work at a station. The survey
    // is looked up by item id and may come back null, so pass only items that have one.
    static void Study(const std::string& itemId) {
        Knowledge()->CompleteOneTimeCraft(GameBalance::GetSurveyDefForItemOrNull(itemId));
    }

    static Ref<Folio> FreshFolio() {
        const Ref<Folio> folio = New<Folio>();
        folio->FillFromGaveSave(MainGame::GetWorldData()->GetWgoData("alchemy_folio"));
        return folio;
    }

    // Gives the ids in page order, so comparing the result checks the order of a page as well as
    // what is on it.
    static List<std::string> IdsOn(const Ref<Folio>& folio, Tab tab) {
        return folio->RuneItems.GetOrDefault(tab).Map([](const Ref<ItemDef>& item) { return item->id; });
    }

    // Builds a definition in memory without adding it to the balance data, so it suits calls that
    // take the definition itself, such as CompareRuneItems. The counts become text because the
    // rune fields hold expressions.
    static Ref<ItemDef> Ingredient(std::string id, int red, int green, int blue) {
        const Ref<ItemDef> item = New<ItemDef>();
        item->id = std::move(id);
        item->runesRed = New<MireExpression>(std::to_string(red));
        item->runesGreen = New<MireExpression>(std::to_string(green));
        item->runesBlue = New<MireExpression>(std::to_string(blue));
        return item;
    }

    // The lectern stands behind a garden bed, and is walked up to from the west.
    void ReadTheFolio() {
        // Starting from a fixed spot lets a test read the folio a second time, wherever the first
        // reading left the player.
        PlacePlayer("RuinedTemple", {2.2f, 0, -5.9f}, "outdoor");
        RunFor(0.5f);
        WalkUpFromTheWest(ViewOf("alchemy_folio"));
        PressKey(KeyCode::E);
        RunFor(0.4f);
    }
};

// The calming potion's formula comes with the tech that teaches it.
TEST_F(AlchemyFolioPlayTest, AHiddenFormulaIsListedOnceUnlockedAndStudiedIngredientsFillTheirRunePages) {
    Ref<Folio> folio = FreshFolio();
    EXPECT_TRUE(folio->HasTab(Tab::Simple)) << "the energy potion is known from the start";
    EXPECT_FALSE(folio->HasTab(Tab::Medium)) << "the calming potion is hidden";
    EXPECT_TRUE(folio->RuneItems.IsEmpty()) << "nothing studied yet";

    GameBalance::Me()->GetDataOrNull<TechDef>("soothing_draughts")->Unlock(true);
    Study("red_mushroom");
    Study("water");
    // The earlier folio was filled before the unlock and the studies, so a new one is filled
    // instead of reading the old one again.
    folio = FreshFolio();
    EXPECT_TRUE(folio->HasTab(Tab::Medium));
    EXPECT_EQ(IdsOn(folio, Tab::RedRune), List<std::string>{"red_mushroom"});
    EXPECT_EQ(IdsOn(folio, Tab::BlueRune), List<std::string>{"water"});
    EXPECT_FALSE(folio->HasTab(Tab::GreenRune)) << "the marsh herb is not studied";

    // Only this study separates the missing green page above from the filled one below.
    Study("marsh_herb");
    EXPECT_EQ(IdsOn(FreshFolio(), Tab::GreenRune), List<std::string>{"marsh_herb"});
}

TEST_F(AlchemyFolioPlayTest, PureIngredientsComeFirstAndTwoColoursFollowTheirOtherColour) {
    const Ref<ItemDef> pure2 = Ingredient("b_pure", 2, 0, 0);
    const Ref<ItemDef> pure1 = Ingredient("a_pure", 1, 0, 0);
    const Ref<ItemDef> redGreen = Ingredient("red_green", 1, 1, 0);
    const Ref<ItemDef> redBlue = Ingredient("red_blue", 1, 0, 1);
    // The exact reverse of the expected order, so a sort that moved nothing would fail.
    List<Ref<ItemDef>> items{redBlue, redGreen, pure2, pure1};
    items.Sort(
        [](const Ref<ItemDef>& a, const Ref<ItemDef>& b) { return Folio::CompareRuneItems(a, b, Tab::RedRune); });
    // On the red page a_pure (1 red) and b_pure (2 red) lead for having no other colour; red_green
    // then precedes red_blue, as green ranks before blue.
    EXPECT_EQ(items.Map([](const Ref<ItemDef>& item) { return item->id; }),
              (List<std::string>{"a_pure", "b_pure", "red_green", "red_blue"}));
    EXPECT_EQ(Folio::GetSecondaryRuneOrder({0, 1, 1}, Tab::BlueRune), 1) << "on the blue page, green ranks the pair";
    // Counts are given as red, green, blue, so green picks the 2 out of {3, 2, 1}.
    EXPECT_EQ(Folio::GetSelectedRuneCount({3, 2, 1}, Tab::GreenRune), 2);
    EXPECT_TRUE(AlchemyFormulaTabExtensions::IsRuneTab(Tab::BlueRune));
    EXPECT_FALSE(AlchemyFormulaTabExtensions::IsRuneTab(Tab::Heroic));
}

TEST_F(AlchemyFolioPlayTest, TheStandOpensTheFolioWhoseTabsStepRoundAndWhichReturnsToThePageReadLast) {
    Study("red_mushroom");
    ReadTheFolio();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_EQ(Window()->CurrentTab(), Tab::Simple);
    EXPECT_FALSE(Window()->EmptyObject()->IsActiveSelf());
    // An assertion, because the next line reads entry 0 and must not run on an empty list.
    ASSERT_EQ(Window()->ShownEntries().Count(), 1);
    EXPECT_EQ(Window()->ShownEntries()[0]->NameLabel()->Text(), Localized("energy_potion"));
    Screenshot("alchemy-folio-formulas");

    // One studied red ingredient makes two pages, Simple and RedRune, so the second step forward
    // wraps round.
    EXPECT_TRUE(Window()->OnPressedNextTab());
    EXPECT_EQ(Window()->CurrentTab(), Tab::RedRune);
    ASSERT_EQ(Window()->ShownEntries().Count(), 1);
    EXPECT_NE(Window()->ShownEntries()[0]->RunesLabel()->Text().find("rune_r"), std::string::npos);
    Screenshot("alchemy-folio-runes");
    EXPECT_TRUE(Window()->OnPressedNextTab());
    EXPECT_EQ(Window()->CurrentTab(), Tab::Simple) << "from the last page back to the first";

    // Stepping back from Simple wraps to RedRune. Closing there matters: the folio first opens on
    // Simple, so reopening on that page would not show that the last one was remembered.
    Window()->OnPressedPrevTab();
    Window()->Close();
    RunFor(0.3f);
    ReadTheFolio();
    EXPECT_EQ(Window()->CurrentTab(), Tab::RedRune) << "the page read last";
}

// At the keyboard the foot names the keys that turn the pages while there is a page to turn to, and they turn it.
TEST_F(AlchemyFolioPlayTest, ByTheKeysTheFootNamesThePageKeysOnlyWhereThereAreOtherPages) {
    const auto names = [](GameKey key) {
        // The tips are optional; while there are none, every key counts as not named.
        const std::optional<List<MireGameKeyTip>>& tips = Window()->ButtonTips()->CachedTips();
        return tips && tips->Any([key](const MireGameKeyTip& tip) { return tip.key == key; });
    };
    ReadTheFolio();
    ASSERT_TRUE(Window()->IsShown());
    ASSERT_EQ(Window()->GetVisibleTabs().Count(), 1) << "the fresh keeper knows one page";
    EXPECT_FALSE(names(GameKey::NextTab));
    EXPECT_FALSE(names(GameKey::PrevTab));
    // Back proves that the foot has tips at all, without which the two checks above would pass for
    // want of any.
    EXPECT_TRUE(names(GameKey::Back));
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    Study("red_mushroom");
    ReadTheFolio();
    ASSERT_TRUE(Window()->IsShown());
    EXPECT_TRUE(names(GameKey::PrevTab));
    EXPECT_TRUE(names(GameKey::NextTab));
    EXPECT_TRUE(names(GameKey::Back));
    Screenshot("alchemy-folio-foot-keys");
    // With two pages a step either way lands on the other one, so X and Z are each seen to turn
    // the page, whichever way they go.
    PressKey(KeyCode::X);
    RunFor(0.2f);
    EXPECT_EQ(Window()->CurrentTab(), Tab::RedRune) << "the key named turns the page";
    PressKey(KeyCode::Z);
    RunFor(0.2f);
    EXPECT_EQ(Window()->CurrentTab(), Tab::Simple);
}

// At the keyboard the light stays on the list: the sideways keys leave the entry lit, and a page turned by its key
// lights its own first entry, which explains itself as the first entry does at opening.
TEST_F(AlchemyFolioPlayTest, ByTheKeysThePageTurnedLightsItsFirstEntryWithItsTooltip) {
    // Climbs from the focused item to the formula entry around it. The result is null when nothing
    // is focused, when the focus lies outside an entry, or when that entry is not among those now
    // shown, such as one left from another page.
    const auto litEntry = [] {
        const Ref<GamepadNavigationItem> lit = Window()->GetGamepadNavigationController()->FocusedItem();
        const Ref<UIAlchemyFormulaWidget> entry = lit ? lit->GetComponentInParent<UIAlchemyFormulaWidget>() : nullptr;
        return entry && Window()->ShownEntries().Contains(entry) ? entry : nullptr;
    };
    ReadTheFolio();
    ASSERT_TRUE(Window()->IsShown());
    ASSERT_TRUE(litEntry()) << "lit at opening";
    // Held so that the sideways presses are checked against this very widget, not just against
    // some entry being lit.
    const Ref<UIAlchemyFormulaWidget> only = litEntry();
    for (const KeyCode sideways : {KeyCode::RightArrow, KeyCode::LeftArrow}) {
        PressKey(sideways);
        RunFor(0.2f);
        EXPECT_EQ(litEntry(), only) << "no neighbour beside the entry";
    }
    PressKey(KeyCode::Escape);
    RunFor(0.3f);

    Study("red_mushroom");
    ReadTheFolio();
    ASSERT_TRUE(litEntry());
    EXPECT_FALSE(ShownTooltipTexts().IsEmpty()) << "the first entry explains itself";
    for (const KeyCode turn : {KeyCode::X, KeyCode::Z}) {
        // Read anew on each pass, since Z starts from the page that X turned to.
        const AlchemyFormulaTab before = Window()->CurrentTab();
        PressKey(turn);
        RunFor(0.3f);
        EXPECT_NE(Window()->CurrentTab(), before);
        EXPECT_TRUE(litEntry()) << "the new page's entry is lit";
        EXPECT_FALSE(ShownTooltipTexts().IsEmpty()) << "and explains itself";
        Screenshot(std::string("alchemy-folio-turned-") + (turn == KeyCode::X ? "next" : "back"));
    }
}

TEST_F(AlchemyFolioPlayTest, ThePadTurnsThePagesWithItsTabKeys) {
    Study("red_mushroom");
    ReadTheFolio();
    // The pad is connected with the window already open, so the folio must take up the new device
    // without being reopened.
    ConnectPad();
    RunFor(0.2f);
    PressButton(PadButton::RightBumper);
    RunFor(0.2f);
    EXPECT_EQ(Window()->CurrentTab(), Tab::RedRune);
    SetDrawing(Drawing::On);
    Screenshot("alchemy-folio-pad");
    // Puts drawing back to skipped once the picture is taken.
    SetDrawing(Drawing::Skipped);
}

}  // namespace
}  // namespace hollowmere
