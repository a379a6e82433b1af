#include "game/localization/ArabicTextPreprocessor.h"

#include "engine/reflect/Reflect.h"
#include "game/localization/ArabicShaper.h"

namespace MirelightTechnology {

REFLECT(ArabicTextPreprocessor, Behaviour) { FIELD(tashkeel); }

// Listed so that the copy of a turned label can be turned back.
REFLECT(LanguageRtlLabelState, Behaviour) {
    FIELD(captured);
    FIELD(originalRtl);
    FIELD(originalAlignment);
}

REFLECT(LanguageRtlRowState, Behaviour) {
    FIELD(captured);
    FIELD(originalReverse);
    FIELD(originalAlignment);
    FIELD(originalPadding);
}

// The label orders the runs of its lines itself, so the numbers and Latin words are left in reading order here.
std::string ArabicTextPreprocessor::PreprocessText(const std::string& text) {
    const std::string shaped = ArabicShaper::Shape(previous ? previous->PreprocessText(text) : text);
    return tashkeel ? shaped : ArabicShaper::RemoveTashkeel(shaped);
}

void ArabicTextPreprocessor::OnEnable() {
    label = GetComponent<TextLabel>();
    if (!label) return;
    if (label->Preprocessor() != this) previous = label->Preprocessor();
    label->SetPreprocessor(this);
}

void ArabicTextPreprocessor::OnDisable() {
    if (label && label->Preprocessor() == this) label->SetPreprocessor(std::exchange(previous, {}));
}

}  // namespace MirelightTechnology
