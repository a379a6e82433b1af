/*
 * Runs one tool against one work activity, from the first check to the clean-up. A start
 * subscribes to the animation's loop events, caches what a use costs and checks the activity's
 * conditions; afterwards the checks repeat on UpdateInteraction, while the costs are charged only
 * at the animation's use event. Every ending goes through StopInteraction, which either resets at
 * once or waits for a loop to finish. The cached costs are shared by the checks and the charge, so
 * they must be refreshed before a check whenever the tool changes.
 */
#include "game/player/work/ToolComponent.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/IWorkActivity.h"
#include "game/definitions/ItemDef.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/work/PlayerCraftActivity.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace hollowmere {
namespace {

// A tool's animation state is the number of its type moved up by this much: the axe's is ToolAxe.
constexpr int TOOL_ANIMATION_STATE_OFFSET = 19;

AnimationState ToolAnimationState(const Ref<Item>& tool) {
    return static_cast<AnimationState>(static_cast<int>(tool->Definition()->type) + TOOL_ANIMATION_STATE_OFFSET);
}

}  // namespace

// The handlers and the actor are set before the checks, because a refused start also ends in
// StopInteraction, whose Reset undoes them and raises OnInteractionStop. Construct must have
// supplied the animation by now.
bool ToolComponent::TryStartInteraction(Ref<IWorkActivity> actor, Ref<Item> toolItem, Direction direction) {
    animation->OnToolLoopStarted.Add(this, &ToolComponent::HandleLoopStarted);
    animation->OnToolLoopFinished.Add(this, &ToolComponent::HandleLoopFinished);
    toolActor = actor;
    WatchCraftStarts();
    CacheSpendRates(toolItem);
    if (!CanProceedWork(toolItem)) {
        StopInteraction();
        return false;
    }
    isAnimationDrivenAction = toolItem->Definition()->IsAnimationDrivenTool();
    toolInUse = toolItem;
    isActionActive = true;
    animation->SetState(ToolAnimationState(toolItem));
    animation->SetDirection(direction);
    return true;
}

void ToolComponent::CacheSpendRates(const Ref<Item>& tool) {
    energySpendRate = toolActor->GetEnergyCostPerTick(tool);
    insanitySpendRate = toolActor->GetInsanityCostPerTick(tool);
}

// Stops at the first check that fails and keeps its reason.
bool ToolComponent::CanProceedWork(const Ref<Item>& tool) {
    // The order decides which reason is kept: with too little energy and too little durability,
    // the status is NotEnoughEnergy.
    if (!toolActor->CanUseTool(tool)) {
        toolUseStatus = ToolUseStatus::CantUseTool;
    } else if (!toolActor->IsEnoughMastery()) {
        toolUseStatus = ToolUseStatus::NotEnoughMastery;
    } else if (!toolActor->IsEnoughEnergy(tool, energySpendRate)) {
        toolUseStatus = ToolUseStatus::NotEnoughEnergy;
    } else if (!toolActor->CanChangeInsanity(tool, insanitySpendRate)) {
        toolUseStatus = ToolUseStatus::NotEnoughInsanity;
    } else if (!toolActor->IsEnoughDurability(tool)) {
        toolUseStatus = ToolUseStatus::NotEnoughDurability;
    } else {
        toolUseStatus = ToolUseStatus::OK;
    }
    return toolUseStatus == ToolUseStatus::OK;
}

// Swaps the tool without ending the work: the actor and the subscriptions stay. The same tool
// returns early, so its animation state is not set again.
void ToolComponent::TryUpdateToolInUse(const Ref<Item>& toolItem) {
    if (!isActionActive || toolItem == toolInUse) return;
    CacheSpendRates(toolItem);
    if (!CanProceedWork(toolItem)) {
        StopInteraction();
        return;
    }
    toolInUse = toolItem;
    animation->SetState(ToolAnimationState(toolItem));
}

// The checks run every physics step; the uses themselves come from the animation.
void ToolComponent::UpdateInteraction() {
    if (isActionActive && !CanProceedWork(toolInUse)) StopInteraction();
}

// A pending stop leaves isActionActive true, so the swing under way still has its effect; an event
// that comes after Reset is ignored.
void ToolComponent::OnUseToolActionAnimationEvent() {
    if (isActionActive) ApplyOneAction();
}

void ToolComponent::ApplyOneAction() {
    ++appliedActions;
    const Ref<Item> tool = toolInUse;
    toolActor->ConsumeEnergy(tool, energySpendRate);
    toolActor->ChangeInsanity(tool, insanitySpendRate);
    toolActor->UseTool(tool, 1);
    // A tool without the durability property does not wear. With durability 10 and a decrease of
    // 2, SetDurability receives 8.
    if (const auto wear = tool->GetProperty<DurabilitySerializedItemProperty>())
        wear->SetDurability(wear->Durability() - tool->Definition()->durDecreaseOnUse);
}

void ToolComponent::StopInteraction() {
    // The checks can ask for a stop again while one is pending; returning here keeps
    // StopWhenLoopFinishes from being subscribed twice.
    if (isStopPending) return;
    if (isControlTakenByAnimation && animation) {
        isStopPending = true;
        animation->OnToolLoopFinished.Add(this, &ToolComponent::StopWhenLoopFinishes);
        return;
    }
    Reset();
}

void ToolComponent::StopWhenLoopFinishes(ItemType) {
    if (isStopPending) Reset();
}

// The event comes last, so its listeners find the work already cleared. toolUseStatus is left as
// it was and still tells the result of the last check.
void ToolComponent::Reset() {
    if (animation) {
        animation->OnToolLoopStarted.Remove(this, &ToolComponent::HandleLoopStarted);
        animation->OnToolLoopFinished.Remove(this, &ToolComponent::HandleLoopFinished);
        animation->OnToolLoopFinished.Remove(this, &ToolComponent::StopWhenLoopFinishes);
        animation->SetState(AnimationState::Idle);
    }
    isActionActive = false;
    isStopPending = false;
    isControlTakenByAnimation = false;
    toolInUse = {};
    energySpendRate = 0;
    insanitySpendRate = 0;
    StopWatchingCraftStarts();
    toolActor = {};
    OnInteractionStop();
}

void ToolComponent::HandleLoopStarted(ItemType) {
    if (isAnimationDrivenAction) isControlTakenByAnimation = true;
}

void ToolComponent::HandleLoopFinished(ItemType) {
    if (isAnimationDrivenAction) isControlTakenByAnimation = false;
}

// A craft that starts on the station may cost otherwise than the one before.
void ToolComponent::WatchCraftStarts() {
    // Only a craft activity has starts to watch. The component is remembered by itself, so that
    // the handler can be removed from the same one later.
    const Ref<PlayerCraftActivity> craft = As<PlayerCraftActivity>(toolActor);
    if (!craft) return;
    subscribedCraftComponent = craft->GetCraftComponent();
    if (subscribedCraftComponent)
        subscribedCraftComponent->OnCraftStarted.Add(this, &ToolComponent::HandleCraftStarted);
}

void ToolComponent::StopWatchingCraftStarts() {
    if (subscribedCraftComponent)
        subscribedCraftComponent->OnCraftStarted.Remove(this, &ToolComponent::HandleCraftStarted);
    subscribedCraftComponent = {};
}

void ToolComponent::HandleCraftStarted(Ref<CraftElementBase>) {
    if (!isActionActive || !toolInUse || !toolActor) return;
    // Without a current element the old costs stay, unless the queue is merely delayed: then they
    // are read anew.
    const bool idle = !subscribedCraftComponent->CurrentCraftElement() &&
                      subscribedCraftComponent->Status() != CraftComponentStatus::QueueDelayed;
    if (!idle) CacheSpendRates(toolInUse);
}

}  // namespace hollowmere
