#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ConditionalDrawerContext;

// The changes after which a rule is evaluated again. A condition reports one value; one with several bits is listed
// under each of them.
enum class ConditionalEventType {
    None = 0,
    GameResChanged = 1 << 0,
    ItemsChanged = 1 << 1,
    CraftProgressChanged = 1 << 2,
    CraftStatusChanged = 1 << 3,
    WorkStateChanged = 1 << 4,
    ConveyorChanged = 1 << 5,
    FightingAgentChanged = 1 << 6,
    BuildingModeChanged = 1 << 7,
    CaretakerStateChanged = 1 << 8,
    DockPointStatusChanged = 1 << 9,
    TakenDockPointChanged = 1 << 10,
    HPChanged = 1 << 11,
    InteractableStateChanged = 1 << 12,
    ConveyorSystemChanged = 1 << 13,
    ParentWorkCondition = 1 << 14,
    ZombieWorkerStateChanged = 1 << 15,
    WorkbenchExtensionChanged = 1 << 16,
    All = -1,
};

// The test of a visual rule.
class IConditionalDrawerCondition {
public:
    virtual ~IConditionalDrawerCondition() = default;

    virtual ConditionalEventType EventType() const = 0;
    virtual bool Evaluate(const Ref<ConditionalDrawerContext>& context) = 0;
    // An invalid condition keeps its rule's actions as they are.
    virtual bool IsValid(const Ref<ConditionalDrawerContext>& context) = 0;
};

}  // namespace hollowmere
