#pragma once

#include "game/localization/MireLocBase.h"
#include "game/mods/languages/LanguageModManifest.h"

namespace engine {
class Font;
class TextLabel;
enum class Alignment;
}  // namespace engine

namespace MirelightTechnology {

class TextStyle;

// What the game did with a line of a pack's "strings.csv" that it could not show as written.
enum class PackLineFault {
    UnclosedMarkup,        // shown without the markup it leaves open
    UndrawnTags,           // shown without the tags the game does not draw
    FarLongerThanEnglish,  // kept, and cut to each box
    UnclosedQuote,         // its text ends with the line
    LeftOut,               // not valid UTF-8, or too long to keep
};

struct PackLineProblem {
    PackLineFault fault = PackLineFault::LeftOut;
    int line = 0;
    // The markup or tags named, the length in characters, or the key of a line left out.
    std::string detail;
};

// What the mods window lists of a language pack.
struct LoadedPackInfo {
    std::string id;
    std::string displayName;
    std::string directory;
    List<PackLineProblem> lineProblems;  // in the order of the lines
};

// A pack whose "language.json" could not be read: the mods window names it with the reason.
struct BrokenPackInfo {
    std::string id;
    std::string directory;
    std::string reason;    // as the log gives it
    std::string fileName;  // the file that could not be read
    int line = 0;          // where reading stopped; 0 when the fault has no line
    std::string problem;   // the reader's own words, without the file and line
};

// Language packs: folders in the mods' "Languages" with a "language.json" and a "strings.csv". Each becomes a whole
// language on the English texts, plugged into the localization through its hooks.
class LanguageModLoader {
public:
    static constexpr char FontDefault[] = "default";
    static constexpr char FontJapanese[] = "japanese";
    static constexpr char FontChinese[] = "chinese";
    static constexpr char FontKorean[] = "korean";
    static constexpr char FontHandjet[] = "handjet";
    static constexpr char TtfExtension[] = ".ttf";
    static constexpr char UiLangNameLocKey[] = "ui_lang_name_loc";
    static constexpr int DefaultSamplingPointSize = 16;
    static constexpr int DefaultAtlasPadding = 3;
    static constexpr int DefaultAtlasSize = 512;
    // Code points of one key or text of "strings.csv"; a longer one is left out.
    static constexpr int MaxTextLength = 8192;
    static constexpr float DefaultFaceScale = 1.0f;
    // Glyphs of a pack's own font are hinted and drawn as one-bit bitmaps, as `Font::FromFile` does when this is set.
    static constexpr bool DefaultRenderMode = true;

    static void BindHooks();
    // Builds every pack again from disk. The tables and fonts of the old packs stay alive while labels or the
    // current language still hold them.
    static void Scan();
    // Lets go of every pack, as at the end of a run: the next run finds only the packs of its own mods folder.
    static void ForgetPacks();
    static void EnsureExamplePack();
    static List<LoadedPackInfo> GetLoadedPacks();
    static List<BrokenPackInfo> GetBrokenPacks();

    static bool TryGetLanguage(std::string langId, Ref<MireLocBase>& language);
    // The pack's own font file is drawn at the size and line height of the game's font that it stands in for.
    static bool TryGetFontAsset(std::string lang, bool staticFont, Ref<Font> gameFont, Ref<Font>& fontAsset);
    static bool UsesOwnMaterial(std::string lang);
    static bool IsRightToLeft(std::string_view lang);
    static bool RequiresResize(std::string lang);
    static void ApplyDirection(Ref<TextLabel> label, std::string lang, bool staticFont);
    static void AppendLanguages(MireLocBase::Languages& languages);
    static Alignment FlipHorizontalAlignment(Alignment alignment);
    // Empty for shipped languages and packs without preprocessors.
    static List<const TypeInfo*> GetPreprocessorTypes(std::string_view lang);

    // "default", a shipped font's name, or a font file's name without folders.
    static std::string NormalizeFontName(std::string_view font);

private:
    static void BuildAllPacks();
    static void RegisterStringMaterialsAgain(const List<Ref<TextStyle>>& styles);
};

}  // namespace MirelightTechnology
