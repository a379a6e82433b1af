#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace hollowmere {

// A short effect somewhere in the world: particles, an animator or both, under the object that carries this. Spawned
// copies come from the pool of their id and go back to it when they end.
class WorldFX : public Behaviour {
public:
    // A timed effect at a point; `onAction` comes once its action time has passed. A zero size stands for (1, 1, 1).
    static Ref<WorldFX> Spawn(Vector3 position, std::string effectId, Callback<> onAction = {}, Vector3 size = {});
    // The same at the transform's place now; the effect does not follow it.
    static Ref<WorldFX> Spawn(const Ref<Transform>& at, std::string effectId, Callback<> onAction = {},
                              Vector3 size = {});
    // An effect under a transform that plays until its owner calls `ReleaseToPool`.
    static Ref<WorldFX> SpawnParented(const Ref<Transform>& parent, std::string effectId);

    // Restarts its particles and animator; `onFinished` follows the end of a timed play.
    void Play(Callback<> onAction, Callback<> onFinished);
    void Stop();
    void ReleaseToPool();
    // Keeps a playing effect on the target's place and turn, from now on.
    void Follow(const Ref<Transform>& target);

    bool IsPlaying() const { return isPlaying; }
    // That of the particles on this object, or else the template's own.
    float Duration();
    Ref<ParticleSystem> MainParticleSystem();

    // Set on a template: when the action comes, and how long an effect without particles of its own lasts.
    float actionTime = 1;
    float customDuration = 0;
    bool useAnimator = false;

protected:
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    REFLECTED(WorldFX);

    static Ref<WorldFX> TakeFromPool(const std::string& effectId);
    void RestartParticles();
    void RestartAnimator();
    void Finish();

    Callback<> onActionTicked;
    Callback<> onFinished;
    Weak<ParticleSystem> mainParticleSystem;
    Weak<Transform> followTarget;
    bool isPlaying = false;
    float playingTime = 0;
    bool actionWasExecuted = false;
    Weak<Animator> animator;
    bool returnToPoolAfterEnd = false;
    bool stopOnDuration = true;
};

}  // namespace hollowmere
