#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class Item;
class ZombieWgoData;

// Whoever carries out a work order: the player from their own stock, or a zombie with what it carries.
class IOrderExecutor {
public:
    virtual ~IOrderExecutor() = default;

    virtual bool CanAddItem(const Ref<Item>& item) = 0;
    virtual bool HasItem(const Ref<Item>& item) = 0;
    virtual void AddItem(const Ref<Item>& item) = 0;
    virtual void RemoveItem(const Ref<Item>& item) = 0;
};

// An executor that is a zombie; tech points and order claims go to it.
class IZombieOrderExecutor : public IOrderExecutor {
public:
    virtual Ref<ZombieWgoData> Zombie() const = 0;
};

}  // namespace hollowmere
