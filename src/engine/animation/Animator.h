#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimatorRun;
class Pose;
template <class T>
class UpdateList;

// Plays a controller on its object, drawn or not, between `OnFrame` and `OnAfterFrame`.
//
// Unknown parameters, states and layers are harmless. Deactivating the object resets states, parameters and layer
// weights, and what is set while it is inactive is lost; merely disabling the animator pauses it.
class Animator : public Behaviour {
public:
    static constexpr int ANY_LAYER = -1;

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorName(name).hash; }

    Ref<AnimatorController> Controller() const { return controller; }
    // Another controller starts afresh.
    void SetController(const Ref<AnimatorController>& value);

    // May be 0 or negative.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    bool UsesUnscaledTime() const { return unscaledTime; }
    void SetUsesUnscaledTime(bool value) { unscaledTime = value; }
    bool KeepStateOnDisable() const { return keepStateOnDisable; }
    void SetKeepStateOnDisable(bool value) { keepStateOnDisable = value; }

    List<AnimatorParameter> Parameters() const;
    bool HasParameter(AnimatorName name) const;
    float GetFloat(AnimatorName name) const;
    int GetInteger(AnimatorName name) const;
    bool GetBool(AnimatorName name) const;
    void SetFloat(AnimatorName name, float value);
    void SetInteger(AnimatorName name, int value);
    void SetBool(AnimatorName name, bool value);
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(AnimatorName name);
    void ResetTrigger(AnimatorName name);

    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;  // -1 if there is none
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    // The first layer always counts fully.
    void SetLayerWeight(int layer, float weight);

    bool HasState(int layer, AnimatorName state) const;
    // Takes effect in the next update. Without a time, a state that is playing already goes on.
    void Play(AnimatorName state, int layer = ANY_LAYER, std::optional<float> normalizedTime = {});

    // During a transition with a duration, the current state is the one that is fading out.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    Ref<AnimationClip> GetCurrentClip(int layer = 0) const;

    // This animator's copies of the state behaviours.
    template <class T>
    List<Ref<T>> GetBehaviours() const {
        List<Ref<T>> found;
        for (const Ref<StateBehaviour>& behaviour : AllBehaviours()) {
            if (Ref<T> match = As<T>(behaviour)) found.Add(match);
        }
        return found;
    }

    // Advances it by hand; `Update(0)` takes due transitions and shows the pose at once.
    void Update(float seconds);
    // Starts afresh, and looks for the animated objects anew.
    void Rebind();
    // Gives every animated field the value it had before it was first animated.
    void WriteDefaultValues();

    // For the main loop.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnActiveChanged(bool active) override;

private:
    REFLECTED(Animator);
    friend class UpdateList<Animator>;

    // The animator itself, then its run and pose, then what the pose reads and writes.
    static constexpr int PREFETCH_STAGES = 4;

    AnimatorRun* Run() const;
    void DropRun();
    void Prefetch(int stage) const;
    double GetParameter(AnimatorName name) const;
    void SetParameter(AnimatorName name, double value);
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }
    void PlayByName(const std::string& state) { Play(state); }
    bool RequestState(int layer, AnimatorName state, std::optional<float> normalizedTime);
    List<Ref<StateBehaviour>> AllBehaviours() const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    bool keepStateOnDisable = false;

    mutable Ref<AnimatorRun> run;  // made on first use
    mutable Ref<Pose> pose;        // outlives a run, to take back what that one has animated
    bool listed = false;
};

}  // namespace engine
