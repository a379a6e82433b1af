#include "game/mods/ModsCsv.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Files.h"

namespace MirelightTechnology {

namespace {

constexpr std::string_view LINE_END = "\r\n";

// A quote that the file never closes ends with its own line, so that one broken line does not swallow the rest.
class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text(text) {}

    List<ModsCsv::Row> Run() {
        size_t index = 0;
        while (index < text.size()) {
            index = ParseFrom(index);
            if (inQuotes) index = EndUnclosedQuoteWithItsLine();
        }
        if (!field.empty() || !row.IsEmpty()) EndRow();
        return std::move(rows);
    }

    const List<int>& UnclosedQuoteLines() const { return unclosedQuoteLines; }
    const List<int>& RowLines() const { return rowLines; }

private:
    // Up to the end of the text, or to a quote that shows the one still open was never closed; returns the index
    // there, with `inQuotes` still set in the second case.
    size_t ParseFrom(size_t index) {
        for (; index < text.size(); ++index) {
            if (!inQuotes) {
                StepOutsideQuotes(index);
            } else if (IsOpeningQuoteOfALaterLine(index)) {
                return index;
            } else {
                index = StepInQuotes(index);
            }
        }
        return index;
    }

    // A quote that closes a field stands before a comma or a line's end. One that stands before text on a later line
    // than its field's opening quote is the next field's own, so the field's quote was never closed.
    bool IsOpeningQuoteOfALaterLine(size_t index) const {
        if (text[index] != '"' || index + 1 >= text.size()) return false;
        const char next = text[index + 1];
        if (next == '"' || next == ',' || next == '\r' || next == '\n') return false;
        return text.substr(quoteStart, index - quoteStart).find('\n') != std::string_view::npos;
    }

    size_t StepInQuotes(size_t index) {
        const char character = text[index];
        if (character != '"') {
            field += character;
        } else if (index + 1 < text.size() && text[index + 1] == '"') {
            field += '"';
            return index + 1;
        } else {
            inQuotes = false;
        }
        return index;
    }

    void StepOutsideQuotes(size_t index) {
        switch (text[index]) {
            case ',': EndField(); break;
            case '\r': break;
            case '"': OpenQuote(index); break;
            case '\n':
                EndRow();
                rowStart = index + 1;
                break;
            default: field += text[index];
        }
    }

    void OpenQuote(size_t index) {
        inQuotes = true;
        quoteStart = index;
        rowAtQuote = row;
        fieldAtQuote = field;
    }

    // Takes the row back to where the quote opened, ends the field and the row with that line, and returns where the
    // next line begins.
    size_t EndUnclosedQuoteWithItsLine() {
        inQuotes = false;
        const size_t lineEnd = std::min(text.find('\n', quoteStart), text.size());
        row = rowAtQuote;
        field = fieldAtQuote;
        for (size_t index = quoteStart + 1; index < lineEnd; ++index) {
            const bool isDoubledQuote = text[index] == '"' && index + 1 < lineEnd && text[index + 1] == '"';
            if (isDoubledQuote) ++index;
            if (text[index] != '\r') field += text[index];
        }
        EndRow();
        rowStart = lineEnd + 1;
        unclosedQuoteLines.Add(LineOf(quoteStart));
        return lineEnd + 1;
    }

    // Asked for places further on as the file is read, so each line is counted once.
    int LineOf(size_t index) {
        if (index < countedUpTo) {
            countedUpTo = 0;
            breaksCounted = 0;
        }
        const auto from = text.begin() + static_cast<std::ptrdiff_t>(countedUpTo);
        breaksCounted += static_cast<int>(std::count(from, text.begin() + static_cast<std::ptrdiff_t>(index), '\n'));
        countedUpTo = index;
        return 1 + breaksCounted;
    }

    void EndField() {
        row.Add(std::move(field));
        field.clear();
    }

    // A blank line is a row of one empty field, and is dropped.
    void EndRow() {
        EndField();
        const bool blank = row.Count() == 1 && row[0].empty();
        if (!blank) {
            rows.Add(std::move(row));
            rowLines.Add(LineOf(std::min(rowStart, text.size())));
        }
        row = {};
    }

    std::string_view text;
    std::string field;
    ModsCsv::Row row;
    List<ModsCsv::Row> rows;
    bool inQuotes = false;
    size_t quoteStart = 0;
    ModsCsv::Row rowAtQuote;
    std::string fieldAtQuote;
    List<int> unclosedQuoteLines;  // counted from 1
    List<int> rowLines;            // where each row begins, counted from 1
    size_t rowStart = 0;
    size_t countedUpTo = 0;
    int breaksCounted = 0;  // before `countedUpTo`
};

bool IsHeader(const ModsCsv::Row& row) {
    return Strings::EqualsIgnoreCase(row[0], "key") && Strings::EqualsIgnoreCase(row[1], "value");
}

}  // namespace

std::string ModsCsv::KeyValueText(const List<KeyValue>& rows) {
    std::string text(Utf8Bom);
    text += "key,value";
    text += LINE_END;
    for (const auto& [key, value] : rows.Items()) {
        text += Escape(key) + "," + Escape(value);
        text += LINE_END;
    }
    return text;
}

void ModsCsv::WriteKeyValueFile(const std::string& path, const List<KeyValue>& rows) {
    File::WriteText(path, KeyValueText(rows));
}

bool ModsCsv::WriteKeyValueFileIfChanged(const std::string& path, const List<KeyValue>& rows) {
    const std::string text = KeyValueText(rows);
    if (File::Exists(path) && !File::IsLink(path) && File::Size(path) == static_cast<int64_t>(text.size())) {
        const std::vector<uint8_t> bytes = File::ReadBytes(path);
        if (std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()) == text) return false;
    }
    File::WriteText(path, text);
    return true;
}

std::string ModsCsv::Escape(std::optional<std::string_view> value) {
    if (!value) return "\"\"";
    if (value->find_first_of(",\"\n\r") == std::string_view::npos) return std::string(*value);
    return "\"" + Strings::Replace(*value, "\"", "\"\"") + "\"";
}

OrderedMap<std::string, std::string> ModsCsv::ReadKeyValueFile(const std::string& path) {
    FileLines lines;
    return ReadKeyValueFile(path, lines);
}

OrderedMap<std::string, std::string> ModsCsv::ReadKeyValueFile(const std::string& path, FileLines& lines) {
    if (!File::Exists(path)) return {};
    const std::string text = File::ReadText(path);
    CsvParser parser(text);
    const List<Row> rows = parser.Run();
    lines.unclosedQuotes = parser.UnclosedQuoteLines();
    return KeyValuesOf(rows, parser.RowLines(), lines.ofKeys);
}

List<ModsCsv::Row> ModsCsv::Parse(std::string_view text) {
    List<int> unclosedQuoteLines;
    return Parse(text, unclosedQuoteLines);
}

List<ModsCsv::Row> ModsCsv::Parse(std::string_view text, List<int>& unclosedQuoteLines) {
    CsvParser parser(text);
    List<Row> rows = parser.Run();
    unclosedQuoteLines = parser.UnclosedQuoteLines();
    return rows;
}

OrderedMap<std::string, std::string> ModsCsv::KeyValuesOf(const List<Row>& rows) {
    OrderedMap<std::string, int> lineOfKey;
    return KeyValuesOf(rows, {}, lineOfKey);
}

OrderedMap<std::string, std::string> ModsCsv::KeyValuesOf(const List<Row>& rows, const List<int>& rowLines,
                                                          OrderedMap<std::string, int>& lineOfKey) {
    OrderedMap<std::string, std::string> values;
    for (int index = 0; index < rows.Count(); ++index) {
        const Row& row = rows[index];
        if (row.Count() < 2) continue;
        if (index == 0 && IsHeader(row)) continue;
        if (row[0].empty()) continue;
        values.Set(row[0], row[1]);
        if (index < rowLines.Count()) lineOfKey.Set(row[0], rowLines[index]);
    }
    return values;
}

}  // namespace MirelightTechnology
