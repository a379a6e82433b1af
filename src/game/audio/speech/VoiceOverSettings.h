#pragma once

#include "game/Prelude.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

class VoiceOverSettings : public MireSingletonSO<VoiceOverSettings> {
public:
    static constexpr float DEFAULT_TIME = 0.2f;
    static constexpr std::string_view DEFAULT_VOICE_OVERS_LABEL = "Voiceovers";

    // The silence before a line, and the time that its bubble stays after it.
    static float StartPause();
    static float AdditionalClipLength();
    static std::string VoiceOversLabel();

    // Off means mumbling.
    static bool IsEnabled() { return isEnabled; }
    static void SetIsEnabled(bool value) { isEnabled = value; }
    // Of the recordings that will play.
    static const std::string& LanguageId() { return languageId; }
    static void SetLanguageId(std::string value) { languageId = std::move(value); }

private:
    REFLECTED(VoiceOverSettings);

    static inline bool isEnabled = true;
    static inline std::string languageId = "en";

    float additionalClipLength = DEFAULT_TIME;
    float startPause = DEFAULT_TIME;
    std::string voiceOversLabel{DEFAULT_VOICE_OVERS_LABEL};
};

struct LoudInterval {
    float start = 0;
    float end = 0;
};

// What is known of one recording, in seconds of the clip. It has the same name as its clip.
class VoiceClipData : public Asset {
public:
    float startSilence = 0;
    float endSilence = 0;
    List<LoudInterval> loudIntervals;
};

// The parameters of the analysis that makes a VoiceClipData. The running game does not read them.
class VoiceClipProcessorSettings : public Asset {
public:
    static constexpr std::string_view RESOURCE_NAME = "VoiceClipProcessorSettings";
    static constexpr std::string_view DEFAULT_ASSET_PATH = "config/VoiceClipProcessorSettings.yaml";

    float frameDurationSeconds = 0.02f;
    float speechLevelPercentile = 0.85f;
    float silenceRelativeToSpeech = 0.12f;
    float endSilenceRelativeToSpeech = 0.04f;
    float minEndSilenceSeconds = 0.1f;
    int minConsecutiveSpeechFrames = 3;
    int minConsecutiveSilenceFrames = 3;
    float absoluteSilenceFloor = 0.001f;
    float maxSilenceRatio = 0.9f;
};

}  // namespace MirelightTechnology
