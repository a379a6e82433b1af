#pragma once

#include "game/Prelude.h"
#include "game/foundation/Direction.h"

namespace hollowmere {

class AnimationComponentBase;
class CraftComponent;
class CraftElementBase;
class IWorkActivity;
class Item;
enum class ItemType;

// Checks and applies each use of the tool in the player's hand. Every tool is driven by its animation: a use takes
// effect at an event inside the swing, and a stopped work waits for the swing under way to end.
class ToolComponent : public Object {
public:
    enum class ToolUseStatus {
        None,
        OK,
        NotEnoughEnergy,
        NotEnoughInsanity,
        NotEnoughDurability,
        NeedAppropriateToolType,
        CantUseTool,
        NotEnoughMastery
    };

    Event<> OnInteractionStop;

    void Construct(const Ref<AnimationComponentBase>& animation) { this->animation = animation; }

    bool TryStartInteraction(Ref<IWorkActivity> actor, Ref<Item> toolItem, Direction direction);
    void TryUpdateToolInUse(const Ref<Item>& toolItem);
    void UpdateInteraction();
    void StopInteraction();
    void OnUseToolActionAnimationEvent();

    ToolUseStatus UseStatus() const { return toolUseStatus; }
    Ref<Item> ToolInUse() const { return toolInUse; }
    Ref<IWorkActivity> ToolActor() const { return toolActor; }
    bool IsControlTakenByAnimation() const { return isControlTakenByAnimation; }
    bool IsActionActive() const { return isActionActive; }
    // How many uses of a tool have taken effect since the game began; it only grows.
    int AppliedActions() const { return appliedActions; }

private:
    bool CanProceedWork(const Ref<Item>& tool);
    void CacheSpendRates(const Ref<Item>& tool);
    void ApplyOneAction();
    void WatchCraftStarts();
    void StopWatchingCraftStarts();
    void HandleCraftStarted(Ref<CraftElementBase> element);
    void HandleLoopStarted(ItemType itemType);
    void HandleLoopFinished(ItemType itemType);
    void StopWhenLoopFinishes(ItemType itemType);
    void Reset();

    ToolUseStatus toolUseStatus = ToolUseStatus::None;
    Ref<Item> toolInUse;
    Weak<AnimationComponentBase> animation;
    Ref<IWorkActivity> toolActor;
    float energySpendRate = 0;
    float insanitySpendRate = 0;
    Ref<CraftComponent> subscribedCraftComponent;
    bool isAnimationDrivenAction = false;
    bool isControlTakenByAnimation = false;
    bool isActionActive = false;
    bool isStopPending = false;  // waits for the swing under way
    int appliedActions = 0;
};

}  // namespace hollowmere
