/*
 * Makes the voice-over assets readable by reflection and supplies settings that hold even without
 * a settings asset. The getters call Instance() before they touch the instance pointer, and fall
 * back to the defaults when there is none.
 */
#include "game/audio/speech/VoiceOverSettings.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {

REFLECT(VoiceOverSettings, Asset) {
    FIELD(additionalClipLength);
    FIELD(startPause);
    FIELD(voiceOversLabel);
}

REFLECT(LoudInterval) {
    FIELD(start);
    FIELD(end);
}

REFLECT(VoiceClipData, Asset) {
    FIELD(startSilence);
    FIELD(endSilence);
    FIELD(loudIntervals);
}

REFLECT(VoiceClipProcessorSettings, Asset) {
    FIELD(frameDurationSeconds);
    FIELD(speechLevelPercentile);
    FIELD(silenceRelativeToSpeech);
    FIELD(endSilenceRelativeToSpeech);
    FIELD(minEndSilenceSeconds);
    FIELD(minConsecutiveSpeechFrames);
    FIELD(minConsecutiveSilenceFrames);
    FIELD(absoluteSilenceFloor);
    FIELD(maxSilenceRatio);
}

// A stored pause of -0.5 becomes 0, while a missing asset gives 0.2.
float VoiceOverSettings::StartPause() { return Instance() ? std::max(instance->startPause, 0.0f) : DEFAULT_TIME; }

float VoiceOverSettings::AdditionalClipLength() {
    return Instance() ? std::max(instance->additionalClipLength, 0.0f) : DEFAULT_TIME;
}

std::string VoiceOverSettings::VoiceOversLabel() {
    // A label of nothing but spaces counts as missing, since no recording could be found by it.
    const bool hasLabel = Instance() && !Strings::IsBlank(instance->voiceOversLabel);
    return hasLabel ? instance->voiceOversLabel : std::string(DEFAULT_VOICE_OVERS_LABEL);
}

}  // namespace MirelightTechnology
