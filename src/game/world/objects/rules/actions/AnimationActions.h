#pragma once

#include "game/world/objects/rules/ConditionalDrawerActionBase.h"

namespace engine {
class Animator;
}

namespace hollowmere {

class AnimationComponent;
class SkinPresetHM2;

enum class AnimationParamType { Integer = 0, Bool = 1 };

// Sets an animator parameter of the part from the condition.
class SetAnimationStateAction : public ConditionalDrawerActionBase {
public:
    Weak<Animator> animator;
    std::string parameterId;
    AnimationParamType parameterType = AnimationParamType::Integer;
    int stateValueOnTrue = 0;   // for Integer
    int stateValueOnFalse = 0;  // for Integer
    bool skipOnConditionNotMet = false;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
    void Reset(const Ref<ConditionalDrawerContext>& context) override;

private:
    // Set, running, with a controller and a parameter to set.
    Ref<Animator> DrivableAnimator() const;
};

// Dresses the part's character in one of two skins.
class SetSkinAction : public ConditionalDrawerActionBase {
public:
    Ref<SkinPresetHM2> skinOnTrue;
    Ref<SkinPresetHM2> skinOnFalse;
    bool isOnTrueDefault = false;

    void Execute(const Ref<ConditionalDrawerContext>& context, bool conditionMet) override;
    void Reset(const Ref<ConditionalDrawerContext>& context) override;

private:
    static Ref<AnimationComponent> FindAnimationComponent(const Ref<ConditionalDrawerContext>& context);
};

}  // namespace hollowmere
