// Reads the YAML form of a controller; docs/engine/animation.md describes it.

#include <algorithm>
#include <array>
#include <map>

#include "engine/animation/ControllerData.h"
#include "engine/core/Format.h"
#include "engine/core/text/Strings.h"
#include "engine/reflect/DocumentReader.h"

namespace engine {
namespace {

using Test = TransitionCondition::Test;

constexpr std::string_view DIRECTION_PARAMETER = "Direction";

// The longer signs come first, since they contain the shorter ones.
constexpr std::array<std::pair<std::string_view, Test>, 6> COMPARISONS{{
    {"==", Test::Equal},
    {"!=", Test::NotEqual},
    {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual},
    {"<", Test::Less},
    {">", Test::Greater},
}};

AnimatorParameterType ParameterType(std::string_view word, const Document& where) {
    if (word == "float") return AnimatorParameterType::Float;
    if (word == "int") return AnimatorParameterType::Int;
    if (word == "bool") return AnimatorParameterType::Bool;
    if (word == "trigger") return AnimatorParameterType::Trigger;
    where.FailExpecting("float, int, bool or trigger");
}

// A float is compared at the precision with which it is set.
double ParseValue(std::string_view text, AnimatorParameterType type, const Document& where) {
    // A text that reads as a bool becomes 1 or 0 whatever the parameter's type, so a bool default
    // and a condition such as `grounded == true` share the numeric path.
    if (bool flag = false; Strings::TryParse(text, flag)) return flag;
    double number = 0;
    if (!Strings::TryParse(text, number)) where.Fail(Format("'{}' is no number", text));
    // Narrowing and widening again turns 0.1 into about 0.100000001, which is what a float holding
    // 0.1 widens to. Without it, `==` against the double 0.1 would not match.
    return type == AnimatorParameterType::Float ? static_cast<float>(number) : number;
}

// Two forms are accepted: `speed: float`, where the text is the type, and `speed: {float: 1.5}`,
// where the single key is the type and its value the default.
AnimatorParameter ReadParameter(const Document& node) {
    AnimatorParameter parameter{.name = node.Key(), .nameHash = AnimatorName(node.Key()).hash};
    const bool hasDefault = node.IsMap() && node.Count() == 1;
    parameter.type = ParameterType(hasDefault ? node.At(0).Key() : node.AsText(), node);
    if (hasDefault) parameter.defaultValue = ParseValue(node.At(0).AsText(), parameter.type, node);
    return parameter;
}

// Null passes, so an optional section may be left out; callers loop over the result directly and
// rely on null having no entries. The reference points into `node`.
const Document& MapAt(const Document& node, std::string_view key) {
    const Document& map = node[key];
    if (!map.IsMap() && !map.IsNull()) map.FailExpecting("a map");
    return map;
}

// Where a list is expected, a single entry may stand alone.
std::vector<const Document*> Entries(const Document& node) {
    if (node.IsNull()) return {};
    if (!node.IsList()) return {&node};
    std::vector<const Document*> entries;
    // The pointers lead into `node` and must not outlive it.
    for (const Document& entry : node) entries.push_back(&entry);
    return entries;
}

// Builds one ControllerData from one document. Names are turned into indices while reading, so
// whatever a name refers to must already have been read; an unknown name fails at the node that
// wrote it.
class ControllerReader {
public:
    ControllerReader(const Document& node, ReadContext& context) : root(node), context(context) {}

    ControllerData Read() {
        // The order below matters. Conditions look up parameters and their types, clips are laid
        // over `clipDefaults`, and states look up named clips, so layers come last.
        root.AllowOnly({"name", "parameters", "clipDefaults", "clips", "layers", "states", "anyState"});
        for (const Document& entry : MapAt(root, "parameters")) data.parameters.Add(ReadParameter(entry));
        data.directionParameter = data.FindParameter(AnimatorName(DIRECTION_PARAMETER).hash);
        data.clipDefaults = MapAt(root, "clipDefaults");
        for (const Document& entry : MapAt(root, "clips")) ReadNamedClip(entry);

        // States written at the root form a layer of their own. It is read before `layers`, so it
        // takes index 0 and with it the full weight.
        if (root.Contains("states")) ReadLayer("Default", root);
        for (const Document& entry : MapAt(root, "layers")) {
            entry.AllowOnly({"weight", "states", "anyState"});
            ReadLayer(entry.Key(), entry);
        }
        // Moves the result out, so a reader is good for a single call.
        return std::move(data);
    }

private:
    void ReadNamedClip(const Document& node) {
        // `WithModel` runs before the form is stored, so a clip can be `like` only those written
        // above it. The stored form is already resolved, which lets chains work in one step: if c
        // is like b and b is like a, c receives a's entries through b.
        clipForms.Set(node.Key(), WithModel(node));
        clips[node.Key()] = data.ReadClip(clipForms[node.Key()], node.Key(), context);
    }

    // Lays a clip over the one that it is `like`.
    Document WithModel(const Document& clip) const {
        const Document* modelName = clip.IsMap() ? clip.Find("like") : nullptr;
        if (!modelName) return clip;
        Document form = clipForms[modelName->AsText()];
        // Also catches a model that was written as a plain address, since there are no entries to
        // lay the clip over.
        if (!form.IsMap()) modelName->Fail("no such clip is written above");
        form.Merge(clip);
        // The merge brought the clip's own `like` along; it is an instruction to this reader and
        // must not reach the clip's fields.
        form.Remove("like");
        return form;
    }

    Ref<AnimationClip> ReadStateClip(const Document& node, const std::string& stateName) {
        if (node.IsNull()) return {};
        // A known name shares the one clip loaded for it. Other scalars go on to `ReadClip` as
        // addresses, so a named clip takes precedence over an address spelled the same.
        if (node.IsScalar() && clips.contains(node.AsText())) return clips[node.AsText()];
        return data.ReadClip(WithModel(node), stateName, context);
    }

    void ReadLayer(std::string name, const Document& node) {
        ControllerLayer& layer = data.layers.emplace_back();
        layer.name = std::move(name);
        // The first layer has weight 1 whatever is written. Later ones default to 0 and are held
        // between 0 and 1.
        layer.weight = data.layers.size() == 1 ? 1 : Math::Clamp01(ReadOr(node, "weight", 0.0f));

        const Document& states = MapAt(node, "states");
        // Two passes: all states must be in place before any transition is read, because a
        // transition may lead to a state written further down. The second pass relies on
        // `layer.states` having the same order as the document.
        for (const Document& entry : states) layer.states.push_back(ReadState(entry));
        for (int i = 0; i < states.Count(); ++i) ReadWaysOfState(states.At(i), i, layer);
        // Entries were gathered in document order, so this has to wait until the loop is done:
        // idle, walk, run becomes run, walk, idle.
        std::ranges::reverse(layer.entries);
        for (const Document* entry : Entries(node["anyState"])) {
            entry->AllowOnly({"to", "when", "duration", "toSelf"});
            layer.anyState.push_back(ReadTransition(*entry, layer));
        }
    }

    ControllerState ReadState(const Document& node) {
        if (node.IsScalar()) node.FailExpecting("a map");
        node.AllowOnly({"clip", "speed", "speedParameter", "directionParameter", "when", "busy", "then", "transitions",
                        "behaviours"});
        ControllerState state{.name = node.Key(), .nameHash = AnimatorName(node.Key()).hash};
        state.clip = ReadStateClip(node["clip"], state.name);
        state.speed = ReadOr(node, "speed", 1.0f);
        state.busy = ReadOr(node, "busy", false);
        if (const Document* name = node.Find("speedParameter")) state.speedParameter = Parameter(name->AsText(), *name);
        if (const Document* name = node.Find("directionParameter"))
            state.directionParameter = Parameter(name->AsText(), *name);
        for (const Document* entry : Entries(node["behaviours"])) {
            // The count before the addition is the index of the behaviour about to be added. The
            // list is shared by all layers: if it already holds three, this state's two get 3 and
            // 4.
            state.behaviours.push_back(data.behaviours.Count());
            data.behaviours.Add(engine::Read<Ref<StateBehaviour>>(*entry, context));
        }
        return state;
    }

    // Reads the ways out of a state into its own transitions, with `then` after the listed ones,
    // and the way into it, `when`, into the layer's entries with the state itself as target.
    void ReadWaysOfState(const Document& node, int index, ControllerLayer& layer) const {
        std::vector<AnimatorTransition>& transitions = layer.states[index].transitions;
        for (const Document* entry : Entries(node["transitions"])) {
            entry->AllowOnly({"to", "when", "exitTime", "duration"});
            transitions.push_back(ReadTransition(*entry, layer));
        }
        // Short for a transition without conditions that leaves after one full pass, with a
        // duration of 0.
        if (const Document* next = node.Find("then"))
            transitions.push_back({.target = State(*next, layer), .exitTime = 1});
        if (const Document* when = node.Find("when")) layer.entries.push_back(TransitionWhen(*when, index));
    }

    AnimatorTransition ReadTransition(const Document& node, const ControllerLayer& layer) const {
        AnimatorTransition transition = TransitionWhen(node["when"], State(node.Require("to"), layer));
        if (const Document* exitTime = node.Find("exitTime")) transition.exitTime = exitTime->AsFloat();
        // With neither, nothing would say when the transition is due.
        if (transition.conditions.empty() && !transition.exitTime) node.Fail("needs a `when` or an `exitTime`");
        transition.duration = ReadOr(node, "duration", 0.0f);
        // Only `anyState` entries may carry this key; `AllowOnly` refuses it in a state's own
        // transitions, where it stays false.
        transition.toSelf = ReadOr(node, "toSelf", false);
        return transition;
    }

    AnimatorTransition TransitionWhen(const Document& when, int target) const {
        AnimatorTransition transition{.target = target};
        for (const Document* entry : Entries(when)) {
            const TransitionCondition condition = ReadCondition(*entry);
            transition.conditions.push_back(condition);
            // One trigger among the conditions is enough to mark the whole transition. The index
            // is valid because `Parameter` fails on unknown names.
            transition.usesTrigger |= data.parameters[condition.parameter].type == AnimatorParameterType::Trigger;
        }
        return transition;
    }

    // Takes `name sign value`, `name` or `!name`. For `speed >= 0.5` the first three signs are not
    // found, `>=` is found at 6, and the trimmed sides give the parameter `speed` and the value
    // 0.5.
    TransitionCondition ReadCondition(const Document& node) const {
        const std::string& text = node.AsText();
        for (const auto& [sign, test] : COMPARISONS) {
            const size_t place = text.find(sign);
            if (place == text.npos) continue;
            const int parameter = Parameter(Strings::Trim(text.substr(0, place)), node);
            const std::string value = Strings::Trim(text.substr(place + sign.size()));
            return {parameter, test, ParseValue(value, data.parameters[parameter].type, node)};
        }
        // A `!=` has been handled in the loop, so a leading `!` here negates. Both short forms
        // keep the default value 0: `!grounded` tests for equal to 0, `grounded` for not equal to
        // 0.
        if (text.starts_with('!')) return {Parameter(text.substr(1), node), Test::Equal};
        return {Parameter(text, node), Test::NotEqual};
    }

    int Parameter(const std::string& name, const Document& where) const {
        const int index = data.FindParameter(AnimatorName(name).hash);
        if (index == NO_INDEX) where.Fail(Format("there is no parameter '{}'", name));
        return index;
    }

    // Searches the given layer only, so a transition cannot lead into another layer.
    static int State(const Document& name, const ControllerLayer& layer) {
        const int index = layer.FindState(AnimatorName(name.AsText()).hash);
        if (index == NO_INDEX) name.Fail(Format("the layer has no state '{}'", name.AsText()));
        return index;
    }

    const Document& root;
    ReadContext& context;
    ControllerData data;
    // The written forms with `like` resolved but without `clipDefaults`, kept for later clips to
    // build on; `clips` holds what was loaded from them.
    Document clipForms;
    std::map<std::string, Ref<AnimationClip>> clips;
};

}  // namespace

ControllerData ControllerData::Read(const Document& node, ReadContext& context) {
    return ControllerReader(node, context).Read();
}

// A node that is not a map is read as it stands, without defaults or renaming. For a map the
// defaults go down first and the node's entries over them, so the node wins where both have a key.
Ref<AnimationClip> ControllerData::ReadClip(const Document& node, const std::string& name, ReadContext& context) const {
    if (!node.IsMap()) return engine::Read<Ref<AnimationClip>>(node, context);
    Document form = clipDefaults.IsMap() ? clipDefaults : node;
    form.Merge(node);
    const Ref<AnimationClip> clip = engine::Read<Ref<AnimationClip>>(form, context);
    // The name passed in is only a fallback for a form that gives none.
    if (clip->Name().empty()) clip->SetName(name);
    return clip;
}

}  // namespace engine
