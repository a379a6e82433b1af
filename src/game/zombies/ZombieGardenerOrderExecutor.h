#pragma once

#include "game/crafting/IOrderExecutor.h"

namespace hollowmere {

// Hands a gardener's cargo to an order. Made new for each execution; nothing else holds it.
class ZombieGardenerOrderExecutor : public Object, public IZombieOrderExecutor {
public:
    void Construct(Ref<ZombieWgoData> gardener);

    Ref<ZombieWgoData> Zombie() const override { return zombieWgoData; }
    bool CanAddItem(const Ref<Item>& item) override;
    bool HasItem(const Ref<Item>& item) override;
    // A copy goes into the cargo; the order's own stack is left alone.
    void AddItem(const Ref<Item>& item) override;
    void RemoveItem(const Ref<Item>& item) override;

private:
    Ref<ZombieWgoData> zombieWgoData;
};

}  // namespace hollowmere
