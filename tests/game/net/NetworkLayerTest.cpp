/*
 * Checks the layer between game calls and the network: how a manager moves between offline and
 * hosting, what a host runs and queues, how a guest applies the host's drops, and how a game call
 * becomes a command. The fixture's manager and session are one side and a second spawned session
 * is the other, which is the client except in the drop test, where it hosts. Proxies pass a call
 * to NetworkInterceptor, which either lets it proceed or puts a command in its place; the log then
 * shows that command with its values.
 */
#include <gmock/gmock.h>

#include "engine/net/NetworkStatsMonitor.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/net/CustomNetStats.h"
#include "game/net/commands/DropCommand.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/commands/PlayerUniqueCommandHolder.h"
#include "game/net/proxies/NetworkInterceptor.h"
#include "game/net/proxies/WorldDataProxyTargeted.h"
#include "game/net/states/OnlineState.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WorldData.h"
#include "support/game/NetworkTestFixture.h"

namespace hollowmere {
namespace {

constexpr int PUMP_STEPS = 3000;

Ref<Command> Marker(std::string name) {
    const Ref<CharacterControllerCommand> command = New<CharacterControllerCommand>();
    command->operation = CharacterControllerCommand::Operation::UseTool;
    command->itemGuid = std::move(name);
    return command;
}

int CountOf(const LogWatcher& log, std::string_view text) {
    int count = 0;
    for (const LogEntry& entry : log.Entries().Items()) count += entry.text.find(text) != std::string::npos;
    return count;
}

class NetworkLayerTest : public NetworkTestFixture {
protected:
    // The host must be listening first, because the client is pointed at the port the host's
    // session has bound. The loop watches the host's side alone, so the guest may not yet have
    // seen its own connection confirmed when this returns.
    void ConnectAClient() {
        guest = Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
        guest->Transport()->SetConnectionData("127.0.0.1", Session()->BoundPort());
        ASSERT_TRUE(guest->StartClient());
        for (int step = 0; step < PUMP_STEPS && Manager()->OtherClients().IsEmpty(); ++step) {
            for (const Ref<NetworkSession>& session : {Session(), guest}) {
                session->Flush();
                session->Poll();
            }
            Session()->WaitForTraffic(2);
        }
        ASSERT_EQ(Manager()->OtherClients(), List<uint64_t>{1});
    }

    static Ref<OnlineState> Hosting() { return MireNetwork::GetConnectionManager()->GetStartedHostState(); }

    Ref<NetworkSession> guest;
};

TEST_F(NetworkLayerTest, AGameThatNeverStartedNetworkingIsItsOwnHost) {
    EXPECT_TRUE(Manager()->IsHost());
    EXPECT_FALSE(Manager()->IsClient());
    EXPECT_FALSE(Manager()->IsCoopGame());
    EXPECT_TRUE(Is<OfflineState>(MireNetwork::GetConnectionManager()->CurrentState()));
}

TEST_F(NetworkLayerTest, AManagerWithoutTransportStartsNoHost) {
    log.ExpectError("Transport protocol was not set.");
    const Ref<UNetworkManager> bare = Spawn("UNetworkManager:")->GetComponent<UNetworkManager>();
    bare->Init();
    EXPECT_FALSE(bare->StartHostGame("127.0.0.1", 0));
    EXPECT_FALSE(Session()->IsListening());
}

TEST_F(NetworkLayerTest, HostingFollowsItsRemoteClientsOnly) {
    List<uint64_t> connected;
    // Subscribed before hosting starts, so a call for the host's own arrival would land in the
    // list. It stays empty until the remote client comes as 1.
    Manager()->OnClientConnected.Add({Unowned, [&](uint64_t id) { connected.Add(id); }});
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    EXPECT_TRUE(log.Contains("Changed connection state from OfflineState to StartedHostState."));
    EXPECT_TRUE(connected.IsEmpty());
    ConnectAClient();
    EXPECT_EQ(connected, List<uint64_t>{1});
    EXPECT_EQ(Hosting()->DestinationClients(), List<uint64_t>{1});
    EXPECT_TRUE(log.Contains("Client 1 has Connected"));
}

// The host applies what it sends at once, and queues it only for someone to receive it.
TEST_F(NetworkLayerTest, AHostAloneRunsItsCommandsAndQueuesNothing) {
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    // Nothing is updated or pumped between the send and the count, so the command must run inside
    // SendNetworkData.
    Hosting()->SendNetworkData(Marker("alone"));
    EXPECT_EQ(CountOf(log, "itemGUID:alone"), 1);
    EXPECT_TRUE(Hosting()->QueuedCommands().IsEmpty());
    ConnectAClient();
    Hosting()->SendNetworkData(Marker("shared"));
    EXPECT_EQ(CountOf(log, "itemGUID:shared"), 1);
    // One entry, not two: the command sent while alone is not kept for a client who joins later.
    EXPECT_EQ(Hosting()->QueuedCommands().Count(), 1);
}

TEST_F(NetworkLayerTest, AMoveHolderGoesOutOnceAFrame) {
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    ConnectAClient();
    const Ref<PlayerUniqueCommandHolder> holder = New<PlayerUniqueCommandHolder>();
    for (int sends = 0; sends < 3; ++sends) Hosting()->SendNetworkData(holder);
    EXPECT_TRUE(holder->isQueued);
    // Read after the three sends, so the difference of one is what Update sent: a holder handed
    // over three times goes out as one message to the one client.
    const int64_t sentBefore = Session()->MessagesSent();
    Hosting()->Update();
    EXPECT_FALSE(holder->isQueued);
    EXPECT_EQ(Session()->MessagesSent(), sentBefore + 1);
}

TEST_F(NetworkLayerTest, StoppingTheHostForgetsTheNetworkedGame) {
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    ConnectAClient();
    Manager()->DisconnectFromHost();
    // Stopping leads back to the answers of a game that never went online: no coop game, yet
    // IsHost is true.
    EXPECT_FALSE(Manager()->IsCoopGame());
    EXPECT_TRUE(Manager()->IsHost());
    EXPECT_TRUE(Manager()->OtherClients().IsEmpty());
    EXPECT_TRUE(Is<OfflineState>(MireNetwork::GetConnectionManager()->CurrentState()));
}

// Both machines hold the drops of the save; as the host's scene lays them down it tells the guest of each, and the
// guest, who has them already, keeps one of each. A drop it lacks it lays down, once.
TEST_F(NetworkLayerTest, AGuestLaysDownEachDropOfTheHostOnce) {
    const Ref<GameBalance> balanceBefore = GameBalance::Current();
    // GameBalance is global, so the guard puts the old one back even when a failed ASSERT leaves
    // the test early.
    const ScopeGuard restore([&] { GameBalance::Activate(balanceBefore); });
    GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml("itemDefs: [{id: stone}, {id: stick}]", "rows.yaml")));
    const Ref<NetworkSession> host =
        Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
    ASSERT_TRUE(host->StartHost());
    // The connection only gives this manager the role of guest; the commands below are executed
    // directly on the save and do not travel.
    ASSERT_TRUE(Manager()->ConnectToHost("127.0.0.1", host->BoundPort()));
    ASSERT_FALSE(Manager()->IsHost());
    const Ref<GameSave> save = New<GameSave>();
    save->worldData->AddGameSceneData(Read<Ref<GameSceneData>>(ParseYaml("{id: Home}")));
    const Ref<GameSceneData> home = save->worldData->GetGameSceneDataById("Home");
    const Ref<DropData> saved = home->AddDrop(New<Item>("stone", 2), {1, 0, 1});

    // Stands for one message from the host: the drop is described in a command, which is then
    // executed on the guest's save.
    const auto told = [&](const Ref<DropData>& drop) {
        const Ref<DropCommand> command = New<DropCommand>();
        command->Describe(DropCommand::Operation::AddDrop, drop);
        command->Execute(0, save);
    };
    told(saved);
    // This drop is made outside the save, so the guest lacks it and must add it; Last then gives
    // the guest's own record of it.
    told(New<DropData>(New<Item>("stick", 3), Vector3{2, 0, 2}, "Home"));
    const Ref<DropData> sticks = home->droppedItems.Last();
    told(sticks);
    // One saved drop, nothing for the first telling, one for the sticks and nothing for their
    // repeat make 2.
    ASSERT_EQ(home->droppedItems.Count(), 2);
    EXPECT_EQ(home->droppedItems.First(), saved);
    EXPECT_EQ(sticks->Id(), "stick");
}

TEST(CustomNetStatsTest, AddsToTheAveragesAlwaysAndToTheTotalsOnlyWhatWasCounted) {
    const Ref<NetworkStatsMonitor> monitor = New<NetworkStatsMonitor>();
    const Ref<CustomNetStats> stats = New<CustomNetStats>(monitor);
    // Two updates are fed in, (0, 0) and (2, 0). The averages take both samples, zeros included,
    // while the totals skip a zero: one sample of value 2 for sent and none for received.
    stats->UpdatePackageStats(0, 0);
    stats->UpdatePackageStats(2, 0);
    using Metric = CustomNetStats::CustomMetric;
    EXPECT_EQ(monitor->SampleCount(static_cast<int>(Metric::AveragePackagesSent)), 2);
    EXPECT_EQ(monitor->SampleCount(static_cast<int>(Metric::AveragePackagesReceived)), 2);
    EXPECT_EQ(monitor->SampleCount(static_cast<int>(Metric::LogicPackagesSent)), 1);
    EXPECT_EQ(monitor->SampleCount(static_cast<int>(Metric::LogicPackagesReceived)), 0);
    EXPECT_EQ(monitor->Metric(static_cast<int>(Metric::LogicPackagesSent)), 2);
}

TEST(NetworkInterceptorTest, LetsUnmarkedCallsThroughAndRefusesSurplusArguments) {
    const Ref<NetworkInterceptor> interceptor = New<NetworkInterceptor>();
    bool ranItself = false;
    NetworkInvocation unmarked{.operation = "WorldData.PrepareForGame", .proceed = [&] { ranItself = true; }};
    interceptor->Intercept(unmarked);
    EXPECT_TRUE(ranItself);

    ranItself = false;
    NetworkInvocation surplus{.operation = "WorldData.AddWgoData",
                              .arguments = {std::any(Ref<WgoData>()), std::any(1)},
                              .proceed = [&] { ranItself = true; }};
    EXPECT_THROW(interceptor->Intercept(surplus), ArgumentException);
    EXPECT_FALSE(ranItself);
}

TEST_F(NetworkLayerTest, AToolHitBecomesACommandWithTheRateAndToolOfItsContext) {
    const Ref<NetworkInterceptor> interceptor = New<NetworkInterceptor>();
    // std::any keeps the exact type put in, so 0.5f is stored as a float where a plain 0.5 would
    // be a double. The empty item is likewise stored as a typed Ref, not as a bare null.
    interceptor->SetContextData({std::any(0.5f), std::any(Ref<Item>())});
    bool ranItself = false;
    NetworkInvocation hit{
        .operation = "WgoData.NotifyApplyTool", .arguments = {std::any(true)}, .proceed = [&] { ranItself = true; }};
    // The call itself is held back even offline. The same invocation is used again while hosting,
    // and its command is then looked for in the log.
    interceptor->Intercept(hit);
    EXPECT_FALSE(ranItself);
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    interceptor->Intercept(hit);
    // wgoId is empty because the invocation was built without a record behind it, and tickRate
    // comes from the context, not from the call's own argument.
    EXPECT_TRUE(log.Contains("Command: WgoDataCommand [op:ApplyTool, who:0, wgoId:, tickRate:0.5"));
}

// The record behind the proxy never takes the hit itself; the hit becomes the tool command for that record.
TEST_F(NetworkLayerTest, AToolHitThroughAWorldObjectsProxyBecomesTheCommandForThatObject) {
    ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
    const Ref<WgoData> record = New<WgoData>();
    const Ref<NetworkInterceptor> interceptor = New<NetworkInterceptor>();
    interceptor->SetContextData({std::any(0.25f), std::any(Ref<Item>())});
    const Ref<WgoDataProxyTargeted> proxy = DynamicProxyFactory::CreateClassTargeted(record, {interceptor});
    EXPECT_EQ(proxy->Target(), record);

    // The call goes through a reference to the base type, as code that knows nothing of proxies
    // would make it, and must still reach the interceptor.
    const Ref<WgoData> seenAsRecord = proxy;
    seenAsRecord->NotifyApplyTool(true);
    EXPECT_TRUE(log.Contains(Format("op:ApplyTool, who:0, wgoId:{0}, tickRate:0.25", record->UniqueId())));
    const Ref<WgoDataCommand> command = As<WgoDataCommand>(proxy->LastCommand());
    ASSERT_TRUE(command);
    EXPECT_EQ(command->wgoUniqueId, record->UniqueId().ToString());
}

TEST(InterceptorCacheTest, FindsTheTargetOfACommandOnItsBaseChain) {
    using Cache = InterceptorCache;
    EXPECT_EQ(Cache::GetBaseGenericTypeArguments<WorldDataCommand>(), std::type_index(typeid(WorldData)));
    EXPECT_EQ(Cache::GetBaseGenericTypeArguments<WgoDataCommand>(), std::type_index(typeid(WgoData)));
    // A command with no target type on its base chain gives nullopt and not an error.
    EXPECT_EQ(Cache::GetBaseGenericTypeArguments<CharMoveCommand>(), std::nullopt);
    EXPECT_EQ(Cache::GetInterceptorInfo("WgoData.NotifyApplyTool")->baseGenericArgumentType,
              std::type_index(typeid(WgoData)));
}

}  // namespace
}  // namespace hollowmere
