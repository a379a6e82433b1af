/*
 * Finds the language packs below the mod search roots, reads their manifests and texts, and lists
 * them in LanguageModState, from which the hook answers serve them. Scan drops the old packs, puts
 * the English texts in the cache, collects the sources and then registers each one; this order
 * matters, because reading a pack compares it with English, and resolving a fallback needs the
 * sources of the other packs. Registering keeps only what menus and fonts need, and
 * EnsurePackTable reads the folder again to build the table. Faults in a pack are logged and also
 * recorded in the state for display.
 */
#include "game/mods/languages/LanguageModLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/core/text/Unicode.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Document.h"
#include "engine/ui/text/Font.h"
#include "game/localization/ArabicShaper.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLoc.h"
#include "game/localization/UnclosedMarkup.h"
#include "game/localization/UndrawnTags.h"
#include "game/mods/ModsCsv.h"
#include "game/mods/ModsDocumentation.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/VoiceOverModLoader.h"
#include "game/mods/code/CodeModLoader.h"
#include "game/mods/languages/LanguageModState.h"
#include "game/ui/framework/TextStyle.h"

namespace MirelightTechnology {

namespace {

constexpr char LOG_TAG[] = "[LanguageMod] ";

Ref<MireLoc> LoadShippedTable(std::string_view id) {
    // The id becomes part of the address: "en" is looked for at "Locales/lng_en". Null when there
    // is no such asset.
    const std::string address = Format("Locales/lng_{0}", id);
    if (!Assets::Exists<MireLoc>(address)) return nullptr;
    return Assets::Load<MireLoc>(address);
}

MarkupMap MarkupOf(MireLoc& table) {
    MarkupMap markup;
    for (int index = 0; index < table.TextEntryCount(); ++index) {
        const std::string& id = table.GetTextIdAt(index);
        // Where an id occurs twice the first text stays. Entries without an id are left out, as
        // they cannot be looked up.
        if (!id.empty()) markup.TryAdd(id, table.GetTextWithMarkup(index));
    }
    return markup;
}

void LayOver(MarkupMap& texts, const MarkupMap& overlay) {
    for (int index = 0; index < overlay.Count(); ++index) {
        // A blank text does not cover the one below it, so an empty cell in a pack's strings.csv
        // leaves the fallback's text visible.
        if (!Strings::IsBlank(overlay.ValueAt(index))) texts.Set(overlay.KeyAt(index), overlay.ValueAt(index));
    }
}

// Why a line of "strings.csv" cannot be used, or empty when it can.
std::string FaultOf(std::string_view key, std::string_view text) {
    // The result is the middle of a sentence that ReadTexts logs after the key. Validity is tested
    // before length, since the length is counted in code points, not in bytes.
    if (!Unicode::IsValidUtf8(key) || !Unicode::IsValidUtf8(text)) return "is not valid UTF-8";
    const int longest = LanguageModLoader::MaxTextLength;
    if (Unicode::CodePointCount(key) > longest || Unicode::CodePointCount(text) > longest) {
        return Format("is longer than {} characters", longest);
    }
    return {};
}

// The pack's texts, without the lines that cannot be shown; each of those is named in the log and stays untranslated.
std::string QuotedList(const List<std::string>& openers) {
    std::string list;
    // Two openers <b> and <i> give "<b>", "<i>", each in quotes and with a comma only between
    // them.
    for (const std::string& opener : openers.Items()) list += (list.empty() ? "\"" : ", \"") + opener + "\"";
    return list;
}

// A text that leaves markup open is shown without it, and its line is named.
std::string WithoutUnclosedMarkup(std::string_view packId, const std::string& text, int line,
                                  List<PackLineProblem>& problems) {
    // With nothing left open, the text is returned as it came, and nothing is logged or recorded.
    UnclosedMarkup::Mended mended = UnclosedMarkup::Mend(text);
    if (mended.openers.IsEmpty()) return text;
    Log::Warning("{}'{}' strings.csv: line {} leaves {} unclosed; its text is shown without that markup.", LOG_TAG,
                 ModsPaths::ForLog(packId), line, QuotedList(mended.openers));
    problems.Add({PackLineFault::UnclosedMarkup, line, QuotedList(mended.openers)});
    // A member of a local object is not moved by itself on return, so the move is spelled out to
    // spare a copy.
    return std::move(mended.text);
}

// So is a text with tags that the game does not draw.
std::string WithoutUndrawnTags(std::string_view packId, const std::string& text, int line,
                               List<PackLineProblem>& problems) {
    // Follows the same pattern as the function above: unchanged when there is nothing to strip,
    // otherwise logged, recorded with its line and shortened.
    UndrawnTags::Stripped stripped = UndrawnTags::Strip(text);
    if (stripped.tags.IsEmpty()) return text;
    Log::Warning(
        "{}'{}' strings.csv: line {} holds {}, which the game does not draw; its text is shown without that markup.",
        LOG_TAG, ModsPaths::ForLog(packId), line, QuotedList(stripped.tags));
    problems.Add({PackLineFault::UndrawnTags, line, QuotedList(stripped.tags)});
    return std::move(stripped.text);
}

// The "en" entry must be in the cache before this is used. BuildAllPacks sets it before it reads
// the first pack.
const MarkupMap& EnglishMarkup() { return LanguageModState::Get().shippedMarkupCache["en"]; }

// A translation many times the length of its English text is a slip: it is kept, and each box cuts it to its size,
// but the author hears of it.
void WarnIfFarLongerThanEnglish(std::string_view packId, std::string_view key, const std::string& text, int line,
                                List<PackLineProblem>& problems) {
    constexpr int SHORTEST_WARNED = 400;
    constexpr int TIMES_ENGLISH = 8;
    const int length = Unicode::CodePointCount(text);
    if (length < SHORTEST_WARNED) return;
    const std::string* english = EnglishMarkup().Find(key);
    // With an English text of 60 characters the limit is 480: a translation of 480 passes and one
    // of 481 is reported. With 20 characters the limit would be 160, but nothing below 400 gets
    // this far. A key that English lacks is reported from 400 characters on.
    if (english && length <= TIMES_ENGLISH * Unicode::CodePointCount(*english)) return;
    Log::Warning(
        "{}'{}' strings.csv: line {} is {} characters long, far longer than its English text; windows cut it "
        "to their boxes.",
        LOG_TAG, ModsPaths::ForLog(packId), line, length);
    problems.Add({PackLineFault::FarLongerThanEnglish, line, ToString(length)});
}

std::string ShowableText(std::string_view packId, std::string_view key, const std::string& text, int line,
                         List<PackLineProblem>& problems) {
    // The length is taken from the text as written, tags included. Unclosed markup is mended next,
    // and the undrawn tags are stripped from the mended text; one line can therefore be reported
    // several times.
    WarnIfFarLongerThanEnglish(packId, key, text, line, problems);
    return WithoutUndrawnTags(packId, WithoutUnclosedMarkup(packId, text, line, problems), line, problems);
}

// Reads the pack's texts and notes every problem twice: in the log, and in the state under the
// pack's id. Only texts with a fault from FaultOf are dropped; the others stay, mended where
// needed.
MarkupMap ReadTexts(std::string_view packId, const std::string& path) {
    constexpr int SHOWN_KEY_LENGTH = 64;
    ModsCsv::FileLines lines;
    const MarkupMap read = ModsCsv::ReadKeyValueFile(path, lines);
    List<PackLineProblem> problems;
    // These lines were already read with their text ending at the line's end, so they are only
    // reported here and still go through the loop below.
    for (const int line : lines.unclosedQuotes) {
        Log::Warning("{}'{}' strings.csv: line {} opens a quote that is never closed; its text ends with the line.",
                     LOG_TAG, ModsPaths::ForLog(packId), line);
        problems.Add({PackLineFault::UnclosedQuote, line, {}});
    }
    MarkupMap texts;
    for (const auto& [key, text] : read) {
        // 0 stands for a key whose line is not known.
        const int line = lines.ofKeys.GetOrDefault(key, 0);
        const std::string fault = FaultOf(key, text);
        if (fault.empty()) {
            texts.Set(key, ShowableText(packId, key, text, line, problems));
            continue;
        }
        // The key may itself be the invalid or overlong part, so it is converted by way of UTF-32
        // and cut to 64 characters before it reaches the log and the window.
        const std::string shownKey = Unicode::FirstCodePoints(Unicode::ToUtf8(Unicode::ToUtf32(key)), SHOWN_KEY_LENGTH);
        Log::Warning("{}'{}' strings.csv: the line of '{}' {} and is left out.", LOG_TAG, ModsPaths::ForLog(packId),
                     shownKey, fault);
        problems.Add({PackLineFault::LeftOut, line, shownKey});
    }
    // The quote problems were added first and the rest in the order of the map, so sorting brings
    // them into the order of the file.
    problems.Sort([](const PackLineProblem& a, const PackLineProblem& b) { return a.line < b.line; });
    // Set even when the list is empty: this replaces the problems of an earlier reading, so a pack
    // that EnsurePackTable reads again does not show them twice.
    LanguageModState::Get().lineProblems.Set(std::string(packId), std::move(problems));
    return texts;
}

// The mods window puts the file and line in the player's words, so the reader's own text loses them.
BrokenPackInfo DescribeUnreadable(const std::string& id, const std::string& folder, const std::string& path,
                                  const std::exception& error) {
    BrokenPackInfo pack{id, folder, error.what(), Path::FileName(path), 0, error.what()};
    // Only a DocumentException knows a line. For other errors the line stays 0 and the whole
    // message serves as the problem.
    const auto* document = dynamic_cast<const DocumentException*>(&error);
    if (document && document->Line() > 0) {
        pack.line = document->Line();
        pack.problem = document->Problem();
    }
    const std::string named = pack.fileName + ": ";
    // "language.json: bad value" becomes "bad value", since the file name is kept in its own
    // field.
    if (pack.problem.starts_with(named)) pack.problem.erase(0, named.size());
    return pack;
}

// Gives no value for a disabled or unreadable folder name, for a missing manifest and for one that
// cannot be parsed. The folder's name is the pack's id.
std::optional<PackSource> ReadSource(const std::string& folder, bool warnWithoutManifest) {
    const std::string id = Path::FileName(folder);
    if (ModsPaths::IsDisabledFolderName(id) || ModsPaths::WarnIfUnreadableFolderName(folder, LOG_TAG)) {
        return std::nullopt;
    }
    const std::string manifestPath = ModsPaths::FindInside(folder, ModsPaths::LanguageJsonFileName);
    if (manifestPath.empty()) {
        if (warnWithoutManifest)
            Log::Warning("{}'{}' has no language.json. Pack ignored.", LOG_TAG, ModsPaths::ForLog(id));
        return std::nullopt;
    }
    PackSource source{id, folder, {}, {}};
    try {
        source.manifest = LanguageModManifest::Parse(File::ReadText(manifestPath));
    } catch (const std::exception& error) {
        Log::Warning("{}Failed to parse '{}': {}", LOG_TAG, ModsPaths::ForLog(manifestPath), error.what());
        // Besides the log entry, the pack is kept as broken, so that GetBrokenPacks can report it
        // although it never becomes a source.
        LanguageModState::Get().brokenPacks.Add(DescribeUnreadable(id, folder, manifestPath, error));
        return std::nullopt;
    }
    const std::string strings = ModsPaths::FindInside(folder, ModsPaths::StringsCsvFileName);
    // strings.csv is optional. Without it the overlay is empty, and the pack shows its fallback's
    // texts.
    if (!strings.empty()) source.overlay = ReadTexts(id, strings);
    return source;
}

// A fallback names a language; it goes into an asset address, so it may not climb into other folders.
bool IsPlainId(std::string_view id) {
    return id.find_first_of("/\\:") == std::string_view::npos && !Strings::Contains(id, "..");
}

bool IsShippedLanguage(std::string_view id) { return MireLocBase::HasShippedTexts(id); }

void TryCollect(const std::string& folder, bool warnWithoutManifest) {
    std::optional<PackSource> source = ReadSource(folder, warnWithoutManifest);
    if (!source) return;
    List<PackSource>& sources = LanguageModState::Get().sources;
    if (IsShippedLanguage(source->id)) {
        Log::Warning("{}Skipping '{}': id collides with a shipped language.", LOG_TAG, ModsPaths::ForLog(source->id));
        return;
    }
    // Ids are compared exactly, so the first folder found keeps an id, while two ids that differ
    // only in case can both be present. FindSource takes account of that.
    if (sources.Any([&](const PackSource& other) { return other.id == source->id; })) {
        Log::Warning("{}Skipping '{}': id '{}' already loaded from another folder.", LOG_TAG, ModsPaths::ForLog(folder),
                     ModsPaths::ForLog(source->id));
        return;
    }
    sources.Add(std::move(*source));
}

void CollectSources(const List<std::string>& roots) {
    for (const std::string& root : roots.Items()) {
        // A search root can itself be a pack. Most need not be, so a missing manifest is not worth
        // a warning here, unlike for the folders below "languages".
        TryCollect(root, false);
        const std::string languages = ModsPaths::FindInside(root, ModsPaths::LanguagesFolderName);
        if (languages.empty() || !Folder::Exists(languages)) continue;
        List<std::string> folders = List<std::string>::From(Folder::Subfolders(languages));
        // Sorted by name, so that the order of the packs does not depend on how the file system
        // lists the folders.
        folders.Sort([](const std::string& a, const std::string& b) {
            return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
        });
        for (const std::string& folder : folders.Items()) TryCollect(folder, true);
    }
}

const PackSource* FindSource(std::string_view id) {
    const List<PackSource>& sources = LanguageModState::Get().sources;
    // An exact match goes first, because ids may differ in case alone; only then is case ignored.
    // The pointer leads into the state's list and must not be kept once that list changes.
    for (const PackSource& source : sources.Items()) {
        if (source.id == id) return &source;
    }
    for (const PackSource& source : sources.Items()) {
        if (Strings::EqualsIgnoreCase(source.id, id)) return &source;
    }
    return nullptr;
}

const MarkupMap& ShippedMarkup(const std::string& fallback, const std::string& packId);

// Text ids of the visited packs, compared ignoring case, guard against a chain of fallbacks that comes back round.
const MarkupMap& ResolveFallbackMarkup(std::string fallback, const std::string& packId, List<std::string>& visiting) {
    fallback = Strings::Trim(fallback);
    if (fallback.empty()) fallback = "en";
    if (Strings::EqualsIgnoreCase(fallback, packId)) {
        Log::Warning("{}'{}' fallback points at itself. Using English.", LOG_TAG, ModsPaths::ForLog(packId));
        fallback = "en";
    }
    if (Strings::EqualsIgnoreCase(fallback, "en")) return EnglishMarkup();
    const PackSource* other = FindSource(fallback);
    if (!other) return ShippedMarkup(fallback, packId);
    const auto visited = [&](const std::string& id) { return Strings::EqualsIgnoreCase(id, other->id); };
    // Tested before the cache. If A falls back on B and B on A, then starting from A the path
    // already holds A when B asks for it, so B is laid over English and the recursion ends.
    if (visiting.Any(visited)) {
        Log::Warning("{}Fallback cycle involving '{}' / '{}'. Using English.", LOG_TAG, ModsPaths::ForLog(packId),
                     ModsPaths::ForLog(other->id));
        return EnglishMarkup();
    }
    LanguageModState& state = LanguageModState::Get();
    if (const MarkupMap* cached = state.resolvedMarkupCache.Find(other->id)) return *cached;
    visiting.Add(other->id);
    // Deliberately a copy: the call returns a reference into a cache, and laying the overlay on it
    // directly would change the texts for every other pack with the same fallback.
    MarkupMap resolved = ResolveFallbackMarkup(other->manifest.fallback, other->id, visiting);
    LayOver(resolved, other->overlay);
    // Taken off the path again, so that only a real circle counts as one.
    visiting.RemoveAll(visited);
    state.resolvedMarkupCache.Set(other->id, std::move(resolved));
    // `resolved` has been moved away, so the result is read from the cache.
    return state.resolvedMarkupCache[other->id];
}

const MarkupMap& ShippedMarkup(const std::string& fallback, const std::string& packId) {
    LanguageModState& state = LanguageModState::Get();
    if (const MarkupMap* cached = state.shippedMarkupCache.Find(fallback)) return *cached;
    // The second look ignores case, so that "DE" finds texts stored under "de" without loading the
    // table again.
    for (int index = 0; index < state.shippedMarkupCache.Count(); ++index) {
        if (Strings::EqualsIgnoreCase(state.shippedMarkupCache.KeyAt(index), fallback)) {
            return state.shippedMarkupCache.ValueAt(index);
        }
    }
    Ref<MireLoc> table = IsPlainId(fallback) ? LoadShippedTable(fallback) : nullptr;
    if (!table && fallback != Strings::ToLower(fallback)) table = LoadShippedTable(Strings::ToLower(fallback));
    if (!table) {
        Log::Warning("{}'{}' fallback '{}' was not found. Using English.", LOG_TAG, ModsPaths::ForLog(packId),
                     ModsPaths::ForLog(fallback));
        return EnglishMarkup();
    }
    // Stored under the table's own id where it has one, which may be spelled differently from the
    // fallback in the manifest.
    const std::string key = table->id.empty() ? fallback : table->id;
    state.shippedMarkupCache.Set(key, MarkupOf(*table));
    return state.shippedMarkupCache[key];
}

// The translator's list of what is left to do. It is a help only: a pack whose list cannot be written still loads.
// An unchanged list is not written again, so that many packs do not cost a write each at every start.
void WriteMissingLines(const PackSource& source, const List<ModsCsv::KeyValue>& missing) {
    // A pack that may not be edited gets no list. The warning is only for folders that appear
    // below the mods root, where the translator would expect the file; for other places nothing is
    // said.
    if (!ModsPaths::IsEditableModPath(source.directory)) {
        if (ModsPaths::IsUnder(source.directory, ModsPaths::Root())) {
            Log::Warning(
                "{}'{}' is a link that leads out of the mods folder: the pack is read, but its {} is not "
                "written.",
                LOG_TAG, ModsPaths::ForLog(source.id), ModsPaths::MissingLinesCsvFileName);
        }
        return;
    }
    try {
        ModsCsv::WriteKeyValueFileIfChanged(Path::Combine(source.directory, ModsPaths::MissingLinesCsvFileName),
                                            missing);
    } catch (const std::exception& error) {
        Log::Warning("{}'{}': could not write {}: {}", LOG_TAG, ModsPaths::ForLog(source.id),
                     ModsPaths::MissingLinesCsvFileName, error.what());
    }
}

// Calls `visit(id, text, englishText, isOwn)` for each text of the pack: its own, its fallback's or English, in the
// order of the English texts, then the pack's own texts that English lacks.
template <class Visit>
void ForEachPackText(const PackSource& source, MireLoc& english, Visit visit) {
    // The pack itself starts the path, so a chain of fallbacks that leads back to it is noticed.
    List<std::string> visiting{source.id};
    // This and `englishMarkup` are references into the caches of the state, so `visit` must not
    // clear or rebuild those.
    const MarkupMap& fallback = ResolveFallbackMarkup(source.manifest.fallback, source.id, visiting);
    const MarkupMap& englishMarkup = EnglishMarkup();
    const std::string name = Strings::Trim(source.manifest.name);
    const std::string displayName = name.empty() ? source.id : name;
    for (int index = 0; index < english.TextEntryCount(); ++index) {
        const std::string& id = english.GetTextIdAt(index);
        const std::string* exported = englishMarkup.Find(id);
        // An entry without an id is not in the English markup, so its text is taken from the table
        // by position.
        const std::string englishText = exported ? *exported : english.GetTextWithMarkup(index);
        const std::string* translated = source.overlay.Find(id);
        // A blank translation counts as none: the text comes from the fallback and `isOwn` is
        // false, which puts the line on the list of missing ones.
        if (translated && !Strings::IsBlank(*translated)) {
            visit(id, *translated, englishText, true);
        } else if (id == LanguageModLoader::UiLangNameLocKey) {
            // The language's name for itself comes from the manifest if the texts do not give it.
            // It counts as the pack's own, so it is not listed as missing.
            visit(id, displayName, englishText, true);
        } else {
            const std::string* fallen = fallback.Find(id);
            visit(id, fallen && !Strings::IsBlank(*fallen) ? *fallen : englishText, englishText, false);
        }
    }
    for (int index = 0; index < source.overlay.Count(); ++index) {
        const std::string& id = source.overlay.KeyAt(index);
        if (!englishMarkup.Contains(id) && !Strings::IsBlank(source.overlay.ValueAt(index))) {
            // English has no text for this id, so the third argument is empty.
            visit(id, source.overlay.ValueAt(index), std::string(), true);
        }
    }
}

Ref<MireLoc> BuildTable(const PackSource& source, const Ref<MireLoc>& english) {
    // The whole table is filled with the texts that ForEachPackText chooses, so an id without a
    // translation already holds its fallback here and no later lookup has to follow the chain.
    const Ref<MireLoc> table = New<MireLoc>();
    table->id = source.id;
    table->aliases1 = english->aliases1;
    table->aliases2 = english->aliases2;
    ForEachPackText(source, *english, [&](const std::string& id, std::string text, const std::string&, bool) {
        // Only the letters take their joined forms here. The text stays in reading order, so that its
        // placeholders can still be filled; the label puts each line's runs in the order they are drawn.
        if (source.manifest.rtl) text = ArabicShaper::Shape(text);
        table->AddLangString(id, text, false);
    });
    table->InitHashDictionary();
    return table;
}

void WriteMissingLinesOf(const PackSource& source, MireLoc& english) {
    List<ModsCsv::KeyValue> missing;
    ForEachPackText(source, english,
                    [&](const std::string& id, const std::string&, const std::string& englishText, bool isOwn) {
                        // The row pairs the id with the English text, even where the pack shows a
                        // text from another fallback.
                        if (!isOwn) missing.Add({id, englishText});
                    });
    WriteMissingLines(source, missing);
}

// A pack is listed with what the menus show of it; its table of texts, as big as the game's own, is only built once
// the pack is chosen, so that many packs cost little more than their names.
void RegisterPack(const PackSource& source, MireLoc& english) {
    LanguageModState& state = LanguageModState::Get();
    // Has a second effect that later steps need: it resolves the pack's fallback and leaves it in
    // the cache while the sources still hold their texts. BuildAllPacks empties those overlays
    // afterwards.
    WriteMissingLinesOf(source, english);
    const std::string name = Strings::Trim(source.manifest.name);
    const std::string displayName = name.empty() ? source.id : name;
    PackedLanguage pack;
    pack.id = source.id;
    pack.directory = source.directory;
    // The name is shaped here too, because the menus show it without the pack's table having been
    // built.
    pack.displayName = source.manifest.rtl ? ArabicShaper::Shape(displayName) : displayName;
    pack.font = LanguageModLoader::NormalizeFontName(source.manifest.font);
    pack.fontDirectory = source.directory;
    pack.useOwnMaterial = LanguageModState::FontsUsingOwnMaterial.Contains(pack.font);
    // The settings describe the pack's own font file. With a shipped font they are left at their
    // defaults, whatever the manifest says.
    if (Strings::EndsWithIgnoreCase(pack.font, LanguageModLoader::TtfExtension)) {
        pack.fontSettings = source.manifest.fontSettings;
    }
    pack.rtl = source.manifest.rtl;
    pack.requireResize = source.manifest.requireResize;
    pack.preprocessorTypes = LanguageModState::ResolvePreprocessors(source);
    state.packs.Set(source.id, std::move(pack));
}

// The old tables and fonts are only let go of here: the current language and the labels keep what they use alive
// until the language is applied again.
// The styles whose material for the current language the font tag can find now; they get one again after the scan.
List<Ref<TextStyle>> StylesWithCurrentLanguageMaterial() {
    List<Ref<TextStyle>> styles;
    const std::string current = MireLocBase::CurrentLang();
    if (current.empty()) return styles;
    for (const Ref<TextStyle>& style : TextStyle::StylesWithDynamicMaterials()) {
        if (Font::FindMaterial(style->InlineMaterialName(current, false))) styles.Add(style);
    }
    return styles;
}

// Everything that is registered under a pack's name has to be taken out while the pack is still
// listed, so the loop runs before the lists are cleared.
void ForgetOldPacks() {
    LanguageModState& state = LanguageModState::Get();
    const List<Ref<TextStyle>> styles = TextStyle::StylesWithDynamicMaterials();
    for (int index = 0; index < state.packs.Count(); ++index) {
        const PackedLanguage& pack = state.packs.ValueAt(index);
        if (pack.customFontAsset) Font::Unregister(pack.customFontAsset->Name());
        for (const Ref<TextStyle>& style : styles) Font::UnregisterMaterial(style->InlineMaterialName(pack.id, false));
    }
    TextStyle::ClearDynamicMaterialCaches();
    state.packs.Clear();
    state.shippedMarkupCache.Clear();
    state.resolvedMarkupCache.Clear();
    // The sources go together with the resolved texts, since FindSource and the caches must
    // describe the same scan.
    state.sources.Clear();
    state.brokenPacks.Clear();
    state.lineProblems.Clear();
}

}  // namespace

const OrderedMap<std::string, std::string> LanguageModState::FontResourcePaths = [] {
    OrderedMap<std::string, std::string> paths;
    for (const char* name : {LanguageModLoader::FontJapanese, LanguageModLoader::FontChinese,
                             LanguageModLoader::FontKorean, LanguageModLoader::FontHandjet}) {
        paths.Set(name, Format("Fonts & Materials/{0}", name));
    }
    return paths;
}();

// Empty, so RegisterPack sets useOwnMaterial to false for each pack. An entry would have to be
// spelled as NormalizeFontName returns it.
const OrderedSet<std::string> LanguageModState::FontsUsingOwnMaterial;

const List<const TypeInfo*> LanguageModState::NoPreprocessorTypes;

LanguageModState& LanguageModState::Get() {
    // Made at the first call and shared by the loader and the hook answers.
    static LanguageModState state;
    return state;
}

void LanguageModLoader::BindHooks() {
    LanguageModHooks::TryGetLanguage = {Unowned, &LanguageModLoader::TryGetLanguage};
    LanguageModHooks::TryGetFontAsset = {Unowned, &LanguageModLoader::TryGetFontAsset};
    LanguageModHooks::UsesOwnMaterial = {Unowned, &LanguageModLoader::UsesOwnMaterial};
    LanguageModHooks::RequiresResize = {Unowned, &LanguageModLoader::RequiresResize};
    LanguageModHooks::ApplyDirection = {Unowned, &LanguageModLoader::ApplyDirection};
    LanguageModHooks::AppendLanguages = {Unowned, &LanguageModLoader::AppendLanguages};
    hollowmere::VoiceOverModLoader::SetSearchRootsProvider(&ModsPaths::GetModSearchRoots);
    LanguageModState::Get().hooksBound = true;
    // Scan calls this each time, so the handler is removed before it is added; otherwise it would
    // run once more for every scan.
    Application::OnStopped.Remove(Unowned, &LanguageModLoader::ForgetPacks);
    Application::OnStopped.Add(Unowned, &LanguageModLoader::ForgetPacks);
}

void LanguageModLoader::ForgetPacks() { ForgetOldPacks(); }

void LanguageModLoader::Scan() {
    BindHooks();
    // Has to come before ForgetOldPacks, which unregisters the very materials that this looks for.
    const List<Ref<TextStyle>> stylesToRegisterAgain = StylesWithCurrentLanguageMaterial();
    ForgetOldPacks();
    BuildAllPacks();
    RegisterStringMaterialsAgain(stylesToRegisterAgain);
}

void LanguageModLoader::BuildAllPacks() {
    const Ref<MireLoc> english = LoadShippedTable("en");
    // Without English there is nothing to fall back on, so no pack is listed; the old ones are
    // already gone by then.
    if (!english) {
        Log::Warning("{}English locale asset is missing. Cannot load language packs.", LOG_TAG);
        return;
    }
    english->InitHashDictionary();
    LanguageModState& state = LanguageModState::Get();
    // Must precede CollectSources: ReadTexts measures long translations against these texts.
    state.shippedMarkupCache.Set("en", MarkupOf(*english));
    const List<std::string> roots = ModsPaths::GetModSearchRoots();
    // All sources are collected before the first is registered, so that a pack can fall back on
    // one that comes later in the list.
    CollectSources(roots);
    for (const PackSource& source : state.sources.Items()) {
        // Caught for each pack on its own, so that one that fails does not keep the rest from
        // loading.
        try {
            RegisterPack(source, *english);
        } catch (const std::exception& error) {
            Log::Warning("{}Skipping '{}': {}", LOG_TAG, ModsPaths::ForLog(source.id), error.what());
        }
    }
    // Every fallback a pack reads is resolved by now; a chosen pack reads its own texts again from its folder.
    for (int index = 0; index < state.sources.Count(); ++index) state.sources[index].overlay = MarkupMap();
    Log::Message("{}Loaded {} language pack(s). Search roots: {}", LOG_TAG, state.packs.Count(),
                 ModsPaths::ForLog(Strings::Join(" | ", roots)));
    for (const PackSource& source : state.sources.Items()) {
        Log::Message("{}Pack id='{}' dir='{}'", LOG_TAG, ModsPaths::ForLog(source.id),
                     ModsPaths::ForLog(source.directory));
    }
}

// Labels that name a style's material in their text keep finding it once the scan dropped the old one.
void LanguageModLoader::RegisterStringMaterialsAgain(const List<Ref<TextStyle>>& styles) {
    for (const Ref<TextStyle>& style : styles) {
        if (!style || !style->GetFont()) continue;
        try {
            // The text is empty and the result is not used; the call is made for the material that
            // it registers on the way.
            style->ApplyStyleToString("", false, true);
        } catch (const std::exception& error) {
            Log::Warning("{}Failed to re-register string material for style '{}': {}", LOG_TAG, style->Name(),
                         error.what());
        }
    }
}

void LanguageModLoader::EnsureExamplePack() {
    const std::string folder = ModsPaths::ExampleLanguageFolder();
    // An existing folder is left alone, whatever it holds, so that a player's changes are not
    // overwritten.
    if (Folder::Exists(folder)) return;
    Folder::Create(folder);
    File::WriteText(Path::Combine(folder, ModsPaths::LanguageJsonFileName),
                    ModsDocumentation::Load(ModsDocumentation::ExampleLanguageJsonResource));
    List<ModsCsv::KeyValue> rows;
    // If the English table cannot be loaded, strings.csv is still written, only without rows.
    if (const Ref<MireLoc> english = LoadShippedTable("en")) {
        for (int index = 0; index < english->TextEntryCount(); ++index) {
            rows.Add({english->GetTextIdAt(index), english->GetTextWithMarkup(index)});
        }
    }
    ModsCsv::WriteKeyValueFile(Path::Combine(folder, ModsPaths::StringsCsvFileName), rows);
    Log::Message("{}Created example pack at '{}'.", LOG_TAG, ModsPaths::ForLog(folder));
}

List<LoadedPackInfo> LanguageModLoader::GetLoadedPacks() {
    List<LoadedPackInfo> loaded;
    const LanguageModState& state = LanguageModState::Get();
    for (int index = 0; index < state.packs.Count(); ++index) {
        const PackedLanguage& pack = state.packs.ValueAt(index);
        if (CodeModLoader::IsHiddenLanguage(pack.id)) continue;
        // Looked up by id, since the problems are kept apart from the pack. Each entry gets its
        // own copy of the list.
        const List<PackLineProblem>* problems = state.lineProblems.Find(pack.id);
        loaded.Add({pack.id, pack.displayName, pack.directory, problems ? *problems : List<PackLineProblem>{}});
    }
    return loaded;
}

List<BrokenPackInfo> LanguageModLoader::GetBrokenPacks() { return LanguageModState::Get().brokenPacks; }

// Builds the table on first need, for TryGetLanguage and for drawing a pack font's characters
// ahead. A failure leaves `language` empty, so the next call tries again.
bool EnsurePackTable(PackedLanguage& pack) {
    if (pack.language) return true;
    const Ref<MireLoc> english = LoadShippedTable("en");
    // The overlay in the state was emptied after the scan, so the texts come from the folder as it
    // is now. If its manifest has since been removed or broken, the pack stays listed but gets no
    // table.
    std::optional<PackSource> source = ReadSource(pack.directory, false);
    if (!english || !source) {
        Log::Warning("{}'{}' could not be read again from '{}'.", LOG_TAG, ModsPaths::ForLog(pack.id),
                     ModsPaths::ForLog(pack.directory));
        return false;
    }
    source->id = pack.id;
    english->InitHashDictionary();
    pack.language = BuildTable(*source, english);
    return true;
}

}  // namespace MirelightTechnology
