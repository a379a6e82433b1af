/*
 * Answers what the rest of the crafting code asks of a queue: which element is current, whether
 * time or a worker drives it, whether work is paused, which crafts the station offers and whether
 * one may start. The answers are worked out on each call from the queue, its index, the status and
 * the host. A start check goes through the definition, the attached extensions, the worker and
 * then the element's own requirements, and the first failure is the answer. The craft lists narrow
 * in the same way, from the balance to what knowledge leaves visible to what is unlocked.
 */
#include "game/crafting/CraftComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponentHelpers.h"
#include "game/crafting/CraftDefExtensions.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftQueueWatcher.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/items/MultiInventory.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using CraftComponentHelpers::IsAutomatic;
using CraftComponentHelpers::IsDestroyCraft;
using CraftComponentHelpers::Knowledge;
using CraftComponentHelpers::ZombieWorkerOf;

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

// Queries

Ref<CraftElementBase> CraftComponent::CurrentCraftElement() const {
    // The index starts at -1 and can point past a queue that has shrunk, so both ends are checked.
    // With two elements, only 0 and 1 give one.
    if (curCraftQueueIdx < 0 || curCraftQueueIdx >= craftElementsQueue.Count()) return {};
    return craftElementsQueue[curCraftQueueIdx];
}

// The host is held weakly, so the answer is empty once the host is gone.
Ref<ICraftable> CraftComponent::Craftable() const { return craftableObject; }

Ref<WgoData> CraftComponent::Station() const { return stationRecord; }

void CraftComponent::NotifyQueueWatcher() const {
    if (queueWatcher) queueWatcher->OnWatchedCraftQueueChanged();
}

void CraftComponent::SetZombieSubTicks(int value) {
    zombieSubTicks = value;
    OnZombieSubTicksChanged(value);
}

bool CraftComponent::IsStarted() const {
    // FinishDelayed still counts as running, so a craft whose finish is put off isn't taken for an
    // idle one.
    return status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
}

bool CraftComponent::IsAutoCraftable() const { return IsAutomatic(CurrentCraftElement()); }

float CraftComponent::TickDuration() const {
    // A duration of zero or less falls back to the default, which also keeps the division in
    // AutoCraftTickProgressNormalized away from zero.
    return autoCraftTickDuration <= 0 ? DEFAULT_AUTO_CRAFT_TICK_DURATION : autoCraftTickDuration;
}

float CraftComponent::AutoCraftTickProgressNormalized() const {
    // With a duration of 5, a tick time of 2 gives 0.4, and a tick time of 6 is held at 1.
    return Math::Clamp(currentAutoCraftTickTime / TickDuration(), 0.0f, 1.0f);
}

bool CraftComponent::IsServicedByZombieOperator() const {
    // A host with a zombie worker of its own doesn't count as serviced by an operator.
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
    // Without a zombie a moving station is paused; with one, the zombie itself says whether it
    // works on during the move.
    return !(zombie && zombie->WorksWhileHostMoves());
}

bool CraftComponent::ShouldRegisterInCraftSystem() const {
    const Ref<ICraftable> host = Craftable();
    if (craftElementsQueue.IsEmpty() || !host) return false;
    // An ordinary craft on a conveyor workbench stays out of the craft system; only a current
    // craft that destroys the bench brings it in.
    return host->GetCraftableType() != CraftableType::ConveyorWorkbench || IsDestroyingCraftActive();
}

bool CraftComponent::IsDestroyingCraftActive() const { return IsDestroyCraft(CurrentCraftElement()); }

bool CraftComponent::IsBlockingTechActive() const { return IsDestroyingCraftActive() || IsMoving(); }

bool CraftComponent::IsCraftHiddenByKnowledge(const Ref<CraftDefBase>& craftDef) {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    // Without a knowledge system nothing is hidden, yet AvailableCrafts then still holds back the
    // crafts that need unlocking.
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
        // A definition of another kind than CraftDef has no unlock flag to read and passes as
        // unlocked.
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
    // A host that isn't a world object has no station and so no extensions to compare, and the
    // craft is allowed.
    if (!station || craftDef->extensionNeedId.empty()) return true;

    const List<std::string>& listed = station->Definition()->attachedWorkbenchExtensionIds;
    for (const SGuid& extensionId : station->AttachedWorkbenchExtensions()) {
        const Ref<WgoData> extension = WgoDataHelpers::FindWgo(extensionId);
        // The id the craft names must also be on the list in the station's definition; being
        // attached is not enough.
        if (extension && listed.Contains(extension->id) && extension->id == craftDef->extensionNeedId) return true;
    }
    return false;
}

CraftStatus CraftComponent::GetStartCraftStatus(const Ref<CraftElementBase>& element,
                                                const Ref<MultiInventory>& multiInventory) {
    // A craft id that names no definition, such as a mix no formula makes, cannot start.
    if (!element->Def()) {
        Log::Warning("#craft# No definition for craft [{0}], it can't start", element->CraftId());
        return CraftStatus::Other;
    }
    if (!IsCraftAllowedByAttachedExtensions(element)) return CraftStatus::NoExtension;

    const Ref<ICraftable> host = Craftable();
    const Ref<CraftParamsData> params = element->ParamsData();
    // A worker named in the params comes before the one attached to the host, which lets
    // GetStartCraftStatusFor try another starter.
    Ref<IWorker> worker = params ? params->WorkerForParams() : nullptr;
    if (!worker) worker = host->CraftableAttachedWorker();

    const CraftStatus workerStatus = element->CheckWorkerDependentValues(worker, 1.0f, true, true);
    // For an element that has already started, the worker check is the whole answer, and its start
    // requirements are not asked for again.
    if (workerStatus != CraftStatus::OK || element->IsStarted()) return workerStatus;
    return element->CanStartCraft(host, multiInventory);
}

CraftStatus CraftComponent::GetStartCraftStatusFor(const Ref<IWorker>& starter,
                                                   const Ref<MultiInventory>& multiInventory) {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (!current) return CraftStatus::Other;
    const Ref<CraftParamsData> params = current->ParamsData();
    // A started craft keeps the worker it has, and without params there is nowhere to set another,
    // so both take the plain check.
    if (current->IsStarted() || !params) return GetStartCraftStatus(current, multiInventory);

    const SGuid previousWorker = params->craftWorkerId;
    params->SetWorkerOverride(starter);
    // The former id comes back on each way out of the method, so asking about a starter doesn't
    // leave the craft assigned to it.
    const ScopeGuard restore([&] { params->craftWorkerId = previousWorker; });
    return GetStartCraftStatus(current, multiInventory);
}

}  // namespace hollowmere
