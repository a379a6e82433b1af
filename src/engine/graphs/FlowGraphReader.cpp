/*
 * Turns written flows into nodes and connections by recursive descent. ReadRun joins each step to
 * the one before it; ReadNode creates the node and sorts its entries into settings and ports, and
 * a port may hold a further step or a whole run. Connections by label wait in linksToLabels until
 * all nodes exist. They refer to entries of the document, which must therefore stay in place until
 * ReadFlows returns.
 */
#include "engine/graphs/FlowGraphReader.h"

#include "engine/core/Format.h"
#include "engine/graphs/FlowGraph.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

bool IsStepOption(const Document& entry) { return entry.Key() == "label" || entry.Key() == "then"; }

bool IsSetting(const FlowNode& node, const Document& entry) { return TypeOf(node).FindField(entry.Key()) != nullptr; }

// The one entry of a step that names its node.
const Document& NodeEntry(const Document& step) {
    const Document* found = nullptr;
    for (const Document& entry : step) {
        if (IsStepOption(entry)) continue;
        if (found) entry.Fail("a step holds one node; is the indentation right?");
        found = &entry;
    }
    // A list has entries too, so finding one does not yet make the step a map.
    if (!found || !step.IsMap()) step.Fail("expected a node");
    return *found;
}

void ReadSettings(FlowNode& node, const Document& body) {
    if (body.IsNull()) return;
    // The short form: "OnEvent: Opened" fills eventName.
    if (!body.IsMap()) return ReadInto(body, node);

    Document settings = Document::EmptyMap();
    settings.SetSource(body);
    for (const Document& entry : body) {
        // The other entries name ports, which do not exist yet; ReadNode passes them to ReadPort
        // later.
        if (IsSetting(node, entry)) settings.Append(entry.Key(), entry);
    }
    ReadInto(settings, node);
}

}  // namespace

void FlowGraphReader::ReadFlows(const Document& flows) {
    for (const Document& run : flows) ReadRun(run, nullptr);
    for (const std::function<void()>& link : linksToLabels) link();
}

void FlowGraphReader::ReadRun(const Document& run, Ref<FlowOutputPort> previous) {
    if (!run.IsList()) run.Fail("expected a list of steps");
    for (int i = 0; i < run.Count(); ++i) {
        const Document& step = run.At(i);
        const bool isLast = i == run.Count() - 1;
        if (const Document* address = step.IsMap() ? step.Find("goto") : nullptr) {
            // A goto needs an output to jump from, so it can come first only in a run that hangs
            // on a flow output.
            if (!previous || !isLast) step.Fail("a goto ends a run of steps");
            return ReadJump(previous, *address);
        }

        const Ref<FlowNode> node = ReadStep(step);
        if (previous) ConnectFlow(previous, {node}, step);
        // The last step is not asked for an output, so a node without one can end a run.
        if (!isLast) previous = Continuation(*node, step);
    }
}

Ref<FlowNode> FlowGraphReader::ReadStep(const Document& step) {
    if (step.IsText()) return ReadNode(step, step.AsText(), {});

    const Document& entry = NodeEntry(step);
    Ref<FlowNode> node = ReadNode(entry, entry.Key(), entry);
    const Document* label = step.Find("label");
    // Labels are shared by all runs of the graph, so a goto can lead into another run.
    if (label && !labelled.TryAdd(label->AsText(), node)) label->Fail("this label is taken");
    return node;
}

Ref<FlowNode> FlowGraphReader::ReadNode(const Document& where, const std::string& typeName, const Document& body) {
    Ref<FlowNode> node = CreateByName<FlowNode>(typeName);
    if (!node) where.Fail(Format("there is no node called {0}", typeName));

    // A lone value belongs to the type's short form field, and only without such a field to the
    // first value input.
    const bool isFirstInputAlone = !body.IsNull() && !body.IsMap() && !TypeOf(*node).ShortFormField();
    // Settings come before AddNode, because the ports it registers may depend on them. Entries for
    // ports can be matched only afterwards.
    if (!isFirstInputAlone) ReadSettings(*node, body);
    graph->AddNode(node);

    if (isFirstInputAlone) {
        if (node->valueInputs.IsEmpty()) body.Fail("this node takes no value");
        ReadValueInput(node->valueInputs.First(), body);
    } else if (body.IsMap()) {
        for (const Document& entry : body) {
            if (!IsSetting(*node, entry)) ReadPort(node, entry);
        }
    }
    return node;
}

void FlowGraphReader::ReadPort(const Ref<FlowNode>& node, const Document& entry) {
    // Tried first, so an id shared with a flow output means the value input.
    if (const Ref<ValueInputPort> input = node->FindValueInput(entry.Key())) return ReadValueInput(input, entry);

    const Ref<FlowOutputPort> output = node->FindFlowOutput(entry.Key());
    if (!output) entry.Fail(Format("{0} has no such setting, value input or flow output", TypeOf(*node).Name()));
    if (entry.IsScalar()) {
        ReadJump(output, entry);
    } else {
        ReadRun(entry, output);
    }
}

void FlowGraphReader::ReadValueInput(const Ref<ValueInputPort>& input, const Document& entry) {
    const Document* source = entry.IsMap() ? entry.Find("from") : nullptr;
    const Document* variable = entry.IsMap() ? entry.Find("variable") : nullptr;
    if (variable) {
        entry.AllowOnly({"variable"});
        ConnectValue({ReadNode(*variable, "GetVariable", *variable)}, input, entry);
    } else if (!source) {
        // A map without "from" or "variable" is a plain value as well, and the port's own parser
        // reads it.
        input->stored = input->parse(entry);
        input->isAuthored = true;
    } else if (source->IsMap()) {
        entry.AllowOnly({"from", "port"});
        ConnectValue({ReadStep(*source), entry["port"].AsText()}, input, entry);
    } else {
        entry.AllowOnly({"from"});
        linksToLabels.Add([this, input, source] { ConnectValue(Resolve(*source), input, *source); });
    }
}

void FlowGraphReader::ReadJump(const Ref<FlowOutputPort>& output, const Document& address) {
    linksToLabels.Add([this, output, &address] { ConnectFlow(output, Resolve(address), address); });
}

FlowGraphReader::PortAddress FlowGraphReader::Resolve(const Document& address) const {
    const std::string& text = address.AsText();
    // "door.Open" gives the label "door" and the port "Open"; without a dot, substr takes the
    // whole text as the label. Only the first dot cuts, so a port id may contain dots but a label
    // may not.
    const size_t dot = text.find('.');
    const Ref<FlowNode> node = labelled.GetOrDefault(text.substr(0, dot));
    if (!node) address.Fail(Format("no step has the label {0}", text.substr(0, dot)));
    return {node, dot == std::string::npos ? "" : text.substr(dot + 1)};
}

Ref<FlowOutputPort> FlowGraphReader::Continuation(const FlowNode& node, const Document& step) {
    const Document* chosen = step.IsMap() ? step.Find("then") : nullptr;
    Ref<FlowOutputPort> output = node.FindFlowOutput(chosen ? chosen->AsText() : "Out");
    // A node made by AddCondition with its default names has no "Out", so the run goes on from
    // "True", which is added first. An unknown "then" fails instead of falling back.
    if (!output && !chosen) output = node.flowOutputs.FirstOrDefault();
    if (!output) step.Fail(Format("{0} has no such flow output to go on from", TypeOf(node).Name()));
    return output;
}

void FlowGraphReader::ConnectFlow(const Ref<FlowOutputPort>& output, const PortAddress& target, const Document& where) {
    const Ref<FlowInputPort> input =
        target.port.empty() ? target.node->flowInputs.FirstOrDefault() : target.node->FindFlowInput(target.port);
    if (!input) where.Fail(Format("{0} has no such flow input", TypeOf(*target.node).Name()));
    // An output has one target, though many outputs may lead to one input. If the "True" entry of
    // a condition holds steps and another step follows without "then", that step wants "True" as
    // well and fails here.
    if (output->target) where.Fail(Format("the flow output {0} is connected twice", output->id));
    output->target = input;
}

void FlowGraphReader::ConnectValue(const PortAddress& source, const Ref<ValueInputPort>& input, const Document& where) {
    const auto fits = [&](const Ref<ValueOutputPort>& output) {
        return FlowValue::CanConvert(*output->type, *input->type);
    };
    // Without a port name the first output of a fitting type is taken. A named one must pass the
    // same test below.
    const Ref<ValueOutputPort> output =
        source.port.empty() ? source.node->valueOutputs.Find(fits) : source.node->FindValueOutput(source.port);
    if (!output || !fits(output)) {
        where.Fail(Format("{0} has no such value output that fits {1}", TypeOf(*source.node).Name(), input->id));
    }
    input->source = output;
}

}  // namespace engine
