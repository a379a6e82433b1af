#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// Frame 1 is the closed mouth, the character's normal head; 2 and 3 are its speaking variants.
enum class HeadFrame { Frame01 = 1, Frame02 = 2, Frame03 = 3 };

struct TalkingHeadFrameData {
    HeadFrame frame = HeadFrame::Frame01;
    float duration = 0.08f;  // seconds
    float pauseAfter = 0;    // seconds of closed mouth after this frame
};

struct TalkingHeadClipData {
    List<TalkingHeadFrameData> frames;

    float TotalTime() const;
};

// The mouth movements that a speaking character picks from.
class TalkingHeadPreset : public Asset {
public:
    float pauseBetweenClips = 0;  // seconds; none at 0 or less
    List<TalkingHeadClipData> clips;

private:
    REFLECTED(TalkingHeadPreset);
};

}  // namespace hollowmere
