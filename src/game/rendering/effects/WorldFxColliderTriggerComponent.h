#pragma once

#include "game/rendering/meshes/ColliderTriggerComponentBase.h"

namespace hollowmere {

// Plays an effect at the play target when the trigger's chance and delay allow it.
class WorldFxColliderTriggerData : public ColliderTriggerDataBase {
public:
    std::string fxName;
    Vector3 size = Vector3::ONE;

    Ref<Transform> PlayTarget() const { return playTarget.Get(); }
    void SetPlayTarget(const Ref<Transform>& target) { playTarget = target; }

    bool IsSetupCompleted() const override { return !fxName.empty(); }
    void TriggerSetAction() override;
    void TriggerResetAction() override {}

private:
    REFLECTED(WorldFxColliderTriggerData);

    Weak<Transform> playTarget;
};

// A trigger area that plays effects when something walks into it or out again.
class WorldFxColliderTriggerComponent : public ColliderTriggerComponentBase {
protected:
    void OnCreate() override;

private:
    REFLECTED(WorldFxColliderTriggerComponent);

    Weak<Transform> playTarget;
    Ref<WorldFxColliderTriggerData> onEnter;
    Ref<WorldFxColliderTriggerData> onExit;
};

}  // namespace hollowmere
