/*
 * Declares the checks, costs and effects that one use of a tool at a station goes through.
 * Construct has to run first, since the other methods work on the object it binds.
 */
#pragma once

#include "game/player/PlayerActivity.h"

namespace hollowmere {

class CraftComponent;
class CraftDefBase;
class CraftElementBase;

// Work at a crafting station: each use of the tool advances the station's current craft.
class PlayerCraftActivity : public PlayerActivity {
public:
    // Carries the name of the resource that ran short, "energy" or "insanity".
    static inline Event<std::string> OnNotEnoughResOccurred;

    void Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject);

    Ref<CraftComponent> GetCraftComponent() const { return craftComponent; }

    bool IsEnoughDurability(const Ref<Item>& tool) override;
    // Gives the ticks of progress for one hit, from mastery and the craft's lock; 0 means the hit
    // achieves nothing. Rolled crafts may give a different result on each call.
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
    Ref<CraftElementBase> CurrentCraft() const;
    Ref<CraftDefBase> CurrentCraftDef() const;
    bool IsQueueDelayed() const;
    bool HasStartableQueuedCraft() const;
    int Mastery(const Ref<CraftDefBase>& craft) const;

    // Null if the worked object has no crafting. The current craft isn't stored beside it, because
    // the station can change crafts during the work.
    Ref<CraftComponent> craftComponent;
};

}  // namespace hollowmere
