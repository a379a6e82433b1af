#pragma once

#include "game/crafting/CraftElement.h"

namespace hollowmere {

// A craft of a conveyor workbench: it gives out its products one unit at a time, so that they leave on a belt one
// by one. Each unit takes its share of the craft's time, from nothing.
class ConveyorCraftElement : public CraftElement {
public:
    using CraftElement::Construct;

    int outputCount = 0;         // output units of one craft; at least 1 once started
    int currentOutputIndex = 0;  // the unit in progress, from 0

    bool IsStarted() const override;
    // Only the last unit ends the craft.
    bool CaBeFinished() const override { return outputCount == currentOutputIndex + 1; }
    int TotalProgressTicks() const override;
    Ref<CraftElementBase> Clone(int newCount) const override;
    CraftStatus CanStartCraft(const Ref<ICraftable>& host, Ref<MultiInventory> multiInventory) override;
    CraftStatus CanFinishCraft(const Ref<ICraftable>& host) override;
    void Start(const Ref<ICraftable>& host) override;
    void Finish() override;
    void Update(int deltaTicks) override;
    // The one unit in progress.
    List<Ref<Item>> MakeOutput() const override;
    void UpdateActualOutputBeforeFinish() override;
    void UpdateCountOnFinish() override;

private:
    REFLECTED(ConveyorCraftElement);

    int CountPreOutputUnits() const;
};

}  // namespace hollowmere
