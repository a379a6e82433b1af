#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/net/UNetworkManager.h"
#include "game/net/lobby/UIConnectToHostGameWindow.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "support/game/PlayLanguage.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* GUEST_WHO_LEAVES = "NetworkLeavingPlayTest.GuestWhoLeavesAndComesBack";
constexpr const char* GUEST_WHOSE_LINE_IS_CUT = "NetworkLeavingPlayTest.GuestWhoseLineIsCut";
constexpr const char* GUEST_WHO_QUITS = "NetworkLeavingPlayTest.GuestWhoQuits";
constexpr const char* GUEST_CUT_IN_THE_LOBBY = "NetworkLeavingPlayTest.GuestWhoseLineIsCutInTheLobby";
constexpr const char* GUEST_OF_A_SILENT_HOST = "NetworkLeavingPlayTest.GuestOfAHostThatFallsSilent";
// Once the guest is gone for good, the host gives it up this soon.
constexpr int CUT_LINE_TIMEOUT_MILLISECONDS = 1000;
// Polls that a join waits for a host that is not there.
constexpr int CONNECT_TIMEOUT_POLLS = 120;

class NetworkLeavingPlayTest : public TwoMachinePlayTest {
protected:
    // The guest's half of that: joins at the port and waits for the start order.
    void JoinAndStart(const std::string& port) {
        OpenFromMenu("Column/JoinGame", port, "");
        WaitForGameStart();
    }

    static std::string DialogText() {
        const Ref<SceneObject> text = FindShown("Content/Information");
        return text ? text->GetComponent<TextLabel>()->Text() : "";
    }

    static std::string ConnectError() {
        const Ref<UIConnectToHostGameWindow> connect = MireUI::GetWindow<UIConnectToHostGameWindow>();
        return connect->IsShown() ? Shown<TextLabel>("Content/Error")->Text() : "";
    }

    static int GuestKeepers() { return Save()->clientPlayers.Count() + MainGame::Instance()->NetworkPlayerBodyCount(); }
};

// The guest goes to the menu and is named; it can't come back into the running game, nor leave a keeper behind by
// trying. The host goes to the menu and hosts again, the guest joins that game, and then the host quits.
TEST_F(NetworkLeavingPlayTest, LeavingEndsTheSessionAndTheNextGameStartsAfresh) {
    HostAndStart(GUEST_WHO_LEAVES);
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return GuestReported("in game") && GuestKeepers() == 2; }, "the guest in the world");
    EXPECT_EQ(Save()->clientPlayers.Count(), 1);
    EXPECT_EQ(MainGame::Instance()->NetworkPlayerBodyCount(), 1);
    // The guest leaves only once this side has seen its keeper, however far ahead of it a busy machine lets it run.
    TellGuest("keeper seen");

    WaitFor([&] { return GuestKeepers() == 0; }, "the guest's keeper taken away");
    EXPECT_FALSE(RemoteBody());
    EXPECT_EQ(ShownNotices("net_player_left"), 1);
    EXPECT_TRUE(log.Contains("Client [1] has left the game"));
    Screenshot("net_host_guest_left");

    WaitFor([&] { return GuestReported("turned away"); }, "the guest trying to come back");
    EXPECT_TRUE(log.Contains("Client [1] was turned away: the game has begun"));
    EXPECT_EQ(GuestKeepers(), 0) << "a guest turned away leaves no keeper";

    LeaveToMenuByKeys();
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(NetworkSession::Singleton()->IsListening());
    HostAndStart(GUEST_WHO_LEAVES, false);
    EXPECT_EQ(lobby->UserInfoObjects().size(), 0u) << "the lobby closed as the game started";
    WaitFor([&] { return GuestReported("in game again"); }, "the guest in the second game");
    EXPECT_TRUE(RemoteBody());
    EXPECT_EQ(GuestKeepers(), 2);

    Shutdown();
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
    EXPECT_TRUE(GuestReported("told the host left")) << GuestOutput();
}

TEST_F(NetworkLeavingPlayTest, GuestWhoLeavesAndComesBack) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of LeavingEndsTheSessionAndTheNextGameStartsAfresh";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's own row");
    EXPECT_EQ(lobby->UserInfoObjects().at(0)->ShownName(), Localized("net_host_name"));
    EXPECT_EQ(lobby->UserInfoObjects().at(1)->ShownName(), "Guest 1");
    EXPECT_EQ(Shown<TextLabel>("Buttons/Leave/Label")->Text(), Localized("net_leave"));
    WaitForGameStart();
    Report("in game");
    WaitFor([] { return HostTold("keeper seen"); }, "the host seeing this keeper");
    Step(30);
    LeaveToMenuByKeys();
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(RemoteBody()) << "the host's keeper stays behind in the host's game";

    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitFor([&] { return MireUI::GetWindow<UIConnectToHostGameWindow>()->IsShown(); }, "the host's answer");
    EXPECT_EQ(ConnectError(), Localized("net_game_in_progress"));
    EXPECT_FALSE(lobby->IsShown());
    Screenshot("net_guest_turned_away");
    Report("turned away");

    WaitFor([] { return !HostToldValue("port ").empty(); }, "the host's second game");
    Shown<TextField>("Content/Port")->SetText(HostToldValue("port "));
    Press("StartRow/Start");
    WaitForGameStart();
    Report("in game again");

    WaitFor([] { return MireUI::GetWindow<UIDialogWindow>()->IsShown(); }, "the word that the host left");
    EXPECT_EQ(DialogText(), Localized("net_host_left"));
    Screenshot("net_guest_host_left");
    Click(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject()->Path());
    RunUntil(IsMainMenuShown, 20);
    EXPECT_FALSE(RemoteBody());
    Report("told the host left");
}

// The guest quits its program in the middle of the game: the host hears it at once, and the guest quits without a word
// or an error of its own.
TEST_F(NetworkLeavingPlayTest, AGuestWhoQuitsIsRemovedAndNamed) {
    HostAndStart(GUEST_WHO_QUITS);
    WaitFor([&] { return GuestReported("in game"); }, "the guest in the world");
    WaitFor([&] { return GuestKeepers() == 0; }, "the guest's keeper taken away");
    EXPECT_EQ(ShownNotices("net_player_left"), 1);
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkLeavingPlayTest, GuestWhoQuits) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of AGuestWhoQuitsIsRemovedAndNamed";
    alarm(600);
    JoinAndStart(PortToJoin());
    Report("in game");
    Step(30);
    Shutdown();
}

// The guest's program is killed: nothing says goodbye, and the host finds the line dead.
TEST_F(NetworkLeavingPlayTest, AGuestWhoseLineIsCutIsRemovedAndNamed) {
    HostAndStart(GUEST_WHOSE_LINE_IS_CUT);
    WaitFor([&] { return GuestReported("in game"); }, "the guest in the world");
    ASSERT_EQ(GuestKeepers(), 2);

    kill(guest, SIGKILL);
    EXPECT_FALSE(GuestEndedWell());
    Scenes::FindComponent<NetworkTransport>(Inactive::Include)->peerTimeoutMilliseconds = CUT_LINE_TIMEOUT_MILLISECONDS;
    WaitFor([&] { return GuestKeepers() == 0; }, "the guest's keeper taken away");
    EXPECT_EQ(ShownNotices("net_player_left"), 1);
    EXPECT_TRUE(Manager()->IsCoopGame()) << "the host plays on";
}

TEST_F(NetworkLeavingPlayTest, GuestWhoseLineIsCut) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of AGuestWhoseLineIsCutIsRemovedAndNamed";
    alarm(600);
    JoinAndStart(PortToJoin());
    Report("in game");
    WaitFor([] { return false; }, "the end");
}

// Killed while the host waits in the lobby, the guest's row goes, and the host's lobby says whose line was lost.
TEST_F(NetworkLeavingPlayTest, AGuestWhoseLineIsCutInTheLobbyIsNamedThere) {
    OpenFromMenu("Column/HostGame", "0", "");
    StartGuest(NetworkSession::Singleton()->BoundPort(), GUEST_CUT_IN_THE_LOBBY);
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2 && GuestReported("in lobby"); }, "the guest's row");

    kill(guest, SIGKILL);
    EXPECT_FALSE(GuestEndedWell());
    Scenes::FindComponent<NetworkTransport>(Inactive::Include)->peerTimeoutMilliseconds = CUT_LINE_TIMEOUT_MILLISECONDS;
    WaitFor([&] { return lobby->UserInfoObjects().size() == 1; }, "the guest's row taken away");
    EXPECT_EQ(Shown<TextLabel>("Content/Note")->Text(),
              MireLocBase::L("net_guest_line_lost", MireLocBase::L("net_guest_name", 1)));
    Screenshot("net_lobby_guest_line_lost");
}

TEST_F(NetworkLeavingPlayTest, GuestWhoseLineIsCutInTheLobby) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of AGuestWhoseLineIsCutInTheLobbyIsNamedThere";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the lobby's rows");
    Report("in lobby");
    WaitFor([] { return false; }, "the end");
}

// The host's program stops taking frames in the middle of the game, as a machine that hangs or whose line goes dead:
// the guest gives it up and is told that the line was lost, not that the host left.
TEST_F(NetworkLeavingPlayTest, AGuestWhoseHostFallsSilentIsToldTheLineWasLost) {
    HostAndStart(GUEST_OF_A_SILENT_HOST);
    WaitFor([&] { return GuestReported("in game"); }, "the guest in the world");
    TellGuest("falling silent");
    while (!GuestReported("told the line was lost")) usleep(2000);
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkLeavingPlayTest, GuestOfAHostThatFallsSilent) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of AGuestWhoseHostFallsSilentIsToldTheLineWasLost";
    alarm(600);
    JoinAndStart(PortToJoin());
    Scenes::FindComponent<NetworkTransport>(Inactive::Include)->peerTimeoutMilliseconds = CUT_LINE_TIMEOUT_MILLISECONDS;
    Report("in game");
    WaitFor([] { return HostTold("falling silent"); }, "the host's last word");
    WaitFor([] { return MireUI::GetWindow<UIDialogWindow>()->IsShown(); }, "the word that the line was lost");
    EXPECT_EQ(DialogText(), Localized("net_line_lost"));
    Screenshot("net_guest_line_lost");
    Report("told the line was lost");
}

// Nothing listens at the port: the guest may cancel the wait, and otherwise is told the address could not be reached.
// The port is typed as on a slow machine, all of its keys and the click on the field within one frame, and is kept
// for the next launch.
TEST_F(NetworkLeavingPlayTest, JoiningWhereNoHostListensSaysSoAndOffersCancel) {
    BootToMenu();
    const Ref<NetworkSession> gone = New<SceneObject>("GoneMachine")->AddComponent<NetworkSession>();
    gone->GetSceneObject()->AddComponent<NetworkTransport>()->port = 0;
    ASSERT_TRUE(gone->StartHost());
    const std::string port = std::to_string(gone->BoundPort());
    gone->Shutdown(true);
    Scenes::FindComponent<NetworkTransport>(Inactive::Include)->connectTimeoutPolls = CONNECT_TIMEOUT_POLLS;

    Press("Column/JoinGame");
    const Ref<TextField> portField = Shown<TextField>("Content/Port");
    portField->SetText("");
    MoveMouse(CenterOnScreen(portField));
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, true});
    PostDeviceEvent(KeyChanged{KeyCode::Mouse0, false});
    for (const char digit : port) {
        const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (digit - '0'));
        PostDeviceEvent(KeyChanged{key, true});
        PostDeviceEvent(TextTyped{std::string(1, digit)});
        PostDeviceEvent(KeyChanged{key, false});
    }
    Step(10);
    EXPECT_EQ(portField->Text(), port);

    Press("StartRow/Start");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    ASSERT_TRUE(lobby->IsShown());
    EXPECT_EQ(Shown<TextLabel>("Buttons/Leave/Label")->Text(), Localized("net_cancel"));
    EXPECT_EQ(lobby->UserInfoObjects().size(), 1u) << "the host's row alone, until the host welcomes this machine";
    Screenshot("net_lobby_connecting");
    PressKey(KeyCode::Escape);
    Step();
    EXPECT_FALSE(lobby->IsShown());
    EXPECT_TRUE(IsMainMenuShown());
    EXPECT_TRUE(IsOffline());

    Press("Column/JoinGame");
    EXPECT_EQ(Shown<TextField>("Content/Port")->Text(), port);
    Press("StartRow/Start");
    ASSERT_TRUE(lobby->IsShown());
    Step(CONNECT_TIMEOUT_POLLS + 2);
    EXPECT_FALSE(lobby->IsShown());
    EXPECT_EQ(ConnectError(),
              Localized("net_unreachable").replace(Localized("net_unreachable").find("%1"), 2, "127.0.0.1:" + port));
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(Manager()->IsCoopGame());
    Screenshot("net_connect_unreachable");

    // The next launch offers the address and port of the last join.
    Shutdown();
    BootToMenu();
    Press("Column/JoinGame");
    EXPECT_EQ(Shown<TextField>("Content/Port")->Text(), port);
    EXPECT_EQ(Shown<TextField>("AddressRow/Address")->Text(), "127.0.0.1");

    // The longer German words keep to the window.
    PlayIn(PlayLanguage::German);
    Scenes::FindComponent<NetworkTransport>(Inactive::Include)->connectTimeoutPolls = CONNECT_TIMEOUT_POLLS;
    Press("StartRow/Start");
    Step(CONNECT_TIMEOUT_POLLS + 2);
    EXPECT_THAT(ConnectError(), testing::StartsWith("Unter 127.0.0.1:" + port));
    Screenshot("net_connect_unreachable_de");
}

}  // namespace
}  // namespace hollowmere
