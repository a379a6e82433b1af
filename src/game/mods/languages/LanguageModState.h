#pragma once

#include "game/mods/languages/LanguageModLoader.h"

namespace MirelightTechnology {

class MireLoc;

// Text id -> text in the form in which the English texts are exported, markers included.
using MarkupMap = OrderedMap<std::string, std::string>;

// A pack found by a scan, before it is built.
struct PackSource {
    std::string id;
    std::string directory;
    LanguageModManifest manifest;
    MarkupMap overlay;  // what "strings.csv" holds
};

struct PackedLanguage {
    std::string id;
    std::string directory;
    std::string displayName;
    std::string font;
    std::string fontDirectory;
    LanguageModFontSettings fontSettings;
    bool useOwnMaterial = false;
    bool rtl = false;
    bool requireResize = false;
    Ref<MireLoc> language;
    // Made from the pack's font file when a label first asks for it.
    Ref<Font> customFontAsset;
    bool customFontTried = false;
};

struct LanguageModState {
    OrderedMap<std::string, PackedLanguage> packs;
    OrderedMap<std::string, Ref<Font>> fontCache;
    OrderedMap<std::string, MarkupMap> shippedMarkupCache;
    OrderedMap<std::string, MarkupMap> resolvedMarkupCache;
    List<PackSource> sources;  // of the scan that is running
    bool hooksBound = false;

    static LanguageModState& Get();
    PackedLanguage* FindPack(std::string_view id) { return packs.Find(id); }
};

}  // namespace MirelightTechnology
