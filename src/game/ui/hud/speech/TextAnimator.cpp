/*
 * Types a message into a label letter by letter, driven by the clock. ShowMessage starts it, and
 * each CustomUpdate works out how many letters are due and redraws the label, until the whole text
 * is set unchanged.
 */
#include "game/ui/hud/speech/TextAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/text/Regex.h"
#include "engine/core/text/Unicode.h"
#include "engine/ui/text/TextLabel.h"

namespace hollowmere {

// Colour tags go, since they would make part of the hidden rest visible; sprite tags stay and get
// a transparent colour of their own.
std::string TextAnimator::StripTags(const std::string& text) {
    static const Regex colorOpen("<color[^>].+?>");
    static const Regex colorClose("</color>");
    static const Regex sprite("(<sprite[^>]*)>");
    std::string stripped = colorOpen.Replace(text, "");
    stripped = colorClose.Replace(stripped, "");
    return sprite.Replace(stripped, "$1 color=#00000000>");
}

void TextAnimator::ShowMessage(const Ref<TextLabel>& target, std::string message, float letterTime) {
    label = target;
    text = std::move(message);
    letterAnimAppearTime = letterTime;
    startTime = Time::Now();
    totalShowTime = static_cast<float>(Unicode::Utf16Length(StripTags(text))) * letterTime;
    animating = true;
    typedLetters = 0;
    RevealFrom(0);
}

void TextAnimator::TypeAtOnce(int letters) {
    // Moving the start back lets typing go on from the letters given at once: 5 letters at 0.02 s
    // move it by 0.1 s.
    startTime -= static_cast<float>(letters) * letterAnimAppearTime;
    typedLetters = std::max(typedLetters, letters);
    CustomUpdate();
}

void TextAnimator::RevealFrom(size_t position) {
    if (!label) return;
    const std::string rest = StripTags(text.substr(position));
    // The untyped rest stays in the label, transparent, so it keeps its space.
    label->SetText(text.substr(0, position) + "<color=#00000000>" + rest + "</color>");
}

// Tags count for nothing and are never split. In <b>Hi</b>, one letter gives position 4, after the
// H; running out of text gives no position, which means done.
std::optional<size_t> TextAnimator::PositionAfterLetters(std::string_view text, int letters) {
    int passed = 0;
    bool inTag = false;
    size_t position = 0;
    while (position < text.size()) {
        if (passed >= letters && !inTag) return position;
        const char32_t character = Unicode::Next(text, position);
        if (character == '<') {
            inTag = true;
        } else if (character == '>') {
            inTag = false;
        } else if (!inTag) {
            ++passed;
        }
    }
    return std::nullopt;
}

void TextAnimator::CustomUpdate() {
    if (!animating) return;
    const float elapsed = Time::Now() - startTime;
    // A letter time of zero makes every letter due at once.
    const int due = letterAnimAppearTime > 0 ? Math::FloorToInt(elapsed / letterAnimAppearTime) : Math::MAX_INT;
    // Typed letters never go back, even if the division rounds down.
    typedLetters = std::max(typedLetters, due);
    if (const std::optional<size_t> position = PositionAfterLetters(text, typedLetters)) {
        RevealFrom(*position);
        return;
    }
    Complete();
}

void TextAnimator::Complete() {
    animating = false;
    if (label) label->SetText(text);
}

float TextAnimator::GetRemainingTime() const { return totalShowTime - (Time::Now() - startTime); }

}  // namespace hollowmere
