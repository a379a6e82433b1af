#pragma once

#include "game/world/objects/rules/ConditionalDrawerActionBase.h"

namespace engine {
class SceneObject;
}

namespace hollowmere {

// Shows a child of the part while the condition holds, or while it fails with `invertLogic`.
class SetActiveAction : public ConditionalDrawerActionBase {
public:
    Weak<SceneObject> target;
    bool invertLogic = false;
    bool defaultActiveState = true;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
    void Reset(const Ref<ConditionalDrawerContext>& context) override;
};

// The same for several children, in list order.
class SetActiveManyAction : public ConditionalDrawerActionBase {
public:
    List<Weak<SceneObject>> targets;
    bool invertLogic = false;
    bool defaultActiveState = true;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
    void Reset(const Ref<ConditionalDrawerContext>& context) override;
};

}  // namespace hollowmere
