/*
 * Builds one YAML text of generated rows before the timing starts, then in each pass parses it,
 * reads it into a balance and makes that the active one.
 */
#include <benchmark/benchmark.h>

#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/definitions/GameBalance.h"

namespace hollowmere {
namespace {

// Numbers the rows from 0 by replacing each "<n>", so crafts 0 to 7999 each find their output
// among the 8000 items.
std::string Rows(std::string_view list, int count, std::string_view row) {
    std::string yaml = Format("{}:\n", list);
    for (int i = 0; i < count; ++i) yaml += "  - " + Strings::Replace(row, "<n>", std::to_string(i)) + "\n";
    return yaml;
}

// Parsing, preparing and all caches. The goal is half a second.
void LoadBalanceOf20000Rows(benchmark::State& state) {
    const std::string yaml =
        Rows("itemDefs", 8000, "{id: item<n>, stackCount: 20, canBeUsed: true, onUseExpressions: [$energy += 5]}") +
        Rows("wgoDefs", 4000, "{id: bench<n>, interactionType: Craft, craftInventorySize: 10}") +
        Rows("craftDefs", 8000,
             "{id: craft<n>, craftsIn: [bench0], needItems: [item0=2], outputItems: item<n>, duration: 4}");
    for (auto _ : state) {
        GameBalance::Activate(Read<Ref<GameBalance>>(ParseYaml(yaml, "rows.yaml")));
        // Activating a balance lets go of the one before it, and freeing that is kept out of the
        // time.
        state.PauseTiming();
        FreeUnreferenced();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadBalanceOf20000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
