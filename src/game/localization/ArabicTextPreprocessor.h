#pragma once

#include "engine/ui/text/TextLabel.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

// Shapes whatever the label of its object shows.
class ArabicTextPreprocessor : public Behaviour, public ITextPreprocessor {
public:
    // Whether the vowel marks are kept.
    bool Tashkeel() const { return tashkeel; }

    std::string PreprocessText(const std::string& text) override;

private:
    REFLECTED(ArabicTextPreprocessor);

    void OnEnable() override;
    void OnDisable() override;

    bool tashkeel = false;
    Weak<TextLabel> label;
    Weak<ITextPreprocessor> previous;
};

// What a label was like before a language pack turned it around.
class LanguageRtlLabelState : public Behaviour {
public:
    bool captured = false;
    bool originalRtl = false;
    Alignment originalAlignment = Alignment::TopLeft;
    Weak<ITextPreprocessor> originalPreprocessor;
};

// What the row of a label was like before a language pack turned it around: the row of an icon and its label reads
// from the right, as its label does.
class LanguageRtlRowState : public Behaviour {
public:
    bool captured = false;
    bool originalReverse = false;
    Alignment originalAlignment = Alignment::TopLeft;
    Insets originalPadding;
};

}  // namespace MirelightTechnology
