#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class IOrderExecutor;
class Item;
class WgoData;
class ZombieWgoData;

// One step that a station or a crafter asks of the workers in its zone. Orders never remove themselves: whoever
// executes one takes it out of its zone.
class OrderBase : public Object {
public:
    void Construct(SGuid target, const Ref<Item>& orderedItem = {});

    const SGuid& UniqueId() const { return uniqueId; }
    const SGuid& TargetWgoUniqueId() const { return targetWgoUniqueId; }
    // The order's own copy: the empty item for orders that move nothing.
    Ref<Item> GetItem() const { return item; }
    // Empty while nobody has claimed the order.
    const SGuid& ExecutorUniqueId() const { return executorUniqueId; }
    void SetExecutorUniqueId(SGuid value) { executorUniqueId = value; }
    bool IsClaimed() const { return !executorUniqueId.IsEmpty(); }

    // The station or zombie the order is for.
    Ref<WgoData> TargetWgoData() const;
    // The target when it is a zombie; none for a station.
    Ref<ZombieWgoData> GetZombieWgoData() const;
    // The target, or the station of a target that is a zombie.
    Ref<WgoData> GetRelatedWgoData() const;
    bool IsTargetServicedBy(const Ref<ZombieWgoData>& zombie) const;

    // The higher one is taken first.
    virtual int GetPriority() const { return 0; }
    // Checks, then executes. `reasonIfNot` gets the text id that the player says on a refusal, or stays empty.
    bool TryExecuteOrder(IOrderExecutor& executor, std::string& reasonIfNot);
    // Each kind of order says for itself what executing it means; a plain order only logs that it cannot.
    virtual void ExecuteOrder(IOrderExecutor& executor);
    virtual bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot);
    // The text id of the hint for fulfilling the order by hand.
    virtual std::string GetInteractionHint() const;
    // The sprite of the order's state over its station.
    virtual std::string GetStatusIcon() const;
    // The text id of what that sprite tells: what the station waits for while the order is open.
    virtual std::string GetStatusText() const { return "sign_waits_for_a_zombie"; }
    virtual bool CanBeTakenBy(const Ref<ZombieWgoData>&) const { return true; }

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
    void ExecuteOrder(IOrderExecutor& executor) override;
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return "hint_take"; }
    std::string GetStatusIcon() const override { return "craft_status_not_enough_items"; }
    std::string GetStatusText() const override { return "sign_waits_for_collection"; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Start the queued automatic craft.
class StartCraftOrder : public OrderBase {
public:
    int GetPriority() const override { return 15; }
    void ExecuteOrder(IOrderExecutor& executor) override;
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return "hint_work"; }
    std::string GetStatusIcon() const override { return "craft_status_wait"; }
    std::string GetStatusText() const override { return "sign_waits_for_its_crafter"; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
    bool CanBeStartedBy(const Ref<ZombieWgoData>& zombie) const;
};

// Bring the item to the target.
class DeliveryOrder : public OrderBase {
public:
    int GetPriority() const override { return 14; }
    void ExecuteOrder(IOrderExecutor& executor) override;
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return "hint_put"; }
    std::string GetStatusIcon() const override { return "craft_status_wait"; }
    std::string GetStatusText() const override { return "sign_waits_for_delivery"; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
    // The station no longer waits for the item.
    bool IsStaleWorkbenchDelivery() const;
};

// Carry the item away from the target.
class PickupOrder : public OrderBase {
public:
    int GetPriority() const override { return 13; }
    void ExecuteOrder(IOrderExecutor& executor) override;
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return "hint_take"; }
    std::string GetStatusIcon() const override { return "craft_status_not_enough_items"; }
    std::string GetStatusText() const override { return "sign_waits_for_collection"; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
    // The station no longer holds the item.
    bool IsStaleWorkbenchPickup() const;
    bool HasItemsToPickUp() const { return !IsStaleWorkbenchPickup(); }
};

// Sow a bed with the item.
class PlantOrder : public OrderBase {
public:
    bool isStarGroupItem = false;  // any quality of the seed will do

    void Construct(SGuid target, const Ref<Item>& seeds, bool anyQuality);

    int GetPriority() const override { return 10; }
    void ExecuteOrder(IOrderExecutor&) override {}
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return {}; }
    std::string GetStatusIcon() const override { return {}; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

// Harvest a bed.
class GatherOrder : public OrderBase {
public:
    int GetPriority() const override { return 0; }
    void ExecuteOrder(IOrderExecutor&) override {}
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return {}; }
    std::string GetStatusIcon() const override { return {}; }
    bool CanBeTakenBy(const Ref<ZombieWgoData>& zombie) const override;
};

}  // namespace hollowmere
