#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/net/NetworkSession.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/WGODef.h"
#include "game/environment/EnvironmentData.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/localization/MireLocBase.h"
#include "game/net/MireNetwork.h"
#include "game/net/NetworkPlayer.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/lobby/UIConnectToHostGameWindow.h"
#include "game/net/lobby/UILobbyWindow.h"
#include "game/net/lobby/UIUserInfo.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHPActivity.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "support/TemporaryListener.h"
#include "support/game/TwoMachinePlayTest.h"

namespace hollowmere {
namespace {

constexpr const char* GUEST_WHO_FORGES = "NetworkOneWorldPlayTest.GuestWhoForgesHisWord";
constexpr const char* GUEST_THROUGH_A_STALL = "NetworkOneWorldPlayTest.GuestWhoHitsThroughAStallAndABurst";
constexpr const char* SILENT_GUEST = "NetworkOneWorldPlayTest.SilentGuest";
constexpr const char* GUEST_WHO_WAITS = "NetworkOneWorldPlayTest.GuestWhoWaitsForTheStart";
constexpr const char* GUEST_OF_TWO_GAMES = "NetworkOneWorldPlayTest.GuestOfTwoGames";

// Far beyond any walk of a few frames, and beyond any reach.
constexpr float FORGED_LEAP = 25;
constexpr float HUGE_DAMAGE = 1e6f;
constexpr int HITS_ACROSS_THE_STALL = 10;
constexpr int BURST_COMMANDS = 1000;
// Frames of the keeper's swing: the guest's hits come at the pace his axe would give them.
constexpr int SWING_FRAMES = 30;
constexpr const char* HIT_LINE = "Command: WgoDataCommand";

class NetworkOneWorldPlayTest : public TwoMachinePlayTest {
protected:
    static Ref<WgoData> RecordById(const std::string& uniqueId) {
        return MainGame::GetWorldData()->GetWgoData(SGuid::Parse(uniqueId));
    }

    static Ref<NetworkPlayer> Guest() {
        Ref<NetworkPlayer> guest;
        Save()->GetClient(1, guest);
        return guest;
    }

    static Ref<Item> Axe() { return Record()->toolBeltInventory->GetItemByType(ItemType::Axe); }

    // A tree of the keeper's scene that he could not reach from where he stands.
    static Ref<WgoData> FarTree() {
        for (const Ref<WgoData>& record : MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->wgoDataList) {
            if (record->id == "tree" && DistanceTo(record->Position()) > FORGED_LEAP * 0.8f) return record;
        }
        return nullptr;
    }

    // What a doctored guest sends in place of his keeper's moves.
    static void SendForgedMove(Vector3 position) {
        const Ref<CharMoveCommand> move = New<CharMoveCommand>();
        move->playerId = static_cast<int32_t>(MireNetwork::GetNetworkManager()->MyId());
        move->position = position;
        move->direction = Record()->GetDirection();
        MireNetwork::NetworkMessageChannelManager()->Publish<ICommand>(move, 0);
    }

    // Where a keeper comes out who went through the door that leads to this one.
    static Vector3 LandingOf(std::string_view doorId) {
        return MainGame::GetWorldData()->GetWgoData(doorId)->GetTeleportPointPosition();
    }

    static const List<Ref<DropData>>& Logs() {
        return MainGame::GetWorldData()->GetGameSceneDataById(SceneId())->droppedItems;
    }

    static Ref<DropData> LogById(const std::string& uniqueId) {
        const SGuid id = SGuid::Parse(uniqueId);
        return Logs().Find([&](const Ref<DropData>& drop) { return drop->UniqueId() == id; });
    }

    // To a tenth of a metre, which a push far outdoes; "none" for a log that is not there.
    static std::string PlaceOf(const Ref<DropData>& drop) {
        if (!drop) return "none";
        return fmt::format("{:.1f} {:.1f}", drop->Position().x, drop->Position().z);
    }

    // How far apart two places of PlaceOf lie; far for a log missing on either side.
    static float Apart(const std::string& one, const std::string& other) {
        float x1 = 0, z1 = 0, x2 = 0, z2 = 0;
        if (std::sscanf(one.c_str(), "%f %f", &x1, &z1) != 2 || std::sscanf(other.c_str(), "%f %f", &x2, &z2) != 2)
            return std::numeric_limits<float>::infinity();
        return std::hypot(x1 - x2, z1 - z2);
    }

    // Beside the nearest log of the keeper's scene, until it is the one at hand.
    void WalkUpToALog() {
        ASSERT_FALSE(Logs().IsEmpty()) << "no log lies here";
        const Ref<DropData> log = Logs().First();
        const Vector3 at = log->Position();
        const Ref<PlayerInteractionComponent> reach = Player()->GetPlayerInteractionComponent();
        for (const Vector2 side : {Vector2{0.8f, 0}, Vector2{-0.8f, 0}, Vector2{0, 0.8f}, Vector2{0, -0.8f}}) {
            if (!TryWalkTo(at.x + side.x, at.z + side.y)) continue;
            Face(-side);
            if (reach->BigDropUnderInteraction()) return;
        }
        FAIL() << "no log came to hand at " << at.x << ", " << at.z;
    }

    // From a free side of the nearest log, up to it and on into it for a while; the other logs of the tree may lie
    // in the way of any one side.
    void WalkIntoALog() {
        ASSERT_FALSE(Logs().IsEmpty()) << "no log lies here";
        const Vector3 at = Logs().First()->Position();
        for (const Vector2 side : {Vector2{-1.5f, 0}, Vector2{1.5f, 0}, Vector2{0, -1.5f}, Vector2{0, 1.5f}}) {
            if (!TryWalkTo(at.x + side.x, at.z + side.y)) continue;
            Steer(-side.Normalized());
            RunFor(1.5f);
            return;
        }
        FAIL() << "no side of the log at " << at.x << ", " << at.z << " could be reached";
    }

    int LinesWith(std::string_view text) const {
        return log.Entries()
            .FindAll([&](const LogEntry& entry) { return entry.text.find(text) != std::string::npos; })
            .Count();
    }

    static std::string LobbyRowName(size_t row) {
        const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
        if (lobby->UserInfoObjects().size() <= row) return "";
        return std::next(lobby->UserInfoObjects().begin(), static_cast<std::ptrdiff_t>(row))->second->ShownName();
    }

    static std::string GuestOne() { return MireLocBase::L("net_guest_name", 1); }

    static bool IsStartOffered() { return Shown<MireButton>("Buttons/Start")->Interactable(); }

    // Escape and the pause window's way to the menu, up to the question; its words, which it leaves open.
    std::string LeavingQuestionByKeys() {
        PressKey(KeyCode::Escape);
        RunUntil([] { return static_cast<bool>(FindShown("Column/ToMenu")); });
        Click("Column/ToMenu");
        const Ref<UIDialogWindow> question = MireUI::GetWindow<UIDialogWindow>();
        RunUntil([&] { return question->IsShown(); });
        return DialogText();
    }

    static std::string DialogText() {
        const Ref<SceneObject> text = FindShown("Content/Information");
        return text ? text->GetComponent<TextLabel>()->Text() : "";
    }

    void AnswerYes() {
        Click(MireUI::GetWindow<UIDialogWindow>()->ActiveButtons().First()->GetSceneObject()->Path());
        RunUntil(IsMainMenuShown, 20);
    }

    // Days since the start, with the time of day as the fraction.
    static float Clock() {
        const Ref<EnvironmentData> clock = Save()->environmentData;
        return static_cast<float>(clock->Day()) + clock->TimeOfDay();
    }
};

// The host sends a friend away from the lobby, and he is told so; he comes again, leaves and comes back, and is
// "Guest 1" each time. Then his forged word: a leap far from where his keeper stands, a position that is no number,
// jumps through doors he does not stand at, and hits worth a million on a tree out of reach and on the tree he
// stands at. The host keeps his keeper where he walked, leaves the far tree whole and takes from the near one only
// what the guest's own axe deals.
TEST_F(NetworkOneWorldPlayTest, AGuestsForgedPositionAndDamageChangeNothingOnTheHost) {
    OpenFromMenu("Column/HostGame", "0", "");
    StartGuest(NetworkSession::Singleton()->BoundPort(), GUEST_WHO_FORGES);
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's row");
    Screenshot("net_lobby_send_away");
    ClickOn(lobby->UserInfoObjects().at(1)->GetTransform()->Find("SendAway")->GetSceneObject());
    WaitFor([&] { return lobby->UserInfoObjects().size() == 1 && GuestReported("sent away"); }, "the guest sent away");
    WaitFor([&] { return GuestReported("left the lobby"); }, "the guest's second visit");
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2 && GuestReported("back"); }, "the guest back");
    EXPECT_EQ(LobbyRowName(1), GuestOne());
    Press("Buttons/Sync");
    WaitFor([&] { return IsStartOffered(); }, "the guest's confirmation");
    Press("Buttons/Start");
    WaitForGameStart();

    WaitFor([&] { return !GuestReportedValue("near ").empty(); }, "the guest's forgeries");
    const Ref<WgoData> nearTree = RecordById(GuestReportedValue("near "));
    const Ref<WgoData> farTree = RecordById(GuestReportedValue("far "));
    ASSERT_TRUE(nearTree && farTree);
    WaitFor([&] { return !nearTree->HpComponent()->HasFullHp(); }, "the near tree hit");
    Step(30);
    const Ref<NetworkPlayer> guest = Guest();
    ASSERT_TRUE(guest);
    const Vector3 seen = guest->playerData->Position();
    EXPECT_TRUE(std::isfinite(seen.x) && std::isfinite(seen.z));
    EXPECT_LT(Vector3::Distance(seen, nearTree->Position()), 3.0f) << "the guest's keeper stands where he walked";
    EXPECT_EQ(LinesWith("A move of client [1] to"), 3)
        << "the leap, the position that is no number and the jump into the hut from the tree";
    EXPECT_TRUE(farTree->HpComponent()->HasFullHp());
    const int mastery = Player()->MasteryLevelOf(guest->playerData, nearTree->Definition()->talent);
    EXPECT_EQ(nearTree->HpComponent()->MaxHpValue() - nearTree->HpComponent()->Hp(),
              PlayerHPActivity::DamageOfHit(nearTree, mastery));
    EXPECT_GT(nearTree->HpComponent()->Hp(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "was already added"));

    // A door is no leap: the guest's keeper goes through it into the hut on this screen too. Standing at the hut's
    // door, he can't claim to have come out in the chapel.
    TellGuest("to the hut");
    WaitFor([&] { return GuestReported("in the hut"); }, "the guest in the hut");
    WaitFor([&] { return guest->playerData->Position().x < -60; }, "the guest's keeper in the hut here");
    EXPECT_EQ(LinesWith("A move of client [1] to"), 4) << "the jump from the hut's door into the chapel";
    const Vector3 seenInside = guest->playerData->Position();
    EXPECT_LT(Vector3::Distance(seenInside, LandingOf("hut_door_inside")),
              Vector3::Distance(seenInside, LandingOf("chapel_door_inside")))
        << "the guest's keeper is in the hut, not in the chapel";
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkOneWorldPlayTest, GuestWhoForgesHisWord) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of the test of a forged word";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    const Ref<UIConnectToHostGameWindow> connect = MireUI::GetWindow<UIConnectToHostGameWindow>();
    WaitFor([&] { return connect->IsShown(); }, "the host's sending away");
    EXPECT_EQ(Shown<TextLabel>("Content/Error")->Text(), Localized("net_sent_away_by_host"));
    Screenshot("net_guest_sent_away");
    Report("sent away");
    Press("StartRow/Start");
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's own row");
    Press("Buttons/Leave");
    RunUntil(IsMainMenuShown, 5);
    Report("left the lobby");
    Step(30);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the guest's row again");
    EXPECT_EQ(LobbyRowName(1), GuestOne());
    Report("back");
    WaitForGameStart();
    WaitFor(HasControl, "control of the keeper");

    const Ref<WgoData> farTree = FarTree();
    ASSERT_TRUE(farTree);
    SendForgedMove(farTree->Position() + Vector3{1, 0, 0});
    SendForgedMove(Vector3{std::numeric_limits<float>::quiet_NaN(), 0, 0});
    SendForgedMove(LandingOf("hut_door_inside"));
    NetworkedWorld::SendToolHit(farTree, static_cast<int>(HUGE_DAMAGE), Axe(), true);
    Step(10);
    WalkUpTo("tree");
    const Ref<WgoData> nearTree = RecordOf("tree");
    NetworkedWorld::SendToolHit(nearTree, static_cast<int>(HUGE_DAMAGE), Axe(), true);
    Report("far " + farTree->UniqueId().ToString());
    Report("near " + nearTree->UniqueId().ToString());
    WaitFor([] { return HostTold("to the hut"); }, "the host's word to go into the hut");
    WalkUpTo("hut_door");
    Step(10);
    SendForgedMove(LandingOf("chapel_door_inside"));
    PressInteraction();
    RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
    Walk(EAST);
    Report("in the hut");
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

// The host stands still while the guest swings ten times at his axe's pace, then the guest sends a thousand commands
// in one frame and one hit after them: every one of them reaches the host, and nothing of them is dropped.
TEST_F(NetworkOneWorldPlayTest, HitsAcrossAHostStallAndABurstAllArrive) {
    HostAndStart(GUEST_THROUGH_A_STALL);
    WaitFor([&] { return GuestReported("at the tree"); }, "the guest at a tree");
    TellGuest("stalling");
    // The host takes no frame while the guest swings: to it, one long frame.
    while (!GuestReported("hits sent")) usleep(2000);
    WaitFor([&] { return LinesWith(HIT_LINE) >= HITS_ACROSS_THE_STALL; }, "the hits of the stall");
    EXPECT_EQ(LinesWith(HIT_LINE), HITS_ACROSS_THE_STALL);
    EXPECT_EQ(LinesWith("came faster than its keeper swings"), 0);

    TellGuest("burst");
    WaitFor([&] { return LinesWith(HIT_LINE) == HITS_ACROSS_THE_STALL + BURST_COMMANDS + 1; }, "the burst");
    EXPECT_EQ(LinesWith("was dropped"), 0);
    TellGuest("seen");

    // The host walks into the logs of the guest's tree: they lie where they lay on both machines.
    WaitFor([&] { return GuestReported("at a log"); }, "the guest at a log");
    ASSERT_FALSE(Logs().IsEmpty());
    WalkIntoALog();
    Steer({0, 0});
    RunFor(1);
    TellGuest("walked into the logs");
    WaitFor([&] { return GuestReported("tree felled"); }, "the felled tree on the guest's side");
    for (const Ref<DropData>& each : Logs()) {
        EXPECT_EQ(GuestReportedValue("log " + each->UniqueId().ToString() + " "), PlaceOf(each))
            << "a log the host walked into lies elsewhere on the guest's screen";
    }

    // The host lifts a log by E: while he carries it, the guest sees it lie where it lay; put down, where he put it.
    WalkUpToALog();
    const Ref<DropData> lifted = Player()->GetPlayerInteractionComponent()->BigDropUnderInteraction()->Data();
    const std::string liftedId = lifted->UniqueId().ToString();
    const std::string lay = PlaceOf(lifted);
    PressInteraction();
    Step(10);
    ASSERT_TRUE(Record()->HasOverheadItem());
    TellGuest("lifted " + liftedId);
    WaitFor([&] { return !GuestReportedValue("lying ").empty(); }, "the guest's look at the lifted log");
    EXPECT_EQ(GuestReportedValue("lying "), lay) << "the guest sees neither the log lying nor carried";
    Steer({0, 1});
    RunFor(1);
    Steer({0, 0});
    PressInteraction();
    Step(30);
    ASSERT_FALSE(Record()->HasOverheadItem());
    TellGuest("put down");
    WaitFor([&] { return !GuestReportedValue("put down at ").empty(); }, "the guest's look at the put-down log");
    // Each machine lets the log settle on its own from where it was put: a few centimetres apart.
    EXPECT_LT(Apart(GuestReportedValue("put down at "), PlaceOf(LogById(liftedId))), 0.25f);
    EXPECT_NE(PlaceOf(LogById(liftedId)), lay);
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkOneWorldPlayTest, GuestWhoHitsThroughAStallAndABurst) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of the test of a stall";
    alarm(600);
    JoinAndTakeControl();
    WalkUpTo("tree");
    const Ref<WgoData> tree = RecordOf("tree");
    const std::string treeId = tree->UniqueId().ToString();
    Report("at the tree");
    WaitFor([] { return HostTold("stalling"); }, "the host's stall");
    for (int hit = 0; hit < HITS_ACROSS_THE_STALL; ++hit) {
        NetworkedWorld::SendToolHit(tree, 1, Axe(), hit == 0);
        Step(SWING_FRAMES);
    }
    Report("hits sent");
    WaitFor([] { return HostTold("burst"); }, "the host's word for the burst");
    for (int command = 0; command < BURST_COMMANDS; ++command) NetworkedWorld::SendToolHit(tree, 1, Axe(), false);
    Step();
    Step(SWING_FRAMES);
    NetworkedWorld::SendToolHit(tree, 1, Axe(), false);
    WaitFor([] { return HostTold("seen"); }, "the host's look");
    // The host's hits felled the tree: its end and its logs come here before this machine leaves.
    WaitFor([&] { return !RecordById(treeId); }, "the tree felled here");
    Step(30);
    WalkUpToALog();
    PressInteraction();
    Step(10);
    EXPECT_EQ(ShownNotices("net_guest_leaves_drops"), 1) << "a guest's E at a log says whose it is to lift";
    EXPECT_FALSE(Record()->HasOverheadItem());
    Screenshot("net_guest_at_a_log");
    Report("at a log");
    WaitFor([] { return HostTold("walked into the logs"); }, "the host's walk into the logs");
    for (const Ref<DropData>& log : Logs()) Report("log " + log->UniqueId().ToString() + " " + PlaceOf(log));
    Report("tree felled");
    WaitFor([] { return !HostToldValue("lifted ").empty(); }, "the host's lift");
    const std::string lifted = HostToldValue("lifted ");
    Step(30);
    Report("lying " + PlaceOf(LogById(lifted)));
    WaitFor([] { return HostTold("put down"); }, "the host's put-down");
    Step(30);
    Report("put down at " + PlaceOf(LogById(lifted)));
}

// A client that joins and never takes the save holds the lobby only for a while: it is sent away with a word, and
// Start comes for the guest who took it. Alone, the host's Sync says that a guest must join first.
TEST_F(NetworkOneWorldPlayTest, ASilentClientIsTurnedAwayAndStartComesForTheOthers) {
    OpenFromMenu("Column/HostGame", "0", "");
    Press("Buttons/Sync");
    EXPECT_EQ(Shown<TextLabel>("Content/Note")->Text(), Localized("net_sync_alone"));
    EXPECT_FALSE(IsStartOffered());
    Screenshot("net_lobby_sync_alone");

    const uint16_t port = NetworkSession::Singleton()->BoundPort();
    StartGuest(port, SILENT_GUEST);
    const pid_t silent = TakeGuest();
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2 && GuestReported("silent"); }, "the silent client");
    StartGuest(port, GUEST_WHO_WAITS);
    WaitFor([&] { return lobby->UserInfoObjects().size() == 3; }, "the second guest's row");
    EXPECT_EQ(Shown<TextLabel>("Content/Note")->Text(), "");
    Press("Buttons/Sync");
    WaitFor([&] { return lobby->UserInfoObjects().at(2)->IsActivated(); }, "the second guest's confirmation");
    EXPECT_FALSE(IsStartOffered()) << "the silent client holds the start for a while";
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the silent client sent away");
    EXPECT_TRUE(log.Contains("Client [1] was turned away: it did not take the save within 20 s"));
    EXPECT_EQ(Shown<TextLabel>("Content/Note")->Text(), MireLocBase::L("net_guest_turned_away_silent", GuestOne()));
    EXPECT_TRUE(IsStartOffered());
    Screenshot("net_lobby_silent_sent_away");
    Press("Buttons/Start");
    WaitForGameStart();
    WaitFor([&] { return GuestReported("in game"); }, "the second guest in the game");

    WaitFor([&] { return !GuestReportedValue("kept waiting: ").empty(); }, "the silent client's word");
    EXPECT_EQ(GuestReportedValue("kept waiting: "), Localized("net_guest_kept_waiting"));
    EXPECT_TRUE(GuestReported("save let go by")) << "the save reached the silent client, which did not take it";
    int status = 0;
    waitpid(silent, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << GuestOutput();
    TellGuest("seen");
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

// Joins and goes on taking frames, but lets the host's save go by untaken, as a client stuck on its way to the game
// would; then reads what its join window tells it.
TEST_F(NetworkOneWorldPlayTest, SilentGuest) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as a guest of the test of a silent client";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    const Ref<UILobbyWindow> lobby = MireUI::GetWindow<UILobbyWindow>();
    WaitFor([&] { return lobby->UserInfoObjects().size() == 2; }, "the silent client's row");
    NetworkSession::Singleton()->RegisterNamedMessageHandler(
        "UGameSaveMessageChannel", {Unowned, [](uint64_t, NetworkMessageReader&) { Report("save let go by"); }});
    Report("silent");
    const Ref<UIConnectToHostGameWindow> connect = MireUI::GetWindow<UIConnectToHostGameWindow>();
    WaitFor([&] { return connect->IsShown(); }, "the host's turning away");
    Screenshot("net_guest_kept_waiting");
    Report("kept waiting: " + Shown<TextLabel>("Content/Error")->Text());
}

TEST_F(NetworkOneWorldPlayTest, GuestWhoWaitsForTheStart) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as a guest of the test of a silent client";
    alarm(600);
    OpenFromMenu("Column/JoinGame", PortToJoin(), "");
    WaitForGameStart();
    Report("in game");
    WaitFor([] { return HostTold("seen"); }, "the host's look");
}

// The host goes into the hut, where the bed tells him that a networked game has no night's sleep, and both clocks go
// on as one; the leave question says that nothing is kept. In the next networked game both yards are lit as the yard,
// not as the hut he left from.
TEST_F(NetworkOneWorldPlayTest, TheBedAndTheLeaveQuestionSayAGameIsNotKeptAndTheNextYardIsLit) {
    HostAndStart(GUEST_OF_TWO_GAMES);
    WaitFor(HasControl, "control of the keeper");
    WalkUpTo("hut_door");
    PressInteraction();
    RunUntil([] { return Position().x < -60 && HasControl() && !MireUI::Get<UIFade>()->IsFadeShowing(); }, 20);
    EXPECT_EQ(Light(), "indoor");
    WalkUpTo("bed");
    EXPECT_THAT(Hint(), testing::HasSubstr(Localized("hint_bed_networked"))) << "the bed offers a sleep it refuses";
    PressInteraction();
    Step(30);
    EXPECT_FALSE(Record()->energySystem->IsSleeping());
    EXPECT_EQ(ShownNotices("net_no_sleep"), 1);
    Screenshot("net_host_no_sleep");
    TellGuest("at the bed");
    WaitFor([&] { return !GuestReportedValue("clock ").empty(); }, "the guest's clock");
    // The guest's answer takes a few of the host's frames, more on a busy machine, while a night's sleep would have
    // put the host's clock hours ahead: a tenth of a day tells the two apart.
    EXPECT_NEAR(std::stof(GuestReportedValue("clock ")), Clock(), 0.1f) << "one day and hour on both machines";
    WaitFor([&] { return GuestReported("asked"); }, "the guest's look at his leave question");

    EXPECT_EQ(LeavingQuestionByKeys(), Localized("net_host_leave_not_kept"));
    Screenshot("net_host_leave_not_kept");
    AnswerYes();
    WaitFor([&] { return GuestReported("back in the menu"); }, "the guest in the menu");

    HostAndStart(GUEST_OF_TWO_GAMES, false);
    WaitFor(HasControl, "control of the keeper");
    Step(10);
    EXPECT_EQ(Light(), "outdoor") << "the hut's light stayed behind";
    WaitFor([&] { return !GuestReportedValue("light ").empty(); }, "the guest's light");
    EXPECT_EQ(GuestReportedValue("light "), "outdoor");
    Shutdown();
    EXPECT_TRUE(GuestEndedWell()) << GuestOutput();
}

TEST_F(NetworkOneWorldPlayTest, GuestOfTwoGames) {
    if (!IsGuestProcess()) GTEST_SKIP() << "Runs only as the guest of the test of the bed";
    alarm(600);
    JoinAndTakeControl();
    WaitFor([] { return HostTold("at the bed"); }, "the host at the bed");
    Report("clock " + std::to_string(Clock()));
    EXPECT_EQ(LeavingQuestionByKeys(), Localized("net_guest_leave_not_kept"));
    Screenshot("net_guest_leave_not_kept");
    PressKey(KeyCode::Escape);
    Step(10);
    PressKey(KeyCode::Escape);
    Step(10);
    Report("asked");
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    WaitFor([&] { return dialog->IsShown() && DialogText() == Localized("net_host_left"); }, "the word the host left");
    AnswerYes();
    Report("back in the menu");
    WaitFor([] { return !HostToldValue("port ").empty(); }, "the host's second game");
    OpenFromMenu("Column/JoinGame", HostToldValue("port "), "");
    WaitForGameStart();
    WaitFor(HasControl, "control of the keeper");
    Step(10);
    Report("light " + Light());
    WaitFor([&] { return dialog->IsShown(); }, "the word that the host left again");
    AnswerYes();
}

}  // namespace
}  // namespace hollowmere
