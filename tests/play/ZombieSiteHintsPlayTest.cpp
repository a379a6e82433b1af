#include "engine/core/math/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UICraftHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "support/game/ZombieYardPlayTest.h"

namespace hollowmere {
namespace {

struct WorkSite {
    const char* stationId;
    const char* toolId;
    const char* noToolIcon;  // what the hint shows while the zombie lacks that tool
};

std::ostream& operator<<(std::ostream& out, const WorkSite& site) { return out << site.stationId; }

// The pictures that tell the keeper that the work cannot go on: a tool that is missing, or mastery that is lacking.
bool IsMissingSomethingIcon(std::string_view sprite) {
    return sprite.ends_with("_not_equipped") || sprite.ends_with("_not_enough");
}

// The hint over each place where a zombie works by itself, watched on the screen as the keeper sees it.
class ZombieSiteHintsPlayTest : public ZombieYardPlayTest, public testing::WithParamInterface<WorkSite> {
protected:
    void SetUp() override {
        ZombieYardPlayTest::SetUp();
        station = Record(GetParam().stationId);
        ASSERT_TRUE(station);
    }

    // Puts the zombie on the site by the keys; the keeper then steps back to watch it.
    void PutOnTheSite(const Ref<ZombieWgoData>& zombie) {
        ASSERT_TRUE(StandAt(GetParam().stationId));
        PressInteraction();
        ASSERT_NE(zombie->GetZombieType(), ZombieType::Free) << "the site took the zombie";
        WatchTheSite();
    }

    // Beside the site rather than south of it, so that the camera shows the whole of the hint above it.
    void WatchTheSite() {
        player->SetPosition(station->Position() + Vector3(2.5f, 0, 0.5f), true, true);
        RunFor(0.3f);
    }

    // The pictures that the craft hint over the site shows now; none while no hint is on the screen.
    List<std::string> PicturesOfTheHint() const {
        List<std::string> shown;
        Ref<UIObjectBubble> bubble;
        if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(station->UniqueId(), bubble)) return shown;
        const Ref<UICraftHintWidget> hint = bubble->GetComponentInChildren<UICraftHintWidget>();
        if (!hint || !hint->GetSceneObject()->IsActiveInHierarchy()) return shown;
        for (const Ref<Image>& image : hint->GetComponentsInChildren<Image>()) {
            if (image->IsActiveAndEnabled() && image->ShownSprite()) shown.Add(image->ShownSprite()->Name());
        }
        return shown;
    }

    static std::string Listed(const List<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += name + " ";
        return text;
    }

    // Gives the zombie the tool through its window, as the keeper does: the site's action key opens it, and the tool
    // slot's picker offers what the keeper carries.
    void HandOverTheTool() {
        MainGame::GetPlayerData()->GetInventory()->AddItemToInventory(New<Item>(GetParam().toolId, 1));
        ASSERT_TRUE(StandAt(GetParam().stationId));
        Press(KeyCode::F);
        const Ref<UIZombieWorkerWindow> window = MireUI::GetWindow<UIZombieWorkerWindow>();
        ASSERT_TRUE(window && window->IsShown()) << "the site's action key shows its zombie";
        Click("Slots/Tool/Cell");
        RunFor(0.2f);
        const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
        ASSERT_TRUE(picker && picker->IsShown());
        const std::string toolId = GetParam().toolId;
        const Ref<UIItemCell> toolCell = picker->GetComponentsInChildren<UIItemCell>().Find(
            [&](const auto& cell) { return cell->DisplayingItem() && cell->DisplayingItem()->id == toolId; });
        ASSERT_TRUE(toolCell) << "the picker offers the " << GetParam().toolId;
        toolCell->OnPress();
        RunFor(0.2f);
        Press(KeyCode::Escape);
        ASSERT_FALSE(window->IsShown());
        WatchTheSite();
    }

    Ref<WgoData> station;
};

TEST_P(ZombieSiteHintsPlayTest, TheHintShowsNothingMissingWhileTheZombieWorksWithItsTool) {
    const Ref<ZombieWgoData> zombie = CarryNewZombie(GetParam().toolId);
    PutOnTheSite(zombie);

    int sightings = 0;
    bool pictured = false;
    for (int step = 0; step < 40; ++step) {
        RunFor(0.25f);
        const List<std::string> pictures = PicturesOfTheHint();
        if (pictures.IsEmpty()) continue;
        ++sightings;
        const bool missing = pictures.Any([](const std::string& name) { return IsMissingSomethingIcon(name); });
        EXPECT_FALSE(missing) << "at " << step * 0.25f << " s the hint shows " << Listed(pictures);
        if (!pictured) {
            pictured = true;
            Screenshot(std::string(GetParam().stationId) + "-hint-with-tool");
        }
        if (missing) break;
    }
    EXPECT_GE(sightings, 4) << "the hint was on the screen while the zombie worked";
}

// A freshly raised zombie holds nothing: the hint says which tool it needs until the keeper hands that over.
TEST_P(ZombieSiteHintsPlayTest, TheHintShowsTheMissingToolUntilTheKeeperHandsItOver) {
    const Ref<ZombieWgoData> zombie = CarryNewZombie();
    PutOnTheSite(zombie);
    RunFor(2);
    EXPECT_TRUE(PicturesOfTheHint().Contains(GetParam().noToolIcon)) << "shown: " << Listed(PicturesOfTheHint());
    Screenshot(std::string(GetParam().stationId) + "-hint-without-tool");

    HandOverTheTool();
    List<std::string> pictures;
    for (int step = 0; step < 12; ++step) {
        RunFor(0.25f);
        pictures = PicturesOfTheHint();
        if (!pictures.IsEmpty()) break;
    }
    ASSERT_FALSE(pictures.IsEmpty()) << "the hint stays on the screen";
    EXPECT_FALSE(pictures.Any([](const std::string& name) { return IsMissingSomethingIcon(name); }))
        << "with the tool in hand the hint shows " << Listed(pictures);
    Screenshot(std::string(GetParam().stationId) + "-hint-tool-handed-over");
}

INSTANTIATE_TEST_SUITE_P(Sites, ZombieSiteHintsPlayTest,
                         testing::Values(WorkSite{"zombie_quarry", "pickaxe", "icon_pickaxe_not_equipped"},
                                         WorkSite{"clay_zombie_crafter", "pickaxe", "icon_pickaxe_not_equipped"},
                                         WorkSite{"sand_zombie_crafter", "pickaxe", "icon_pickaxe_not_equipped"},
                                         WorkSite{"mine_ore_coal_crafter", "pickaxe", "icon_pickaxe_not_equipped"},
                                         WorkSite{"sawmill_wood_crafter", "axe", "icon_axe_not_equipped"}),
                         [](const testing::TestParamInfo<WorkSite>& info) {
                             return std::string(info.param.stationId);
                         });

// The quarry is tall, and its hint stands on top of it: walking south away from it, the keeper sees the quarry at the
// top of the view long before it leaves it.
class QuarryHintScreenTest : public ZombieYardPlayTest, public testing::WithParamInterface<Vector2Int> {
protected:
    static bool IsWithin(const Rect& shown, const Bounds& screen) {
        return shown.XMin() >= screen.Min().x && shown.XMax() <= screen.Max().x && shown.YMin() >= screen.Min().y &&
               shown.YMax() <= screen.Max().y;
    }
};

TEST_P(QuarryHintScreenTest, SeenFromStraightSouthTheHintStaysWhollyOnScreenWhileItsAnchorIs) {
    ApplyScreenSize(GetParam().x, GetParam().y);
    const Ref<WgoData> quarry = Record("zombie_quarry");
    CarryNewZombie("pickaxe");
    ASSERT_TRUE(StandAt("zombie_quarry"));
    PressInteraction();
    const Ref<Wgo> view = ViewOf("zombie_quarry");
    const Bounds screen = MireUI::GetScreenBounds();

    int anchoredOnScreen = 0;
    int fitAtTheAnchor = 0;
    bool leftTheScreen = false;
    for (float south = 1.0f; south <= 7.0f; south += 0.25f) {
        player->SetPosition(quarry->Position() + Vector3(0, 0, -south), true, true);
        RunFor(0.5f);
        Ref<UIObjectBubble> bubble;
        ASSERT_TRUE(UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(quarry->UniqueId(), bubble));
        const Rect shown = RectTransform::Of(bubble->GetSceneObject())->WorldRect();
        const Vector3 anchor = CameraSystem::WorldToScreenPoint(view->BubbleDrawablePosition());
        if (anchor.y > screen.Max().y) {
            leftTheScreen = true;
            EXPECT_TRUE(bubble->IsOutOfScreen()) << south << " units south: its anchor is off the screen";
            break;
        }
        ++anchoredOnScreen;
        EXPECT_TRUE(IsWithin(shown, screen)) << south << " units south the hint spans y " << shown.YMin() << " to "
                                             << shown.YMax() << " of " << screen.Max().y;
        if (south == 1.0f) Screenshot(Format("quarry_hint_at_the_quarry_{0}x{1}", GetParam().x, GetParam().y));
        if (anchor.y + shown.height <= screen.Max().y) {
            ++fitAtTheAnchor;
            EXPECT_EQ(bubble->GetTransform()->Position(), anchor) << "where it fits, the hint stands at its anchor";
        } else {
            Screenshot(Format("quarry_hint_from_the_south_{0}x{1}", GetParam().x, GetParam().y));
        }
    }
    EXPECT_TRUE(leftTheScreen) << "the walk went far enough south";
    EXPECT_GE(anchoredOnScreen, 4);
    EXPECT_GE(fitAtTheAnchor, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuarryHintScreenTest,
                         testing::Values(Vector2Int(1024, 768), Vector2Int(1280, 720), Vector2Int(1920, 1080)),
                         [](const testing::TestParamInfo<Vector2Int>& info) {
                             return Format("{0}x{1}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace hollowmere
