#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class ICraftable;
class CraftElementBase;
class CraftQueueWatcher;
class CraftDefBase;
class IWorker;
class MultiInventory;
class WgoData;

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

// The craft queue of a station, a zombie or a conveyor workbench. The top of the queue is the running copy; the
// elements behind it wait with their counts. Progress comes from a worker's tool or from time.
class CraftComponent : public Object {
public:
    static constexpr int MAX_QUEUE_CRAFTS = 999;
    static constexpr int MIN_QUEUE_CRAFTS = 1;
    static constexpr int MIN_QUEUE_CRAFTS_NON_STARTED = 0;
    static constexpr float RESTART_CRAFT_FROM_QUEUE_DELAY_TIME = 1.0f;
    static constexpr float FINISH_HELD_TIME = 0.6f;
    static constexpr int GARDEN_MAX_PROGRESS_TICKS = 3;
    static constexpr float DEFAULT_AUTO_CRAFT_TICK_DURATION = 5.0f;

    Event<> OnCraftStart;
    // Raised with OnCraftStart, for those who want the started copy (none when the element was already running).
    Event<Ref<CraftElementBase>> OnCraftStarted;
    Event<> OnCraftFinish;
    Event<> OnPreFinishHoldReleased;
    Event<CraftComponentStatus> OnStatusChanged;
    Event<float> OnCraftCurProgressNormalizedChanged;
    Event<Ref<CraftElementBase>> OnCraftAddedToQueue;
    Event<Ref<CraftElementBase>> OnCraftRemovedFromQueue;
    Event<> OnCurCraftIndexUpdate;
    // The zombie worker's sub-ticks of the current tick.
    Event<int> OnZombieSubTicksChanged;

    // Queries

    CraftComponentStatus Status() const { return status; }
    const List<Ref<CraftElementBase>>& CraftElementsQueue() const { return craftElementsQueue; }
    Ref<CraftElementBase> CurrentCraftElement() const;
    Ref<ICraftable> Craftable() const;
    Ref<ICraftable> CraftableObject() const { return Craftable(); }
    Ref<CraftElementBase> LastStartedCraftWithRequirements() const { return lastStartedCraftWithRequirements; }
    // A craft started from outside the queue, such as a town building's, names itself here for its end rules.
    void SetLastStartedCraftWithRequirements(Ref<CraftElementBase> element) {
        lastStartedCraftWithRequirements = std::move(element);
    }
    int ZombieSubTicks() const { return zombieSubTicks; }
    void SetZombieSubTicks(int value);
    // In the hold before a craft finishes.
    bool HasPreFinishUpdate() const { return hasPreFinishUpdate; }
    bool IsRemovingDestroyCraft() const { return isRemovingDestroyCraft; }
    bool HasCraftsInQueue() const { return !craftElementsQueue.IsEmpty(); }
    bool IsStarted() const;
    bool IsQueueDelayed() const { return status == CraftComponentStatus::QueueDelayed; }
    bool IsFinishDelayed() const { return status == CraftComponentStatus::FinishDelayed; }
    // A finished craft holds its hint until the hint's last animation has played.
    bool IsPreFinishHeld() const { return preFinishHoldCount > 0; }
    bool IsAutoCraftable() const;
    bool IsManualActualCraftable() const { return !IsAutoCraftable(); }
    // How far the automatic tick has come, 0 to 1.
    float AutoCraftTickProgressNormalized() const;
    bool IsServicedByZombieOperator() const;
    bool NeedsZombieOperatorToStartCraft() const;
    bool IsMoving() const;
    bool IsWorkPausedByMove() const;
    bool ShouldRegisterInCraftSystem() const;
    // The current element is a craft that destroys the object.
    bool IsDestroyingCraftActive() const;
    // A craft that destroys the object runs, or the object is being moved: nothing may take from it.
    bool IsBlockingTechActive() const;
    // Asks memory for what `IsBlockingTechActive` reads, for a caller that will ask it of many components in turn.
    void PrefetchBlockingState() const;
    // Not saved and not copied.
    CraftQueueWatcher* QueueWatcher() const { return queueWatcher; }
    void SetQueueWatcher(CraftQueueWatcher* value) { queueWatcher = value; }
    // The station's crafts from the balance, without those that knowledge hides.
    List<Ref<CraftDefBase>> AvailableCrafts() const;
    List<Ref<CraftDefBase>> CraftsIn() const;
    bool HasCraftsByBalance() const { return !AvailableCrafts().IsEmpty(); }
    static bool IsCraftHiddenByKnowledge(const Ref<CraftDefBase>& craftDef);
    CraftStatus GetStartCraftStatus(const Ref<CraftElementBase>& element, const Ref<MultiInventory>& multiInventory);
    CraftStatus GetStartCraftStatusFor(const Ref<IWorker>& starter, const Ref<MultiInventory>& multiInventory);
    bool IsCraftAllowedByAttachedExtensions(const Ref<CraftElementBase>& element) const;
    bool IsCraftAllowedByAttachedExtensions(const Ref<CraftDefBase>& craftDef) const;

    // The queue

    void Init(Ref<ICraftable> craftable);
    void ResetCraftsFromBalanceCache();
    Ref<CraftElementBase> AddToQueue(Ref<CraftElementBase> element, bool addToQueueTop = false, int queueIdx = -1);
    void AddCraftNoStart(Ref<CraftElementBase> craftElement);
    bool TryStartCraft(Ref<CraftElementBase> craftElement);
    // Starts the current element if it may start; with `force`, also one that waits for a zombie operator.
    bool TryContinueFromQueue(bool forceStart);
    void TryStartCurCraft(bool forceStart, Ref<IWorker> starter);
    void RemoveFromQueue(Ref<CraftElementBase> craftElement, bool removeEvenIfStarted);
    void RemoveCurNotStartedCraft();
    bool TryElementUpToQueue(Ref<CraftElementBase> craftElement);
    bool TryElementDownToQueue(Ref<CraftElementBase> craftElement);
    void UpdateQueueElementsCraftStatus(bool notifyAttachedCrafter);
    void FlushAttachedCrafterQueueNotify();
    // Lets a finished craft go without waiting for its hint.
    void ClearPreFinishUpdate();

    // Progress and finish

    // The time step of the craft system.
    void Update(float deltaTime);
    // The worker's tool advanced the current craft by this many ticks.
    void UpdateManual(int deltaTicks);
    void PreFinishUpdate(float deltaTime);
    void AddPreFinishHold();
    void ReleasePreFinishHold();
    void Finish();
    // Collects a finished automatic craft.
    void ContinueAutoCraft() { Finish(); }
    void TryFinishCurCraft();
    // Raises OnStatusChanged when the value differs.
    void SetStatus(CraftComponentStatus value);
    // Runs a craft that never enters the queue, as many times as its count asks and its ingredients allow.
    void ProcessInstantCraft(Ref<ICraftable> craftable, Ref<CraftElementBase> element);
    void UpdateCanContinueManualCraftState(float deltaTime);
    void Cancel();
    // Cancels the current craft and empties the queue.
    void Clear();

    // Crafts that take the object down, and kitchen batches

    void AddDestroyCraft(Ref<CraftElementBase> craftElement);
    void RemoveDestroyCraft();
    // An oven batch runs alone; cancelling it gives back the ingredients, not the fuel.
    bool IsKitchenBatch(const Ref<CraftElementBase>& element) const;
    bool CanCancelKitchenBatch(const Ref<CraftElementBase>& element) const;
    bool TryCancelKitchenBatch(Ref<CraftElementBase> element);
    bool TryResumeKitchenFinish();

    // Mending what an interrupted save can leave behind
    bool TryRestoreWaitingForWorkerPickUpStatus();
    bool TryRecoverInterruptedFinish();
    bool TryClearStalePreFinishUpdate();
    // Takes out of the queue every craft that the balance no longer has, such as one that a save of an older release
    // holds, and gives back what a started one took. Answers how many went.
    int DropCraftsThatNoLongerShip();

private:
    REFLECTED(CraftComponent);

    void UpdateQueue();
    // As above, for a queue that has just gained `askedJustNow`, whose craft status was asked and set right before:
    // the queue's choice of its current element reads that status instead of asking once more.
    void UpdateQueue(const CraftElementBase* askedJustNow);
    void NotifyQueueWatcher() const;
    void TrySetIdxCurrentCraftFromQueue(bool useCachedCraftStatuses, const CraftElementBase* askedJustNow = nullptr);
    void NotifyAttachedCrafterOfQueueSelection();
    bool ContinueFromQueue(bool forceStart);
    bool RemoveUnavailableExtensionCraftsFromQueue();
    void ReplaceElementToTop(const Ref<CraftElementBase>& element);
    Ref<CraftElementBase> Start(const Ref<CraftElementBase>& element);
    void RemoveRequirements(const Ref<CraftElementBase>& element);
    void RaiseProgressChanged();
    void TrySetPreFinishState();
    void UpdateGardenGrowingCraft(int ticks, const Ref<CraftElementBase>& element);
    int GardenCellsPerTick(const Ref<CraftElementBase>& element) const;
    void RouteZombieResult(const Ref<CraftElementBase>& element);
    bool HandleOutput(const Ref<CraftElementBase>& element);
    void HandleOutputConveyor(const Ref<CraftElementBase>& element);
    void RefundInputsOfQueuedCrafts();
    void FinishProtected(const Ref<CraftElementBase>& element);
    void RemoveLeftoverMoveCraft();
    CraftComponentStatus InferStatusAfterMoveCraftRemoval() const;
    void LetTheZombieWorkOnAfterDropping(const Ref<CraftElementBase>& element);
    void TryDropConveyorWorkbenchCraftInventory();
    float TickDuration() const;
    Ref<WgoData> Station() const;

    List<Ref<CraftElementBase>> craftElementsQueue;
    int curCraftQueueIdx = -1;
    bool crafterQueueNotifyPending = false;
    int prevQueueCount = 0;
    float restartQueueTimer = 0;
    CraftComponentStatus status = CraftComponentStatus::None;
    float autoCraftTickDuration = 0;
    float currentAutoCraftTickTime = 0;
    int zombieSubTicks = 0;
    bool hasPreFinishUpdate = false;
    float finishHeldTimer = 0;
    int preFinishHoldCount = 0;
    Ref<CraftElementBase> lastStartedCraftWithRequirements;
    Weak<ICraftable> craftableObject;
    Weak<WgoData> stationRecord;  // the host when it is a world object; every step asks for it
    List<Ref<CraftDefBase>> craftsFromBalance;
    bool hasCraftsFromBalance = false;
    bool isRemovingDestroyCraft = false;
    CraftQueueWatcher* queueWatcher = nullptr;
};

// Inline, as the conveyors' walk asks it for every piece a few places ahead of itself.
inline void CraftComponent::PrefetchBlockingState() const {
    __builtin_prefetch(&craftElementsQueue);
    __builtin_prefetch(&curCraftQueueIdx);
    __builtin_prefetch(&stationRecord);
}

}  // namespace hollowmere
