#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animator;
class AnimatorRun;
class Pose;
template <class T>
class UpdateList;

// Shows the look of animators that it holds by other means than their own updates, as one clock does for thousands
// of belts that look alike. The animator stays as it was when it was taken; before anyone else reads or changes it,
// the driver is asked to bring it up to date.
class AnimatorDriver {
public:
    virtual ~AnimatorDriver() = default;
    // Gives the animator the state and the pose that its own updates would have given it by now. It may play and
    // update the animator for that without letting go of it.
    virtual void BringUpToDate(Animator& animator) = 0;
    // Somebody else changed the animator, after it was brought up to date: it runs by itself again.
    virtual void OnReleased(Animator& animator) = 0;
};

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
    void SetSpeed(float value);
    void SetUsesUnscaledTime(bool value);
    void SetKeepStateOnDisable(bool value);

    // The main loop leaves a held animator alone until the driver lets go of it, or somebody else changes it.
    void Hold(AnimatorDriver& by);
    // The main loop updates a watched one as usual, but its driver hears of any change from outside before it is made.
    void Watch(AnimatorDriver& by);
    // By the driver: a held one is brought up to date a last time, and either is given back to the main loop.
    void Release();
    bool IsHeld() const { return held; }
    // The driver's own calls, which neither bring the animator up to date nor let go of it.
    template <class Act>
    void ActAsDriver(Act act) {
        const bool before = std::exchange(driverActing, true);
        act();
        driverActing = before;
    }
    // Whether a state was asked for that no update has played yet.
    bool HasPendingPlay() const;

    List<AnimatorParameter> Parameters() const;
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
    float GetLayerWeight(int layer) const;
    // The first layer always counts fully.
    void SetLayerWeight(int layer, float weight);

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
    // How many of those have begun: a state asked for while this was n is played by the update that makes it n + 1.
    static uint64_t UpdatesBegun() { return updatesBegun; }

protected:
    void OnEnable() override;
    void OnActiveChanged(bool active) override;

private:
    REFLECTED(Animator);
    friend class UpdateList<Animator>;

    // The animator itself, then its run and pose, then what the pose reads and writes.
    static constexpr int PREFETCH_STAGES = 4;

    void Advance(float seconds);
    AnimatorRun* Run() const;
    void DropRun();
    // Before reading a held animator: its driver brings it up to date.
    void Settle() const;
    // Before changing it: brought up to date, and given back to the main loop.
    void TakeBack();
    bool IsUpdatedEveryFrame() const { return IsActiveAndEnabled() && !held; }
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
    static inline uint64_t updatesBegun = 0;

    AnimatorDriver* driver = nullptr;
    bool held = false;
    mutable bool driverActing = false;
    bool listed = false;
};

}  // namespace engine
