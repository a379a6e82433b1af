#pragma once

#include "game/crafting/IWorkActivity.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class WgoData;
class ZombieWgoData;

// What every zombie's job has: the object worked on, the worker, and whether the work goes on now.
class ZombieWorkActivity : public Object, public IWorkActivity {
public:
    Event<> OnActiveStateChanged;

    float oneTickAnimationProgress = 0;  // towards the next hit
    SGuid wgoUniqueId;                   // the object worked on
    SGuid zombieUniqueId;                // the worker

    void Construct(Ref<WgoData> wgo, Ref<ZombieWgoData> worker);

    bool IsActive() const { return isActive; }
    // Raises `OnActiveStateChanged` only on a change.
    void SetIsActive(bool value);
    void SetIsActiveSilent(bool value) { isActive = value; }
    // The caches, filled by id on first use; none when the object or the zombie is gone. A zombie that the registry
    // does not hold is looked for among the world's records.
    Ref<WgoData> GetWgoData();
    Ref<ZombieWgoData> Zombie();

    // A tool without wear always serves; one with wear serves while it has more left than one use takes.
    bool IsEnoughDurability(const Ref<Item>& tool) override;
    void OnStartActivity() override {}
    // A zombie tires of nothing and keeps its wits: its work costs neither energy nor sanity.
    bool IsEnoughEnergy(const Ref<Item>& tool, float energyPerTick) override;
    void ConsumeEnergy(const Ref<Item>& tool, float energyPerTick) override;
    float GetEnergyCostPerTick(const Ref<Item>& tool) override;
    bool CanChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    void ChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    float GetInsanityCostPerTick(const Ref<Item>& tool) override;

protected:
    Weak<WgoData> wgoData;       // found by id on first use
    Weak<ZombieWgoData> zombie;  // found by id on first use

private:
    REFLECTED(ZombieWorkActivity);

    bool isActive = true;
};

}  // namespace hollowmere
