#pragma once

#include "game/crafting/IOrderExecutor.h"

namespace hollowmere {

class PlayerData;

// The player fulfils an order by hand: items come from the player's inventories, and what the player receives
// is dropped in front of them, so there is always room.
class PlayerOrderExecutor : public Object, public IOrderExecutor {
public:
    void Construct(Ref<PlayerData> player);

    bool CanAddItem(const Ref<Item>& item) override;
    bool HasItem(const Ref<Item>& item) override;
    void AddItem(const Ref<Item>& item) override;
    void RemoveItem(const Ref<Item>& item) override;

private:
    Ref<PlayerData> player;
};

}  // namespace hollowmere
