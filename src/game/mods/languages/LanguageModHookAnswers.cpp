/*
 * Answers the game's questions about languages that come from packs: their table of texts, their
 * font, their direction and their place in the list of languages. LanguageModLoader::BindHooks
 * connects most of these answers to LanguageModHooks, and they find the pack in LanguageModState
 * by its id. Tables and fonts are made when first asked for and then kept with the pack. For the
 * direction, a state component on the label or row remembers the original layout before the first
 * change, and each later layout is worked out from that record and not from the current one.
 */
#include "engine/assets/Assets.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/ArabicTextPreprocessor.h"
#include "game/localization/MireLoc.h"
#include "game/mods/ModsPaths.h"
#include "game/mods/code/CodeModLoader.h"
#include "game/mods/languages/LanguageModState.h"
#include "game/ui/framework/LocalizedComponents.h"

namespace MirelightTechnology {

namespace {

constexpr char LOG_TAG[] = "[LanguageMod] ";

// Takes a name that is a key of FontResourcePaths and gives null for any other. The cache goes by
// asset path and is not tied to a pack.
Ref<Font> ShippedFont(const std::string& name) {
    LanguageModState& state = LanguageModState::Get();
    const std::string* path = LanguageModState::FontResourcePaths.Find(name);
    if (!path) return nullptr;
    if (const Ref<Font>* cached = state.fontCache.Find(*path); cached && *cached) return *cached;
    if (!Assets::Exists<Font>(*path)) return nullptr;
    const Ref<Font> font = Assets::Load<Font>(*path);
    // Only a font that did load is remembered, so a failed load is tried again at the next
    // request.
    if (font) state.fontCache.Set(*path, font);
    return font;
}

// Every character the pack can show is drawn into the atlas at once, so that none is added while texts are drawn.
std::string CharactersOf(const MireLoc& table) {
    std::string characters;
    // Covers the codes 32 to 126. The bound has to stay below 127: where char is signed, 127 is
    // its largest value, and a loop that included it would not end.
    for (char printable = 32; printable < 127; ++printable) characters += printable;
    for (int index = 0; index < table.TextEntryCount(); ++index) {
        // For a right-to-left pack BuildTable has already stored the joined letter forms, so those
        // are the characters collected here.
        if (const std::string* text = table.FindStoredText(table.GetTextIdAt(index))) characters += *text;
    }
    return characters;
}

FontMetrics MetricsFrom(const LanguageModFontSettings& settings, int pointSize) {
    FontMetrics metrics;
    // The line values from the manifest count as measured at this size, which MakePackFont also
    // makes the font's default.
    metrics.size = static_cast<float>(pointSize);
    metrics.lineHeight = settings.lineHeight;
    metrics.ascent = settings.ascentLine;
    metrics.capHeight = settings.capLine;
    metrics.descent = settings.descentLine;
    metrics.baseline = settings.baseline;
    return metrics;
}

AtlasSettings AtlasOf(const LanguageModFontSettings& settings) {
    // Each side falls back on its own: a width of 1024 with a height of 0 gives 1024 by
    // DefaultAtlasSize.
    const auto sideOr = [](int side) { return side > 0 ? side : LanguageModLoader::DefaultAtlasSize; };
    return {.width = sideOr(settings.atlasWidth),
            .height = sideOr(settings.atlasHeight),
            .padding = LanguageModLoader::DefaultAtlasPadding};
}

Ref<Font> MakePackFont(PackedLanguage& pack) {
    const std::string path = ModsPaths::FindInside(pack.fontDirectory, pack.font);
    if (path.empty()) {
        Log::Warning("{}'{}' font file '{}' was not found in the pack folder.", LOG_TAG, pack.id, pack.font);
        return nullptr;
    }
    const LanguageModFontSettings& settings = pack.fontSettings;
    const Ref<Font> font =
        Font::FromFile(path, std::max(settings.faceIndex, 0), LanguageModLoader::DefaultRenderMode, AtlasOf(settings));
    if (!font) {
        Log::Warning("{}'{}' failed to load font '{}'.", LOG_TAG, pack.id, pack.font);
        return nullptr;
    }
    font->SetName(Path::FileNameWithoutExtension(pack.font));
    // A pack's face is drawn in one bit like the game's own, and its rules for the pixels were rarely made for that.
    font->SetHinting(FontHinting::Automatic);
    const int pointSize = settings.pointSize > 0 ? settings.pointSize : LanguageModLoader::DefaultSamplingPointSize;
    font->SetDefaultSize(pointSize);
    if (settings.overrideFaceInfo) font->OverrideMetrics(MetricsFrom(settings, pointSize));
    // This may read the pack's folder and build its table. If that fails, the font is still
    // returned, only without its characters drawn ahead. Hinting and size are set earlier because
    // the glyphs drawn here depend on them.
    if (EnsurePackTable(pack)) font->Prewarm(CharactersOf(*pack.language));
    Font::Register(font);
    return font;
}

// A null result means that the pack brings no font, and TryGetFontAsset then answers false. A pack
// names either its own file, recognised by TtfExtension, or one of the shipped fonts.
Ref<Font> PackFont(PackedLanguage& pack) {
    if (!Strings::EndsWithIgnoreCase(pack.font, LanguageModLoader::TtfExtension)) {
        return pack.font == LanguageModLoader::FontDefault ? nullptr : ShippedFont(pack.font);
    }
    if (!pack.customFontTried) {
        // Marked before the attempt, so that a file that is missing or cannot be loaded is tried
        // and logged once and not for each label. A new scan replaces the pack and with it this
        // mark.
        pack.customFontTried = true;
        pack.customFontAsset = MakePackFont(pack);
    }
    return pack.customFontAsset;
}

// The pack's font at the game font's size, with that font's line height unless the pack gives its own lines, so that a
// pack's texts take as much room as the game's own. A pack may give a size of its own for each of the game's fonts.
Ref<Font> MakeRoleFont(const PackedLanguage& pack, const Ref<Font>& packFont, const Ref<Font>& gameFont) {
    const int* packSize = pack.fontSettings.sizeByGameFont.Find(gameFont->Name());
    const int size = packSize ? *packSize : gameFont->DefaultSize();
    const Ref<Font> font = packFont->SizedCopy(size);
    // Say the game's font has size 36 and line height 40 there: the copy is made at 36 and gets 40
    // as its line height, while its other lines stay its own. If the pack names size 30 for that
    // font, the copy is made at 30 and its metrics are left alone.
    if (!packSize && !packFont->HasOverriddenMetrics()) {
        FontMetrics metrics = font->MetricsAt(size);
        metrics.lineHeight = gameFont->MetricsAt(size).lineHeight;
        font->OverrideMetrics(metrics);
    }
    if (pack.language) font->Prewarm(CharactersOf(*pack.language));
    Font::Register(font);
    return font;
}

Ref<Font> RoleFont(PackedLanguage& pack, const Ref<Font>& packFont, const Ref<Font>& gameFont) {
    // Only the pack's own file is fitted to the game's fonts. A shipped font, a null font or a
    // request without a game font passes through unchanged.
    if (!gameFont || !pack.customFontAsset || packFont != pack.customFontAsset) return packFont;
    if (const Ref<Font>* made = pack.customFontsByRole.Find(gameFont->Name()); made && *made) return *made;
    const Ref<Font> font = MakeRoleFont(pack, packFont, gameFont);
    // Kept by the game font's name, so that labels with the same game font share one copy and one
    // atlas.
    pack.customFontsByRole.Set(gameFont->Name(), font);
    return font;
}

Ref<LanguageRtlLabelState> StateOf(TextLabel& label) {
    Ref<LanguageRtlLabelState> state = label.GetComponent<LanguageRtlLabelState>();
    if (!state) state = label.GetSceneObject()->AddComponent<LanguageRtlLabelState>();
    // The originals are taken only once. Taken again later, they would record a layout that
    // ApplyDirection has already turned, and the way back would be lost.
    if (!state->captured) {
        state->captured = true;
        state->originalRtl = label.IsRightToLeft();
        state->originalAlignment = label.GetAlignment();
        state->originalPreprocessor = label.Preprocessor();
    }
    return state;
}

bool KeepsAlignment(TextLabel& label) {
    const Ref<LocalizedRtlAlign> keeper = label.GetComponent<LocalizedRtlAlign>();
    return keeper && keeper->DontChangeAlignOnRtl();
}

// The row that a label stands in, beside its icon: its parent, or the row that holds the label's column.
Ref<HorizontalLayoutGroup> RowOf(TextLabel& label) {
    constexpr int LEVELS = 2;
    Ref<Transform> parent = label.GetTransform()->Parent();
    // A label in a column in a row: the first round finds the column and climbs, the second finds
    // the row. A parent that is neither row nor column ends the search at once, since the label
    // then does not stand directly in a row.
    for (int level = 0; parent && level < LEVELS; ++level, parent = parent->Parent()) {
        if (const Ref<HorizontalLayoutGroup> row = parent->GetComponent<HorizontalLayoutGroup>()) return row;
        if (!parent->GetComponent<VerticalLayoutGroup>()) return nullptr;
    }
    return nullptr;
}

Ref<LanguageRtlRowState> StateOf(HorizontalLayoutGroup& row) {
    Ref<LanguageRtlRowState> state = row.GetComponent<LanguageRtlRowState>();
    if (!state) state = row.GetSceneObject()->AddComponent<LanguageRtlRowState>();
    // As for labels, the row is recorded before TurnRow first changes it, and never again.
    if (!state->captured) {
        state->captured = true;
        state->originalReverse = row.Reverse();
        state->originalAlignment = row.ChildAlignment();
        state->originalPadding = row.Padding();
    }
    return state;
}

// Read from the right, a row puts its first child at its right end. A row that was never turned is left alone.
void TurnRow(HorizontalLayoutGroup& row, bool rightToLeft) {
    // StateOf would add a component, which rows that only ever showed left-to-right text do not
    // need.
    if (!rightToLeft && !row.GetComponent<LanguageRtlRowState>()) return;
    const Ref<LanguageRtlRowState> state = StateOf(row);
    const Insets padding = state->originalPadding;
    // A row that was already reversed is set forward for right-to-left text. With `rightToLeft`
    // false the comparison gives back the original value.
    row.SetReverse(rightToLeft != state->originalReverse);
    row.SetChildAlignment(rightToLeft ? Mirrored(state->originalAlignment) : state->originalAlignment);
    // Left and right padding trade places: 12 on the left and 4 on the right become 4 and 12. Top
    // and bottom stay.
    row.SetPadding(rightToLeft ? Insets{padding.right, padding.top, padding.left, padding.bottom} : padding);
}

}  // namespace

bool LanguageModLoader::TryGetLanguage(std::string langId, Ref<MireLocBase>& language) {
    PackedLanguage* pack = LanguageModState::Get().FindPack(langId);
    // The first request for a pack builds its whole table. When false is returned, `language` has
    // not been touched.
    if (!pack || !EnsurePackTable(*pack)) return false;
    language = pack->language;
    return true;
}

bool LanguageModLoader::TryGetFontAsset(std::string lang, bool staticFont, Ref<Font> gameFont, Ref<Font>& fontAsset) {
    if (staticFont || lang.empty()) return false;
    PackedLanguage* pack = LanguageModState::Get().FindPack(lang);
    if (!pack) return false;
    // Assigned even when the result is null, so the caller must go by the returned value and not
    // expect its old font to be still there.
    fontAsset = RoleFont(*pack, PackFont(*pack), gameFont);
    return static_cast<bool>(fontAsset);
}

bool LanguageModLoader::UsesOwnMaterial(std::string lang) {
    const PackedLanguage* pack = LanguageModState::Get().FindPack(lang);
    return pack && pack->useOwnMaterial;
}

// False for an id that is not a pack, so this says nothing about the direction of the game's own
// languages.
bool LanguageModLoader::IsRightToLeft(std::string_view lang) {
    const PackedLanguage* pack = LanguageModState::Get().FindPack(lang);
    return pack && pack->rtl;
}

bool LanguageModLoader::RequiresResize(std::string lang) {
    const PackedLanguage* pack = LanguageModState::Get().FindPack(lang);
    return pack && pack->requireResize;
}

void LanguageModLoader::ApplyDirection(Ref<TextLabel> label, std::string lang, bool staticFont) {
    if (!label) return;
    const Ref<LanguageRtlLabelState> state = StateOf(*label);
    const bool rightToLeft = !staticFont && IsRightToLeft(lang);
    const bool keep = KeepsAlignment(*label);
    if (!rightToLeft) {
        // Goes back to the recorded values and not to plain left-to-right, because a label may
        // have been set up right-to-left from the start.
        label->SetRightToLeft(state->originalRtl);
        label->SetAlignment(state->originalAlignment);
    } else {
        label->SetRightToLeft(true);
        // Flipped from the original alignment, so applying the same language twice does not flip
        // it back.
        label->SetAlignment(keep ? state->originalAlignment : FlipHorizontalAlignment(state->originalAlignment));
    }
    // A label that keeps its alignment also keeps its row and its mirrored parent unturned.
    if (const Ref<HorizontalLayoutGroup> row = RowOf(*label)) TurnRow(*row, rightToLeft && !keep);
    if (const Ref<LocalizedRtlMirror> mirror = label->GetComponentInParent<LocalizedRtlMirror>())
        mirror->SetMirrored(rightToLeft && !keep);
    const List<const TypeInfo*> wanted = staticFont ? List<const TypeInfo*>() : GetPreprocessorTypes(lang);
    SyncPackPreprocessors(*label, wanted);
    // Only when no pack preprocessor is wanted does the original one return, and only if another
    // is in place. This follows the sync, which settles the pack's own preprocessors first.
    if (wanted.IsEmpty() && label->Preprocessor() != state->originalPreprocessor.Get()) {
        label->SetPreprocessor(state->originalPreprocessor.Get());
    }
}

void LanguageModLoader::AppendLanguages(MireLocBase::Languages& languages) {
    const LanguageModState& state = LanguageModState::Get();
    for (int index = 0; index < state.packs.Count(); ++index) {
        const PackedLanguage& pack = state.packs.ValueAt(index);
        // An id already in the list wins over the pack, and languages hidden by code mods are not
        // offered.
        if (languages.Contains(pack.id) || CodeModLoader::IsHiddenLanguage(pack.id)) continue;
        languages.Add(pack.id, {pack.id, pack.id, pack.displayName});
    }
}

Alignment LanguageModLoader::FlipHorizontalAlignment(Alignment alignment) { return Mirrored(alignment); }

std::string LanguageModLoader::NormalizeFontName(std::string_view font) {
    const std::string trimmed = Strings::Trim(font);
    if (trimmed.empty()) return FontDefault;
    // Slashes are made uniform before the file name is cut off, so a path written with backslashes
    // works too. Only the name is kept; MakePackFont looks for it in the pack's folder.
    if (Strings::ContainsIgnoreCase(trimmed, TtfExtension))
        return Path::FileName(ModsPaths::WithForwardSlashes(trimmed));
    const std::string lower = Strings::ToLower(trimmed);
    // The name is looked up in lower case, so the keys of FontResourcePaths have to be lower case
    // to be found. An unknown name becomes FontDefault.
    return LanguageModState::FontResourcePaths.Contains(lower) ? lower : std::string(FontDefault);
}

}  // namespace MirelightTechnology
