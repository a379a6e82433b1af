#pragma once

#include "game/zombies/ZombieWorkActivity.h"

namespace hollowmere {

// A gardener's hits on a plot that needs care, advanced by the craft system.
class ZombieHPActivity : public ZombieWorkActivity {
public:
    // The craft system's step.
    void Update(float deltaTime);
    // The hits failed; the craft system drops the activity.
    bool IsBroken() const { return isBroken; }
    bool IsEnoughDurability(const Ref<Item>& tool) override;
    int GetActionDamage(const Ref<Item>& tool) override;
    bool CanStartActivity() override;
    void OnStartActivity() override;
    bool IsEnoughMastery() override;
    bool CanUseTool(const Ref<Item>& tool) override;
    void UseTool(const Ref<Item>& tool, int deltaTick) override;
    bool IsEnoughEnergy(const Ref<Item>& tool, float energyPerTick) override;
    void ConsumeEnergy(const Ref<Item>& tool, float energyPerTick) override;
    float GetEnergyCostPerTick(const Ref<Item>& tool) override;
    bool CanChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    void ChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    float GetInsanityCostPerTick(const Ref<Item>& tool) override;

private:
    REFLECTED(ZombieHPActivity);

    bool isBroken = false;
};

}  // namespace hollowmere
