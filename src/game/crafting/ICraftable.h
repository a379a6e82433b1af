/*
 * An abstract contract without state or default behaviour: a class can be instantiated only once
 * it defines every method here. Questions about the owner (its id, inventories, worker and kind)
 * sit beside the notices that follow a craft element from the queue to its end or cancellation.
 * Orders meet a station through the same craft inventory, putting ingredients in and taking output
 * away.
 */
#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElementBase;
class Inventory;
class Item;
class IWorker;
class MultiInventory;

enum class CraftableType { Regular, ConveyorWorkbench };

// The owner of a CraftComponent: it supplies the ingredients, hears of each step and takes the results.
class ICraftable {
public:
    virtual ~ICraftable() = default;

    virtual std::string CraftableObjectId() const = 0;
    virtual Ref<Inventory> CraftableObjectCraftInventory() = 0;
    virtual Ref<Inventory> CraftableObjectInventory() = 0;
    virtual Ref<IWorker> CraftableAttachedWorker() = 0;
    virtual float AutoCraftTickDuration() = 0;
    virtual CraftableType GetCraftableType() const = 0;

    virtual void OnAddToQueue(Ref<CraftElementBase> craftElement) = 0;
    virtual void OnCraftStart(Ref<CraftElementBase> craftElement) = 0;
    virtual void OnCraftEnd(Ref<CraftElementBase> craftElement) = 0;
    virtual void OnCraftCancel(Ref<CraftElementBase> craftElement) = 0;
    // C++ picks a default argument by the static type of the caller, so an override with a
    // different default would behave differently through this interface.
    virtual Ref<MultiInventory> GetCraftableMultiInventory(bool excludeWorkerInventory = false) = 0;
    virtual void OnSuccessfulTicksChange(int startTick, int endTick, Ref<CraftElementBase> craftElement) = 0;
    virtual void ProcessReadyToFinishCraft() = 0;
    virtual void MakeDrop(Ref<Item> item) = 0;
};

}  // namespace hollowmere
