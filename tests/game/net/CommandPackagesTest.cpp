/*
 * Follows commands from packing to arrival: they are serialized into numbered packages within the
 * payload limit, kept in a bounded list, sent one at a time, and run in the order of their numbers
 * on the other side. The client asks again after a gap, while the host spreads a surplus over
 * later frames and lets go a client that floods it. Markers with a number stand in for real
 * commands, so the log shows which ones arrived and in what order. Several counts keep adding up
 * until StartFrame, or across it, so the tests compare totals or differences.
 */
#include <gmock/gmock.h>

#include "game/net/commands/CommandFactory.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/packages/FixedSizeQueue.h"
#include "game/net/states/OnlineState.h"
#include "support/game/NetworkTestFixture.h"

namespace hollowmere {
namespace {

using testing::HasSubstr;

Ref<CommandPackage> PackageNumbered(uint64_t id) { return New<CommandPackage>(id); }

// A command whose arrival names itself in the log, so that the order of arrivals can be read.
Ref<Command> Marker(int number) {
    const Ref<CharacterControllerCommand> command = New<CharacterControllerCommand>();
    command->operation = CharacterControllerCommand::Operation::UseTool;
    command->itemGuid = std::to_string(number);
    return command;
}

// Package id and marker number are separate, so that a test can send one id twice with different
// contents and tell which of them ran.
Ref<CommandPackage> PackageOfMarker(uint64_t id, int number) {
    const Ref<CommandPackage> package = New<CommandPackage>(id);
    package->serializedCommands.Add(CommandFactory::SerializeCommand(Marker(number)));
    return package;
}

// The log shows a command in this form. The closing bracket keeps marker 1 from being found inside
// marker 11.
std::string ArrivalOf(int number) { return "[op:UseTool, itemGUID:" + std::to_string(number) + "]"; }

TEST(FixedSizeQueueTest, KeepsTheNewestAndRefusesWhatItCannotGive) {
    // With room for two, the third item pushes out the oldest, a. An empty queue throws on taking,
    // and a size of 0 is refused at construction.
    FixedSizeQueue<char> queue(2);
    for (const char item : {'a', 'b', 'c'}) queue.Enqueue(item);
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.Peek(), 'b');
    EXPECT_EQ(queue.Last(), 'c');
    EXPECT_EQ(queue.Dequeue(), 'b');
    EXPECT_EQ(queue.Dequeue(), 'c');
    EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
    EXPECT_THROW(FixedSizeQueue<char>(0), ArgumentOutOfRangeException);
}

TEST(PackageListTest, HandsOutEveryPackageFromTheOldestOn) {
    PackageList list(15);
    ASSERT_TRUE(list.TryAdd(PackageNumbered(1)));
    ASSERT_TRUE(list.TryAdd(PackageNumbered(2)));
    List<uint64_t> sent;
    for (Ref<CommandPackage> package; list.TryGetForSending(package);) sent.Add(package->packageId);
    EXPECT_EQ(sent, (List<uint64_t>{1, 2}));
    // The list remembers how far it has handed out: after it has run dry, a new package is the
    // next one given, without the first two coming again.
    ASSERT_TRUE(list.TryAdd(PackageNumbered(3)));
    Ref<CommandPackage> next;
    ASSERT_TRUE(list.TryGetForSending(next));
    EXPECT_EQ(next->packageId, 3u);
}

TEST(PackageListTest, AFullListMakesRoomOnlyOnceSomethingWasSent) {
    PackageList list(15);
    for (uint64_t id = 1; id <= 15; ++id) ASSERT_TRUE(list.TryAdd(PackageNumbered(id)));
    // Nothing has been sent, so dropping the oldest would lose it for good; the new package is
    // refused instead.
    EXPECT_FALSE(list.TryAdd(PackageNumbered(16)));
    Ref<CommandPackage> sent;
    ASSERT_TRUE(list.TryGetForSending(sent));
    // Package 1 has been handed out and may make way. The list stays at 15, now holding 2 to 16.
    EXPECT_TRUE(list.TryAdd(PackageNumbered(16)));
    Ref<CommandPackage> dropped;
    EXPECT_FALSE(list.TryGetById(1, dropped));
    EXPECT_EQ(list.Count(), 15);
}

using NetworkPackageSystemTest = NetworkTestFixture;

TEST_F(NetworkPackageSystemTest, PacksAFrameIntoNumberedPackagesUpToThePayloadLimit) {
    const int commandSize = static_cast<int>(CommandFactory::SerializeCommand(Marker(1)).size());
    // Room for two and a half markers: the three commands split into a package of two and one of
    // one, as a command is not cut in half.
    Transport()->maxPayloadSize = 2 * commandSize + commandSize / 2;
    NetworkPackageSystem packages(15);
    packages.CreateCommandPackage({Marker(1), Marker(2), Marker(3)});
    EXPECT_EQ(packages.LastCreatedPackageId(), 2u);
    Ref<CommandPackage> first;
    Ref<CommandPackage> second;
    ASSERT_TRUE(packages.Packages().TryGetById(1, first));
    ASSERT_TRUE(packages.Packages().TryGetById(2, second));
    EXPECT_EQ(first->serializedCommands.Count(), 2);
    EXPECT_EQ(second->serializedCommands.Count(), 1);

    // One byte too few for a single marker, so no package could ever carry it. It is thrown out
    // rather than held, or it would block what follows on every later frame.
    Transport()->maxPayloadSize = commandSize - 1;
    EXPECT_THROW(packages.CreateCommandPackage({Marker(4)}), InvalidOperationException);
    EXPECT_EQ(packages.HeldCommandsCount(), 0) << "the command that fits no package is not tried again";
}

// After a gap the client asks, and a resend that overlaps what already ran is not run again.
TEST_F(NetworkPackageSystemTest, AClientRunsEachPackageOnceAndInOrder) {
    const Ref<NetworkPackageSystem> packages = Packages();
    const Ref<ConnectedToHostState> state = MireNetwork::GetConnectionManager()->GetConnectedToHostState();
    // Sets the last received number to 4, so that 5 is the next in order.
    packages->Debug_ChangeLastReceivedPackageId(4);
    packages->ExecutePackageForClient(PackageOfMarker(5, 5), 0, state);
    EXPECT_EQ(packages->LastReceivedPackageId(), 5u);
    EXPECT_TRUE(log.Contains(ArrivalOf(5)));

    // Package 6 is missing, so 7 must not run yet, and the last received number stays at 5 for the
    // request to start from.
    packages->ExecutePackageForClient(PackageOfMarker(7, 7), 0, state);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Client missed one or more packages from server. Last received = Package #5."));
    EXPECT_FALSE(log.Contains(ArrivalOf(7)));
    EXPECT_EQ(packages->LastReceivedPackageId(), 5u);

    packages->ExecutePackageForClient(PackageOfMarker(3, 3), 0, state);
    // The same id with another marker: if package 5 ran a second time, marker 50 would show in the
    // log.
    packages->ExecutePackageForClient(PackageOfMarker(5, 50), 0, state);
    EXPECT_FALSE(log.Contains(ArrivalOf(3)));
    EXPECT_FALSE(log.Contains(ArrivalOf(50)));
    EXPECT_EQ(packages->LastReceivedPackageId(), 5u);
    packages->ExecutePackageForClient(PackageOfMarker(6, 6), 0, state);
    packages->ExecutePackageForClient(PackageOfMarker(7, 7), 0, state);
    EXPECT_TRUE(log.Contains(ArrivalOf(7)));
    // Only 5, 6 and 7 count, the last at its second coming; the early 7 and the two repeats do
    // not.
    EXPECT_EQ(packages->PackagesCountReceivedThisTick(), 3);
}

TEST_F(NetworkPackageSystemTest, AResendStopsWhereAPackageIsNoLongerKept) {
    NetworkPackageSystem packages(15);
    // Twenty packages pass through a list of 15, which leaves 6 to 20.
    for (int frame = 0; frame < 20; ++frame) {
        packages.CreateCommandPackage({Marker(frame)});
        packages.TrySendRegularPackage();
    }
    List<uint64_t> failedFor;
    packages.OnPackageRetrievalFailed.Add({Unowned, [&](uint64_t id) { failedFor.Add(id); }});
    const int sentBefore = packages.PackagesCountSentThisTick();
    // After 4 the client needs 5, which is gone. Sending from 6 on would leave a gap, so nothing
    // is sent and the failure names the client.
    packages.SendMissingPackages(8, 4);
    EXPECT_EQ(failedFor, List<uint64_t>{8});
    EXPECT_EQ(packages.PackagesCountSentThisTick(), sentBefore);
    // After 17 come 18, 19 and 20, which are still kept.
    packages.SendMissingPackages(8, 17);
    EXPECT_EQ(packages.PackagesCountSentThisTick(), sentBefore + 3);
}

// What a client missed is resent to it once while its window of requests lasts, each client on its own; one that asks
// too often within that window is refused, and may ask again once it has passed.
TEST_F(NetworkPackageSystemTest, EachMissedPackageIsResentOnceAndAFloodOfRequestsIsRefused) {
    NetworkPackageSystem packages(15);
    const auto makeFrame = [&](int number) {
        packages.CreateCommandPackage({Marker(number)});
        packages.TrySendRegularPackage();
    };
    for (int frame = 1; frame <= 10; ++frame) makeFrame(frame);
    // The count of sent packages only grows within this test until the window is stepped, so the
    // difference across one request is what that request caused.
    const auto resentFor = [&](uint64_t client, uint64_t lastReceived) {
        const int before = packages.PackagesCountSentThisTick();
        packages.SendMissingPackages(client, lastReceived);
        return packages.PackagesCountSentThisTick() - before;
    };
    EXPECT_EQ(resentFor(8, 4), 6);
    EXPECT_EQ(resentFor(8, 4), 0) << "the first answer is on its way";
    EXPECT_EQ(resentFor(9, 4), 6) << "another client has its own";
    makeFrame(11);
    // Packages 5 to 10 have been resent to client 8 already, so only 11 is new to it.
    EXPECT_EQ(resentFor(8, 4), 1);
    // Client 8 has made three requests so far. The loop uses up the rest of its allowance, even
    // though they resend nothing, and the next request throws.
    for (int request = 3; request < NetworkPackageSystem::MAX_PACKAGE_REQUESTS_PER_WINDOW; ++request) {
        EXPECT_EQ(resentFor(8, 11), 0);
    }
    EXPECT_THROW(packages.SendMissingPackages(8, 11), NetworkFloodException);
    for (int frame = 0; frame < NetworkPackageSystem::PACKAGE_REQUEST_WINDOW_FRAMES; ++frame) packages.StartFrame();
    // With the window over, earlier resends are forgotten as well, so 5 to 11 go out again, seven
    // in all.
    EXPECT_EQ(resentFor(8, 4), 7);
}

// A client sends one package a frame, each numbered above the one before; what comes above a frame's share, as after
// a slow frame of the host, runs in the frames after, in order, and only a repeat is dropped.
TEST_F(NetworkPackageSystemTest, TheHostDropsRepeatsAndRunsWhatComesAboveAFramesShareLater) {
    const Ref<NetworkPackageSystem> packages = Packages();
    const Ref<StartedHostState> state = MireNetwork::GetConnectionManager()->GetStartedHostState();
    constexpr int SHARE = NetworkPackageSystem::MAX_PACKAGES_FROM_A_CLIENT_PER_FRAME;
    packages->StartFrame();
    packages->ExecutePackageForHost(PackageOfMarker(1, 1), 1, state);
    // Package 1 comes again with marker 11, which must not appear in the log. That marker is spent
    // on this check, so package 11 later carries 12.
    packages->ExecutePackageForHost(PackageOfMarker(1, 11), 1, state);
    for (int id = 2; id <= 10; ++id) packages->ExecutePackageForHost(PackageOfMarker(id, id), 1, state);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Package #1 of client [1] was dropped"));
    EXPECT_FALSE(log.Contains(ArrivalOf(11)));
    // The frame's share has run and the others wait. The repeat does not use up a place in the
    // share.
    EXPECT_EQ(packages->PackagesCountReceivedThisTick(), SHARE);
    EXPECT_FALSE(log.Contains(ArrivalOf(SHARE + 1)));

    // Arrives while earlier packages are still waiting, and has to line up behind them.
    packages->ExecutePackageForHost(PackageOfMarker(11, 12), 1, state);
    packages->StartFrame();
    EXPECT_EQ(packages->PackagesCountReceivedThisTick(), 2 * SHARE);
    packages->StartFrame();
    EXPECT_EQ(packages->PackagesCountReceivedThisTick(), 11 - 1 + 1) << "all ten and the one after them";
    std::vector<size_t> order;
    for (int number : {1, 2, 5, 9, 10, 12}) order.push_back(log.ToString().find(ArrivalOf(number)));
    EXPECT_TRUE(std::ranges::is_sorted(order)) << log.ToString();
    // A marker that is missing has the largest position there is and could pass as sorted at the
    // end, so its absence is ruled out separately.
    EXPECT_EQ(std::ranges::count(order, std::string::npos), 0);
}

// A client that sends far more than any game of it could, all in one go, is let go rather than kept waiting for ever.
TEST_F(NetworkPackageSystemTest, AClientWithMoreWaitingThanAnyGameSendsIsLetGo) {
    const Ref<NetworkPackageSystem> packages = Packages();
    const Ref<StartedHostState> state = MireNetwork::GetConnectionManager()->GetStartedHostState();
    packages->StartFrame();
    const auto flood = [&] {
        // No frame starts in between, so nothing that waits is worked off, and the packages pile
        // up until the limit throws.
        for (uint64_t id = 1; id <= NetworkPackageSystem::MAX_HELD_PACKAGES_OF_A_CLIENT + 5; ++id)
            packages->ExecutePackageForHost(PackageOfMarker(id, 0), 1, state);
    };
    EXPECT_THROW(flood(), NetworkFloodException);
}

// A burst of commands far above what the queue holds leaves the client's sending alive: the packages go out one a
// frame, numbered without a gap, until every command has gone.
TEST_F(NetworkPackageSystemTest, ABurstOfCommandsWaitsForRoomAndAllOfItIsSent) {
    NetworkPackageSystem packages(15);
    for (int frame = 0; frame < 10; ++frame) {
        packages.CreateCommandPackage({Marker(frame)});
        packages.TrySendRegularPackage();
    }
    List<Ref<Command>> burst;
    for (int number = 0; number < 1000; ++number) burst.Add(Marker(number));
    packages.CreateCommandPackage(burst);
    // The ten sent packages can give way, so the list fills with 15 fresh ones, numbered 11 to 25.
    // The commands that do not fit are held.
    EXPECT_EQ(packages.LastCreatedPackageId(), 10u + 15u) << "the sent packages made room";
    EXPECT_GT(packages.HeldCommandsCount(), 0);
    for (int frame = 0; frame < 1000 && packages.HeldCommandsCount() > 0; ++frame) {
        packages.TrySendRegularPackage();
        // An empty list adds no command but packs what is held into the room that the send just
        // made.
        packages.CreateCommandPackage({});
    }
    // The list may still have unsent packages when nothing is held any more. No frame is started
    // in this test, so the sent count covers it from the beginning and can be set against the last
    // number.
    while (packages.PackagesCountSentThisTick() < static_cast<int>(packages.LastCreatedPackageId()))
        packages.TrySendRegularPackage();
    EXPECT_EQ(packages.HeldCommandsCount(), 0);
    packages.CreateCommandPackage({Marker(1000)});
    packages.TrySendRegularPackage();
    EXPECT_EQ(packages.PackagesCountSentThisTick(), static_cast<int>(packages.LastCreatedPackageId()))
        << "every package made was handed out, the one after the burst too";
    Ref<CommandPackage> last;
    ASSERT_TRUE(packages.Packages().TryGetById(packages.LastCreatedPackageId(), last));
    // The command after the burst travels alone, which shows that nothing of the burst was left to
    // go with it.
    EXPECT_EQ(last->serializedCommands.Count(), 1);
}

}  // namespace
}  // namespace hollowmere
