/*
 * Checks the character window's main page against the keeper's perks: lasting perks in one list,
 * timed buffs in another below it. Each test starts a new game, waits out the loading screen,
 * gives perks through the perk data and opens the window with Tab. The widgets are then compared
 * with what was given, for their place on the page and for following later changes.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/PerkWidget.h"
#include "game/ui/windows/character/PerksWidget.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class PerksPlayTest : public GamePlayTest {
protected:
    // The list has to be on screen when it is asked for, so the tests open the window first.
    static Ref<PerksWidget> List(std::string_view path) { return FindShown(path)->GetComponent<PerksWidget>(); }

    void StartNewGameAndLiftTheFade() {
        StartNewGame();
        // The fade is lifted at once, but the loading overlay goes in its own time, so the helper
        // runs the game until it is inactive.
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }
};

// Tired and well fed at once, as a keeper is after a late supper: the lasting perks above give the buffs their room,
// and each is as wide as the page, so that its time stays inside the frame.
TEST_F(PerksPlayTest, TwoBuffsStayInsideTheWindowsFrame) {
    StartNewGameAndLiftTheFade();
    // Set before the window opens, so the page is measured at this size.
    ApplyScreenSize(1280, 720);
    const Ref<PerkSystemData> perks = Progression::Perks();
    perks->AddPerk("diligent");
    perks->AddPerk("well_fed");
    perks->AddPerk("lack_of_sleep_debuff");
    PressKey(KeyCode::Tab);
    RunFor(0.5f);
    const Ref<PerksWidget> buffs = List("Lower/Buffs");
    // An ASSERT, because with an empty list the loop below would check nothing and still pass.
    ASSERT_EQ(buffs->DisplayedPerks().Count(), 2);
    const Rect page = FindShown("char_page_main/Right")->GetComponent<RectTransform>()->WorldRect();
    for (const Ref<PerkWidget>& buff : buffs->DisplayedPerks()) {
        EXPECT_GE(buff->GetRectTransform()->WorldRect().YMin(), page.YMin()) << "a buff below the page";
        EXPECT_LE(buff->GetRectTransform()->WorldRect().XMax(), page.XMax()) << "a buff and its time past the frame";
    }
    const Rect lasting = List("Perks/Viewport/Content/List")->GetRectTransform()->WorldRect();
    // The buffs must not win their room by squeezing the list of lasting perks down to nothing.
    EXPECT_GT(lasting.height, 0);
    Screenshot("perks-two-buffs");
}

TEST_F(PerksPlayTest, TheMainPageListsPerksAndBuffsAndFollowsThemLive) {
    StartNewGameAndLiftTheFade();
    const Ref<PerkSystemData> perks = Progression::Perks();
    // Two lasting perks and one buff, so the two lists should hold 2 and 1 entries.
    perks->AddPerk("diligent");
    perks->AddPerk("field_wise");
    perks->AddPerk("well_fed");

    PressKey(KeyCode::Tab);
    ASSERT_TRUE(MireUI::GetWindow<CharacterWindow>()->IsShown());
    const Ref<PerksWidget> lasting = List("Perks/Viewport/Content/List");
    const Ref<PerksWidget> buffs = List("Lower/Buffs");
    EXPECT_EQ(lasting->DisplayedPerks().Count(), 2);
    EXPECT_EQ(lasting->DisplayedSeparators().Count(), 1) << "one between two entries";
    ASSERT_EQ(buffs->DisplayedPerks().Count(), 1);
    // Kept for the last check, which reads the same label again.
    const Ref<TextLabel> time = buffs->DisplayedPerks()[0]->DurationLabel();
    EXPECT_EQ(time->Text(), "2:00");
    EXPECT_FALSE(lasting->DisplayedPerks()[0]->DurationLabel()->GetSceneObject()->IsActiveSelf())
        << "a lasting perk shows no time";
    Screenshot("perks");
    Hover("Lower/Buffs/Item");
    EXPECT_TRUE(FindShown("Lower/Buffs/Item/Selection"));
    EXPECT_TRUE(UITooltip::IsTooltipShowingAtTarget(buffs->DisplayedPerks()[0]->GetRectTransform()));
    Screenshot("perks-tooltip");

    // No frame is run between a change and its check, so the open window has to follow within the
    // call itself.
    perks->AddPerk("well_liked");
    EXPECT_EQ(lasting->DisplayedPerks().Count(), 3);
    perks->RemovePerk("well_liked");
    EXPECT_EQ(lasting->DisplayedPerks().Count(), 2);
    EXPECT_EQ(lasting->DisplayedSeparators().Count(), 1) << "the last entry takes its separator along";
    // Taking both away covers the last entry too, which has no neighbour and must leave no
    // separator behind.
    perks->RemovePerk("diligent");
    perks->RemovePerk("field_wise");
    EXPECT_TRUE(lasting->DisplayedPerks().IsEmpty());
    EXPECT_TRUE(lasting->DisplayedSeparators().IsEmpty());

    // Asks for a refresh by hand, to show that refreshing alone does not count the buff's time
    // down.
    perks->NotifyUpdated();
    EXPECT_EQ(time->Text(), "2:00") << "the window pauses the game, so the time stands";
}

}  // namespace
}  // namespace hollowmere
