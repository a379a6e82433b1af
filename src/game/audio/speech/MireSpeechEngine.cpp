#include "game/audio/speech/MireSpeechEngine.h"

#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"

namespace MirelightTechnology {

REFLECT_ENUM(MireSpeechEngine::VoicePlaybackMode);

REFLECT(MireSpeechEngine::VoiceData, Object) {
    FIELD(voiceId);
    FIELD(soundId);
    FIELD(playbackMode);
    FIELD(sampleTime);
    FIELD(sampleDelay);
    FIELD(pitch);
    FIELD(pitchVariation);
    FIELD(volume);
    FIELD(fadeInTime);
    FIELD(fadeOutTime);
    FIELD(hasShortVoice);
    FIELD(shortVoiceId);
    FIELD(useOneSampleOncePerCue);
}

REFLECT(MireSpeechEngine, Behaviour) { FIELD(voices); }

namespace {

constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

void MireSpeechEngine::VoiceData::PlayOnce() const { Instance()->Play(voiceId, NO_TIME_LIMIT); }

void MireSpeechEngine::VoiceData::PlaySeries() const {
    PlayOnce();
    Instance()->editorOnly_endlessPlay = true;
}

void MireSpeechEngine::VoiceData::Stop() const {
    Instance()->Stop(voiceId);
    Instance()->editorOnly_endlessPlay = false;
}

void MireSpeechEngine::VoiceData::LoadParametersFromJSON(const std::string& fileName) {
    if (!File::Exists(fileName)) return;
    // Reading into a fresh object keeps the voice's ids, sound, volume, delay and playback mode
    // out of reach of the file; only the five values copied below change.
    const Ref<VoiceData> stored = New<VoiceData>();
    FromJsonOverwrite(File::ReadText(fileName), *stored);
    sampleTime = stored->sampleTime;
    pitch = stored->pitch;
    pitchVariation = stored->pitchVariation;
    fadeInTime = stored->fadeInTime;
    fadeOutTime = stored->fadeOutTime;
}

// With SampleLength, a clip of 0.3 s played at pitch 1.5 lasts 0.2 s, and a delay of 0.05 makes
// the interval 0.25 s. Otherwise a sampleTime of 0.05 at pitch 1.25 gives 0.04 s, and a delay of
// 0.01 is taken off: 0.03 s. The lower bound keeps a large overlap from starting a syllable every
// frame.
float MireSpeechEngine::SpeechSample::TriggerInterval() const {
    const bool followsSamples = voiceData->playbackMode == VoicePlaybackMode::SampleLength && lastPlayedDuration > 0;
    const float interval =
        followsSamples ? lastPlayedDuration + voiceData->sampleDelay : MinTime() - voiceData->sampleDelay;
    return std::max(interval, MIN_TRIGGER_INTERVAL);
}

float MireSpeechEngine::SpeechSample::RemainingTime() const {
    return TriggerInterval() - (Time::RealtimeSinceStartup() - lastSampleStartTime);
}

bool MireSpeechEngine::SpeechSample::IsActive() const {
    return soundHandlers.Any([](const Ref<SoundHandler>& handler) { return handler->IsActive(); });
}

void MireSpeechEngine::SpeechSample::RememberPlayedDuration(const SoundHandler& handler) {
    const float playedPitch = handler.GetPitchValue();
    // A pitch near zero or below it would give a huge or negative duration, so it counts as 1.
    lastPlayedDuration = handler.GetClipLength() / (playedPitch > LOWEST_PITCH ? playedPitch : 1);
}

Ref<MireSpeechEngine> MireSpeechEngine::Instance() {
    // The reference is weak: once the engine has gone, the next call searches the scenes again.
    if (!instance) instance = Scenes::FindComponent<MireSpeechEngine>();
    return instance;
}

void MireSpeechEngine::Play(VoiceID voiceId, float remainingPlayingTime) {
    const Ref<VoiceData> voice = GetVoiceData(voiceId);
    if (voiceId == VoiceID::None || !voice) return;
    // A negative limit such as NO_TIME_LIMIT, or a voice without a short one, skips the fitting
    // and always asks for a further syllable.
    if (remainingPlayingTime <= NO_TIME_LIMIT || !voice->hasShortVoice) return Speak(voiceId, true);

    const VoiceID shortVoice = voice->shortVoiceId;
    // Once the short voice has begun, its own syllable length decides whether the mumble goes on.
    if (IsSpeechPlaying(shortVoice)) {
        return Speak(IsSpeechPlaying(voiceId) ? voiceId : shortVoice,
                     FitsAnotherSyllable(shortVoice, remainingPlayingTime));
    }
    // With 0.5 s left, 0.1 s until the next syllable and an average length of 0.3 s, another fits,
    // as 0.4 <= 0.5. With 0.3 s left it does not: a running voice gets no new mark and ends, while
    // a silent one hands over to the short voice.
    const bool fits = FitsAnotherSyllable(voiceId, remainingPlayingTime);
    Speak(fits || IsSpeechPlaying(voiceId) ? voiceId : shortVoice, fits);
}

void MireSpeechEngine::Stop(VoiceID voiceId) { activeSpeechSamples.Remove(FindSeries(voiceId)); }

bool MireSpeechEngine::IsSpeechPlaying(VoiceID voiceId) const { return static_cast<bool>(FindSeries(voiceId)); }

Ref<MireSpeechEngine::VoiceData> MireSpeechEngine::GetVoiceData(VoiceID voiceId) const {
    return voices.Find([&](const Ref<VoiceData>& voice) { return voice->voiceId == voiceId; });
}

float MireSpeechEngine::GetSpeechRemainingTime(VoiceID voiceId) const {
    const Ref<SpeechSample> series = FindSeries(voiceId);
    return series ? series->RemainingTime() : 0;
}

float MireSpeechEngine::GetSpeechAveragePlayingTime(VoiceID voiceId) const {
    const Ref<VoiceData> voice =
        voices.Find([&](const Ref<VoiceData>& entry) { return entry->voiceId == voiceId && !entry->soundId.empty(); });
    const Ref<Sound> sound = voice ? AudioConfig::Instance()->Get(voice->soundId) : nullptr;
    return sound ? sound->AveragePlayingTime() : 0;
}

void MireSpeechEngine::OnFrame() {
    // The loop removes series from the list, so it walks over a snapshot.
    for (const Ref<SpeechSample>& series : activeSpeechSamples.Snapshot()) {
        const bool isDue = series->RemainingTime() < 0 || !series->IsActive();
        if (isDue && series->runAgain) {
            // Cleared before playing, so that each further syllable needs a new request from Play.
            series->runAgain = false;
            PlaySpeechSample(*series);
        } else if (!series->IsActive()) {
            activeSpeechSamples.Remove(series);
        }
    }
}

Ref<MireSpeechEngine::SpeechSample> MireSpeechEngine::FindSeries(VoiceID voiceId) const {
    return activeSpeechSamples.Find(
        [&](const Ref<SpeechSample>& series) { return series->voiceData->voiceId == voiceId; });
}

bool MireSpeechEngine::FitsAnotherSyllable(VoiceID voiceId, float time) const {
    return time >= GetSpeechRemainingTime(voiceId) + GetSpeechAveragePlayingTime(voiceId);
}

void MireSpeechEngine::Speak(VoiceID voiceId, bool goesOn) {
    if (const Ref<SpeechSample> running = FindSeries(voiceId)) {
        // A later call with false does not take back a syllable already asked for. A new series,
        // below, plays its first syllable whatever goesOn says.
        running->runAgain |= goesOn;
    } else if (const Ref<VoiceData> voice = GetVoiceData(voiceId)) {
        const Ref<SpeechSample> series = New<SpeechSample>();
        series->voiceData = voice;
        PlaySpeechSample(*series);
        activeSpeechSamples.Add(series);
    }
}

void MireSpeechEngine::PlaySpeechSample(SpeechSample& sample) {
    const VoiceData& voice = *sample.voiceData;
    const Ref<SoundHandler> handler = MireAudio::Play(voice.soundId);
    if (!handler) return;

    handler->SetVolume(voice.volume);
    handler->SetPitch(Random::Range(voice.pitch - voice.pitchVariation, voice.pitch + voice.pitchVariation));
    handler->SetFadeInFadeOut(voice.fadeInTime, voice.fadeOutTime);
    const Ref<AudioConfig> config = AudioConfig::Instance();
    if (config && config->mumbleGroup) handler->SetMixerGroup(config->mumbleGroup);

    // Needs the pitch set above, since the random variation changes how long this syllable lasts.
    sample.RememberPlayedDuration(*handler);
    sample.lastSampleStartTime = Time::RealtimeSinceStartup();
    sample.AddNewSoundHandler(handler);
}

}  // namespace MirelightTechnology
