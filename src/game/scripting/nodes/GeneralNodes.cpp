// Nodes that any script may use, whatever it works on. Only content names them.

#include "engine/graphs/FlowNode.h"
#include "engine/reflect/Reflect.h"
#include "game/Prelude.h"

namespace hollowmere {

// Calls every output whose case equals the value, or else "Default". A case's port id is its place in the list, so
// that connections stay when its value is edited.
class SwitchIntCustom final : public FlowNode {
    REFLECTED(SwitchIntCustom);

    void RegisterPorts() override {
        const auto value = AddValueInput<int>("Value", 0, "Index");
        List<FlowOutput> cases;
        for (int i = 0; i < intCases.Count(); ++i) cases.Add(AddFlowOutput(ToString(intCases[i]), ToString(i)));
        const FlowOutput fallback = AddFlowOutput("Default");
        AddFlowInput("In", [this, value, cases, fallback](Flow flow) { Switch(value.Value(), cases, fallback, flow); });
    }

    void Switch(int value, const List<FlowOutput>& cases, const FlowOutput& fallback, const Flow& flow) const {
        bool matched = false;
        for (int i = 0; i < cases.Count(); ++i) {
            if (intCases[i] != value) continue;
            matched = true;
            cases[i].Call(flow);
        }
        if (!matched) fallback.Call(flow);
    }

    List<int> intCases;
};
REFLECT(SwitchIntCustom, FlowNode) { FIELD(intCases); }

// The game's named event: fires when its graph receives the event of its name. The two settings are the editor's.
class HM2Event final : public OnEvent {
    REFLECTED(HM2Event);

    std::string buttonText = "Build event";
    bool addControlNodes = true;
};
REFLECT(HM2Event, OnEvent) {
    FIELD(buttonText);
    FIELD(addControlNodes);
}

}  // namespace hollowmere
