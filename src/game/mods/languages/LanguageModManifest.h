#pragma once

#include <optional>

#include "game/Prelude.h"

namespace MirelightTechnology {

// How a pack's own font file is rasterised; used only when the pack's font is a ".ttf" file.
struct LanguageModFontSettings {
    int faceIndex = 0;
    int pointSize = 0;
    int atlasWidth = 0;
    int atlasHeight = 0;
    bool overrideFaceInfo = false;
    // Face metrics in the font's units, taken in place of its own when `overrideFaceInfo` is set.
    float lineHeight = 0;
    float ascentLine = 0;
    float capLine = 0;
    float meanLine = 0;
    float baseline = 0;
    float descentLine = 0;
    // "sizes": the size the pack's font takes in the place of each of the game's fonts ("small", "default", "bold",
    // "title"); a font left out keeps the game's size and line height.
    OrderedMap<std::string, int> sizeByGameFont;
};

// A pack's "language.json". Comments are allowed; unknown keys are ignored and missing ones keep these defaults.
struct LanguageModManifest {
    std::string name;
    std::string font = "default";
    LanguageModFontSettings fontSettings;
    bool rtl = false;
    List<std::string> preprocessors;
    std::string fallback = "en";
    bool requireResize = false;

    // Throws `FormatException` for text that is no JSON object.
    static LanguageModManifest Parse(std::string_view json);
};

}  // namespace MirelightTechnology
