#pragma once

#include "game/player/PlayerActivity.h"

namespace hollowmere {

class HPComponent;
enum class ItemType;

// Work on an object that has hit points, such as a tree or a stone: each hit of the tool deals damage.
class PlayerHPActivity : public PlayerActivity {
public:
    // Carries the name of the resource that ran short.
    static inline Event<std::string> OnNotEnoughResOccurred;

    void Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject);

    bool IsEnoughDurability(const Ref<Item>& tool) override;
    int GetActionDamage(const Ref<Item>& tool) override;
    bool CanStartActivity() override;
    void OnStartActivity() override {}
    bool IsEnoughMastery() override;
    bool CanUseTool(const Ref<Item>& tool) override;
    void UseTool(const Ref<Item>& tool, int deltaTick) override;
    bool IsEnoughEnergy(const Ref<Item>& tool, float energyPerTick) override;
    void ConsumeEnergy(const Ref<Item>& tool, float energyPerTick) override;
    float GetEnergyCostPerTick(const Ref<Item>& tool) override;
    bool CanChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    void ChangeInsanity(const Ref<Item>& tool, float insanityPerTick) override;
    float GetInsanityCostPerTick(const Ref<Item>& tool) override;

    List<ItemType> GetRequiredToolTypes() const;

    // One hit's damage to that object from a keeper of that mastery in its talent; the host works out a guest's so.
    static int DamageOfHit(const Ref<WgoData>& record, int mastery);

private:
    int SeedMasteryLock() const;

    Ref<HPComponent> hpComponent;
};

}  // namespace hollowmere
