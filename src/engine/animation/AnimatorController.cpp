/*
 * Keeps what a controller plays as shared, constant data and lets another controller reuse that
 * data with different clips. Reading a plain controller builds new data; reading an override
 * controller takes over its base's data and adds pairs of source and replacement. The states go on
 * naming the original clips, so code that needs the clip that really plays has to ask
 * `Substitute`, as `Clips` and `OnlyPlays` do here.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/ClipData.h"
#include "engine/animation/ControllerData.h"
#include "engine/core/text/Strings.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// None for a clip that has no `vars`.
Ref<AnimationClip> ReadWithVars(const AnimationClip& clip, const Document& vars, ReadContext& context) {
    Document form = clip.Data().source;
    if (form.IsNull() || vars.IsNull()) return {};
    // `source` is kept just for clips that have `vars`, so after the null check above the entry is
    // there to merge into. Variables not named in the override keep the clip's own values.
    form.Find("vars")->Merge(vars);
    const Ref<AnimationClip> variant = Read<Ref<AnimationClip>>(form, context);
    // Override controllers match clips by name, so one that is based on this variant's controller
    // must still find it under the old name.
    variant->SetName(clip.Name());
    return variant;
}

}  // namespace

AnimatorName::AnimatorName(std::string_view name) : hash(Strings::StableHash(name)) {}

// The parameter stands on the left: with `Less` and a `value` of 3, an `actual` of 2 holds and 3
// does not. Equality is exact, without tolerance.
bool TransitionCondition::HoldsFor(double actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::LessOrEqual: return actual <= value;
        case Test::Greater: return actual > value;
        case Test::GreaterOrEqual: return actual >= value;
    }
    return false;
}

int ControllerLayer::FindState(int nameHash) const {
    const auto found = std::ranges::find(states, nameHash, &ControllerState::nameHash);
    return found == states.end() ? NO_INDEX : static_cast<int>(found - states.begin());
}

int ControllerData::FindParameter(int nameHash) const {
    return parameters.FindIndex([nameHash](const AnimatorParameter& entry) { return entry.nameHash == nameHash; });
}

REFLECT(StateBehaviour, Object) {}

REFLECT(AnimatorController, Asset) { READ_WITH(Read); }

AnimatorController::AnimatorController() : data(std::make_shared<ControllerData>()) {}

const List<AnimatorParameter>& AnimatorController::Parameters() const { return data->parameters; }

List<Ref<AnimationClip>> AnimatorController::Clips() const {
    List<Ref<AnimationClip>> clips;
    for (const ControllerLayer& layer : data->layers) {
        for (const ControllerState& state : layer.states) {
            // Uniqueness is checked after substitution, so two clips that share a replacement give
            // one entry.
            if (state.clip) clips.AddUnique(Substitute(state.clip));
        }
    }
    return clips;
}

bool AnimatorController::Read(const Document& node, ReadContext& context) {
    if (!node.IsMap()) node.FailExpecting("a map");
    // Replaced as a whole, never changed in place, because override controllers share the pointer
    // to the old data.
    data = std::make_shared<ControllerData>(ControllerData::Read(node, context));
    return true;
}

REFLECT(AnimatorOverrideController, AnimatorController) {}

bool AnimatorController::OnlyPlays() const {
    for (const ControllerLayer& layer : data->layers) {
        if (!layer.anyState.empty() || !layer.entries.empty()) return false;
        for (const ControllerState& state : layer.states) {
            if (!state.transitions.empty() || !state.behaviours.empty()) return false;
            // Events are looked up on the clip that really plays, as a replacement may have events
            // where the original has none, or the reverse.
            if (state.clip && !Substitute(state.clip)->Data().events.items.empty()) return false;
        }
    }
    return true;
}

// The base substitutes first, and the overrides here match its result. If a state names A, the
// base plays B for it and this controller replaces B by C, then A becomes B and then C.
Ref<AnimationClip> AnimatorOverrideController::Substitute(const Ref<AnimationClip>& clip) const {
    const Ref<AnimationClip> source = base ? base->Substitute(clip) : clip;
    for (const Override& entry : overrides.Items()) {
        if (entry.source == source) return entry.replacement;
    }
    return source;
}

bool AnimatorOverrideController::Read(const Document& node, ReadContext& context) {
    node.AllowOnly({"name", "controller", "clips", "vars"});
    ReadInto(node.Require("controller"), base, context);
    // With itself as its base, `Substitute` would call itself without end.
    if (!base || base == this) node["controller"].FailExpecting("another controller");
    data = base->Data();

    const List<Ref<AnimationClip>> sources = base->Clips();
    for (const Document& entry : node["clips"]) {
        const bool known = sources.Any([&](const Ref<AnimationClip>& clip) { return clip->Name() == entry.Key(); });
        if (!known) entry.Fail("the controller plays no such clip");
    }
    for (const Ref<AnimationClip>& source : sources) {
        const Document* given = node["clips"].Find(source->Name());
        // A clip listed under `clips` is read from that entry alone, and the shared `vars` are not
        // applied to it.
        const Ref<AnimationClip> replacement =
            given ? data->ReadClip(*given, source->Name(), context) : ReadWithVars(*source, node["vars"], context);
        // Without a replacement no pair is stored, and `Substitute` falls through to the base's
        // clip.
        if (replacement) overrides.Add({source, replacement});
    }
    return true;
}

}  // namespace engine
