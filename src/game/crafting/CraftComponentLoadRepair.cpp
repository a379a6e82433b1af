/*
 * Brings a craft queue into a state that play can go on from: a leftover move craft and crafts
 * without a definition are taken out, and a finish that was cut off half way is resumed, completed
 * or cleared. Init runs the move craft repair once the elements are bound to their station. The
 * repairs work on the queue, its current index, the status and the pre-finish flag with its timer,
 * which must agree when a repair ends. The methods that return bool report whether they changed
 * something.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftComponentHelpers.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/ICraftable.h"
#include "game/items/Item.h"
#include "game/scripting/nodes/ZombieSiteWork.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using CraftComponentHelpers::HasFullProgress;
using CraftComponentHelpers::Registry;
using CraftComponentHelpers::ZombieWorkerOf;

namespace {

constexpr std::string_view MOVE_CRAFT_ID = "move_basic";

}  // namespace

// Repairs after loading

CraftComponentStatus CraftComponent::InferStatusAfterMoveCraftRemoval() const {
    // Has to run while the move craft is still queued and current: the search leaves the current
    // element out, and the count at the end includes it.
    const Ref<CraftElementBase> current = CurrentCraftElement();
    const Ref<CraftElementBase> started = craftElementsQueue.Find(
        [&](const Ref<CraftElementBase>& element) { return element != current && element->IsStarted(); });
    if (started) {
        const CraftComponentStatus previous = started->PrevCraftComponentStatus();
        // The recorded status is worth resuming only if the pre-finish step has run. The test
        // compares the enum's numeric value, so reordering CraftComponentStatus changes what is
        // kept; a value of 0 or 1 turns into Started.
        const bool keepsPrevious = started->IsPreFinishUpdated() && static_cast<int>(previous) > 1;
        return keepsPrevious ? previous : CraftComponentStatus::Started;
    }
    // A count of 1 is the move craft alone, so nothing remains after it; with 2, one craft is left
    // to start.
    return craftElementsQueue.Count() < 2 ? CraftComponentStatus::Finished : CraftComponentStatus::ReadyToStartCraft;
}

void CraftComponent::RemoveLeftoverMoveCraft() {
    const int index = craftElementsQueue.FindIndex(
        [](const Ref<CraftElementBase>& element) { return element->CraftId() == MOVE_CRAFT_ID; });
    if (index < 0) return;

    const Ref<ICraftable> host = Craftable();
    Log::Warning("CraftComponent at [{}]: removing leftover move_basic after load",
                 host ? host->CraftableObjectId() : std::string());
    const Ref<CraftElementBase> moveCraft = craftElementsQueue[index];
    // Makes the move craft the current one, which the inference on the next line relies on.
    curCraftQueueIdx = index;
    const CraftComponentStatus inferred = InferStatusAfterMoveCraftRemoval();
    craftElementsQueue.RemoveAt(index);

    const int startedIndex =
        craftElementsQueue.FindIndex([](const Ref<CraftElementBase>& element) { return element->IsStarted(); });
    if (startedIndex >= 0) {
        // The started craft goes to the front, where index 0 makes it current again.
        const Ref<CraftElementBase> started = craftElementsQueue.TakeAt(startedIndex);
        craftElementsQueue.Insert(0, started);
        curCraftQueueIdx = 0;
        // A count of 0 here would make the next UpdateQueue take the queue for newly filled and
        // reset the status to ReadyToStartCraft.
        prevQueueCount = craftElementsQueue.Count();
        SetStatus(inferred);
    } else if (!craftElementsQueue.IsEmpty()) {
        prevQueueCount = craftElementsQueue.Count();
        curCraftQueueIdx = 0;
        SetStatus(CraftComponentStatus::ReadyToStartCraft);
        TrySetIdxCurrentCraftFromQueue(false);
        FlushAttachedCrafterQueueNotify();
    } else {
        prevQueueCount = 0;
        curCraftQueueIdx = -1;
        if (const Ref<CraftSystemData> registry = Registry()) registry->RemoveCraftObject(this);
        SetStatus(inferred == CraftComponentStatus::Started ? CraftComponentStatus::Finished : inferred);
    }
    // The removal is announced last, when index, count and status already fit the shortened queue.
    NotifyQueueWatcher();
    OnCraftRemovedFromQueue(moveCraft);
    OnCurCraftIndexUpdate();
}

// A zombie that works the station goes round by itself: the quarryman mines until a craft ends, and a site's zombie
// walks out for each craft, whose finish queues the next. A craft that went without its end would leave either one
// waiting for ever.
void CraftComponent::LetTheZombieWorkOnAfterDropping(const Ref<CraftElementBase>& element) {
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(Craftable());
    if (!zombie) return;
    if (zombie->GetZombieType() == ZombieType::Quarryman) {
        // The quarryman is told of an end only for a craft that had begun.
        if (element->IsStarted()) zombie->QuarrymanOnAttachedWgoCraftEnd(element);
        return;
    }
    if (!CurrentCraftElement()) ZombieSiteWork::StartRoundOver(Station());
}

int CraftComponent::DropCraftsThatNoLongerShip() {
    const Ref<ICraftable> host = Craftable();
    const std::string hostId = host ? host->CraftableObjectId() : std::string();
    int dropped = 0;
    // Goes over a snapshot, because RemoveFromQueue changes the queue inside the loop.
    for (const Ref<CraftElementBase>& element : craftElementsQueue.Snapshot()) {
        if (element->Def()) continue;
        Log::Warning("#craft# [{0}] drops the craft [{1}] from its queue: the game has no such craft", hostId,
                     element->CraftId());
        if (host) {
            // Gives back what the craft had already taken in, which would otherwise go with the
            // element.
            for (const Ref<Item>& taken : element->CraftInput()) host->MakeDrop(taken);
        }
        if (lastStartedCraftWithRequirements == element) lastStartedCraftWithRequirements = {};
        // The flag is needed because a running current craft is refused otherwise.
        RemoveFromQueue(element, true);
        LetTheZombieWorkOnAfterDropping(element);
        ++dropped;
    }
    // What is left waits for the craft system, which starts it once play goes on.
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // UpdateQueue keeps the old status while crafts remain, so dropping a running craft could
    // leave Started standing over one that has not begun.
    if (dropped > 0 && current && !current->IsStarted()) SetStatus(CraftComponentStatus::ReadyToStartCraft);
    return dropped;
}

// For a zombie's craft whose output was already handled by RouteZombieResult. Clearing the
// pre-finish flag keeps that step from being due a second time; the craft just waits for the
// pick-up again.
bool CraftComponent::TryRestoreWaitingForWorkerPickUpStatus() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (status != CraftComponentStatus::Started || !current || !current->IsPreFinishUpdated()) return false;
    if (!HasFullProgress(current)) return false;
    if (current->PrevCraftComponentStatus() != CraftComponentStatus::WaitingForWorkerPickUp) return false;
    hasPreFinishUpdate = false;
    finishHeldTimer = 0;
    SetStatus(CraftComponentStatus::WaitingForWorkerPickUp);
    return true;
}

bool CraftComponent::TryRecoverInterruptedFinish() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (status != CraftComponentStatus::Started || !current) return false;
    // Finished, no longer started and with no count left, yet still queued: the finish stopped
    // before the removal.
    if (current->IsStarted() || !current->IsFinished() || current->Count() >= 1) return false;
    craftElementsQueue.Remove(current);
    OnCraftRemovedFromQueue(current);
    UpdateQueue();
    // With QueueDelayed, Update's restart timer tries the next craft; an emptied queue already got
    // Finished from UpdateQueue.
    if (!craftElementsQueue.IsEmpty()) SetStatus(CraftComponentStatus::QueueDelayed);
    return true;
}

void CraftComponent::ClearPreFinishUpdate() {
    hasPreFinishUpdate = false;
    finishHeldTimer = 0;
}

bool CraftComponent::TryClearStalePreFinishUpdate() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // The flag holds good only for a started craft with full progress; over anything else it is
    // stale.
    const bool stillRunning = current && current->IsStarted() && HasFullProgress(current);
    if (!hasPreFinishUpdate || stillRunning) return false;
    ClearPreFinishUpdate();
    return true;
}

}  // namespace hollowmere
