/*
 * Runs a host and its clients in one process over real loopback sockets and checks how they
 * connect, send messages and part. No thread works in the background here: a session moves on only
 * when a test flushes and polls it. PumpUntil does that for both sides until a condition holds,
 * and a test that wants one side to fall silent simply leaves it out of its own loop. Handlers
 * write into lists local to each test, which are then compared.
 */
#include <gmock/gmock.h>

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/SceneObject.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

// Bounds the waiting, so that a failure ends instead of hanging. A step of PumpUntil waits at most
// 5 milliseconds on each side, so 3000 steps wait at most 30 seconds.
constexpr int PUMP_STEPS = 3000;
constexpr int WAIT_MILLISECONDS = 5;

struct Received {
    uint64_t sender = 0;
    std::vector<uint8_t> bytes;
};

// A host and a client of the loopback address in one process, each pumped by hand.
class NetworkSessionTest : public SceneTest {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, so tests running side by side do not collide.
        // The number is known only once the host has started, and is then read from BoundPort.
        host = Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
        client = Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
    }

    void Connect() {
        // The host has to start first, because the client needs the port it was given.
        ASSERT_TRUE(host->StartHost());
        client->Transport()->SetConnectionData("127.0.0.1", host->BoundPort());
        ASSERT_TRUE(client->StartClient());
        PumpUntil([&] { return client->IsConnectedClient(); });
    }

    // Waits on the sockets, not on the clock, so a slow machine only takes longer.
    void PumpUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < PUMP_STEPS; ++step) {
            for (const Ref<NetworkSession>& session : {host, client}) {
                session->Flush();
                session->Poll();
            }
            if (condition()) return;
            // The host is waited on only if the client had no traffic, so a step goes on as soon
            // as either wait reports some.
            client->WaitForTraffic(WAIT_MILLISECONDS) || host->WaitForTraffic(WAIT_MILLISECONDS);
        }
        // FAIL returns from the function without a value, so this helper has to return void.
        FAIL() << "The sessions never got there";
    }

    // Lets both sides work a while longer, for what must not arrive.
    void PumpSteps(int steps) {
        for (int step = 0; step < steps; ++step) {
            for (const Ref<NetworkSession>& session : {host, client}) {
                session->Flush();
                session->Poll();
            }
            host->WaitForTraffic(1);
        }
    }

    // The handler keeps a reference to the list, so the list must live for as long as messages may
    // still be handled.
    void Listen(const Ref<NetworkSession>& session, const std::string& name, List<Received>& into) {
        session->RegisterNamedMessageHandler(name, {Unowned, [&into](uint64_t sender, NetworkMessageReader& reader) {
                                                        Received message{sender, {}};
                                                        // The bytes are copied out here, so the test can
                                                        // compare them after the handler has returned.
                                                        reader.TryReadBytes(reader.Remaining(), message.bytes);
                                                        into.Add(message);
                                                    }});
    }

    Ref<NetworkSession> host;
    Ref<NetworkSession> client;
};

TEST_F(NetworkSessionTest, TheHostIsClientZeroAndReportsItselfInsideTheStart) {
    List<uint64_t> connected;
    int serverStarts = 0;
    // The handlers are added before the start, as both events are raised inside StartHost. Nothing
    // is pumped before they are checked.
    host->OnServerStarted.Add({Unowned, [&] { ++serverStarts; }});
    host->OnClientConnected.Add({Unowned, [&](uint64_t id) { connected.Add(id); }});
    ASSERT_TRUE(host->StartHost());
    EXPECT_EQ(serverStarts, 1);
    EXPECT_EQ(connected, List<uint64_t>{NetworkSession::SERVER_CLIENT_ID});
    EXPECT_TRUE(host->IsHost());
    EXPECT_NE(host->BoundPort(), 0);

    List<uint64_t> clientSaw;
    client->OnClientConnected.Add({Unowned, [&](uint64_t id) { clientSaw.Add(id); }});
    client->Transport()->SetConnectionData("127.0.0.1", host->BoundPort());
    ASSERT_TRUE(client->StartClient());
    PumpUntil([&] { return client->IsConnectedClient(); });
    // The client hears only of itself, while the host's list holds its own id 0 and then the
    // newcomer's.
    EXPECT_EQ(clientSaw, List<uint64_t>{1});
    EXPECT_EQ(client->LocalClientId(), 1u);
    EXPECT_EQ(connected, (List<uint64_t>{0, 1}));
    EXPECT_EQ(host->ConnectedClientIds(), (List<uint64_t>{0, 1}));
}

TEST_F(NetworkSessionTest, NamedMessagesArriveInOrderWithTheirSender) {
    Connect();
    List<Received> atHost;
    List<Received> atClient;
    Listen(host, "Order", atHost);
    Listen(client, "Save", atClient);
    // Far larger than a packet, so that it travels in pieces.
    std::vector<uint8_t> save(3 * 1024 * 1024);
    // The pattern runs through all 256 byte values before it repeats, so a piece that is lost or
    // put in the wrong place shows up, unless it is off by a multiple of 256. Index 9, for
    // example, gives 279, which is stored as 23.
    for (size_t index = 0; index < save.size(); ++index) save[index] = static_cast<uint8_t>(index * 31);
    EXPECT_TRUE(host->SendNamedMessage("Save", 1, save));
    // Sent straight after the large message, this single byte must not overtake it.
    EXPECT_TRUE(host->SendNamedMessage("Save", 1, std::vector<uint8_t>{7}));
    // A client always talks to its host, whatever id it names.
    EXPECT_TRUE(client->SendNamedMessage("Order", 5, std::vector<uint8_t>{1, 2}));
    PumpUntil([&] { return atClient.Count() == 2 && atHost.Count() == 1; });
    EXPECT_EQ(atClient[0].bytes, save);
    EXPECT_EQ(atClient[1].bytes, std::vector<uint8_t>{7});
    EXPECT_EQ(atClient[0].sender, NetworkSession::SERVER_CLIENT_ID);
    EXPECT_EQ(atHost[0].sender, 1u);
    EXPECT_EQ(atHost[0].bytes, (std::vector<uint8_t>{1, 2}));
}

TEST_F(NetworkSessionTest, DropsUnregisteredNamesAndWhatAClientSendsAboveItsLimit) {
    // The limit is set before the host starts. It concerns only what clients send, and 64 * 1024
    // bytes are far above it.
    host->Transport()->maxMessageBytesFromClients = 1024;
    Connect();
    List<Received> atHost;
    Listen(host, "Order", atHost);
    client->SendNamedMessage("Nobody", 0, std::vector<uint8_t>{1});
    client->SendNamedMessage("Order", 0, std::vector<uint8_t>(64 * 1024, 9));
    // This message shows that the line survives the two dropped ones. As messages arrive in order,
    // they would have come before it.
    client->SendNamedMessage("Order", 0, std::vector<uint8_t>{3});
    PumpUntil([&] { return atHost.Count() >= 1; });
    // The wait above ends at the first arrival, so a few more steps give a message that should
    // have been dropped the chance to turn up.
    PumpSteps(20);
    ASSERT_EQ(atHost.Count(), 1);
    EXPECT_EQ(atHost[0].bytes, std::vector<uint8_t>{3});
    // Nobody holds id 9, so the host refuses at the send itself.
    EXPECT_FALSE(host->SendNamedMessage("Order", 9, std::vector<uint8_t>{1}));
}

TEST_F(NetworkSessionTest, StoppingTheHostStopsTheClientAndForgetsIt) {
    Connect();
    List<uint64_t> leftHost;
    List<bool> hostStops;
    List<bool> clientStops;
    host->OnClientDisconnected.Add({Unowned, [&](uint64_t id) { leftHost.Add(id); }});
    host->OnClientStopped.Add({Unowned, [&](bool wasHost) { hostStops.Add(wasHost); }});
    client->OnClientStopped.Add({Unowned, [&](bool wasHost) { clientStops.Add(wasHost); }});
    host->Shutdown();
    // The host's own stop is reported inside Shutdown, before anything is pumped. The flag tells
    // whether the session that stopped was a host, so the client below reports false.
    EXPECT_EQ(hostStops, List<bool>{true});
    EXPECT_FALSE(host->IsListening());
    // The client learns of it only through its socket, so it needs pumping.
    PumpUntil([&] { return !clientStops.IsEmpty(); });
    EXPECT_EQ(clientStops, List<bool>{false});
    EXPECT_FALSE(client->IsConnectedClient());
    EXPECT_EQ(client->LastDisconnectReason(), NetworkDisconnectReason::Left);
    // The host's own id 0 is gone from the list as well.
    EXPECT_TRUE(host->ConnectedClientIds().IsEmpty());
}

// A host that stops answering says no goodbye: the client gives it up after its timeout and knows the line was lost.
TEST_F(NetworkSessionTest, AHostThatFallsSilentIsALostLineNotAGoodbye) {
    // Set before the client starts, and short so that the test need not wait long. While
    // connecting, both sides are pumped in steps of at most about 10 milliseconds, well within it.
    client->Transport()->peerTimeoutMilliseconds = 200;
    Connect();
    bool hasStopped = false;
    client->OnClientStopped.Add({Unowned, [&](bool) { hasStopped = true; }});
    // PumpUntil would keep the host answering, so only the client is worked here. The host is
    // still open but sends nothing.
    for (int step = 0; step < PUMP_STEPS && !hasStopped; ++step) {
        client->Flush();
        client->Poll();
        client->WaitForTraffic(WAIT_MILLISECONDS);
    }
    ASSERT_TRUE(hasStopped) << "the client never gave the silent host up";
    EXPECT_EQ(client->LastDisconnectReason(), NetworkDisconnectReason::LineLost);
}

TEST_F(NetworkSessionTest, AClientThatLeavesIsReportedToTheHost) {
    Connect();
    List<uint64_t> left;
    host->OnClientDisconnected.Add({Unowned, [&](uint64_t id) { left.Add(id); }});
    client->Shutdown();
    // The client has stopped by now but is still flushed and polled here, so a stopped session has
    // to put up with these calls.
    PumpUntil([&] { return !left.IsEmpty(); });
    EXPECT_EQ(left, List<uint64_t>{1});
    // Only the host itself is left.
    EXPECT_EQ(host->ConnectedClientIds(), List<uint64_t>{0});
    EXPECT_EQ(host->LastClientDisconnectReason(), NetworkDisconnectReason::Left);
}

// A client that stops answering is given up by the host after its timeout, and the host knows the line was lost.
TEST_F(NetworkSessionTest, AClientThatFallsSilentIsALostLineOnTheHost) {
    host->Transport()->peerTimeoutMilliseconds = 200;
    Connect();
    List<NetworkDisconnectReason> reasons;
    // The reason is read inside the handler, so it must be set before the event is raised.
    host->OnClientDisconnected.Add({Unowned, [&](uint64_t) { reasons.Add(host->LastClientDisconnectReason()); }});
    // Here the client is the one left out, and the host alone goes on working.
    for (int step = 0; step < PUMP_STEPS && reasons.IsEmpty(); ++step) {
        host->Flush();
        host->Poll();
        host->WaitForTraffic(WAIT_MILLISECONDS);
    }
    ASSERT_EQ(reasons.Count(), 1) << "the host never gave the silent client up";
    EXPECT_EQ(reasons[0], NetworkDisconnectReason::LineLost);
}

// A newcomer takes the lowest id that nobody connected holds: a friend who comes back is 1 again, while one who stayed
// keeps his.
TEST_F(NetworkSessionTest, ANewcomerTakesTheLowestFreeId) {
    Connect();
    const Ref<NetworkSession> second =
        Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
    second->Transport()->SetConnectionData("127.0.0.1", host->BoundPort());
    ASSERT_TRUE(second->StartClient());
    PumpUntil([&] {
        // PumpUntil knows only the host and the first client, so the second one has to be polled
        // in the condition.
        second->Poll();
        return second->IsConnectedClient();
    });
    EXPECT_EQ(second->LocalClientId(), 2u);

    client->Shutdown();
    // Two are left once the leaving is noticed: the host and the second client. Without this wait
    // id 1 could still be taken when the client comes back.
    PumpUntil([&] { return host->ConnectedClientIds().Count() == 2; });
    for (int visit = 0; visit < 3; ++visit) {
        // The connection data is not set again, so the session has to keep it through a shutdown.
        ASSERT_TRUE(client->StartClient());
        PumpUntil([&] { return client->IsConnectedClient(); });
        EXPECT_EQ(client->LocalClientId(), 1u) << visit;
        client->Shutdown();
        PumpUntil([&] {
            // The second client is kept working while the other comes and goes, since it must
            // still hold id 2 at the end.
            second->Poll();
            return host->ConnectedClientIds().Count() == 2;
        });
    }
    EXPECT_EQ(host->ConnectedClientIds(), (List<uint64_t>{0, 2}));
}

}  // namespace
}  // namespace engine
