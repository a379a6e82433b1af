#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/items/Item.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UINotificator.h"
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

}  // namespace
}  // namespace hollowmere
