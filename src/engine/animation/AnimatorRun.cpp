#include "engine/animation/AnimatorRun.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipData.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeGuard.h"
#include "engine/reflect/Cloner.h"

namespace engine {
namespace {

// Ends a ring of states that take no time.
constexpr int MAX_EXITS_PER_UPDATE = 64;

// A looping clip offers its exit in every pass; any other offers it from then on.
double NextExit(const AnimatorRun::Playback& playback, double exitTime) {
    const bool repeats = playback.binding.clip && playback.binding.clip->loop && exitTime <= 1;
    if (!repeats) return Math::Max(playback.passes, exitTime);
    return Math::Max(std::ceil(playback.passes - exitTime), 0.0) + exitTime;
}

}  // namespace

AnimatorStateInfo AnimatorRun::Playback::Info() const {
    if (!state) return {};
    return {.name = state->name,
            .nameHash = state->nameHash,
            .normalizedTime = static_cast<float>(passes),
            .length = state->speed == 0 ? length : length / Math::Abs(state->speed),
            .loop = clip && clip->IsLooping()};
}

AnimatorRun::AnimatorRun(Animator& animator, Ref<Pose> pose)
    : animator(animator), controller(animator.Controller()), data(*controller->Data()), pose(std::move(pose)) {
    for (const AnimatorParameter& parameter : data.parameters.Items()) parameters.push_back({parameter.defaultValue});
    for (const Ref<StateBehaviour>& original : data.behaviours) behaviours.Add(DeepClone(original));
    layers.reserve(data.layers.size());
    for (const ControllerLayer& layer : data.layers) {
        layers.push_back({.data = &layer, .index = static_cast<int>(layers.size()), .weight = layer.weight});
        if (!layer.states.empty()) layers.back().playing = Prepare(layer, 0);
    }
}

AnimatorRun::Layer* AnimatorRun::FindLayer(int index) {
    return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

// Called from one of its own behaviours or events, it only shows the pose.
void AnimatorRun::Update(float seconds) {
    if (!updating) {
        updating = true;
        const ScopeGuard guard([this] { updating = false; });
        for (Layer& layer : layers) {
            if (layer.playing.state && !stopped) UpdateLayer(layer, seconds);
        }
        ClearUsedTriggers();
    }
    if (!stopped) ShowPose();
}

void AnimatorRun::UpdateLayer(Layer& layer, float seconds) {
    if (IsAtRest(layer, seconds)) return;
    if (layer.request) {
        FollowRequest(layer);
    } else {
        if (!layer.entered) Switch(layer, layer.playing.index, 0, 0);
        if (const AnimatorTransition* transition = FindImmediateTransition(layer)) Take(layer, *transition);
    }
    if (layer.IsFading()) {
        layer.fadeLeft -= Math::Abs(seconds);
        layer.fading.passes += PassesPerSecond(layer.fading) * seconds;
    }
    Advance(layer, seconds);
    Notify(layer, &StateBehaviour::OnStateUpdate);
}

// A layer that no time moves, whose state has no way out and no behaviour, and that nothing asked to play, would only
// find that nothing is due. Standing belts and the layers that their clock leaves alone are such layers.
bool AnimatorRun::IsAtRest(const Layer& layer, float seconds) const {
    if (seconds != 0 || layer.request || !layer.entered || layer.IsFading()) return false;
    const ControllerState& state = *layer.playing.state;
    return state.transitions.empty() && state.behaviours.empty() && layer.data->anyState.empty() &&
           layer.data->entries.empty();
}

void AnimatorRun::FollowRequest(Layer& layer) {
    const auto [state, passes] = *std::exchange(layer.request, std::nullopt);
    const bool goesOn = layer.entered && state == layer.playing.index && !passes;
    if (goesOn) return;
    if (CanRestartInPlace(layer, state)) {
        RestartInPlace(layer, passes.value_or(0));
    } else {
        Switch(layer, state, passes.value_or(0), 0);
    }
}

// Playing the state that plays already, where no behaviour would hear it leave and enter again, ends the same as a
// switch: the same clip and binding at the new time, and no fade. A machine whose time is set from outside every
// frame, as a belt's is, then need not prepare its state anew each time.
bool AnimatorRun::CanRestartInPlace(const Layer& layer, int state) const {
    const Playback& playing = layer.playing;
    if (!layer.entered || state != playing.index || !playing.state->behaviours.empty()) return false;
    return !playing.state->clip || controller->Substitute(playing.state->clip) == playing.clip;
}

void AnimatorRun::RestartInPlace(Layer& layer, double passes) {
    layer.fading = layer.playing;
    layer.playing.passes = passes;
    layer.fadeLeft = layer.fadeDuration = 0;
}

const AnimatorTransition* AnimatorRun::FindImmediateTransition(const Layer& layer) const {
    for (const AnimatorTransition& transition : layer.data->anyState) {
        const bool applies = transition.toSelf || transition.target != layer.playing.index;
        if (applies && Holds(transition, layer)) return &transition;
    }
    for (const AnimatorTransition& transition : layer.playing.state->transitions) {
        if (!transition.exitTime && Holds(transition, layer)) return &transition;
    }
    return layer.playing.state->busy ? nullptr : FindEntry(layer);
}

// Of the states whose `when` holds the last one wins, so two of them never take turns. A trigger always gets its way.
const AnimatorTransition* AnimatorRun::FindEntry(const Layer& layer) const {
    bool settled = false;
    for (const AnimatorTransition& entry : layer.data->entries) {
        if ((settled && !entry.usesTrigger) || !Holds(entry, layer)) continue;
        if (entry.target != layer.playing.index) return &entry;
        settled = true;
    }
    return nullptr;
}

bool AnimatorRun::Holds(const AnimatorTransition& transition, const Layer& layer) const {
    for (const TransitionCondition& condition : transition.conditions) {
        const Parameter& parameter = parameters[condition.parameter];
        if (!condition.HoldsFor(parameter.usedByLayer == layer.index ? 0 : parameter.value)) return false;
    }
    return true;
}

// The time left over after an exit goes to the next state, so a long frame loses neither events nor states.
void AnimatorRun::Advance(Layer& layer, double seconds) {
    for (int exits = 0; exits < MAX_EXITS_PER_UPDATE && !stopped; ++exits) {
        const double rate = PassesPerSecond(layer.playing);
        const double from = layer.playing.passes;
        double to = from + rate * seconds;
        if (!std::isfinite(to)) return;
        // Played backwards, a clip that does not loop comes to rest on its first frame.
        const bool loops = layer.playing.binding.clip && layer.playing.binding.clip->loop;
        if (rate * seconds < 0 && !loops) to = Math::Max(to, Math::Min(from, 0.0));

        const AnimatorTransition* exit = nullptr;
        for (const AnimatorTransition& transition : layer.playing.state->transitions) {
            if (!transition.exitTime || !Holds(transition, layer)) continue;
            const double at = NextExit(layer.playing, *transition.exitTime);
            if (exit ? at >= to : at > to) continue;
            exit = &transition;
            to = at;
        }
        MoveTo(layer, to);
        if (!exit) return;
        if (to != from) seconds -= (to - from) / rate;
        Take(layer, *exit);
    }
}

void AnimatorRun::MoveTo(Layer& layer, double passes) {
    const double from = std::exchange(layer.playing.passes, passes);
    const ClipData* clip = layer.playing.binding.clip;
    if (!clip || layer.weight <= 0) return;
    for (const ClipEvent* event : clip->EventsBetween(from, passes)) {
        if (!stopped) event->Send(*animator.GetSceneObject());
    }
}

void AnimatorRun::Take(Layer& layer, const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.conditions) {
        const bool isTrigger = data.parameters[condition.parameter].type == AnimatorParameterType::Trigger;
        if (isTrigger) parameters[condition.parameter].usedByLayer = layer.index;
    }
    Switch(layer, transition.target, 0, transition.duration);
}

void AnimatorRun::Switch(Layer& layer, int state, double passes, float fadeDuration) {
    if (std::exchange(layer.entered, true)) Notify(layer, &StateBehaviour::OnStateExit);
    if (stopped) return;
    layer.fading = std::exchange(layer.playing, Prepare(*layer.data, state));
    layer.playing.passes = passes;
    layer.fadeLeft = layer.fadeDuration = fadeDuration;
    Notify(layer, &StateBehaviour::OnStateEnter);
}

AnimatorRun::Playback AnimatorRun::Prepare(const ControllerLayer& layer, int state) {
    Playback playback{.index = state, .state = &layer.states[state]};
    if (!playback.state->clip) return playback;
    playback.clip = controller->Substitute(playback.state->clip);
    playback.length = playback.clip->Length();
    playback.binding = pose->Bind(playback.clip, *animator.GetSceneObject());
    return playback;
}

double AnimatorRun::PassesPerSecond(const Playback& playback) const {
    const ControllerState& state = *playback.state;
    const double factor = state.speedParameter == NO_INDEX ? 1 : GetParameter(state.speedParameter);
    return factor * state.speed / playback.length;
}

void AnimatorRun::Notify(const Layer& layer, Notification notification) {
    for (int index : layer.playing.state->behaviours) {
        if (stopped) return;
        Guarded([&] { ((*behaviours[index]).*notification)(&animator, layer.playing.Info(), layer.index); });
    }
}

void AnimatorRun::ClearUsedTriggers() {
    for (Parameter& parameter : parameters) {
        if (parameter.usedByLayer != NO_INDEX) parameter = {};
    }
}

float AnimatorRun::FacingOf(const Playback& playback) const {
    const int own = playback.state ? playback.state->directionParameter : NO_INDEX;
    const int parameter = own != NO_INDEX ? own : data.directionParameter;
    return parameter != NO_INDEX ? static_cast<float>(GetParameter(parameter)) : FACING_DOWN;
}

void AnimatorRun::ShowPose() {
    for (const Layer& layer : layers) {
        if (layer.weight <= 0) continue;
        float weight = layer.weight;
        if (layer.IsFading()) {
            pose->Add(layer.fading.binding, layer.fading.passes, FacingOf(layer.fading), weight);
            weight *= 1 - layer.fadeLeft / layer.fadeDuration;
        }
        pose->Add(layer.playing.binding, layer.playing.passes, FacingOf(layer.playing), weight);
    }
    pose->Commit();
}

}  // namespace engine
