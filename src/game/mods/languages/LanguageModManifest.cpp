/*
 * Turns the text of a pack's "language.json" into a `LanguageModManifest`. `Parse` strips the
 * comments, parses the rest and insists on an object at the top, then copies the known keys over a
 * manifest that already holds its defaults. The `Read` overloads leave a field untouched when its
 * key is absent, so the defaults live in the struct declarations alone. Nested values are taken
 * only in the expected shape and are otherwise passed over without an error.
 */
#include "game/mods/languages/LanguageModManifest.h"

#include "engine/reflect/Json.h"
#include "game/mods/ModsJsonComments.h"

namespace MirelightTechnology {

namespace {

void Read(const Document& object, std::string_view key, std::string& value) {
    if (const Document* found = object.Find(key)) value = found->AsText();
}

void Read(const Document& object, std::string_view key, bool& value) {
    if (const Document* found = object.Find(key)) value = found->AsBool();
}

void Read(const Document& object, std::string_view key, int& value) {
    if (const Document* found = object.Find(key)) value = found->AsInt();
}

void Read(const Document& object, std::string_view key, float& value) {
    if (const Document* found = object.Find(key)) value = found->AsFloat();
}

constexpr const char* GAME_FONT_NAMES[] = {"small", "default", "bold", "title"};

// Keeps positive sizes only, and only for the names above: {"small": 12, "title": 0, "huge": 40}
// gives a map with "small" at 12 and nothing else.
OrderedMap<std::string, int> SizesFrom(const Document& sizes) {
    OrderedMap<std::string, int> sizeByGameFont;
    for (const char* name : GAME_FONT_NAMES) {
        // Starts at 0 for each name because `Read` does not touch it when the key is missing;
        // declared outside the loop, it would carry over the size of the font before.
        int size = 0;
        Read(sizes, name, size);
        if (size > 0) sizeByGameFont.Set(name, size);
    }
    return sizeByGameFont;
}

LanguageModFontSettings FontSettingsFrom(const Document& object) {
    LanguageModFontSettings settings;
    Read(object, "faceIndex", settings.faceIndex);
    Read(object, "pointSize", settings.pointSize);
    Read(object, "atlasWidth", settings.atlasWidth);
    Read(object, "atlasHeight", settings.atlasHeight);
    Read(object, "overrideFaceInfo", settings.overrideFaceInfo);
    Read(object, "lineHeight", settings.lineHeight);
    Read(object, "ascentLine", settings.ascentLine);
    Read(object, "capLine", settings.capLine);
    Read(object, "meanLine", settings.meanLine);
    Read(object, "baseline", settings.baseline);
    Read(object, "descentLine", settings.descentLine);
    if (const Document* sizes = object.Find("sizes"); sizes && sizes->IsMap())
        settings.sizeByGameFont = SizesFrom(*sizes);
    return settings;
}

}  // namespace

LanguageModManifest LanguageModManifest::Parse(std::string_view json) {
    const Document document = ParseJson(ModsJsonComments::Strip(json), "language.json");
    if (!document.IsMap()) throw FormatException("language.json: expected an object");
    LanguageModManifest manifest;
    Read(document, "name", manifest.name);
    Read(document, "font", manifest.font);
    Read(document, "rtl", manifest.rtl);
    Read(document, "fallback", manifest.fallback);
    Read(document, "requireResize", manifest.requireResize);
    if (const Document* settings = document.Find("fontSettings"); settings && settings->IsMap()) {
        manifest.fontSettings = FontSettingsFrom(*settings);
    }
    if (const Document* names = document.Find("preprocessors"); names && names->IsList()) {
        // Names stay as written and in file order; `ResolvePreprocessors` trims them and looks up
        // their types.
        for (const Document& name : *names) manifest.preprocessors.Add(name.AsText());
    }
    return manifest;
}

}  // namespace MirelightTechnology
