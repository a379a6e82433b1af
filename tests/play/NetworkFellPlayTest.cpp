#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/net/NetworkSession.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/TemporaryListener.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* GUEST_WHO_FELLS = "NetworkFellPlayTest.GuestWhoFellsATree";

class NetworkFellPlayTest : public TwoMachinePlayTest {
protected:
    void WaitForGameStart() {
        bool hasStarted = false;
        const TemporaryListener noteStart(MainGame::OnGameStarted, [&] { hasStarted = true; });
        WaitFor([&] { return hasStarted; }, "the start");
    }

    // The ids of the logs lying in the keeper's scene, in one line.
    static std::string LyingLogIds() {
        List<std::string> ids;
        for (const Ref<DropData>& drop : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->droppedItems) {
            if (drop->Id() == "wood") ids.Add(drop->UniqueId().ToString());
        }
        ids.Sort();
        std::string line;
        for (const std::string& id : ids.Items()) line += (line.empty() ? "" : " ") + id;
        return line;
    }

    static bool IsInWorld(const std::string& uniqueId) {
        return static_cast<bool>(MainGame::GetWorldData()->GetWgoData(SGuid::Parse(uniqueId)));
    }
};

// The guest's axe fells the tree in the host's world; the tree goes and its logs come on both machines, the same ones.
TEST_F(NetworkFellPlayTest, AGuestsFellGivesTheSameTreeAndLogsOnBothSides) {
    OpenFromMenu("Column/HostGame", "0", "");
    StartGuest(NetworkSession::Singleton()->BoundPort(), GUEST_WHO_FELLS);
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's row");
    Press("Buttons/Sync");
    WaitFor([&] { return lobby->UserInfoObjects().at(1)->IsActivated(); }, "the guest's confirmation");
    Press("Buttons/Start");
    WaitForGameStart();
    const std::string logsBefore = LyingLogIds();

    WaitFor([&] { return !GuestReportedValue("tree ").empty(); }, "the guest at a tree");
    const std::string tree = GuestReportedValue("tree ");
    WaitFor([&] { return !IsInWorld(tree); }, "the tree felled here");
    WaitFor([&] { return !GuestReportedValue("logs ").empty(); }, "the logs on the guest's side");
    EXPECT_NE(LyingLogIds(), logsBefore);
    EXPECT_EQ(GuestReportedValue("logs "), LyingLogIds());
    EXPECT_FALSE(log.Contains("was refused")) << "the guest's hits are the host's to apply";
    Screenshot("net_host_guest_felled");
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkFellPlayTest, GuestWhoFellsATree) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of AGuestsFellGivesTheSameTreeAndLogsOnBothSides";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitForGameStart();
    WaitFor(HasControl, "control of the keeper");
    const std::string logsBefore = LyingLogIds();
    WalkUpTo("tree");
    const std::string tree = RecordOf("tree")->UniqueId().ToString();
    Report("tree " + tree);
    HoldWork();
    WaitFor([&] { return !IsInWorld(tree) && LyingLogIds() != logsBefore; }, "the tree felled");
    ReleaseWork();
    Step(30);
    Screenshot("net_guest_felled");
    Report("logs " + LyingLogIds());
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

}  // namespace
}  // namespace hollowmere
