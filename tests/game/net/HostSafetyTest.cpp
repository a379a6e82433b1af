/*
 * Runs a real host and a bare client session over the loopback address and checks what the host
 * takes, refuses or drops. SetUp starts the host and connects the client; a test then sends
 * messages with Send and calls PumpUntil, which moves both ends forward until an effect shows.
 * Many effects are read from the log: PackageOfMarker builds a command whose text ArrivedMarkers
 * counts once the host has run it. A failed assertion in PumpUntil or ConnectIntruder returns from
 * that helper alone, so the calling test goes on.
 */
#include <gmock/gmock.h>

#include "game/net/channels/CommandPackageFormat.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/lobby/LobbyHelper.h"
#include "game/net/packages/CommandPackage.h"
#include "game/saves/files/MireSerializer.h"
#include "support/game/NetworkTestFixture.h"

namespace hollowmere {
namespace {

// Bounds the wait, so that an effect that never comes ends in a failed assertion instead of an
// endless loop.
constexpr int PUMP_STEPS = 3000;

// The game's host, and a bare client that sends whatever it likes.
class HostSafetyTest : public NetworkTestFixture {
protected:
    void SetUp() override {
        NetworkTestFixture::SetUp();
        // Set before hosting starts; the oversized test sends 64 * 1024 = 65536 bytes against this
        // limit of 4096.
        Transport()->maxMessageBytesFromClients = 4096;
        ASSERT_TRUE(Manager()->StartHostGame("127.0.0.1", 0));
        ConnectIntruder();
    }

    // Replaces the intruder with a fresh session and waits until both ends agree on the
    // connection. The host must have no other client left, since the wait asks for exactly one.
    void ConnectIntruder() {
        intruder = Spawn("NetworkSession:\nNetworkTransport: {port: 0}")->GetComponent<NetworkSession>();
        intruder->Transport()->SetConnectionData("127.0.0.1", Session()->BoundPort());
        ASSERT_TRUE(intruder->StartClient());
        PumpUntil([&] { return intruder->IsConnectedClient() && Manager()->OtherClients().Count() == 1; });
    }

    // The condition is tested before each step and once more at the end, so it must have no side
    // effects and must stay true once met. One step starts one frame for the host's packages, then
    // flushes and polls both sessions.
    void PumpUntil(const std::function<bool()>& condition) {
        for (int step = 0; step < PUMP_STEPS && !condition(); ++step) {
            Packages()->StartFrame();
            for (const Ref<NetworkSession>& session : {Session(), intruder}) {
                session->Flush();
                session->Poll();
            }
            Session()->WaitForTraffic(2);
        }
        ASSERT_TRUE(condition());
    }

    void Send(std::string_view channel, const std::vector<uint8_t>& bytes) {
        intruder->SendNamedMessage(channel, 0, bytes);
    }

    static std::vector<uint8_t> Order(OrderMessageType type) {
        return MireSerializer::Serialize(*New<OrderMessage>(type));
    }

    // The id is also part of the marker text: package 7 carries the itemGuid marker7, which the
    // log shows as itemGUID:marker7.
    static std::vector<uint8_t> PackageOfMarker(uint64_t id) {
        const Ref<CharacterControllerCommand> command = New<CharacterControllerCommand>();
        command->operation = CharacterControllerCommand::Operation::UseTool;
        command->itemGuid = "marker" + std::to_string(id);
        const Ref<CommandPackage> package = New<CommandPackage>(id);
        package->serializedCommands.Add(CommandFactory::SerializeCommand(command));
        return CommandPackageFormat::Write(*package);
    }

    // Counts log entries, not distinct ids, so a package run twice counts twice.
    int ArrivedMarkers() const {
        int count = 0;
        for (const LogEntry& entry : log.Entries().Items())
            count += entry.text.find("itemGUID:marker") != std::string::npos;
        return count;
    }

    Ref<NetworkSession> intruder;
};

TEST_F(HostSafetyTest, TakesNoSaveAndNoStartOrderFromAClient) {
    Send("UGameSaveMessageChannel", {1, 2, 3});
    Send("UOrderMessageChannel", Order(OrderMessageType::ForceStartGame));
    Send("UOrderMessageChannel", Order(OrderMessageType::ConfirmGameSave));
    // The log checks below rely on the two earlier messages having been handled by the time client
    // 1 stands in the lobby's table.
    PumpUntil([] { return LobbyHelper::ConnectedClients().contains(1); });
    EXPECT_TRUE(LobbyHelper::ConnectedClients().at(1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A message of UGameSaveMessageChannel from client [1] was dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A message of UOrderMessageChannel from client [1] was dropped"));
    EXPECT_TRUE(MireNetwork::GetNetworkManager()->IsHost());
}

// Guests do not build: the host's world takes no object from a guest's commands.
TEST_F(HostSafetyTest, TakesNoChangeToTheWorldFromAClient) {
    const Ref<WorldDataCommand> command = New<WorldDataCommand>();
    command->operation = WorldDataCommand::Operation::AddWgoToScene;
    command->wgoId = "net_signpost";
    const Ref<CommandPackage> package = New<CommandPackage>(1);
    package->serializedCommands.Add(CommandFactory::SerializeCommand(command));
    // The package itself is well formed, so the refusal concerns the operation inside it and not
    // the layout.
    Send("UCommandPackageMessageChannel", CommandPackageFormat::Write(*package));
    PumpUntil([&] { return log.Contains(LogLevel::Warning, "A change to the world from client [1] was refused"); });
}

TEST_F(HostSafetyTest, DropsOversizedMessagesAndGoesOn) {
    Send("UCommandPackageMessageChannel", std::vector<uint8_t>(64 * 1024, 0));
    Send("UCommandPackageMessageChannel", PackageOfMarker(2));
    PumpUntil([&] { return ArrivedMarkers() == 1; });
    EXPECT_TRUE(log.Contains("itemGUID:marker2"));
    EXPECT_TRUE(intruder->IsConnectedClient());
}

// A guest's message that cannot be read is the guest's fault: the host names it and the reason in its log, lets that
// guest go, reads nothing more of it, and plays on with the next guest. The guest learns why it was let go.
TEST_F(HostSafetyTest, AMalformedMessageDropsItsGuestAndTheHostPlaysOn) {
    const std::vector<uint8_t> whole = PackageOfMarker(1);
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<ptrdiff_t>(whole.size() / 2));
    struct Case {
        const char* channel;
        std::vector<uint8_t> bytes;
    };
    // Each guest after one let go takes the id that is free again.
    const uint64_t guest = 1;
    for (const Case& test : {Case{"UCommandPackageMessageChannel", cut}, Case{"UCommandMessageChannel", {0xFF, 7}},
                             Case{"UOrderMessageChannel", {1, 2, 3}}}) {
        SCOPED_TRACE(test.channel);
        Send(test.channel, test.bytes);
        Send("UCommandPackageMessageChannel", PackageOfMarker(2));
        // Both ends must have let go before ConnectIntruder runs again, or its wait for exactly
        // one client could be met by the old one.
        PumpUntil([&] { return !intruder->IsClient() && Manager()->OtherClients().IsEmpty(); });
        EXPECT_EQ(intruder->LastDisconnectReason(), NetworkDisconnectReason::MalformedMessage);
        // The log keeps the lines of earlier rounds and the client id stays 1, but each case uses
        // another channel, so the channel name ties the line to this round.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Client [" + std::to_string(guest) +
                                                        "] was disconnected: its message " + test.channel +
                                                        " could not be read"));
        EXPECT_TRUE(MireNetwork::GetNetworkManager()->IsHost());
        ConnectIntruder();
    }
    EXPECT_EQ(ArrivedMarkers(), 0) << "nothing the guest sent after its bad message was run";
    Send("UCommandPackageMessageChannel", PackageOfMarker(1));
    PumpUntil([&] { return ArrivedMarkers() == 1; });
}

// A frame runs only a few packages of one client; the rest wait for the frames after, and none is lost.
TEST_F(HostSafetyTest, RunsAFewPackagesOfAFloodingClientAFrameAndLosesNone) {
    for (uint64_t id = 1; id <= 30; ++id) Send("UCommandPackageMessageChannel", PackageOfMarker(id));
    Send("UCommandPackageMessageChannel", PackageOfMarker(1));
    // Package 1 is sent a second time after the thirty, and its warning marks the moment to count:
    // at least one frame's share of packages must still be unrun then.
    PumpUntil([&] { return log.Contains(LogLevel::Warning, "Package #1 of client [1] was dropped"); });
    EXPECT_LE(ArrivedMarkers(), 30 - NetworkPackageSystem::MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME);
    PumpUntil([&] { return ArrivedMarkers() == 30; });
    EXPECT_EQ(ArrivedMarkers(), 30);
}

// A guest asking again and again for what it missed gets each package once, and is let go when it keeps asking.
TEST_F(HostSafetyTest, AGuestFloodingRequestsForMissedPackagesIsLetGo) {
    constexpr int KEPT_PACKAGES = 14;
    for (int frame = 0; frame < KEPT_PACKAGES; ++frame) {
        const Ref<CharacterControllerCommand> command = New<CharacterControllerCommand>();
        command->operation = CharacterControllerCommand::Operation::UseTool;
        Packages()->CreateCommandPackage({command});
        Packages()->TrySendRegularPackage();
    }
    for (int request = 0; request < 200; ++request)
        Send("UOrderMessageChannel", Order(OrderMessageType::RequestPackages));
    PumpUntil([&] { return !intruder->IsClient() && Manager()->OtherClients().IsEmpty(); });
    EXPECT_EQ(intruder->LastDisconnectReason(), NetworkDisconnectReason::Flooding);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Client [1] was disconnected: it sent too many messages of UOrderMessageChannel"));
    int resent = 0;
    // The 200 requests must leave 14 of these lines, one for each kept package; answering each
    // request in full would give 200 * 14 = 2800.
    for (const LogEntry& entry : log.Entries().Items()) resent += entry.text.ends_with("was sent to client [1]");
    EXPECT_EQ(resent, KEPT_PACKAGES);
    EXPECT_TRUE(MireNetwork::GetNetworkManager()->IsHost());
}

}  // namespace
}  // namespace hollowmere
