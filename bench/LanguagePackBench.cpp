// A player's language pack of 20,000 lines: reading it from the mods folder and switching the menu to it, every
// label redrawn. The benchmark boots the whole game, so bench/run gives it a process of its own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FirstDayGame.h"
#include "engine/platform/Files.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsBootstrap.h"
#include "game/mods/ModsCsv.h"
#include "game/mods/ModsFeatures.h"
#include "game/mods/ModsPaths.h"

namespace hollowmere {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PACK_LINES = 20'000;
constexpr char PACK_ID[] = "benchlang";

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every English line translated, and the rest made up to 20,000 with lines of the pack's own.
void WritePack() {
    const std::string folder = Path::Combine(ModsPaths::LanguagesRoot(), PACK_ID);
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, ModsPaths::LanguageJsonFileName), R"({"name": "Bench"})");
    List<ModsCsv::KeyValue> rows;
    const Ref<MireLoc> english = MireLoc::GetEnglishLang();
    for (int index = 0; index < english->TextEntryCount() && rows.Count() < PACK_LINES; ++index) {
        rows.Add({english->GetTextIdAt(index), "~" + english->GetTextWithMarkup(index)});
    }
    for (int index = rows.Count(); index < PACK_LINES; ++index) {
        rows.Add({Format("bench_line_{}", index), Format("Zeile {}, mit \"Anfuehrung\" und Komma", index)});
    }
    ModsCsv::WriteKeyValueFile(Path::Combine(folder, ModsPaths::StringsCsvFileName), rows);
}

// Goal: under 150 ms from the rescan to the drawn menu in the pack's language.
void FirstDayLanguagePackOf20000LinesReadAndShown(benchmark::State& state) {
    ModsFeatures::SetSwitches({.modsWindowEnabled = true, .localDataOnly = true});
    FirstDayGame game(false);
    game.BootToMenu();
    WritePack();
    // The menu has been on screen before the player switches: its first drawing is no part of the switch.
    game.Step(1, Drawing::On);
    GameSettings::Instance()->language = PACK_ID;
    FrameTimes switching;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ModsBootstrap::ReloadMods(false);
        game.Step(1, Drawing::On);
        const double milliseconds = MillisecondsSince(start);
        switching.Add(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    state.counters["median_ms"] = switching.Median();
    state.counters["p99_ms"] = switching.Percentile(99);
    state.counters["lines"] = PACK_LINES;
    state.counters["shown_language_is_pack"] = MireLoc::CurrentLang() == PACK_ID;
    state.counters["errors"] = FirstDayGame::LoggedErrors();
}
BENCHMARK(FirstDayLanguagePackOf20000LinesReadAndShown)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hollowmere
