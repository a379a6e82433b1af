#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class Item;
class WgoData;
class ZombieWgoData;

// One step that a station or a crafter asks of the workers in its zone.
class OrderBase : public Object {
public:
    void Construct(SGuid target, const Ref<Item>& orderedItem = {});

    const SGuid& UniqueId() const { return uniqueId; }
    const SGuid& TargetWgoUniqueId() const { return targetWgoUniqueId; }
    Ref<Item> GetItem() const { return item; }
    // Empty while nobody has claimed the order.
    const SGuid& ExecutorUniqueId() const { return executorUniqueId; }
    void SetExecutorUniqueId(SGuid value) { executorUniqueId = value; }

    // The target, or the station of a target that is a zombie.
    Ref<WgoData> GetRelatedWgoData() const;

    // The higher one is taken first.
    virtual int GetPriority() const { return 0; }
    // The sprite of the order's state over its station.
    virtual std::string GetStatusIcon() const;
    virtual bool CanBeTakenBy(const Ref<ZombieWgoData>&) const { return true; }
    // The text id of the hint for fulfilling the order by hand.
    virtual std::string GetInteractionHint() const;

private:
    REFLECTED(OrderBase);

    SGuid uniqueId;
    SGuid targetWgoUniqueId;
    Ref<Item> item;
    SGuid executorUniqueId;
};

// Take the output of a finished automatic craft.
class FinishCraftOrder : public OrderBase {
public:
    int GetPriority() const override { return 20; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Start the queued automatic craft.
class StartCraftOrder : public OrderBase {
public:
    int GetPriority() const override { return 15; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Bring the item to the target.
class DeliveryOrder : public OrderBase {
public:
    int GetPriority() const override { return 14; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Carry the item away from the target.
class PickupOrder : public OrderBase {
public:
    int GetPriority() const override { return 13; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Sow a bed with the item.
class PlantOrder : public OrderBase {
public:
    bool isStarGroupItem = false;  // any quality of the seed will do

    void Construct(SGuid target, const Ref<Item>& seeds, bool anyQuality);

    int GetPriority() const override { return 10; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Harvest a bed.
class GatherOrder : public OrderBase {
public:
    int GetPriority() const override { return 0; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

}  // namespace hollowmere
