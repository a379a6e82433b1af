/*
 * Turns marked-up source texts into stored entries and expands them again for display. Adding a
 * text normalises its signs, cuts out the "#(id)" and "@(key)" markers and records where each
 * stood; a lookup follows aliases, then puts nested texts and replaced keys in at those places.
 * Nested lookups recurse and share one Expansion, which bounds depth and total work. Lookups read
 * currentLang, whose entries stay hidden until InitHashDictionary has run.
 */
#include "game/localization/MireLocBase.h"

#include "engine/assets/Assets.h"
#include "engine/core/text/Regex.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {
namespace {

// Texts may come from a language pack, so one lookup gets only this much work.
constexpr int MAX_NESTING_DEPTH = 16;
// Depth alone is no bound on work: texts that each nest two others could open 65535 texts within
// 16 levels.
constexpr int MAX_NESTED_TEXTS = 1000;

// Bounds ResolveAlias only; Expand allows as many steps as there are aliases, enough for the
// longest chain without a loop.
constexpr int MAX_RESOLVED_ALIASES = 16;

using Replacements = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string ReplaceEach(std::string text, Replacements replacements) {
    for (const auto& [from, to] : replacements) text = Strings::Replace(text, from, to);
    return text;
}

std::string CleanUpForDisplay(std::string text) {
    return ReplaceEach(std::move(text), {{"&#xA;", "\n"}, {"’", "'"}, {"”", "\""}, {"“", "\""}, {"\\u00A0", "\u00A0"}});
}

std::string NormalizeSource(std::string text, bool isEllipsisFriendly) {
    // Runs before the markers are cut, because their recorded offsets must fit the final text: a
    // sprite's two-byte "(*" grows to 14 bytes here.
    text =
        ReplaceEach(std::move(text), {{"(*", "<sprite name=\""}, {"*)", "\">"}, {"“", "\""}, {"„", "\""}, {"・", "⊙"}});
    return isEllipsisFriendly ? Strings::Replace(text, "...", "…") : text;
}

}  // namespace

REFLECT(MireLocBase, Asset) {}

void NestedLocalesMetaInfo::AddEntry(int idxToInsert, std::string localeIDToInsert) {
    hasMetaInfo = true;
    idsToInsert.Add(idxToInsert);
    localeIDsToInsert.Add(std::move(localeIDToInsert));
}

struct MireLocBase::Expansion {
    List<std::string> openIds;  // outermost first
    int textCount = 0;

    bool MayOpen(const std::string& textId) const {
        // A text that is still open may not open again: if A nests B and B nests A, the inner A
        // shows as its bare id.
        return openIds.Count() < MAX_NESTING_DEPTH && textCount < MAX_NESTED_TEXTS && !openIds.Contains(textId);
    }
};

std::string MireLocBase::L(std::string_view lngId) {
    Expansion expansion;
    return CleanUpForDisplay(Expand(lngId, expansion));
}

std::string MireLocBase::Expand(std::string_view lngId, Expansion& expansion) {
    if (!currentLang) return std::string(lngId);
    const std::string textId = FollowAliases(lngId, currentLang->aliasTargets.Count());
    const Entry* entry = currentLang->FindEntry(textId);
    if (!entry || !expansion.MayOpen(textId)) return textId;

    const auto nestedText = [&](const std::string& nestedId) { return Expand(nestedId, expansion); };
    const auto keyText = [](const std::string& key) {
        return replacementRuleSet ? replacementRuleSet->Replace(key) : key;
    };
    ++expansion.textCount;
    expansion.openIds.Add(textId);
    std::string text = InsertPieces(*entry, nestedText, keyText);
    // Closed again, so that a text may nest the same id twice side by side. The textCount is not
    // lowered, as it counts the whole lookup.
    expansion.openIds.TakeLast();
    return text;
}

// Where a key and a nested text share a position, the key comes first.
std::string MireLocBase::InsertPieces(const Entry& entry, const PieceMaker& nestedPiece, const PieceMaker& keyPiece) {
    struct Piece {
        int position;
        std::string text;
    };
    List<Piece> pieces;
    for (int index = 0; index < entry.replacements.keys.Count(); ++index) {
        pieces.Add({entry.replacements.keysIndexes[index], keyPiece(entry.replacements.keys[index])});
    }
    for (int index = 0; index < entry.nested.idsToInsert.Count(); ++index) {
        pieces.Add({entry.nested.idsToInsert[index], nestedPiece(entry.nested.localeIDsToInsert[index])});
    }
    pieces.SortBy([](const Piece& piece) { return piece.position; });

    std::string text;
    int copied = 0;
    for (const Piece& piece : pieces.Items()) {
        // Positions refer to the stored text, not to the growing result. With a key at 6 in a text
        // that starts "Press ", those six bytes are copied, then the key's text; a second piece at
        // 6 copies nothing in between.
        text.append(entry.text, copied, piece.position - copied).append(piece.text);
        copied = piece.position;
    }
    return text.append(entry.text, copied);
}

std::string MireLocBase::WithArguments(std::string text, const List<std::string>& values) {
    for (int index = 0; index < values.Count(); ++index) {
        // Nested texts are already expanded here, so their placeholders are filled too. A number
        // without a value stays in the text.
        text = Strings::Replace(text, Format("%{0}", index + 1), values[index]);
    }
    return text;
}

bool MireLocBase::HasL(std::string_view lngId) {
    // An alias counts even when its target has no text.
    return currentLang && (currentLang->aliasTargets.Contains(lngId) || currentLang->FindEntry(lngId));
}

std::string MireLocBase::ResolveAlias(std::string_view lngId) { return FollowAliases(lngId, MAX_RESOLVED_ALIASES); }

std::string MireLocBase::FollowAliases(std::string_view lngId, int maxSteps) {
    for (int step = 0; currentLang && step < maxSteps; ++step) {
        const std::string* target = currentLang->aliasTargets.Find(lngId);
        // An empty target ends the chain at the alias itself; a loop such as a to b to a ends only
        // at maxSteps.
        if (!target || target->empty()) break;
        lngId = *target;
    }
    return std::string(lngId);
}

void MireLocBase::AddAliases(const List<std::string>& alias1, const List<std::string>& alias2) {
    for (const std::string& langId : GetLanguagesRange()) {
        const Ref<MireLocBase> language = Assets::Load<MireLocBase>(ResourcePathOf(langId));
        for (int index = 0; language && index < alias1.Count(); ++index) {
            // An alias already in the map keeps its target. New ones go to the lists as well,
            // since InitHashDictionary rebuilds the map from those alone. The second list needs at
            // least as many items as the first.
            if (!language->aliasTargets.TryAdd(alias1[index], alias2[index])) continue;
            language->aliases1.Add(alias1[index]);
            language->aliases2.Add(alias2[index]);
        }
    }
}

void MireLocBase::AddLangString(const std::string& textId, std::string& txt, bool isEllipsisFriendly) {
    Entry entry = CutMarkers(NormalizeSource(txt, isEllipsisFriendly));
    entry.replacements.id = textId;
    txt = entry.text;
    entries.Set(textId, std::move(entry));
}

MireLocBase::Entry MireLocBase::CutMarkers(std::string_view source) {
    static const Regex MARKER(R"(([#@])\((.*?)\))");

    Entry entry;
    int copied = 0;
    for (const RegexMatch& marker : MARKER.Matches(source)) {
        entry.text += source.substr(copied, marker.Index() - copied);
        copied = marker.Index() + marker.Length();
        // Counted in bytes of the text without markers: "Press @(Jump) or #(skip)" puts the key at
        // 6 and the nested text at 10.
        const int position = static_cast<int>(entry.text.size());
        if (marker.Group(1).value == "#") {
            entry.nested.AddEntry(position, marker.Group(2).value);
        } else {
            entry.replacements.keysIndexes.Add(position);
            entry.replacements.keys.Add(marker.Group(2).value);
        }
    }
    entry.text += source.substr(copied);
    return entry;
}

void MireLocBase::InitHashDictionary() {
    isIndexed = true;
    aliasTargets.Clear();
    for (int index = 0; index < aliases1.Count(); ++index) aliasTargets.TryAdd(aliases1[index], aliases2[index]);
}

const MireLocBase::Entry* MireLocBase::FindEntry(std::string_view textId) const {
    return isIndexed ? entries.Find(textId) : nullptr;
}

const std::string* MireLocBase::FindStoredText(std::string_view textId) const {
    const Entry* entry = FindEntry(textId);
    return entry ? &entry->text : nullptr;
}

std::string MireLocBase::GetTextWithMarkup(int index) const {
    const auto nestedMarker = [](const std::string& nestedId) { return Format("#({0})", nestedId); };
    const auto keyMarker = [](const std::string& key) { return Format("@({0})", key); };
    // The markers return, but what NormalizeSource changed stays changed: a sprite comes back as
    // its tag, not as "(*".
    return InsertPieces(entries.ValueAt(index), nestedMarker, keyMarker);
}

std::string MireLocBase::ToJSON() const {
    Document json;
    Document& data = json.Set("data", Document::EmptyList());
    for (int index = 0; index < entries.Count(); ++index) {
        Document& pair = data.Add(Document::EmptyMap());
        pair.Set("key", Document::Text(entries.KeyAt(index)));
        // This is the stored form, so the output lacks the markers.
        pair.Set("value", Document::Text(entries.ValueAt(index).text));
    }
    return WriteJson(json, JsonStyle::Indented);
}

}  // namespace MirelightTechnology
