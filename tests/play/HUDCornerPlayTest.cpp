#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/GameSettings.h"
#include "game/items/Item.h"
#include "game/mods/ModsBootstrap.h"
#include "game/progression/PhraseData.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/WorldZoneWidget.h"
#include "game/ui/hud/notifications/UIBaseNotification.h"
#include "support/game/GamePlayTest.h"
#include "support/game/Localized.h"

namespace hollowmere {
namespace {

// What the HUD's corners hold reads the same over whatever the world shows under them.
class HUDCornerPlayTest : public GamePlayTest {
protected:
    void StartAndLiftTheFade() {
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    static Rect HudRect(std::string_view path) {
        return RectTransform::Of(MireUI::Get<HUD>()->GetTransform()->Find(path))->WorldRect();
    }

    // The energy and panic bars with the happiness counter under them.
    static Rect BarsAndCounter() {
        const Rect bars = HudRect("LeftUp/Bars");
        const Rect counter = HudRect("LeftUp/Happiness");
        const float left = std::min(bars.x, counter.x);
        const float bottom = std::min(bars.y, counter.y);
        return {left, bottom, std::max(bars.XMax(), counter.XMax()) - left,
                std::max(bars.YMax(), counter.YMax()) - bottom};
    }

    static bool ClearlyDiffer(Color32 a, Color32 b) {
        constexpr int CLEAR_DIFFERENCE = 24;
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > CLEAR_DIFFERENCE;
    }

    static float ShareOfChangedPixels(const Picture& one, const Picture& other, const Rect& area) {
        int changed = 0;
        int all = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
                changed += ClearlyDiffer(one.At(x, y), other.At(x, y));
                ++all;
            }
        }
        return static_cast<float>(changed) / static_cast<float>(std::max(all, 1));
    }

    static std::optional<Rect> ShownThought() {
        for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
            if (bubble && bubble->GetSceneObject()->IsActiveInHierarchy()) return bubble->RootTransform()->WorldRect();
        }
        return std::nullopt;
    }

    static List<Ref<UIBaseNotification>> ShownPanels() {
        return UINotificator::Instance()->GetTransform()->GetComponentsInChildren<UIBaseNotification>();
    }
};

// Walls, lamp posts, desks, barrels and the chapel's altar stand under the corner in one place or another.
TEST_F(HUDCornerPlayTest, TheBarsAndTheCounterReadTheSameOverEveryGround) {
    StartAndLiftTheFade();
    const Picture cellar = Screenshot("hud_corner_cellar");
    const Rect corner = BarsAndCounter();
    const struct {
        const char* scene;
        Vector3 at;
        const char* light;
        const char* name;
    } places[] = {
        {"RuinedTemple", {0, 0, 0}, "outdoor", "yard"},
        {"RuinedTemple", {-6, 0, 8}, "outdoor", "yard_by_the_barrels"},
        {"RuinedTemple", {-78.6f, 0, -78.5f}, "indoor", "chapel"},
        {"NorthRuinedTemple", {-14.5f, 0, 1}, "outdoor", "lane"},
    };
    for (const auto& place : places) {
        PlacePlayer(place.scene, place.at, place.light);
        UITutorialArrow::Instance()->UnAttach();
        RunFor(1);
        const Picture shown = Screenshot(Format("hud_corner_{0}", place.name));
        EXPECT_LT(ShareOfChangedPixels(cellar, shown, corner), 0.02f)
            << place.name << ": the world shows through the bars and the counter";
    }
}

// However many lines a notice takes, the stack hangs down from under the day wheel and the zone's name.
TEST_F(HUDCornerPlayTest, ATallNoticeHangsUnderTheDayWheelAndTheZonesName) {
    StartAndLiftTheFade();
    PlacePlayer("RuinedTemple", {20, 0, 4}, "outdoor");
    UITutorialArrow::Instance()->UnAttach();
    RunFor(0.5f);
    const Ref<WorldZoneWidget> zone = GUIElements::Instance()->GetWorldZoneWidget();
    ASSERT_TRUE(zone->GetSceneObject()->IsActiveInHierarchy()) << "the keeper stands in a zone";
    const Rect banner = RectTransform::Of(zone->GetTransform()->Find("Banner")->GetSceneObject())->WorldRect();
    const Rect wheel = HudRect("RightUp/Wheel");
    const std::string longText = Localized("opening_way_out");

    UINotificator::Instance()->HandleAddItems({New<Item>("wood", 3)});
    UINotificator::Instance()->ShowSimpleTextNotification("opening_way_out",
                                                          longText + " " + longText + " " + longText);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        Canvas::ForceUpdateCanvases();
        for (const Ref<UIBaseNotification>& panel : ShownPanels()) {
            const Rect shown = panel->GetRectTransform()->WorldRect();
            ASSERT_FALSE(shown.Overlaps(wheel)) << "frame " << frame << ": a notice covers the day wheel";
            ASSERT_FALSE(shown.Overlaps(banner)) << "frame " << frame << ": a notice covers the zone's name";
        }
    }
    const List<Ref<UIBaseNotification>> panels = ShownPanels();
    ASSERT_EQ(panels.Count(), 2);
    EXPECT_GT(panels.Last()->GetRectTransform()->WorldRect().height,
              3 * panels.First()->GetRectTransform()->WorldRect().height)
        << "the notice takes many lines";
    Screenshot("hud_tall_notice");
}

// The stack hangs just under the zone's name at every window size: the name keeps to the top edge, and so must the
// notices, or on a short screen they hang far down in the middle of the view.
TEST_F(HUDCornerPlayTest, TheNoticesHangJustUnderTheZonesNameAtEverySize) {
    constexpr float MOST_GAP_IN_HUD_PIXELS = 20;  // the room the name's part-of-town line takes when it shows
    StartAndLiftTheFade();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1600, 900}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ApplyScreenSize(width, height);
        PlacePlayer("RuinedTemple", {20, 0, 4}, "outdoor");
        UITutorialArrow::Instance()->UnAttach();
        RunFor(0.5f);
        const Ref<WorldZoneWidget> zone = GUIElements::Instance()->GetWorldZoneWidget();
        ASSERT_TRUE(zone->GetSceneObject()->IsActiveInHierarchy()) << "the keeper stands in a zone";

        UINotificator::Instance()->ShowSimpleTextNotification("opening_way_out");
        RunFor(0.5f);
        Canvas::ForceUpdateCanvases();
        const Rect banner = RectTransform::Of(zone->GetTransform()->Find("Banner")->GetSceneObject())->WorldRect();
        const Rect newest = ShownPanels().Last()->GetRectTransform()->WorldRect();
        const float gap = (banner.y - newest.YMax()) / Canvas::ScaleFactorAt(*UINotificator::Instance());
        EXPECT_GE(gap, 0) << "the notice at " << newest.ToString() << " covers the name at " << banner.ToString();
        EXPECT_LE(gap, MOST_GAP_IN_HUD_PIXELS)
            << "the notice at " << newest.ToString() << " hangs far under the name at " << banner.ToString();
        Screenshot(Format("hud_notice_under_the_zone_{0}x{1}", width, height));
    }
}

// Coming up from the cellar, the quest just done, the next one and the way out are told in one frame: each notice
// hangs clear of the others, the quest's two lines included, in German at both sizes, once they have slid in.
TEST_F(HUDCornerPlayTest, NoticesToldInTheFrameAQuestEndsHangClearOfEachOther) {
    StartAndLiftTheFade();
    GameSettings::Instance()->language = "de";
    ModsBootstrap::ReloadMods(false);
    struct Case {
        int width;
        int height;
        const char* quest;  // done at that size, which starts the next
    };
    for (const auto& [width, height, quest] :
         {Case{1280, 720, "out_of_the_cellar"}, Case{800, 600, "meet_the_pedlar"}}) {
        SCOPED_TRACE(Format("{0}x{1}", width, height));
        ApplyScreenSize(width, height);
        PlacePlayer("RuinedTemple", {20, 0, 4}, "outdoor");
        UITutorialArrow::Instance()->UnAttach();
        RunFor(0.5f);
        const Ref<UINotificator> notices = UINotificator::Instance();
        // As on the ladder: the lane's scene loads under the overlay while the quest ends.
        const Ref<SceneObject> overlay = MireUI::Get<UILoadingOverlay>()->GetSceneObject();
        overlay->SetActive(true);
        Progression::Save()->questSystemData->CompleteQuest(quest);
        notices->ShowSimpleTextNotification("opening_way_out");
        notices->HandleAddItems({New<Item>("wood", 3)});
        RunFor(0.5f);
        overlay->SetActive(false);
        RunFor(0.5f);
        Canvas::ForceUpdateCanvases();
        const List<Ref<UIBaseNotification>> panels = ShownPanels();
        ASSERT_GE(panels.Count(), 4) << "the quest done, the next one, the way out and the wood";
        for (int newer = 0; newer < panels.Count(); ++newer) {
            for (int older = newer + 1; older < panels.Count(); ++older) {
                const Rect one = panels[newer]->GetRectTransform()->WorldRect();
                const Rect other = panels[older]->GetRectTransform()->WorldRect();
                EXPECT_FALSE(one.Overlaps(other))
                    << panels[newer]->GetSceneObject()->Name() << " at " << one.ToString() << " lies over "
                    << panels[older]->GetSceneObject()->Name() << " at " << other.ToString();
            }
        }
        Screenshot(Format("hud_notices_with_a_quests_end_{0}x{1}", width, height));
        RunFor(12);  // until they have gone
    }
}

// In the chapel the view keeps to the room, so the keeper at its north wall stands near the top of the screen: what he
// thinks at the choir's or the organ's place without a zombie, right under the day wheel, or in the corner by the
// door under the bars, is said clear of them and of the notice of the way out.
TEST_F(HUDCornerPlayTest, WhatTheKeeperThinksAtTheTopOfTheViewLeavesTheHudReadable) {
    const struct {
        const char* name;
        Vector3 at;
        KeyCode towards;
        bool asksForAZombie;
    } spots[] = {{"choir_place", {-77.4f, 0, -78.2f}, KeyCode::W, true},
                 {"organ_place", {-76.3f, 0, -78.2f}, KeyCode::W, true},
                 {"door_corner", {-84.6f, 0, -78}, KeyCode::A, false}};
    StartAndLiftTheFade();
    for (const auto& size : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 600}}) {
        ApplyScreenSize(size.first, size.second);
        for (const auto& spot : spots) {
            SCOPED_TRACE(Format("{0} at {1}x{2}", spot.name, size.first, size.second));
            PlacePlayer("RuinedTemple", spot.at, "indoor");
            UITutorialArrow::Instance()->UnAttach();
            RunFor(1);
            HoldKey(spot.towards);
            RunFor(0.8f);
            HoldKey(KeyCode::W);
            RunFor(1.5f);
            ReleaseKey(KeyCode::W);
            ReleaseKey(spot.towards);
            if (spot.asksForAZombie) {
                PressKey(KeyCode::E);
            } else {
                Bubble::Talk({.isPlayer = true, .text = "zombie_supplier_station_no_overhead"});
            }
            RunUntil([] { return !SpokenThought().empty(); }, 1);
            RunUntil([] { return !IsThoughtBeingTyped(); }, 10);
            const std::optional<Rect> thought = ShownThought();
            ASSERT_TRUE(thought);
            Screenshot(Format("hud_clear_of_a_thought_at_the_{0}_{1}x{2}", spot.name, size.first, size.second));
            for (const Rect& hud : {BarsAndCounter(), HudRect("RightUp/Wheel")}) {
                EXPECT_FALSE(thought->Overlaps(hud))
                    << "the thought at " << thought->ToString() << " covers " << hud.ToString();
            }
            for (const Ref<UIBaseNotification>& panel : ShownPanels()) {
                EXPECT_FALSE(thought->Overlaps(panel->GetRectTransform()->WorldRect())) << "it covers a notice";
            }
            UISpeechBubble::ForceRemoveAll();
        }
    }
}

}  // namespace
}  // namespace hollowmere
