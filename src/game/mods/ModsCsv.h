#pragma once

#include <optional>

#include "game/Prelude.h"

namespace MirelightTechnology {

// The two-column text files of language packs: a "key,value" header, then one quoted-where-needed pair a line.
class ModsCsv {
public:
    using Row = List<std::string>;
    using KeyValue = std::pair<std::string, std::string>;

    // What files are written in: UTF-8 that starts with a byte-order mark, so that spreadsheets read it as such.
    static constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

    // The whole text of a file of these rows, header and byte-order mark included.
    static std::string KeyValueText(const List<KeyValue>& rows);
    // Replaces the file.
    static void WriteKeyValueFile(const std::string& path, const List<KeyValue>& rows);
    // Replaces the file only when it would change, so that an unchanged one is only read; true when it was written.
    static bool WriteKeyValueFileIfChanged(const std::string& path, const List<KeyValue>& rows);
    // A missing value is a quoted empty field.
    static std::string Escape(std::optional<std::string_view> value);
    // Where a file's rows stand, counted from 1.
    struct FileLines {
        List<int> unclosedQuotes;             // the lines of quotes that are never closed
        OrderedMap<std::string, int> ofKeys;  // the line of the row whose value a key keeps
    };

    // Empty when the file does not exist. A later row with the same key wins.
    static OrderedMap<std::string, std::string> ReadKeyValueFile(const std::string& path);
    static OrderedMap<std::string, std::string> ReadKeyValueFile(const std::string& path, FileLines& lines);
    // Accepts any text: a quote that is never closed ends with its line, and blank lines are dropped. The lines of
    // such quotes, counted from 1, go to `unclosedQuoteLines`.
    static List<Row> Parse(std::string_view text);
    static List<Row> Parse(std::string_view text, List<int>& unclosedQuoteLines);
    // The pairs of parsed rows, as `ReadKeyValueFile` keeps them.
    static OrderedMap<std::string, std::string> KeyValuesOf(const List<Row>& rows);
    // The same, with the line of each row's key, given the lines where the rows begin.
    static OrderedMap<std::string, std::string> KeyValuesOf(const List<Row>& rows, const List<int>& rowLines,
                                                            OrderedMap<std::string, int>& lineOfKey);
};

}  // namespace MirelightTechnology
