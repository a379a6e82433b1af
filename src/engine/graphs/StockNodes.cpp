// The nodes that every script can use, whatever the game. Only content names them.

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/graphs/FlowNode.h"
#include "engine/graphs/FlowRunner.h"
#include "engine/reflect/Reflect.h"

namespace engine::stock {

class OnStart final : public FlowNode {
    void RegisterPorts() override { out = AddFlowOutput("Out"); }
    void OnBegin() override { out.Call(NewFlow()); }

    FlowOutput out;
};
REFLECT(OnStart, FlowNode) {}

class Branch final : public FlowNode {
    void RegisterPorts() override {
        const auto condition = AddValueInput<bool>("Condition");
        AddCondition([=] { return condition.Value(); });
    }
};
REFLECT(Branch, FlowNode) {}

// Calls its outputs "0", "1", ... one after the other, and then "Out".
class InSequence final : public FlowNode {
    REFLECTED(InSequence);

    void RegisterPorts() override {
        List<FlowOutput> outputs;
        for (int i = 0; i < count; ++i) outputs.Add(AddFlowOutput(ToString(i)));
        outputs.Add(AddFlowOutput("Out"));
        AddFlowInput("In", [outputs](Flow flow) {
            for (const FlowOutput& output : outputs) output.Call(flow);
        });
    }

    int count = 2;
};
REFLECT(InSequence, FlowNode) { FIELD(count); }

// Counts scaled time, except while the graph is paused. Several flows may wait at once.
class Delay final : public FlowNode {
    void RegisterPorts() override {
        const auto seconds = AddValueInput<float>("Seconds", 1);
        out = AddFlowOutput("Out");
        AddFlowInput("In", [=, this](Flow flow) { StartRoutine(CallAfter(seconds.Value(), flow)); });
    }

    Routine CallAfter(float seconds, Flow flow) {
        do {
            co_await NextFrame();
            if (Graph()->GetState() == FlowGraphInstance::State::Running) seconds -= Time::DeltaTime();
        } while (seconds > 0);
        out.Call(flow);
    }

    FlowOutput out;
};
REFLECT(Delay, FlowNode) {}

class ForEach final : public FlowNode {
    void RegisterPorts() override {
        list = AddValueInput<FlowValue>("List");
        AddFlowInput("In", &ForEach::Walk);
        body = AddFlowOutput("Do");
        out = AddFlowOutput("Out");
        AddValueOutput("Current", [this] { return current; });
        AddValueOutput("Index", [this] { return index; });
    }

    void Walk(Flow flow) {
        const List<FlowValue> elements = list.Value().Elements();
        for (int i = 0; i < elements.Count(); ++i) {
            index = i;
            current = elements[i];
            body.Call(flow);
        }
        out.Call(flow);
    }

    ValueInput<FlowValue> list;
    FlowOutput body;
    FlowOutput out;
    FlowValue current;
    int index = 0;
};
REFLECT(ForEach, FlowNode) {}

class VariableNode : public FlowNode {
    REFLECTED(VariableNode);

protected:
    void AddVariableOutput() {
        AddValueOutput("Value", [this] { return Graph()->Runner()->Variable(name); });
    }

    std::string name;
};
REFLECT(VariableNode, FlowNode) { FIELD(name).ShortForm(); }

class GetVariable final : public VariableNode {
    void RegisterPorts() override { AddVariableOutput(); }
};
REFLECT(GetVariable, VariableNode) {}

class SetVariable final : public VariableNode {
    void RegisterPorts() override {
        const auto value = AddValueInput<FlowValue>("Value");
        AddAction([=, this] { Graph()->Runner()->Variables()->Set(name, value.Value()); });
        AddVariableOutput();
    }
};
REFLECT(SetVariable, VariableNode) {}

enum class ValueRelation { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Both, Either };
REFLECT_ENUM(ValueRelation);

class Compare final : public FlowNode {
    REFLECTED(Compare);

    void RegisterPorts() override {
        a = AddValueInput<FlowValue>("A");
        b = AddValueInput<FlowValue>("B");
        AddValueOutput("Result", [this] { return Holds(); });
    }

    bool Holds() const {
        const FlowValue left = a.Value();
        const FlowValue right = b.Value();
        switch (is) {
            case ValueRelation::Equal: return left.Equals(right);
            case ValueRelation::NotEqual: return !left.Equals(right);
            case ValueRelation::Less: return left.As<float>() < right.As<float>();
            case ValueRelation::LessOrEqual: return left.As<float>() <= right.As<float>();
            case ValueRelation::Greater: return left.As<float>() > right.As<float>();
            case ValueRelation::GreaterOrEqual: return left.As<float>() >= right.As<float>();
            case ValueRelation::Both: return left.As<bool>() && right.As<bool>();
            case ValueRelation::Either: return left.As<bool>() || right.As<bool>();
        }
        return false;
    }

    ValueRelation is = ValueRelation::Equal;
    ValueInput<FlowValue> a;
    ValueInput<FlowValue> b;
};
REFLECT(Compare, FlowNode) { FIELD(is); }

enum class ArithmeticOperation { Add, Subtract, Multiply, Divide };
REFLECT_ENUM(ArithmeticOperation);

class Calculate final : public FlowNode {
    REFLECTED(Calculate);

    void RegisterPorts() override {
        a = AddValueInput<float>("A");
        b = AddValueInput<float>("B");
        AddValueOutput("Result", [this] { return Result(); });
    }

    float Result() const {
        const float left = a.Value();
        const float right = b.Value();
        switch (operation) {
            case ArithmeticOperation::Add: return left + right;
            case ArithmeticOperation::Subtract: return left - right;
            case ArithmeticOperation::Multiply: return left * right;
            case ArithmeticOperation::Divide: return left / right;
        }
        return 0;
    }

    ArithmeticOperation operation = ArithmeticOperation::Add;
    ValueInput<float> a;
    ValueInput<float> b;
};
REFLECT(Calculate, FlowNode) { FIELD(operation); }

// Gathers its inputs "0", "1", ... into a list.
class MakeList final : public FlowNode {
    REFLECTED(MakeList);

    void RegisterPorts() override {
        List<ValueInput<FlowValue>> inputs;
        for (int i = 0; i < count; ++i) inputs.Add(AddValueInput<FlowValue>(ToString(i)));
        AddValueOutput("List", [inputs] { return inputs.Map([](const auto& input) { return input.Value(); }); });
    }

    int count = 2;
};
REFLECT(MakeList, FlowNode) { FIELD(count); }

}  // namespace engine::stock
