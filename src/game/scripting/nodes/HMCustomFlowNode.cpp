/*
 * Resolves what a game node works on: an object given through an input port or, failing that, the
 * one that hosts the script. The record node picks its input port at registration, where findById
 * chooses between an id and a record. GetWgoData later reads the input that the same setting
 * chose, so RegisterPorts has to run first and findById must not change in between. A failed
 * fallback to the host logs an error and gives null, which callers have to test for.
 */
#include "game/scripting/nodes/HMCustomFlowNode.h"

#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/WgoDataScript.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace MirelightTechnology {

REFLECT(CustomFlowNode, FlowNode) {}

}  // namespace MirelightTechnology

namespace hollowmere {

REFLECT(HMCustomFlowNode, CustomFlowNode) {}

REFLECT(HMCustomFlowNodeWithWgoData, HMCustomFlowNode) { FIELD(findById); }

void HMCustomFlowNode::TerminateScript() {
    if (!Graph()) {
        Log::Error("Node belongs to no graph");
        return;
    }
    GameScriptUtility::TerminateScript(Host());
}

Ref<PlayerData> HMCustomFlowNode::PlayerData() { return MainGame::GetPlayerData(); }

Ref<WorldData> HMCustomFlowNode::WorldData() { return MainGame::GetWorldData(); }

Ref<WgoData> HMCustomFlowNode::SelfWgoData() const {
    const Ref<WgoDataScript> script = GetComponentFromNode<WgoDataScript>(*this);
    if (!script) {
        Log::Error("HMCustomFlowNode: Not found WgoData");
        return nullptr;
    }
    return script->GetWgoData();
}

Ref<WgoData> HMCustomFlowNode::WgoDataParamOrSelf(const ValueInput<Ref<WgoData>>& input) const {
    if (Ref<WgoData> given = input ? input.Value() : nullptr) return given;
    return SelfWgoData();
}

// Preferred over the template of the same name for SceneObject, because overload resolution
// favours a non-template; the fallback is the host itself, not a component found on it.
Ref<SceneObject> HMCustomFlowNode::ParamValueOrSelf(const ValueInput<Ref<SceneObject>>& input) const {
    if (Ref<SceneObject> given = input ? input.Value() : nullptr) return given;
    const Ref<SceneObject> host = Host();
    if (!host) Log::Error("HMCustomFlowNode: Not found scene object");
    return host;
}

void HMCustomFlowNodeWithWgoData::RegisterPorts() {
    if (findById) {
        wgoId = AddValueInput<std::string>("WgoData");
    } else {
        wgoDataInput = AddValueInput<Ref<WgoData>>("WgoData");
    }
    AddValueOutput("WgoData", [this] { return GetWgoData(); });
}

// With findById an empty id gives null and does not fall back to the script's own record, as the
// other mode does.
Ref<WgoData> HMCustomFlowNodeWithWgoData::GetWgoData() const {
    if (!findById) return WgoDataParamOrSelf(wgoDataInput);
    const std::string id = wgoId.Value();
    return id.empty() ? nullptr : WorldData()->GetWgoData(std::string_view(id));
}

std::string HMCustomFlowNodeWithWgoData::GivenWgoId() const { return findById ? wgoId.Value() : std::string(); }

}  // namespace hollowmere
