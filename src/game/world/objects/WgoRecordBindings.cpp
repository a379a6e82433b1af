#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The sound of items put into a record of this id, if it has one.
std::string_view ItemDropSoundOf(std::string_view recordId) {
    if (recordId == "wood_container") return "oh_wood_container_drop";
    if (recordId == "grave_empty") return "oh_corpse_grave_drop";
    return {};
}

}  // namespace

void Wgo::InitDataBindings() {
    hasData = true;
    SetIgnoreMultiFlag({});

    // Copies of a callback share its body, so the events that only ask for the widgets again share one.
    const Callback<> redraw{this, Method<&Wgo::HandleRedrawRequest>};
    data->OnPositionChanged.Add(this, Method<&Wgo::HandlePositionChanged>);
    if (const Ref<HPComponent> hp = data->HpComponent()) {
        hp->OnFirstDamageDealt.Add(this, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Add(redraw);
    }
    SubscribeCraftComponent();
    data->OnWorkerChanged.Add(redraw);
    data->OnAttachedWorkbenchExtensionChanged.Add(redraw);
    data->OnAdditionalWgoPartAdd.Add(this, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    data->OnAdditionalWgoPartRemove.Add(this, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    data->OnInteractionEventChanged.Add(redraw);
    data->OnInteractableStateChanged.Add(this, Method<&Wgo::HandleInteractedStateChanged>);
    data->OnHiddenStateChanged.Add(this, Method<&Wgo::HandleHiddenStateChanged>);
    if (wgoMovementAdjustComponent) wgoMovementAdjustComponent->Init(data);
    data->OnToolTickApply.Add(this, Method<&Wgo::HandleToolTickApply>);
    data->OnOccuredDeath.Add(this, Method<&Wgo::HandleOccuredDeath>);
    SubscribeInventory();
    SubscribeQuestFinishIndicator();
    SubscribeZombieRecord(redraw);
}

// A record that has not made its craft part yet tells the view when it does.
void Wgo::SubscribeCraftComponent() {
    const Ref<CraftComponent> craft = data->CraftComponentIfMade();
    if (!craft) return;
    craft->OnStatusChanged.Add(this, Method<&Wgo::HandleCraftStatusChange>);
    craft->OnPreFinishHoldReleased.Add(this, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
}

void Wgo::BindCraftComponentMadeLater() {
    if (hasData) SubscribeCraftComponent();
}

void Wgo::BindMovementComponentMadeLater() {
    if (hasData && wgoMovementAdjustComponent) wgoMovementAdjustComponent->HandleMovementComponentMade();
}

void Wgo::SubscribeInventory() {
    const Ref<Inventory> inventory = data->GetInventory();
    if (!inventory) return;
    // A record keeps its id while it has a view: one that changes it is taken out of the scene and gets a new view.
    if (!ItemDropSoundOf(data->id).empty()) inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleItemsAdded>);

    const Ref<WGODef> definition = data->Definition();
    if (definition && definition->interactionType == WGODef::InteractionType::CrowNest &&
        !crowNestInventorySubscribed) {
        inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleCrowNestItemsChanged>);
        inventory->OnItemsRemove.Add(this, Method<&Wgo::HandleCrowNestItemsChanged>);
        crowNestInventorySubscribed = true;
    }
    if (definition && definition->isFuelContainer) {
        inventory->OnItemsAdd.Add(this, Method<&Wgo::HandleFuelItemsChanged>);
        inventory->OnItemsRemove.Add(this, Method<&Wgo::HandleFuelItemsChanged>);
    }
}

void Wgo::SubscribeZombieRecord(const Callback<>& redraw) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Add(this, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Add(redraw);
    zombie->CrafterOnOrderRemovedEvent.Add(redraw);
    zombie->OnSetOverheadItem.Add(this, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Add(this, Method<&Wgo::RemoveOverheadItem>);
}

void Wgo::UnsubscribeDataBindings() {
    data->OnPositionChanged.Remove(this, Method<&Wgo::HandlePositionChanged>);
    if (const Ref<HPComponent> hp = data->HpComponent()) {
        hp->OnFirstDamageDealt.Remove(this, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    }
    if (const Ref<CraftComponent> craft = data->CraftComponentIfMade()) {
        craft->OnStatusChanged.Remove(this, Method<&Wgo::HandleCraftStatusChange>);
        craft->OnPreFinishHoldReleased.Remove(this, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
    }
    data->OnWorkerChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnAttachedWorkbenchExtensionChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnAdditionalWgoPartAdd.Remove(this, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    data->OnAdditionalWgoPartRemove.Remove(this, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    data->OnInteractionEventChanged.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    data->OnInteractableStateChanged.Remove(this, Method<&Wgo::HandleInteractedStateChanged>);
    data->OnHiddenStateChanged.Remove(this, Method<&Wgo::HandleHiddenStateChanged>);
    data->OnToolTickApply.Remove(this, Method<&Wgo::HandleToolTickApply>);
    data->OnOccuredDeath.Remove(this, Method<&Wgo::HandleOccuredDeath>);
    UnsubscribeInventory();
    UnsubscribeQuestFinishIndicator();
    UnsubscribeZombieRecord();
    UnsubscribeZombieEquipment();
}

void Wgo::UnsubscribeInventory() {
    const Ref<Inventory> inventory = data->GetInventory();
    if (!inventory) return;
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleItemsAdded>);
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleCrowNestItemsChanged>);
    inventory->OnItemsRemove.Remove(this, Method<&Wgo::HandleCrowNestItemsChanged>);
    crowNestInventorySubscribed = false;
    inventory->OnItemsAdd.Remove(this, Method<&Wgo::HandleFuelItemsChanged>);
    inventory->OnItemsRemove.Remove(this, Method<&Wgo::HandleFuelItemsChanged>);
}

void Wgo::UnsubscribeZombieRecord() {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Remove(this, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    zombie->CrafterOnOrderRemovedEvent.Remove(this, Method<&Wgo::HandleRedrawRequest>);
    zombie->OnSetOverheadItem.Remove(this, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Remove(this, Method<&Wgo::RemoveOverheadItem>);
}

void Wgo::HandlePositionChanged(Vector3 position) {
    if (updatePosByData) GetTransform()->SetPosition(position);
}

void Wgo::HandleRedrawRequest() { DrawWidgets(); }

void Wgo::HandleHiddenStateChanged(bool) { RefreshVisuals(false); }

void Wgo::HandleItemsAdded(const List<Ref<Item>>&) {
    const std::string_view sound = ItemDropSoundOf(data->id);
    if (!sound.empty()) MireAudio::PlayAtGameObject(sound, GetTransform());
}

}  // namespace hollowmere
