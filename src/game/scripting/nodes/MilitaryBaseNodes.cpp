#include "game/scripting/nodes/MilitaryBaseNodes.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"

namespace hollowmere {

Ref<AnswerData> Flow_MercenariesPrice::PriceOf(const Ref<MercenariesDef>& contract) {
    const Ref<AnswerData> terms = New<AnswerData>();
    if (!contract) return terms;
    terms->costRes = New<SmartRes>();
    for (const Ref<NeedItemData>& need : contract->needItems) {
        terms->costRes->items.Add(New<ItemCount>(need->Id(), need->GetCount()));
    }
    terms->costRes->gameRes.Set("money", contract->money);
    return terms;
}

void Flow_MercenariesPrice::RegisterPorts() {
    AddValueOutput("AnswerData", [] {
        const Ref<GameSave> save = Progression::Save();
        const Ref<MilitaryBaseData> base = save ? save->militaryBaseData : nullptr;
        const std::string contractId = base ? base->MercenariesPaymentId() : std::string();
        return PriceOf(GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId));
    });
}

REFLECT(Flow_MercenariesPrice, HMCustomFlowNode) {}

}  // namespace hollowmere
