#pragma once

#include "game/Prelude.h"
#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

class EnvironmentData;
class GameLogicDef;

// The schedule of one rule that runs on its own on the game clock. Times of day are fractions of a day.
class GameLogicData : public ObjectLinkedToDefinition<GameLogicDef> {
public:
    float execTime = -1;  // of the next firing; negative until it is first scheduled
    int execDay = 1;      // of the next firing
    int lastExecDay = 0;  // when a logic of certain weekdays last fired
    float lastFireTimeOfDay = -1;
    int lastFireDay = -1;

    void Construct(std::string logicId) { id = std::move(logicId); }

    virtual void Init();
    // Moves the next firing on by one period from the planned moment.
    virtual void UpdateTimer();
    virtual void TryExecute();

    void SkipOverduePeriods(const Ref<EnvironmentData>& environment);
    // False when this logic has fired at this very moment of the clock already.
    bool TryConsumeFireSlot();

protected:
    virtual float PeriodTime() const;
    void ScheduleAt(float moment);

private:
    REFLECTED(GameLogicData);
};

// The saved state of the scheduled game logics.
class GameLogicsSystemData : public Object {
public:
    List<Ref<GameLogicData>> gameLogics;

    // Matches the saved logics to the balance's definitions.
    void PrepareForGame();
    void PrepareForNewGame();

private:
    REFLECTED(GameLogicsSystemData);

    void AddMissingLogics();
};

}  // namespace hollowmere
