/*
 * Turns the mod list and the file records into JSON text and back. Writing goes through one line
 * per entry, with strings escaped by Escape; reading runs the other way: ParseObjectArray finds
 * the named array, MatchingBrace cuts out each object, ParseObject makes a flat map of strings
 * from it, and the list parsers pick their fields by key. A missing array or a broken entry ends
 * the reading early, and what was read before it is kept. WriteSources, ReadSources and
 * ReadKnownIds join this to the file at SourcesPath.
 */
#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"
#include "game/mods/code/WorkshopSyncCore.h"

// The two files that the game and the loader's patcher share, in the exact layout both expect.

namespace MirelightTechnology {

namespace {

std::string Quoted(std::string_view value) { return "\"" + WorkshopSyncCore::Escape(value) + "\""; }

// Doubled braces are how Format writes a single one, so the line begins with {"id": and ends with
// }. The keys must match those that ParseSourceList asks for.
std::string SourceLine(const WorkshopSyncSource& source) {
    return Format("    {{\"id\":{},\"folder\":{},\"bepinexRoot\":{},\"bepinexPlugin\":{}}}", Quoted(source.id),
                  Quoted(source.folder), Quoted(source.bepinexRoot), Quoted(source.bepinexPlugin));
}

// The two numbers stand without quotes, so ParseObject reads them up to the next comma or brace
// and ReadInteger turns them back into integers.
std::string RecordLine(const WorkshopSyncFileRecord& record) {
    return Format("    {{\"id\":{},\"relativePath\":{},\"sourceSize\":{},\"sourceTicks\":{}}}", Quoted(record.id),
                  Quoted(record.relativePath), record.sourceSize, record.sourceTicks);
}

// The array's lines joined by a comma and a line feed; an empty array is one empty line.
std::string ArrayBody(const List<std::string>& lines) {
    if (lines.IsEmpty()) return "\n";
    return Strings::Join(",\n", lines) + "\n";
}

// The index after the "}" that closes the object opened at `open`, skipping over strings; npos when unclosed.
size_t MatchingBrace(std::string_view json, size_t open) {
    int depth = 0;
    for (size_t i = open; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            // Braces inside a string must not count: in {"folder":"a}b"} only the last brace
            // closes the object. The loop stops on the closing quote, and the outer loop then
            // steps past it.
            for (++i; i < json.size() && json[i] != '"'; ++i) {
                // Steps over the escaped character as well, so that \" does not end the string.
                if (json[i] == '\\') ++i;
            }
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

int64_t ReadInteger(const OrderedMap<std::string, std::string>& object, const std::string& key) {
    int64_t value = 0;
    // ParseObject keeps each value as text, so numbers are parsed here. A key that is absent gives
    // 0.
    if (const std::string* text = object.Find(key)) Strings::TryParse(*text, value);
    return value;
}

std::string Get(const OrderedMap<std::string, std::string>& object, const std::string& key) {
    return object.GetOrDefault(key);
}

}  // namespace

std::string WorkshopSyncCore::Escape(std::string_view value) {
    // The backslash goes first. Were quotes replaced before it, a"b would become a\"b and then
    // a\\"b, where the quote ends the string too early.
    std::string escaped = Strings::Replace(value, "\\", "\\\\");
    escaped = Strings::Replace(escaped, "\"", "\\\"");
    escaped = Strings::Replace(escaped, "\n", "\\n");
    return Strings::Replace(escaped, "\r", "\\r");
}

std::string WorkshopSyncCore::WriteSourceList(const List<WorkshopSyncSource>& sources, const StringSet& knownIds) {
    List<std::string> lines;
    for (const WorkshopSyncSource& source : sources.Items()) lines.Add(SourceLine(source));
    List<std::string> known;
    for (const std::string& id : knownIds.Ids()) known.Add(id);
    // Sorted ignoring case, so that the text does not hang on the order in which the ids were
    // added.
    known.Sort([](const std::string& a, const std::string& b) { return Strings::CompareIgnoreCase(a, b) < 0; });
    List<std::string> quotedKnown;
    for (const std::string& id : known.Items()) quotedKnown.Add(Quoted(id));
    return "{\n  \"items\": [\n" + ArrayBody(lines) + "  ],\n  \"known\": [" + Strings::Join(", ", quotedKnown) +
           "]\n}\n";
}

std::string WorkshopSyncCore::WriteStateList(const List<WorkshopSyncFileRecord>& records) {
    List<std::string> lines;
    for (const WorkshopSyncFileRecord& record : records.Items()) lines.Add(RecordLine(record));
    return "{\n  \"files\": [\n" + ArrayBody(lines) + "  ]\n}\n";
}

bool WorkshopSyncCore::TryReadString(std::string_view json, size_t quoteIndex, std::string& value, size_t& next) {
    // On failure the value is left empty and `next` untouched; on success `next` is the index just
    // after the closing quote, where the caller goes on reading.
    value.clear();
    if (quoteIndex >= json.size() || json[quoteIndex] != '"') return false;
    std::string collected;
    for (size_t i = quoteIndex + 1; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            value = std::move(collected);
            next = i + 1;
            return true;
        }
        if (c != '\\') {
            collected += c;
            continue;
        }
        if (++i >= json.size()) return false;
        const char escaped = json[i];
        // Undoes Escape: n, r and t become their control characters, and any other escaped
        // character stands for itself, as the quote and the backslash do.
        collected += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
    return false;
}

// Reads a flat object only. For {"id":"a","sourceSize":12} the first round stores id = a and goes
// on after its closing quote; the second takes 12 up to the brace; the third finds no further
// quote and returns. Input that breaks off returns the pairs completed so far.
OrderedMap<std::string, std::string> WorkshopSyncCore::ParseObject(std::string_view json) {
    OrderedMap<std::string, std::string> object;
    size_t i = 0;
    while (true) {
        const size_t quote = json.find('"', i);
        if (quote == std::string_view::npos) return object;
        std::string key;
        size_t afterKey = 0;
        if (!TryReadString(json, quote, key, afterKey)) return object;
        const size_t colon = json.find(':', afterKey);
        if (colon == std::string_view::npos) return object;
        size_t valueStart = colon + 1;
        while (valueStart < json.size() && std::isspace(static_cast<unsigned char>(json[valueStart]))) ++valueStart;
        std::string value;
        // A quoted value may hold commas and braces, so it is read as a string, which also moves
        // `i` past it. Other values end at the first comma or brace, or with the text.
        if (valueStart < json.size() && json[valueStart] == '"') {
            if (!TryReadString(json, valueStart, value, i)) return object;
        } else {
            const size_t end = json.find_first_of(",}", valueStart);
            const size_t stop = end == std::string_view::npos ? json.size() : end;
            value = Strings::Trim(json.substr(valueStart, stop - valueStart));
            i = stop;
        }
        object.Set(key, value);
    }
}

List<OrderedMap<std::string, std::string>> WorkshopSyncCore::ParseObjectArray(std::string_view json,
                                                                              std::string_view arrayName) {
    List<OrderedMap<std::string, std::string>> objects;
    const size_t name = json.find("\"" + std::string(arrayName) + "\"");
    if (name == std::string_view::npos) return objects;
    size_t i = json.find('[', name);
    if (i == std::string_view::npos) return objects;
    while (true) {
        // Commas and white space between the objects are skipped by looking only for the next
        // object or the end of the array.
        i = json.find_first_of("{]", i + 1);
        if (i == std::string_view::npos || json[i] == ']') return objects;
        const size_t end = MatchingBrace(json, i);
        // An object that is never closed, as in a text that was cut off, is dropped together with
        // what follows it.
        if (end == std::string_view::npos) return objects;
        objects.Add(ParseObject(json.substr(i, end - i)));
        // `end` lies just past the closing brace and the search above starts at i + 1, so one is
        // taken off to go on exactly at `end`.
        i = end - 1;
    }
}

List<WorkshopSyncSource> WorkshopSyncCore::ParseSourceList(std::string_view json) {
    List<WorkshopSyncSource> sources;
    for (const auto& object : ParseObjectArray(json, "items")) {
        // The values fill the struct by position, and all four are strings, so a changed order of
        // fields would still compile but mix them up.
        sources.Add(
            {Get(object, "id"), Get(object, "folder"), Get(object, "bepinexRoot"), Get(object, "bepinexPlugin")});
    }
    return sources;
}

List<WorkshopSyncFileRecord> WorkshopSyncCore::ParseStateList(std::string_view json) {
    List<WorkshopSyncFileRecord> records;
    for (const auto& object : ParseObjectArray(json, "files")) {
        records.Add({Get(object, "id"), Get(object, "relativePath"), ReadInteger(object, "sourceSize"),
                     ReadInteger(object, "sourceTicks")});
    }
    return records;
}

// No value means that the text has no list of known ids at all; an empty set means that the list
// is there and names none. Callers can tell the two apart, so do not fold them into one.
std::optional<WorkshopSyncCore::StringSet> WorkshopSyncCore::ParseKnownIds(std::string_view json) {
    if (json.empty()) return std::nullopt;
    const size_t key = json.find("\"known\"");
    if (key == std::string_view::npos) return std::nullopt;
    StringSet known;
    size_t i = json.find('[', key);
    if (i == std::string_view::npos) return known;
    while (true) {
        i = json.find_first_of("\"]", i + 1);
        if (i == std::string_view::npos || json[i] == ']') return known;
        std::string id;
        size_t next = 0;
        // Reading the whole string at once lets an id contain a "]" without ending the list. A
        // string left open ends the reading with the ids found before it.
        if (!TryReadString(json, i, id, next)) return known;
        if (!id.empty()) known.Add(id);
        i = next - 1;
    }
}

std::string WorkshopSyncCore::RecordKey(std::string_view id, std::string_view relativePath) {
    // Both kinds of slashes give one key: id "m" with "a\b.dll" or "a/b.dll" is "m|a/b.dll". The
    // case of letters is kept.
    return std::string(id) + "|" + Strings::Replace(relativePath, "\\", "/");
}

void WorkshopSyncCore::WriteSources(const std::string& gameDir, const List<WorkshopSyncSource>& sources,
                                    const StringSet& knownIds) {
    // The folder has to exist before the file can be written into it. The file is replaced as a
    // whole, so the patcher that shares it does not meet a half-written list.
    Folder::Create(SyncDir(gameDir));
    File::WriteTextAtomically(SourcesPath(gameDir), WriteSourceList(sources, knownIds));
}

List<WorkshopSyncSource> WorkshopSyncCore::ReadSources(const std::string& gameDir) {
    const std::string path = SourcesPath(gameDir);
    if (!File::Exists(path)) return {};
    return ParseSourceList(File::ReadText(path));
}

std::optional<WorkshopSyncCore::StringSet> WorkshopSyncCore::ReadKnownIds(const std::string& gameDir) {
    const std::string path = SourcesPath(gameDir);
    // With no file yet the answer is an empty set, unlike a file without "known", for which
    // ParseKnownIds gives no value.
    if (!File::Exists(path)) return StringSet{};
    return ParseKnownIds(File::ReadText(path));
}

}  // namespace MirelightTechnology
