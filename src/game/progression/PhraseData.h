#pragma once

#include "game/foundation/Direction.h"
#include "game/ui/framework/controls/UIBasicBubble.h"

namespace hollowmere {

class SpeechBubblePreset;
class WgoData;

enum class SpeechBubbleType { Think = 0, Talk = 1 };

// One line for a speech bubble: `PhraseData{.isPlayer = true, .text = "no_energy"}`.
struct PhraseData {
    bool isPlayer = false;
    Ref<WgoData> npcWgoData;
    std::string text;
    Callback<> onFinished;
    Ref<SpeechBubblePreset> preset;
    SpeechBubbleType speechType = SpeechBubbleType::Think;
    ForceCornerPosition cornerPosition = ForceCornerPosition::Auto;
    float fixedShowTimeValue = 0;  // seconds
    bool isOverBlackout = false;
    // Nothing of the talk follows the line: said once the keeper is free again, such as a parting word.
    bool isLastWord = false;
    // A talk waits for this line to go before it says the next or asks its question, so Escape hurries the line as
    // a player means it there, rather than pausing the game under it.
    bool talkWaitsForIt = false;

    // Where the bubble points, and which way its speaker faces.
    Vector3 GetTargetPos() const;
    Direction GetDirection() const;
};

}  // namespace hollowmere
