#include "game/crafting/CraftComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftSystem.h"
#include "game/crafting/CraftSystemData.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/IWorker.h"
#include "game/crafting/Orders.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT_ENUM(CraftComponentStatus);

REFLECT(CraftComponent, Object) {
    FIELD(craftElementsQueue);
    FIELD(curCraftQueueIdx);
    FIELD(prevQueueCount);
    FIELD(restartQueueTimer);
    FIELD(status);
    FIELD(autoCraftTickDuration);
    FIELD(currentAutoCraftTickTime);
    FIELD(zombieSubTicks);
    FIELD(hasPreFinishUpdate);
    FIELD(finishHeldTimer);
    FIELD(lastStartedCraftWithRequirements);
}

namespace {

constexpr std::string_view MOVE_CRAFT_ID = "move_basic";

Ref<CraftSystemData> Registry() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->craftSystemData : nullptr;
}

Ref<KnowledgeSystem> Knowledge() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->knowledgeSystem : nullptr;
}

bool IsDestroyCraft(const Ref<CraftElementBase>& element) {
    const Ref<CraftDef> craft = element ? As<CraftDef>(element->Def()) : nullptr;
    return craft && craft->isObjDestroyCraft;
}

bool IsAutomatic(const Ref<CraftElementBase>& element) {
    const Ref<CraftDefBase> definition = element ? element->Def() : nullptr;
    return definition && definition->isAuto;
}

bool HasFullProgress(const Ref<CraftElementBase>& element) {
    return element->ProgressTicks() >= element->TotalProgressTicks();
}

bool IsGardenGrowing(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element->ParamsData();
    return params && params->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
}

Ref<ZombieWgoData> ZombieWorkerOf(const Ref<ICraftable>& host) {
    return host ? As<ZombieWgoData>(host->CraftableAttachedWorker()) : nullptr;
}

bool HasCurrentCrafterOrder(const Ref<ICraftable>& host) {
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host);
    return zombie && zombie->CrafterCurrentOrder();
}

bool IsTownBox(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->IsInGroup("town_box");
}

bool HasPickupOrderFor(const Ref<ZombieWgoData>& zombie) {
    const Ref<WorldZoneData> zone = zombie->GetWorldZoneData();
    return zone && !zone->FindOrdersByTarget(zombie->UniqueId(), &typeid(PickupOrder)).IsEmpty();
}

bool IsKitchenOven(const Ref<WgoData>& station) {
    return station && (station->id == "kitchen_oven" || station->id == "kitchen_oven_t2");
}

}  // namespace

// Queries

Ref<CraftElementBase> CraftComponent::CurrentCraftElement() const {
    if (curCraftQueueIdx < 0 || curCraftQueueIdx >= craftElementsQueue.Count()) return {};
    return craftElementsQueue[curCraftQueueIdx];
}

Ref<ICraftable> CraftComponent::Craftable() const { return craftableObject; }

Ref<WgoData> CraftComponent::Station() const { return stationRecord; }

void CraftComponent::SetZombieSubTicks(int value) {
    zombieSubTicks = value;
    OnZombieSubTicksChanged(value);
}

bool CraftComponent::IsStarted() const {
    return status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
}

bool CraftComponent::IsAutoCraftable() const { return IsAutomatic(CurrentCraftElement()); }

float CraftComponent::TickDuration() const {
    return autoCraftTickDuration <= 0 ? DEFAULT_AUTO_CRAFT_TICK_DURATION : autoCraftTickDuration;
}

float CraftComponent::AutoCraftTickProgressNormalized() const {
    return Math::Clamp(currentAutoCraftTickTime / TickDuration(), 0.0f, 1.0f);
}

bool CraftComponent::IsServicedByZombieOperator() const {
    if (ZombieWorkerOf(Craftable())) return false;
    return AutoCrafterOrderPlacer::IsOperatedByZombie(Station());
}

bool CraftComponent::NeedsZombieOperatorToStartCraft() const {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    return IsServicedByZombieOperator() && current && !current->IsStarted() && IsAutomatic(current);
}

bool CraftComponent::IsMoving() const {
    const Ref<WgoData> station = Station();
    return station && station->IsMoving();
}

bool CraftComponent::IsWorkPausedByMove() const {
    if (!IsMoving()) return false;
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(Craftable());
    return !(zombie && zombie->WorksWhileHostMoves());
}

bool CraftComponent::ShouldRegisterInCraftSystem() const {
    const Ref<ICraftable> host = Craftable();
    if (craftElementsQueue.IsEmpty() || !host) return false;
    return host->GetCraftableType() != CraftableType::ConveyorWorkbench || IsDestroyingCraftActive();
}

bool CraftComponent::IsDestroyingCraftActive() const { return IsDestroyCraft(CurrentCraftElement()); }

bool CraftComponent::IsBlockingTechActive() const { return IsDestroyingCraftActive() || IsMoving(); }

bool CraftComponent::IsCraftHiddenByKnowledge(const Ref<CraftDefBase>& craftDef) {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    if (!knowledge) return false;
    if (knowledge->blackListCrafts.Contains(craftDef->id)) return true;
    return CraftDefExtensions::IsOneTimeCraft(craftDef) && knowledge->IsOneTimeCraftCompleted(craftDef);
}

List<Ref<CraftDefBase>> CraftComponent::CraftsIn() const {
    const Ref<ICraftable> host = Craftable();
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!host || !balance) return {};
    List<Ref<CraftDefBase>> crafts;
    balance->craftsInCache.TryGet(host->CraftableObjectId(), crafts);
    return crafts.FindAll([](const Ref<CraftDefBase>& craft) { return !IsCraftHiddenByKnowledge(craft); });
}

List<Ref<CraftDefBase>> CraftComponent::AvailableCrafts() const {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    return CraftsIn().FindAll([&](const Ref<CraftDefBase>& definition) {
        const Ref<CraftDef> craft = As<CraftDef>(definition);
        const bool locked = craft && craft->isNeedsUnlock;
        return !locked || (knowledge && knowledge->unlockedCrafts.Contains(craft->id));
    });
}

bool CraftComponent::IsCraftAllowedByAttachedExtensions(const Ref<CraftElementBase>& element) const {
    return element && IsCraftAllowedByAttachedExtensions(element->Def());
}

bool CraftComponent::IsCraftAllowedByAttachedExtensions(const Ref<CraftDefBase>& craftDef) const {
    if (!craftDef) return false;
    const Ref<WgoData> station = Station();
    if (!station || craftDef->extensionNeedId.empty()) return true;

    const List<std::string>& listed = station->Definition()->attachedWorkbenchExtensionIds;
    for (const SGuid& extensionId : station->AttachedWorkbenchExtensions()) {
        const Ref<WgoData> extension = WgoDataHelpers::FindWgo(extensionId);
        if (extension && listed.Contains(extension->id) && extension->id == craftDef->extensionNeedId) return true;
    }
    return false;
}

CraftStatus CraftComponent::GetStartCraftStatus(const Ref<CraftElementBase>& element,
                                                const Ref<MultiInventory>& multiInventory) {
    if (!IsCraftAllowedByAttachedExtensions(element)) return CraftStatus::NoExtension;

    const Ref<ICraftable> host = Craftable();
    const Ref<CraftParamsData> params = element->ParamsData();
    Ref<IWorker> worker = params ? params->WorkerForParams() : nullptr;
    if (!worker) worker = host->CraftableAttachedWorker();

    const CraftStatus workerStatus = element->CheckWorkerDependentValues(worker, 1.0f, true, true);
    if (workerStatus != CraftStatus::OK || element->IsStarted()) return workerStatus;
    return element->CanStartCraft(host, multiInventory);
}

CraftStatus CraftComponent::GetStartCraftStatusFor(const Ref<IWorker>& starter,
                                                   const Ref<MultiInventory>& multiInventory) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) return CraftStatus::Other;
    const Ref<CraftParamsData> params = current->ParamsData();
    if (current->IsStarted() || !params) return GetStartCraftStatus(current, multiInventory);

    const SGuid previousWorker = params->craftWorkerId;
    params->SetWorkerOverride(starter);
    const ScopeGuard restore([&] { params->craftWorkerId = previousWorker; });
    return GetStartCraftStatus(current, multiInventory);
}

// The queue

void CraftComponent::SetStatus(CraftComponentStatus value) {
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

Ref<CraftElementBase> CraftComponent::AddToQueue(Ref<CraftElementBase> element, bool addToQueueTop, int queueIdx) {
    if (CraftDefExtensions::IsOneTimeCraft(element->Def())) {
        const Ref<KnowledgeSystem> knowledge = Knowledge();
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
        if (!addToQueueTop && last->TryMergeWith(element)) return last;
    }

    element->SetCraftStatus(GetStartCraftStatus(element, nullptr));
    if (addToQueueTop) {
        const bool behindRunning = running && running->CraftId() == element->CraftId();
        craftElementsQueue.Insert(behindRunning ? 1 : 0, element);
    } else if (queueIdx != -1) {
        craftElementsQueue.Insert(Math::Clamp(queueIdx, 0, craftElementsQueue.Count()), element);
    } else {
        craftElementsQueue.Add(element);
    }

    UpdateQueue();
    if (host) host->OnAddToQueue(element);
    OnCraftAddedToQueue(element);
    return element;
}

void CraftComponent::AddCraftNoStart(Ref<CraftElementBase> craftElement) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current || !current->IsStarted()) AddToQueue(std::move(craftElement));
}

bool CraftComponent::TryStartCraft(Ref<CraftElementBase> craftElement) {
    if (IsStarted() || GetStartCraftStatus(craftElement, nullptr) != CraftStatus::OK) return false;
    AddToQueue(std::move(craftElement));
    TryContinueFromQueue(true);
    return true;
}

void CraftComponent::UpdateQueue() {
    CraftComponentStatus newStatus = status;
    const Ref<CraftSystemData> registry = Registry();
    if (prevQueueCount < 1 && !craftElementsQueue.IsEmpty()) {
        prevQueueCount = craftElementsQueue.Count();
        const Ref<ICraftable> host = Craftable();
        if (registry && host && host->GetCraftableType() == CraftableType::Regular) registry->AddCraftObject(this);
        newStatus = CraftComponentStatus::ReadyToStartCraft;
    }
    curCraftQueueIdx =
        craftElementsQueue.IsEmpty() ? -1 : Math::Clamp(curCraftQueueIdx, 0, craftElementsQueue.Count() - 1);

    for (int i = 0; i < craftElementsQueue.Count();) {
        const Ref<CraftElementBase> element = craftElementsQueue[i];
        if (element->Count() >= 1) {
            ++i;
            continue;
        }
        craftElementsQueue.RemoveAt(i);
        OnCraftRemovedFromQueue(element);
    }

    if (!craftElementsQueue.IsEmpty()) {
        curCraftQueueIdx = Math::Clamp(curCraftQueueIdx, 0, craftElementsQueue.Count() - 1);
    } else {
        prevQueueCount = 0;
        curCraftQueueIdx = -1;
        if (registry) registry->RemoveCraftObject(this);
        newStatus = CraftComponentStatus::Finished;
    }
    TrySetIdxCurrentCraftFromQueue(false);
    SetStatus(newStatus);
}

void CraftComponent::TrySetIdxCurrentCraftFromQueue(bool useCachedCraftStatuses) {
    if (craftElementsQueue.IsEmpty()) return;
    const int previous = curCraftQueueIdx;

    if (IsServicedByZombieOperator()) {
        curCraftQueueIdx = 0;
        if (previous != 0) crafterQueueNotifyPending = true;
    } else {
        const Ref<CraftElementBase> current = CurrentCraftElement();
        if (current && current->IsStarted()) return;

        const int ready = craftElementsQueue.FindIndex([&](const Ref<CraftElementBase>& element) {
            const CraftStatus startStatus =
                useCachedCraftStatuses ? element->GetCraftStatus() : GetStartCraftStatus(element, nullptr);
            return startStatus == CraftStatus::OK;
        });
        curCraftQueueIdx = ready >= 0 ? ready : 0;
        if (curCraftQueueIdx != previous) crafterQueueNotifyPending = true;
    }
    OnCurCraftIndexUpdate();
}

void CraftComponent::NotifyAttachedCrafterOfQueueSelection() {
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
            element->SetCraftStatus(element->CanFinishCraft(host));
            continue;
        }
        if (!stores) stores = host->GetCraftableMultiInventory(false);
        element->SetCraftStatus(GetStartCraftStatus(element, stores));
        anyWaiting = true;
    }
    if (anyWaiting) TrySetIdxCurrentCraftFromQueue(true);
    if (notifyAttachedCrafter) FlushAttachedCrafterQueueNotify();
}

bool CraftComponent::TryContinueFromQueue(bool forceStart) {
    if (IsWorkPausedByMove()) return false;
    const ScopeGuard notify([this] { FlushAttachedCrafterQueueNotify(); });
    return ContinueFromQueue(forceStart);
}

bool CraftComponent::ContinueFromQueue(bool forceStart) {
    RemoveUnavailableExtensionCraftsFromQueue();
    UpdateQueueElementsCraftStatus(false);

    const Ref<CraftElementBase> current = CurrentCraftElement();
    const bool servicedByZombie = IsServicedByZombieOperator();
    const bool mayStart =
        current && ((servicedByZombie && current->IsStarted()) || current->GetCraftStatus() == CraftStatus::OK);
    const bool blocked = HasCurrentCrafterOrder(Craftable()) || (!forceStart && NeedsZombieOperatorToStartCraft());

    if (mayStart && !blocked) {
        if (const Ref<CraftElementBase> copy = Start(current)) {
            if (servicedByZombie && current->ParamsData()) current->ParamsData()->SetWorkerOverride(nullptr);
            curCraftQueueIdx = 0;
            AddToQueue(copy, true);
        } else {
            curCraftQueueIdx = 0;
            ReplaceElementToTop(current);
        }
        RaiseProgressChanged();
        return true;
    }

    if (!craftElementsQueue.IsEmpty()) {
        if (!mayStart && !servicedByZombie) curCraftQueueIdx = 0;
        SetStatus(CraftComponentStatus::QueueDelayed);
    }
    return false;
}

bool CraftComponent::RemoveUnavailableExtensionCraftsFromQueue() {
    bool removedAny = false;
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

Ref<CraftElementBase> CraftComponent::Start(const Ref<CraftElementBase>& element) {
    if (element->Count() == 0) return {};
    const Ref<ICraftable> host = Craftable();
    element->DoBeforeStartCalculations(host);

    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current && current != element && !current->IsStarted()) current->Finish();

    Ref<CraftElementBase> copy;
    if (!element->IsStarted()) {
        copy = element->Clone(1);
        if (!element->IsInfinite()) element->UpdateCountOnFinish();
        RemoveRequirements(copy);
        autoCraftTickDuration = host->AutoCraftTickDuration();
        copy->Start(host);
        host->OnCraftStart(copy);
        if (!copy->Requirements().IsEmpty()) lastStartedCraftWithRequirements = copy;
    }
    OnCraftStart();
    OnCraftStarted(copy);
    SetStatus(CraftComponentStatus::Started);
    return copy;
}

void CraftComponent::RemoveRequirements(const Ref<CraftElementBase>& element) {
    const Ref<ICraftable> host = Craftable();
    element->RemoveCraftRequirements(host);
    const Ref<CraftDefBase> definition = element->Def();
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
    params->SetWorkerOverride(starter);
    if (!TryContinueFromQueue(forceStart)) params->SetWorkerOverride(nullptr);
}

void CraftComponent::RemoveFromQueue(Ref<CraftElementBase> craftElement, bool removeEvenIfStarted) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current == craftElement && current->IsStarted() && !removeEvenIfStarted) return;

    const Ref<ICraftable> host = Craftable();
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
    craftElementsQueue.Insert(index + 1, craftElement);
    TrySetIdxCurrentCraftFromQueue(false);
    FlushAttachedCrafterQueueNotify();
    return true;
}

// Progress

void CraftComponent::RaiseProgressChanged() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current) OnCraftCurProgressNormalizedChanged(current->ProgressTimeNormalized());
}

void CraftComponent::TrySetPreFinishState() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current || hasPreFinishUpdate || !HasFullProgress(current)) return;
    finishHeldTimer = 0;
    hasPreFinishUpdate = true;
}

void CraftComponent::Update(float deltaTime) {
    if (IsWorkPausedByMove()) return;
    if (status == CraftComponentStatus::FinishDelayed || status == CraftComponentStatus::ReadyToFinishAutoCraft ||
        status == CraftComponentStatus::WaitingForWorkerPickUp) {
        return;
    }
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (IsAutomatic(current) && HasCurrentCrafterOrder(Craftable())) return;

    if (status == CraftComponentStatus::ReadyToStartCraft || status == CraftComponentStatus::QueueDelayed) {
        restartQueueTimer += deltaTime;
        if (restartQueueTimer < RESTART_CRAFT_FROM_QUEUE_DELAY_TIME) return;
        restartQueueTimer = 0;
        if (NeedsZombieOperatorToStartCraft()) {
            RemoveUnavailableExtensionCraftsFromQueue();
        } else {
            TryContinueFromQueue(false);
        }
        return;
    }

    if (current && current->IsStarted()) {
        if (current->ProgressTicks() < current->TotalProgressTicks()) {
            currentAutoCraftTickTime += deltaTime;
            const float tick = TickDuration();
            if (currentAutoCraftTickTime >= tick) {
                const int missing = current->TotalProgressTicks() - current->ProgressTicks();
                const int ticks = Math::Min(Math::FloorToInt(currentAutoCraftTickTime / tick), missing);
                currentAutoCraftTickTime = std::fmod(currentAutoCraftTickTime, tick);
                if (IsGardenGrowing(current)) {
                    UpdateGardenGrowingCraft(ticks, current);
                } else {
                    current->Update(ticks);
                }
                RaiseProgressChanged();
            }
        }
        TrySetPreFinishState();
        return;
    }
    if (status == CraftComponentStatus::Started && IsServicedByZombieOperator()) {
        SetStatus(CraftComponentStatus::QueueDelayed);
    }
}

int CraftComponent::GardenCellsPerTick(const Ref<CraftElementBase>& element) const {
    const Ref<CraftParamsData> params = element->ParamsData();
    const int lock = params->MasteryLock();
    const int value = params->MasteryValue();
    if (value < lock) {
        const float chance = 100.0f / static_cast<float>(lock) * static_cast<float>(value);
        return chance >= static_cast<float>(Random::Range(1, 100)) ? 1 : 0;
    }
    if (lock == 0) return 0;
    const int cap = ConstDef::Get("max_cells_per_one_hit")->IntValue();
    return Math::Min(Math::Clamp(value / lock, 0, cap), GARDEN_MAX_PROGRESS_TICKS);
}

void CraftComponent::UpdateGardenGrowingCraft(int ticks, const Ref<CraftElementBase>& element) {
    for (int i = 0; i < ticks && !HasFullProgress(element); ++i) {
        const int missing = element->TotalProgressTicks() - element->ProgressTicks();
        element->Update(Math::Min(GardenCellsPerTick(element), missing));
    }
}

void CraftComponent::UpdateManual(int deltaTicks) {
    if (IsWorkPausedByMove()) return;
    if (status == CraftComponentStatus::FinishDelayed || status == CraftComponentStatus::WaitingForWorkerPickUp ||
        status == CraftComponentStatus::WaitingForOutputDrop) {
        return;
    }
    if (status == CraftComponentStatus::QueueDelayed || status == CraftComponentStatus::ReadyToStartCraft) {
        TryContinueFromQueue(false);
        return;
    }
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current || !current->IsStarted()) return;

    const int missing = current->TotalProgressTicks() - current->ProgressTicks();
    if (missing > 0) current->Update(Math::Min(deltaTicks, missing));
    TrySetPreFinishState();
    RaiseProgressChanged();
}

void CraftComponent::AddPreFinishHold() {
    finishHeldTimer = 0;
    ++preFinishHoldCount;
}

void CraftComponent::ReleasePreFinishHold() {
    if (preFinishHoldCount == 0) return;
    if (--preFinishHoldCount > 0) return;
    if (hasPreFinishUpdate) finishHeldTimer = FINISH_HELD_TIME;
    OnPreFinishHoldReleased();
}

void CraftComponent::PreFinishUpdate(float deltaTime) {
    if (IsWorkPausedByMove() || preFinishHoldCount > 0) return;
    finishHeldTimer += deltaTime;
    if (finishHeldTimer < FINISH_HELD_TIME) return;

    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) {
        hasPreFinishUpdate = false;
        return;
    }
    const Ref<ICraftable> host = Craftable();
    current->BindCraftable(host);
    hasPreFinishUpdate = false;
    current->SetIsPreFinishUpdated(true);
    current->UpdateActualOutputBeforeFinish();

    if (IsGardenGrowing(current)) {
        Finish();
        return;
    }
    if (ZombieWorkerOf(host)) {
        RouteZombieResult(current);
        return;
    }

    const Ref<CraftDefBase> definition = current->Def();
    if (definition->isAuto && !definition->isHidden && !definition->autoFinishAutoCraft) {
        SetStatus(CraftComponentStatus::ReadyToFinishAutoCraft);
    } else if (current->CanFinishCraft(host) == CraftStatus::OK) {
        Finish();
        return;
    } else {
        SetStatus(CraftComponentStatus::FinishDelayed);
    }
    current->SetPrevCraftComponentStatus(status);
}

void CraftComponent::RouteZombieResult(const Ref<CraftElementBase>& element) {
    const Ref<ICraftable> host = Craftable();
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host);
    switch (zombie->GetZombieType()) {
        case ZombieType::Crafter: {
            const bool madeDrop = HandleOutput(element);
            host->OnCraftEnd(element);
            SetStatus(CraftComponentStatus::WaitingForWorkerPickUp);
            element->SetPrevCraftComponentStatus(status);
            if (madeDrop && !HasPickupOrderFor(zombie)) zombie->CrafterFinishAndContinueAfterBigItemDropped();
            return;
        }
        case ZombieType::ConveyorCrafter:
            HandleOutputConveyor(element);
            if (element->CaBeFinished()) host->OnCraftEnd(element);
            element->SetPrevCraftComponentStatus(CraftComponentStatus::WaitingForOutputDrop);
            SetStatus(CraftComponentStatus::WaitingForOutputDrop);
            return;
        case ZombieType::Gardener:
        case ZombieType::Quarryman: Finish(); return;
        default: return;
    }
}

// Finish and output

void CraftComponent::Finish() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) throw NullReferenceException("CraftComponent::Finish without a current craft");
    current->UpdateCountOnFinish();
    currentAutoCraftTickTime = 0;
    zombieSubTicks = 0;

    const Ref<ICraftable> host = Craftable();
    try {
        FinishProtected(current);
    } catch (const std::exception& error) {
        Log::Error("CraftComponent at object[{}]: exception while finishing craft [{}]\n{}",
                   host ? host->CraftableObjectId() : std::string(), current->CraftId(), error.what());
    }

    UpdateQueue();
    if (craftElementsQueue.IsEmpty()) {
        SetStatus(CraftComponentStatus::Finished);
    } else {
        TryContinueFromQueue(false);
    }
}

void CraftComponent::FinishProtected(const Ref<CraftElementBase>& element) {
    element->Finish();
    const bool outputHandedOut =
        status == CraftComponentStatus::WaitingForWorkerPickUp || status == CraftComponentStatus::WaitingForOutputDrop;
    if (!outputHandedOut) {
        HandleOutput(element);
        if (IsDestroyCraft(element)) RefundInputsOfQueuedCrafts();
        if (const Ref<ICraftable> host = Craftable()) host->OnCraftEnd(element);
    }
    OnCraftFinish();
}

// A demolition leaves nothing to craft in: the ingredients already taken for the crafts behind it come back.
void CraftComponent::RefundInputsOfQueuedCrafts() {
    const Ref<ICraftable> host = Craftable();
    const Ref<WgoData> station = Station();
    for (int i = 1; i < craftElementsQueue.Count(); ++i) {
        const Ref<CraftElementBase> queued = craftElementsQueue[i];
        if (queued->IsStarted() || queued->CraftInput().IsEmpty()) continue;
        for (const Ref<NeedItemData>& need : queued->Requirements()) {
            const Ref<ItemDef> itemDef = need->IsGroup() ? nullptr : need->GetItemDef();
            if (itemDef && itemDef->isFuel) continue;
            host->MakeDrop(New<Item>(need->id, need->GetCount(station)));
        }
    }
}

bool CraftComponent::HandleOutput(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element->ParamsData();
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
    if (IsAutomatic(element) && (hasRealCraftInventory || collected)) {
        if (servicedByZombie) {
            for (int i = outputs.Count() - 1; i >= 0; --i) {
                if (!IsTownBox(outputs[i])) continue;
                host->MakeDrop(outputs[i]);
                outputs.RemoveAt(i);
            }
        }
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
    if (CurrentCraftElement()) Finish();
}

void CraftComponent::ProcessInstantCraft(Ref<ICraftable> craftable, Ref<CraftElementBase> element) {
    element->BindCraftable(craftable);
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
    current->SetCraftStatus(current->CheckWorkerDependentValues(worker, deltaTime, false, false));
}

void CraftComponent::Cancel() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) return;
    const Ref<CraftDef> craft = As<CraftDef>(current->Def());
    if (craft && craft->replaceWgoId == "0") return;

    const Ref<ICraftable> host = Craftable();
    for (const Ref<Item>& item : current->CraftInput()) host->MakeDrop(item);
    current->Cancel();
    host->OnCraftCancel(current);
    SetStatus(CraftComponentStatus::Canceled);
}

void CraftComponent::Clear() {
    if (const Ref<CraftElementBase> current = CurrentCraftElement()) current->Cancel();
    craftElementsQueue.Clear();
    // A pre-finish step left armed would finish the next craft at once, or keep the station shut.
    ClearPreFinishUpdate();
    UpdateQueue();
}

// Crafts that take the object down

void CraftComponent::AddDestroyCraft(Ref<CraftElementBase> craftElement) {
    const Ref<ICraftable> host = Craftable();
    if (const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host)) {
        if (const Ref<WgoData> station = zombie->AttachedWgoData()) station->MakeDrop(zombie->zombieItem);
        zombie->UnAttachFromWgoData(false);
        MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStore(zombie);
    }
    AddToQueue(std::move(craftElement), true);
    TryContinueFromQueue(false);

    const Ref<CraftSystemData> registry = Registry();
    if (registry && host && host->GetCraftableType() == CraftableType::ConveyorWorkbench)
        registry->AddCraftObject(this);
    OnStatusChanged(status);
}

void CraftComponent::RemoveDestroyCraft() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!IsDestroyCraft(current)) return;

    isRemovingDestroyCraft = true;
    const ScopeGuard done([this] { isRemovingDestroyCraft = false; });
    const Ref<ICraftable> host = Craftable();
    const Ref<CraftSystemData> registry = Registry();
    if (registry && host && host->GetCraftableType() == CraftableType::ConveyorWorkbench) {
        registry->RemoveCraftObject(this);
    }

    RemoveFromQueue(current, true);
    TryContinueFromQueue(false);
    const Ref<CraftElementBase> resumed = CurrentCraftElement();
    if (resumed && resumed->IsPreFinishUpdated()) {
        finishHeldTimer = FINISH_HELD_TIME;
        SetStatus(resumed->PrevCraftComponentStatus());
    }
    OnStatusChanged(status);
}

// Kitchen batches

bool CraftComponent::IsKitchenBatch(const Ref<CraftElementBase>& element) const {
    const Ref<WgoData> station = Station();
    if (!IsKitchenOven(station) || ZombieWorkerOf(Craftable())) return false;
    const Ref<CraftDef> craft = element ? As<CraftDef>(element->Def()) : nullptr;
    return craft && craft->isAuto && !craft->isHidden && !craft->isOneTimeCraft && !craft->isObjDestroyCraft &&
           !craft->isFuelCraft && !craft->hasDurabilityUseItem && craft->replaceWgoId.empty() &&
           craft->needItemsFromWgo.IsEmpty() && !craft->addItemsToWgoOnStart->HasOutputItems();
}

bool CraftComponent::CanCancelKitchenBatch(const Ref<CraftElementBase>& element) const {
    const bool running = status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
    return element && element == CurrentCraftElement() && element->IsStarted() && running && !IsWorkPausedByMove() &&
           IsKitchenBatch(element);
}

bool CraftComponent::TryCancelKitchenBatch(Ref<CraftElementBase> element) {
    if (!CanCancelKitchenBatch(element)) return false;

    element->Cancel();
    craftElementsQueue.Remove(element);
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
        if (item->Count() > 0 && !(definition && definition->isFuel)) host->MakeDrop(item);
    }
    element->ClearCraftInput();
    host->OnCraftCancel(element);
    if (!craftElementsQueue.IsEmpty()) SetStatus(CraftComponentStatus::QueueDelayed);
    return true;
}

bool CraftComponent::TryResumeKitchenFinish() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (status != CraftComponentStatus::FinishDelayed || !current || !current->IsStarted()) return false;
    if (!HasFullProgress(current) || !IsKitchenBatch(current)) return false;
    if (current->CanFinishCraft(Craftable()) != CraftStatus::OK) return false;
    Finish();
    return true;
}

// Repairs after loading

CraftComponentStatus CraftComponent::InferStatusAfterMoveCraftRemoval() const {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    const Ref<CraftElementBase> started = craftElementsQueue.Find(
        [&](const Ref<CraftElementBase>& element) { return element != current && element->IsStarted(); });
    if (started) {
        const CraftComponentStatus previous = started->PrevCraftComponentStatus();
        const bool keepsPrevious = started->IsPreFinishUpdated() && static_cast<int>(previous) > 1;
        return keepsPrevious ? previous : CraftComponentStatus::Started;
    }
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
    curCraftQueueIdx = index;
    const CraftComponentStatus inferred = InferStatusAfterMoveCraftRemoval();
    craftElementsQueue.RemoveAt(index);

    const int startedIndex =
        craftElementsQueue.FindIndex([](const Ref<CraftElementBase>& element) { return element->IsStarted(); });
    if (startedIndex >= 0) {
        const Ref<CraftElementBase> started = craftElementsQueue.TakeAt(startedIndex);
        craftElementsQueue.Insert(0, started);
        curCraftQueueIdx = 0;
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
    OnCraftRemovedFromQueue(moveCraft);
    OnCurCraftIndexUpdate();
}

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
    if (current->IsStarted() || !current->IsFinished() || current->Count() >= 1) return false;
    craftElementsQueue.Remove(current);
    OnCraftRemovedFromQueue(current);
    UpdateQueue();
    if (!craftElementsQueue.IsEmpty()) SetStatus(CraftComponentStatus::QueueDelayed);
    return true;
}

void CraftComponent::ClearPreFinishUpdate() {
    hasPreFinishUpdate = false;
    finishHeldTimer = 0;
}

bool CraftComponent::TryClearStalePreFinishUpdate() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    const bool stillRunning = current && current->IsStarted() && HasFullProgress(current);
    if (!hasPreFinishUpdate || stillRunning) return false;
    ClearPreFinishUpdate();
    return true;
}

}  // namespace hollowmere
