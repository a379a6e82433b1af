#pragma once

#include "game/scripting/nodes/HMCustomFlowNode.h"

namespace hollowmere {

class AnswerData;
class MercenariesDef;

// The price of the mercenaries' money contract, as the terms of a dialogue answer.
class Flow_MercenariesPrice final : public HMCustomFlowNode {
public:
    // What a contract costs: its items, in order, and its money. No terms without a contract.
    static Ref<AnswerData> PriceOf(const Ref<MercenariesDef>& contract);

private:
    REFLECTED(Flow_MercenariesPrice);
    void RegisterPorts() override;
};

}  // namespace hollowmere
