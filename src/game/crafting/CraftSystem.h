#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class CraftComponent;
class CraftSystemData;
class ZombieHPActivity;

// Advances the crafts that are running, every fifth of a second; once a second it also checks each craft that waits.
// The second is cut into turns, and each craft has its own, so that a yard of many crafts does not check them all in
// one step.
class CraftSystem : public Object, public ICustomUpdatable {
public:
    static constexpr float CRAFTS_CHECK_TIME = 1.0f;
    static constexpr int CHECK_TURNS = 5;

    // Which of the turns of a second checks the craft; the same for as long as it lives.
    static int CheckTurnOf(const CraftComponent& craft);

    // The registry of the running game; none while no game runs.
    static Ref<CraftSystemData> Data();

    void CustomUpdate(float deltaTime) override;

private:
    // The turns whose time came in this step, one bit each.
    unsigned TakeDueTurns(float deltaTime);
    bool IsCheckedInThisStep(const CraftComponent& craft) const;

    void CheckStatuses(const List<Ref<CraftComponent>>& crafts, float deltaTime);
    void AdvanceCrafts(const List<Ref<CraftComponent>>& crafts, float deltaTime);
    void AdvanceCraftActivities(const CraftSystemData& data, float deltaTime);
    void AdvanceHPActivities(CraftSystemData& data, float deltaTime);
    void DropBrokenHPActivity(CraftSystemData& data, const Ref<ZombieHPActivity>& activity);

    float checkClock = 0;  // seconds since the start of the current second of checks
    int turnsGiven = 0;    // of that second
    unsigned dueTurns = 0;
};

}  // namespace hollowmere
