/*
 * Walks the save's scheduled logics on each update and tries to fire those whose moment has come.
 * CustomUpdate fetches the list through Data and hands each entry to Tick, which tests either a
 * planned day and time or a weekday with a time of day. Of the schedule, only lastExecDay is
 * written here; execDay and execTime are just read.
 */
#include "game/scripting/GameLogicsSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameLogicDef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/scripting/CustomGameLogicData.h"
#include "game/scripting/GameLogicClock.h"
#include "game/scripting/GameLogicsSystemData.h"

namespace hollowmere {

namespace {

bool IsDue(const GameLogicData& logic, const GameLogicClock& clock) {
    // A missed moment stays due: with execDay 3 and execTime 0.25, this holds on day 3 from 0.25
    // on and at any time on day 4.
    return logic.execDay < clock.day || (logic.execDay == clock.day && clock.timeOfDay >= logic.execTime);
}

bool IsTheDay(const GameLogicDef& definition, const GameLogicData& logic, const GameLogicClock& clock) {
    const Ref<ConstDef> weekday = ConstDef::Get(definition.dayNumber);
    // Unlike IsDue, a weekday that the clock has passed is not made up for, and an unknown day
    // constant never matches.
    return weekday && clock.dayOfWeek == weekday->IntValue() && clock.timeOfDay >= definition.dayTime &&
           logic.lastExecDay < clock.day;
}

void Tick(const Ref<GameLogicData>& logic) {
    // Custom logics go by the planned moment alone, so they are handled before a definition is
    // needed.
    if (Is<CustomGameLogicData>(logic)) {
        if (IsDue(*logic, GameLogicClock::Now())) logic->TryExecute();
        return;
    }
    const Ref<GameLogicDef> definition = logic->Definition();
    if (!definition) return;
    if (definition->gameLogicStartType == GameLogicStartType::Period && IsDue(*logic, GameLogicClock::Now())) {
        logic->TryExecute();
    }
    if (definition->gameLogicStartType == GameLogicStartType::Day &&
        IsTheDay(*definition, *logic, GameLogicClock::Now())) {
        // Stamped before the call, so the day is used up whatever TryExecute does, and IsTheDay
        // stays false until the clock's day grows.
        logic->lastExecDay = GameLogicClock::Now().day;
        logic->TryExecute();
    }
}

}  // namespace

Ref<GameLogicsSystemData> GameLogicsSystem::Data() { return MainGame::Instance()->GetGameSave()->gameLogicSystemData; }

void GameLogicsSystem::CustomUpdate(float) {
    const Ref<GameLogicsSystemData> data = Data();
    if (!data) return;
    // By index: firings may add logics, which then wait for the next tick.
    const int count = data->gameLogics.Count();
    // The second limit covers a firing that shortens the list: if three logics become two, the
    // loop stops before index 2.
    for (int i = 0; i < count && i < data->gameLogics.Count(); ++i) {
        if (const Ref<GameLogicData> logic = data->gameLogics[i]) Tick(logic);
    }
}

}  // namespace hollowmere
