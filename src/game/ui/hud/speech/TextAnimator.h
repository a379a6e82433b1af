#pragma once

#include "game/Prelude.h"

namespace engine {
class TextLabel;
}

namespace hollowmere {

// Types a text into a label letter by letter. The untyped rest is laid out but invisible, so that the bubble keeps its
// final size while it fills; tags are typed whole and count as no letters.
class TextAnimator {
public:
    bool IsAnimating() const { return animating; }
    float StartTime() const { return startTime; }
    void SetStartTime(float seconds) { startTime = seconds; }
    float TotalShowTime() const { return totalShowTime; }

    void ShowMessage(const Ref<TextLabel>& target, std::string message, float letterTime);
    // Shows the first letters at once, as if the typing had begun that many letter times ago.
    void TypeAtOnce(int letters);
    void CustomUpdate();
    void Complete();
    // Seconds until the last letter shows.
    float GetRemainingTime() const;

    // Without colours, with inline pictures made transparent.
    static std::string StripTags(const std::string& text);
    // The byte position up to which `letters` letters have been typed; tags come whole.
    static std::optional<size_t> PositionAfterLetters(std::string_view text, int letters);

private:
    void RevealFrom(size_t position);

    Weak<TextLabel> label;
    std::string text;
    float startTime = 0;  // on the game's clock
    float totalShowTime = 0;
    float letterAnimAppearTime = 0;
    // Letters once shown stay: the time since the start, on a clock far from zero, can fall a hair short of a
    // whole letter time.
    int typedLetters = 0;
    bool animating = false;
};

}  // namespace hollowmere
