/*
 * Calls the notificator's Handle and Show methods and checks which panels are displayed
 * afterwards. Shown() returns a reference to the notificator's own list, so it follows each panel
 * that appears or leaves, and a test that needs a stable view copies it. Between the calls RunFor
 * lets time pass, which is how merging, waiting and leaving become visible. The silent flag is
 * static and outlives a test, so the fixture resets it at the end.
 */
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/notifications/UIItemNotifications.h"
#include "game/ui/hud/notifications/UIMoneyChangedNotification.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/hud/notifications/UIUnlockNotifications.h"
#include "support/game/WindowTest.h"

namespace hollowmere {
namespace {

class NotificatorTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GameBalance::LoadGameBalance();
        notificator = UINotificator::Instance();
    }

    void TearDown() override {
        // Without this reset, a test that sets the flag would silence the notificator for the
        // tests that run after it in the same process.
        UINotificator::isSilent = false;
        WindowTest::TearDown();
    }

    const List<Ref<UIBaseNotification>>& Shown() const { return notificator->DisplayingItems(); }

    // Gives an empty text when the count label is inactive, so a hidden count can be told from a
    // shown "+1". The panel must have a child named "Count" with a TextLabel.
    static std::string CountText(const Ref<UIBaseNotification>& panel) {
        const Ref<TextLabel> count = panel->GetTransform()->Find("Count")->GetComponent<TextLabel>();
        return count->GetSceneObject()->IsActiveSelf() ? count->Text() : "";
    }

    Ref<UINotificator> notificator;
};

TEST_F(NotificatorTest, PickUpsOfOneItemAddUpInOnePanelThatWaitsAgain) {
    notificator->HandleAddItems({New<Item>("wood", 1)});
    ASSERT_EQ(Shown().Count(), 1);
    EXPECT_EQ(CountText(Shown()[0]), "") << "a single piece shows no count";
    RunFor(3);
    // One call can both merge and add: the wood already shown gives 1 + 3 + 1 = 5, while the plank
    // opens a second panel.
    notificator->HandleAddItems({New<Item>("wood", 3), New<Item>("plank", 1), New<Item>("wood", 1)});
    ASSERT_EQ(Shown().Count(), 2);
    EXPECT_EQ(CountText(Shown()[0]), "+5");
    // By now 3 + 2 = 5 seconds have passed since the first wood but only 2 since the merge, which
    // tells a restarted wait from one that kept running.
    RunFor(2);
    EXPECT_EQ(Shown().Count(), 2) << "the merge restarted the wood panel's time";
    // The expected error is announced before the call that logs it. A null item is reported and
    // adds no panel.
    log.ExpectError("error item is null");
    notificator->HandleAddItems({nullptr});
    EXPECT_EQ(Shown().Count(), 2);
}

TEST_F(NotificatorTest, ACompletedInspirationIsShownByItsName) {
    notificator->HandleInspiration("lumberjack_1");
    ASSERT_EQ(Shown().Count(), 1);
    // The name is read from the loaded language instead of being written out, so the test does not
    // depend on which language is current.
    const std::string name = MireLocBase::L("lumberjack_1");
    EXPECT_TRUE(Shown()[0]->GetComponentsInChildren<TextLabel>().Any([&](const Ref<TextLabel>& label) {
        return label->Text() == name;
    })) << name;
}

TEST_F(NotificatorTest, MoneyChangesMergeIntoTheirSum) {
    notificator->HandleMoneyChanged(50.9f);
    notificator->HandleMoneyChanged(-80);
    // The expected -30 is 50 - 80, with the fraction of the first amount dropped. Truncating the
    // raw sum of -29.1 would give -29 instead.
    ASSERT_EQ(Shown().Count(), 1);
    EXPECT_EQ(As<UIMoneyChangedNotification>(Shown()[0])->DisplayingCount(), -30);
}

TEST_F(NotificatorTest, TheOneTimeTextShowsAgainOnlyAfterItsPanelIsGone) {
    notificator->HandleInventoryFull();
    notificator->HandleInventoryFull();
    ASSERT_EQ(Shown().Count(), 1);
    EXPECT_EQ(As<UISimpleTextNotification>(Shown()[0])->LocalizationKey(), "inventory_is_full");
    // After 4.1 seconds the panel has left, and the same call works again: the block lasts as long
    // as the panel, not as long as the game.
    RunFor(4.1f);
    EXPECT_TRUE(Shown().IsEmpty());
    notificator->HandleInventoryFull();
    EXPECT_EQ(Shown().Count(), 1);
}

TEST_F(NotificatorTest, SilenceStopsTheGamesReportsButNotTheScripts) {
    UINotificator::isSilent = true;
    notificator->HandleAddItems({New<Item>("wood", 2)});
    notificator->HandleMoneyChanged(10);
    notificator->HandleTechRevealed("wood_basic");
    notificator->HandleTechUnlocked("wood_basic", false);
    notificator->HandleTechRepUnlocked("stone_basic");
    notificator->HandleTalentLevelUpRevealed("any");
    notificator->HandleInventoryFull();
    EXPECT_TRUE(Shown().IsEmpty());

    // Both calls use the same text key and still give two panels, so neither the flag nor a
    // matching key holds them back.
    notificator->ShowSimpleTextNotification("inventory_is_full");
    notificator->ShowSimpleTextWithIconNotification("inventory_is_full", "energy");
    EXPECT_EQ(Shown().Count(), 2);
}

TEST_F(NotificatorTest, ASilentUnlockShowsNothingAndARevealShowsTheRevealedPanel) {
    // The second argument silences this one unlock, although isSilent is false here.
    notificator->HandleTechUnlocked("wood_basic", true);
    EXPECT_TRUE(Shown().IsEmpty());
    notificator->HandleTechRevealed("wood_basic");
    ASSERT_EQ(Shown().Count(), 1);
    EXPECT_FALSE(As<UITechRevealedNotification>(Shown()[0])->IsTechUnlocked());
}

// A tech's panel wraps its caption and the tech's name into one text: they must not read as one phrase.
TEST_F(NotificatorTest, ATechsPanelSetsItsNameApartFromItsCaptionInEveryLanguage) {
    // The language is shared by the whole process, so the current one is kept here and loaded
    // again at the end.
    const std::string wasShownIn = MireLocBase::CurrentLang();
    for (const char* language : {"de", "en"}) {
        MireLocBase::LoadLanguageResource(language);
        notificator->HandleTechRevealed("wood_basic");
        notificator->HandleTechUnlocked("wood_basic", false);
        notificator->HandleTechRepUnlocked("stone_basic");
        int techPanels = 0;
        // The loop walks a copy because HideNotification takes panels off the live list. Hiding
        // each one also leaves the list clear for the next language.
        for (const Ref<UIBaseNotification>& panel : List<Ref<UIBaseNotification>>(Shown())) {
            const Ref<UITechNotification> tech = As<UITechNotification>(panel);
            notificator->HideNotification(panel);
            if (!tech) continue;
            ++techPanels;
            const std::string name = MireLocBase::L(tech->TechId());
            const List<Ref<TextLabel>> labels = panel->GetComponentsInChildren<TextLabel>();
            // The search asks only that the text ends with the name, so a label reading "caption
            // name" is found here and then fails the stricter check for ": " below.
            const Ref<TextLabel> named =
                labels.Find([&](const Ref<TextLabel>& label) { return label->Text().ends_with(name); });
            ASSERT_TRUE(named) << language << ": the panel names " << name;
            EXPECT_TRUE(named->Text().ends_with(": " + name)) << language << ": " << named->Text();
        }
        // Guards against a loop that passes because it met no tech panel at all.
        EXPECT_GE(techPanels, 3) << language;
    }
    MireLocBase::LoadLanguageResource(wasShownIn);
}

TEST_F(NotificatorTest, PanelsStackNewestFirstAndCloseTheGapWhenOneLeaves) {
    // The half-second steps give each panel its own age, so that they would leave at different
    // times.
    for (const char* id : {"wood", "plank", "faith", "bones", "brain"}) {
        notificator->HandleAddItems({New<Item>(id, 1)});
        RunFor(0.5f);
    }
    // A copy in display order, oldest first. Its indices keep their meaning after the live list
    // has shrunk: 0 wood, 1 plank, 2 faith, 3 bones, 4 brain.
    const List<Ref<UIBaseNotification>> panels = Shown();
    RunFor(0.3f);
    const auto heightOf = [](const Ref<UIBaseNotification>& panel) {
        return panel->GetRectTransform()->LocalPosition().y;
    };
    // An older panel has to sit lower than the next newer one.
    for (int i = 0; i + 1 < panels.Count(); ++i) EXPECT_LT(heightOf(panels[i]), heightOf(panels[i + 1])) << i;
    Screenshot("notifications");

    Time::SetTimeScale(0);
    RunFor(5);
    EXPECT_EQ(Shown().Count(), 5) << "panels wait while the game's time stands";
    Time::SetTimeScale(1);

    // The merge restarts plank, bones and brain. After 2.8 more seconds wood is 5.6 seconds old
    // and faith 4.6, so these two are gone, while the renewed three still wait.
    notificator->HandleAddItems({New<Item>("plank", 1), New<Item>("bones", 1), New<Item>("brain", 1)});
    RunFor(2.8f);
    EXPECT_EQ(Shown(), (List<Ref<UIBaseNotification>>{panels[1], panels[3], panels[4]}));
    RunFor(0.3f);
    // Bones and brain were neighbours from the start, so their distance serves as the measure.
    // Faith stood between plank and bones, and once it has left they must be just as close.
    const float gap = heightOf(panels[4]) - heightOf(panels[3]);
    EXPECT_FLOAT_EQ(heightOf(panels[3]) - heightOf(panels[1]), gap) << "the gaps are closed";
}

}  // namespace
}  // namespace hollowmere
