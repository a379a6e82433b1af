#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class AgentsGroupBehaviourController;
class FightingCapturePoint;
class Wgo;

// The squad flag: it owns the squad's group and tells the allies where the flag is, whether it is set down on an
// object and on which one, and which capture point the squad holds.
class AgentsGroupFlagController : public Behaviour {
public:
    static constexpr std::string_view IS_SET_ON_POINT_KEY = "is_set_on_point";
    static constexpr std::string_view ATTACHED_SGUID_KEY = "attached_sguid";

    Weak<AgentsGroupBehaviourController> agentsController;
    Weak<FightingCapturePoint> CapturePoint;

    // The flag's own world object; logs when there is none.
    void Init();
    void DeInit();
    void SetEnabled(bool enabled);
    void CustomUpdate(float dt);
    // The flag's own take interaction is refused while it is locked.
    static void SetInteractionLocked(const Ref<Wgo>& flag, bool locked);
    Ref<Wgo> FlagWgo();
    bool IsSetAtPoint();
    void SetIsSetAtPoint(bool value);
    SGuid AttachedSGuid();
    void SetAttachedSGuid(SGuid value);
    Ref<AgentsGroupBehaviourController> AgentsController() const { return agentsController; }
    void SetFlagWgo(const Ref<Wgo>& flag) { flagWgo = flag; }

private:
    REFLECTED(AgentsGroupFlagController);

    Weak<Wgo> flagWgo;
};

}  // namespace hollowmere
