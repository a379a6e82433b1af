/*
 * Splits one worker's job into questions and actions, so that a tool can ask before it acts. The
 * energy and insanity methods come in threes: one gives the cost per tick, one asks whether the
 * worker can bear an amount, and one applies it. The question and the action take the same tool
 * and amount, so both must be given equal values to agree.
 */
#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;

// One worker's job on one object, as the tool that does it sees it.
class IWorkActivity {
public:
    virtual ~IWorkActivity() = default;

    virtual bool IsEnoughDurability(const Ref<Item>& tool) = 0;
    virtual int GetActionDamage(const Ref<Item>& tool) = 0;
    virtual bool CanStartActivity() = 0;
    virtual void OnStartActivity() = 0;
    virtual bool IsEnoughMastery() = 0;
    virtual bool CanUseTool(const Ref<Item>& tool) = 0;
    virtual void UseTool(const Ref<Item>& tool, int deltaTick) = 0;
    virtual bool IsEnoughEnergy(const Ref<Item>& tool, float energyPerTick) = 0;
    virtual void ConsumeEnergy(const Ref<Item>& tool, float energyPerTick) = 0;
    virtual float GetEnergyCostPerTick(const Ref<Item>& tool) = 0;
    virtual bool CanChangeInsanity(const Ref<Item>& tool, float insanityPerTick) = 0;
    virtual void ChangeInsanity(const Ref<Item>& tool, float insanityPerTick) = 0;
    virtual float GetInsanityCostPerTick(const Ref<Item>& tool) = 0;
};

}  // namespace hollowmere
