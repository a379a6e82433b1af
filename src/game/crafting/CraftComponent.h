#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ICraftable;
class CraftElementBase;
class CraftDefBase;
class MultiInventory;

enum class CraftComponentStatus {
    None = 0,
    Started = 1,
    Finished = 2,
    Canceled = 3,
    QueueDelayed = 4,
    FinishDelayed = 5,
    ReadyToStartCraft = 6,
    ReadyToFinishAutoCraft = 7,
    WaitingForWorkerPickUp = 8,
    WaitingForOutputDrop = 9,
};

// The answer of every start and finish check.
enum class CraftStatus {
    OK = 0,
    NotEnoughResources = 1,
    NotEnoughEnergy = 2,
    NotEnoughInsanity = 3,
    NotEnoughTalent = 4,
    DoesntHaveRequiredTool = 5,
    NotEnoughFuel = 6,
    NotEnoughSpaceInWgo = 7,
    DoesntHaveItemWithEnoughDurability = 8,
    NotEnoughMastery = 9,
    NotEnoughSpaceInMultiInventory = 10,
    NoExtension = 11,
    Other = 999,
};

// The craft queue of a station.
class CraftComponent : public Object {
public:
    Event<CraftComponentStatus> OnStatusChanged;
    Event<float> OnNormalizedProgressChanged;
    Event<Ref<CraftElementBase>> OnCraftStarted;
    Event<> OnPreFinishHoldReleased;
    Event<> OnCurCraftIndexUpdate;
    Event<Ref<CraftElementBase>> OnCraftAddedToQueue;
    Event<Ref<CraftElementBase>> OnCraftRemovedFromQueue;
    // The zombie worker's sub-ticks of the current tick.
    Event<int> OnZombieSubTicksChanged;

    CraftComponentStatus Status() const;
    const List<Ref<CraftElementBase>>& CraftElementsQueue() const;
    // In the hold before a craft finishes.
    bool HasPreFinishUpdate() const;
    // The current element is a craft that destroys the object.
    bool IsDestroyingCraftActive() const;
    bool IsRemovingDestroyCraft() const;
    CraftStatus GetStartCraftStatus(const Ref<CraftElementBase>& element, const Ref<MultiInventory>& multiInventory);
    bool IsStarted() const;
    bool IsQueueDelayed() const;
    // A finished craft holds its hint until the hint's last animation has played.
    bool IsPreFinishHeld() const;
    void AddDestroyCraft(Ref<CraftElementBase> craftElement);
    void RemoveDestroyCraft();
    // The station's crafts from the balance, without those that knowledge hides.
    List<Ref<CraftDefBase>> AvailableCrafts() const;
    void AddCraftNoStart(Ref<CraftElementBase> craftElement);
    // Queues the craft at the top or at `queueIndex` (-1 appends); it may merge into the last element.
    void AddToQueue(Ref<CraftElementBase> craftElement, bool toTop = false, int queueIndex = -1);
    // Lets a finished craft go without waiting for its hint.
    void ClearPreFinishUpdate();
    Ref<CraftElementBase> CurrentCraftElement() const;
    Ref<ICraftable> Craftable() const;
    int ZombieSubTicks() const;
    bool IsAutoCraftable() const;
    // How far the automatic tick has come, 0 to 1.
    float AutoCraftTickProgressNormalized() const;
    void Init(Ref<ICraftable> craftable);
    void TryFinishCurCraft();
    // The worker's tool advanced the current craft by this many ticks.
    void UpdateManual(int ticks);
    // Starts the next craft of the queue that can start; with `force`, also one that waits for its delay.
    void TryContinueFromQueue(bool force);
    void Cancel();
    // Cancels the current craft and empties the queue.
    void Clear();
    void ResetCraftsFromBalanceCache();
};

}  // namespace hollowmere
