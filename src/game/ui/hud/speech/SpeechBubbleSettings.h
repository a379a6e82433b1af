#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How long speech bubbles take to type, stay and go.
class SpeechBubbleSettings : public Asset {
public:
    float preferredWidth = 150;  // the widest a text is laid out
    float showTime = 2.5f;       // seconds of reading, before the per-character part
    float oneSymbolTime = 0.08449999f;
    float easternSymbolTimeCoef = 4;
    float letterAnimAppearTime = 0.02f;  // seconds a typed letter
    float fadeTime = 0.35f;
    float voiceAdditionalAverageTime = 0.6f;  // added to the mumble

    // The reading time of a text, by its length in UTF-16 units.
    float CalculateBubbleShowingTime(std::string_view text) const;

private:
    REFLECTED(SpeechBubbleSettings);
};

}  // namespace hollowmere
