#pragma once

#include "game/mods/languages/LanguageModLoader.h"

namespace engine {
class Component;
class TypeInfo;
}  // namespace engine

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
    List<const TypeInfo*> preprocessorTypes;
    Ref<MireLoc> language;  // none until the pack is chosen
    // Made from the pack's font file when a label first asks for it.
    Ref<Font> customFontAsset;
    bool customFontTried = false;
    // The font made from the file for each of the game's fonts, by that font's name.
    OrderedMap<std::string, Ref<Font>> customFontsByRole;
};

struct LanguageModState {
    // Shipped font name -> the built-in font resource that holds it.
    static const OrderedMap<std::string, std::string> FontResourcePaths;
    // Shipped font names whose texts keep a material of their own: none.
    static const OrderedSet<std::string> FontsUsingOwnMaterial;
    static const List<const TypeInfo*> NoPreprocessorTypes;

    OrderedMap<std::string, PackedLanguage> packs;
    OrderedMap<std::string, Ref<Font>> fontCache;
    OrderedMap<std::string, MarkupMap> shippedMarkupCache;
    OrderedMap<std::string, MarkupMap> resolvedMarkupCache;
    List<PackSource> sources;          // of the scan that is running
    List<BrokenPackInfo> brokenPacks;  // of the last scan
    // The lines of each pack's "strings.csv" that could not be shown as written, by the pack's id.
    OrderedMap<std::string, List<PackLineProblem>> lineProblems;
    // Lower-case preprocessor name -> its type, or null when none has that name; kept while the program runs.
    OrderedMap<std::string, const TypeInfo*> preprocessorTypeCache;
    // The preprocessors that packs put on labels, so that only those are taken off again.
    List<Weak<Component>> addedPreprocessors;
    bool hooksBound = false;

    static LanguageModState& Get();
    // The usable text preprocessors among the names a pack's manifest gives, each once.
    static List<const TypeInfo*> ResolvePreprocessors(const PackSource& source);
    PackedLanguage* FindPack(std::string_view id) { return packs.Find(id); }
};

// Builds the pack's table of texts when it has none yet; false, with a warning, when its folder cannot be read again.
bool EnsurePackTable(PackedLanguage& pack);

// Takes off the label the preprocessors that packs added and `wanted` lacks, and adds or enables those it holds.
void SyncPackPreprocessors(TextLabel& label, const List<const TypeInfo*>& wanted);

}  // namespace MirelightTechnology
