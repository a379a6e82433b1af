#include "game/fights/flow/AgentsGroupFlagController.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(WCCD_AgentGroupFlagController, Object) { FIELD(presetWgoUIds); }

REFLECT(AgentsGroupFlagController, Behaviour) { FIELD(agentsController); }

Ref<Wgo> AgentsGroupFlagController::FlagWgo() {
    if (!flagWgo) {
        const Ref<WgoPart> part = GetSceneObject()->GetComponent<WgoPart>();
        flagWgo = part ? part->GetComponentInParent<Wgo>(Inactive::Include) : nullptr;
    }
    if (!flagWgo) Log::Error("Flag Wgo is null");
    return flagWgo;
}

bool AgentsGroupFlagController::IsSetAtPoint() {
    const Ref<Wgo> flag = FlagWgo();
    return flag && flag->Data() && flag->Data()->GetGameRes(IS_SET_ON_POINT_KEY) == 1;
}

void AgentsGroupFlagController::SetIsSetAtPoint(bool value) {
    const Ref<Wgo> flag = FlagWgo();
    if (flag && flag->Data()) flag->Data()->SetGameRes(std::string(IS_SET_ON_POINT_KEY), value ? 1.0f : 0.0f);
}

SGuid AgentsGroupFlagController::AttachedSGuid() {
    const Ref<Wgo> flag = FlagWgo();
    if (!flag || !flag->Data()) return {};
    return SGuid::ParseOrEmpty(flag->Data()->GetGameResStr().Get(ATTACHED_SGUID_KEY));
}

void AgentsGroupFlagController::SetAttachedSGuid(SGuid value) {
    const Ref<Wgo> flag = FlagWgo();
    if (flag && flag->Data()) flag->Data()->GetGameResStr().Set(std::string(ATTACHED_SGUID_KEY), value.ToString());
}

}  // namespace hollowmere
