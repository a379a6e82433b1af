/*
 * Ends crafts: hands out what they made, moves the queue on and gives back ingredients when a
 * craft is called off. Finish settles the element's count, lets FinishProtected deal with the
 * output and the notices, then refreshes the queue and either reports Finished or tries the next
 * element. HandleOutput chooses the destination by the type of the host's zombie worker or,
 * without one, between the craft inventory and a drop at the host. Instant crafts share that
 * output step but stay out of the queue, and kitchen batches have their own rules for cancelling
 * and for resuming a delayed finish.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftComponentHelpers.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using CraftComponentHelpers::HasFullProgress;
using CraftComponentHelpers::IsAutomatic;
using CraftComponentHelpers::IsDestroyCraft;
using CraftComponentHelpers::ZombieWorkerOf;

namespace {

// An item without a definition counts as an ordinary item.
bool IsTownBox(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->IsInGroup("town_box");
}

bool IsKitchenOven(const Ref<WgoData>& station) {
    return station && (station->id == "kitchen_oven" || station->id == "kitchen_oven_t2");
}

}  // namespace

// Finish and output

void CraftComponent::Finish() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) throw NullReferenceException("CraftComponent::Finish without a current craft");
    // The count is settled before the output is made, so UpdateQueue sees it up to date even when
    // FinishProtected throws.
    current->UpdateCountOnFinish();
    currentAutoCraftTickTime = 0;
    zombieSubTicks = 0;

    const Ref<ICraftable> host = Craftable();
    try {
        // An exception is logged and goes no further, so the queue still moves on. The steps
        // behind the throw, such as OnCraftFinish, are then skipped.
        FinishProtected(current);
    } catch (const std::exception& error) {
        Log::Error("CraftComponent at object[{}]: exception while finishing craft [{}]\n{}",
                   host ? host->CraftableObjectId() : std::string(), current->CraftId(), error.what());
    }

    UpdateQueue();
    if (craftElementsQueue.IsEmpty()) {
        SetStatus(CraftComponentStatus::Finished);
    } else {
        // Not forced, so a next craft that waits for a zombie operator goes on waiting.
        TryContinueFromQueue(false);
    }
}

void CraftComponent::FinishProtected(const Ref<CraftElementBase>& element) {
    element->Finish();
    // Read after the element's Finish. In the two waiting states the output counts as handed out,
    // so making it, the refund and the host's OnCraftEnd are all skipped, while OnCraftFinish is
    // still raised.
    const bool outputHandedOut =
        status == CraftComponentStatus::WaitingForWorkerPickUp || status == CraftComponentStatus::WaitingForOutputDrop;
    if (!outputHandedOut) {
        HandleOutput(element);
        // The refund drops its items through the host, so it comes before the host hears that its
        // demolition has ended.
        if (IsDestroyCraft(element)) RefundInputsOfQueuedCrafts();
        if (const Ref<ICraftable> host = Craftable()) host->OnCraftEnd(element);
    }
    OnCraftFinish();
}

// A demolition leaves nothing to craft in: the ingredients already taken for the crafts behind it come back.
void CraftComponent::RefundInputsOfQueuedCrafts() {
    const Ref<ICraftable> host = Craftable();
    const Ref<WgoData> station = Station();
    // Index 0 is the demolition itself, so the refund begins with the element behind it.
    for (int i = 1; i < craftElementsQueue.Count(); ++i) {
        const Ref<CraftElementBase> queued = craftElementsQueue[i];
        // Only a craft that waits with its input already taken gets anything back.
        if (queued->IsStarted() || queued->CraftInput().IsEmpty()) continue;
        for (const Ref<NeedItemData>& need : queued->Requirements()) {
            const Ref<ItemDef> itemDef = need->IsGroup() ? nullptr : need->GetItemDef();
            // Fuel is not returned: of a need for 2 planks and 1 fuel item, only the 2 planks
            // drop.
            if (itemDef && itemDef->isFuel) continue;
            host->MakeDrop(New<Item>(need->id, need->GetCount(station)));
        }
    }
}

// Answers true only when a Crafter zombie's output held a town box that was dropped at the host.
// The other paths answer false, even the plain drop at the end.
bool CraftComponent::HandleOutput(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element->ParamsData();
    // With this flag set the output isn't even made.
    if (params && params->IsCustomSet("ignore_handle_output")) return false;

    List<Ref<Item>> outputs = element->MakeOutput();
    const Ref<ICraftable> host = Craftable();
    if (const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host)) {
        bool madeDrop = false;
        switch (zombie->GetZombieType()) {
            case ZombieType::Quarryman: zombie->QuarrymanTakeCraftOutput(outputs); break;
            case ZombieType::ConveyorCrafter:
                host->CraftableObjectCraftInventory()->AddItemsToInventory(outputs);
                break;
            case ZombieType::Crafter:
                for (const Ref<Item>& item : outputs) {
                    if (IsTownBox(item)) {
                        host->MakeDrop(item);
                        madeDrop = true;
                    } else {
                        zombie->CrafterAddCraftDrop(item);
                    }
                }
                break;
            default: break;
        }
        return madeDrop;
    }

    const Ref<Inventory> craftInventory = host->CraftableObjectCraftInventory();
    const bool hasRealCraftInventory = craftInventory && craftInventory->Data() && !craftInventory->Data()->IsEmpty();
    const bool servicedByZombie = IsServicedByZombieOperator();
    const bool collected = servicedByZombie && status == CraftComponentStatus::ReadyToFinishAutoCraft;
    // A craft that a worker advances skips the inventory, and its output drops at the host.
    if (IsAutomatic(element) && (hasRealCraftInventory || collected)) {
        if (servicedByZombie) {
            // Walks backwards so that RemoveAt doesn't shift what is still to be visited: with
            // boxes at 1 and 2, removing 2 leaves the other at 1.
            for (int i = outputs.Count() - 1; i >= 0; --i) {
                if (!IsTownBox(outputs[i])) continue;
                host->MakeDrop(outputs[i]);
                outputs.RemoveAt(i);
            }
        }
        // The room check covers the whole list, and a failure sends all of it to the drop below.
        // Town boxes have left the list by now, so they don't drop twice.
        if (craftInventory->CanAddItemsToInventory(outputs) && craftInventory->AddItemsToInventory(outputs))
            return false;
    }
    for (const Ref<Item>& item : outputs) host->MakeDrop(item);
    return false;
}

void CraftComponent::HandleOutputConveyor(const Ref<CraftElementBase>& element) {
    const List<Ref<Item>> outputs = element->MakeOutput();
    if (outputs.IsEmpty()) return;
    const Ref<Inventory> craftInventory = Craftable()->CraftableObjectCraftInventory();
    if (craftInventory->CanAddItemsToInventory(outputs)) craftInventory->AddItemsToInventory(outputs);
}

void CraftComponent::TryFinishCurCraft() {
    // Finish throws without a current element, so this is the call for when there may be none.
    if (CurrentCraftElement()) Finish();
}

void CraftComponent::ProcessInstantCraft(Ref<ICraftable> craftable, Ref<CraftElementBase> element) {
    element->BindCraftable(craftable);
    // The first pass runs unchecked, so the caller has to know that the craft may start. Later
    // passes depend on the check at the end: with a count of 3 and ingredients for two, two copies
    // are made and the break ends the loop.
    while (element->Count() > 0) {
        element->DoBeforeStartCalculations(craftable);
        RemoveRequirements(element);
        element->Start(craftable);
        craftable->OnCraftStart(element);
        OnCraftStart();
        OnCraftStarted(element);
        element->Finish();
        HandleOutput(element);
        craftable->OnCraftEnd(element);
        OnCraftFinish();
        element->UpdateCountOnFinish();
        if (GetStartCraftStatus(element, nullptr) != CraftStatus::OK) break;
    }
}

void CraftComponent::UpdateCanContinueManualCraftState(float deltaTime) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!IsStarted() || !current || IsAutomatic(current)) return;
    const Ref<IWorker> worker = Craftable()->CraftableAttachedWorker();
    // Passes the real time step, where the start check passes a fixed 1.
    current->SetCraftStatus(current->CheckWorkerDependentValues(worker, deltaTime, false, false));
}

void CraftComponent::Cancel() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) return;
    const Ref<CraftDef> craft = As<CraftDef>(current->Def());
    // Such a craft can't be cancelled, and it returns before anything is dropped or the status
    // changes.
    if (craft && craft->replaceWgoId == "0") return;

    const Ref<ICraftable> host = Craftable();
    // Everything taken comes back here, fuel included, unlike in TryCancelKitchenBatch.
    for (const Ref<Item>& item : current->CraftInput()) host->MakeDrop(item);
    current->Cancel();
    host->OnCraftCancel(current);
    SetStatus(CraftComponentStatus::Canceled);
}

void CraftComponent::Clear() {
    // This is the element's own Cancel, not the component's, so the drops and the host's
    // OnCraftCancel from the method above don't take place here.
    if (const Ref<CraftElementBase> current = CurrentCraftElement()) current->Cancel();
    craftElementsQueue.Clear();
    // A pre-finish step left armed would finish the next craft at once, or keep the station shut.
    ClearPreFinishUpdate();
    UpdateQueue();
}

// Kitchen batches

bool CraftComponent::IsKitchenBatch(const Ref<CraftElementBase>& element) const {
    const Ref<WgoData> station = Station();
    if (!IsKitchenOven(station) || ZombieWorkerOf(Craftable())) return false;
    const Ref<CraftDef> craft = element ? As<CraftDef>(element->Def()) : nullptr;
    // Cancelling a batch gives back ingredients and nothing else, so crafts that replace or
    // destroy the object, take items from it or put items into it at the start don't qualify.
    return craft && craft->isAuto && !craft->isHidden && !craft->isOneTimeCraft && !craft->isObjDestroyCraft &&
           !craft->isFuelCraft && !craft->hasDurabilityUseItem && craft->replaceWgoId.empty() &&
           craft->needItemsFromWgo.IsEmpty() && !craft->addItemsToWgoOnStart->HasOutputItems();
}

bool CraftComponent::CanCancelKitchenBatch(const Ref<CraftElementBase>& element) const {
    const bool running = status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
    // A batch still waiting in the queue fails this test, and so does one in an oven whose work is
    // paused by a move.
    return element && element == CurrentCraftElement() && element->IsStarted() && running && !IsWorkPausedByMove() &&
           IsKitchenBatch(element);
}

bool CraftComponent::TryCancelKitchenBatch(Ref<CraftElementBase> element) {
    if (!CanCancelKitchenBatch(element)) return false;

    element->Cancel();
    craftElementsQueue.Remove(element);
    // The finish state and the tick time belong to the cancelled batch; left as they are, they
    // would carry over to the next craft.
    hasPreFinishUpdate = false;
    finishHeldTimer = 0;
    currentAutoCraftTickTime = 0;
    if (lastStartedCraftWithRequirements == element) lastStartedCraftWithRequirements = nullptr;
    SetStatus(CraftComponentStatus::Canceled);
    UpdateQueue();
    OnCraftRemovedFromQueue(element);

    // The ingredients come back; the fuel has burnt.
    const Ref<ICraftable> host = Craftable();
    for (const Ref<Item>& item : element->CraftInput()) {
        const Ref<ItemDef> definition = item->Definition();
        // An input of 3 flour and 1 fuel item drops only the flour. An item without a definition
        // counts as not being fuel and comes back.
        if (item->Count() > 0 && !(definition && definition->isFuel)) host->MakeDrop(item);
    }
    // Emptied after the drops, so the same items can't be given back a second time.
    element->ClearCraftInput();
    host->OnCraftCancel(element);
    // With crafts still waiting, the component doesn't stay at Canceled.
    if (!craftElementsQueue.IsEmpty()) SetStatus(CraftComponentStatus::QueueDelayed);
    return true;
}

bool CraftComponent::TryResumeKitchenFinish() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (status != CraftComponentStatus::FinishDelayed || !current || !current->IsStarted()) return false;
    if (!HasFullProgress(current) || !IsKitchenBatch(current)) return false;
    // The finish was put off before, so it is asked for again; until the answer is OK nothing
    // changes and a later call can retry.
    if (current->CanFinishCraft(Craftable()) != CraftStatus::OK) return false;
    Finish();
    return true;
}

}  // namespace hollowmere
