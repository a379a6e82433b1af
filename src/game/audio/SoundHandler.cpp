/*
 * Gives a caller control over one play of a pooled SoundController without owning it. Construct
 * records the starting volume, pitch and panning and subscribes to the controller's end event. The
 * other calls pass through CanAct, which fails once that event has arrived or the controller is
 * gone.
 */
#include "game/audio/SoundHandler.h"

#include "engine/audio/AudioClip.h"
#include "game/audio/SoundController.h"

namespace MirelightTechnology {

REFLECT_ENUM(SpatialType);

void SoundHandler::Construct(const Ref<SoundController>& controller) {
    sourceHolder = controller;
    // The source must already have its starting values, since later factors multiply these.
    defaultVolume = controller->source->Volume();
    defaultPitch = controller->source->Pitch();
    defaultPanning = controller->source->Pan();
    controller->OnSoundPlayed.Add(this, &SoundHandler::HandleSoundPlayed);
    isActive = true;
}

bool SoundHandler::IsPaused() const { return CanAct() && sourceHolder->IsPaused(); }

bool SoundHandler::SetVolume(float volume) {
    // Scales the starting volume, not the current one, so repeated calls do not add up: with a
    // default of 0.5, a factor of 0.5 gives 0.25 each time.
    if (CanAct()) sourceHolder->source->SetVolume(defaultVolume * volume);
    return CanAct();
}

bool SoundHandler::SetPitch(float pitch) {
    if (CanAct()) sourceHolder->source->SetPitch(defaultPitch * pitch);
    return CanAct();
}

bool SoundHandler::SetPanning(float panning) {
    if (CanAct()) sourceHolder->source->SetPan(defaultPanning * panning);
    return CanAct();
}

float SoundHandler::GetVolume() const { return CanAct() ? sourceHolder->source->Volume() : 0; }

// After the end this still reports the starting pitch, unlike the volume, which reads 0.
float SoundHandler::GetPitchValue() const { return CanAct() ? sourceHolder->source->Pitch() : defaultPitch; }

float SoundHandler::GetClipLength() const {
    return CanAct() && sourceHolder->source->Clip() ? sourceHolder->source->Clip()->Length() : 0;
}

float SoundHandler::GetTime() const { return CanAct() ? sourceHolder->source->PlaybackTime() : 0; }

void SoundHandler::SetTime(float time) {
    if (CanAct()) sourceHolder->source->SetPlaybackTime(time);
}

bool SoundHandler::Pause() {
    if (CanAct()) sourceHolder->Pause();
    return CanAct();
}

bool SoundHandler::UnPause() {
    if (CanAct()) sourceHolder->UnPause();
    return CanAct();
}

bool SoundHandler::Stop() {
    // Leaves the handle active; it ends when the controller raises OnSoundPlayed in its Reset.
    if (CanAct()) sourceHolder->Stop();
    return CanAct();
}

void SoundHandler::SetFadeInFadeOut(float fadeInSeconds, float fadeOutSeconds) {
    if (!CanAct()) return;
    sourceHolder->SetFadeInFadeOut(fadeInSeconds, fadeOutSeconds);
    // Applies the fade at once, so that the sound is not heard at full volume until the next
    // update.
    sourceHolder->UpdateVolumeWhilePlaying();
}

bool SoundHandler::SetMixerGroup(const Ref<AudioMixerGroup>& group) {
    if (CanAct()) sourceHolder->source->SetOutputGroup(group);
    return CanAct();
}

void SoundHandler::HandleSoundPlayed() {
    // Cleared before the callback runs, so code in it already sees the handle as ended.
    isActive = false;
    // The controller is reused, and a handle still subscribed would be told of the end of somebody
    // else's sound.
    sourceHolder->OnSoundPlayed.Remove(this, &SoundHandler::HandleSoundPlayed);
    onSoundPlayed();
}

}  // namespace MirelightTechnology
