/*
 * Subscribes a world object view to its record's events and to those of the health, craft,
 * inventory and zombie objects reached through it, and unsubscribes it again. Setting up and
 * taking down mirror each other: a handler is removed by the same pair of view and method that
 * added it. Both need the view's data to be set, and taking down must happen while it still points
 * to the record that was bound. Objects that do not exist are skipped, and a craft or movement
 * component made later is bound through its own entry point. The short handlers at the end pass
 * events on to drawing, placing and sound.
 */
#include "game/world/objects/WgoRecordBindings.h"

#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/WGODef.h"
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
    // An empty result means the id has no sound. The same table decides whether to subscribe and
    // what to play, so a new id needs adding in this one place.
    if (recordId == "wood_container") return "oh_wood_container_drop";
    if (recordId == "grave_empty") return "oh_corpse_grave_drop";
    return {};
}

}  // namespace

void WgoRecordBindings::InitDataBindings() {
    // Set first, because the entry points for components made later do nothing until it is true.
    view.hasData = true;
    view.SetIgnoreMultiFlag({});

    // Copies of a callback share its body, so the events that only ask for the widgets again share one.
    const Callback<> redraw{&view, Method<&Wgo::HandleRedrawRequest>};
    view.data->OnPositionChanged.Add(&view, Method<&Wgo::HandlePositionChanged>);
    // The health component is optional, so its events are bound only when the record has one.
    if (const Ref<HPComponent> hp = view.data->HpComponent()) {
        hp->OnFirstDamageDealt.Add(&view, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Add(redraw);
    }
    // Does nothing if the record has no craft component yet; BindCraftComponentMadeLater then
    // makes the same subscription.
    SubscribeCraftComponent();
    view.data->OnWorkerChanged.Add(redraw);
    view.data->OnAttachedWorkbenchExtensionChanged.Add(redraw);
    view.data->OnAdditionalWgoPartAdd.Add(&view, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    view.data->OnAdditionalWgoPartRemove.Add(&view, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    view.data->OnInteractionEventChanged.Add(redraw);
    view.data->OnInteractableStateChanged.Add(&view, Method<&Wgo::HandleInteractedStateChanged>);
    view.data->OnHiddenStateChanged.Add(&view, Method<&Wgo::HandleHiddenStateChanged>);
    // The adjust component is handed the record itself and is not among the handlers taken off in
    // UnsubscribeDataBindings.
    if (view.wgoMovementAdjustComponent) view.wgoMovementAdjustComponent->Init(view.data);
    view.data->OnToolTickApply.Add(&view, Method<&Wgo::HandleToolTickApply>);
    view.data->OnOccuredDeath.Add(&view, Method<&Wgo::HandleOccuredDeath>);
    SubscribeInventory();
    view.SubscribeQuestFinishIndicator();
    // The redraw callback is passed along so that the zombie's order events share its body too.
    SubscribeZombieRecord(redraw);
}

void WgoRecordBindings::SubscribeCraftComponent() {
    // Null until the record has made its craft component. Asking this way lets a record without
    // one go through binding unharmed.
    const Ref<CraftComponent> craft = view.data->CraftComponentIfMade();
    if (!craft) return;
    craft->OnStatusChanged.Add(&view, Method<&Wgo::HandleCraftStatusChange>);
    craft->OnPreFinishHoldReleased.Add(&view, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
}

void Wgo::BindCraftComponentMadeLater() {
    // Before binding there is nothing to do, since InitDataBindings will find the component
    // itself. The temporary binder holds just a reference to the view, so it can be dropped at
    // once.
    if (hasData) WgoRecordBindings(*this).SubscribeCraftComponent();
}

void Wgo::BindMovementComponentMadeLater() {
    // Needs both a bound record and an adjust component; if either is missing, the news is
    // ignored.
    if (hasData && wgoMovementAdjustComponent) wgoMovementAdjustComponent->HandleMovementComponentMade();
}

// The three groups of handlers are chosen independently, so one inventory can have several on the
// same event. A fuel container whose id has a drop sound, for instance, gets both the sound and
// the fuel handler on OnItemsAdd.
void WgoRecordBindings::SubscribeInventory() {
    const Ref<Inventory> inventory = view.data->GetInventory();
    if (!inventory) return;
    // A record keeps its id while it has a view: one that changes it is taken out of the scene and gets a new view.
    if (!ItemDropSoundOf(view.data->id).empty()) inventory->OnItemsAdd.Add(&view, Method<&Wgo::HandleItemsAdded>);

    const Ref<WGODef> definition = view.data->Definition();
    // The flag on the view keeps the crow nest pair from being added a second time.
    // UnsubscribeInventory clears it.
    if (definition && definition->interactionType == WGODef::InteractionType::CrowNest &&
        !view.crowNestInventorySubscribed) {
        inventory->OnItemsAdd.Add(&view, Method<&Wgo::HandleCrowNestItemsChanged>);
        inventory->OnItemsRemove.Add(&view, Method<&Wgo::HandleCrowNestItemsChanged>);
        view.crowNestInventorySubscribed = true;
    }
    // Adding and removing lead to the same handler, as either changes the amount of fuel.
    if (definition && definition->isFuelContainer) {
        inventory->OnItemsAdd.Add(&view, Method<&Wgo::HandleFuelItemsChanged>);
        inventory->OnItemsRemove.Add(&view, Method<&Wgo::HandleFuelItemsChanged>);
    }
}

void WgoRecordBindings::SubscribeZombieRecord(const Callback<>& redraw) {
    // The cast gives null for a record that is not a zombie's, which makes this call harmless for
    // ordinary objects.
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(view.data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Add(&view, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Add(redraw);
    zombie->CrafterOnOrderRemovedEvent.Add(redraw);
    zombie->OnSetOverheadItem.Add(&view, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Add(&view, Method<&Wgo::RemoveOverheadItem>);
}

// Add a matching removal here for each new subscription, or the record will keep calling a view
// that has been taken down. No callback object has to be stored for this: the redraw events are
// removed by naming HandleRedrawRequest.
void WgoRecordBindings::UnsubscribeDataBindings() {
    view.data->OnPositionChanged.Remove(&view, Method<&Wgo::HandlePositionChanged>);
    if (const Ref<HPComponent> hp = view.data->HpComponent()) {
        hp->OnFirstDamageDealt.Remove(&view, Method<&Wgo::HandleFirstDamageDealt>);
        hp->OnFullHpRestored.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    }
    // Asked for afresh, so the handlers come off whether they were added at binding or when the
    // component was made later.
    if (const Ref<CraftComponent> craft = view.data->CraftComponentIfMade()) {
        craft->OnStatusChanged.Remove(&view, Method<&Wgo::HandleCraftStatusChange>);
        craft->OnPreFinishHoldReleased.Remove(&view, Method<&Wgo::HandleCraftPreFinishHoldReleased>);
    }
    view.data->OnWorkerChanged.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    view.data->OnAttachedWorkbenchExtensionChanged.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    view.data->OnAdditionalWgoPartAdd.Remove(&view, Method<&Wgo::HandleAdditionalWgoPartAdd>);
    view.data->OnAdditionalWgoPartRemove.Remove(&view, Method<&Wgo::HandleAdditionalWgoPartRemove>);
    view.data->OnInteractionEventChanged.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    view.data->OnInteractableStateChanged.Remove(&view, Method<&Wgo::HandleInteractedStateChanged>);
    view.data->OnHiddenStateChanged.Remove(&view, Method<&Wgo::HandleHiddenStateChanged>);
    view.data->OnToolTickApply.Remove(&view, Method<&Wgo::HandleToolTickApply>);
    view.data->OnOccuredDeath.Remove(&view, Method<&Wgo::HandleOccuredDeath>);
    UnsubscribeInventory();
    view.UnsubscribeQuestFinishIndicator();
    UnsubscribeZombieRecord();
    view.UnsubscribeZombieEquipment();
}

// Removes every inventory handler without asking the definition or the sound table again. What was
// added therefore comes off even if those answers have changed, and removing a handler that was
// not added has to be harmless.
void WgoRecordBindings::UnsubscribeInventory() {
    const Ref<Inventory> inventory = view.data->GetInventory();
    if (!inventory) return;
    inventory->OnItemsAdd.Remove(&view, Method<&Wgo::HandleItemsAdded>);
    inventory->OnItemsAdd.Remove(&view, Method<&Wgo::HandleCrowNestItemsChanged>);
    inventory->OnItemsRemove.Remove(&view, Method<&Wgo::HandleCrowNestItemsChanged>);
    // Without this reset, the next binding would take the crow nest handlers for present and skip
    // them.
    view.crowNestInventorySubscribed = false;
    inventory->OnItemsAdd.Remove(&view, Method<&Wgo::HandleFuelItemsChanged>);
    inventory->OnItemsRemove.Remove(&view, Method<&Wgo::HandleFuelItemsChanged>);
}

void WgoRecordBindings::UnsubscribeZombieRecord() {
    // Relies on the record being of the same type as when it was bound, so the cast succeeds for
    // exactly the records that got these handlers.
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(view.data);
    if (!zombie) return;
    zombie->OnAnimationStateChanged.Remove(&view, Method<&Wgo::HandleAnimationStateChanged>);
    zombie->CrafterOnOrderAddedEvent.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    zombie->CrafterOnOrderRemovedEvent.Remove(&view, Method<&Wgo::HandleRedrawRequest>);
    zombie->OnSetOverheadItem.Remove(&view, Method<&Wgo::SetOverheadItem>);
    zombie->OnRemoveOverheadItem.Remove(&view, Method<&Wgo::RemoveOverheadItem>);
}

void Wgo::HandlePositionChanged(Vector3 position) {
    // While updatePosByData is off, the record can move without dragging the view along.
    if (updatePosByData) GetTransform()->SetPosition(position);
}

void Wgo::HandleRedrawRequest() { DrawWidgets(); }

// The argument is ignored because RefreshVisuals reads the hidden state from the record. False
// means that any parts needed are loaded synchronously.
void Wgo::HandleHiddenStateChanged(bool) { RefreshVisuals(false); }

// Plays one sound for each event, however many items the list holds.
void Wgo::HandleItemsAdded(const List<Ref<Item>>&) {
    const std::string_view sound = ItemDropSoundOf(data->id);
    if (!sound.empty()) MireAudio::PlayAtGameObject(sound, GetTransform());
}

}  // namespace hollowmere
