#include <algorithm>
#include <cstdlib>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The game hides a thing through its record, as it does a building taken down; its view follows the record and leaves
// no pixel of the thing on screen, turning or still, and shows it again when the record does.
class HiddenViewPlayTest : public YardPlayTest {
protected:
    // Screen pixels within a box around the thing that differ clearly between the two pictures; the light and the fog
    // drift a little from frame to frame, so small changes do not count.
    static int ClearlyChangedPixelsAround(const Ref<WgoData>& record, const Picture& before, const Picture& after) {
        const Vector3 centre = CameraSystem::WorldToScreenPoint(record->Position() + Vector3(0, 0.5f, 0));
        const int centreX = static_cast<int>(centre.x);
        const int centreY = static_cast<int>(centre.y);
        int changed = 0;
        for (int y = centreY - 60; y <= centreY + 60; ++y) {
            for (int x = centreX - 50; x <= centreX + 50; ++x) {
                if (ClearlyDiffer(before.At(x, y), after.At(x, y))) ++changed;
            }
        }
        return changed;
    }

    static bool ClearlyDiffer(Color32 a, Color32 b) {
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        return difference > 24;
    }

    Ref<WgoData> GoBeside(std::string_view wgoId) {
        const Ref<WgoData> record = MainGame::GetWorldData()->GetWgoData(wgoId);
        if (!record) return nullptr;
        player->SetPosition(record->Position() + Vector3(1.5f, 0, -1.5f), true, true);
        RunFor(1);
        return record;
    }

    void ExpectHidingClearsIt(std::string_view wgoId, const std::string& name) {
        const Ref<WgoData> record = GoBeside(wgoId);
        ASSERT_TRUE(record) << wgoId;
        ASSERT_TRUE(ViewOf(wgoId)) << wgoId;
        const Picture shown = Screenshot(name + "-shown");
        record->SetIsHidden(true);
        RunFor(0.5f);
        const Picture hidden = Screenshot(name + "-hidden");
        record->SetIsHidden(false);
        RunFor(0.5f);
        const Picture shownAgain = Screenshot(name + "-shown-again");

        EXPECT_GT(ClearlyChangedPixelsAround(record, shown, hidden), 1000) << name;
        EXPECT_LT(ClearlyChangedPixelsAround(record, shown, shownAgain), 200) << name;
    }

    static void WalkTheTreadwheel() {
        const Ref<WgoData> wheel = MainGame::GetWorldData()->GetWgoData("conveyor_power_source");
        for (int dock = 0; dock < 2; ++dock)
            wheel->MainWgoPartData()->GetDockPointByIndex(dock)->Occupy(SGuid::NewGuid());
        wheel->GetWorldZoneData()->NotifyWgoDataChanged();
    }
};

TEST_F(HiddenViewPlayTest, AStillTreadwheelAndAPalletLeaveNothingOnScreenWhileHidden) {
    ExpectHidingClearsIt("conveyor_power_source", "hidden-view-wheel");
    ExpectHidingClearsIt("conveyor_pallet", "hidden-view-pallet");
}

TEST_F(HiddenViewPlayTest, ATurningTreadwheelLeavesNothingOnScreenWhileHidden) {
    WalkTheTreadwheel();
    ExpectHidingClearsIt("conveyor_power_source", "hidden-view-turning-wheel");
}

// Switching the view off behind its record's back lasts one frame: the streaming shows again what the record shows.
TEST_F(HiddenViewPlayTest, AViewSwitchedOffWhileItsRecordIsShownComesBack) {
    GoBeside("conveyor_power_source");
    const Ref<Wgo> view = ViewOf("conveyor_power_source");
    ASSERT_TRUE(view);
    view->GetSceneObject()->SetActive(false);
    Step();
    EXPECT_TRUE(view->GetSceneObject()->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
