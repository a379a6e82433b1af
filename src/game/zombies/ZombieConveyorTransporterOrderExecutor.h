#pragma once

#include "game/crafting/IOrderExecutor.h"

namespace hollowmere {

// Hands a conveyor transporter's one carried stack to an order. Made new for each execution; nothing else holds it.
class ZombieConveyorTransporterOrderExecutor : public Object, public IOrderExecutor {
public:
    void Construct(Ref<ZombieWgoData> transporter);

    // The transporter carries one stack at most, whatever it is.
    bool CanAddItem(const Ref<Item>& item) override;
    bool HasItem(const Ref<Item>& item) override;
    // Replaces whatever was carried.
    void AddItem(const Ref<Item>& item) override;
    // Below zero nothing is left in the hands; at exactly zero the stack stays and counts as empty.
    void RemoveItem(const Ref<Item>& item) override;

private:
    Ref<ZombieWgoData> transporter;
};

}  // namespace hollowmere
