/*
 * Measures the connection between a host and a client in one process: small commands, a whole
 * save, and the same amount of plain bytes. One thread drives both ends, so each wait is a loop
 * around Pump. Each benchmark registers a handler on the client that marks the arrival in a local
 * variable, sends from the host, then pumps until that variable changes. The next message goes out
 * only after the last has arrived, which lets a single start time serve for each.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BenchVillage.h"
#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/scene/SceneObject.h"
#include "game/net/channels/CommandPackageFormat.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/packages/CommandPackage.h"
#include "game/saves/files/MireSerializer.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int COMMANDS_PER_SECOND = 200;
// At 5 ms each, a run lasts at least 2 s.
constexpr int COMMANDS_PER_RUN = 400;
constexpr size_t SAVE_BYTES = 10 * 1024 * 1024;
constexpr std::string_view BALANCE = R"(
wgoDefs: [{id: tree}]
)";

// A host and its client on the loopback address, both pumped by this thread as their frames would pump them.
struct LoopbackPair {
    LoopbackPair() {
        host = New<SceneObject>("Host")->AddComponent<NetworkSession>();
        client = New<SceneObject>("Client")->AddComponent<NetworkSession>();
        // Port 0 lets the system pick a free one, so the client can be pointed at it only after
        // StartHost, through BoundPort.
        host->GetSceneObject()->AddComponent<NetworkTransport>()->port = 0;
        client->GetSceneObject()->AddComponent<NetworkTransport>();
        host->StartHost();
        client->Transport()->SetConnectionData("127.0.0.1", host->BoundPort());
        client->StartClient();
        while (!client->IsConnectedClient()) Pump();
    }

    ~LoopbackPair() {
        host->Shutdown(true);
        client->Shutdown(true);
    }

    // The host goes first, so the client can read in the same round what the host has just
    // flushed; the client's own traffic waits for the host's next Poll.
    void Pump() const {
        for (const Ref<NetworkSession>& session : {host, client}) {
            session->Flush();
            session->Poll();
        }
    }

    Ref<NetworkSession> host;
    Ref<NetworkSession> client;
};

// The packages differ only in id. No scene or definition is set up for the names used here, as the
// handler only deserializes the command.
std::vector<uint8_t> PackageOfOneAdd(uint64_t id) {
    const Ref<WorldDataCommand> add = New<WorldDataCommand>();
    add->operation = WorldDataCommand::Operation::AddWgoToScene;
    add->wgoId = "net_signpost";
    add->uniqueId = "0c2f7f9e-61d1-4f4e-9d1a-3a6f0e4b2a10";
    add->gameSceneId = "RuinedTemple";
    const Ref<CommandPackage> package = New<CommandPackage>(id);
    package->serializedCommands.Add(CommandFactory::SerializeCommand(add));
    return CommandPackageFormat::Write(*package);
}

// From the host's send of a package to the client having read its command, one package every 5 ms.
// Goal: 2 ms at the 99th percentile.
void NetworkCommandFromHostToClient(benchmark::State& state) {
    const LoopbackPair pair;
    std::vector<double> latencies;
    Clock::time_point sentAt;
    pair.client->RegisterNamedMessageHandler(
        "UCommandPackageMessageChannel",
        {Unowned, [&](uint64_t, NetworkMessageReader& reader) {
             std::vector<uint8_t> bytes;
             reader.TryReadBytes(reader.Remaining(), bytes);
             const Ref<CommandPackage> package = CommandPackageFormat::Read(bytes);
             // The result is dropped, but the reading must come before the clock is read for the
             // latency to include it.
             CommandFactory::DeserializeCommand(package->serializedCommands[0]);
             latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
         }});
    uint64_t packageId = 0;
    const auto interval = std::chrono::microseconds(1'000'000 / COMMANDS_PER_SECOND);
    for (auto _ : state) {
        for (int command = 0; command < COMMANDS_PER_RUN; ++command) {
            // Counted from this command's start, not from a fixed timetable: an arrival after 1 ms
            // leaves 4 ms of pumping, one after 7 ms lets the next command go at once.
            const Clock::time_point due = Clock::now() + interval;
            const size_t arrived = latencies.size();
            // Taken before the arguments of the send are built, so the latency includes
            // serializing the package.
            sentAt = Clock::now();
            pair.host->SendNamedMessage("UCommandPackageMessageChannel", 1, PackageOfOneAdd(++packageId));
            while (latencies.size() == arrived) {
                pair.Pump();
                pair.client->WaitForTraffic(1);
            }
            while (Clock::now() < due) pair.Pump();
        }
    }
    // The indexes below need the sorted list. With 400 latencies they are 200 and 396, the 201st
    // and 397th smallest.
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = latencies.back();
}
BENCHMARK(NetworkCommandFromHostToClient)->Unit(benchmark::kMillisecond)->Iterations(1);

// A world of trees whose save in the peers' format is at least 10 MB.
Ref<GameSave> TenMegabyteSave(Ref<MainGame>& game) {
    const Ref<GameSceneData> village = StartVillageGame(BALANCE, game);
    // The whole save is serialized again before each row of 2,000 trees, so it passes the mark by
    // no more than one row. That is slow, but the caller does it before its timed loop.
    for (int row = 0; BinaryDataSerializer::SerializeData(game->gameSave).size() < SAVE_BYTES; ++row) {
        for (int column = 0; column < 2000; ++column)
            village->AddWgoData("tree", {static_cast<float>(column), 0, static_cast<float>(row)})
                ->AddGameRes("growth", 1);
    }
    return game->gameSave;
}

// The host writes its save, sends it, and the client reads it back. Goal: under 1 s.
void NetworkSaveSyncOf10MB(benchmark::State& state) {
    Ref<MainGame> game;
    const Ref<GameSave> save = TenMegabyteSave(game);
    const LoopbackPair pair;
    Ref<GameSave> received;
    pair.client->RegisterNamedMessageHandler("UGameSaveMessageChannel",
                                             {Unowned, [&](uint64_t, NetworkMessageReader& reader) {
                                                  std::vector<uint8_t> bytes;
                                                  reader.TryReadBytes(reader.Remaining(), bytes);
                                                  received = BinaryDataSerializer::DeserializeData<GameSave>(bytes);
                                              }});
    size_t bytes = 0;
    double writeMs = 0;
    double travelAndReadMs = 0;
    for (auto _ : state) {
        // Cleared so that the wait below ends on this pass's save, not on the one before.
        received = nullptr;
        const Clock::time_point start = Clock::now();
        const std::vector<uint8_t> body = BinaryDataSerializer::SerializeData(save);
        const Clock::time_point written = Clock::now();
        bytes = body.size();
        pair.host->SendNamedMessage("UGameSaveMessageChannel", 1, body);
        while (!received) {
            pair.Pump();
            pair.client->WaitForTraffic(1);
        }
        // The handler deserializes before it sets received, so the second figure holds sending,
        // travel and reading together.
        writeMs += std::chrono::duration<double, std::milli>(written - start).count();
        travelAndReadMs += std::chrono::duration<double, std::milli>(Clock::now() - written).count();
    }
    state.counters["save_MB"] = static_cast<double>(bytes) / (1024 * 1024);
    state.counters["write_ms"] = writeMs / static_cast<double>(state.iterations());
    state.counters["travel_and_read_ms"] = travelAndReadMs / static_cast<double>(state.iterations());
    // Leaves no game behind in the static instance for whatever runs next in the process.
    MainGame::SetInstance(nullptr);
}
BENCHMARK(NetworkSaveSyncOf10MB)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 10 MB as bytes alone, from the host's send to the client's arrival: what the connection costs.
void NetworkTenMegabytesOverLoopback(benchmark::State& state) {
    const LoopbackPair pair;
    bool arrived = false;
    pair.client->RegisterNamedMessageHandler("UGameSaveMessageChannel",
                                             {Unowned, [&](uint64_t, NetworkMessageReader&) { arrived = true; }});
    // Built once outside the loop, so filling it adds nothing to the figure. The handler reads
    // none of it either, so a comparison with travel_and_read_ms above hints at what reading the
    // save adds.
    const std::vector<uint8_t> body(SAVE_BYTES, 0x5a);
    for (auto _ : state) {
        arrived = false;
        pair.host->SendNamedMessage("UGameSaveMessageChannel", 1, body);
        while (!arrived) {
            pair.Pump();
            pair.client->WaitForTraffic(1);
        }
    }
}
BENCHMARK(NetworkTenMegabytesOverLoopback)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace hollowmere
