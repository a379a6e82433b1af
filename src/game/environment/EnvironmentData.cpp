/*
 * Keeps the saved clock values, works out day numbers in a six-day week and hands time on to the
 * other systems. PrepareForGame fills the static weak caches that the later steps read, so it must
 * run before them. EnvironmentEngine then calls HandleTimeOfDayChanged for a step of the clock,
 * and AddToDay when that step crosses midnight.
 */
#include "game/environment/EnvironmentData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"

namespace hollowmere {

REFLECT(EnvironmentData, Object) {
    FIELD(gameplayDayInMinutes);
    FIELD(timeOfDay);
    FIELD(day);
    FIELD(overrodeNextDay);
    FIELD(timeOfDayPresetName);
    FIELD(daylightPace);
}

int EnvironmentData::GetDayNumberFromDay(int dayCount) {
    // The last day of the week is 6, not 0: day 6 gives 6, day 7 gives 1.
    const int remainder = dayCount % DAYS_IN_WEEK;
    return remainder == 0 ? DAYS_IN_WEEK : remainder;
}

int EnvironmentData::NextDayNumber() const {
    if (overrodeNextDay.empty()) return GetDayNumberFromDay(day + 1);
    const Ref<ConstDef> constant = ConstDef::Get(overrodeNextDay);
    // An unknown constant was warned about; the week then simply goes on.
    return constant ? constant->IntValue() : GetDayNumberFromDay(day + 1);
}

int EnvironmentData::GetDiffInDaysBetweenCurrentAndNext() const {
    const int current = CurrentDayNumber();
    const int next = NextDayNumber();
    // Equal numbers mean a full week ahead. From 5 to 2 it is 2 + 6 - 5 = 3 days.
    return current < next ? next - current : next + DAYS_IN_WEEK - current;
}

Ref<EnvironmentEngine> EnvironmentData::EnvironmentEngine() const {
    // The method hides the class of the same name, so the class must be qualified here.
    if (!envEngineCache) envEngineCache = hollowmere::EnvironmentEngine::Instance();
    return envEngineCache;
}

void EnvironmentData::PrepareForGame(float dayInMinutes) {
    gameplayDayInMinutes = dayInMinutes;
    if (const Ref<hollowmere::EnvironmentEngine> clock = EnvironmentEngine()) clock->SetTimeOfDay(timeOfDay);
    weatherSystemCache = WeatherSystem::Instance();
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    vendorSystemCache = save ? save->vendorSystem : nullptr;
    townSystemCache = save ? save->townSystem : nullptr;
}

void EnvironmentData::HandleTimeOfDayChanged(float dayDelta) {
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    if (player && player->energySystem) {
        player->energySystem->UpdateSleepLogic(dayDelta);
        if (player->energySystem->IsResting()) player->energySystem->RestoreEnergyWhileResting(dayDelta);
    }
    if (const Ref<WeatherSystem> weather = weatherSystemCache) weather->OnGameTimeChanged(dayDelta);
}

void EnvironmentData::SetDaylightPace(float pace) {
    // Written as a negation so that NaN is refused too.
    if (!(pace > 0)) {
        Log::Warning("A daylight pace of {0} would stop or turn back the clock; it keeps its pace of {1}", pace,
                     daylightPace);
        return;
    }
    daylightPace = pace;
}

void EnvironmentData::AddToDay() {
    daylightPace = 1;
    if (overrodeNextDay.empty()) {
        day++;
    } else {
        // Read once before the loop, since the fallback for an unknown constant is counted from
        // `day` and would move along with it.
        const int target = NextDayNumber();
        do {
            // On day 5 with target 2 this passes 6 and 7 and stops at 8. A target outside 1 to 6
            // could not be reached, so it advances one day only.
            day++;
        } while (CurrentDayNumber() != target && target >= 1 && target <= DAYS_IN_WEEK);
        overrodeNextDay.clear();
    }
    // Called once with the day arrived at, not for the days skipped.
    if (const Ref<VendorSystem> vendors = vendorSystemCache) vendors->UpdateSystemAtTheEndOfDay(day);
    if (const Ref<TownSystem> town = townSystemCache) town->UpdateSystemAtTheEndOfDay(day);
}

}  // namespace hollowmere
