#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class CraftComponent;
class CraftSystemData;
class ZombieHPActivity;

// Advances the crafts that are running, every fifth of a second; once a second it also checks what waits.
class CraftSystem : public Object, public ICustomUpdatable {
public:
    static constexpr float CRAFTS_CHECK_TIME = 1.0f;

    // The registry of the running game; none while no game runs.
    static Ref<CraftSystemData> Data();

    void CustomUpdate(float deltaTime) override;

private:
    void CheckStatuses(const List<Ref<CraftComponent>>& crafts, float deltaTime);
    void AdvanceCrafts(const List<Ref<CraftComponent>>& crafts, float deltaTime, bool isCheckStep);
    void AdvanceCraftActivities(const CraftSystemData& data, float deltaTime);
    void AdvanceHPActivities(CraftSystemData& data, float deltaTime);
    void DropBrokenHPActivity(CraftSystemData& data, const Ref<ZombieHPActivity>& activity);

    float craftsCheckTimer = 0;
};

}  // namespace hollowmere
