/*
 * Times the graph serializer alone, on a list of small reflected records. MakeLedger builds the
 * list, which one benchmark writes in every round and the other writes once, to read it back
 * repeatedly.
 */
#include <benchmark/benchmark.h>

#include "engine/core/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

namespace engine {
namespace {

struct LedgerEntry : Object {
    std::string id = "wooden_plank";
    int count = 0;
    Vector3 position;
};

REFLECT(LedgerEntry, Object) {
    FIELD(id);
    FIELD(count);
    FIELD(position);
}

List<Ref<LedgerEntry>> MakeLedger(int64_t length) {
    List<Ref<LedgerEntry>> ledger;
    for (int i = 0; i < length; ++i) {
        ledger.Add(New<LedgerEntry>());
        // Only the count tells the records apart; id and position keep their defaults.
        ledger.Last()->count = i;
    }
    return ledger;
}

// Goal: 50 ms for 100,000 records.
void SerializerWrite(benchmark::State& state) {
    const auto ledger = MakeLedger(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(SerializeGraph(ledger));
}
BENCHMARK(SerializerWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Goal: 100 ms for 100,000 records. Freeing them is counted too.
void SerializerRead(benchmark::State& state) {
    const std::vector<uint8_t> bytes = SerializeGraph(MakeLedger(state.range()));
    for (auto _ : state) {
        FreeUnreferenced();
        // A new list for each round: its records lose their holder when the round ends, and the
        // next round's FreeUnreferenced collects them.
        List<Ref<LedgerEntry>> ledger;
        DeserializeGraphInto(bytes, ledger);
    }
}
BENCHMARK(SerializerRead)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
