/*
 * Runs a preset as one coroutine that keeps the clock and one coroutine per line that walks the
 * phases. The clock ends the run when `remainingLines`, lowered by each line as it ends, reaches
 * zero, not when the computed duration has passed. The lines share `isPlaying` as their stop
 * signal. Spawn phases call back into SpawnEnemies, which passes the request on as an event.
 */
#include "game/fights/flow/FightingLevelPresetProcessor.h"

#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/gameflow/MainGame.h"

namespace hollowmere {

REFLECT(FightingLevelPresetProcessor, Behaviour) {}

namespace {

// The fight's own pause and the whole game's both hold the waves.
bool IsPaused() {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    return (controller && controller->IsPaused()) || MainGame::IsGamePaused();
}

Wait WhilePaused() { return While(IsPaused); }

// Disabled lines count too, since they still play their time; lines of 30 and 45 seconds give 45.
float LongestLine(const Ref<FightingLevelPreset>& preset) {
    float longest = 0;
    if (!preset) return longest;
    for (const Ref<FightingLineData>& line : preset->lines)
        if (line) longest = std::max(longest, line->TotalTime());
    return longest;
}

}  // namespace

void FightingLevelPresetProcessor::SpawnEnemies(std::string id, int count, Ref<FightingLineData> line) {
    if (!line || !line->isEnabled) return;
    OnEnemiesSpawn(id, count, line);
}

void FightingLevelPresetProcessor::StartPreset(const Ref<FightingLevelPreset>& preset) {
    spawnedEnemiesCountByLine.Clear();
    // This must come before the new preset is stored, because StopPreset clears `currentPreset`.
    // It leaves the spawn counts alone, so those of a stopped run stay readable until the next
    // start.
    if (isPlaying) StopPreset();
    currentPreset = preset;
    // Set before the routine starts, since the lines test it in their first steps, which run
    // inside StartRoutine.
    isPlaying = true;
    presetSequence = StartRoutine(PresetSequence());
}

void FightingLevelPresetProcessor::StopPreset() {
    if (!isPlaying) return;
    // Only the clock routine is stopped by handle; the line routines have none and end by reading
    // `isPlaying`.
    StopRoutine(presetSequence);
    presetSequence = {};
    currentPreset = nullptr;
    isPlaying = false;
    currentProgress = 0;
}

Routine FightingLevelPresetProcessor::PresetSequence() {
    const Ref<FightingLevelPreset> preset = currentPreset;
    totalDuration = LongestLine(preset);
    currentProgress = 0;
    OnPresetStarted();
    const List<Ref<FightingLineData>> lines = preset ? preset->lines.Snapshot() : List<Ref<FightingLineData>>();
    // Set before any line starts, because a line with nothing to wait for ends inside StartRoutine
    // and lowers the count at once. A null or empty preset leaves it at 0 and finishes straight
    // away.
    remainingLines = lines.Count();
    const int run = ++runNumber;
    for (int index = 0; index < lines.Count(); ++index) StartRoutine(LineWrapper(lines[index], index, run));
    while (true) {
        if (remainingLines < 1) {
            currentProgress = totalDuration;
            OnProgressChanged(totalDuration > 0 ? 1.0f : 0.0f);
            OnPresetFinished();
            isPlaying = false;
            co_return;
        }
        co_await WhilePaused();
        // The preset may have been stopped during the pause just waited out.
        if (!isPlaying) co_return;
        currentProgress += Time::DeltaTime();
        OnProgressChanged(totalDuration > 0 ? currentProgress / totalDuration : 0.0f);
        co_await NextFrame();
    }
}

// A line of a stopped run that ends under a later run leaves that run's count alone.
Routine FightingLevelPresetProcessor::LineWrapper(Ref<FightingLineData> line, int index, int run) {
    co_await LineSequence(line, index);
    // If run 1 was stopped and run 2 has three lines, a late line of run 1 compares 1 with 2 and
    // the count stays 3.
    if (run == runNumber) --remainingLines;
}

Routine FightingLevelPresetProcessor::LineSequence(Ref<FightingLineData> line, int index) {
    if (!line) co_return;
    for (const Ref<FightingPhaseData>& phase : line->phases.Snapshot()) {
        if (!isPlaying) co_return;
        // A phase that is neither a pause nor a spawn phase is passed over without waiting.
        if (const Ref<FightingPhasePauseData> pause = As<FightingPhasePauseData>(phase)) {
            co_await PauseSequence(pause);
            if (!isPlaying) co_return;
        } else if (const Ref<FightingPhaseSpawnEnemiesData> spawn = As<FightingPhaseSpawnEnemiesData>(phase)) {
            co_await SpawnPhaseSequence(spawn, line, index);
        }
    }
}

Routine FightingLevelPresetProcessor::PauseSequence(Ref<FightingPhasePauseData> phase) {
    float waited = 0;
    // Time advances in whole frames, so with frames of 0.3 seconds a pause of 1 second lasts four
    // frames, or 1.2 seconds.
    while (waited < static_cast<float>(phase->duration)) {
        if (!isPlaying) co_return;
        co_await WhilePaused();
        waited += Time::DeltaTime();
        co_await NextFrame();
    }
}

// A phase whose time ran out still flushes at its next step, even when the run was stopped meanwhile.
Routine FightingLevelPresetProcessor::SpawnPhaseSequence(Ref<FightingPhaseSpawnEnemiesData> phase,
                                                         Ref<FightingLineData> line, int index) {
    float elapsed = 0;
    // The phase object belongs to the preset and outlives the run, so counts from an earlier run
    // would otherwise make it owe fewer enemies.
    phase->Reset();
    int sent = 0;
    const Ref<FightingLevelPresetProcessor> self = this;
    while (true) {
        // Tested before time is added: a phase of duration 0 flushes at once without an
        // UpdatePhase. With a duration of 1 and frames of 0.4, updates come at 0.4, 0.8 and 1.2,
        // and the flush follows on the next step.
        if (elapsed >= static_cast<float>(phase->duration)) {
            phase->FlushRemaining(self, line, sent);
            AddSpawned(index, sent);
            co_return;
        }
        if (!isPlaying) co_return;
        co_await WhilePaused();
        elapsed += Time::DeltaTime();
        phase->UpdatePhase(elapsed, self, line, sent);
        // `sent` is added whole, so it must hold this call's enemies and not a running total.
        AddSpawned(index, sent);
        co_await NextFrame();
    }
}

void FightingLevelPresetProcessor::AddSpawned(int index, int sent) {
    spawnedEnemiesCountByLine.GetOrAdd(index) += sent;
}

}  // namespace hollowmere
