#pragma once

#include "game/zombies/ZombieWorkActivity.h"

namespace hollowmere {

class CraftComponent;

// A zombie's work at a crafting station, advanced by the craft system or, for a conveyor crafter, by the conveyors.
// Each completed tool cycle adds one sub-tick to the station; a full set of sub-ticks advances the craft.
class ZombieCraftActivity : public ZombieWorkActivity {
public:
    // The station's craft component, or none.
    Ref<CraftComponent> GetCraftComponent();

    // The step of the system that holds the activity, every 0.2 s.
    void Update(float deltaTime);
    int GetActionDamage(const Ref<Item>& tool) override;
    bool CanStartActivity() override;
    bool IsEnoughMastery() override;
    bool CanUseTool(const Ref<Item>& tool) override;
    void UseTool(const Ref<Item>& tool, int deltaTick) override;

private:
    REFLECTED(ZombieCraftActivity);

    bool CanWorkNow();
    bool WaitsForSiteCrafter();
    float SpeedModifier();
};

}  // namespace hollowmere
