/*
 * Plays timeline clips as sound. Clip assets create a playable from their template and put their
 * own values into it; the playable then starts its sound on the first frame with weight and uses
 * isPlaying to avoid starting it again. Pausing or stopping the graph resets that flag. Audio
 * clips drive the bound source and stop it, while voice-over clips hand an id to the voice-over
 * player and leave the rest to it.
 */
#include "game/rendering/timeline/TimelineAudioTracks.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/rendering/timeline/PlayableCopy.h"

namespace hollowmere {
namespace {

// A clip without a sound still gets a length on the timeline.
float LengthOf(const Ref<AudioClip>& clip) { return clip ? clip->Length() : ClipAsset::DEFAULT_DURATION; }

}  // namespace

REFLECT(AudioTrack2Behaviour, ClipBehaviour) {
    FIELD(clip);
    FIELD(loop);
    FIELD(volume);
    FIELD(fadeDuration);
    FIELD(fadeInEase);
    FIELD(fadeOutEase);
}

REFLECT(AudioTrack2Clip, ClipAsset) {
    FIELD(clip);
    FIELD(loop);
    FIELD(behaviour);
}

REFLECT(VoiceOverBehaviour, ClipBehaviour) {
    FIELD(clip);
    FIELD(voiceOverId);
}

REFLECT(VoiceOverClip, ClipAsset) {
    FIELD(clip);
    FIELD(voiceOverId);
    FIELD(behaviour);
}

REFLECT(AudioTrack2, TimelineTrack) {}
REFLECT(VoiceOverTrack, TimelineTrack) {}

const TypeInfo* AudioTrack2::BindingType() const { return &TypeOf<AudioSource>(); }
const TypeInfo* VoiceOverTrack::BindingType() const { return &TypeOf<AudioSource>(); }

float TimelineFadeMultiplier(float time, float duration, float fadeDuration, const Curve& fadeIn,
                             const Curve& fadeOut) {
    // Also keeps the divisions below from dividing by zero.
    if (fadeDuration <= 0) return 1;
    if (time < fadeDuration) return fadeIn.Evaluate(Math::Clamp01(time / fadeDuration));
    // With duration 10 and fade 2, time 9 evaluates the fade-out at (9 - 10 + 2) / 2 = 0.5. With
    // duration 3, time 2 enters it at 0.5 straight after the fade-in. A clip no longer than one
    // fade has no fade-out.
    if (duration > fadeDuration && time > duration - fadeDuration)
        return fadeOut.Evaluate(Math::Clamp01((time - duration + fadeDuration) / fadeDuration));
    return 1;
}

float AudioTrack2Behaviour::GetFadeMultiplier(const ClipFrame& frame) const {
    return TimelineFadeMultiplier(frame.time, frame.duration, fadeDuration, fadeInEase, fadeOutEase);
}

void AudioTrack2Behaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {
    const Ref<AudioSource> source = As<AudioSource>(bound);
    // Remembered because StopPlayback is not given the bound object.
    audioSource = source;
    if (!source || !clip || frame.weight <= 0) return;
    if (!isPlaying) {
        source->SetClip(clip);
        source->SetLoop(loop);
        // Entering midway starts the sound at the matching place; the clamp keeps the time within
        // the sound's length.
        source->SetPlaybackTime(Math::Clamp(frame.time, 0.0f, clip->Length()));
        source->Play();
        isPlaying = true;
    }
    // Set each frame so that fades and blending are heard: volume 0.8, fade 0.5 and weight 0.5
    // give 0.2.
    source->SetVolume(Math::Clamp01(volume * GetFadeMultiplier(frame) * frame.weight));
}

// Entering the clip again starts the sound anew from the clip's time.
void AudioTrack2Behaviour::StopPlayback() {
    if (!isPlaying) return;
    if (const Ref<AudioSource> source = audioSource) source->Stop();
    isPlaying = false;
}

Ref<ClipBehaviour> AudioTrack2Clip::CreatePlayable(const Ref<TimelineDirector>&) {
    if (!clip) return {};
    const Ref<AudioTrack2Behaviour> playable = PlayableCopyOf(behaviour);
    // The asset's sound and loop flag replace those of the template; volume and fades stay the
    // template's.
    playable->clip = clip;
    playable->loop = loop;
    return playable;
}

float AudioTrack2Clip::NaturalDuration() const { return LengthOf(clip); }

// The line is the voice-over player's from then on; the clip's end does not cut it short.
void VoiceOverBehaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>&) {
    // Until the audio system is initialized isPlaying stays false, so later frames try again.
    if (frame.weight <= 0 || isPlaying || voiceOverId.empty() || !MireAudio::IsInitialized()) return;
    if (const Ref<VoiceOverPlayer> player = MireAudio::GetVoiceOverPlayer()) player->Play(voiceOverId);
    // Set even when there was no player, so the line is not asked for again before StopPlayback.
    isPlaying = true;
}

void VoiceOverClip::ApplyFromClipAsset(const Ref<AudioClip>& sound) {
    clip = sound;
    // Clearing the sound keeps the old id.
    if (sound) voiceOverId = sound->Name();
}

Ref<ClipBehaviour> VoiceOverClip::CreatePlayable(const Ref<TimelineDirector>&) {
    // Created even without a sound, since playing needs only the id.
    const Ref<VoiceOverBehaviour> playable = PlayableCopyOf(behaviour);
    playable->clip = clip;
    playable->voiceOverId = voiceOverId;
    return playable;
}

float VoiceOverClip::NaturalDuration() const { return LengthOf(clip); }

}  // namespace hollowmere
