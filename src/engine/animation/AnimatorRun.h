#pragma once

#include <optional>
#include <vector>

#include "engine/animation/ControllerData.h"
#include "engine/animation/Pose.h"

namespace engine {

// The state of one animator from its start until it is reset. Game code may reset the animator from any behaviour or
// event: the run is then stopped, stays in memory for the frame, and calls nothing more.
class AnimatorRun final : public Object {
public:
    // A state while it plays.
    struct Playback {
        int index = NO_INDEX;
        const ControllerState* state = nullptr;
        double passes = 0;
        float length = 1;
        Pose::Binding binding;
        Ref<AnimationClip> clip;

        AnimatorStateInfo Info() const;
    };

    struct Layer {
        struct PlayRequest {
            int state;
            std::optional<float> passes;
        };

        bool IsFading() const { return fadeLeft > 0; }
        const Playback& Current() const { return IsFading() ? fading : playing; }

        const ControllerLayer* data = nullptr;
        int index = 0;
        float weight = 0;
        bool entered = false;
        float fadeLeft = 0;
        float fadeDuration = 0;
        std::optional<PlayRequest> request;
        Playback playing;
        Playback fading;
    };

    AnimatorRun(Animator& animator, Ref<Pose> pose);

    void Stop() { stopped = true; }
    void Update(float seconds);

    double GetParameter(int index) const { return parameters[index].value; }
    void SetParameter(int index, double value) { parameters[index] = {value}; }
    // Null for a bad index.
    Layer* FindLayer(int index);
    const List<Ref<StateBehaviour>>& Behaviours() const { return behaviours; }

private:
    using Notification = void (StateBehaviour::*)(const Ref<Animator>&, const AnimatorStateInfo&, int);

    struct Parameter {
        double value = 0;
        int usedByLayer = NO_INDEX;  // a trigger that one layer has used is still seen by the others in that update
    };

    void UpdateLayer(Layer& layer, float seconds);
    bool IsAtRest(const Layer& layer, float seconds) const;
    void FollowRequest(Layer& layer);
    bool CanRestartInPlace(const Layer& layer, int state) const;
    void RestartInPlace(Layer& layer, double passes);
    const AnimatorTransition* FindImmediateTransition(const Layer& layer) const;
    const AnimatorTransition* FindEntry(const Layer& layer) const;
    bool Holds(const AnimatorTransition& transition, const Layer& layer) const;
    void Advance(Layer& layer, double seconds);
    void MoveTo(Layer& layer, double passes);
    void Take(Layer& layer, const AnimatorTransition& transition);
    void Switch(Layer& layer, int state, double passes, float fadeDuration);
    Playback Prepare(const ControllerLayer& layer, int state);
    double PassesPerSecond(const Playback& playback) const;
    // The facing of the clip that a playback shows: its state's direction parameter, or the controller's.
    float FacingOf(const Playback& playback) const;
    void Notify(const Layer& layer, Notification notification);
    void ClearUsedTriggers();
    void ShowPose();

    Animator& animator;
    Ref<AnimatorController> controller;
    const ControllerData& data;
    Ref<Pose> pose;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    List<Ref<StateBehaviour>> behaviours;
    bool updating = false;
    bool stopped = false;
};

}  // namespace engine
