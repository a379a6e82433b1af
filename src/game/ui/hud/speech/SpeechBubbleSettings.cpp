/*
 * Works out how long a speech bubble stays up from tunable settings and the text's length.
 */
#include "game/ui/hud/speech/SpeechBubbleSettings.h"

#include "engine/core/text/Unicode.h"
#include "engine/reflect/Reflect.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere {

REFLECT(SpeechBubbleSettings, Asset) {
    FIELD(preferredWidth);
    FIELD(showTime);
    FIELD(oneSymbolTime);
    FIELD(easternSymbolTimeCoef);
    FIELD(letterAnimAppearTime);
    FIELD(fadeTime);
    FIELD(voiceAdditionalAverageTime);
}

float SpeechBubbleSettings::CalculateBubbleShowingTime(std::string_view text) const {
    float perCharacter = oneSymbolTime * static_cast<float>(Unicode::Utf16Length(text));
    if (MireLocBase::IsEastern()) perCharacter *= easternSymbolTimeCoef;
    return showTime + perCharacter;
}

}  // namespace hollowmere
