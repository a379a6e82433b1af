/*
 * Defines the text store and the localized components, with fixed answers behind the `PENDING()`
 * marker. The text lookup hands the id back, and the reflection entries register the label's token
 * and the shader asset.
 */
#include "engine/reflect/Reflect.h"
#include "game/ui/framework/localization/LocalizedComponents.h"
#include "game/ui/framework/localization/MireLoc.h"
#include "game/ui/framework/localization/MireLocBase.h"
#include "game/ui/framework/localization/TMPShaderSetup.h"

namespace MirelightTechnology {

std::string MireLocBase::L(std::string_view lngId) {
    PENDING();
    return std::string(lngId);
}

// This agrees with `L`, which returns the id as for an id without text.
bool MireLocBase::HasL(std::string_view) {
    PENDING();
    return false;
}

void MireLocBase::AddAliases(const List<std::string>&, const List<std::string>&) { PENDING(); }

REFLECT(LocalizedLabel, Behaviour) { FIELD(langToken); }

void LocalizedLabel::Localize() { PENDING(); }

void LocalizedAssetReferenceImage::Localize() { PENDING(); }

void LocalizedTextMargins::ApplyMargins() { PENDING(); }

void LocalizedVerticalOffset::Apply() { PENDING(); }

void LocalizedSize::Apply() { PENDING(); }

// The answer does not depend on the language passed to `LoadLanguageResource`.
std::string MireLoc::GetCurrentLocaleCode() {
    PENDING();
    return "en";
}

REFLECT(TMPShaderSetup, Asset) {}

void MireLocBase::LoadLanguageResource(std::string) { PENDING(); }

}  // namespace MirelightTechnology
