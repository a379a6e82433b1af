/*
 * Lays several replacement palettes side by side and pairs them with one source palette, so that
 * colour x of the source is replaced by colour x of the joined row. The overload with names looks
 * in the cache, then tries the atlas, then the single textures, and returns nothing when neither
 * serves. Both ways need replacement widths that add up to the source width; otherwise the result
 * has a texture but empty colour lists.
 */
#include "game/rendering/palettes/PaletteReplaceHelper.h"

#include "engine/core/text/Strings.h"
#include "engine/render/Texture.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/rendering/palettes/PaletteAtlas.h"

namespace hollowmere {
namespace {

// The map is created on the first call, so it does not depend on the order in which source files
// initialise their statics.
OrderedMap<std::string, Ref<ColorReplacePalette>>& Cache() {
    static OrderedMap<std::string, Ref<ColorReplacePalette>> cache;
    return cache;
}

// The line break keeps the parts apart: "A" and "B" give another key than a single "AB". Without a
// source name or any part there is no key, and the result is not cached.
std::optional<std::string> CacheKey(const std::string& source, const List<std::string>& names) {
    if (source.empty() || names.IsEmpty()) return {};
    return source + "\n" + Strings::Join("\n", names);
}

Ref<ColorReplacePalette> MakeResult(int width, const std::string& name) {
    const Ref<ColorReplacePalette> result = New<ColorReplacePalette>();
    result->isLut = false;
    // A source without colours has width 0; the texture still gets one column.
    result->palette = New<Texture>(Math::Max(1, width), PaletteReplaceHelper::CombinedHeight);
    result->palette->SetName(name);
    // Point filtering keeps neighbouring colours from blending when sampled, and clamping keeps
    // the right edge from running into the left.
    result->palette->filterMode = FilterMode::Point;
    result->palette->wrapMode = WrapMode::Clamp;
    return result;
}

// Colours are matched by position, so a source of 12 needs parts that total 12.
bool WidthsAgree(int sourceWidth, int replacementWidth) {
    if (sourceWidth == replacementWidth) return true;
    Log::Error("Incorrect palettesWidth! source:[{0}] all others:[{1}]", sourceWidth, replacementWidth);
    return false;
}

// Rows 0 and 1 hold the replacements, row 2 the colours they replace.
void WriteRows(ColorReplacePalette& result, const List<Color>& source, const List<Color>& replacements) {
    // Needs two lists of equal length, no longer than the texture is wide. Both callers make sure
    // of this through WidthsAgree.
    result.colors = source;
    result.colorsNew = replacements;
    for (int x = 0; x < source.Count(); ++x) {
        result.palette->SetPixel(x, 0, replacements[x]);
        result.palette->SetPixel(x, 1, replacements[x]);
        result.palette->SetPixel(x, 2, source[x]);
    }
}

Ref<ColorReplacePalette> CombineFromAtlas(PaletteAtlas& atlas, const List<std::string>& names,
                                          const std::string& sourceName) {
    int width = 0;
    atlas.TryGetWidth(sourceName, width);
    const int replacementWidth = names.Sum([&](const std::string& name) {
        int partWidth = 0;
        atlas.TryGetWidth(name, partWidth);
        return partWidth;
    });
    const Ref<ColorReplacePalette> result = MakeResult(width, "combined_" + sourceName);
    if (!WidthsAgree(width, replacementWidth)) return result;

    // Sized in advance, because TryCopyRow writes into existing places and refuses a list that is
    // too short.
    List<Color> source(width, Color());
    if (!atlas.TryCopyRow(sourceName, source, 0)) {
        Log::Error("Cannot read source palette [" + sourceName + "] from the atlas.");
        return result;
    }
    List<Color> replacements(width, Color());
    // Where the next part begins: parts 3, 5 and 4 wide are written at 0, 3 and 8 and fill a row
    // of 12.
    int next = 0;
    for (const std::string& name : names) {
        if (!atlas.TryCopyRow(name, replacements, next)) {
            Log::Error("Cannot read palette [" + name + "] from the atlas.");
            return result;
        }
        int partWidth = 0;
        atlas.TryGetWidth(name, partWidth);
        next += partWidth;
    }
    WriteRows(*result, source, replacements);
    return result;
}

// Every texture must be there, since the overload for textures dereferences them all without a
// test.
bool AreLegacyTexturesUsable(const List<Ref<Texture>>& palettes, const Ref<Texture>& source) {
    return source && !palettes.IsEmpty() && palettes.All([](const Ref<Texture>& palette) { return palette; });
}

// Only row 0 counts in a single-palette texture, however high it is.
List<Color> BottomRow(const Texture& texture) {
    List<Color> row;
    for (int x = 0; x < texture.Width(); ++x) row.Add(texture.GetPixel(x, 0));
    return row;
}

bool IsUsableCached(const Ref<ColorReplacePalette>& palette) { return palette && palette->palette; }

}  // namespace

Ref<ColorReplacePalette> PaletteReplaceHelper::CombinePalettes(const List<Ref<Texture>>& palettes,
                                                               const Ref<Texture>& sourcePalette) {
    const int width = sourcePalette->Width();
    const int replacementWidth = palettes.Sum([](const Ref<Texture>& palette) { return palette->Width(); });
    const Ref<ColorReplacePalette> result = MakeResult(width, "combined_" + sourcePalette->Name());
    if (!WidthsAgree(width, replacementWidth)) return result;
    List<Color> replacements;
    for (const Ref<Texture>& palette : palettes) replacements.AddRange(BottomRow(*palette));
    WriteRows(*result, BottomRow(*sourcePalette), replacements);
    return result;
}

Ref<ColorReplacePalette> PaletteReplaceHelper::CombinePalettes(const Ref<PaletteAtlas>& atlas,
                                                               const List<std::string>& paletteNames,
                                                               const std::string& sourcePaletteName,
                                                               const List<Ref<Texture>>& legacyPalettes,
                                                               const Ref<Texture>& legacySource) {
    const std::optional<std::string> key = CacheKey(sourcePaletteName, paletteNames);
    if (key) {
        Ref<ColorReplacePalette> cached;
        // A hit hands out the shared object itself, so a caller that changes it changes it for all
        // later callers. An entry whose texture is gone is built anew.
        if (Cache().TryGet(*key, cached) && IsUsableCached(cached)) return cached;
    }

    Ref<ColorReplacePalette> result;
    // One name missing from the atlas rules the atlas out for the whole palette; parts from the
    // atlas and from single textures are not mixed. Once the atlas is chosen, a failure in it does
    // not lead back to the textures.
    if (atlas && atlas->CanRead(sourcePaletteName, paletteNames)) {
        result = CombineFromAtlas(*atlas, paletteNames, sourcePaletteName);
    } else if (AreLegacyTexturesUsable(legacyPalettes, legacySource)) {
        result = CombinePalettes(legacyPalettes, legacySource);
    } else {
        Log::Error("Cannot combine palettes. Source [" + sourcePaletteName +
                   "] is missing from the atlas and from legacy textures.");
        return {};
    }

    // A palette that came out without colours is handed out, but not kept.
    if (key && IsUsableCached(result) && !result->colors.IsEmpty()) Cache().Set(*key, result);
    return result;
}

}  // namespace hollowmere
