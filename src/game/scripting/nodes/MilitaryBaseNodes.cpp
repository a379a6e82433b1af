/*
 * Prices the mercenaries' contract, records it as paid, answers yes or no about the state of the
 * military base, and opens building mode there. Price and payment both find the contract in the
 * balance by an id that the base supplies. The nodes hold no state of their own: changes are
 * written to the base's data, and paying may also run the contract's expressions. Without a base,
 * the actions that write to it do nothing and the conditions answer no.
 */
#include "game/scripting/nodes/MilitaryBaseNodes.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildManager.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MercenariesDef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// Without a contract the terms come back bare, with costRes unset. Otherwise costRes gets one
// entry per needed item: 3 items and 50 money give three entries and "money" 50, while 0 money
// gives the items alone.
Ref<AnswerData> Flow_MercenariesPrice::PriceOf(const Ref<MercenariesDef>& contract) {
    const Ref<AnswerData> terms = New<AnswerData>();
    if (!contract) return terms;
    terms->costRes = New<SmartRes>();
    for (const Ref<NeedItemData>& need : contract->needItems) {
        terms->costRes->items.Add(New<ItemCount>(need->Id(), need->GetCount()));
    }
    // A contract paid in items asks for no coins: a zero would show as an empty price cell.
    if (contract->money > 0) terms->costRes->gameRes.Set("money", contract->money);
    return terms;
}

void Flow_MercenariesPrice::RegisterPorts() {
    AddValueOutput("AnswerData", [] {
        // The lookup runs inside the output's function, so the price follows the current save. A
        // missing save or base leaves the id empty, and a contract that is not found reaches
        // PriceOf as null.
        const Ref<GameSave> save = Progression::Save();
        const Ref<MilitaryBaseData> base = save ? save->militaryBaseData : nullptr;
        const std::string contractId = base ? base->MercenariesPaymentId() : std::string();
        return PriceOf(GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId));
    });
}

REFLECT(Flow_MercenariesPrice, HMCustomFlowNode) {}

namespace {

constexpr const char* YES = "<color=green>✔</color>";
constexpr const char* NO = "<color=red>✘</color>";

Ref<MilitaryBaseData> Base() { return FightingGameController::MilitaryBase(); }

// Handed to the build manager as a function, so the list is made when it is called and is not
// stored in the node. Empty without a base.
List<Ref<Inventory>> BaseBuildingsInventories() {
    const Ref<MilitaryBaseData> base = Base();
    return base ? base->CreateBaseBuildingsInventory() : List<Ref<Inventory>>();
}

}  // namespace

// Records the contract as paid; the price itself is taken by the answer that chose it.
class Flow_PayMercenary final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        AddAction([] { Pay(); });
    }

    // The flag is set before the definition is looked up, so an id without a definition still
    // counts as paid and merely runs no expressions. The expressions come last and find the
    // payment already recorded.
    static void Pay() {
        const Ref<MilitaryBaseData> base = Base();
        if (!base) return;
        const std::string contractId = base->ResolveContractPaymentId();
        // An id remembered earlier stays: paying again does not replace it, though the expressions
        // below belong to the id just resolved.
        if (base->mercenariesPaidPaymentId.empty()) base->RememberPaidPayment(contractId);
        base->SetIsMercenaryPayed(true);
        const Ref<MercenariesDef> contract = GameBalance::Me()->GetDataOrNull<MercenariesDef>(contractId);
        if (!contract) return;
        for (const Ref<MireExpression>& expression : contract->afterPayExpr) expression->Evaluate();
    }
};
REFLECT(Flow_PayMercenary, HMCustomFlowNodeWithWgoData) {}

class Flow_IsMercenaryPayed final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        AddCondition([] { return Base() && Base()->IsMercenaryPayed(); }, YES, NO);
    }
};
REFLECT(Flow_IsMercenaryPayed, HMCustomFlowNodeWithWgoData) {}

class Flow_IsMaxFighterContainers final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddCondition([] { return Base() && Base()->IsMaxFighterContainers(); }, YES, NO);
    }
};
REFLECT(Flow_IsMaxFighterContainers, HMCustomFlowNode) {}

class Flow_UpgradeFighterContainers final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        AddAction([] {
            if (const Ref<MilitaryBaseData> base = Base()) base->UpgradeFighterContainers();
        });
    }
};
REFLECT(Flow_UpgradeFighterContainers, HMCustomFlowNodeWithWgoData) {}

// Building mode for the script's own desk, paid with the buildings kept at the barracks.
class Flow_OpenFightBuildWindow final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        AddAction([this] { Open(); });
    }

    void Open() const {
        const Ref<WgoData> self = SelfWgoData();
        const Ref<Wgo> builder = self ? GameScene::GetWgoViewGlobal(self->UniqueId()) : nullptr;
        if (const Ref<BuildManager> manager = BuildManager::Instance())
            manager->TryEnable(builder, {Unowned, &BaseBuildingsInventories});
    }
};
REFLECT(Flow_OpenFightBuildWindow, HMCustomFlowNodeWithWgoData) {}

}  // namespace hollowmere
