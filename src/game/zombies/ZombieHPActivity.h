#pragma once

#include "game/zombies/ZombieWorkActivity.h"

namespace hollowmere {

// A gardener's shovel on a ripe plot: one hit a second while the plot has hit points and the shovel may be used. The
// craft system advances it and drops it once it broke.
class ZombieHPActivity : public ZombieWorkActivity {
public:
    // The craft system's step. An error breaks the activity instead of escaping.
    void Update(float deltaTime);
    // The activity failed and is to be dropped; no event is raised.
    void Break();
    bool IsBroken() const { return isBroken; }

    int GetActionDamage(const Ref<Item>& tool) override;
    bool CanStartActivity() override;
    bool IsEnoughMastery() override;
    bool CanUseTool(const Ref<Item>& tool) override;
    void UseTool(const Ref<Item>& tool, int deltaTick) override;

private:
    REFLECTED(ZombieHPActivity);

    void Tick(float deltaTime);
    void ThrowWhenPiecesAreMissing();

    bool isBroken = false;
};

}  // namespace hollowmere
