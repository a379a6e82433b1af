/*
 * Keeps the time of the playing sources and works out what the listener hears of them. State
 * changes go through SetState, which keeps the shared set of playing sources in step and raises
 * the take, by which a voice notices that it must start afresh. Advance moves the position and
 * ends or wraps it, while Hear combines volume, mixer, distance and direction without changing
 * anything. Enabled listeners form a shared list whose last entry is the ears.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/math/Math.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT_ENUM(AudioRolloff);

REFLECT(SpatialSettings) {
    FIELD(spatialBlend);
    FIELD(rolloffMode);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(spread);
    FIELD(rolloffCurve);
    FIELD(spatialBlendCurve);
    FIELD(spreadCurve);
}

REFLECT(AudioListener, Behaviour) {}

REFLECT(AudioSource, Behaviour) {
    FIELD(clip);
    FIELD(outputGroup);
    FIELD(volume);
    FIELD(pitch);
    FIELD(pan);
    FIELD(loop);
    FIELD(mute);
    FIELD(playOnEnable);
    FIELD(spatial);
    METHOD(Play);
    METHOD(Stop);
}

namespace {

constexpr float MAX_PITCH = 3;

List<Weak<AudioListener>> listeners;
OrderedSet<Weak<AudioSource>> playingSources;

// NaN is caught first, as it compares false with both limits and could pass through a clamp.
float ClampNumber(float value, float low, float high) { return std::isnan(value) ? 0 : Math::Clamp(value, low, high); }

float OverDistance(const Curve& curve, const SpatialSettings& spatial, float distance, float otherwise) {
    // The curve is read at the share of the maximum distance: 250 of 500 is read at 0.5.
    return curve.IsEmpty() ? otherwise : curve.Evaluate(Math::InverseLerp(0, spatial.maxDistance, distance));
}

// With distances of 1 and 500, the logarithmic mode gives 0.1 at 10 and stays at 0.002 from 500
// on, never reaching silence. The linear mode gives 0.5 at 250.5 and 0 from 500 on. A custom curve
// ignores the near distance.
float Attenuation(const SpatialSettings& spatial, float distance) {
    if (spatial.rolloffMode == AudioRolloff::Custom) return OverDistance(spatial.rolloffCurve, spatial, distance, 1);
    if (distance <= spatial.minDistance) return 1;
    if (spatial.rolloffMode == AudioRolloff::Logarithmic) {
        return spatial.minDistance / std::min(distance, spatial.maxDistance);
    }
    return distance < spatial.maxDistance ? Math::InverseLerp(spatial.maxDistance, spatial.minDistance, distance) : 0;
}

}  // namespace

Ref<AudioListener> AudioListener::Current() { return listeners.LastOrDefault(); }

void AudioListener::OnEnable() { listeners.Add(this); }

void AudioListener::OnDisable() { listeners.Remove(this); }

void AudioSource::SetClip(const Ref<AudioClip>& value) {
    // Setting the same clip again lets it play on.
    if (clip == value) return;
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) { volume = ClampNumber(value, 0, 1); }

void AudioSource::SetPitch(float value) { pitch = ClampNumber(value, -MAX_PITCH, MAX_PITCH); }

void AudioSource::SetPan(float value) { pan = ClampNumber(value, -1, 1); }

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Stop rewinds, so a playing or paused source starts over. A stopped one is left alone, which
    // keeps a time set beforehand.
    if (state != State::Stopped) Stop();
    SetState(State::Playing);
}

void AudioSource::Stop() {
    SetState(State::Stopped);
    position = 0;
}

void AudioSource::Pause() {
    if (state == State::Playing) SetState(State::Paused);
}

void AudioSource::UnPause() {
    if (state == State::Paused) SetState(State::Playing);
}

void AudioSource::SetPlaybackTime(float seconds) {
    position = ClampNumber(seconds, 0, clip ? clip->Length() : 0);
    // The voice that follows the old take no longer matches, so the jump is heard.
    ++take;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

List<Ref<AudioSource>> AudioSource::AllPlaying() { return List<Ref<AudioSource>>::From(playingSources); }

void AudioSource::SetState(State value) {
    state = value;
    ++take;
    if (state == State::Playing) {
        playingSources.Add(this);
    } else {
        playingSources.Remove(this);
    }
}

// Needs a clip. Play refuses to start without one, and SetClip stops the source before changing
// it.
void AudioSource::Advance(float seconds) {
    const double length = clip->Length();
    position += seconds * pitch;
    if (position >= 0 && position < length) return;
    if (loop && length > 0) {
        // The floor wraps both ways: in a clip of 2 seconds, 5 becomes 1, and -0.5 becomes 1.5
        // when the pitch is negative.
        position -= std::floor(position / length) * length;
    } else {
        Stop();
    }
}

AudioSource::Heard AudioSource::Hear() const {
    const float groupGain = outputGroup ? outputGroup->Gain() : 1;
    // Sound can't be fed backwards or at a standstill, so such a source is silent while its time
    // still moves by the pitch.
    const float ownGain = mute || pitch <= 0 ? 0 : Math::Clamp01(volume) * groupGain;

    const Ref<AudioListener> listener = AudioListener::Current();
    const Vector3 ears = listener ? listener->GetTransform()->Position() : Vector3::ZERO;
    const Vector3 right = listener ? listener->GetTransform()->Right() : Vector3::RIGHT;
    const Vector3 offset = GetTransform()->Position() - ears;
    const float distance = offset.Magnitude();

    const float blend = OverDistance(spatial.spatialBlendCurve, spatial, distance, spatial.spatialBlend);
    // The curve gives shares of a full turn, so the plain setting is divided to match and both are
    // scaled back to degrees. A spread of 90 halves the sideways pull, and 180 removes it.
    const float spread = OverDistance(spatial.spreadCurve, spatial, distance, spatial.spread / 360) * 360;
    // Dividing by at least the near distance keeps a sound that passes close by from jumping between the ears.
    const float side = Vector3::Dot(offset, right) / std::max({distance, spatial.minDistance, 0.01f});
    // A blend of 0 leaves the set pan and ignores distance. Mixer groups can amplify, hence a
    // ceiling above 1.
    return {.gain = ClampNumber(ownGain * Math::Lerp(1, Attenuation(spatial, distance), blend), 0, MAX_GAIN),
            .pan = ClampNumber(Math::Lerp(pan, side * (1 - spread / 180), blend), -1, 1),
            .highsGain = outputGroup ? outputGroup->HighsGain() : 1};
}

}  // namespace engine
