// The small components that let a scene object make a sound.

#include "engine/reflect/Reflect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/audio/Microphone.h"
#include "game/audio/MireAudio.h"
#include "game/audio/PlaySoundOnEnable.h"
#include "game/rendering/animation/AnimationComponentBase.h"

namespace MirelightTechnology {

REFLECT(PlaySoundOnEnable, Behaviour) {
    FIELD(soundId);
    FIELD(stopOnDisable);
    FIELD(stopOnDestroy);
    FIELD(spatial);
    METHOD(Play);
    METHOD(PlayAtGameObject);
}

void PlaySoundOnEnable::Play() { MireAudio::Play(soundId); }

void PlaySoundOnEnable::PlayAtGameObject() { MireAudio::PlayAtGameObject(soundId, GetTransform(), spatial); }

void PlaySoundOnEnable::OnEnable() {
    // Each enable overwrites the handle that OnDisable and OnDestroy pass to Stop.
    soundHandler = MireAudio::PlayAtGameObject(soundId, GetTransform(), spatial, spatial != SpatialType::sound3D);
}

void PlaySoundOnEnable::OnDisable() {
    if (stopOnDisable) MireAudio::Stop(soundHandler);
}

void PlaySoundOnEnable::OnDestroy() {
    if (stopOnDestroy) MireAudio::Stop(soundHandler);
}

}  // namespace MirelightTechnology

namespace hollowmere {

// Sounds once in the object's life.
class PlaySoundOnStart final : public PlaySoundOnEnable {
    // Empty on purpose: the inherited version would play on every enable.
    void OnEnable() override {}
    // Storing the handle in the inherited field lets the base's OnDisable and OnDestroy stop this
    // sound too. With stopOnDisable left on, a disable ends it, and enabling again does not bring
    // it back.
    void OnFirstFrame() override { soundHandler = MireAudio::PlayAtGameObject(soundId, GetTransform()); }
};

REFLECT(PlaySoundOnStart, PlaySoundOnEnable) {}

// Sounds each time the count of the particle system beside it rises through a threshold.
class PlaySoundOnParticleCount final : public Behaviour {
public:
    void PlaySound() {
        if (soundId.empty()) return;
        if (delay <= 0) return PlayNow();
        // Each call starts its own routine, so a second crossing during the delay leads to a
        // second sound.
        StartRoutine(PlayDelayed());
    }

    void PlayNow() { MireAudio::Play(soundId, false); }

private:
    REFLECTED(PlaySoundOnParticleCount);

    void OnCreate() override { cachedParticleSystem = GetComponent<ParticleSystem>(); }
    // Takes the present count as the baseline, so particles already alive on enabling do not count
    // as a rise.
    void OnEnable() override { lastCount = ParticleCount(); }

    void OnAfterFrame() override {
        const int count = ParticleCount();
        // Compares two successive counts, so a jump over the threshold is noticed as well. With a
        // threshold of 5, going from 3 to 6 plays the sound and 6 to 8 does not; the count must
        // first fall below 5 again.
        if (lastCount < particleThreshold && particleThreshold <= count) PlaySound();
        lastCount = count;
    }

    // Without a particle system the count stays 0, and a positive threshold is never reached.
    int ParticleCount() const { return cachedParticleSystem ? cachedParticleSystem->ParticleCount() : 0; }

    Routine PlayDelayed() {
        co_await Seconds(delay);
        PlayNow();
    }

    int particleThreshold = 1;
    std::string soundId;
    float delay = 0;
    Weak<ParticleSystem> cachedParticleSystem;
    int lastCount = 0;
};

REFLECT(PlaySoundOnParticleCount, Behaviour) {
    FIELD(particleThreshold);
    FIELD(soundId);
    FIELD(delay);
    METHOD(PlaySound);
    METHOD(PlayNow);
}

// Sits where a character's animation events arrive and hands the step events on to its animation component.
class AudioAnimationParamsReceiver final : public Behaviour {
public:
    void EnableAdditionalStepSound() { SetAdditionalStepSound(true); }
    void DisableAdditionalStepSound() { SetAdditionalStepSound(false); }

    void OnAnimationStepCompleted() {
        // Looks again when the component was not found at creation or has since gone, as the
        // reference is weak. If there is still none, the step is dropped.
        if (!animationComponent) FindAnimationComponent();
        if (animationComponent) animationComponent->OnAnimationStepCompleted();
    }

private:
    REFLECTED(AudioAnimationParamsReceiver);

    void OnCreate() override { FindAnimationComponent(); }

    void FindAnimationComponent() { animationComponent = GetComponentInParent<AnimationComponentBase>(); }

    void SetAdditionalStepSound(bool use) {
        // Makes no new search: without a component the request is dropped.
        if (animationComponent) animationComponent->useAdditionalStepSound = use;
    }

    Weak<AnimationComponentBase> animationComponent;
};

REFLECT(AudioAnimationParamsReceiver, Behaviour) {
    FIELD(animationComponent);
    METHOD(EnableAdditionalStepSound);
    METHOD(DisableAdditionalStepSound);
    METHOD(OnAnimationStepCompleted);
}

REFLECT(Microphone, Behaviour) { FIELD(target); }

void Microphone::OnFrame() {
    // Copies the position every frame and leaves the rotation alone. Without a target the
    // microphone stays where it last was.
    if (target) GetTransform()->SetPosition(target->Position());
}

}  // namespace hollowmere
