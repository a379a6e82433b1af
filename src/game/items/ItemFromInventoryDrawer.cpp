/*
 * Shows the icon of the first entry in the inventory of the world object that its part belongs to.
 * While enabled it listens for items added and removed, and each such event leads to a full redraw
 * from the inventory's current state.
 */
#include "game/items/ItemFromInventoryDrawer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(ItemFromInventoryDrawer, Behaviour) {
    FIELD(wgoPart);
    FIELD(itemObject);
    FIELD(spriteRenderer);
}

// Any missing link from part to record gives null, which callers take as nothing to listen to or
// draw.
Ref<Inventory> ItemFromInventoryDrawer::GetInventory() const {
    const Ref<WgoPart> part = wgoPart.Get();
    const Ref<Wgo> view = part ? part->GetWgo() : nullptr;
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    return record ? record->GetInventory() : nullptr;
}

void ItemFromInventoryDrawer::OnEnable() {
    const Ref<Inventory> inventory = GetInventory();
    // The flag keeps a repeated enable from adding the handlers twice.
    if (inventory && !isSubscribed) {
        inventory->OnItemsAdd.Add(this, &ItemFromInventoryDrawer::OnItemsChanged);
        inventory->OnItemsRemove.Add(this, &ItemFromInventoryDrawer::OnItemsChanged);
        isSubscribed = true;
    }
    // Needed even without an event, as changes made while disabled were not heard.
    Redraw();
}

void ItemFromInventoryDrawer::OnDisable() { Unsubscribe(); }

void ItemFromInventoryDrawer::OnDestroy() { Unsubscribe(); }

// Disabling and destroying both end here; the flag makes the second call do nothing.
void ItemFromInventoryDrawer::Unsubscribe() {
    const Ref<Inventory> inventory = GetInventory();
    if (!inventory || !isSubscribed) return;
    inventory->OnItemsAdd.Remove(this, &ItemFromInventoryDrawer::OnItemsChanged);
    inventory->OnItemsRemove.Remove(this, &ItemFromInventoryDrawer::OnItemsChanged);
    isSubscribed = false;
}

void ItemFromInventoryDrawer::OnItemsChanged(const List<Ref<Item>>&) { Redraw(); }

void ItemFromInventoryDrawer::Redraw() {
    const Ref<Inventory> inventory = GetInventory();
    const Ref<Item> container = inventory ? inventory->Data() : nullptr;
    const Ref<SceneObject> shown = itemObject.Get();
    // Without a container the scene object keeps its present state rather than being hidden.
    if (!container || !shown) return;
    const List<Ref<Item>>& entries = container->GetInventory();
    const Ref<Item> first = entries.IsEmpty() ? nullptr : entries[0];
    // Only the first entry counts: if it is empty, the object is hidden even when later entries
    // hold items.
    if (container->InventoryFillSize() < 1 || !first || first->IsEmpty() || !first->Definition()) {
        shown->SetActive(false);
        return;
    }
    shown->SetActive(true);
    const Ref<SpriteRenderer> renderer = spriteRenderer.Get();
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    if (renderer && sprites) renderer->sprite = sprites->GetSprite(first->Definition()->iconId);
}

}  // namespace hollowmere
