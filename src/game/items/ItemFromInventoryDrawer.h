#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

class Inventory;
class Item;
class WgoPart;

// Shows the first item of its world object's inventory as a sprite on the object, such as what lies on a shelf.
class ItemFromInventoryDrawer : public Behaviour {
public:
    // The main inventory of the object that the part belongs to; none without one.
    Ref<Inventory> GetInventory() const;
    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(ItemFromInventoryDrawer);

    void OnItemsChanged(const List<Ref<Item>>& items);
    void Unsubscribe();

    Weak<WgoPart> wgoPart;
    Weak<SceneObject> itemObject;
    Weak<SpriteRenderer> spriteRenderer;
    bool isSubscribed = false;
};

}  // namespace hollowmere
