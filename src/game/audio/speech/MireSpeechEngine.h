#pragma once

#include "engine/scene/Behaviour.h"
#include "game/audio/SoundHandler.h"
#include "game/audio/VoiceID.h"

namespace MirelightTechnology {

// Strings short samples into a mumble. A speech bubble calls Play every frame while it types; each voice has at most
// one series, which gets a further syllable only while one still fits. It keeps real time.
class MireSpeechEngine : public Behaviour {
public:
    static constexpr float NO_TIME_LIMIT = -1;

    enum class VoicePlaybackMode { EqualLength, SampleLength };

    class VoiceData : public Object {
    public:
        // For tuning tools.
        void PlayOnce() const;
        void PlaySeries() const;
        void Stop() const;
        // Takes over the rhythm, pitch and fades of the file, if there is one.
        void LoadParametersFromJSON(const std::string& fileName);

        VoiceID voiceId;
        std::string soundId;
        VoicePlaybackMode playbackMode = VoicePlaybackMode::EqualLength;
        float sampleTime = 0.05f;  // of one syllable at pitch 1
        float sampleDelay = 0;     // the overlap of syllables, or with SampleLength the gap between them
        float pitch = 1;
        float pitchVariation = 0;
        float volume = 1;
        float fadeInTime = 0;
        float fadeOutTime = 0;
        bool hasShortVoice = false;
        VoiceID shortVoiceId;  // for a text too short for the voice's own syllables
        bool useOneSampleOncePerCue = false;
    };

    static Ref<MireSpeechEngine> Instance();

    void Play(VoiceID voiceId, float remainingPlayingTime);
    // Syllables that are sounding play to their end.
    void Stop(VoiceID voiceId);
    bool IsSpeechPlaying(VoiceID voiceId) const;

    Ref<VoiceData> GetVoiceData(VoiceID voiceId) const;
    // Until the next syllable is due; negative when overdue, 0 when the voice is silent.
    float GetSpeechRemainingTime(VoiceID voiceId) const;
    float GetSpeechAveragePlayingTime(VoiceID voiceId) const;
    const List<Ref<VoiceData>>& Develop_Voices() const { return voices; }

private:
    REFLECTED(MireSpeechEngine);

    // One running series.
    struct SpeechSample : Object {
        static constexpr float MIN_TRIGGER_INTERVAL = 0.02f;

        float MinTime() const { return voiceData->sampleTime / voiceData->pitch; }
        float TriggerInterval() const;
        float RemainingTime() const;
        bool IsActive() const;
        void RememberPlayedDuration(const SoundHandler& handler);
        void AddNewSoundHandler(const Ref<SoundHandler>& handler) { soundHandlers.Add(handler); }

        bool runAgain = false;
        float lastSampleStartTime = 0;
        float lastPlayedDuration = 0;
        Ref<VoiceData> voiceData;
        List<Ref<SoundHandler>> soundHandlers;
    };

    void OnFrame() override;
    Ref<SpeechSample> FindSeries(VoiceID voiceId) const;
    bool FitsAnotherSyllable(VoiceID voiceId, float time) const;
    void Speak(VoiceID voiceId, bool goesOn);
    static void PlaySpeechSample(SpeechSample& sample);

    static inline Weak<MireSpeechEngine> instance;

    List<Ref<VoiceData>> voices;
    List<Ref<SpeechSample>> activeSpeechSamples;
    bool editorOnly_endlessPlay = false;
};

}  // namespace MirelightTechnology
