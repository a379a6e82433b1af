/*
 * Keeps the due times of game logics as a day plus a fraction of a day, and carries the logics
 * out. The two prepare methods match the list to the definitions and initialize each entry. A
 * firing claims the current clock moment, moves the due time on, then tests the condition before
 * it evaluates expressions and starts a script. TryExecute does not compare the due time with the
 * clock, so that is left to its caller.
 */
#include "engine/core/Log.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameLogicDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GameLogicClock.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/scripting/GlobalScriptsManager.h"

namespace hollowmere {

REFLECT(GameLogicData, DefinitionLink) {
    FIELD(execTime);
    FIELD(execDay);
    FIELD(lastExecDay);
    FIELD(lastFireTimeOfDay);
    FIELD(lastFireDay);
}

REFLECT(GameLogicsSystemData, Object) { FIELD(gameLogics); }

namespace {

// Two firings closer than this are one moment of the clock.
constexpr float SAME_MOMENT = 1e-5f;

}  // namespace

float GameLogicClock::RoundToMilliDays(float moment) { return static_cast<float>(Math::Round(moment, 3)); }

GameLogicClock GameLogicClock::Now() {
    const Ref<EnvironmentData> environment = MainGame::Instance()->GetGameSave()->environmentData;
    return {environment->Day(), environment->TimeOfDay(), environment->CurrentDayNumber()};
}

void GameLogicData::Init() {
    // Zero or more means that a due time is already set, and it must survive a repeated Init.
    if (execTime >= 0) return;
    const Ref<GameLogicDef> definition = Definition();
    if (!definition) return;

    const GameLogicClock clock = GameLogicClock::Now();
    // Start times count days from zero, the clock from one: 2.25 becomes day 3 at 0.25.
    execDay = Math::ToInt(definition->startTime) + 1;
    execTime = std::fmod(definition->startTime, 1.0f);
    // A first-day start time that has passed already waits for the next day.
    if (execDay == 1 && execTime < clock.timeOfDay) execDay = 2;
    SkipOverduePeriods(MainGame::Instance()->GetGameSave()->environmentData);
}

float GameLogicData::PeriodTime() const {
    const Ref<GameLogicDef> definition = Definition();
    return definition ? definition->periodTime : 0;
}

void GameLogicData::ScheduleAt(float moment) {
    // Rounding comes before the split, so day and time derive from the same value: 4.25 gives day
    // 4 and 0.25.
    const float rounded = GameLogicClock::RoundToMilliDays(moment);
    execDay = Math::ToInt(rounded);
    execTime = rounded - static_cast<float>(execDay);
}

void GameLogicData::SkipOverduePeriods(const Ref<EnvironmentData>& environment) {
    const float period = PeriodTime();
    // Without a positive period there is nothing to skip to, and the division below needs one. The
    // due time then stays as it is.
    if (period <= 0) return;
    const float now = environment->TimeOfDay() + static_cast<float>(environment->Day());
    const float next = execTime + static_cast<float>(execDay);
    if (now < next) return;
    // The extra period puts the result past the present. With next at 3.25, a period of 0.5 and
    // now at 5, 3.5 periods have gone by, so four are added and the logic is due at 5.25. When now
    // equals next, one period is added.
    const float skippedPeriods = std::floor((now - next) / period) + 1;
    ScheduleAt(next + period * skippedPeriods);
}

void GameLogicData::UpdateTimer() {
    // Counted from the due time, not from the clock, so a late firing does not shift the rhythm.
    // Day 3 at 0.25 with a period of 1.1 gives 1.35, which carries over to day 4 at 0.35.
    execTime = GameLogicClock::RoundToMilliDays(execTime + PeriodTime());
    const int wholeDays = Math::ToInt(execTime);
    execDay += wholeDays;
    execTime = std::fmod(execTime, 1.0f);
}

bool GameLogicData::TryConsumeFireSlot() {
    const GameLogicClock clock = GameLogicClock::Now();
    // Day and time must both match, so the same hour on another day still fires. This stops
    // repeated firing while the clock stands still.
    if (std::abs(clock.timeOfDay - lastFireTimeOfDay) < SAME_MOMENT && clock.day == lastFireDay) return false;
    lastFireDay = clock.day;
    lastFireTimeOfDay = clock.timeOfDay;
    return true;
}

void GameLogicData::TryExecute() {
    if (!TryConsumeFireSlot()) return;
    // The timer moves before the condition is tested, so a failed chance uses up this turn and the
    // next comes a period later.
    UpdateTimer();
    const Ref<GameLogicDef> definition = Definition();
    if (!definition || !definition->condition->EvaluateChance()) return;

    Log::Message("[GameLogicData]: [{0}] executing", id);
    for (const Ref<MireExpression>& expression : definition->execExpressions) expression->Evaluate();
    if (!definition->execFlowscriptName.empty()) GlobalScriptsManager::RunFlowScript(definition->execFlowscriptName);
}

void GameLogicsSystemData::PrepareForGame() {
    const List<Ref<GameLogicDef>>& definitions = GameBalance::Me()->gameLogicsDefs;
    // Custom logics go too: no definition has their name, and their objects add them again.
    gameLogics.RemoveAll([&](const Ref<GameLogicData>& logic) {
        // Null entries are dropped here because AddMissingLogics reads the id of each entry
        // without a check.
        return !logic ||
               !definitions.Any([&](const Ref<GameLogicDef>& definition) { return definition->id == logic->id; });
    });
    AddMissingLogics();
}

void GameLogicsSystemData::PrepareForNewGame() {
    // Clearing the list also discards old due times, so the new entries take theirs from the
    // definitions.
    gameLogics.Clear();
    AddMissingLogics();
}

void GameLogicsSystemData::AddMissingLogics() {
    for (const Ref<GameLogicDef>& definition : GameBalance::Me()->gameLogicsDefs) {
        // An entry that is already present is kept with its due time; only absent ones are
        // created.
        const bool isLinked =
            gameLogics.Any([&](const Ref<GameLogicData>& logic) { return logic->id == definition->id; });
        if (!isLinked) gameLogics.Add(New<GameLogicData>(definition->id));
    }
    // Runs for kept entries as well; those with a due time return from Init unchanged.
    for (const Ref<GameLogicData>& logic : gameLogics) logic->Init();
}

}  // namespace hollowmere
