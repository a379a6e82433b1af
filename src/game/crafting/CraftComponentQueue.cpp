/*
 * Keeps a station's queue of crafts, chooses the current one and starts it. UpdateQueue settles
 * the queue after additions and removals: it registers or unregisters the component, sweeps out
 * used-up elements and selects again. TryContinueFromQueue refreshes the start statuses and lets
 * Start split a running copy off the chosen element, which then goes on top of the queue. A
 * changed selection just sets crafterQueueNotifyPending, and a later flush tells the attached
 * zombie. Init has to come first, since the other steps reach the station through it.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftComponentHelpers.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/GameBalance.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using CraftComponentHelpers::HasCurrentCrafterOrder;
using CraftComponentHelpers::IsDestroyCraft;
using CraftComponentHelpers::Knowledge;
using CraftComponentHelpers::Registry;
using CraftComponentHelpers::ZombieWorkerOf;

// The queue

void CraftComponent::SetStatus(CraftComponentStatus value) {
    // Listeners hear of changes only; code that must reach them regardless raises OnStatusChanged
    // itself.
    if (status == value) return;
    status = value;
    OnStatusChanged(value);
}

void CraftComponent::Init(Ref<ICraftable> craftable) {
    craftsFromBalance.Clear();
    hasCraftsFromBalance = false;
    craftableObject = craftable;
    stationRecord = As<WgoData>(craftable);
    autoCraftTickDuration = craftable->AutoCraftTickDuration();
    // The elements are bound before the move craft repair, which may ask for their start status.
    for (const Ref<CraftElementBase>& element : craftElementsQueue) element->BindCraftable(craftable);
    if (lastStartedCraftWithRequirements) lastStartedCraftWithRequirements->BindCraftable(craftable);
    RemoveLeftoverMoveCraft();

    const Ref<GameBalance> balance = GameBalance::Me();
    if (balance)
        hasCraftsFromBalance = balance->craftsInCache.TryGet(craftable->CraftableObjectId(), craftsFromBalance);
}

void CraftComponent::ResetCraftsFromBalanceCache() {
    craftsFromBalance.Clear();
    hasCraftsFromBalance = false;
}

// Returns the element that stands for the request, which need not be the one passed in: it can be
// a queued duplicate or the last element after a merge. A refused element comes back as well, so
// the result does not prove that it was queued.
Ref<CraftElementBase> CraftComponent::AddToQueue(Ref<CraftElementBase> element, bool addToQueueTop, int queueIdx) {
    // Every step of a queued craft reads its definition, so a craft that the balance lacks stays out.
    if (!element->Def()) {
        const Ref<ICraftable> host = Craftable();
        Log::Error("#craft# No definition for craft [{0}], it is not queued at [{1}]", element->CraftId(),
                   host ? host->CraftableObjectId() : std::string());
        return element;
    }
    if (CraftDefExtensions::IsOneTimeCraft(element->Def())) {
        const Ref<KnowledgeSystem> knowledge = Knowledge();
        // A one-time craft that is already completed is handed back without being queued.
        if (knowledge && knowledge->IsOneTimeCraftCompleted(element->Def())) return element;
        const Ref<CraftElementBase> queued = craftElementsQueue.Find(
            [&](const Ref<CraftElementBase>& other) { return other->CraftId() == element->CraftId(); });
        if (queued && CraftDefExtensions::ShouldSkipDuplicateOneTimeCraft(element->IsStarted(), queued->IsStarted()))
            return queued;
    }

    const Ref<ICraftable> host = Craftable();
    element->BindCraftable(host);

    Ref<CraftElementBase> running;
    if (!craftElementsQueue.IsEmpty()) {
        const Ref<CraftElementBase> current = CurrentCraftElement();
        if (current && current->IsStarted()) running = current;
        const Ref<CraftElementBase> last = craftElementsQueue[craftElementsQueue.Count() - 1];
        // Merging is tried with the last element alone, and not for an insertion at the top. A
        // merge ends here, without UpdateQueue or the notices of an added craft.
        if (!addToQueueTop && last->TryMergeWith(element)) return last;
    }

    element->SetCraftStatus(GetStartCraftStatus(element, nullptr));
    // A listener of the new element's status may change what the status was asked of; the queue then asks again.
    const CraftElementBase* askedJustNow = element->OnStatusChanged.HasListeners() ? nullptr : element.Get();
    if (addToQueueTop) {
        // With craft A running, another A goes to index 1 behind it, while a craft B goes to index
        // 0 and takes the front place.
        const bool behindRunning = running && running->CraftId() == element->CraftId();
        craftElementsQueue.Insert(behindRunning ? 1 : 0, element);
    } else if (queueIdx != -1) {
        // An index past the end is pulled back: 9 in a queue of 3 inserts at 3, the end.
        craftElementsQueue.Insert(Math::Clamp(queueIdx, 0, craftElementsQueue.Count()), element);
    } else {
        craftElementsQueue.Add(element);
    }

    UpdateQueue(askedJustNow);
    if (host) host->OnAddToQueue(element);
    OnCraftAddedToQueue(element);
    return element;
}

void CraftComponent::AddCraftNoStart(Ref<CraftElementBase> craftElement) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // While a craft is running the element is not queued at all.
    if (!current || !current->IsStarted()) AddToQueue(std::move(craftElement));
}

bool CraftComponent::TryStartCraft(Ref<CraftElementBase> craftElement) {
    // The status is asked before queueing, so a craft that cannot start leaves the queue
    // untouched. True means that it was accepted and a start was tried.
    if (IsStarted() || GetStartCraftStatus(craftElement, nullptr) != CraftStatus::OK) return false;
    AddToQueue(std::move(craftElement));
    TryContinueFromQueue(true);
    return true;
}

// Every change of the queue comes here: the watcher hears of an element added before anyone else is told, and of
// the elements emptied out before the new status is.
void CraftComponent::UpdateQueue() { UpdateQueue(nullptr); }

// Settles the queue after a change. askedJustNow names an element whose start status is fresh, so
// that it need not be worked out twice; null means that none is.
void CraftComponent::UpdateQueue(const CraftElementBase* askedJustNow) {
    NotifyQueueWatcher();
    CraftComponentStatus newStatus = status;
    const Ref<CraftSystemData> registry = Registry();
    // A previous count of 0 with elements present means the queue has just been filled. Only
    // regular stations register here; a conveyor workbench does so for its destroy craft.
    if (prevQueueCount < 1 && !craftElementsQueue.IsEmpty()) {
        prevQueueCount = craftElementsQueue.Count();
        const Ref<ICraftable> host = Craftable();
        if (registry && host && host->GetCraftableType() == CraftableType::Regular) registry->AddCraftObject(this);
        newStatus = CraftComponentStatus::ReadyToStartCraft;
    }
    // The index is put in range before the sweep, whose listeners may ask for the current craft.
    curCraftQueueIdx =
        craftElementsQueue.IsEmpty() ? -1 : Math::Clamp(curCraftQueueIdx, 0, craftElementsQueue.Count() - 1);

    for (int i = 0; i < craftElementsQueue.Count();) {
        const Ref<CraftElementBase> element = craftElementsQueue[i];
        // After a removal the next element slides into the same place, so the index moves on only
        // past a kept one. With counts 1, 0, 0, index 1 is looked at twice.
        if (element->Count() >= 1) {
            ++i;
            continue;
        }
        craftElementsQueue.RemoveAt(i);
        // The listeners of a removal may change the station or its worker: what was asked no longer holds.
        askedJustNow = nullptr;
        OnCraftRemovedFromQueue(element);
    }

    if (!craftElementsQueue.IsEmpty()) {
        curCraftQueueIdx = Math::Clamp(curCraftQueueIdx, 0, craftElementsQueue.Count() - 1);
    } else {
        // Lets the next addition count as a first filling again.
        prevQueueCount = 0;
        curCraftQueueIdx = -1;
        if (registry) registry->RemoveCraftObject(this);
        newStatus = CraftComponentStatus::Finished;
    }
    // The selection comes before the status, so status listeners already find the new current
    // craft.
    TrySetIdxCurrentCraftFromQueue(false, askedJustNow);
    NotifyQueueWatcher();
    SetStatus(newStatus);
}

// Chooses the current craft. A zombie operator takes the front one; otherwise a started craft
// keeps its place, and failing that the first that can start is taken, or index 0 if none can.
// With blocked, OK, OK the choice is index 1. Cached statuses are right only just after a refresh.
void CraftComponent::TrySetIdxCurrentCraftFromQueue(bool useCachedCraftStatuses, const CraftElementBase* askedJustNow) {
    if (craftElementsQueue.IsEmpty()) return;
    const int previous = curCraftQueueIdx;

    if (IsServicedByZombieOperator()) {
        curCraftQueueIdx = 0;
        if (previous != 0) crafterQueueNotifyPending = true;
    } else {
        const Ref<CraftElementBase> current = CurrentCraftElement();
        if (current && current->IsStarted()) return;

        const int ready = craftElementsQueue.FindIndex([&](const Ref<CraftElementBase>& element) {
            const bool usesCachedStatus = useCachedCraftStatuses || element.Get() == askedJustNow;
            const CraftStatus startStatus =
                usesCachedStatus ? element->GetCraftStatus() : GetStartCraftStatus(element, nullptr);
            return startStatus == CraftStatus::OK;
        });
        curCraftQueueIdx = ready >= 0 ? ready : 0;
        if (curCraftQueueIdx != previous) crafterQueueNotifyPending = true;
    }
    OnCurCraftIndexUpdate();
}

void CraftComponent::NotifyAttachedCrafterOfQueueSelection() {
    // Cleared before the call, so a selection changed while the zombie reconsiders is marked anew
    // and not lost.
    crafterQueueNotifyPending = false;
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(Craftable());
    if (zombie && zombie->GetZombieType() == ZombieType::Crafter) zombie->CrafterReevaluateCurrentCraft();
}

void CraftComponent::FlushAttachedCrafterQueueNotify() {
    if (crafterQueueNotifyPending) NotifyAttachedCrafterOfQueueSelection();
}

void CraftComponent::UpdateQueueElementsCraftStatus(bool notifyAttachedCrafter) {
    const Ref<ICraftable> host = Craftable();
    Ref<MultiInventory> stores;
    bool anyWaiting = false;
    for (int i = 0; i < craftElementsQueue.Count(); ++i) {
        const Ref<CraftElementBase> element = craftElementsQueue[i];
        if (element->IsStarted()) {
            // For a started craft the same field tells whether it can finish, not whether it can
            // start.
            element->SetCraftStatus(element->CanFinishCraft(host));
            continue;
        }
        // The stores are gathered once, on the first waiting element, and shared by the rest.
        if (!stores) stores = host->GetCraftableMultiInventory(false);
        element->SetCraftStatus(GetStartCraftStatus(element, stores));
        anyWaiting = true;
    }
    // The statuses were refreshed just above, so the selection can use the cached ones.
    if (anyWaiting) TrySetIdxCurrentCraftFromQueue(true);
    if (notifyAttachedCrafter) FlushAttachedCrafterQueueNotify();
}

bool CraftComponent::TryContinueFromQueue(bool forceStart) {
    if (IsWorkPausedByMove()) return false;
    // Flushes on leaving, whatever the outcome, so the zombie reconsiders after the queue has
    // settled.
    const ScopeGuard notify([this] { FlushAttachedCrafterQueueNotify(); });
    return ContinueFromQueue(forceStart);
}

bool CraftComponent::ContinueFromQueue(bool forceStart) {
    // Disallowed crafts go first, so that the refresh and the selection see only what may stay;
    // the start test below then reads the refreshed statuses.
    RemoveUnavailableExtensionCraftsFromQueue();
    UpdateQueueElementsCraftStatus(false);

    const Ref<CraftElementBase> current = CurrentCraftElement();
    const bool servicedByZombie = IsServicedByZombieOperator();
    // A started craft may go on under a zombie whatever its status says, since that status then
    // speaks of finishing.
    const bool mayStart =
        current && ((servicedByZombie && current->IsStarted()) || current->GetCraftStatus() == CraftStatus::OK);
    // Forcing overrides the need for a zombie operator, but not an order the zombie is already
    // working on.
    const bool blocked = HasCurrentCrafterOrder(Craftable()) || (!forceStart && NeedsZombieOperatorToStartCraft());

    if (mayStart && !blocked) {
        if (const Ref<CraftElementBase> copy = Start(current)) {
            // The override is meant for a single start, so it is taken off the element that the
            // copy came from.
            if (servicedByZombie && current->ParamsData()) current->ParamsData()->SetWorkerOverride(nullptr);
            // Index 0 is set first, so that the copy put on top becomes the current craft.
            curCraftQueueIdx = 0;
            AddToQueue(copy, true);
        } else {
            curCraftQueueIdx = 0;
            // No copy came back for a craft that was already started, so the element itself moves
            // to the front.
            ReplaceElementToTop(current);
        }
        RaiseProgressChanged();
        return true;
    }

    if (!craftElementsQueue.IsEmpty()) {
        if (!mayStart && !servicedByZombie) curCraftQueueIdx = 0;
        // Lets Update's restart timer try again later.
        SetStatus(CraftComponentStatus::QueueDelayed);
    }
    return false;
}

bool CraftComponent::RemoveUnavailableExtensionCraftsFromQueue() {
    bool removedAny = false;
    // Runs backwards, so a removal does not shift the elements still to be checked. Started crafts
    // stay even if their extension is gone.
    for (int i = craftElementsQueue.Count() - 1; i >= 0; --i) {
        const Ref<CraftElementBase> element = craftElementsQueue[i];
        if (element->IsStarted() || IsCraftAllowedByAttachedExtensions(element)) continue;
        craftElementsQueue.RemoveAt(i);
        OnCraftRemovedFromQueue(element);
        removedAny = true;
    }
    if (removedAny) UpdateQueue();
    return removedAny;
}

void CraftComponent::ReplaceElementToTop(const Ref<CraftElementBase>& element) {
    if (!craftElementsQueue.Remove(element)) return;
    craftElementsQueue.Insert(0, element);
    UpdateQueue();
}

// Begins a craft through a copy made with count 1; the queued original keeps the remaining count.
// An element with count 0 or one already started yields an empty reference, by which
// ContinueFromQueue tells a new start from a resumed one.
Ref<CraftElementBase> CraftComponent::Start(const Ref<CraftElementBase>& element) {
    if (element->Count() == 0) return {};
    const Ref<ICraftable> host = Craftable();
    element->DoBeforeStartCalculations(host);

    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current && current != element && !current->IsStarted()) current->Finish();

    Ref<CraftElementBase> copy;
    if (!element->IsStarted()) {
        copy = element->Clone(1);
        // If this brings the original below 1, the next UpdateQueue sweeps it out; an infinite
        // craft is left as it is.
        if (!element->IsInfinite()) element->UpdateCountOnFinish();
        // The requirements are taken through the copy, before it starts.
        RemoveRequirements(copy);
        autoCraftTickDuration = host->AutoCraftTickDuration();
        copy->Start(host);
        host->OnCraftStart(copy);
        if (!copy->Requirements().IsEmpty()) lastStartedCraftWithRequirements = copy;
    }
    OnCraftStart();
    // On a resumed craft the copy is empty, so listeners must accept an empty reference.
    OnCraftStarted(copy);
    SetStatus(CraftComponentStatus::Started);
    return copy;
}

void CraftComponent::RemoveRequirements(const Ref<CraftElementBase>& element) {
    const Ref<ICraftable> host = Craftable();
    element->RemoveCraftRequirements(host);
    const Ref<CraftDefBase> definition = element->Def();
    // These items come from the object's own inventory, in addition to the craft's requirements.
    if (definition && !definition->needItemsFromWgo.IsEmpty()) {
        host->CraftableObjectInventory()->RemoveItems(definition->needItemsFromWgo, 1, Station());
    }
}

void CraftComponent::TryStartCurCraft(bool forceStart, Ref<IWorker> starter) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current && current->IsStarted()) return;

    const Ref<CraftParamsData> params = current ? current->ParamsData() : nullptr;
    if (!forceStart || !IsServicedByZombieOperator() || !params) {
        TryContinueFromQueue(forceStart);
        return;
    }
    // The starter has to be set before the start is tried. If the start fails it is withdrawn
    // here; if it succeeds, ContinueFromQueue clears it.
    params->SetWorkerOverride(starter);
    if (!TryContinueFromQueue(forceStart)) params->SetWorkerOverride(nullptr);
}

void CraftComponent::RemoveFromQueue(Ref<CraftElementBase> craftElement, bool removeEvenIfStarted) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // A running current craft stays unless the caller insists.
    if (current == craftElement && current->IsStarted() && !removeEvenIfStarted) return;

    const Ref<ICraftable> host = Craftable();
    // Worked out before the removal, since the count of 1 can no longer be seen afterwards.
    // Removing the last craft, not yet started, makes the workbench give up its craft inventory.
    const bool onlyOnConveyorWorkbench = host && host->GetCraftableType() == CraftableType::ConveyorWorkbench &&
                                         craftElementsQueue.Count() == 1 && !craftElement->IsStarted();
    if (!craftElementsQueue.Remove(craftElement)) return;
    UpdateQueue();
    OnCraftRemovedFromQueue(craftElement);
    if (onlyOnConveyorWorkbench) TryDropConveyorWorkbenchCraftInventory();
}

void CraftComponent::TryDropConveyorWorkbenchCraftInventory() {
    const Ref<ICraftable> host = Craftable();
    if (!host || host->GetCraftableType() != CraftableType::ConveyorWorkbench) return;
    const Ref<Inventory> craftInventory = host->CraftableObjectCraftInventory();
    if (!craftInventory) return;
    for (const Ref<Item>& item : craftInventory->Data()->RemoveAllItems()) host->MakeDrop(item);
}

void CraftComponent::RemoveCurNotStartedCraft() {
    if (const Ref<CraftElementBase> current = CurrentCraftElement()) RemoveFromQueue(current, false);
}

bool CraftComponent::TryElementUpToQueue(Ref<CraftElementBase> craftElement) {
    const int index = craftElementsQueue.IndexOf(craftElement);
    // Covers both an absent element (-1) and one already first (0).
    if (index <= 0) return false;
    craftElementsQueue.RemoveAt(index);
    craftElementsQueue.Insert(index - 1, craftElement);
    TrySetIdxCurrentCraftFromQueue(false);
    FlushAttachedCrafterQueueNotify();
    return true;
}

bool CraftComponent::TryElementDownToQueue(Ref<CraftElementBase> craftElement) {
    const int index = craftElementsQueue.IndexOf(craftElement);
    if (index < 0 || index >= craftElementsQueue.Count() - 1) return false;
    craftElementsQueue.RemoveAt(index);
    // The removal has shifted the rest down by one: moving A down in A, B, C leaves B, C, and
    // inserting at 1 gives B, A, C.
    craftElementsQueue.Insert(index + 1, craftElement);
    TrySetIdxCurrentCraftFromQueue(false);
    FlushAttachedCrafterQueueNotify();
    return true;
}

// Crafts that take the object down

void CraftComponent::AddDestroyCraft(Ref<CraftElementBase> craftElement) {
    const Ref<ICraftable> host = Craftable();
    if (const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host)) {
        // The zombie's item is dropped while its station can still be read from it, so this
        // precedes the detaching.
        if (const Ref<WgoData> station = zombie->AttachedWgoData()) station->MakeDrop(zombie->zombieItem);
        zombie->UnAttachFromWgoData(false);
        MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStore(zombie);
    }
    // Goes on top, ahead of the crafts already waiting.
    AddToQueue(std::move(craftElement), true);
    TryContinueFromQueue(false);

    const Ref<CraftSystemData> registry = Registry();
    // UpdateQueue registers regular stations alone, so a conveyor workbench is added here and
    // taken out again by RemoveDestroyCraft.
    if (registry && host && host->GetCraftableType() == CraftableType::ConveyorWorkbench)
        registry->AddCraftObject(this);
    // Raised directly, because SetStatus stays silent when the status is the same as before.
    OnStatusChanged(status);
}

void CraftComponent::RemoveDestroyCraft() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!IsDestroyCraft(current)) return;

    isRemovingDestroyCraft = true;
    // Lowers the flag on leaving, after the resumed craft and its listeners have been dealt with.
    const ScopeGuard done([this] { isRemovingDestroyCraft = false; });
    const Ref<ICraftable> host = Craftable();
    const Ref<CraftSystemData> registry = Registry();
    if (registry && host && host->GetCraftableType() == CraftableType::ConveyorWorkbench) {
        registry->RemoveCraftObject(this);
    }

    // The destroy craft may already be running, so the removal has to be forced.
    RemoveFromQueue(current, true);
    TryContinueFromQueue(false);
    const Ref<CraftElementBase> resumed = CurrentCraftElement();
    // A craft that was past its pre-finish step goes back to the status it had recorded, with the
    // held time counted as served.
    if (resumed && resumed->IsPreFinishUpdated()) {
        finishHeldTimer = FINISH_HELD_TIME;
        SetStatus(resumed->PrevCraftComponentStatus());
    }
    OnStatusChanged(status);
}

}  // namespace hollowmere
