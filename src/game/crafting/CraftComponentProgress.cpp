/*
 * Moves the running craft forward and takes it through its end. Update works by elapsed time and
 * UpdateManual by ticks handed in; either raises the pre-finish flag once progress is full.
 * PreFinishUpdate then waits for open holds and the held time before it finishes the craft, parks
 * it in a waiting status or hands the result to the zombie's kind of work. Update also retries a
 * waiting queue on a timer. A move of the station pauses all three updates.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftComponentHelpers.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/Orders.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using CraftComponentHelpers::HasCurrentCrafterOrder;
using CraftComponentHelpers::HasFullProgress;
using CraftComponentHelpers::IsAutomatic;
using CraftComponentHelpers::ZombieWorkerOf;

namespace {

bool IsGardenGrowing(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element->ParamsData();
    return params && params->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
}

bool HasPickupOrderFor(const Ref<ZombieWgoData>& zombie) {
    const Ref<WorldZoneData> zone = zombie->GetWorldZoneData();
    return zone && !zone->FindOrdersByTarget(zombie->UniqueId(), &typeid(PickupOrder)).IsEmpty();
}

}  // namespace

// Progress

void CraftComponent::RaiseProgressChanged() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    if (current) OnCraftCurProgressNormalizedChanged(current->ProgressTimeNormalized());
}

void CraftComponent::TrySetPreFinishState() {
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // The flag check matters because this is called again while the craft is full: without it the
    // timer would go back to 0 each time and the held time might not run out.
    if (!current || hasPreFinishUpdate || !HasFullProgress(current)) return;
    finishHeldTimer = 0;
    hasPreFinishUpdate = true;
}

void CraftComponent::Update(float deltaTime) {
    if (IsWorkPausedByMove()) return;
    // In these statuses the pre-finish step has already run. Going on would raise its flag again
    // for the same full craft.
    if (status == CraftComponentStatus::FinishDelayed || status == CraftComponentStatus::ReadyToFinishAutoCraft ||
        status == CraftComponentStatus::WaitingForWorkerPickUp) {
        return;
    }
    const Ref<CraftElementBase> current = CurrentCraftElement();
    // An automatic craft stands still, and so does the restart timer, while the attached zombie
    // has a current order.
    if (IsAutomatic(current) && HasCurrentCrafterOrder(Craftable())) return;

    if (status == CraftComponentStatus::ReadyToStartCraft || status == CraftComponentStatus::QueueDelayed) {
        restartQueueTimer += deltaTime;
        if (restartQueueTimer < RESTART_CRAFT_FROM_QUEUE_DELAY_TIME) return;
        restartQueueTimer = 0;
        // Without its zombie operator an unforced start would be refused anyway, so this just
        // clears out crafts the extensions no longer allow.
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
                // Whole ticks are used up and the rest is carried over: with a tick of 2 and 5
                // gathered, 2 ticks are applied and 1 stays. If just 1 tick is missing, 1 is
                // applied and the surplus tick is lost.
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
        // Stands outside the progress check so that a craft which is already full also gets its
        // finish.
        TrySetPreFinishState();
        return;
    }
    // Started without a started craft would leave the station idle; QueueDelayed lets the timer
    // above try the queue again.
    if (status == CraftComponentStatus::Started && IsServicedByZombieOperator()) {
        SetStatus(CraftComponentStatus::QueueDelayed);
    }
}

// Gives the progress of one garden tick. Below the lock it is a chance: value 3 with lock 4 makes
// 75, and a roll up to 75 yields one cell. From the lock on it is the whole quotient: value 11
// with lock 4 gives 2, held down by the balance cap and GARDEN_MAX_PROGRESS_TICKS. The element
// must have params, which IsGardenGrowing has checked on the way here.
int CraftComponent::GardenCellsPerTick(const Ref<CraftElementBase>& element) const {
    const Ref<CraftParamsData> params = element->ParamsData();
    const int lock = params->MasteryLock();
    const int value = params->MasteryValue();
    if (value < lock) {
        const float chance = 100.0f / static_cast<float>(lock) * static_cast<float>(value);
        return chance >= static_cast<float>(Random::Range(1, 100)) ? 1 : 0;
    }
    // Keeps the division below from a zero divisor.
    if (lock == 0) return 0;
    const int cap = ConstDef::Get("max_cells_per_one_hit")->IntValue();
    return Math::Min(Math::Clamp(value / lock, 0, cap), GARDEN_MAX_PROGRESS_TICKS);
}

void CraftComponent::UpdateGardenGrowingCraft(int ticks, const Ref<CraftElementBase>& element) {
    // Each tick gets its own roll, and the loop ends early once the craft is full.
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
        // Work done on a waiting queue goes into trying to start a craft; the ticks themselves are
        // not applied.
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

// Holds are counted, so several holders can delay one finish. With two open, the first release
// changes nothing and the second lets the finish go on.
void CraftComponent::AddPreFinishHold() {
    finishHeldTimer = 0;
    ++preFinishHoldCount;
}

void CraftComponent::ReleasePreFinishHold() {
    // A release without a hold is ignored, so the count cannot fall below 0.
    if (preFinishHoldCount == 0) return;
    if (--preFinishHoldCount > 0) return;
    // The timer is set to its end, so the finish does not wait the held time again after the last
    // hold.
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
    // Cleared before the outcome is chosen, so the step runs once. The mark on the element stays
    // and tells later code that its output was already worked out.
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
    // A visible automatic craft that does not finish by itself waits in ReadyToFinishAutoCraft.
    // Others finish now if the host allows it, or else wait in FinishDelayed.
    if (definition->isAuto && !definition->isHidden && !definition->autoFinishAutoCraft) {
        SetStatus(CraftComponentStatus::ReadyToFinishAutoCraft);
    } else if (current->CanFinishCraft(host) == CraftStatus::OK) {
        Finish();
        return;
    } else {
        SetStatus(CraftComponentStatus::FinishDelayed);
    }
    // Recorded so that the craft can return to this status after a load or after a destroy craft
    // is called off.
    current->SetPrevCraftComponentStatus(status);
}

// Expects a host with a zombie attached, as PreFinishUpdate has checked.
void CraftComponent::RouteZombieResult(const Ref<CraftElementBase>& element) {
    const Ref<ICraftable> host = Craftable();
    const Ref<ZombieWgoData> zombie = ZombieWorkerOf(host);
    switch (zombie->GetZombieType()) {
        case ZombieType::Crafter: {
            const bool madeDrop = HandleOutput(element);
            host->OnCraftEnd(element);
            SetStatus(CraftComponentStatus::WaitingForWorkerPickUp);
            // Reads the status field, so it has to follow SetStatus.
            element->SetPrevCraftComponentStatus(status);
            // A drop without a pick-up order for this zombie gives it nothing to fetch, so it is
            // told to go on directly.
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

}  // namespace hollowmere
