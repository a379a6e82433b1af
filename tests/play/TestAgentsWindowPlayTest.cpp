/*
 * Works the test fighters' window in a live yard: one test calls it directly to place, count and
 * clear fighters, the other opens and closes it by its keys. The fighters placed are kept by the
 * shared DevTestAgentsController, which gives their number and clears them. Whether the keys do
 * anything depends on the program's arguments, which the second test replaces and puts back.
 */
#include "engine/input/KeyCode.h"
#include "engine/platform/Application.h"
#include "game/diagnostics/DevUtils.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/debug/DevTestAgentsController.h"
#include "game/fights/agents/debug/Dev_TestAgentsWindow.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// The developers' window of test fighters over the yard of a new game.
class TestAgentsWindowPlayTest : public YardPlayTest {};

TEST_F(TestAgentsWindowPlayTest, TheWindowPlacesTestFightersInFrontOfTheKeeperListsThemAndClearsThem) {
    const Ref<Dev_TestAgentsWindow> window = Dev_TestAgentsWindow::CreateInstance();
    const Ref<PlayerData> keeper = player->GetPlayerData();
    // Set before the spawning, which places fighters by it: {1, 0} points along the world's x, so
    // the offset should be about 1.5 on x and 0 on z.
    keeper->SetDirection({1, 0});
    const Ref<FightingAgent> biter = window->SpawnInFrontOfKeeper("zmb_biter");
    const Ref<FightingAgent> archer = window->SpawnInFrontOfKeeper("npc_archer");
    ASSERT_TRUE(biter && archer);
    const Vector3 offset = biter->GetWgo()->Data()->Position() - keeper->Position();
    // Snapped onto the walkable ground of the yard.
    EXPECT_NEAR(offset.x, 1.5f, 0.3f) << "placed on the side the keeper faces";
    EXPECT_NEAR(offset.z, 0, 0.3f);

    const Ref<DevTestAgentsController> controller = DevTestAgentsController::Instance();
    EXPECT_EQ(controller->AgentsCount(), 2);
    Step(3);
    Screenshot("test_fighters_window");

    // Taken before the clearing, so the world can be asked for the fighter by its id once it is
    // gone.
    const SGuid biterId = biter->GetWgo()->Data()->UniqueId();
    controller->ClearAllTestAgents();
    Step();
    EXPECT_EQ(controller->AgentsCount(), 0);
    EXPECT_FALSE(MainGame::GetWorldData()->GetWgoData(biterId)) << "taken out of the world";
    window->Toggle();
    EXPECT_FALSE(window->IsVisible());
}

// Shift+F8 opens and closes the window in a run started with the developer tools, and in no other.
TEST_F(TestAgentsWindowPlayTest, ShiftF8OpensTheWindowOnlyWithTheDeveloperTools) {
    const auto pressShiftF8 = [this] {
        HoldKey(KeyCode::LeftShift);
        PressKey(KeyCode::F8);
        ReleaseKey(KeyCode::LeftShift);
        Step(2);
    };
    // Without the argument no window even comes into being, so the check is on the instance and
    // not on its visibility.
    pressShiftF8();
    EXPECT_FALSE(Dev_TestAgentsWindow::Instance());

    // A copy of the real arguments, kept to be set again at the end.
    const std::vector<std::string> arguments = Application::Arguments();
    Application::SetArguments({"hollowmere", DevUtils::DEVELOPER_TOOLS_ARGUMENT});
    pressShiftF8();
    const Ref<Dev_TestAgentsWindow> window = Dev_TestAgentsWindow::Instance();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsVisible());
    pressShiftF8();
    EXPECT_FALSE(window->IsVisible());
    Application::SetArguments(arguments);
}

}  // namespace
}  // namespace hollowmere
