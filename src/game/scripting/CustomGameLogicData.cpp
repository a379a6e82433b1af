/*
 * Runs an action supplied by code once per period on the base class's schedule fields. The next
 * firing is counted from the current clock moment, not from the previous due time.
 */
#include "game/scripting/CustomGameLogicData.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/scripting/GameLogicClock.h"

namespace hollowmere {

REFLECT(CustomGameLogicData, GameLogicData) {
    FIELD(destroyAfterExecute);
    FIELD(periodTime);
}

void CustomGameLogicData::Init() {
    envData = MainGame::Instance()->GetGameSave()->environmentData;
    // A negative time means that nothing is scheduled yet; an existing due time is kept.
    if (execTime < 0) ScheduleFromNow();
}

void CustomGameLogicData::ScheduleFromNow() { ScheduleAt(GameLogicClock::Now().Moment() + periodTime); }

void CustomGameLogicData::UpdateTimer() {
    ScheduleFromNow();
    Log::Message("[{0}]: [{1}] next execution changed to [day:{2}, time:{3}]", "CustomGameLogicData", id, execDay,
                 execTime);
}

void CustomGameLogicData::TryExecute() {
    if (!TryConsumeFireSlot()) return;
    // Rescheduling comes before the action, so the action already sees the new due time.
    UpdateTimer();
    Log::Message("[CustomGameLogicData]: [{0}] executing", id);
    if (executionLogic) executionLogic();
}

}  // namespace hollowmere
