#pragma once

#include "game/rendering/meshes/ColliderTriggerComponentBase.h"

namespace engine {
class Animator;
}

namespace hollowmere {

// Sets an animator trigger when the gate of chance and delay lets it.
class AnimationColliderTriggerData : public ColliderTriggerDataBase {
public:
    std::string trigger;

    Ref<Animator> GetAnimator() const;
    void SetAnimator(const Ref<Animator>& value);
    // The names that a trigger may be chosen from.
    static const List<std::string>& Triggers() { return triggerNamesArray; }
    static void PublishTriggers(List<std::string> names) { triggerNamesArray = std::move(names); }

    bool IsSetupCompleted() const override;
    void TriggerSetAction() override;
    void TriggerResetAction() override;

private:
    REFLECTED(AnimationColliderTriggerData);

    static inline List<std::string> triggerNamesArray;
    Weak<Animator> animator;
};

// A trigger area that sets one animator trigger when something walks in and another when it walks out.
class AnimationColliderTriggerComponent : public ColliderTriggerComponentBase {
public:
    // For the editing tools: gathers the animator's names; needs the animator.
    void OnCustomInspectorGUI();

protected:
    void OnCreate() override;

private:
    REFLECTED(AnimationColliderTriggerComponent);

    Weak<Animator> animator;
    Ref<AnimationColliderTriggerData> onEnter;
    Ref<AnimationColliderTriggerData> onExit;
    List<std::string> stateNames;
    List<std::string> triggerNames;
    List<std::string> paramNames;
};

}  // namespace hollowmere
