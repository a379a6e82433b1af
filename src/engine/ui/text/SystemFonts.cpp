#include "engine/ui/text/SystemFonts.h"

#include <fontconfig/fontconfig.h>

namespace engine::SystemFonts {
namespace {

constexpr std::string_view GENERAL_FAMILY = "DejaVu Sans";
constexpr std::string_view CJK_FAMILY = "WenQuanYi Zen Hei Sharp";  // has hand-drawn bitmaps from 12 pixels up
constexpr std::string_view LAST_FAMILY = "Unifont";                 // has everything, on a grid of 16 pixels
constexpr int MIN_CJK_SIZE = 12;
constexpr int MIN_LAST_SIZE = 16;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

struct Fallback {
    FontSource source;
    // Null for a font that must not be chosen; FallbackFor passes over it.
    const FcCharSet* characters = nullptr;
    int rank = 0;
    int minSize = 1;
    std::map<std::pair<int, bool>, std::shared_ptr<FontFace>> faces;  // by size and monochrome
};

std::string TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

FontSource SourceOf(const FcPattern* font) {
    FontSource source{TextOf(font, FC_FILE)};
    FcPatternGetInteger(font, FC_INDEX, 0, &source.faceIndex);
    return source;
}

Pattern Request(const std::string& family, const std::string& style) {
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions, in this order, before a pattern is matched or sorted.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

Fallback ToFallback(const FcPattern* font) {
    Fallback fallback{SourceOf(font)};
    FcCharSet* characters = nullptr;
    FcBool isColored = FcFalse;
    FcPatternGetBool(font, FC_COLOR, 0, &isColored);
    // Coloured fonts get no character set, which keeps them out of the search.
    if (!isColored) FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
    fallback.characters = characters;

    const std::string family = TextOf(font, FC_FAMILY);
    if (family == GENERAL_FAMILY) {
        // Lower ranks are tried first: -2, then -1, then fonts without a special rank at 0, and 1
        // last.
        fallback.rank = -2;
    } else if (family == CJK_FAMILY) {
        fallback.rank = -1;
        fallback.minSize = MIN_CJK_SIZE;
    } else if (family.starts_with(LAST_FAMILY)) {
        fallback.rank = 1;
        fallback.minSize = MIN_LAST_SIZE;
    }
    return fallback;
}

List<Fallback> ListFallbacks() {
    FcResult result = FcResultMatch;
    // Never freed: the fallbacks point at its character sets.
    static const FcFontSet* const fonts =
        FcFontSort(nullptr, Request("sans-serif", "Regular").get(), FcFalse, nullptr, &result);
    List<Fallback> fallbacks;
    for (int index = 0; fonts && index < fonts->nfont; ++index) fallbacks.Add(ToFallback(fonts->fonts[index]));
    fallbacks.SortBy([](const Fallback& fallback) { return fallback.rank; });
    return fallbacks;
}

}  // namespace

FontSource Locate(const std::string& family, const std::string& style) {
    FcResult result = FcResultMatch;
    // Fontconfig answers with the closest font it has, so the result may be of another family than
    // the one asked for.
    const Pattern match(FcFontMatch(nullptr, Request(family, style).get(), &result), FcPatternDestroy);
    return match ? SourceOf(match.get()) : FontSource();
}

FontFace* FallbackFor(char32_t character, int pixelSize, bool monochrome) {
    // The list lives until the program ends and owns the faces, so callers may keep the returned
    // pointer but must not delete it.
    static List<Fallback> fallbacks = ListFallbacks();
    for (Fallback& fallback : fallbacks.Items()) {
        if (!fallback.characters || !FcCharSetHasChar(fallback.characters, character)) continue;
        // A small size is raised to what the font can draw: with a minimum of 12, requests for 9
        // and 12 share one face. The face may thus be larger than asked, which the caller has to
        // allow for.
        const int size = Math::Max(pixelSize, fallback.minSize);
        const auto [entry, isNew] = fallback.faces.try_emplace({size, monochrome});
        // A face that fails to open stays in the map as null, so it isn't tried again and the
        // search moves on to the next font.
        if (isNew) entry->second = FontFace::Open(fallback.source, size, monochrome);
        if (entry->second) return entry->second.get();
    }
    return nullptr;
}

}  // namespace engine::SystemFonts
