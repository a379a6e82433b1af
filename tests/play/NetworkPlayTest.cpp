/*
 * Plays a shared game in two processes and checks what each side sees of the other. The host's
 * half starts the client's half, and the two bodies then go forward in step: the client sends a
 * line with Report once it has seen something, and the host waits for that line with GuestReported
 * before its next move. The client follows the host only through the game state that reaches it.
 * The order of the steps and the wording of the reports therefore have to agree on both sides. The
 * other tests need one process: they work the windows or the lobby's handlers directly, or put a
 * second NetworkSession in the scene.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/building/BuildController.h"
#include "game/building/BuildData.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/diagnostics/ExceptionReportWindow.h"
#include "game/gameflow/MainGame.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/UNetworkManager.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/lobby/UIConnectToHostGameWindow.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/net/proxies/WorldDataProxyTargeted.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/OnlineState.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/rendering/animation/AnimationState.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/TemporaryListener.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

// The client's half runs in a second process of this program, started by the host's half.
constexpr const char* CLIENT_TEST = "NetworkPlayTest.ClientSide";

// Both processes share these constants, so the client knows where to look without being told. The
// places lie at least one unit apart, far more than the 0.01 that PlacedAt allows, so one object
// is not taken for another.
constexpr std::string_view PLACED_WGO = "net_signpost";
constexpr Vector3 PLACED_AT{3, 0, -2};
// The keeper builds a sawhorse in build mode on the host; the grid may move it a little from where the mouse points.
constexpr std::string_view BUILT_WGO = "sawhorse";
constexpr Vector3 BUILT_AT{-6.4f, 0, -7.2f};
// Measured as a straight distance: a sawhorse moved by 1.0 in x and 0.5 in z is about 1.12 away
// and still counts, one moved by 1.0 in both is about 1.41 away and does not.
constexpr float GRID_SLACK = 1.2f;
// The client's half does not look at this spot; only the host checks the turn.
constexpr Vector3 TURNED_AT{3, 0, -4};
// The index is the order of sending: 0 and 1 are held back from the client, 2 is the one that gets
// through.
constexpr std::array<Vector3, 3> GAP_PLACES = {Vector3{4, 0, -3}, Vector3{5, 0, -3}, Vector3{6, 0, -3}};

// The lookups read the Save() of the process they run in, so the same helper answers for the
// host's world in one half and for the client's copy in the other.
class NetworkPlayTest : public TwoMachinePlayTest {
protected:
    // Returns the first match, or null when there is none; the waits for a removal rely on that
    // null.
    static Ref<WgoData> PlacedAt(Vector3 position) {
        for (const Ref<WgoData>& wgo : Save()->GetWorldData()->GetWgoDataList(PLACED_WGO)->Snapshot()) {
            if ((wgo->Position() - position).Magnitude() < 0.01f) return wgo;
        }
        return nullptr;
    }

    // Goes through the whole list where PlacedAt stops at the first match, so an add that ran
    // twice shows up as 2.
    static int CountPlacedAt(Vector3 position) {
        int count = 0;
        for (const Ref<WgoData>& wgo : Save()->GetWorldData()->GetWgoDataList(PLACED_WGO)->Snapshot())
            count += (wgo->Position() - position).Magnitude() < 0.01f;
        return count;
    }

    // Null when no sawhorse is in reach. It cannot tell two close sawhorses apart, so the spot has
    // to be empty before the keeper builds there.
    static Ref<WgoData> BuiltNear(Vector3 position) {
        for (const Ref<WgoData>& wgo : Save()->GetWorldData()->GetWgoDataList(BUILT_WGO)->Snapshot()) {
            if ((wgo->Position() - position).Magnitude() < GRID_SLACK) return wgo;
        }
        return nullptr;
    }

    // Searches the views in the scene and not the saved records, because the build manager is
    // handed the view. A view may have no data yet and is passed over.
    static Ref<Wgo> BuildDesk() {
        for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
            if (view->Data() && view->Data()->id == "build_desk") return view;
        }
        return nullptr;
    }

    // Build mode from the yard's desk with the given entry, free of cost, with the mouse over the spot.
    void EnterBuildModeAt(const Ref<BuildData>& entry, Vector3 spot) {
        // A failed ASSERT leaves only this helper; the caller runs on to its own checks.
        const Ref<Wgo> desk = BuildDesk();
        ASSERT_TRUE(desk);
        ASSERT_TRUE(BuildManager::Instance()->TryEnable(desk, {}));
        // The building window is closed again because the entry comes from the caller and is not
        // picked in the window.
        MireUI::GetWindow<UIBuildingWindow>()->Close();
        BuildManager::Instance()->EnableBuildMode(desk, entry, {}, std::nullopt);
        RunFor(0.5f);
        ASSERT_TRUE(BuildController::Instance()->IsBuildModeActive());
        // The mouse moves last, when build mode is known to be active, so the caller can click
        // straight away.
        PointAt(spot);
    }

    // The keeper builds a sawhorse and pulls it down again, as a player would in build mode.
    void BuildAndPullDownASawhorse() {
        // A sawhorse already standing within the slack would satisfy the later checks without
        // anything being built.
        ASSERT_FALSE(BuiltNear(BUILT_AT));
        const Ref<BuildingDef> sawhorse = GameBalance::Me()->GetDataOrNull<BuildingDef>("sawhorse_p");
        ASSERT_TRUE(sawhorse);
        EnterBuildModeAt(BuildData::GetDataForBuild(sawhorse), BUILT_AT);
        // Checked before the click, so that a pointer not ready to build is told apart from a
        // click that built nothing.
        ASSERT_TRUE(BuildController::Instance()->GetBuildPointer()->PointerObject()->ShownAsActive());
        PressKey(KeyCode::Mouse0);
        RunFor(0.3f);
        // This reference is kept to the end: the id is still needed for the last wait, when the
        // record has already left the world.
        const Ref<WgoData> built = BuiltNear(BUILT_AT);
        ASSERT_TRUE(built);
        Screenshot("net_game_host_built");
        BuildController::Instance()->DisableBuildMode();
        // The id in the report shows that the client holds the same object, not merely one of the
        // same kind in the same place.
        WaitFor([&] { return GuestReported("built " + built->UniqueId().ToString()); }, "the sawhorse on the client");

        // Aims at where the sawhorse really stands, which may be off BUILT_AT by the grid's shift.
        EnterBuildModeAt(BuildData::GetDataForRemove(), built->Position());
        PressKey(KeyCode::Mouse0);
        RunFor(0.3f);
        EXPECT_FALSE(BuiltNear(BUILT_AT));
        BuildController::Instance()->DisableBuildMode();
        WaitFor([&] { return GuestReported("pulled down " + built->UniqueId().ToString()); },
                "the sawhorse gone on the client");
    }

    // Which of the gap's places the client's adds named, in the order they ran.
    List<int> GapArrivalOrder() const {
        List<int> order;
        for (const LogEntry& entry : log.Entries().Items()) {
            // Reads this process's own log from the first entry to the last, so the list follows
            // the order in which the adds were logged.
            if (entry.text.find("op:AddWgoToScene") == std::string::npos) continue;
            for (int place = 0; place < static_cast<int>(GAP_PLACES.size()); ++place) {
                // A place logged twice is listed twice. Adds logged for x = 4, 5 and 6 give {0, 1,
                // 2}; had the third run ahead of the other two, the list would be {2, 0, 1}.
                if (entry.text.find(Format("pos:{0}", GAP_PLACES[place])) != std::string::npos) order.Add(place);
            }
        }
        return order;
    }

    // The ids of a few of the starter world's own objects: a guest that had made a world of its own would hold others.
    static std::string StarterWorldIds() {
        std::string ids = "world";
        for (const char* wgoId : {"build_desk", "chest", "woodpile", "conveyor_pallet", "resurrection_table_1"}) {
            const Ref<WgoData> record = Save()->GetWorldData()->GetWgoData(std::string_view(wgoId));
            // A missing object still takes its place in the line, so the ids keep their positions
            // and the two sides can be compared as plain text.
            ids += " " + (record ? record->UniqueId().ToString() : std::string("none"));
        }
        return ids;
    }
};

// Each wait on a report here answers to a Report in ClientSide, in the same order. A step added to
// one side alone leaves the other waiting.
TEST_F(NetworkPlayTest, HostAndClientPlayOneWorld) {
    OpenFromMenu("Column/HostGame", "0", "net_host_window");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    ASSERT_EQ(lobby->UserInfoObjects().size(), 1u);
    // The lobby was opened on port 0, which lets the system choose a free port, so the real number
    // has to be read back before the client can be sent to it.
    StartGuest(NetworkSession::Singleton()->BoundPort(), CLIENT_TEST);

    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the client's row");
    // Row 0 is the host and row 1 the client. The client's row turns active only when it has
    // confirmed the sync.
    EXPECT_FALSE(lobby->UserInfoObjects().at(1)->IsActivated());
    EXPECT_TRUE(lobby->UserInfoObjects().at(0)->IsActivated());
    Screenshot("net_lobby_host");
    Press("Buttons/Sync");
    WaitFor([&] { return lobby->UserInfoObjects().at(1)->IsActivated(); }, "the client's confirmation");
    EXPECT_TRUE(Shown<MireButton>("Buttons/Start")->Interactable());
    EXPECT_EQ(Shown<TextLabel>("Buttons/Start/Label")->Text(), Localized("net_start_game"));

    // The guest may walk while the host is still loading.
    const Ref<NetworkPlayer> guest = Save()->clientPlayers[0];
    // Taken before the start is pressed, so that a walk made while the host loads still counts as
    // movement.
    const Vector3 guestStart = guest->playerData->Position();
    bool guestWalked = false;
    // Notes the walk at the moment the state changes; by the time the test looks, the guest may be
    // standing still again.
    const TemporaryListener noteGuestWalk(guest->playerData->charState.ValueChanged,
                                          [&](AnimationState state) { guestWalked |= state == AnimationState::Walk; });
    bool hasStarted = false;
    // Listens before the press, or a start that came quickly could be missed.
    const TemporaryListener noteStart(MainGame::OnGameStarted, [&] { hasStarted = true; });
    Press("Buttons/Start");
    WaitFor([&] { return hasStarted; }, "the host's start");
    // Without this check, two worlds that both lacked an object would agree on "none" and the
    // comparison below would prove less.
    ASSERT_EQ(StarterWorldIds().find("none"), std::string::npos) << "the host plays the starter world";
    WaitFor([&] { return GuestReported(StarterWorldIds()); }, "the client in the host's world");
    WaitFor([&] { return GuestReported("walked"); }, "the client's walk");
    // The report and the movement come separately, so the word "walked" does not mean that the
    // position has changed here yet.
    WaitFor([&] { return (guest->playerData->Position() - guestStart).Magnitude() > 0.3f; }, "the guest moving here");
    EXPECT_TRUE(guestWalked);
    ASSERT_TRUE(RemoteBody());
    EXPECT_LT((RemoteBody()->GetTransform()->Position() - guest->playerData->Position()).Magnitude(), 0.5f);

    Walk({1, 0});
    WaitFor([&] { return GuestReported("saw host walk"); }, "the client seeing the host walk");
    Screenshot("net_game_host");

    // A call on this proxy takes effect in the host's world at once, which is why the lookups
    // below need no wait, and it is also carried to the client.
    const Ref<WorldDataProxyTargeted> world = DynamicProxyFactory::CreateClassTargeted(Save()->GetWorldData());
    const std::string sceneId = Save()->playerData->currentGameSceneId;
    world->AddWgoData(New<WgoData>(std::string(PLACED_WGO), PLACED_AT, sceneId));
    const Ref<WgoData> placed = PlacedAt(PLACED_AT);
    ASSERT_TRUE(placed);
    WaitFor([&] { return GuestReported("added " + placed->UniqueId().ToString()); }, "the object on the client");
    // The client has reported the id by now. Removed any earlier, the object could be gone before
    // the client had seen it.
    world->RemoveWgoDataFromGameScene(placed);
    EXPECT_FALSE(PlacedAt(PLACED_AT));
    WaitFor([&] { return GuestReported("removed " + placed->UniqueId().ToString()); }, "the removal on the client");

    // The command to the guests carries no turn: what the host places keeps the one it was placed with.
    const Ref<WgoData> turned = New<WgoData>(std::string(PLACED_WGO), TURNED_AT, sceneId);
    // The main part has to exist before its turn can be set.
    turned->TryCreateMainWgoPartData();
    turned->MainWgoPartData()->rotationIndex = 2;
    // Checks the record that comes back from the call, since that is the one placed in the world.
    const Ref<WgoData> placedTurned = NetworkedWorld::AddWgoData(turned);
    ASSERT_TRUE(placedTurned);
    EXPECT_EQ(placedTurned->MainWgoPartData()->rotationIndex, 2);
    world->RemoveWgoDataFromGameScene(placedTurned);
    BuildAndPullDownASawhorse();

    // The first two of three packages never reach the client, as if they were lost on the way.
    const Ref<StartedHostState> hosting = MireNetwork::GetConnectionManager()->GetStartedHostState();
    // Client 1 is the guest. The connection stays up, but what is sent from here on is not
    // addressed to it.
    hosting->RemoveDestinationClient(1);
    for (int place = 0; place < 2; ++place) {
        world->AddWgoData(New<WgoData>(std::string(PLACED_WGO), GAP_PLACES[place], sceneId));
        // A step after each add keeps the two in packages of their own.
        Step();
    }
    // The guest is back before the third add, so that this package arrives and shows that earlier
    // ones are missing.
    hosting->AddDestinationClient(1);
    world->AddWgoData(New<WgoData>(std::string(PLACED_WGO), GAP_PLACES[2], sceneId));
    WaitFor([&] { return GuestReported("gap filled"); }, "the missing packages on the client");
    // This is the host's log; the client checks for its own warning in its own process.
    EXPECT_TRUE(log.Contains("Missing Package #"));

    Manager()->DisconnectFromHost();
    EXPECT_TRUE(IsOffline());
    EXPECT_FALSE(Manager()->IsCoopGame());
    // With the session over, the host no longer counts as being in a shared game but is still the
    // host of its own.
    EXPECT_TRUE(Manager()->IsHost());
    EXPECT_TRUE(Manager()->OtherClients().IsEmpty());
    WaitFor([&] { return GuestReported("offline"); }, "the client going offline");
    // The client's checks ran in the other process, so its output is printed here to show which of
    // them failed.
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();

    Walk({-1, 0});
}

// Nothing opens and no game is prepared; the player may try another address or port.
TEST_F(NetworkPlayTest, AFailedStartStaysInTheWindow) {
    BootToMenu();
    Press("Column/JoinGame");
    const Ref<TextLabel> error = Shown<TextLabel>("Content/Error");
    // The highest port number is 65535, so 70000 is refused by the window itself and the error is
    // there without a step.
    Shown<TextField>("Content/Port")->SetText("70000");
    Press("StartRow/Start");
    EXPECT_EQ(error->Text(), Localized("net_port_invalid"));

    // Has to be announced before the press that logs the error.
    log.ExpectError("NetworkManager StartClient failed");
    Shown<TextField>("AddressRow/Address")->SetText("no such host, surely");
    // The port is made valid again, so that only the address can be the cause of this failure.
    Shown<TextField>("Content/Port")->SetText("7777");
    Press("StartRow/Start");
    Step();
    EXPECT_EQ(error->Text(), Localized("net_start_failed"));
    EXPECT_TRUE(MireUI::GetWindow<UIConnectToHostGameWindow>()->IsShown());
    EXPECT_FALSE(MireUI::GetWindow<UILobbyWindow>()->IsShown());
    EXPECT_FALSE(Manager()->IsCoopGame());
    Screenshot("net_connect_failed");
}

// A client that joins once everyone had the save takes the start back until it has the save too.
TEST_F(NetworkPlayTest, AClientJoiningAfterTheSyncKeepsTheStartWaitingForTheNextSync) {
    OpenFromMenu("Column/HostGame", "0", "net_host_window");
    const Ref<MireButton> start = Shown<MireButton>("Buttons/Start");
    const Ref<TextLabel> caption = Shown<TextLabel>("Buttons/Start/Label");
    EXPECT_FALSE(start->Interactable());
    EXPECT_EQ(caption->Text(), Localized("net_wait_for_sync"));

    // No second process runs in this test: the lobby's handlers are called directly, as if the
    // clients had answered.
    LobbyHelper::OnAllClientsSynced();
    EXPECT_TRUE(start->Interactable());
    EXPECT_EQ(caption->Text(), Localized("net_start_game"));

    LobbyHelper::OnClientAdded(7);
    EXPECT_FALSE(start->Interactable()) << "client 7 has no save yet";
    EXPECT_EQ(caption->Text(), Localized("net_wait_for_sync"));
    // The host's own row and the one for client 7.
    EXPECT_EQ(MireUI::GetWindow<UILobbyWindow>()->UserInfoObjects().size(), 2u);
}

// Syncing again takes the start back until every client has confirmed, and the button keeps its caption meanwhile.
TEST_F(NetworkPlayTest, ASecondSyncDisablesTheStartAndKeepsItsCaption) {
    OpenFromMenu("Column/HostGame", "0", "net_host_window_second_sync");
    const Ref<MireButton> start = Shown<MireButton>("Buttons/Start");
    const Ref<TextLabel> caption = Shown<TextLabel>("Buttons/Start/Label");
    // A guest in the lobby, as the session reports one: alone, the host's Sync only says that a guest must join.
    LobbyHelper::Host_OnClientConnected(1);
    Press("Buttons/Sync");
    LobbyHelper::OnAllClientsSynced();
    // Has to hold first: on a button that was never enabled, the check after the second sync would
    // pass for nothing.
    ASSERT_TRUE(start->Interactable());

    Press("Buttons/Sync");
    EXPECT_FALSE(start->Interactable());
    // Differs from a client joining late, which does bring back the caption that asks for a sync.
    EXPECT_EQ(caption->Text(), Localized("net_start_game"));
}

// The roles are turned round here: the game under test is the client, and a bare session in the
// same process plays the host.
TEST_F(NetworkPlayTest, AClientWhoseHostGoesAwayLeavesTheLobbyForTheMenu) {
    BootToMenu();
    const Ref<NetworkSession> host = New<SceneObject>("OtherMachine")->AddComponent<NetworkSession>();
    host->GetSceneObject()->AddComponent<NetworkTransport>()->port = 0;
    KeepAcrossScenes(host->GetSceneObject());
    ASSERT_TRUE(host->StartHost());
    Press("Column/JoinGame");
    Shown<TextField>("Content/Port")->SetText(std::to_string(host->BoundPort()));
    Press("StartRow/Start");
    // A host counts itself among its clients, so two ids mean that the game has joined. Both ends
    // are asked, since they may learn of it at different steps.
    WaitFor([&] { return host->ConnectedClientIds().Count() == 2 && IsConnected(); }, "the connection");
    EXPECT_TRUE(MireUI::GetWindow<UILobbyWindow>()->IsShown());

    host->Shutdown();
    WaitFor([] { return IsMainMenuShown(); }, "the menu");
    EXPECT_FALSE(MireUI::GetWindow<UILobbyWindow>()->IsShown());
    EXPECT_FALSE(Manager()->IsCoopGame());
}

// A guest that sends the host's lobby a message it cannot read is let go with the reason; the exception window stays
// closed and the lobby goes on for the host.
TEST_F(NetworkPlayTest, AGuestsUnreadableMessageLeavesTheHostsLobbyOpen) {
    OpenFromMenu("Column/HostGame", "0", "net_host_window_bad_guest");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    const Ref<NetworkSession> guest = New<SceneObject>("OtherMachine")->AddComponent<NetworkSession>();
    // The address and port are set before StartClient, which connects with them.
    guest->GetSceneObject()->AddComponent<NetworkTransport>()->SetConnectionData(
        "127.0.0.1", NetworkSession::Singleton()->BoundPort());
    KeepAcrossScenes(guest->GetSceneObject());
    ASSERT_TRUE(guest->StartClient());
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's row");

    guest->SendNamedMessage("UOrderMessageChannel", NetworkSession::SERVER_CLIENT_ID, std::vector<uint8_t>{1, 2, 3});
    // Waits for both ends: the guest has to notice that it was dropped, and the host has to take
    // its row away.
    WaitFor([&] { return !guest->IsClient() && lobby->UserInfoObjects().size() == 1; }, "the guest let go");
    EXPECT_EQ(guest->LastDisconnectReason(), NetworkDisconnectReason::MalformedMessage);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Client [1] was disconnected: its message UOrderMessageChannel"));
    EXPECT_FALSE(ExceptionReportWindow::Instance()->IsReportVisible());
    EXPECT_TRUE(lobby->IsShown());
    EXPECT_TRUE(Manager()->IsHost());
    Screenshot("net_lobby_host_after_bad_guest");
}

// CLIENT_TEST names this test as text, so the two have to be renamed together. In an ordinary run
// it skips itself.
TEST_F(NetworkPlayTest, ClientSide) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the client of HostAndClientPlayOneWorld";
    // Ends the process after 600 seconds by the alarm signal, so a client whose host has died does
    // not stay behind.
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "net_connect_window");
    EXPECT_FALSE(FindShown("Buttons/Sync"));
    EXPECT_EQ(Shown<TextLabel>("Buttons/Start/Label")->Text(), Localized("net_wait_for_host"));
    EXPECT_FALSE(Shown<MireButton>("Buttons/Start")->Interactable());
    Screenshot("net_lobby_client");

    bool hasStarted = false;
    const TemporaryListener noteStart(MainGame::OnGameStarted, [&] { hasStarted = true; });
    WaitFor([&] { return hasStarted; }, "the start order");
    ASSERT_TRUE(Save()->hostPlayer);
    Report(StarterWorldIds());

    Walk({0, -1});
    Report("walked");
    const Ref<PlayerData> host = Save()->hostPlayer->playerData;
    // The host waits for "walked" before it walks itself, so its resting place is read right after
    // that report.
    const Vector3 hostStart = host->Position();
    WaitFor([&] { return (host->Position() - hostStart).Magnitude() > 0.3f; }, "the host walking");
    ASSERT_TRUE(RemoteBody());
    // The body trails the position in the player's data, so it is given time to catch up.
    WaitFor([&] { return (RemoteBody()->GetTransform()->Position() - host->Position()).Magnitude() < 0.5f; },
            "the host's body following");
    Report("saw host walk");

    WaitFor([&] { return static_cast<bool>(PlacedAt(PLACED_AT)); }, "the placed object");
    // The report below lets the host remove the object, after which the lookup gives null, so the
    // id is taken first.
    const std::string placedId = PlacedAt(PLACED_AT)->UniqueId().ToString();
    Report("added " + placedId);
    WaitFor([&] { return !PlacedAt(PLACED_AT); }, "the removal");
    Report("removed " + placedId);

    WaitFor([&] { return static_cast<bool>(BuiltNear(BUILT_AT)); }, "the sawhorse the host built");
    // Kept for the same reason: the host pulls the sawhorse down once it hears of it.
    const std::string builtId = BuiltNear(BUILT_AT)->UniqueId().ToString();
    Report("built " + builtId);
    WaitFor([&] { return !BuiltNear(BUILT_AT); }, "the sawhorse pulled down");
    Report("pulled down " + builtId);

    WaitFor([&] { return PlacedAt(GAP_PLACES[2]) && PlacedAt(GAP_PLACES[0]) && PlacedAt(GAP_PLACES[1]); },
            "the objects after the gap");
    // Thirty more steps leave time for a repeated add to turn up before the objects are counted.
    Step(30);
    for (const Vector3& place : GAP_PLACES) EXPECT_EQ(CountPlacedAt(place), 1);
    // The third add reached the client first but has to run last, after the two that were sent
    // again.
    EXPECT_EQ(GapArrivalOrder(), (List<int>{0, 1, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Client missed one or more packages from server."));
    Report("gap filled");

    WaitFor([] { return IsOffline(); }, "the host stopping");
    EXPECT_FALSE(Manager()->IsCoopGame());
    Report("offline");
}

}  // namespace
}  // namespace hollowmere
