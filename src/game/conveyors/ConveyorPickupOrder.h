#pragma once

#include "game/crafting/Orders.h"

namespace hollowmere {

// Carry the output of a conveyor cell to the storage.
class ConveyorPickupOrder : public OrderBase {
public:
    // The least urgent of the real orders.
    int GetPriority() const override { return 1; }
    void ExecuteOrder(IOrderExecutor& executor) override;
    bool CanOrderBeExecuted(IOrderExecutor& executor, std::string& reasonIfNot) override;
    std::string GetInteractionHint() const override { return "hint_take"; }
    std::string GetStatusIcon() const override { return "craft_status_not_enough_items"; }
    std::string GetStatusText() const override { return "sign_waits_for_a_transporter"; }

    // The target is gone, or no longer holds the items.
    bool IsStale() const;

private:
    REFLECTED(ConveyorPickupOrder);
};

}  // namespace hollowmere
