#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/ui/hud/SleepAnimType.h"

namespace hollowmere {

// Sleeping and resting, which speed up time and bring energy back, and the price of staying awake.
class EnergySystem : public Object {
public:
    static constexpr float TIME_MULTIPLIER_WHILE_SLEEP = 50;
    static constexpr float TIME_MULTIPLIER_WHILE_SLEEP_SLOW_PLATFORM = 5;
    static constexpr int REMOVE_INSANITY_AFTER_SLEEP = -20;
    static constexpr float ENERGY_PER_DELTA_VALUE = 400;  // per game day
    static constexpr float DAYS_AWAKE_UNTIL_DEBUFF = 2;
    static constexpr char LACK_OF_SLEEP_PERK[] = "lack_of_sleep_debuff";

    float timeWithoutSleep = 0;  // game days

    static float GetSleepTimeMultiplier();
    static bool HasLackOfSleep();
    // Night, or the keeper has been up since before the last midnight: he may go to bed rested, so that every day
    // can end with the save that waking makes.
    bool IsBedtime() const;

    bool IsSleeping() const { return isSleeping; }
    bool IsResting() const { return isResting; }
    bool IsInTransitionBetweenSleep() const { return isInTransitionBetweenSleep; }

    // A player with full energy does not fall asleep unless short of sleep, at bedtime or `sleepWithMaxEnergy` is set.
    // `sleepDuration` is the least that the sleep lasts, in real seconds; negative for no minimum.
    void StartSleeping(Callback<> onSleepEndedByEnergy = {}, Callback<> onSleepDidNotStartedCallback = {},
                       bool withoutSavingGame = false, bool sleepWithMaxEnergy = false,
                       SleepAnimType sleepAnimType = SleepAnimType::None, float sleepDuration = -1);
    void StopSleeping();
    void StartResting();
    void StopResting();

    // The clock calls these with the length of its step in game days.
    void UpdateSleepLogic(float dayDeltaTime);
    void RestoreEnergyWhileResting(float dayDeltaTime);

private:
    REFLECTED(EnergySystem);

    void FallAsleep();
    void WakeUp();
    // Unless this sleep was asked to leave the save alone.
    void SaveOnWaking();
    void TickSleep(float dayDeltaTime);
    void CountDownSleepTime();
    void SleepOffDebuff();
    void FinishWaking();

    Callback<> onSleepEndedByEnergyCallback;
    bool sleepWithoutSavingGame = false;
    float remainingSleepTime = 0;  // real seconds
    float prevFrameTime = 0;
    bool isSleeping = false;
    bool isResting = false;
    bool isInTransitionBetweenSleep = false;
};

}  // namespace hollowmere
